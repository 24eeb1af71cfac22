/*
 * Builds the gift window, the gift box scene and the countdown on the present button, and wires
 * their components together. Many layout values and sprite paths are read from JSON through
 * `scene_data`, with fallbacks in the code for missing keys. A Builder carries the scene and the
 * sorting layer through the build functions, and order numbers decide what covers what inside that
 * layer. The manager's start stage and UI buttons must exist before BuildGiftsScene runs, as the
 * characters and the present button are looked up there.
 */
#include "game/gifts/gifts_scene.h"

#include <string>

#include "engine/core/log.h"
#include "engine/physics/raycast.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/resources.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/text/text_mesh.h"
#include "game/characters/character_choice.h"
#include "game/gifts/bonus_window.h"
#include "game/gifts/get_gift.h"
#include "game/gifts/gift_box.h"
#include "game/gifts/gift_button_timer.h"
#include "game/gifts/gift_controller.h"
#include "game/gifts/gift_window.h"
#include "game/gifts/gifts_wait.h"
#include "game/gifts/image_gift_mover.h"
#include "game/gifts/progress_gift.h"
#include "game/gifts/shine_gift.h"
#include "game/shell/game_manager.h"
#include "game/shell/particle_data.h"
#include "game/shell/scene_data.h"
#include "game/shell/stage_start.h"
#include "game/shell/ui.h"

using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::Vec2;
using nlohmann::json;

namespace {

constexpr const char* kSource = "gifts.json";
constexpr int kPresentPosition = 14;

// Absent keys quietly take the fallback; a value of the wrong type is logged with the file and key.
engine::JsonReader scene_data(kSource);

// Everything of the gifts draws on one sorting layer, in front of the stages and game buttons.
struct Builder {
  Scene& scene;
  std::string layer;

  GameObject& Object(const std::string& name, Transform* parent, Vec2 pos = {0, 0}, float z = 0) {
    GameObject& go = scene.CreateObject(name, parent);
    go.transform().SetLocalPosition({pos.x, pos.y, z});
    return go;
  }
  engine::SpriteRenderer& Sprite(GameObject& go, const std::string& path, int order) {
    auto& sr = go.AddComponent<engine::SpriteRenderer>(engine::Resources::LoadSprite(path));
    sr.SetSortingLayer(layer);
    sr.SetSortingOrder(order);
    return sr;
  }
  // A sprite stretched to `height` scene units high, keeping its proportions.
  engine::SpriteRenderer& Sized(GameObject& go, const std::string& path, int order, float height) {
    auto& sr = Sprite(go, path, order);
    // Read before the size is set, since it supplies the proportions: a sprite drawn 2 wide and 4
    // high becomes 0.5 by 1 for a height of 1. One without height is left as it is, which avoids a
    // division by zero.
    const Vec2 drawn = sr.drawnSize();
    if (drawn.y > 0) {
      sr.SetDrawMode(engine::SpriteDrawMode::Sliced);
      sr.SetSize({height * drawn.x / drawn.y, height});
    }
    return sr;
  }
  engine::TextMesh& Label(GameObject& go, float size, const std::string& colour, int order) {
    auto& text = go.AddComponent<engine::TextMesh>();
    text.SetFontSize(size);
    text.SetBold(true);
    text.SetColor(engine::Color::FromHex(colour.c_str()));
    text.SetAlignment(engine::HAlign::Center);
    text.SetVerticalAnchor(engine::VAlign::Middle);
    text.SetSortingLayer(layer);
    text.SetSortingOrder(order);
    return text;
  }
  // A full-screen dimming that also takes the taps meant for what lies behind it.
  engine::SpriteRenderer& Dim(GameObject& go, float alpha) {
    // A small white square is enough, because it is stretched to 100 by 100 and coloured black;
    // C_GiftWindow::IEActiv then fades it by changing the alpha alone.
    auto& sr = go.AddComponent<engine::SpriteRenderer>(
        engine::Sprite::Create(engine::Texture::FromImage(engine::Image(4, 4, {255, 255, 255, 255})),
                               std::nullopt, {0.5f, 0.5f}, 4));
    sr.SetDrawMode(engine::SpriteDrawMode::Sliced);
    sr.SetSize({100, 100});
    sr.SetColor({0, 0, 0, alpha});
    sr.SetSortingLayer(layer);
    sr.SetSortingOrder(-10);
    go.AddComponent<engine::BoxCollider3D>().SetSize({100, 100, 0.01f});  // untagged: a tap stops here
    return sr;
  }
  engine::BoxCollider3D& Tappable(GameObject& go, Vec2 size) {
    go.SetTag("Input");
    auto& box = go.AddComponent<engine::BoxCollider3D>();
    box.SetSize({size.x, size.y, 0.05f});
    return box;
  }
  // The picture is `size` high and as wide as its proportions make it, while the tap area is a
  // square of `size`. Order 20 draws it over the other parts of the window and the box scene.
  template <class T>
  T& Button(GameObject& go, const json& b, float fallbackSize) {
    const float size = scene_data.Number(b, "size", fallbackSize);
    Sized(go, scene_data.Text(b, "sprite", "Sprite/Gifts/close"), 20, size);
    Tappable(go, {size, size});
    return go.AddComponent<T>();
  }
};

// Drawn at `scale`, and smaller still on a screen narrower than the design (portrait).
void FitWidth(Transform& root, const json& data) {
  const float designWidth = scene_data.Number(data, "design_width", 2.9f);
  float scale = scene_data.Number(data, "scale", 1);
  engine::Camera* cam = engine::Camera::main();
  const float visible = cam ? cam->VisibleWorldRect().width : 0;
  // Shrinking starts where the design at `scale` no longer fits: with width 2.9 and scale 1, a
  // visible width of 1.45 gives 0.5. Without a camera `visible` is 0 and the scale from the data
  // stands.
  if (visible > 0 && visible < designWidth * scale) scale = visible / designWidth;
  root.SetLocalScale(scale);
}

// A mask in the shape of the tile's sprite, drawn `height` high like the tile, for its own sprites.
engine::SpriteMask& TileMask(Builder& b, GameObject& tile, const std::string& path, float height) {
  GameObject& go = b.Object("Mask", &tile.transform());
  auto& mask = go.AddComponent<engine::SpriteMask>(engine::Resources::LoadSprite(path));
  const Vec2 natural = mask.sprite() ? mask.sprite()->size() : Vec2{0, 0};
  // A sprite 1.2 high and a tile height of 0.6 give scale 0.5, so the cut-out matches the tile
  // that Sized drew at the same height.
  if (natural.y > 0) go.transform().SetLocalScale(height / natural.y);
  mask.SetScope(&tile.transform());
  return mask;
}

// `tileStyle` is shared by the seven tiles, `tile` holds what differs: position, label and
// picture. Inside a tile the orders run glow 1, tile 2, shine 3, picture 4, sparkles and bar track
// 5, text and bar piece 6, check 7; a new part needs a number that fits among them.
C_BonusWindow& BuildTile(Builder& b, Transform& panel, const json& tileStyle, const json& tile, int day) {
  const Vec2 size = scene_data.Pair(tileStyle, "size", {0.5f, 0.6f});
  GameObject& go =
      b.Object("Day_" + std::to_string(day + 1), &panel, scene_data.Pair(tile, "pos", {0, 0}), -0.1f);
  auto& sr = b.Sized(go, scene_data.Text(tileStyle, "locked", "Sprite/Gifts/tile_locked"), 2, size.y);
  b.Tappable(go, size);
  auto& t = go.AddComponent<C_BonusWindow>();
  // Works because E_Gift numbers its days from 0: day 0 becomes Day_1, while 7 would already be
  // `close`.
  t.e_enum = static_cast<E_Gift>(day);
  t.ms_sr = &sr;
  t.ms_sprite = {
      engine::Resources::LoadSprite(scene_data.Text(tileStyle, "locked", "Sprite/Gifts/tile_locked")),
      engine::Resources::LoadSprite(scene_data.Text(tileStyle, "open", "Sprite/Gifts/tile_open"))};
  t.ms_name = scene_data.Text(tile, "label", std::to_string(day + 1));

  GameObject& glow = b.Object("Glow", &go.transform());
  b.Sized(glow, scene_data.Text(tileStyle, "glow", "Sprite/Gifts/glow"), 1, size.y * 1.3f);
  t.mg_light = &glow;
  GameObject& shine = b.Object("Shine", &go.transform(), scene_data.Pair(tileStyle, "picture_pos", {0, 0}));
  b.Sized(shine, scene_data.Text(tileStyle, "shine", "Sprite/Gifts/tile_shine"), 3, size.x * 0.9f);
  shine.AddComponent<С_ShineGift>().m_speed = scene_data.Number(tileStyle, "shine_speed", 40);
  shine.GetComponent<engine::SpriteRenderer>()->SetMaskInteraction(
      engine::MaskInteraction::VisibleInsideMask);
  // The turning shine is cut to the tile's own outline; the mask clips only this tile's sprites.
  t.ms_mask = &TileMask(b, go, scene_data.Text(tileStyle, "open", "Sprite/Gifts/tile_open"), size.y);

  GameObject& picture =
      b.Object("Picture", &go.transform(), scene_data.Pair(tileStyle, "picture_pos", {0, 0}));
  // Picture files count from 0 but labels from 1: the first day falls back to mini_0 and the label
  // 1.
  b.Sized(picture, scene_data.Text(tile, "picture", "Sprite/Gifts/mini_" + std::to_string(day)), 4,
          size.x * 0.62f);
  t.c_gifts.push_back(&picture.AddComponent<C_GiftsWait>());

  GameObject& check =
      b.Object("Check", &go.transform(), scene_data.Pair(tileStyle, "check_pos", {0.17f, -0.2f}));
  b.Sized(check, scene_data.Text(tileStyle, "check", "Sprite/Gifts/check"), 7, size.x * 0.42f);
  t.mt_check = &check;

  GameObject& progress = b.Object("Progress", &go.transform());
  auto& p = progress.AddComponent<C_ProgressGift>();
  t.c_progress = &p;
  GameObject& label =
      b.Object("Text", &progress.transform(), scene_data.Pair(tileStyle, "label_pos", {0, 0.2f}));
  p.m_labelSize = scene_data.Number(tileStyle, "label_size", 0.1f);
  p.m_countdownSize = scene_data.Number(tileStyle, "countdown_size", 0.07f);
  p.mt_text = &b.Label(label, p.m_labelSize, scene_data.Text(tileStyle, "text_colour", "#5a3a4a"), 6);
  GameObject& done =
      b.Object("Done", &progress.transform(), scene_data.Pair(tileStyle, "label_pos", {0, 0.2f}));
  for (float side : {-1.0f, 1.0f}) {
    GameObject& star = b.Object("Sparkle", &done.transform(), {side * size.x * 0.3f, 0});
    b.Sized(star, scene_data.Text(tileStyle, "sparkle", "Sprite/Gifts/sparkle"), 5, 0.07f);
  }
  p.mg_done = &done;
  // The countdown bar: a track, and an hour-long piece on a pivot at the track's left end that the
  // countdown stretches by the hours gone.
  const float length = scene_data.Number(tileStyle, "bar_length", 0.38f);
  GameObject& bar = b.Object("Bar", &progress.transform(), scene_data.Pair(tileStyle, "bar_pos", {0, -0.2f}));
  b.Sized(bar, scene_data.Text(tileStyle, "bar_track", "Sprite/Gifts/bar_track"), 5, 0.07f);
  // 23 is the highest hour count f_GetTimeValue gives. With length 0.38 the pivot lies at -0.19
  // and the piece is about 0.0165 wide, centred half of that to the right, so its left edge is on
  // the pivot. Stretching the pivot 23 times in x fills the track up to 0.19 while the left edge
  // stays put.
  GameObject& fill = b.Object("Fill", &bar.transform(), {-length / 2, 0});
  GameObject& hour = b.Object("Hour", &fill.transform(), {length / 23 / 2, 0});
  auto& piece = b.Sprite(hour, scene_data.Text(tileStyle, "bar", "Sprite/Gifts/bar"), 6);
  piece.SetDrawMode(engine::SpriteDrawMode::Sliced);
  piece.SetSize({length / 23, 0.045f});
  // However far the hours stretch the piece, it is drawn only inside the track.
  piece.SetMaskInteraction(engine::MaskInteraction::VisibleInsideMask);
  // The clip is a sibling of the pivot, not its child, so stretching the pivot leaves the cut-out
  // unchanged.
  auto& clip = b.Object("Clip", &bar.transform()).AddComponent<engine::SpriteMask>();
  clip.SetRect({length, 0.045f});
  clip.SetScope(&bar.transform());
  p.ms_mask = &clip;
  p.mg_progress = &bar;
  p.mt_progress = &fill.transform();
  return t;
}

C_GiftWindow& BuildWindow(Builder& b, const json& data, float depth) {
  GameObject& root = b.Object("GiftWindow", nullptr, {0, 0}, depth);
  auto& window = root.AddComponent<C_GiftWindow>();
  GameObject& back = b.Object("Back", &root.transform());
  window.ms_back = &b.Dim(back, 0);
  // Separate from the dimming, so IEActiv can scale the panel alone. Its z of -0.05 and the tiles'
  // -0.1 bring the tiles in front of the dimming's collider, which would otherwise take their
  // taps.
  GameObject& panel =
      b.Object("Panel", &root.transform(), scene_data.Pair(data, "panel_pos", {0, 0}), -0.05f);
  b.Sprite(panel, scene_data.Text(data, "panel", "Sprite/Gifts/panel"), 0);
  window.mt_window = &panel.transform();
  const json& tiles = scene_data.List(data, "tiles");
  for (int day = 0; day < S_GiftController::kDays; ++day) {
    // A day without an entry in the data gets an empty object, so there are still seven tiles and
    // that one is built from fallbacks.
    const json& tile =
        day < static_cast<int>(tiles.size()) ? tiles[static_cast<size_t>(day)] : json::object();
    window.c_bonus.push_back(&BuildTile(b, panel.transform(), scene_data.Section(data, "tile"), tile, day));
  }
  const json& close = scene_data.Section(data, "close");
  GameObject& closeObj =
      b.Object("Close", &panel.transform(), scene_data.Pair(close, "pos", {1.2f, 0.74f}), -0.1f);
  auto& closeButton = b.Button<C_ButtonGift>(closeObj, close, 0.24f);
  closeButton.e_enum = E_Gift::close;
  // Has to be added after the day tiles: C_GiftWindow uses the index as the day and treats the
  // last entry as the close button.
  window.c_bonus.push_back(&closeButton);
  // Fitted on the root, because f_Init and IEActiv overwrite the panel's own scale.
  FitWidth(root.transform(), data);
  return window;
}

// Collects one day's name, box parts and item pictures. `day` counts from 0 and feeds the
// fallbacks: day 0 gives the name "day 1" with lid_0 and box_0.
S_GiftSpriteInfo GiftPictures(const json& gift, int day) {
  S_GiftSpriteInfo info;
  info.ms_nameGroup = scene_data.Text(gift, "name", "day " + std::to_string(day + 1));
  info.ms_boxTop =
      engine::Resources::LoadSprite(scene_data.Text(gift, "lid", "Sprite/Gifts/lid_" + std::to_string(day)));
  info.ms_boxBottom =
      engine::Resources::LoadSprite(scene_data.Text(gift, "box", "Sprite/Gifts/box_" + std::to_string(day)));
  // An item's own icon when the item scrolls have one, else the gift's own picture.
  for (const json& p : scene_data.List(gift, "pictures")) {
    engine::SpritePtr icon = engine::Resources::FindSprite(scene_data.Text(p, "icon", ""));
    info.ms_imageSprite.push_back(
        icon ? icon : engine::Resources::LoadSprite(scene_data.Text(p, "fallback", "Sprite/Gifts/gift_0")));
  }
  return info;
}

// Stacks the box scene from back to front by order: dimming, shine 0, box 10, lid 12, item
// pictures 14, end button 20. Unlike the window's, this dimming gets its full alpha at once, as
// the whole root is meant to appear together with it.
C_GetGift& BuildBoxScene(Builder& b, const json& data, float depth) {
  GameObject& root = b.Object("GiftBox", nullptr, scene_data.Pair(data, "pos", {0, 0}), depth);
  auto& scene = root.AddComponent<C_GetGift>();
  GameObject& back = b.Object("Back", &root.transform());
  b.Dim(back, scene_data.Number(data, "dim", 0.6f));

  GameObject& shine =
      b.Object("Shine", &root.transform(), scene_data.Pair(data, "shine_pos", {0, 0.25f}), -0.02f);
  b.Sprite(shine, scene_data.Text(data, "shine", "Sprite/Gifts/shine"), 0);
  shine.AddComponent<С_ShineGift>().m_speed = scene_data.Number(data, "shine_speed", 25);

  const Vec2 boxSize = scene_data.Pair(data, "box_size", {0.9f, 0.8f});
  GameObject& boxObj = b.Object("Box", &root.transform(), {0, -0.3f}, -0.1f);
  auto& bottom = b.Sprite(boxObj, "Sprite/Gifts/box_0", 10);
  b.Tappable(boxObj, boxSize);
  auto& box = boxObj.AddComponent<C_GiftBox>();
  box.ms_bottom = &bottom;
  GameObject& lid = b.Object("Lid", &boxObj.transform(), {0, 0.43f}, -0.2f);
  box.ms_top = &b.Sprite(lid, "Sprite/Gifts/lid_0", 12);
  box.mt_transTop = &lid.transform();
  const json& particles = scene_data.List(data, "particles");
  // The box's particle slots set the count: surplus entries in the data are not used, and a
  // missing one is built from an empty object.
  for (size_t i = 0; i < box.mg_particle.size(); ++i) {
    GameObject& fx = b.Object("Sparkles_" + std::to_string(i), &root.transform(), {0, -0.2f});
    AddParticleEffect(fx, i < particles.size() ? particles[i] : json::object(), b.layer.c_str());
    box.mg_particle[i] = &fx;
  }

  const float pictureSize = scene_data.Number(data, "picture_size", 0.5f);
  int n = 0;
  for (const json& p : scene_data.List(data, "pictures")) {
    GameObject& go = b.Object("Picture_" + std::to_string(n++), &root.transform());
    auto& image = go.AddComponent<C_ImageGiftMuve>();
    image.ms_sr = &b.Sized(go, "Sprite/Gifts/gift_0", 14, pictureSize);
    // The place and turn from the data are only stored here; the picture object itself stays at
    // the root's centre with gift_0 as its first sprite.
    image.m_posDone = scene_data.Pair(p, "pos", {0, 0.5f});
    image.m_rotate = scene_data.Number(p, "rotate", 0);
    scene.c_image.push_back(&image);
  }
  int day = 0;
  // The place in the list is the day. With five gifts in the data, the next loop adds days 5 and 6
  // from fallbacks, c_info.size() being the next day's index.
  for (const json& gift : scene_data.List(data, "gifts")) scene.c_info.push_back(GiftPictures(gift, day++));
  while (static_cast<int>(scene.c_info.size()) < S_GiftController::kDays)
    scene.c_info.push_back(GiftPictures(json::object(), static_cast<int>(scene.c_info.size())));
  // A gift without pictures in the data still brings one.
  for (S_GiftSpriteInfo& info : scene.c_info)
    if (info.ms_imageSprite.empty())
      info.ms_imageSprite.push_back(engine::Resources::LoadSprite("Sprite/Gifts/gift_0"));

  const json& button = scene_data.Section(data, "button");
  GameObject& done =
      b.Object("Done", &root.transform(), scene_data.Pair(button, "pos", {1.15f, -0.72f}), -0.3f);
  auto& end = b.Button<C_ButtonGift>(done, button, 0.3f);
  end.e_enum = E_Gift::close;
  scene.c_button = &end;
  scene.c_box = &box;
  FitWidth(root.transform(), data);
  return scene;
}

// Hangs the countdown on a button that belongs to the game's UI. Without a UI, with fewer than 15
// buttons, or with another type at position 14, it logs a warning and leaves the rest of the gifts
// untouched.
void BuildCountdown(Builder& b, C_GameMananger& manager, const json& data) {
  C_UI* ui = manager.c_ui;
  C_GiftButtonTimer* button = nullptr;
  if (ui && kPresentPosition < static_cast<int>(ui->c_buttons.size()))
    button = dynamic_cast<C_GiftButtonTimer*>(ui->c_buttons[kPresentPosition]);
  if (!button) {
    engine::LogWarning(kSource, ": no present button at game button position ", kPresentPosition,
                       "; the countdown is not shown");
    return;
  }
  GameObject& group =
      b.Object("Countdown", &button->transform(), scene_data.Pair(data, "countdown_pos", {0, -0.19f}));
  auto& pill = b.Sized(group, scene_data.Text(data, "pill", "Sprite/Gifts/countdown_pill"), 0,
                       scene_data.Number(data, "pill_height", 0.085f));
  // Sized and Label put their parts on the gift layer; moved to the UI layer, the pill (5) and its
  // text (6) no longer draw in front of the open window.
  pill.SetSortingLayer("UI");
  pill.SetSortingOrder(5);
  GameObject& text = b.Object("Text", &group.transform());
  auto& label = b.Label(text, scene_data.Number(data, "text_size", 0.065f),
                        scene_data.Text(data, "text_colour", "#5a3a4a"), 6);
  label.SetSortingLayer("UI");
  button->mg_progress = &group;
  button->mt_text = &label;
}

}  // namespace

C_GiftController* BuildGiftsScene(Scene& scene, C_GameMananger& manager) {
  return BuildGiftsScene(scene, manager, ReadSceneData("gifts.json", "the gifts use their defaults"));
}

C_GiftController* BuildGiftsScene(Scene& scene, C_GameMananger& manager, const json& data) {
  const json& layer = scene_data.Section(data, "layer");
  Builder b{scene, scene_data.Text(layer, "name", "Gift")};
  // A layer that is already registered is left as it is, so the order from the data counts just
  // the first time.
  if (!engine::SortingLayers::Has(b.layer))
    engine::SortingLayers::Register(b.layer, static_cast<int>(scene_data.Number(layer, "order", 300)));
  const float depth = scene_data.Number(data, "depth", -2);

  GameObject& root = scene.CreateObject("GiftController");
  auto& gifts = root.AddComponent<C_GiftController>();
  C_GiftWindow& window = BuildWindow(b, scene_data.Section(data, "window"), depth);
  // dynamic_cast gives null when the first level is not the start stage, and the window then has
  // no characters to move. The list is copied, so characters added to the stage later are not
  // known to the window.
  if (C_MG_Start* start = manager.a_levels.empty() ? nullptr : dynamic_cast<C_MG_Start*>(manager.a_levels[0]))
    window.c_character = start->c_character;
  gifts.c_window = &window;
  gifts.c_getGift = &BuildBoxScene(b, scene_data.Section(data, "box_scene"), depth);
  BuildCountdown(b, manager, scene_data.Section(data, "present_button"));
  // Set after the window, the box scene and the countdown, so the manager does not get a
  // half-built controller.
  manager.c_gift = &gifts;
  return &gifts;
}
