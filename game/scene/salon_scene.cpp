#include "game/scene/salon_scene.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/raycast.h"
#include "engine/render/camera.h"
#include "engine/render/resources.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/character.h"
#include "game/characters/character_controller.h"
#include "game/characters/hairs_controller.h"
#include "game/instruments/button_instrument.h"
#include "game/instruments/choice_button_group.h"
#include "game/instruments/instrument_client.h"
#include "game/instruments/instrument_controller.h"
#include "game/instruments/jewelry_button.h"
#include "game/instruments/salon_links.h"
#include "game/instruments/spray_group.h"
#include "game/instruments/spray_scene.h"
#include "game/instruments/styling_scene.h"
#include "game/instruments/washing_scene.h"
#include "game/pickers/items_scroll_scene.h"
#include "game/pickers/scroll_choice_items.h"
#include "game/scene/bg_mover.h"
#include "game/scene/chair.h"
#include "game/scene/radio.h"
#include "game/scene/salon_clock.h"
#include "game/scene/sky.h"
#include "game/scene/sun.h"
#include "game/shell/game_manager.h"
#include "game/shell/help.h"
#include "game/shell/particle_data.h"
#include "game/shell/scene_data.h"
#include "game/shell/screen_shape.h"
#include "game/shell/stage_game.h"

using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
using nlohmann::json;

namespace {

constexpr const char* kFile = "salon_scene.json";

// --- reading the scene data: a wrong or missing value logs its field and gives the default ---

engine::JsonReader kIn(kFile);

const json& Section(const json& obj, const char* key) {
  return kIn.Section(obj, key);
}
float Number(const json& obj, const char* key, float fallback) {
  return kIn.Number(obj, key, fallback);
}
std::string Text(const json& obj, const char* key, const std::string& fallback) {
  return kIn.Text(obj, key, fallback);
}
Vec2 Pair(const json& obj, const char* key, Vec2 fallback) {
  return kIn.Pair(obj, key, fallback);
}

void Quad(const json& obj, const char* key, engine::Vec4& out) {
  if (!obj.is_object() || !obj.contains(key)) return;
  const json& v = obj[key];
  if (v.is_array() && v.size() == 4 &&
      std::all_of(v.begin(), v.end(), [](const json& n) { return n.is_number(); })) {
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
  } else {
    engine::LogWarning(kFile, ": '", key, "' is not four numbers");
  }
}

// --- building ---

struct Builder {
  Scene& scene;
  std::string art;  // folder of the salon's pictures

  GameObject& Child(const std::string& name, Transform* parent, Vec3 at = {0, 0, 0}) {
    GameObject& go = scene.CreateObject(name, parent);
    go.transform().SetLocalPosition(at);
    return go;
  }

  // A picture drawn at the size its file gives (100 file units to a scene unit), or scaled to `height`.
  engine::SpriteRenderer& Draw(GameObject& go, const std::string& name, const char* layer, int order,
                               float height = 0) {
    auto& sr = go.AddComponent<engine::SpriteRenderer>(engine::Resources::LoadSprite(art + name));
    sr.SetSortingLayer(layer);
    sr.SetSortingOrder(order);
    const Vec2 drawn = sr.drawnSize();
    if (height > 0 && drawn.y > 0) {
      sr.SetDrawMode(engine::SpriteDrawMode::Sliced);
      sr.SetSize({height * drawn.x / drawn.y, height});
    }
    return sr;
  }

  // A tappable object for the touch controller: tagged and with a box collider of `size`.
  engine::BoxCollider3D& Tappable(GameObject& go, Vec2 size, float depth = 0) {
    go.SetTag("Input");
    auto& box = go.AddComponent<engine::BoxCollider3D>();
    box.SetSize({size.x, size.y, 0.1f});
    box.SetCenter({0, 0, depth});
    return box;
  }
};

engine::SpritePtr Picture(const std::string& path) {
  return engine::Resources::LoadSprite(path);
}

E_ScrollChoiseCategory CategoryByName(const std::string& name, bool& ok) {
  static const std::map<std::string, E_ScrollChoiseCategory> names = {
      {"lipstick", E_ScrollChoiseCategory::lipstick}, {"bruchCheeks", E_ScrollChoiseCategory::bruchCheeks},
      {"yelashes", E_ScrollChoiseCategory::yelashes}, {"stick", E_ScrollChoiseCategory::stick},
      {"brow", E_ScrollChoiseCategory::brow},         {"brushEylids", E_ScrollChoiseCategory::brushEylids},
      {"glasse", E_ScrollChoiseCategory::glasse},     {"hats", E_ScrollChoiseCategory::hats},
      {"earring", E_ScrollChoiseCategory::earring},   {"jewelry", E_ScrollChoiseCategory::jewelry},
      {"dress", E_ScrollChoiseCategory::dress},       {"pants", E_ScrollChoiseCategory::pants},
      {"photoBG", E_ScrollChoiseCategory::photoBG},   {"lenses", E_ScrollChoiseCategory::lenses},
      {"tail", E_ScrollChoiseCategory::tail},
  };
  auto it = names.find(name);
  ok = it != names.end();
  return ok ? it->second : E_ScrollChoiseCategory::lipstick;
}

// How the station panels fit a screen: a narrow (portrait) screen shrinks them, down to a size a child's
// finger still hits, centres them on the room left of the tab column and wraps the buttons onto more rows.
struct TableFit {
  bool narrow = false;
  float scale = 1;
  float contentX = 0;  // the middle of a panel's content, in the panel's own units
  float rowWidth = 0;
  size_t perRow = 1;
  size_t Rows(size_t buttons) const { return std::max<size_t>(1, (buttons + perRow - 1) / perRow); }
};

// One station's panel as built: laid out again for each screen.
struct StationPanel {
  engine::Ref<GameObject> group;
  engine::Ref<engine::SpriteRenderer> tray;
  Vec2 traySize;  // the tray picture's own size
  std::vector<engine::Ref<GameObject>> slots;
};

struct TableLook {
  float trayWidth, minScale, tabSize, tabEdge, buttonGap, buttonY;

  TableFit f_Fit(float halfWidth) const {
    TableFit f;
    const float available = 2 * halfWidth - tabEdge - tabSize;             // the screen left of the tabs
    f.narrow = trayWidth / 2 + tabEdge + tabSize / 2 + 0.05f > halfWidth;  // a centred tray meets the tabs
    f.scale = f.narrow ? std::clamp(available / trayWidth, minScale, 1.0f) : 1.0f;
    f.contentX = f.narrow ? -(tabEdge + tabSize) / 2 / f.scale : 0;
    f.rowWidth = f.narrow ? available / f.scale : trayWidth;
    f.perRow = std::max<size_t>(1, static_cast<size_t>(std::max(0.0f, (f.rowWidth - 0.2f) / buttonGap)) + 1);
    return f;
  }

  void f_Lay(const StationPanel& p, const TableFit& fit) const {
    if (!p.group || !p.tray) return;
    p.group->transform().SetLocalScale({fit.scale, fit.scale, 1});
    const size_t count = p.slots.size(), rows = fit.Rows(count);
    Transform& tray = p.tray->transform();
    const float trayY = buttonGap * static_cast<float>(rows - 1) / 2;
    tray.SetLocalPosition({fit.contentX, trayY, tray.localPosition().z});
    if (fit.narrow || rows > 1) {
      p.tray->SetDrawMode(engine::SpriteDrawMode::Sliced);
      p.tray->SetSize({fit.rowWidth, p.traySize.y + buttonGap * static_cast<float>(rows - 1)});
    } else {
      p.tray->SetDrawMode(engine::SpriteDrawMode::Simple);
    }
    for (size_t i = 0; i < count; ++i) {
      if (!p.slots[i]) continue;
      // Rows fill from the bottom; each row is centred.
      const size_t row = i / fit.perRow, inRow = std::min(fit.perRow, count - row * fit.perRow);
      const float left = fit.contentX - buttonGap * (static_cast<float>(inRow) - 1) / 2;
      p.slots[i]->transform().SetLocalPosition({left + buttonGap * static_cast<float>(i % fit.perRow),
                                                buttonY + buttonGap * static_cast<float>(row), 0});
    }
  }
};

// The backdrop: its origin on its left edge, so the mover can put it at the screen's left edge. The sky
// is seen through the window (drawn behind the wall), the radio and the clock hang on the wall.
Transform& BuildBackdrop(Builder& b, Transform& salon, const json& data, engine::Component& owner,
                         C_MG_Game& stage) {
  const json& bd = Section(data, "backdrop");
  const float width = Number(bd, "width", 7.0f);
  GameObject& bg = b.Child("Backdrop", &salon, {0, Number(bd, "y", 0), 0});
  GameObject& wall = b.Child("Wall", &bg.transform(), {width / 2, 0, 0});
  b.Draw(wall, Text(bd, "sprite", "backdrop"), "Background", 0);
  GameObject& target = b.Child("Target", &bg.transform());

  const json& skyData = Section(data, "sky");
  const Vec2 skyAt = Pair(skyData, "at", {1.78f, 0.27f});
  GameObject& skyObj = b.Child("Sky", &bg.transform(), {skyAt.x, skyAt.y, 0});
  auto& sky = skyObj.AddComponent<C_Sky>();
  b.Draw(b.Child("Blue", &skyObj.transform()), Text(skyData, "sprite", "sky"), "Background", -10);
  b.Draw(b.Child("Hills", &skyObj.transform()), Text(skyData, "hills", "sky_hills"), "Background", -5);
  const json& sunData = Section(skyData, "sun");
  const Vec2 sunAt = Pair(sunData, "at", {0.18f, 0.18f});
  GameObject& sunObj = b.Child("Sun", &skyObj.transform(), {sunAt.x, sunAt.y, 0});
  b.Draw(sunObj, Text(sunData, "sprite", "sun"), "Background", -9);
  sky.c_sun = &sunObj.AddComponent<C_Sun>();
  const int clouds = std::clamp(static_cast<int>(Number(skyData, "clouds", 3)), 0, 8);
  for (int i = 0; i < clouds; ++i) {
    GameObject& cloud = b.Child(engine::Cat("Cloud_", i), &skyObj.transform());
    b.Draw(cloud, Text(skyData, "cloud", "cloud"), "Background", -8 + (i % 2));
    sky.mt_cloud.push_back(&cloud.transform());
  }
  sky.m_pos = {-0.62f, 0.62f, 0.02f, 0.32f};
  Quad(skyData, "limits", sky.m_pos);

  const json& radioData = Section(data, "radio");
  GameObject& radioObj = b.Child("Radio", &bg.transform());
  b.Draw(radioObj, Text(radioData, "sprite", "radio"), "Background", 2);
  // On the wall behind her: its touch box stands behind the worn pieces' too, so a sticker over it is
  // still picked up.
  b.Tappable(radioObj, Pair(radioData, "size", {0.42f, 0.3f}), Number(radioData, "touch_depth", 9));
  auto& radio = radioObj.AddComponent<C_Radio>();
  GameObject& notes = b.Child("Notes", &radioObj.transform(), {0.05f, 0.14f, 0});
  const json noteFx = {{"sprite", b.art + Text(radioData, "note", "note")},
                       {"rate", 2.5},
                       {"lifetime", {1.4, 2.0}},
                       {"speed", {0.12, 0.2}},
                       {"size", {0.06, 0.09}},
                       {"colors", {"#ff7eb6", "#b69cff", "#7cc8ff"}},
                       {"space", "world"},
                       {"angle", 80},
                       {"arc", 40},
                       {"loop", true},
                       {"fade", true},
                       {"spin", {-30, 30}},
                       {"max", 12},
                       {"order", 3}};
  AddParticleEffect(notes, noteFx, "Background");
  radio.mg_particle = &notes;
  stage.c_radio = &radio;

  const json& clockData = Section(data, "clock");
  GameObject& clockObj = b.Child("Clock", &bg.transform());
  b.Draw(clockObj, Text(clockData, "face", "clock"), "Background", 2);
  auto& clock = clockObj.AddComponent<C_Time>();
  const char* handNames[3] = {"hand_hour", "hand_minute", "hand_second"};
  const json hands =
      clockData.contains("hands") && clockData["hands"].is_array() ? clockData["hands"] : json::array();
  for (int i = 0; i < 3; ++i) {
    std::string name = i < static_cast<int>(hands.size()) && hands[i].is_string()
                           ? hands[i].get<std::string>()
                           : handNames[i];
    GameObject& hand = b.Child(handNames[i], &clockObj.transform());
    b.Draw(hand, name, "Background", 3 + i);
    clock.mt_arrowTime[static_cast<size_t>(i)] = &hand.transform();
  }

  // An upright screen shows less of the wall at a time, so the decor may have places of its own there.
  C_ScreenFollower::f_Follow(
      owner, [width, target = engine::Ref<GameObject>(&target), radio = engine::Ref<GameObject>(&radioObj),
              radioData, clock = engine::Ref<GameObject>(&clockObj), clockData](const S_ScreenShape& shape) {
        // The marker comes to the screen's centre at the last station: the wall's right edge then meets the
        // screen's right edge.
        if (target) target->transform().SetLocalPosition({width - shape.halfWidth, 0, 0});
        const Vec2 radioAt = Pair(f_ForShape(radioData, shape.portrait), "at", {2.95f, -0.12f});
        if (radio) radio->transform().SetLocalPosition({radioAt.x, radioAt.y, 0});
        const Vec2 clockAt = Pair(f_ForShape(clockData, shape.portrait), "at", {2.95f, 0.5f});
        if (clock) clock->transform().SetLocalPosition({clockAt.x, clockAt.y, 0});
      });
  return bg.transform();
}

}  // namespace

E_Instrument InstrumentByName(const std::string& _name) {
  static const std::map<std::string, E_Instrument> names = {
      {"shampoo", E_Instrument::shampoo},
      {"shower", E_Instrument::shower},
      {"hairdryer", E_Instrument::hairdryer},
      {"towel", E_Instrument::towel},
      {"combo", E_Instrument::combo},
      {"scissors", E_Instrument::scissors},
      {"shampoo_grow", E_Instrument::shampoo_grow},
      {"hair_iron_0", E_Instrument::hair_iron_0},
      {"hair_iron_1", E_Instrument::hair_iron_1},
      {"hair_iron_2", E_Instrument::hair_iron_2},
      {"hair_iron_3", E_Instrument::hair_iron_3},
      {"hair_iron_4", E_Instrument::hair_iron_4},
      {"spray", E_Instrument::spray},
      {"sprayGradient", E_Instrument::sprayGradient},
  };
  auto it = names.find(_name);
  return it == names.end() ? E_Instrument::empty : it->second;
}

C_InstrumentController* BuildSalonScene(Scene& scene, C_GameMananger& manager) {
  return BuildSalonScene(scene, manager, ReadSceneData(kFile, "the salon takes its defaults"));
}

C_InstrumentController* BuildSalonScene(Scene& scene, C_GameMananger& manager, const json& data) {
  auto* stage = manager.a_levels.size() > 2 ? dynamic_cast<C_MG_Game*>(manager.a_levels[2]) : nullptr;
  if (!stage) {
    engine::LogError("salon scene: the salon stage is missing; no stations are built");
    return nullptr;
  }
  Builder b{scene, Text(data, "art", "Sprite/Salon/")};
  engine::Camera* cam = engine::Camera::main();
  const float halfWidth = cam ? cam->VisibleWorldRect().width / 2 : 1.78f;
  Transform& salon = b.Child("Salon", &stage->transform()).transform();

  // The controller and the mover.
  GameObject& ctrlObj = b.Child("InstrumentController", &salon);
  auto& ctrl = ctrlObj.AddComponent<C_InstrumentController>();
  auto& stationMover = ctrlObj.AddComponent<C_BGMuver>();
  stage->c_instrumentController = &ctrl;
  stage->c_bgMuver = &stationMover;

  stationMover.mt_bg = &BuildBackdrop(b, salon, data, stationMover, *stage);
  // The item scrolls hang from the choice panel, which the mover keeps above the banner.
  GameObject& choicePanel = b.Child("ChoisePanel", &salon, {0, -0.9f, 0});
  stationMover.mt_ChoisePanel = &choicePanel.transform();
  BuildItemMarks(scene, salon);
  stationMover.mt_target = stationMover.mt_bg->Find("Target");

  // The table: one panel per station, its buttons in rows on a tray, left of the tab column. Its
  // arrangement depends on the screen's width and is made again when the screen turns.
  const json& tableData = Section(data, "table");
  const json& tabData = Section(data, "tabs");
  const float tabSize = Number(tabData, "size", 0.18f);
  const float tabEdge = Number(tabData, "edge", 0.14f);
  GameObject& table = b.Child("Table", &salon, {0, Number(tableData, "y", -0.62f), 0});
  stage->mg_panel = &table;
  stationMover.mt_table = &table.transform();
  const json& buttonData = Section(data, "button");
  const float buttonSize = Number(buttonData, "size", 0.27f);
  const TableLook tableLook{
      Number(tableData, "tray_width", 2.7f), Number(tableData, "min_scale", 0.6f), tabSize, tabEdge,
      Number(buttonData, "gap", 0.34f),      Number(buttonData, "y", 0.05f)};
  const int trayOrder = static_cast<int>(Number(tableData, "order", 300));
  const json stations =
      data.contains("stations") && data["stations"].is_array() ? data["stations"] : json::array();
  if (stations.size() < 8)
    engine::LogWarning(kFile, ": ", stations.size(), " stations given; the game refers to 8");
  auto laidTable = std::make_shared<std::vector<StationPanel>>();
  Transform* firstSlot = nullptr;
  for (size_t s = 0; s < stations.size(); ++s) {
    const json& st = stations[s];
    GameObject& group = b.Child(engine::Cat("Station_", s), &table.transform());
    stationMover.mt_instrument.push_back(&group.transform());
    const json buttons = st.contains("buttons") && st["buttons"].is_array() ? st["buttons"] : json::array();
    auto& tray =
        b.Draw(b.Child("Tray", &group.transform()), Text(tableData, "tray", "tray"), "Default", trayOrder);
    StationPanel panel{&group, &tray, tray.drawnSize(), {}};
    const std::string colour = Text(st, "colour", "pink");
    S_GroupButtonInstrument gbi;
    for (size_t i = 0; i < buttons.size(); ++i) {
      const json& bt = buttons[i];
      GameObject& slot = b.Child(engine::Cat("Slot_", i), &group.transform());
      panel.slots.push_back(&slot);
      if (!firstSlot) firstSlot = &slot.transform();
      GameObject& shadow = b.Child("Shadow", &slot.transform(), {0, -buttonSize * 0.48f, 0});
      b.Draw(shadow, Text(buttonData, "shadow", "button_shadow"), "Default", trayOrder + 1,
             buttonSize * 0.3f);
      GameObject& btn = b.Child(engine::Cat("Button_", i), &slot.transform());
      b.Draw(btn, Text(buttonData, "disc", "button_") + colour, "Default", trayOrder + 2, buttonSize);
      b.Draw(b.Child("Icon", &btn.transform()), Text(bt, "icon", "icon_photo"), "Default", trayOrder + 3,
             buttonSize * 0.78f);
      auto& box = b.Tappable(btn, {buttonSize, buttonSize});
      // The colour station's first button is the spray group, which carries the two cans; the jewellery
      // button pulses instead of rising; every other button rises with its instrument.
      A_ButtonInstrument& button = Text(bt, "kind", "") == "spray_group"
                                       ? static_cast<A_ButtonInstrument&>(btn.AddComponent<C_SparayGroup>())
                                   : Text(bt, "category", "") == "jewelry"
                                       ? static_cast<A_ButtonInstrument&>(btn.AddComponent<C_JewelryButton>())
                                       : btn.AddComponent<C_ButtonInstrumentAnimation>();
      button.mt_trans = &btn.transform();
      button.mc_collider = &box;
      button.mt_shadow = &shadow.transform();
      button.m_idSound = static_cast<int>(Number(bt, "sound", 2));
      const std::string instrument = Text(bt, "instrument", "");
      if (!instrument.empty()) {
        button.e_instrument = InstrumentByName(instrument);
        if (button.e_instrument == E_Instrument::empty)
          engine::LogWarning(kFile, ": station ", s, " button ", i, ": unknown instrument '", instrument,
                             "'");
      } else {
        bool ok = false;
        const E_ScrollChoiseCategory category = CategoryByName(Text(bt, "category", ""), ok);
        if (!ok)
          engine::LogWarning(kFile, ": station ", s, " button ", i, " names no instrument or category");
        if (ok && IsItemScrollCategory(category)) {
          // The strip rises over a panel of several rows.
          const size_t count = buttons.size();
          button.c_scroll = BuildItemScroll(scene, choicePanel.transform(), category, halfWidth,
                                            [tableLook, count](float half) {
                                              const TableFit fit = tableLook.f_Fit(half);
                                              const float rows = static_cast<float>(fit.Rows(count));
                                              return tableLook.buttonGap * (rows - 1) * fit.scale;
                                            });
          if (button.c_scroll) ctrl.c_scroll.push_back(button.c_scroll);
        }
      }
      gbi.a_buttonInstrument.push_back(&button);
    }
    laidTable->push_back(std::move(panel));
    ctrl.s_gbi.push_back(std::move(gbi));
  }
  // Laid out now and after every turn; the buttons' own rise and pulse are left as they are.
  C_ScreenFollower::f_Follow(stationMover, [laidTable, tableLook](const S_ScreenShape& shape) {
    const TableFit fit = tableLook.f_Fit(shape.halfWidth);
    for (const StationPanel& panel : *laidTable) tableLook.f_Lay(panel, fit);
  });

  // The station tabs, a column at the right edge of the screen (they do not move with the strip).
  const float tabGap = Number(tabData, "gap", 0.2f);
  GameObject& tabs = b.Child("Tabs", &salon, {halfWidth - tabEdge, Number(tabData, "top", 0.55f), 0});
  // The column keeps to the screen's right edge when the screen turns.
  C_ScreenFollower::f_Follow(
      stationMover, [column = engine::Ref<GameObject>(&tabs), tabEdge](const S_ScreenShape& shape) {
        if (!column) return;
        Transform& t = column->transform();
        t.SetLocalPosition({shape.halfWidth - tabEdge, t.localPosition().y, t.localPosition().z});
      });
  const engine::SpritePtr idle = Picture(b.art + Text(tabData, "idle", "tab_idle"));
  const engine::SpritePtr chosen = Picture(b.art + Text(tabData, "chosen", "tab_chosen"));
  for (size_t s = 0; s < stations.size(); ++s) {
    GameObject& tabObj = b.Child(engine::Cat("Tab_", s), &tabs.transform(), {0, -tabGap * s, -0.5f});
    auto& sr = b.Draw(tabObj, Text(tabData, "idle", "tab_idle"), "UI", 0, tabSize);
    b.Draw(b.Child("Icon", &tabObj.transform()), engine::Cat(Text(tabData, "icon", "tab_icon_"), s), "UI", 1,
           tabSize * 0.7f);
    auto& box = b.Tappable(tabObj, {tabSize, tabSize});
    auto& tab = tabObj.AddComponent<C_ChoiseButtonGroup>();
    tab.mt_trans = &tabObj.transform();
    tab.mc_collider = &box;
    tab.ms_sr = &sr;
    tab.ms_sprite = {idle, chosen};
    tab.m_id = static_cast<int>(s);
    stationMover.c_button.push_back(&tab);
  }
  // A worn piece is seen whole above the table of the station shown and left of the tab column.
  SalonLinks().f_pieceRoom = [laidTable, strip = engine::Ref<C_BGMuver>(&stationMover),
                              column = engine::Ref<GameObject>(&tabs),
                              tabSize]() -> std::optional<engine::RectF> {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || !strip) return std::nullopt;
    const engine::RectF view = cam->VisibleWorldRect();
    float bottom = view.y, right = view.xMax();
    const size_t at = static_cast<size_t>(std::max(strip->m_idPos, 0));
    if (at < laidTable->size() && (*laidTable)[at].tray)
      bottom = std::max(bottom, (*laidTable)[at].tray->bounds().yMax());
    if (column)
      right = std::min(right,
                       column->transform().position().x - tabSize / 2 * column->transform().lossyScale().x);
    return engine::RectF{view.x, bottom, right - view.x, view.yMax() - bottom};
  };
  // After a turn, once the table, the backdrop and the tabs have their new places, the strip measures its
  // stations again. At building it is left where it was built: the salon's opening lays it out.
  C_ScreenFollower::f_Follow(stationMover, [strip = engine::Ref<C_BGMuver>(&stationMover),
                                            built = false](const S_ScreenShape&) mutable {
    if (built && strip) strip->f_Layout();
    built = true;
  });

  // The chair: under the roster's seat, so the client sits on it and slides with it.
  C_CharcaterController* roster = manager.c_characterController;
  if (GameObject* seat = stage->transform().Find("ClientSeat")
                             ? &stage->transform().Find("ClientSeat")->gameObject()
                             : nullptr) {
    const json& chairData = Section(data, "chair");
    auto& chair = seat->AddComponent<C_Chair>();
    chair.mt_trans = &seat->transform();
    chair.m_leftXPortrait = Number(Section(chairData, "portrait"), "left_x", 0);
    // The mirror hangs on the wall: where it comes to stand at its station, kept off the screen's edges.
    const json& mirrorData = Section(Section(data, "backdrop"), "mirror");
    chair.mDL_mirrorX = [strip = engine::Ref<C_BGMuver>(&stationMover), x = Number(mirrorData, "x", 4.05f),
                         station = static_cast<size_t>(std::max(0.0f, Number(mirrorData, "station", 5)))] {
      if (!strip || station >= strip->f_StepsBG().size()) return 0.0f;
      const float half = f_ScreenShape().halfWidth, room = std::max(0.0f, half - 0.45f);
      return f_ScreenShape().portrait ? 0.0f : std::clamp(strip->f_StepsBG()[station] + x, -room, room);
    };
    const Vec2 at = Pair(chairData, "at", {0, 0.28f});
    GameObject& picture = b.Child("Chair", &seat->transform(), {at.x, at.y, 0});
    b.Draw(picture, Text(chairData, "sprite", "chair"), "Stage",
           static_cast<int>(Number(chairData, "order", -5)));
    chair.mt_picture = &picture.transform();
    chair.m_pictureAt = {at.x, at.y, 0};
    ctrl.c_chair = &chair;
  } else {
    engine::LogWarning("salon scene: no client seat under the salon stage; the chair is left out");
  }

  // The instruments, in the order of the instrument kinds (the sprays' entries are filled by the colour
  // station below).
  S_WashingBuild wash = BuildWashing(scene, LoadWashingData(), &salon);
  S_StylingInstruments style = BuildStylingInstruments(scene, LoadStylingData(), &salon);
  ctrl.a_instrument = {wash.shampoo, style.dryer, wash.towel, style.comb, style.scissors, style.shampooGrow};
  for (C_HairIron* iron : style.irons) ctrl.a_instrument.push_back(iron);
  ctrl.a_instrument.push_back(nullptr);  // spray
  ctrl.a_instrument.push_back(nullptr);  // sprayGradient
  ctrl.a_instrument.push_back(wash.showerMover);
  ctrl.c_bubbleController = wash.bubbles;
  ctrl.c_schower = wash.shower;

  // Per client: the natural hair colour, the start makeup and the head the hair hangs from.
  if (roster) {
    for (size_t id = 0; id < roster->s_startCharacterInfo.size(); ++id) {
      const S_UsedCharacterInfo& look = roster->s_startCharacterInfo[id];
      ctrl.mc_colorSparyStart.push_back(look.l_allHair.empty() ? engine::Color::White()
                                                               : look.l_allHair[0].mc_color);
      ctrl.c_lipstick.m_startColor.push_back(look.m_colorLipstick);
      ctrl.c_cheek.m_startColor.push_back(look.m_colorBruchCheeks);
      ctrl.c_brow.m_startColor.push_back(look.m_colorBrow);
      ctrl.c_eylids.m_startColor.push_back(look.m_colorBrushEylids);
      ctrl.c_pupils.s_colorInfo.m_startColor.push_back(look.m_colorPupil);
    }
    for (const engine::Ref<GameObject>& head : roster->mg_headCharacter)
      ctrl.mt_headCharacter.push_back(head ? &head->transform() : nullptr);
  }
  BuildColourStation(scene, ctrl, data, &salon, roster);
  C_Character::ms_links.f_ReactMuveBG = [](int id) {
    C_InstrumentController::mc_this.Call(&C_InstrumentController::f_ReactMuveBG, id);
  };
  C_Character::ms_links.f_setStartCharacter = [](E_FacePart part, const engine::Color& color,
                                                 C_Character& figure) {
    C_InstrumentController::mc_this.Call(&C_InstrumentController::f_SetStartCharacter, static_cast<int>(part),
                                         0, color, figure);
  };

  // The first-play hints: a finger over the first button of the first station, then over the hair.
  const json& helpData = Section(data, "help");
  GameObject& helpObj = b.Child("Help", &salon, {0, 0, -1});
  auto& help = helpObj.AddComponent<C_Help>();
  GameObject& finger = b.Child("Finger", &helpObj.transform());
  const json fingers =
      helpData.contains("finger") && helpData["finger"].is_array() ? helpData["finger"] : json::array();
  const float fingerSize = Number(helpData, "size", 0.32f);
  const Vec2 tip = Pair(helpData, "tip", {-0.03f, 0.13f});
  // The picture hangs below the finger's tip, so the tip is on the point shown.
  GameObject& fingerPicture = b.Child("Picture", &finger.transform(), {-tip.x, -tip.y, 0});
  std::string up = fingers.size() > 0 && fingers[0].is_string() ? fingers[0].get<std::string>() : "finger_up";
  std::string press =
      fingers.size() > 1 && fingers[1].is_string() ? fingers[1].get<std::string>() : "finger_press";
  help.ms_spriteRen = &b.Draw(fingerPicture, up, "UI", 20, fingerSize);
  help.ms_sprite = {Picture(b.art + up), Picture(b.art + press)};
  GameObject& sparkle = b.Child("Sparkle", &finger.transform());
  b.Draw(sparkle, Text(helpData, "sparkle", "help_sparkle"), "UI", 19, fingerSize * 0.7f);
  help.mt_finger = &finger.transform();
  help.mg_particle = &sparkle;
  help.mt_startPos = firstSlot;
  help.mDL_dragPath = []() -> std::optional<std::array<Vec2, 2>> {
    return C_HairsController::mc_this ? C_HairsController::mc_this->f_SweepAcross() : std::nullopt;
  };

  return &ctrl;
}
