#include "game/characters/roster_scene.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/raycast.h"
#include "engine/render/camera.h"
#include "engine/render/resources.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/character.h"
#include "game/characters/character_choice.h"
#include "game/characters/character_controller.h"
#include "game/characters/character_figure_scene.h"
#include "game/characters/client_start_looks.h"
#include "game/characters/frame_reset_character.h"
#include "game/characters/hair_tails_scene.h"
#include "game/characters/hairs_scene.h"
#include "game/characters/item_lash_styles.h"
#include "game/pickers/scroll.h"
#include "game/pickers/scroll_axis_mover.h"
#include "game/pickers/scroll_size_filter.h"
#include "game/shell/banner_strip.h"
#include "game/shell/game_manager.h"
#include "game/shell/scene_data.h"
#include "game/shell/stage_start.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
using nlohmann::json;

namespace {

constexpr const char* kSource = "roster_scene.json";
constexpr int kFrameOrder = 900;  // the frame's border and badge, over the figure it holds

// Absent keys quietly take the fallback; a value of the wrong type is logged with the file and key.
engine::JsonReader scene_data(kSource);

struct Spot {
  Vec3 pos{0, 0, 0};
  float scale = 1;
};
Spot SpotOf(const json& obj, const char* key, Spot fallback) {
  const json& s = scene_data.Section(obj, key);
  Vec2 p = scene_data.Pair(s, "pos", {fallback.pos.x, fallback.pos.y});
  return {{p.x, p.y, 0}, scene_data.Number(s, "scale", fallback.scale)};
}

engine::SpriteRenderer& Draw(GameObject& go, const std::string& path, const char* layer, int order,
                             std::optional<Vec2> size = std::nullopt) {
  auto& sr = go.AddComponent<engine::SpriteRenderer>(engine::Resources::LoadSprite(path));
  sr.SetSortingLayer(layer);
  sr.SetSortingOrder(order);
  if (size) {
    sr.SetDrawMode(engine::SpriteDrawMode::Sliced);
    sr.SetSize(*size);
  }
  return sr;
}

GameObject& Child(engine::Scene& scene, const std::string& name, Transform* parent, Vec3 pos = {0, 0, 0}) {
  GameObject& go = scene.CreateObject(name, parent);
  go.transform().SetLocalPosition(pos);
  return go;
}

// The layout for the screen's shape: portrait when the screen is taller than wide.
const json& Layout(const json& data) {
  const json& layouts = scene_data.Section(data, "layouts");
  engine::Camera* cam = engine::Camera::main();
  bool portrait = false;
  if (cam) {
    engine::RectF r = cam->VisibleWorldRect();
    portrait = r.width < r.height;
  }
  return scene_data.Section(layouts, portrait ? "portrait" : "landscape");
}

// Where frame `index` stands in the layout (before fitting).
Vec2 FrameAt(const json& layout, int index) {
  Vec2 at = index == 0 ? Vec2{-0.62f, -0.08f} : Vec2{0.62f, -0.08f};
  if (layout.contains("frames_at") && layout["frames_at"].is_array() &&
      layout["frames_at"].size() > static_cast<size_t>(index)) {
    json holder = {{"at", layout["frames_at"][static_cast<size_t>(index)]}};
    at = scene_data.Pair(holder, "at", at);
  }
  return at;
}

// The share of their layout size the frames are drawn at (about the screen's centre) so that both fit the
// screen's width and stay above the banner strip: 1 when they fit, less on a screen narrower than the
// layout was made for (a tall phone held upright) or when the lower frame would reach into the banner.
float FrameFit(const json& layout, const json& frameData) {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return 1;
  const Vec2 frameSize = scene_data.Pair(layout, "frame", {1.0f, 1.4f});
  const engine::RectF view = cam->VisibleWorldRect();
  const float margin = scene_data.Number(frameData, "screen_margin", 0.03f);
  float halfWidth = 0, below = 0;  // how far the frames reach sideways and down from the centre
  for (int i = 0; i < 2; ++i) {
    halfWidth = std::max(halfWidth, std::abs(FrameAt(layout, i).x) + frameSize.x / 2);
    below = std::max(below, frameSize.y / 2 - FrameAt(layout, i).y);
  }
  const float room = view.width / 2 - margin;
  const float roomBelow = view.height / 2 - f_BannerStrip() - margin;
  float fit = 1;
  if (halfWidth > room && halfWidth > 0) fit = room / halfWidth;
  if (below > roomBelow && below > 0) fit = std::min(fit, roomBelow / below);
  return std::max(0.1f, fit);
}

// A choice frame: its window picture, the border, the action badge and the slot its figure stands in, all
// drawn at `fit` of the layout's size.
C_FrameResetCharacter& MakeFrame(engine::Scene& scene, Transform& stage, const json& frameData,
                                 const json& layout, int index, float fit, GameObject*& slot) {
  const std::string size = scene_data.Text(layout, "frame_size", "tall");
  const Vec2 frameSize = scene_data.Pair(layout, "frame", {1.0f, 1.4f}) * fit;
  const Vec2 at = FrameAt(layout, index) * fit;
  const bool isNew = index == 0;
  GameObject& go = Child(scene, isNew ? "Frame_New" : "Frame_Last", &stage, {at.x, at.y, 0});
  go.SetTag("Input");

  GameObject& bg = Child(scene, "Picture", &go.transform());
  C_FrameResetCharacter& frame = go.AddComponent<C_FrameResetCharacter>();
  const std::string bgPath = scene_data.Text(frameData, "backgrounds", "Sprite/UI/Pick/bg_");
  const int count = static_cast<int>(scene_data.Number(frameData, "background_count", 8));
  for (int k = 0; k < count; ++k)
    frame.ms_bgSprites.push_back(engine::Resources::LoadSprite(engine::Cat(bgPath, k, "_", size)));
  engine::SpriteRenderer& picture =
      bg.AddComponent<engine::SpriteRenderer>(frame.ms_bgSprites.empty() ? nullptr : frame.ms_bgSprites[0]);
  picture.SetSortingLayer("Stage");
  picture.SetDrawMode(engine::SpriteDrawMode::Sliced);
  // The picture reaches halfway under the border's band, so its square corners stay behind the border's
  // round ones.
  const float inset = scene_data.Number(frameData, "window_inset", 0.05f) * fit;
  picture.SetSize(frameSize - Vec2{inset, inset});
  frame.c_bg = &picture;

  Draw(Child(scene, "Border", &go.transform()),
       scene_data.Text(frameData, "border", "Sprite/UI/Pick/frame_") + size, "Default", kFrameOrder,
       frameSize);
  std::string badge = "Sprite/UI/Buttons/" + std::string(isNew ? "newCharacter" : "lastCharacter");
  if (frameData.contains("badges") && frameData["badges"].is_array() &&
      frameData["badges"].size() > static_cast<size_t>(index) && frameData["badges"][index].is_string())
    badge = frameData["badges"][index].get<std::string>();
  const float badgeSize = scene_data.Number(frameData, "badge_size", 0.22f);
  Draw(Child(scene, "Badge", &go.transform(),
             {frameSize.x / 2 - badgeSize * 0.45f, frameSize.y / 2 - badgeSize * 0.45f, 0}),
       badge, "Default", kFrameOrder + 1, Vec2{badgeSize, badgeSize});

  if (!isNew) {
    // The salon figure is seen through the window only.
    go.AddComponent<engine::SpriteMask>().SetRect({frameSize.x - 2 * inset, frameSize.y - 2 * inset});
  }
  auto& box = go.AddComponent<engine::BoxCollider3D>();
  box.SetSize({frameSize.x, frameSize.y, 0.1f});
  frame.e_enum = isNew ? E_Buttons::newCharacter : E_Buttons::lastCharacter;
  frame.mt_trans = &go.transform();
  frame.mc_collider = &box;
  slot = &Child(scene, "FigureSlot", &go.transform());
  slot->transform().SetLocalScale({fit, fit, 1});
  return frame;
}

}  // namespace

void BuildRosterScene(engine::Scene& scene, C_GameMananger& manager) {
  BuildRosterScene(scene, manager,
                   ReadSceneData("roster_scene.json", "the client choice takes its defaults"));
}

void BuildRosterScene(engine::Scene& scene, C_GameMananger& manager, const json& data) {
  const std::string clientsPath = scene_data.Text(data, "clients", "data/clients.json");
  std::optional<json> clientsFile = engine::Resources::ReadJson(clientsPath);
  const json clients = clientsFile && clientsFile->contains("clients") && (*clientsFile)["clients"].is_array()
                           ? (*clientsFile)["clients"]
                           : json::array();
  if (clients.empty()) engine::LogError("roster scene: no clients in ", clientsPath, "; the roster is empty");

  A_Level* startLevel = manager.a_levels.size() > 0 ? manager.a_levels[0] : nullptr;
  A_Level* salonLevel = manager.a_levels.size() > 2 ? manager.a_levels[2] : nullptr;
  auto* start = dynamic_cast<C_MG_Start*>(startLevel);
  if (!start || !salonLevel) {
    engine::LogError("roster scene: the start or salon stage is missing; no clients are placed");
    return;
  }

  // The roster and the hair.
  GameObject& rosterObj = scene.CreateObject("Roster");
  auto& roster = rosterObj.AddComponent<C_CharcaterController>();
  roster.f_SetStartLooks(LoadClientStartLooks(clientsPath));
  manager.c_characterController = &roster;
  C_HairsController& hair = BuildHairs(scene, LoadHairData(clientsPath), &rosterObj.transform());
  manager.c_hairsController = &hair;
  BuildHairTails(scene, hair, LoadHairTailsData());

  const json& layout = Layout(data);
  const json& card = scene_data.Section(data, "card");
  const json& frameData = scene_data.Section(data, "frame");
  const json& salon = scene_data.Section(data, "salon");

  // The salon seat: placement 0 of every salon figure.
  Vec2 seatAt = scene_data.Pair(salon, "seat", {0, -0.35f});
  GameObject& seat = Child(scene, "ClientSeat", &salonLevel->transform(), {seatAt.x, seatAt.y, 0});
  // A screen narrower than a seated client with her widest hair draws her (and all that sits with her)
  // smaller, so her hair is never cut at the screen's sides.
  if (engine::Camera* cam = engine::Camera::main()) {
    const float width = scene_data.Number(salon, "fit_width", 1.12f);
    const float seatFit = width > 0 ? std::min(1.0f, cam->VisibleWorldRect().width / width) : 1.0f;
    seat.transform().SetLocalScale({seatFit, seatFit, 1});
  }
  const Spot salonSpot = SpotOf(salon, "figure", {{0, 0.5f, 0}, 0.8f});

  // The two choice frames.
  Transform& stage = start->transform();
  GameObject* slots[2] = {nullptr, nullptr};
  const float fit = FrameFit(layout, frameData);
  for (int i = 0; i < 2; ++i)
    start->c_buttonCharacter[static_cast<size_t>(i)] =
        &MakeFrame(scene, stage, frameData, layout, i, fit, slots[i]);
  const Spot standInFrame = SpotOf(layout, "stand_in_frame", {{0, 0.16f, 0}, 0.56f});
  const Spot salonInFrame = SpotOf(layout, "salon_in_frame", {{0, 0.27f, 0}, 1.0f});

  // The scroll of pick cards, along the bottom, in front of the cards so it takes the touch.
  engine::Camera* cam = engine::Camera::main();
  const float screenW = cam ? cam->VisibleWorldRect().width : 3.5f;
  const json& scrollData = scene_data.Section(data, "scroll");
  const Vec2 cardSize = scene_data.Pair(card, "size", {0.5f, 0.78f});
  const float gap = scene_data.Number(card, "gap", 0.06f);
  const float margin = scene_data.Number(scrollData, "margin", 0.1f);
  const int count = static_cast<int>(clients.size());
  const float rowW = count * cardSize.x + std::max(count - 1, 0) * gap;
  const float room = screenW - 2 * margin;
  // A row that fits is centred and does not move; a longer one starts at the left and scrolls.
  const float firstX = rowW <= room ? -rowW / 2 + cardSize.x / 2 : -room / 2 + cardSize.x / 2;
  GameObject& strip =
      Child(scene, "CharacterScroll", &stage, {firstX, scene_data.Number(layout, "scroll_y", -0.4f), 0});
  strip.SetTag("Input");
  auto& stripBox = strip.AddComponent<engine::BoxCollider3D>();
  stripBox.SetSize({screenW, cardSize.y, 0.1f});
  stripBox.SetCenter({-firstX, 0, -1});
  GameObject& content = Child(scene, "Content", &strip.transform());
  auto& filter = content.AddComponent<C_ScrollSizeFilterHorizontal>();
  filter.m_offset = gap;
  auto& mover = strip.AddComponent<C_ScrollHorizontalMuve>();
  mover.mt_trans = &content.transform();
  mover.m_speed = scene_data.Number(scrollData, "speed", 10);
  mover.m_distanceBorder = scene_data.Number(scrollData, "elastic", 0.5f);
  mover.f_SetBorder(Vec2{std::min(0.0f, room - rowW), 0});
  auto& scroll = strip.AddComponent<C_Scroll>();
  scroll.c_scrollMuve = &mover;
  scroll.c_siseFilter = &filter;
  start->mg_chcracterScroll = &strip;

  const Spot onCard = SpotOf(card, "figure", {{0, 0.22f, 0}, 0.34f});
  const std::string cardPath = scene_data.Text(card, "sprite", "Sprite/UI/Pick/card_");
  const std::vector<std::string> lashes =
      WithItemLashStyles(LashStyleSprites(clientsFile ? *clientsFile : json::object()));
  for (int id = 0; id < count; ++id) {
    const json& client = clients[static_cast<size_t>(id)];
    GameObject& cardObj =
        Child(scene, engine::Cat("Pick_", id), &content.transform(), {id * (cardSize.x + gap), 0, 0});
    cardObj.SetTag(C_ScrollButton::kTag);
    cardObj.AddComponent<engine::BoxCollider3D>().SetSize({cardSize.x, cardSize.y, 0.1f});
    Draw(cardObj, engine::Cat(cardPath, id % 6), "Stage", 0, cardSize);
    GameObject& cardSlot = Child(scene, "FigureSlot", &cardObj.transform());

    // Her standing figure: on her card, or in the left frame.
    S_FigureOptions so;
    so.pose = E_FigurePose::stand;
    so.placements = {{&cardSlot, onCard.pos, onCard.scale}, {slots[0], standInFrame.pos, standInFrame.scale}};
    so.lashStyles = lashes;
    A_CharacterAnimation* stand = BuildCharacterFigure(scene, client, so).figure;
    auto& pick = cardObj.AddComponent<C_ChoiseCharacter>();
    pick.m_idCharacter = id;
    pick.a_character = stand;
    start->c_character.emplace_back(&pick);
    start->a_characterAnim.emplace_back(stand);

    // Her salon figure: on the seat, or in the right frame.
    S_FigureOptions o;
    o.placements = {{&seat, salonSpot.pos, salonSpot.scale},
                    {slots[1], salonInFrame.pos, salonInFrame.scale}};
    o.lashStyles = lashes;
    S_FigureBuild b = BuildCharacterFigure(scene, client, o);
    roster.c_character.emplace_back(b.character);
    // The hair hangs from a point below the head pivot by the hair's own offset, so it lands on the pivot.
    GameObject* anchor = nullptr;
    if (b.strands) {
      anchor = &Child(scene, "HeadAnchor", b.strands.get(), -hair.m_anchorOffset);
      hair.m_orderFront = b.m_strandOrder[0];
      hair.m_orderBack = b.m_strandOrder[1];
    }
    roster.mg_headCharacter.emplace_back(anchor);
    if (b.character) b.character->f_Init(false);
    stand->f_Init(false);
  }
  hair.m_sortingLayer = engine::SortingLayers::ValueOf("Default");
  filter.f_Init();

  // The salon figure restores the saved face of the client in use.
  C_Character::ms_links.f_getSavedFace = [](int id) -> std::optional<S_CharacterFace> {
    C_CharcaterController* r = C_CharcaterController::mc_this.get();
    if (!r || r->m_idCharacter != id) return std::nullopt;
    const S_UsedCharacterInfo& info = r->f_GetUsedCharacterInfo();
    return S_CharacterFace{info.m_colorLipstick,    info.m_colorBruchCheeks, info.m_colorBrow,
                           info.m_colorBrushEylids, info.m_colorPupil,       info.m_idYelashes,
                           info.m_idPupil};
  };
}
