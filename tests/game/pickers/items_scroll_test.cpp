// The item choice scrolls driven like a player: a scroll built from a scroll file, opened and closed as
// its panel button would, tapped through the touch controller, with the new-item marks kept in a temp
// data folder across a restart and the daily gifts given by a stand-in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/input/input.h"
#include "engine/platform/storage_system.h"
#include "engine/render/camera.h"
#include "game/gifts/gift_controller.h"
#include "game/instruments/instrument_controller.h"
#include "game/instruments/salon_links.h"
#include "game/items/click_items_buy_controller.h"
#include "game/pickers/items_scroll_scene.h"
#include "game/pickers/scroll_button_choice_items.h"
#include "game/pickers/scroll_choice_items.h"
#include "game/pickers/work_gift.h"
#include "game/shell/touch_controller.h"
#include "support/flush_storage.h"
#include "support/headless.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

using namespace engine;
using nlohmann::json;

namespace {

constexpr float kHalfWidth = 2.0f;  // the test screen: x in [-2, 2]

// Three photo backgrounds, the first without a badge, then two gift blocks of two.
const json kScrollFile = json::parse(R"({
  "spacing": 0.05, "button_size": [0.3, 0.3],
  "buttons": [{"id": 0, "new": false}, {"id": 1}, {"id": 2}],
  "blocks": [{"name": "gift_0", "buttons": [{"id": 3}, {"id": 4}]},
             {"name": "gift_1", "buttons": [{"id": 5}, {"id": 6}]}]
})");

// Defaults: photo backgrounds 1, 2 and 6 are new; the other categories have two items, none new.
S_BuyInfo Defaults() {
  S_BuyInfo d;
  for (const char* n : {"glasses", "hats", "earrings", "jewelry", "dress", "pants", "photoBG"})
    d.c_info.push_back({n, std::vector<bool>(2, false)});
  d.c_info[6].m_clik = {false, true, true, false, false, false, true};
  return d;
}

// One run of the game's pieces on a data folder: touches, the storage, the instrument controller that
// taps report to, the new-item store and one scroll.
class ScrollRun {
 public:
  explicit ScrollRun(const std::filesystem::path& data, const json& scrollFile = kScrollFile) {
    h.engine().EmplaceSystem<Input>();
    h.engine().EmplaceSystem<StorageSystem>(data);
    auto& touch = h.scene().CreateObject("Touch").AddComponent<C_TouchController>();
    touch.m_clik = true;
    ctrl = &h.scene().CreateObject("Controller").AddComponent<C_InstrumentController>();
    ctrl->f_Init();
    marks = &h.scene().CreateObject("Marks").AddComponent<C_ClickItemsBuyController>();
    marks->s_info = Defaults();
    marks->f_Init();
    GameObject& salon = h.scene().CreateObject("Salon");
    scroll = &BuildItemScroll(h.scene(), salon.transform(), E_ScrollChoiseCategory::photoBG, scrollFile,
                              json::object(), kHalfWidth);
    h.Step();
  }
  ~ScrollRun() { testing_support::FlushStorage(); }

  GameObject& Item(int id) {
    Transform* t = scroll->transform().Find("Content/Item_" + std::to_string(id));
    EXPECT_NE(t, nullptr) << id;
    return t ? t->gameObject() : scroll->gameObject();
  }
  bool Badge(int id) {
    Transform* badge = Item(id).transform().Find("New");
    EXPECT_NE(badge, nullptr) << id;
    return badge && badge->gameObject().activeSelf();
  }
  float Alpha() { return scroll->mi_image.front()->color().a; }
  void Tap(int id) {
    const Vec3 p = Item(id).transform().position();
    const Vec3 s = Camera::main()->WorldToScreen(p);
    Input::InjectTouch(0, TouchAction::Down, {s.x, s.y});
    h.Step();
    Input::InjectTouch(0, TouchAction::Up, {s.x, s.y});
    h.Step();
  }
  void Seconds(double s) { h.Step(static_cast<int>(s * 60 + 0.5)); }

  testing_support::Headless h{400, 200};
  C_InstrumentController* ctrl = nullptr;
  C_ClickItemsBuyController* marks = nullptr;
  C_SrollChoiseItems* scroll = nullptr;
};

class ItemScroll : public ::testing::Test {
 protected:
  void SetUp() override {
    SalonLinks() = {};
    SalonLinks().f_hideItemsScaler = [this] { ++feedback; };
    SalonLinks().f_setPhotoBG = [this](int id) { chosen.push_back(id); };
    WorkGiftSource() = [this] { return gift; };
  }
  void TearDown() override {
    SalonLinks() = {};
    WorkGiftSource() = nullptr;
  }

  std::string FileText() {
    testing_support::FlushStorage();
    std::ifstream in(dir / C_ClickItemsBuyController::kFileName);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void WriteFile(const std::string& text) {
    std::ofstream(dir / C_ClickItemsBuyController::kFileName) << text;
  }

  testing_support::TempDir dir;
  int feedback = 0;  // open/close feedback (the item scaler hidden, the click played)
  std::vector<int> chosen;
  S_WorkGift gift{0, false};
};

TEST_F(ItemScroll, OpensWithAFreshLayoutAndFadeClosesAtOnceAndRepeatsChangeNothing) {
  ScrollRun r(dir.Path(), json::parse(R"({"buttons": [{"id": 0}, {"id": 1}, {"id": 2}]})"));
  C_SrollChoiseItems& s = *r.scroll;
  EXPECT_FALSE(s.gameObject().activeSelf());
  EXPECT_FALSE(s.f_IsOpen());

  s.f_Activ(true);
  EXPECT_EQ(feedback, 1);
  r.h.Step();
  // Laid out one button plus the gap apart.
  EXPECT_NEAR(r.Item(1).transform().localPosition().x, 0.35f, 1e-4f);
  EXPECT_NEAR(r.Item(2).transform().localPosition().x, 0.70f, 1e-4f);
  r.Seconds(0.1);
  EXPECT_GT(r.Alpha(), 0.3f);
  EXPECT_LT(r.Alpha(), 0.6f);
  r.Seconds(0.2);
  EXPECT_FLOAT_EQ(r.Alpha(), 1.0f);
  EXPECT_FALSE(s.IsRoutineRunning("IEActiv"));

  // Open again: no feedback, no fade, no new layout.
  r.Item(1).transform().SetLocalPosition({5, 0, 0});
  s.f_Activ(true);
  r.h.Step();
  EXPECT_EQ(feedback, 1);
  EXPECT_FLOAT_EQ(r.Alpha(), 1.0f);
  EXPECT_FALSE(s.IsRoutineRunning("IEActiv"));
  EXPECT_EQ(r.Item(1).transform().localPosition().x, 5);

  // Closing hides at once; closing again does nothing.
  s.f_Activ(false);
  EXPECT_EQ(feedback, 2);
  EXPECT_FALSE(s.gameObject().activeSelf());
  EXPECT_EQ(r.Alpha(), 0);
  s.f_Activ(false);
  EXPECT_EQ(feedback, 2);

  // Reopened, it lays out afresh.
  s.f_Activ(true);
  r.h.Step();
  EXPECT_NEAR(r.Item(1).transform().localPosition().x, 0.35f, 1e-4f);
}

TEST_F(ItemScroll, TapsReportCategoryAndItemAndDragsDoNot) {
  ScrollRun r(dir.Path());
  gift = {1, true};
  r.scroll->f_Activ(true);
  r.Seconds(0.3);
  for (int id : {0, 2, 5}) r.Tap(id);
  EXPECT_EQ(chosen, (std::vector<int>{0, 2, 5}));

  // A press that moves the strip is a drag, not a tap.
  const Vec3 p = Camera::main()->WorldToScreen(r.Item(1).transform().position());
  Input::InjectTouch(0, TouchAction::Down, {p.x, p.y});
  r.h.Step();
  Input::InjectTouch(0, TouchAction::Move, {p.x - 40, p.y});
  r.h.Step(3);
  Input::InjectTouch(0, TouchAction::Up, {p.x - 40, p.y});
  r.h.Step();
  EXPECT_EQ(chosen.size(), 3u);
}

TEST_F(ItemScroll, GiftBlocksOpenOneByOneAsGiftsAreCollected) {
  ScrollRun r(dir.Path());
  auto& blocks = dynamic_cast<C_ScrollChoiseItemsBlock&>(*r.scroll);
  ASSERT_EQ(blocks.c_items.size(), 2u);
  struct Case {
    S_WorkGift gift;
    bool block0, block1;
  };
  const Case cases[] = {
      {{0, false}, false, false}, {{0, true}, true, false}, {{1, false}, true, false},
      {{1, true}, true, true},    {{6, true}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "gift " << c.gift.m_id << (c.gift.m_giftsDone ? " collected" : ""));
    gift = c.gift;
    blocks.f_Activ(true);
    r.Seconds(0.3);
    EXPECT_EQ(r.Item(3).activeSelf(), c.block0);
    EXPECT_EQ(r.Item(4).activeSelf(), c.block0);
    EXPECT_EQ(r.Item(5).activeSelf(), c.block1);
    EXPECT_EQ(r.Item(6).activeSelf(), c.block1);
    EXPECT_TRUE(r.Item(0).activeSelf());
    // Hidden buttons drop out of the layout: the strip lays out only what is shown.
    auto* filter = r.scroll->c_scroll->c_siseFilter.get();
    EXPECT_EQ(filter->c_buttons.size(), 3u + (c.block0 ? 2 : 0) + (c.block1 ? 2 : 0));
    blocks.f_Activ(false);
    r.Seconds(0.3);
  }
}

TEST_F(ItemScroll, CollectingTheFirstGiftOpensTheFirstBlock) {
  WorkGiftSource() = nullptr;  // the real gift controller
  ScrollRun r(dir.Path());
  auto& gifts = r.h.scene().CreateObject("Gifts").AddComponent<C_GiftController>();
  gifts.f_Init();
  C_SrollChoiseItems& s = *r.scroll;
  s.f_Activ(true);
  r.Seconds(0.3);
  EXPECT_FALSE(r.Item(3).activeSelf());
  s.f_Activ(false);
  r.Seconds(0.3);

  ASSERT_TRUE(gifts.f_SetClikGift(0));
  r.Seconds(1);
  s.f_Activ(true);
  r.Seconds(0.3);
  EXPECT_TRUE(r.Item(3).activeSelf());
  EXPECT_TRUE(r.Item(4).activeSelf());
  EXPECT_FALSE(r.Item(5).activeSelf());
}

TEST_F(ItemScroll, ABlockScrollFadesOutAndReopensMidFade) {
  ScrollRun r(dir.Path());
  C_SrollChoiseItems& s = *r.scroll;
  s.f_Activ(true);
  r.Seconds(0.3);
  s.f_Activ(false);
  EXPECT_EQ(feedback, 2);
  EXPECT_FALSE(s.f_IsOpen());
  r.Seconds(0.1);
  EXPECT_TRUE(s.gameObject().activeSelf());
  EXPECT_GT(r.Alpha(), 0.2f);
  EXPECT_LT(r.Alpha(), 0.6f);
  r.Seconds(0.1);
  EXPECT_FALSE(s.gameObject().activeSelf());

  // Raised again while it fades out: it opens and stays open.
  s.f_Activ(true);
  r.Seconds(0.3);
  s.f_Activ(false);
  r.Seconds(0.05);
  s.f_Activ(true);
  EXPECT_EQ(feedback, 5);
  r.Seconds(0.5);
  EXPECT_TRUE(s.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(r.Alpha(), 1.0f);

  // Closed while its stage is hidden (no frames run there): hidden at once, not left half-closed.
  GameObject& salon = s.transform().parent()->gameObject();
  salon.SetActive(false);
  s.f_Activ(false);
  EXPECT_FALSE(s.gameObject().activeSelf());
  salon.SetActive(true);
  r.h.Step();
  EXPECT_FALSE(s.gameObject().activeSelf());
}

TEST_F(ItemScroll, ABadgeHidesAtOnceOnTapAndStaysHiddenAfterARestart) {
  {
    ScrollRun r(dir.Path());
    gift = {1, true};
    r.scroll->f_Activ(true);
    r.Seconds(0.3);
    EXPECT_TRUE(r.Badge(1));
    EXPECT_TRUE(r.Badge(2));
    EXPECT_TRUE(r.Badge(6));
    EXPECT_FALSE(r.Badge(3));  // not new
    EXPECT_EQ(r.Item(0).transform().Find("New"), nullptr);
    r.Tap(1);
    EXPECT_FALSE(r.Badge(1));
    EXPECT_TRUE(r.Badge(2));
    r.Tap(1);  // tapping a seen item again writes nothing and keeps it seen
    EXPECT_FALSE(r.Badge(1));
  }
  EXPECT_EQ(FileText().find('\n'), std::string::npos);  // one line
  ScrollRun again(dir.Path());
  gift = {1, true};
  again.scroll->f_Activ(true);
  again.Seconds(0.3);
  EXPECT_FALSE(again.Badge(1));
  EXPECT_TRUE(again.Badge(2));
  EXPECT_TRUE(again.Badge(6));
}

TEST_F(ItemScroll, BadgesOnlyForMarkedCategories) {
  testing_support::LogCapture log;
  ScrollRun r(dir.Path());
  GameObject& salon = *r.h.scene().Find("Salon");
  C_SrollChoiseItems& lashes = BuildItemScroll(
      r.h.scene(), salon.transform(), E_ScrollChoiseCategory::yelashes,
      json::parse(R"({"buttons": [{"id": 0, "new": true}, {"id": 1}]})"), json::object(), kHalfWidth);
  EXPECT_EQ(log.Count("only the marked categories carry a new-item badge"), 1);
  EXPECT_EQ(lashes.transform().Find("Content/Item_0/New"), nullptr);
}

// --- the store of the marks ---

TEST_F(ItemScroll, AFreshInstallWritesTheDefaultsAndUnmarkedCategoriesAreAlwaysNew) {
  ScrollRun r(dir.Path());
  EXPECT_EQ(FileText(), BuyInfoToLine(Defaults()));
  C_ClickItemsBuyController& m = *r.marks;
  EXPECT_TRUE(m.f_GetInfo(E_ScrollChoiseCategory::yelashes, 0));
  EXPECT_TRUE(m.f_GetInfo(E_ScrollChoiseCategory::stick, 99));
  EXPECT_TRUE(m.f_GetInfo(E_ScrollChoiseCategory::photoBG, 6));
  EXPECT_FALSE(m.f_GetInfo(E_ScrollChoiseCategory::photoBG, 0));
  EXPECT_FALSE(m.f_GetInfo(E_ScrollChoiseCategory::photoBG, 7));  // beyond the marks
  EXPECT_FALSE(m.f_GetInfo(E_ScrollChoiseCategory::photoBG, -1));

  // Clearing a mark that is already clear writes nothing.
  m.f_SetInfo(E_ScrollChoiseCategory::photoBG, 6);
  EXPECT_FALSE(m.f_GetInfo(E_ScrollChoiseCategory::photoBG, 6));
  testing_support::FlushStorage();
  WriteFile("left alone");
  m.f_SetInfo(E_ScrollChoiseCategory::photoBG, 6);
  m.f_SetInfo(E_ScrollChoiseCategory::photoBG, 0);
  EXPECT_EQ(FileText(), "left alone");
}

TEST_F(ItemScroll, ADamagedOrForeignMarksFileIsSetAsideAndTheDefaultsUsed) {
  S_BuyInfo sixCategories = Defaults();
  sixCategories.c_info.pop_back();
  S_BuyInfo renamed = Defaults();
  renamed.c_info[2].ms_name = "rings";
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"not JSON", "{\"c_info\": [tru"},
      {"no c_info", R"({"marks": []})"},
      {"a mark that is not a boolean", R"({"c_info":[{"ms_name":"glasses","m_clik":[1,0]}]})"},
      {"six categories", BuyInfoToLine(sixCategories)},
      {"another category", BuyInfoToLine(renamed)},
      {"a damaged last line", BuyInfoToLine(Defaults()) + "\n{\"c_info\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(dir / "BuyInfo.json.bad");
    WriteFile(c.text);
    testing_support::LogCapture log;
    ScrollRun r(dir.Path());
    EXPECT_EQ(log.Count("BuyInfo.json is damaged"), 1);
    EXPECT_TRUE(r.marks->f_GetInfo(E_ScrollChoiseCategory::photoBG, 1));
    EXPECT_EQ(FileText(), BuyInfoToLine(Defaults()));
    std::ifstream bad(dir / "BuyInfo.json.bad");
    std::stringstream kept;
    kept << bad.rdbuf();
    EXPECT_EQ(kept.str(), c.text);
  }
}

TEST_F(ItemScroll, TheLastLineWinsAndANewItemCountResetsEveryMark) {
  S_BuyInfo seen = Defaults();
  seen.c_info[6].m_clik = std::vector<bool>(7, false);
  S_BuyInfo older = Defaults();
  older.c_info[6].m_clik[1] = false;
  WriteFile(BuyInfoToLine(older) + "\n" + BuyInfoToLine(seen) + "\n");
  {
    ScrollRun r(dir.Path());
    EXPECT_FALSE(r.marks->f_GetInfo(E_ScrollChoiseCategory::photoBG, 1));
    EXPECT_FALSE(r.marks->f_GetInfo(E_ScrollChoiseCategory::photoBG, 6));
  }
  // A release with one more pair of glasses: every category starts again from the defaults.
  S_BuyInfo oneGlassesLess = seen;
  oneGlassesLess.c_info[0].m_clik.pop_back();
  WriteFile(BuyInfoToLine(oneGlassesLess));
  testing_support::LogCapture log;
  ScrollRun r(dir.Path());
  EXPECT_TRUE(r.marks->f_GetInfo(E_ScrollChoiseCategory::photoBG, 1));
  EXPECT_TRUE(r.marks->f_GetInfo(E_ScrollChoiseCategory::photoBG, 6));
  EXPECT_EQ(FileText(), BuyInfoToLine(Defaults()));
  EXPECT_FALSE(std::filesystem::exists(dir / "BuyInfo.json.bad"));
  EXPECT_EQ(log.Count("damaged"), 0);
}

}  // namespace
