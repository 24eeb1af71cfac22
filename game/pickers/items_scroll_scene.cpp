/*
 * Builds an item strip from JSON: background with mask, scrolling content, buttons, and the
 * components that move and measure them. The path overload finds and reads the category's file,
 * then hands over to the JSON overload, which creates the objects, wires them together and
 * registers a layout callback for the screen's shape. Sizes across the screen are set in that
 * callback, while button size and strip height are fixed at building. Renderers are gathered in
 * one list on the way and given to the items component, whose f_Init comes last.
 */
#include "game/pickers/items_scroll_scene.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/core/log.h"
#include "engine/physics/raycast.h"
#include "engine/render/resources.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "game/instruments/salon_links.h"
#include "game/items/click_items_buy_controller.h"
#include "game/pickers/scroll_axis_mover.h"
#include "game/pickers/scroll_button_choice_items.h"
#include "game/pickers/scroll_choice_items.h"
#include "game/pickers/scroll_size_filter_items.h"
#include "game/shell/screen_shape.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
using nlohmann::json;

namespace {

// Reads one file's values: a wrong value logs its file and key and gives the default.
struct Reader {
  // Used just as the start of the warnings; the reader itself opens no file.
  std::string file;

  // A missing key, or an `obj` that is no object, gives the fallback silently; only a value of the
  // wrong type is logged.
  float Number(const json& obj, const char* key, float fallback) const {
    if (!obj.is_object() || !obj.contains(key)) return fallback;
    if (obj[key].is_number()) return obj[key].get<float>();
    engine::LogWarning(file, ": '", key, "' is not a number; using ", fallback);
    return fallback;
  }
  std::string Text(const json& obj, const char* key, const std::string& fallback) const {
    if (!obj.is_object() || !obj.contains(key)) return fallback;
    if (obj[key].is_string()) return obj[key].get<std::string>();
    engine::LogWarning(file, ": '", key, "' is not text; using '", fallback, "'");
    return fallback;
  }
  Vec2 Pair(const json& obj, const char* key, Vec2 fallback) const {
    if (!obj.is_object() || !obj.contains(key)) return fallback;
    const json& v = obj[key];
    // The sizes are tested before indexing. Zero is refused as well as negatives: [0.3, 0] gives
    // the fallback pair.
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number() && v[0].get<float>() > 0 &&
        v[1].get<float>() > 0)
      return {v[0].get<float>(), v[1].get<float>()};
    engine::LogWarning(file, ": '", key, "' is not two positive numbers");
    return fallback;
  }
  // Returns a reference into `obj`, so `obj` must outlive its use. The empty list is static for
  // the same reason: it can be returned by reference too.
  const json& Array(const json& obj, const char* key) const {
    static const json empty = json::array();
    if (!obj.is_object() || !obj.contains(key)) return empty;
    if (obj[key].is_array()) return obj[key];
    engine::LogWarning(file, ": '", key, "' is not a list");
    return empty;
  }
};

// The shared look of the strips.
struct Style {
  float y, margin, padding, speed, elastic, depth, iconFill, badgeSize;
  int order;
  std::string layer, background, slot, badge;

  // These values are read once from the shared style. The layout callback in BuildItemScroll reads
  // its own margin, padding and depth again, since they may differ between portrait and landscape.
  Style(const json& s, const Reader& r)
      : y(r.Number(s, "y", 0.5f)),
        margin(r.Number(s, "margin", 0.06f)),
        padding(r.Number(s, "padding", 0.04f)),
        speed(r.Number(s, "speed", 10)),
        elastic(r.Number(s, "elastic", 0.5f)),
        depth(r.Number(s, "depth", -0.6f)),
        iconFill(r.Number(s, "icon_fill", 0.8f)),
        badgeSize(r.Number(s, "badge_size", 0.12f)),
        order(static_cast<int>(r.Number(s, "order", 10))),
        layer(r.Text(s, "layer", "UI")),
        background(r.Text(s, "background", "Sprite/UI/Scroll/strip")),
        slot(r.Text(s, "slot", "Sprite/UI/Scroll/slot")),
        badge(r.Text(s, "badge", "Sprite/UI/Scroll/badge_new")) {}
};

// `order` is added to the style's base order, so with the default 10 the background lies at 10,
// slots at 11, icons at 12 and badges at 13.
engine::SpriteRenderer& Draw(GameObject& go, const std::string& path, const Style& st, int order, Vec2 box,
                             bool fit) {
  auto& sr = go.AddComponent<engine::SpriteRenderer>(engine::Resources::LoadSprite(path));
  sr.SetSortingLayer(st.layer);
  sr.SetSortingOrder(st.order + order);
  sr.SetDrawMode(engine::SpriteDrawMode::Sliced);
  const Vec2 drawn = sr.drawnSize();
  // Fitting keeps the picture's proportions: one drawn 2 by 1 in a box of 0.24 by 0.24 gets k =
  // 0.12 and becomes 0.24 by 0.12. A picture without a size would divide by zero, so it takes the
  // box as it is.
  if (fit && drawn.x > 0 && drawn.y > 0) {
    const float k = std::min(box.x / drawn.x, box.y / drawn.y);
    sr.SetSize(drawn * k);
  } else {
    sr.SetSize(box);
  }
  return sr;
}

// One item button: slot disc, icon, and the badge when it carries one.
GameObject& BuildButton(engine::Scene& scene, Transform& content, E_ScrollChoiseCategory category,
                        const json& bt, int id, Vec2 size, const Style& st, const Reader& r,
                        std::vector<engine::Ref<engine::SpriteRenderer>>& images) {
  const std::string icon =
      r.Text(bt, "icon", engine::Cat("Sprite/Icons/", CategoryFileName(category), "_", id));
  // In the marked categories every button carries the badge (the marks say when it shows) unless it
  // says "new": false.
  const bool marked = C_ClickItemsBuyController::f_Index(category) >= 0;
  // A "new" that is not true or false counts as not given.
  const bool asked = bt.contains("new") && bt["new"].is_boolean();
  if (asked && bt["new"].get<bool>() && !marked)
    engine::LogWarning(r.file, ": item ", id, ": only the marked categories carry a new-item badge");
  const bool badge = marked && !(asked && !bt["new"].get<bool>());
  GameObject& go = scene.CreateObject(engine::Cat("Item_", id), &content);
  go.SetTag(C_ScrollButton::kTag);
  auto& box = go.AddComponent<engine::BoxCollider3D>();
  box.SetSize({size.x, size.y, 0.1f});
  images.emplace_back(&Draw(go, st.slot, st, 1, size, false));
  GameObject& iconObj = scene.CreateObject("Icon", &go.transform());
  images.emplace_back(&Draw(iconObj, icon, st, 2, size * st.iconFill, true));
  // Without a badge the plain button component is enough; the other one needs mg_icon to point at
  // the badge object.
  if (!badge) {
    auto& button = go.AddComponent<C_ScrollButtonChoiseItems>();
    button.e_enum = category;
    button.m_id = id;
    return go;
  }
  GameObject& badgeObj = scene.CreateObject("New", &go.transform());
  // The badge sits on the upper right corner and sticks out by a tenth of its size. With a 0.3
  // button and a 0.12 badge its centre is at 0.102 and its edge at 0.162, against the button's
  // edge at 0.15.
  badgeObj.transform().SetLocalPosition(
      {size.x / 2 - st.badgeSize * 0.4f, size.y / 2 - st.badgeSize * 0.4f, 0});
  images.emplace_back(&Draw(badgeObj, st.badge, st, 3, {st.badgeSize, st.badgeSize}, true));
  auto& button = go.AddComponent<C_ScrollButtonChoiseItemsIconNew>();
  button.e_enum = category;
  button.m_id = id;
  button.mg_icon = &badgeObj;
  return go;
}

// The buttons of one list; entries without a whole-number id are left out.
std::vector<GameObject*> BuildButtons(engine::Scene& scene, Transform& content,
                                      E_ScrollChoiseCategory category, const json& list, Vec2 size,
                                      const Style& st, const Reader& r,
                                      std::vector<engine::Ref<engine::SpriteRenderer>>& images) {
  std::vector<GameObject*> out;
  for (size_t i = 0; i < list.size(); ++i) {
    const json& bt = list[i];
    // The type is tested before get<int>, which would throw on text. An id of 0 is accepted; "3"
    // and 3.0 are not, as neither is stored as an integer. Repeated ids are not looked for, so
    // each entry gets its button.
    if (!bt.is_object() || !bt.contains("id") || !bt["id"].is_number_integer() || bt["id"].get<int>() < 0) {
      engine::LogWarning(r.file, ": button ", i, " has no item number (\"id\"); it is left out");
      continue;
    }
    out.push_back(&BuildButton(scene, content, category, bt, bt["id"].get<int>(), size, st, r, images));
  }
  return out;
}

}  // namespace

// A category missing from this list gives false, so a new item category has to be added here.
bool IsItemScrollCategory(E_ScrollChoiseCategory _enum) {
  switch (_enum) {
    case E_ScrollChoiseCategory::yelashes:
    case E_ScrollChoiseCategory::stick:
    case E_ScrollChoiseCategory::glasse:
    case E_ScrollChoiseCategory::hats:
    case E_ScrollChoiseCategory::earring:
    case E_ScrollChoiseCategory::jewelry:
    case E_ScrollChoiseCategory::dress:
    case E_ScrollChoiseCategory::pants:
    case E_ScrollChoiseCategory::photoBG:
    case E_ScrollChoiseCategory::tail:
      return true;
    default:
      return false;
  }
}

std::string CategoryFileName(E_ScrollChoiseCategory _enum) {
  // Indexed by the enumerator's number, so the order must follow the enum and the 15 below must
  // match the length. The names are also parts of file paths: they pick the scroll's JSON and the
  // default icons.
  static const char* names[] = {"lipstick",    "bruchCheeks", "yelashes", "stick",   "brow",
                                "brushEylids", "glasse",      "hats",     "earring", "jewelry",
                                "dress",       "pants",       "photoBG",  "lenses",  "tail"};
  const int i = static_cast<int>(_enum);
  return i >= 0 && i < 15 ? names[i] : "unknown";
}

C_SrollChoiseItems& BuildItemScroll(engine::Scene& scene, Transform& parent, E_ScrollChoiseCategory category,
                                    const json& scrollData, const json& style, float halfWidth, float lift) {
  // The fixed lift becomes a function that ignores the half width it is given.
  return BuildItemScroll(scene, parent, category, scrollData, style, halfWidth,
                         [lift](float) { return lift; });
}

C_SrollChoiseItems& BuildItemScroll(engine::Scene& scene, Transform& parent, E_ScrollChoiseCategory category,
                                    const json& scrollData, const json& style, float halfWidth,
                                    ScrollLift lift) {
  // Calling an empty function would throw, so the layout gets one that gives 0.
  if (!lift) lift = [](float) { return 0.0f; };
  const std::string name = CategoryFileName(category);
  const Reader r{engine::Cat("scrolls/", name, ".json")};
  const Style st(style, Reader{"items_scroll.json"});
  if (!scrollData.is_object()) engine::LogWarning(r.file, ": not an object; the scroll is empty");
  const Vec2 size = r.Pair(scrollData, "button_size", {0.3f, 0.3f});
  const float spacing = std::max(0.0f, r.Number(scrollData, "spacing", 0.05f));
  // The cast drops the fraction, so 2.9 counts as 2 rows; 3 is logged and becomes 1.
  int rows = static_cast<int>(r.Number(scrollData, "rows", 1));
  if (rows != 1 && rows != 2) {
    engine::LogWarning(r.file, ": 'rows' is ", rows, "; using 1");
    rows = 1;
  }
  const json& blocks = r.Array(scrollData, "blocks");

  // Half the distance between the centres of two rows: 0.3 high buttons with 0.05 spacing are 0.35
  // apart, which gives 0.175.
  const float rowGap = (size.y + spacing) / 2;
  // With the same numbers and a padding of 0.04, one row needs 0.38 and two rows need 0.73.
  const float viewHeight = rows * size.y + (rows - 1) * spacing + 2 * st.padding;

  GameObject& strip = scene.CreateObject(engine::Cat("Scroll_", name), &parent);
  strip.SetTag("Input");
  auto& stripBox = strip.AddComponent<engine::BoxCollider3D>();
  std::vector<engine::Ref<engine::SpriteRenderer>> images;
  GameObject& back = scene.CreateObject("Back", &strip.transform());
  // The width given here is provisional; the layout sets the real one.
  auto& backSprite = Draw(back, st.background, st, 0, {size.x, viewHeight}, false);
  images.emplace_back(&backSprite);
  auto& mask = back.AddComponent<engine::SpriteMask>();

  GameObject& content = scene.CreateObject("Content", &strip.transform());
  content.transform().SetLocalPosition({0, 0, st.depth});
  auto& filter = content.AddComponent<C_ScrollSizeFilterItems>();
  filter.m_offset = spacing;
  filter.m_twoRows = rows == 2;
  filter.m_horizontOffset = rowGap;

  // The returned list is not needed: these buttons already hang under the content. Those of the
  // blocks below hang there too, but are also noted in their block.
  BuildButtons(scene, content.transform(), category, r.Array(scrollData, "buttons"), size, st, r, images);
  std::vector<S_ItemsBlock> blockList;
  for (size_t j = 0; j < blocks.size(); ++j) {
    S_ItemsBlock block;
    // An entry that is no object still makes a block, with a name such as block_0 and no buttons.
    block.name = r.Text(blocks[j], "name", engine::Cat("block_", j));
    for (GameObject* go : BuildButtons(scene, content.transform(), category, r.Array(blocks[j], "buttons"),
                                       size, st, r, images))
      block.mg_blockShop.emplace_back(go);
    blockList.push_back(std::move(block));
  }

  auto& mover = strip.AddComponent<C_ScrollHorizontalMuve>();
  mover.mt_trans = &content.transform();
  mover.m_speed = st.speed;
  mover.m_distanceBorder = st.elastic;
  mover.f_SetBorder(Vec2{0, 0});
  auto& scroll = strip.AddComponent<C_Scroll>();
  scroll.c_scrollMuve = &mover;
  scroll.c_siseFilter = &filter;
  scroll.ms_mask = &mask;
  scroll.f_SetMaskActiv(true);

  C_SrollChoiseItems* items = nullptr;
  // The number of entries decides, not their buttons: a list holding one empty block still gets
  // the block version.
  if (blocks.empty()) {
    items = &strip.AddComponent<C_SrollChoiseItems>();
  } else {
    auto& withBlocks = strip.AddComponent<C_ScrollChoiseItemsBlock>();
    withBlocks.c_items = std::move(blockList);
    items = &withBlocks;
  }
  items->c_scroll = &scroll;
  // Moves the whole list out, so pictures have to be drawn before this point to be in it.
  items->mi_image = std::move(images);

  // The view runs from the screen's left edge to the tab column, laid out again after every turn.
  // Landscape: on the choice panel at "y" (+ the lift). Portrait: the client sits in the middle of the
  // screen, so the strip is pinned above her face at "screen_y" and drawn at "scale" (more buttons fit
  // across the narrow screen). A scroll may give places of its own for either shape ("portrait",
  // "landscape"); one that sits over her face in landscape is pinned at a "screen_y" of its own.
  auto& pin = strip.AddComponent<C_ScreenPin>();
  // The layout can run after the strip is gone. These references let it notice that and return
  // before it touches a part.
  struct Parts {
    engine::Ref<C_ScreenPin> pin;
    engine::Ref<engine::BoxCollider3D> box;
    engine::Ref<engine::SpriteRenderer> back;
    engine::Ref<engine::SpriteMask> mask;
    engine::Ref<C_ScrollSizeFilterItems> filter;
    engine::Ref<C_Scroll> scroll;
  };
  const Parts parts{&pin, &stripBox, &backSprite, &mask, &filter, &scroll};
  // The callback keeps copies of the JSON, because `style` and `scrollData` belong to the caller
  // and may end with the call; the path overload passes a local one.
  const json ownStyle = style.is_object() ? style : json::object();
  // A scroll may say where it goes on an upright screen (its client sits higher or lower there).
  const auto ownPlace = [&](const char* key) {
    return scrollData.is_object() && scrollData.contains(key) && scrollData[key].is_object() ? scrollData[key]
                                                                                             : json::object();
  };
  const json ownPortrait = ownPlace("portrait"), ownLandscape = ownPlace("landscape");
  bool laidOut = false;
  // `mutable` lets the callback change its own copy of laidOut, which it carries from one layout
  // to the next; the outer variable stays false.
  C_ScreenFollower::f_Follow(pin, [parts, ownStyle, ownPortrait, ownLandscape, size, viewHeight, lift,
                                   halfWidth, laidOut](S_ScreenShape shape) mutable {
    if (!parts.pin || !parts.box || !parts.back || !parts.mask || !parts.filter || !parts.scroll) return;
    // The first layout is for the width the caller gives; later ones for the screen as it has become.
    if (!laidOut && halfWidth > 0) shape.halfWidth = halfWidth;
    const Reader sr{"items_scroll.json"};
    json look = f_ForShape(ownStyle, shape.portrait);
    // The scroll's own values win over the shared ones. In a merge patch null removes a key, so
    // "screen_y": null in a scroll's own place takes off a shared pin.
    look.merge_patch(shape.portrait ? ownPortrait : ownLandscape);
    const float margin = sr.Number(look, "margin", 0.06f), padding = sr.Number(look, "padding", 0.04f);
    // For a half width of 1 and the default margins the strip runs from -0.94 to 0.66, so it is
    // 1.6 wide.
    const float left = -shape.halfWidth + margin,
                right = shape.halfWidth - sr.Number(look, "right_room", 0.34f);
    // The key alone decides; a "screen_y" that is no number still pins, at the default 0.52.
    const bool pinned = look.contains("screen_y");
    // The lower limit also keeps the division below away from zero. An unpinned strip ignores
    // "scale".
    const float scale = pinned ? std::clamp(sr.Number(look, "scale", 1), 0.3f, 1.0f) : 1.0f;
    // The strip's own units are world units over `scale`.
    const float viewWidth = std::max(size.x, (right - left) / scale);
    // The strip's origin is the centre of its first button, not of the strip: in the example,
    // -0.94 + 0.04 + 0.15 = -0.75.
    const float firstX = left + (padding + size.x / 2) * scale;
    Transform& t = parts.pin->transform();
    if (pinned) {
      parts.pin->f_Pin({firstX, sr.Number(look, "screen_y", 0.52f)}, scale);
    } else {
      // After a turn from a pinned shape the old scale and place must not remain, so both are set
      // again. The lift is asked anew for the present half width.
      parts.pin->f_Release();
      t.SetLocalScale({1, 1, 1});
      t.SetLocalPosition({firstX, sr.Number(look, "y", 0.5f) + lift(shape.halfWidth), t.localPosition().z});
    }
    // Leads from the first button to the middle of the view, in the strip's own units: 0.8 - 0.04
    // - 0.15 = 0.61, and -0.75 + 0.61 = -0.14 is halfway between -0.94 and 0.66.
    const float centreX = viewWidth / 2 - padding - size.x / 2;
    const float depth = sr.Number(look, "depth", -0.6f);
    parts.box->SetSize({viewWidth, viewHeight, 0.1f});
    // With the default depth this box spans -0.75 to -0.65 in z and the button boxes -0.65 to
    // -0.55, so they meet without overlapping.
    parts.box->SetCenter({centreX, 0, depth - 0.1f});
    Transform& back = parts.back->transform();
    back.SetLocalPosition({centreX, 0, back.localPosition().z});
    parts.back->SetSize({viewWidth, viewHeight});
    parts.mask->SetRect({viewWidth - padding, viewHeight});
    // The distance from the centre of the first button to that of a last one that just fits: 1.6 -
    // 0.08 - 0.3 = 1.22.
    parts.filter->m_view = viewWidth - 2 * padding - size.x;
    // A turn while the strip is open: its buttons and borders are measured again.
    if (laidOut) parts.scroll->f_Reset();
    // From now on the caller's half width is no longer used.
    laidOut = true;
  });
  // Comes after the wiring, so that the component already has its scroll, pictures and blocks.
  items->f_Init();
  return *items;
}

C_SrollChoiseItems* BuildItemScroll(engine::Scene& scene, Transform& parent, E_ScrollChoiseCategory category,
                                    float halfWidth, float lift) {
  return BuildItemScroll(scene, parent, category, halfWidth, [lift](float) { return lift; });
}

C_SrollChoiseItems* BuildItemScroll(engine::Scene& scene, Transform& parent, E_ScrollChoiseCategory category,
                                    float halfWidth, ScrollLift lift) {
  // Read on the first call and kept for the whole run; if it can't be read, later calls don't try
  // again and the defaults are used.
  static const std::optional<json> style = engine::Resources::ReadJson("data/items_scroll.json");
  const std::string path = engine::Cat("data/scrolls/", CategoryFileName(category), ".json");
  const std::optional<std::filesystem::path> file = engine::Resources::Resolve(path);
  std::error_code ec;
  // With the error code a failing file system counts as a missing file instead of throwing.
  if (!file || !std::filesystem::exists(*file, ec)) {
    engine::LogWarning("item scroll: there is no ", path, "; the '", CategoryFileName(category),
                       "' button opens no scroll");
    return nullptr;
  }
  const std::optional<json> data = engine::Resources::ReadJson(path);
  // Only unreadable JSON ends here. Valid JSON that is no object goes on and gives an empty scroll
  // with a warning.
  if (!data) {
    engine::LogWarning("item scroll: ", path, " is not JSON; the '", CategoryFileName(category),
                       "' button opens no scroll");
    return nullptr;
  }
  return &BuildItemScroll(scene, parent, category, *data, style ? *style : json::object(), halfWidth,
                          std::move(lift));
}

C_ClickItemsBuyController& BuildItemMarks(engine::Scene& scene, Transform& parent) {
  GameObject& go = scene.CreateObject("ClickItemsBuy", &parent);
  auto& marks = go.AddComponent<C_ClickItemsBuyController>();
  marks.s_info = C_ClickItemsBuyController::f_LoadDefaults();
  // The link may be called after the marks are gone; through the reference it then does nothing.
  // f_Init is not run here but when the link is called, and a later BuildItemMarks replaces the
  // link.
  engine::Ref<C_ClickItemsBuyController> ref = &marks;
  SalonLinks().f_initClickInfo = [ref] {
    if (C_ClickItemsBuyController* m = ref.get()) m->f_Init();
  };
  return marks;
}
