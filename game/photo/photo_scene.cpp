/*
 * Builds the photo station and the album's contents from JSON, with defaults for absent values.
 * BuildPhotoScene picks the album and salon stages out of the manager; the board is built before
 * the photo, because the photo borrows its renderer as the background to copy. Components are
 * joined by raw pointers and Refs, while the board and the photo are reached from outside through
 * callbacks stored in SalonLinks. Layout that depends on the screen's shape is done in followers,
 * which reread their own copy of the JSON for the shape they are given.
 */
#include "game/photo/photo_scene.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/raycast.h"
#include "engine/render/camera.h"
#include "engine/render/resources.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/instruments/salon_links.h"
#include "game/photo/album_button.h"
#include "game/photo/album_centre_frame.h"
#include "game/photo/album_frame.h"
#include "game/photo/album_scroll_filter.h"
#include "game/photo/album_store.h"
#include "game/photo/button_photo.h"
#include "game/photo/items_photo.h"
#include "game/photo/photo.h"
#include "game/photo/photo_panel.h"
#include "game/pickers/scroll.h"
#include "game/pickers/scroll_axis_mover.h"
#include "game/shell/game_manager.h"
#include "game/shell/particle_data.h"
#include "game/shell/scene_data.h"
#include "game/shell/screen_shape.h"
#include "game/shell/stage_album.h"
#include "game/shell/stage_game.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
using nlohmann::json;

namespace {

engine::JsonReader kIn("photo_scene.json");

const json& Section(const json& obj, const char* key) {
  return kIn.Section(obj, key);
}
json List(const json& obj, const char* key) {
  return kIn.List(obj, key);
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

GameObject& Child(engine::Scene& scene, const std::string& name, Transform* parent, Vec3 at = {0, 0, 0}) {
  GameObject& go = scene.CreateObject(name, parent);
  go.transform().SetLocalPosition(at);
  return go;
}

engine::SpriteRenderer& Draw(GameObject& go, engine::SpritePtr sprite, const char* layer, int order) {
  auto& sr = go.AddComponent<engine::SpriteRenderer>(std::move(sprite));
  sr.SetSortingLayer(layer);
  sr.SetSortingOrder(order);
  return sr;
}

engine::SpriteRenderer& Draw(GameObject& go, const std::string& path, const char* layer, int order) {
  return Draw(go, engine::Resources::LoadSprite(path), layer, order);
}

// A plain white square stretched to `size`, for the shade, the flash and the capture backdrop.
engine::SpriteRenderer& Cover(GameObject& go, Vec2 size, engine::Color colour, const char* layer, int order) {
  // Four pixels at 4 pixels per unit make a one-unit square. It is white so that SetColor alone
  // decides the final colour, and sliced so that SetSize can stretch it.
  auto& sr =
      Draw(go,
           engine::Sprite::Create(engine::Texture::FromImage(engine::Image(4, 4, {255, 255, 255, 255})),
                                  std::nullopt, {0.5f, 0.5f}, 4),
           layer, order);
  sr.SetDrawMode(engine::SpriteDrawMode::Sliced);
  sr.SetSize(size);
  sr.SetColor(colour);
  return sr;
}

// size is the drawn height; the width follows the sprite's proportions, so a sprite twice as wide
// as high is drawn 0.6 by 0.3 at size 0.3. The touch box stays a square of size by size. T must be
// a component that offers mt_trans and mc_collider.
template <class T>
T& TouchButton(engine::Scene& scene, const std::string& name, Transform* parent, Vec3 at,
               const std::string& sprite, float size, int order) {
  GameObject& go = Child(scene, name, parent, at);
  go.SetTag("Input");
  auto& sr = Draw(go, sprite, "UI", order);
  // Without a drawn height there is no proportion to keep, and the check avoids dividing by zero;
  // the button still gets its touch box.
  if (const Vec2 drawn = sr.drawnSize(); drawn.y > 0) {
    sr.SetDrawMode(engine::SpriteDrawMode::Sliced);
    sr.SetSize({size * drawn.x / drawn.y, size});
  }
  auto& box = go.AddComponent<engine::BoxCollider3D>();
  box.SetSize({size, size, 0.1f});
  T& button = go.AddComponent<T>();
  button.mt_trans = &go.transform();
  button.mc_collider = &box;
  return button;
}

// Creates the board rolled up, under the salon backdrop when there is one, and publishes its
// operations in SalonLinks. The callbacks hold a Ref and test it on use, so they can outlast the
// panel.
engine::SpriteRenderer& BuildBoard(engine::Scene& scene, C_MG_Game& salon, const json& data) {
  GameObject* backdrop = scene.Find(salon.gameObject().name() + "/Salon/Backdrop");
  Transform* parent = backdrop ? &backdrop->transform() : &salon.transform();
  if (!backdrop) engine::LogWarning("photo scene: no salon backdrop; the photo board hangs on the stage");
  const json& board = Section(data, "board");
  GameObject& go = Child(scene, "PhotoBoard", parent);
  auto& sr = Draw(go, engine::SpritePtr(), "Background", static_cast<int>(Number(board, "order", 10)));
  sr.SetDrawMode(engine::SpriteDrawMode::Sliced);
  sr.SetSize({Number(board, "width", 1.6f), 0});
  auto& items = go.AddComponent<C_ItemsPhoto>();
  items.ms_sprite = &sr;
  auto& panel = go.AddComponent<C_PhotoPanel>();
  panel.c_items = &items;
  panel.mt_trans = &go.transform();
  panel.ms_spriteRenderer = &sr;

  engine::Ref<C_PhotoPanel> ref = &panel;
  // The board hangs behind the client's photo seat wherever the backdrop has slid to; where that seat
  // is depends on the screen's shape, so the place is kept here and changed by a turn.
  auto at = std::make_shared<Vec2>(Pair(board, "at", {-1.2f, 0.95f}));
  // Sets a world position, because the parent backdrop slides and the result of a local place
  // would depend on where it stands. Depth is kept. The pointer is shared with the follower below,
  // so a place changed by a turn reaches later calls of f_setPhotoBG too.
  auto place = [at](C_PhotoPanel& p) {
    const Vec3 now = p.transform().position();
    p.transform().SetPosition({at->x, at->y, now.z});
  };
  // board is captured as a copy here, so the follower does not depend on the JSON passed to the
  // builder.
  C_ScreenFollower::f_Follow(panel, [ref, at, place, board](const S_ScreenShape& shape) {
    C_PhotoPanel* p = ref.get();
    if (!p || !p->ms_spriteRenderer) return;
    const json b = f_ForShape(board, shape.portrait);
    *at = Pair(b, "at", {-1.2f, 0.95f});
    // The current height is carried over, so a turn in the middle of unrolling, or with the board
    // rolled up, changes the width alone.
    p->ms_spriteRenderer->SetSize({Number(b, "width", 1.6f), p->ms_spriteRenderer->size().y});
    if (p->m_idBG >= 0) place(*p);  // already hung for this visit
  });
  S_SalonLinks& links = SalonLinks();
  links.f_initPhotoPanel = [ref] {
    if (C_PhotoPanel* p = ref.get()) p->f_Init();
  };
  links.f_setPhotoBG = [ref, place](int id) {
    C_PhotoPanel* p = ref.get();
    if (!p) return;
    // Placed on each request, before unrolling, as the backdrop may have moved since the last
    // visit.
    place(*p);
    p->f_SetBG(id);
  };
  links.f_photoBG = [ref] { return ref.get() ? ref.get()->m_idBG : -1; };
  links.f_rollUpPhotoBG = [ref] {
    if (C_PhotoPanel* p = ref.get()) p->f_RollUp();
  };
  return sr;
}

// The photo area over the client's seat, and the taken photo with its buttons, for one screen shape.
void LayoutPhoto(C_Photo& photo, const json& ph) {
  if (!photo.mc_collider2D || !photo.mt_frame || !photo.mt_frame->parent()) return;
  const Vec2 areaAt = Pair(ph, "area_at", {-1.17f, 0.2f});
  const Vec2 areaSize = Pair(ph, "area_size", {1.2f, 1.5f});
  Transform& area = photo.mc_collider2D->transform();
  area.SetLocalPosition({areaAt.x, areaAt.y, area.localPosition().z});
  photo.mc_collider2D->SetSize(areaSize);
  // The chosen backdrop is stretched over the area again when the photo is taken.
  if (photo.ms_bgFon) photo.ms_bgFon->SetSize(areaSize);

  const Vec2 frameAt = Pair(ph, "frame_at", {-0.2f, 0.08f});
  // The floor of 0.1 keeps a zero or negative setting from hiding or mirroring the photo.
  const float frameScale = std::max(0.1f, Number(ph, "frame_scale", 1));
  Transform& seat = *photo.mt_frame->parent();
  seat.SetLocalPosition({frameAt.x, frameAt.y, seat.localPosition().z});
  seat.SetLocalScale({frameScale, frameScale, 1});

  const json buttons = List(ph, "buttons");
  for (size_t i = 0; i < photo.c_button.size(); ++i) {
    C_ButtonPhoto* button = photo.c_button[i];
    if (!button) continue;
    // A button without an entry reads from an empty object and so gets the default: y is 0.2 for
    // the first and -0.25 for the second.
    const Vec2 at = Pair(i < buttons.size() ? buttons[i] : json::object(), "at", {1.1f, 0.2f - 0.45f * i});
    Transform& t = button->transform();
    t.SetLocalPosition({at.x, at.y, t.localPosition().z});
  }
}

// Creates the parts, links them into C_Photo, registers the layout and ends with f_Init, which
// hides the result. The order matters: LayoutPhoto returns early without the area and frame, and
// f_Init can only reach parts already linked.
C_Photo& BuildPhoto(engine::Scene& scene, C_MG_Game& salon, const json& data, engine::SpriteRenderer& board) {
  const json& ph = Section(data, "photo");
  GameObject& root = Child(scene, "Photo", &salon.transform());
  auto& photo = root.AddComponent<C_Photo>();
  photo.ms_bgUsedFon = &board;

  const Vec2 areaSize = Pair(ph, "area_size", {1.2f, 1.5f});
  // A sibling of Photo and not its child, so switching the photo object off does not switch the
  // area off with it.
  GameObject& area = Child(scene, "PhotoArea", &salon.transform());
  auto& box = area.AddComponent<engine::BoxCollider2D>();
  box.SetSize(areaSize);
  photo.mc_collider2D = &box;

  // The chosen background stretched over the whole photo area while the photo is taken.
  GameObject& fon = Child(scene, "CaptureBackdrop", &area.transform());
  photo.ms_bgFon =
      &Draw(fon, engine::SpritePtr(), "Background", static_cast<int>(Number(ph, "backdrop_order", 11)));
  photo.ms_bgFon->SetDrawMode(engine::SpriteDrawMode::Sliced);
  photo.ms_bgFon->SetSize(areaSize);
  photo.mg_bgFon = &fon;

  const float big = 100;
  // Depth and sorting order advance together from here: shade at -4 and 200, frame at -5 and 201
  // to 203, buttons at -6 and 210, flash at -7 and 300. Keep both in step, since the touch boxes
  // are placed by depth while the pictures are sorted by order.
  GameObject& shade = Child(scene, "Shade", &root.transform(), {0, 0, -4});
  Cover(shade, {big, big}, engine::Color::FromHex(Text(ph, "shade", "#5a3a4a99").c_str()), "UI", 200);
  // Catches every touch meant for what lies under the shade (untagged: nothing reacts to it).
  shade.AddComponent<engine::BoxCollider3D>().SetSize({big, big, 0.1f});
  photo.mg_bg = &shade;

  // The frame's seat carries its place and the screen's scale; the frame itself is scaled as it pops up.
  GameObject& seat = Child(scene, "FrameSeat", &root.transform(), {0, 0, -5});
  GameObject& frame = Child(scene, "Frame", &seat.transform());
  GameObject& paper = Child(scene, "Paper", &frame.transform(), {0, Pair(ph, "paper_at", {0, -0.1f}).y, 0});
  Draw(paper, Text(ph, "paper", "Sprite/Photo/paper"), "UI", 201);
  GameObject& image = Child(scene, "Image", &frame.transform());
  photo.ms_image = &Draw(image, engine::SpritePtr(), "UI", 202);
  GameObject& tape = Child(scene, "Tape", &frame.transform(), {0, Number(ph, "tape_y", 0.76f), 0});
  Draw(tape, Text(ph, "tape", "Sprite/Photo/tape"), "UI", 203);
  photo.mg_frame = &frame;
  photo.mt_frame = &frame.transform();

  const json fx = List(ph, "particles");
  // Both particle objects are created even when the list is shorter; one without an entry is
  // simply an empty object, so the pointers are set.
  for (size_t i = 0; i < photo.mg_particle.size(); ++i) {
    GameObject& p = Child(scene, engine::Cat("Sparkle_", i), &seat.transform());
    if (i < fx.size()) AddParticleEffect(p, fx[i], "UI");
    photo.mg_particle[i] = &p;
  }

  const json buttons = List(ph, "buttons");
  const float size = Number(ph, "button_size", 0.3f);
  for (size_t i = 0; i < buttons.size() && i < photo.c_button.size(); ++i) {
    const json& b = buttons[i];
    auto& button =
        TouchButton<C_ButtonPhoto>(scene, Text(b, "name", engine::Cat("PhotoButton_", i)), &root.transform(),
                                   {0, 0, -6}, Text(b, "sprite", "Sprite/Photo/keep"), size, 210);
    button.m_save = b.value("save", false);
    photo.c_button[i] = &button;
  }

  GameObject& flash = Child(scene, "Flash", &root.transform(), {0, 0, -7});
  photo.ms_light = &Cover(flash, {big, big}, {1, 1, 1, 0}, "UI", 300);

  // These are looked up by path, so the interface and the salon must already be built. A null is
  // accepted: C_Photo skips it when hiding.
  photo.mg_ui = scene.Find(Text(ph, "ui", "UI"));
  photo.mg_table = scene.Find(Text(ph, "table", salon.gameObject().name() + "/Salon/Table"));
  // Optional: without the key nothing is looked up, and the warning below leaves it out.
  photo.mg_scroll = ph.contains("scroll") ? scene.Find(Text(ph, "scroll", "")) : nullptr;
  if (!photo.mg_ui || !photo.mg_table)
    engine::LogWarning("photo scene: no UI or no table to hide for a photo");
  for (const json& path : List(ph, "hide")) {
    engine::GameObject* go = path.is_string() ? scene.Find(path.get<std::string>()) : nullptr;
    if (go)
      photo.mg_hide.emplace_back(go);
    else
      engine::LogWarning("photo scene: nothing at ", path.dump(), " to hide for a photo");
  }

  engine::Ref<C_Photo> ref = &photo;
  C_ScreenFollower::f_Follow(photo, [ref, ph](const S_ScreenShape& shape) {
    if (C_Photo* p = ref.get()) LayoutPhoto(*p, f_ForShape(ph, shape.portrait));
  });
  SalonLinks().f_closePhoto = [ref] {
    if (C_Photo* p = ref.get()) p->f_Diactiv(false);
  };
  photo.f_Init();
  return photo;
}

// Two separate roots go into mg_obj: index 0 holds the strip, the large photo and the buttons,
// index 1 the picture for an empty album. They are siblings, so either can be shown without the
// other.
void BuildAlbum(engine::Scene& scene, C_MG_Albom& album, const json& data) {
  const json& al = Section(data, "album");
  GameObject& content = Child(scene, "Content", &album.transform());
  album.mg_obj[0] = &content;

  // The thumbnail strip, from the screen's left edge (the stage places it when it opens).
  const float thumbW = Number(al, "thumb_width", 1.4f);
  const float thumbH = Number(al, "thumb_height", 1.68f);
  const float scale = C_FrameAlbom::kScale;
  const float stripY = Number(al, "strip_y", -0.72f);
  GameObject& strip = Child(scene, "Scroll", &content.transform(), {0, stripY, 0});
  strip.SetTag("Input");
  auto& stripBox = strip.AddComponent<engine::BoxCollider3D>();
  const float stripW = Number(al, "strip_width", 8);
  // Thumbnail sizes are given unscaled, so the strip uses them times kScale: 1.68 * 0.2 + 0.1 =
  // 0.436 high by default.
  stripBox.SetSize({stripW, thumbH * scale + 0.1f, 0.1f});
  // With a width of 8 the centre is at 3.8, so the touch area runs from -0.2 to 7.8: a little left
  // of the strip's origin and then far to the right.
  stripBox.SetCenter({stripW / 2 - 0.2f, 0, -1});
  GameObject& backing = Child(scene, "Backing", &content.transform(), {0, stripY, 0});
  Cover(backing, {stripW * 2, thumbH * scale + 0.16f},
        engine::Color::FromHex(Text(al, "strip_colour", "#fffaf5cc").c_str()), "Stage", -2);
  // The mover slides "Content"; the thumbnails' row sits half a thumbnail into it, so the first one
  // starts right of the strip's place instead of centred on it.
  GameObject& moved = Child(scene, "Content", &strip.transform());
  GameObject& row = Child(scene, "Row", &moved.transform(), {thumbW * scale / 2, 0, 0});
  auto& filter = row.AddComponent<C_ScrollFilterAlbom>();
  filter.m_offset = Number(al, "gap", 0.06f);
  // The colliders keep their full local size, so the filter needs the same scale that f_Activ
  // gives the thumbnails; otherwise the spacing would be worked out for five times the width.
  filter.m_offsetAlbom = scale;
  auto& mover = strip.AddComponent<C_ScrollHorizontalMuve>();
  mover.mt_trans = &moved.transform();
  mover.m_speed = Number(al, "speed", 10);
  mover.m_distanceBorder = Number(al, "elastic", 0.4f);
  auto& scroll = strip.AddComponent<C_Scroll>();
  scroll.c_scrollMuve = &mover;
  scroll.c_siseFilter = &filter;
  album.c_scroll = &scroll;

  // Created in slot order, so an index in c_frame is also the slot number. Objects exist for all
  // ten slots from the start and get their pictures later through f_Activ.
  for (int slot = 0; slot < AlbumStore::kSlots; ++slot) {
    GameObject& t = Child(scene, engine::Cat("Thumb_", slot), &row.transform());
    t.SetTag(C_ScrollButton::kTag);
    t.AddComponent<engine::BoxCollider3D>().SetSize({thumbW, thumbH, 0.1f});
    auto& thumb = t.AddComponent<C_FrameAlbom>();
    thumb.mt_trans = &t.transform();
    thumb.ms_iconSprite = &Draw(Child(scene, "Picture", &t.transform()), engine::SpritePtr(), "Stage", 10);
    thumb.ms_farme = &Draw(Child(scene, "Frame", &t.transform()), engine::SpritePtr(), "Stage", 11);
    album.c_frame.push_back(&thumb);
  }

  // The big photo: "Centre" carries the place and the screen's scale, "Pop" the scale it pops up with.
  GameObject& centre = Child(scene, "Centre", &content.transform());
  GameObject& pop = Child(scene, "Pop", &centre.transform());
  auto& view = centre.AddComponent<C_FrameCentr>();
  view.mt_trans = &pop.transform();
  view.ms_sr = &Draw(Child(scene, "Picture", &pop.transform()), engine::SpritePtr(), "Stage", 20);
  view.ms_srFrame = &Draw(Child(scene, "Frame", &pop.transform()), engine::SpritePtr(), "Stage", 21);
  album.c_frameCentr = &view;

  const std::string stylePath = Text(al, "frame_styles", "Sprite/Album/frame_");
  const int styles = static_cast<int>(Number(al, "frame_style_count", 6));
  // The position in ms_srFrame is the style number, so the sprites are loaded in rising order;
  // with six styles the paths end in 0 to 5.
  for (int i = 0; i < styles; ++i)
    album.ms_srFrame.push_back(engine::Resources::LoadSprite(stylePath + std::to_string(i)));

  const json buttons = List(al, "buttons");
  const float size = Number(al, "button_size", 0.3f);
  for (size_t i = 0; i < buttons.size(); ++i) {
    const json& b = buttons[i];
    // By default the buttons form a column downwards: y is 0.45, 0.07 and -0.31 for the first
    // three.
    const Vec2 at = Pair(b, "at", {1.1f, 0.45f - 0.38f * i});
    auto& button = TouchButton<C_ButtonAlbom>(scene, Text(b, "name", engine::Cat("AlbumButton_", i)),
                                              &content.transform(), {at.x, at.y, -1},
                                              Text(b, "sprite", "Sprite/Album/button_frame"), size, 30);
    button.m_idButton = static_cast<int>(Number(b, "id", static_cast<float>(i)));
    album.c_buttonAlbom.push_back(&button);
  }
  // The big photo and the buttons beside it, for the screen's shape now and after a turn.
  engine::Ref<C_FrameCentr> ref = &view;
  std::vector<engine::Ref<C_ButtonAlbom>> buttonRefs(album.c_buttonAlbom.begin(), album.c_buttonAlbom.end());
  C_ScreenFollower::f_Follow(view, [ref, buttonRefs, al](const S_ScreenShape& shape) {
    if (!ref) return;
    const json look = f_ForShape(al, shape.portrait);
    const Vec2 centreAt = Pair(look, "centre_at", {-0.15f, 0.16f});
    const float scale = std::max(0.1f, Number(look, "centre_scale", 1));
    Transform& c = ref->transform();
    c.SetLocalPosition({centreAt.x, centreAt.y, c.localPosition().z});
    c.SetLocalScale({scale, scale, 1});
    const json places = List(look, "buttons");
    // Stops at the shorter list, and an entry without a place keeps the button where it is, so a
    // shape may move some buttons and leave others.
    for (size_t i = 0; i < buttonRefs.size() && i < places.size(); ++i) {
      if (!buttonRefs[i]) continue;
      Transform& t = buttonRefs[i]->transform();
      const Vec2 at = Pair(places[i], "at", {t.localPosition().x, t.localPosition().y});
      t.SetLocalPosition({at.x, at.y, t.localPosition().z});
    }
  });

  GameObject& empty = Child(scene, "Empty", &album.transform(), {0, Number(al, "empty_y", 0.0f), 0});
  Draw(empty, Text(al, "empty", "Sprite/Album/empty"), "Stage", 10);
  album.mg_obj[1] = &empty;
}

}  // namespace

C_Photo* BuildPhotoScene(engine::Scene& scene, C_GameMananger& manager) {
  return BuildPhotoScene(scene, manager, ReadSceneData("photo_scene.json", "the photo parts take defaults"));
}

// Stage 1 has to be the album and stage 2 the salon; a short list, an empty entry or another type
// gives null. The two cases differ: without the album the station is still built, while without
// the salon the result is null, though the album may already have been filled.
C_Photo* BuildPhotoScene(engine::Scene& scene, C_GameMananger& manager, const json& data) {
  auto* album = manager.a_levels.size() > 1 ? dynamic_cast<C_MG_Albom*>(manager.a_levels[1]) : nullptr;
  if (album) {
    BuildAlbum(scene, *album, data);
  } else {
    engine::LogWarning("photo scene: no album stage; kept photos have nowhere to go");
  }
  auto* salon = manager.a_levels.size() > 2 ? dynamic_cast<C_MG_Game*>(manager.a_levels[2]) : nullptr;
  if (!salon) {
    engine::LogError("photo scene: no salon stage; the photo station is left out");
    return nullptr;
  }
  return &BuildPhoto(scene, *salon, data, BuildBoard(scene, *salon, data));
}
