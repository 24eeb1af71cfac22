/*
 * Builds the colour frames from a JSON file, with a fallback for each value read. The Frame
 * template makes the parts they share (panel, marker, touch box and, when named, a palette), and
 * the three Build functions add what is their own: pupil shapes, spray slots or gradient swatches.
 * Each frame also registers a callback that lays it out again when the screen's shape changes.
 * Smaller z is nearer the viewer throughout, and sorting orders are offsets from the order in the
 * data. The frames are returned closed.
 */
#include "game/pickers/frame_color_scene.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/json_reader.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/layers.h"
#include "engine/physics/raycast.h"
#include "engine/render/camera.h"
#include "engine/render/resources.h"
#include "game/pickers/frame_color_make_up.h"
#include "game/pickers/frame_color_spray.h"
#include "game/pickers/frame_gradient.h"
#include "game/pickers/pupils_choice_frame.h"
#include "game/shell/screen_shape.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using nlohmann::json;

namespace {

constexpr const char* kFile = "data/colour_frames.json";

// The file's reader: each frame reads the same fields, so a bad one is logged once.
engine::JsonReader& In() {
  // One reader serves all the frames for the whole run, since logging a field once depends on it
  // remembering what it has already logged.
  static engine::JsonReader in = [] {
    engine::JsonReader r(kFile);
    r.LogEachFieldOnce();
    return r;
  }();
  return in;
}

GameObject& Child(engine::Scene& scene, const std::string& name, Transform* parent,
                  engine::Vec3 at = {0, 0, 0}) {
  GameObject& go = scene.CreateObject(name, parent);
  go.transform().SetLocalPosition(at);
  return go;
}

// The box is a thin slab 0.05 deep. A negative depth moves it towards the viewer without moving
// the object's picture.
engine::BoxCollider3D& Tappable(GameObject& go, Vec2 size, float depth = 0) {
  go.SetTag("Input");
  auto& box = go.AddComponent<engine::BoxCollider3D>();
  box.SetSize({size.x, size.y, 0.05f});
  box.SetCenter({0, 0, depth});
  return box;
}

// Lays a frame out for the screen now and after every turn. Landscape: at "at" on its station's panel,
// moved in until its left edge is on the screen when the screen is narrower than the design (the panel
// is centred on the screen when shown, and scaled to fit). Portrait: the client sits in the middle of
// the screen, so the frame is pinned to "screen_at" at "screen_scale", clear of her face.
void FollowScreen(GameObject& go, const S_ColourData& data, Vec2 size) {
  auto& pin = go.AddComponent<C_ScreenPin>();
  // The callback holds a Ref instead of a bare pointer and returns early once the pin is gone.
  engine::Ref<C_ScreenPin> ref = &pin;
  S_ColourData own;  // the frame's own values, kept for later turns
  // Only the "frame" section is copied. The callback must own it, because the caller's data is a
  // reference that may not live until the next turn.
  own.d = json{{"frame", data.Section("frame")}};
  C_ScreenFollower::f_Follow(pin, [ref, data = std::move(own), size](const S_ScreenShape& shape) {
    C_ScreenPin* p = ref.get();
    if (!p) return;
    const json f = f_ForShape(data.Section("frame"), shape.portrait);
    // A portrait layout without "screen_at" falls through to the panel placement below.
    if (shape.portrait && f.contains("screen_at")) {
      p->f_Pin(data.Pair(f, "screen_at", {0, 0.74f}), data.Number(f, "screen_scale", 0.66f));
      return;
    }
    p->f_Release();
    Transform& t = p->transform();
    // Panel coordinates are scaled by the parent, so the screen limit has to be divided by that
    // scale.
    const float fit = t.parent() ? std::abs(t.parent()->lossyScale().x) : 1.0f;
    Vec2 at = data.Pair(f, "at", {-1.16f, 0.86f});
    // With a half width of 1.2, a frame 0.8 wide and fit 1, this is -1.2 + 0.4 + 0.03 = -0.77, so
    // a frame meant for -1.16 moves in to -0.77. With a half width of 1.6 the limit is -1.17 and
    // -1.16 stands. The 0.01 floor avoids a division by zero.
    const float leftmost = (-shape.halfWidth + size.x * fit / 2 + 0.03f) / std::max(fit, 0.01f);
    at.x = std::max(at.x, leftmost);
    t.SetLocalPosition({at.x, at.y, t.localPosition().z});
    // Undoes the scale that a portrait pin may have left behind.
    t.SetLocalScale({1, 1, 1});
  });
}

// The frame's object, panel, palette (when named) and marker.
// A compact frame has nothing under its palette (the makeup frames): a shorter panel, the palette in
// the middle.
template <class T>
T& Frame(engine::Scene& scene, Transform* parent, const S_ColourData& data, const std::string& name,
         const std::string& palette, bool compact = false) {
  const json& f = data.Section("frame");
  const Vec2 size =
      compact ? data.Pair(f, "compact_size", {0.8f, 0.56f}) : data.Pair(f, "size", {0.8f, 0.7f});
  GameObject& go = Child(scene, name, parent, {0, 0, -0.3f});
  FollowScreen(go, data, size);
  // The touch box is slightly smaller than the panel: 0.768 by 0.672 for a panel of 0.8 by 0.7.
  auto& box = Tappable(go, size * 0.96f);
  auto& panel = data.Draw(Child(scene, "Panel", &go.transform(), {0, 0, 0.02f}),
                          data.Art(data.Text(f, "panel", "frame_panel")), size.y, 0);
  panel.SetDrawMode(engine::SpriteDrawMode::Sliced);
  // Draw has sized the picture by its own proportions; this stretches it to the panel's exact
  // width and height.
  panel.SetSize(size);

  // The marker sits 0.1 in front of the palette because the pick ray starts at the marker and runs
  // along +z. At or behind the palette's plane it could miss.
  GameObject& marker = Child(scene, "Marker", &go.transform(), {0, 0, -0.1f});
  const float markerSize = data.Number(f, "marker_size", 0.15f);
  // The ring is drawn over the fill, so a pick tints the inside and leaves the rim as it is.
  data.Draw(Child(scene, "Ring", &marker.transform()), data.Art("marker_ring"), markerSize, 3);
  auto& fill = data.Draw(Child(scene, "Fill", &marker.transform()), data.Art("marker_fill"), markerSize, 2);

  T& frame = go.AddComponent<T>();
  frame.mt_trans = &marker.transform();
  frame.mc_collider = &box;
  frame.ms_spriteRenderer = &fill;
  // The mask holds just the palette's layer, which lets the pick ray pass the panel's touch box if
  // that is on another layer.
  frame.m_mask = engine::LayerBit(data.PaletteLayer());
  if (!palette.empty()) {
    const Vec2 pAt = compact ? Vec2(0, 0) : data.Pair(f, "palette_at", {0, 0.08f});
    const Vec2 pSize = data.Pair(f, "palette_size", {0.64f, 0.4f});
    GameObject& pal = Child(scene, "Palette", &go.transform(), {pAt.x, pAt.y, 0});
    pal.SetLayer(data.PaletteLayer());
    auto& sr = data.Draw(pal, data.Art(palette), pSize.y, 1);
    sr.SetDrawMode(engine::SpriteDrawMode::Sliced);
    sr.SetSize(pSize);
    // The quad has the same size as the drawn picture, so a hit's texture coordinates match the
    // pixel seen there. Change both sizes together.
    pal.AddComponent<engine::MeshCollider3D>().SetMesh(engine::Mesh3D::Quad(pSize));
  }
  return frame;
}

// A row of `count` places `gap` apart, centred, at height `y`.
float RowX(int i, int count, float gap) {
  // Five places 0.13 apart give -0.26, -0.13, 0, 0.13 and 0.26. The division must be in floating
  // point, or an even count would be off centre.
  return (static_cast<float>(i) - (count - 1) / 2.0f) * gap;
}

}  // namespace

const json& S_ColourData::Section(const char* key) const {
  return In().Section(d, key);
}

float S_ColourData::Number(const json& obj, const char* key, float fallback) const {
  return In().Number(obj, key, fallback);
}

Vec2 S_ColourData::Pair(const json& obj, const char* key, Vec2 fallback) const {
  return In().Pair(obj, key, fallback);
}

std::string S_ColourData::Text(const json& obj, const char* key, const std::string& fallback) const {
  return In().Text(obj, key, fallback);
}

engine::SpriteRenderer& S_ColourData::Draw(GameObject& go, const std::string& sprite, float height,
                                           int order) const {
  auto& sr = go.AddComponent<engine::SpriteRenderer>(engine::Resources::LoadSprite(sprite));
  sr.SetSortingLayer(Layer());
  sr.SetSortingOrder(Order() + order);
  const Vec2 drawn = sr.drawnSize();
  // The width follows from the picture's proportions: one drawn 2 by 1 and asked for at height 0.4
  // becomes 0.8 by 0.4. A height of 0 keeps the picture's own size, and the second test avoids
  // dividing by zero.
  if (height > 0 && drawn.y > 0) {
    sr.SetDrawMode(engine::SpriteDrawMode::Sliced);
    sr.SetSize({height * drawn.x / drawn.y, height});
  }
  return sr;
}

S_ColourData LoadColourData() {
  S_ColourData out;
  std::optional<json> d = engine::Resources::ReadJson(kFile);
  if (d && d->is_object()) {
    out.d = *d;
  } else {
    engine::LogError(kFile, " is missing or not an object; the colour frames use their defaults");
  }
  return out;
}

C_FrameColorMakeUp& BuildMakeUpFrame(engine::Scene& scene, Transform* parent, const S_ColourData& data,
                                     E_ScrollChoiseCategory category) {
  // Names and kinds pair up by index. The name is also the key in the "makeup" section, the end of
  // the default palette name and part of the object's name, so its spelling has to match the data.
  const char* names[] = {"lipstick", "bruchCheeks", "brow", "brushEylids", "lenses"};
  const E_ScrollChoiseCategory kinds[] = {
      E_ScrollChoiseCategory::lipstick, E_ScrollChoiseCategory::bruchCheeks, E_ScrollChoiseCategory::brow,
      E_ScrollChoiseCategory::brushEylids, E_ScrollChoiseCategory::lenses};
  std::string key = "lipstick";
  for (size_t i = 0; i < 5; ++i)
    if (kinds[i] == category) key = names[i];
  const std::string palette = data.Text(data.Section("makeup"), key.c_str(), "palette_" + key);
  const std::string name = "Frame_" + key;
  // The makeup frames use the compact panel; the lens frame needs the full one for the row of
  // shapes under its palette.
  if (category != E_ScrollChoiseCategory::lenses) {
    auto& frame = Frame<C_FrameColorMakeUp>(scene, parent, data, name, palette, true);
    frame.e_enum = category;
    frame.f_Init();
    return frame;
  }
  auto& frame = Frame<C_FrameColorPupils>(scene, parent, data, name, palette);
  const json& lens = data.Section("lens");
  const float y = data.Number(lens, "row_y", -0.23f), gap = data.Number(lens, "gap", 0.12f);
  const float size = data.Number(lens, "size", 0.11f);
  // The choices show the shapes with a light rim ("icons"), else the shapes themselves.
  std::vector<std::string> pupils;
  // An "icons" array wins even when it is empty. Entries that are not strings are skipped, and the
  // ids below count only those kept.
  const char* list = lens.contains("icons") && lens["icons"].is_array() ? "icons" : "pupils";
  if (lens.contains(list) && lens[list].is_array())
    for (const json& p : lens[list])
      if (p.is_string()) pupils.push_back(p.get<std::string>());
  // One ring is shared by all the choices through mt_circle, and it stays hidden until one is
  // chosen.
  GameObject& ring = Child(scene, "Ring", &frame.transform(), {0, 0, -0.05f});
  data.Draw(ring, data.Art(data.Text(lens, "ring", "lens_ring")), size * 1.35f, 6);
  ring.SetActive(false);
  for (size_t i = 0; i < pupils.size(); ++i) {
    const int n = static_cast<int>(pupils.size());
    GameObject& go = Child(scene, "Pupil_" + std::to_string(i), &frame.transform(),
                           {RowX(static_cast<int>(i), n, gap), y, -0.05f});
    // The object's z and this depth add up to -0.1, which puts the touch box in front of the
    // frame's own box at 0.
    Tappable(go, {size, size}, -0.05f);
    auto& choice = go.AddComponent<C_PupilsChoiseFrame>();
    choice.ms_bg = &data.Draw(Child(scene, "Back", &go.transform()),
                              data.Art(data.Text(lens, "back", "lens_back")), size, 4);
    data.Draw(Child(scene, "Shape", &go.transform(), {0, 0, -0.01f}), data.Art(pupils[i]), size * 0.75f, 5);
    choice.mt_circle = &ring.transform();
    choice.m_idPupil = static_cast<int>(i);
    choice.mc_collider = go.GetComponent<engine::BoxCollider3D>();
    // The place in c_pupils must equal m_idPupil, since f_StartActiv finds the saved shape by
    // index.
    frame.c_pupils.push_back(&choice);
  }
  frame.f_Init();
  return frame;
}

C_FrameColorSparay& BuildSprayPalette(engine::Scene& scene, Transform* parent, const S_ColourData& data,
                                      C_Spray* can) {
  auto& frame = Frame<C_FrameColorSparay>(scene, parent, data, "Frame_spray", "palette_spray");
  frame.c_spray = can;
  const json& s = data.Section("slots");
  // A negative count gives no slots, and one above kSlots is cut down to it.
  const int count = std::clamp(static_cast<int>(data.Number(s, "count", 5)), 0, C_FrameColorSparay::kSlots);
  const float y = data.Number(s, "row_y", -0.23f), gap = data.Number(s, "gap", 0.13f);
  const float size = data.Number(s, "size", 0.12f);
  GameObject& target = Child(scene, "Target", &frame.transform(), {0, 0, -0.01f});
  data.Draw(target, data.Art(data.Text(s, "target", "slot_target")), size * 1.3f, 7);
  frame.mt_targetButton = &target.transform();
  for (int i = 0; i < count; ++i) {
    GameObject& go =
        Child(scene, "Slot_" + std::to_string(i), &frame.transform(), {RowX(i, count, gap), y, -0.05f});
    Tappable(go, {size, size}, -0.05f);
    auto& slot = go.AddComponent<C_FrameColorButton>();
    GameObject& empty = Child(scene, "Empty", &go.transform());
    data.Draw(empty, data.Art("slot_empty"), size, 4);
    GameObject& filled = Child(scene, "Filled", &go.transform());
    slot.ms_sr = &data.Draw(filled, data.Art("slot_fill"), size, 4);
    // The rim is a child of the filled picture, so it shows and hides with it.
    data.Draw(Child(scene, "Rim", &filled.transform(), {0, 0, -0.01f}), data.Art("slot_rim"), size, 5);
    // The order matters to whoever indexes it: 0 is the empty look, 1 the filled one.
    slot.mg_image = {&empty, &filled};
    slot.c_frame = &frame;
    slot.m_id = i;
    slot.mc_collider = go.GetComponent<engine::BoxCollider3D>();
    frame.c_button.push_back(&slot);
  }
  // Closed until the salon starts (the spray group's f_Init reads the remembered slots then).
  frame.gameObject().SetActive(false);
  return frame;
}

C_FrameGradient& BuildGradientFrame(engine::Scene& scene, Transform* parent, const S_ColourData& data,
                                    C_Spray* can, int gradients) {
  // The empty name means no palette object and no mesh, so this frame has no raster to pick from.
  auto& frame = Frame<C_FrameGradient>(scene, parent, data, "Frame_gradient", "");
  frame.c_spray = can;
  const json& g = data.Section("gradient");
  // At least one column, because the row count divides by this.
  const int columns = std::max(1, static_cast<int>(data.Number(g, "columns", 3)));
  const Vec2 gap = data.Pair(g, "gap", {0.2f, 0.2f});
  const Vec2 at = data.Pair(g, "at", {0, 0.02f});
  const float size = data.Number(g, "size", 0.16f), chosen = data.Number(g, "chosen_size", 0.2f);
  // Rounds up: five gradients in three columns give 7 / 3 = 2 rows.
  const int rows = (gradients + columns - 1) / columns;
  // The chosen-gradient picture replaces the palette marker's ring and fill.
  Transform& marker = *frame.mt_trans;
  // This has to run before "Chosen" is added below, or the loop would hide that picture too.
  for (Transform* c : marker.children()) c->gameObject().SetActive(false);
  frame.ms_spriteRenderer =
      &data.Draw(Child(scene, "Chosen", &marker), data.Art("gradient_chosen_1"), chosen, 6);
  for (int i = 0; i < gradients; ++i) {
    // A short last row is centred by its own count. With five gradients, three columns and the
    // default gaps, the second row holds two, at x -0.1 and 0.1, and the rows lie at y 0.12 and
    // -0.08.
    const int row = i / columns, inRow = std::min(columns, gradients - row * columns);
    GameObject& go = Child(
        scene, "Gradient_" + std::to_string(i + 1), &frame.transform(),
        {at.x + RowX(i % columns, inRow, gap.x), at.y + (rows - 1) / 2.0f * gap.y - row * gap.y, -0.05f});
    Tappable(go, {size, size}, -0.05f);
    auto& button = go.AddComponent<C_FrameGradientButton>();
    data.Draw(go, data.Art("gradient_" + std::to_string(i + 1)), size, 4);
    button.c_frame = &frame;
    // Ids start at 1, like the numbers in the picture names, while ms_sprite starts at 0: the
    // chosen picture for id 3 is ms_sprite[2].
    button.m_id = i + 1;
    button.mc_collider = go.GetComponent<engine::BoxCollider3D>();
    frame.c_button.push_back(&button);
    frame.ms_sprite.push_back(
        engine::Resources::LoadSprite(data.Art("gradient_chosen_" + std::to_string(i + 1))));
  }
  frame.f_Init();
  return frame;
}
