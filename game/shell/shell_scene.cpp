/*
 * Builds the whole game scene from one JSON object: sorting layers, camera, controllers, stages,
 * buttons, fader, sparkle and intro, then the roster, gifts, salon, items and photo parts through
 * their own builders. The order matters, as later steps use what earlier ones made: sprites need
 * their layers, buttons need the camera and anchors, and the other builders receive a manager
 * whose stages, sound, buttons and intro are already set. Most values are read with a default, so
 * a sparse file still gives a scene.
 */
#include "game/shell/shell_scene.h"

#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/raycast.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/resources.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/characters/roster_scene.h"
#include "game/gifts/gift_button_timer.h"
#include "game/gifts/gifts_scene.h"
#include "game/items/items_scene.h"
#include "game/photo/photo_scene.h"
#include "game/pickers/react_click_scroll.h"
#include "game/scene/salon_scene.h"
#include "game/shell/back_key.h"
#include "game/shell/button_menu.h"
#include "game/shell/click_particle.h"
#include "game/shell/fader.h"
#include "game/shell/game_manager.h"
#include "game/shell/intro.h"
#include "game/shell/particle_data.h"
#include "game/shell/player_prefs.h"
#include "game/shell/scene_data.h"
#include "game/shell/screen_shape.h"
#include "game/shell/sound.h"
#include "game/shell/sound_catalog.h"
#include "game/shell/stage_album.h"
#include "game/shell/stage_game.h"
#include "game/shell/stage_start.h"
#include "game/shell/touch_controller.h"
#include "game/shell/ui.h"

using engine::GameObject;
using engine::Scene;
using engine::Vec3;
using nlohmann::json;

namespace {

// Reads a value of the expected type, or the fallback with a log line naming the field.
template <class T>
T Field(const json& obj, const char* key, T fallback) {
  // An absent key is normal and returns the fallback silently; just a value of the wrong type is
  // logged.
  if (!obj.is_object() || !obj.contains(key)) return fallback;
  const json& v = obj[key];
  // bool has to be tested first because it also counts as arithmetic in C++. In the numeric branch
  // a JSON true would fail is_number and be rejected.
  if constexpr (std::is_same_v<T, bool>) {
    if (v.is_boolean()) return v.get<bool>();
  } else if constexpr (std::is_arithmetic_v<T>) {
    if (v.is_number()) return v.get<T>();
  } else {
    if (v.is_string()) return v.get<std::string>();
  }
  engine::LogWarning("game_scene.json: field '", key, "' has the wrong type; using the default");
  return fallback;
}

// Two numbers are enough: [0.3, 0.2] gives (0.3, 0.2, 0). Null or a malformed array gives the
// fallback, so callers can pass an empty json for a missing key.
Vec3 Triple(const json& v, Vec3 fallback = {0, 0, 0}) {
  if (!v.is_array() || v.size() < 2 || !v[0].is_number() || !v[1].is_number()) return fallback;
  return {v[0].get<float>(), v[1].get<float>(), v.size() > 2 && v[2].is_number() ? v[2].get<float>() : 0.0f};
}

// Made per scene, not kept in a static: a texture belongs to the renderer that made it, and a later engine
// (the next test, a restarted program) has another.
engine::SpritePtr WhiteSprite() {
  return engine::Sprite::Create(engine::Texture::FromImage(engine::Image(4, 4, {255, 255, 255, 255})),
                                std::nullopt, {0.5f, 0.5f}, 4);
}

// A full-screen black cover on `layer`, transparent until driven.
engine::SpriteRenderer& AddCover(GameObject& go, const char* layer, float alpha) {
  // The sprite is white so that the tint alone decides the colour, which lets the intro recolour
  // its backdrop. At 100 by 100 units it reaches far past a view 2 units high, whatever the
  // screen's shape.
  auto& sr = go.AddComponent<engine::SpriteRenderer>(WhiteSprite());
  sr.SetDrawMode(engine::SpriteDrawMode::Sliced);
  sr.SetSize({100, 100});
  sr.SetColor({0, 0, 0, alpha});
  sr.SetSortingLayer(layer);
  return sr;
}

engine::SpriteRenderer& AddSprite(GameObject& go, const std::string& path, const char* layer, int order = 0) {
  auto& sr = go.AddComponent<engine::SpriteRenderer>(engine::Resources::LoadSprite(path));
  sr.SetSortingLayer(layer);
  sr.SetSortingOrder(order);
  return sr;
}

E_Buttons ButtonAction(const std::string& name) {
  static const std::map<std::string, E_Buttons> names = {
      {"quit", E_Buttons::quit},
      {"zelk", E_Buttons::zelk},
      {"rate", E_Buttons::rate},
      {"sound", E_Buttons::sound},
      {"galary", E_Buttons::galary},
      {"home", E_Buttons::home},
      {"photo", E_Buttons::photo},
      {"newCharacter", E_Buttons::newCharacter},
      {"lastCharacter", E_Buttons::lastCharacter},
      {"returnChoise", E_Buttons::returnChoise},
      {"language", E_Buttons::language},
      {"menu", E_Buttons::menu},
      {"present", E_Buttons::present},
  };
  // The match is exact, capitals included. An unlisted name still gives a button, one that is
  // drawn but bound to the value below.
  auto it = names.find(name);
  if (it != names.end()) return it->second;
  engine::LogWarning("game_scene.json: unknown button action '", name, "'");
  return E_Buttons::language;  // a value with no action
}

// Makes one button under its anchor: picture, hit area, component and layout. T must offer
// C_Button's fields, as the body fills them in. The action text serves three ends: the object's
// name, the picture's file name and the action looked up in ButtonAction.
template <class T>
T& MakeButton(Scene& scene, const json& b, engine::Transform* anchor, float size) {
  std::string action = Field<std::string>(b, "action", "");
  GameObject& go = scene.CreateObject("Button_" + action, anchor);
  go.SetTag("Input");
  // An entry may carry a "portrait" offset for an upright screen; the button moves when the screen turns.
  engine::Transform* trans = &go.transform();
  auto& sr = AddSprite(go, "Sprite/UI/Buttons/" + action, "UI");
  // Button art is drawn a little larger than its hit area's nominal size; scale it to `size`.
  engine::Vec2 drawn = sr.drawnSize();
  // The height becomes `size` and the width follows the art's proportions: art 0.5 by 0.4 at size
  // 0.26 is drawn 0.325 by 0.26. Art of zero height is left alone, which avoids dividing by zero.
  if (drawn.y > 0) {
    sr.SetDrawMode(engine::SpriteDrawMode::Sliced);
    sr.SetSize({size * drawn.x / drawn.y, size});
  }
  auto& box = go.AddComponent<engine::BoxCollider3D>();
  // The hit area is a square of side `size`, however wide the picture is.
  box.SetSize({size, size, 0.1f});
  T& button = go.AddComponent<T>();
  button.e_enum = ButtonAction(action);
  button.mt_trans = &go.transform();
  button.mc_collider = &box;
  // f_Follow runs the layout at once, so this also sets the first position. The JSON entry is
  // captured by copy because the layout runs again long after the scene data is gone; the
  // transform pointer stays good because entries last as long as the button, which sits on the
  // same object.
  C_ScreenFollower::f_Follow(button, [trans, b](const S_ScreenShape& shape) {
    const Vec3 off = Triple(f_ForShape(b, shape.portrait).value("offset", json()));
    trans->SetLocalPosition({off.x, off.y, 0});
  });
  return button;
}

}  // namespace

C_GameMananger* BuildShellScene(Scene& scene) {
  return BuildShellScene(scene, ReadSceneData("game_scene.json", "building a bare scene"));
}

C_GameMananger* BuildShellScene(Scene& scene, const json& data) {
  // section returns references, so the empty object needs a name and must live as long as they do.
  // A missing or mistyped section then reads as one with no keys.
  const json empty = json::object();
  auto section = [&](const char* key) -> const json& {
    return data.contains(key) && data[key].is_object() ? data[key] : empty;
  };

  for (auto& [name, value] : section("sorting_layers").items()) {
    // A name that is already registered keeps its value, so building a scene again does not
    // register it twice.
    if (value.is_number_integer() && !engine::SortingLayers::Has(name))
      engine::SortingLayers::Register(name, value.get<int>());
  }
  // The code below places sprites on these layers by name, so those the data leaves out are
  // registered with 0.
  for (const char* layer : {"Background", "Stage", "UI", "Intro", "Sparkle", "Fader"}) {
    if (!engine::SortingLayers::Has(layer)) engine::SortingLayers::Register(layer, 0);
  }

  // Camera.
  const json& cam = section("camera");
  // The camera comes before the buttons and the intro: C_ScreenFollower lives on it, and the
  // intro's scale is taken from its visible width.
  GameObject& camObj = scene.CreateObject("Main Camera");
  camObj.SetTag("MainCamera");
  camObj.transform().SetLocalPosition({0, 0, Field(cam, "z", -10.0f)});
  camObj.AddComponent<engine::Camera>().SetBackgroundColor(
      engine::Color::FromHex(Field<std::string>(cam, "background", "#fffaf5").c_str()));

  // Controllers.
  GameObject& root = scene.CreateObject("GameManager");
  auto& manager = root.AddComponent<C_GameMananger>();
  auto& touch = root.AddComponent<C_TouchController>();
  // Input starts closed unless the data opens it, and f_ScreenSettled stays false for as long as
  // m_clik does.
  touch.m_clik = Field(section("touch"), "start_enabled", false);
  auto& prefs = root.AddComponent<C_PlayerPrefs>();
  // Must be set before C_PlayerPrefs::f_Init runs, since that is where the flag is read.
  prefs.m_clear = Field(section("player_prefs"), "clear", false);
  manager.c_playerPrefs = &prefs;

  C_Sound& sound = AddSoundPlayer(root);
  std::string catalog = Field<std::string>(section("sound"), "catalog", "data/sound_catalog.json");
  // A missing catalogue is logged but the sound player stays, so the manager's c_sound is set
  // either way.
  if (auto cat = engine::Resources::ReadJson(catalog)) {
    LoadSoundCatalog(sound, *cat);
  } else {
    engine::LogError("game scene: sound catalogue '", catalog, "' is missing; the game is silent");
  }
  manager.c_sound = &sound;

  // Stages, in the order the manager relies on: start, album, salon.
  const json stages = data.contains("stages") && data["stages"].is_array() ? data["stages"] : json::array();
  // Slots go by kind, not by order in the file: a salon listed first still lands at index 2. A
  // kind that is absent leaves null in its slot, and the manager's list keeps three entries.
  A_Level* levels[3] = {nullptr, nullptr, nullptr};
  for (const json& st : stages) {
    std::string kind = Field<std::string>(st, "kind", "");
    GameObject& go = scene.CreateObject(Field<std::string>(st, "name", "Stage_" + kind));
    std::string bg = Field<std::string>(st, "background", "");
    if (!bg.empty()) {
      GameObject& bgObj = scene.CreateObject("Background", &go.transform());
      AddSprite(bgObj, bg, "Background")
          .SetColor(engine::Color::FromHex(Field<std::string>(st, "tint", "#ffffff").c_str()));
    }
    if (kind == "start") {
      levels[0] = &go.AddComponent<C_MG_Start>();
    } else if (kind == "album") {
      levels[1] = &go.AddComponent<C_MG_Albom>();
    } else if (kind == "salon") {
      levels[2] = &go.AddComponent<C_MG_Game>();
    } else {
      // The object and its background were made above and stay in the scene; it just gets no stage
      // component and no slot.
      engine::LogWarning("game_scene.json: stage of unknown kind '", kind, "'");
    }
  }
  manager.a_levels.assign(levels, levels + 3);

  // Button layer.
  GameObject& uiObj = scene.CreateObject("UI");
  auto& ui = uiObj.AddComponent<C_UI>();
  uiObj.AddComponent<C_BackKey>();
  ui.mt_leftAnchor = &scene.CreateObject("LeftAnchor", &uiObj.transform()).transform();
  ui.mt_rightAnchor = &scene.CreateObject("RightAnchor", &uiObj.transform()).transform();
  ui.PlaceAnchors();
  float size = Field(data, "button_size", 0.26f);
  auto anchorOf = [&](const json& b) {
    // Every value other than "right", a missing one included, means the left anchor.
    return Field<std::string>(b, "anchor", "left") == "right" ? ui.mt_rightAnchor.get()
                                                              : ui.mt_leftAnchor.get();
  };
  if (data.contains("buttons") && data["buttons"].is_array()) {
    for (const json& b : data["buttons"]) {
      int pos = Field(b, "position", -1);
      // The position is the index into c_buttons, so the range check also limits how far the list
      // below can grow.
      if (pos < 0 || pos > 63) {
        engine::LogWarning("game_scene.json: button without a valid position");
        continue;
      }
      // Gaps are filled with null: a first button at position 5 makes six entries, with 0 to 4
      // null until a button claims them. Code that walks the list has to expect null.
      if (static_cast<int>(ui.c_buttons.size()) <= pos) ui.c_buttons.resize(pos + 1, nullptr);
      // The present button carries the countdown to the next daily gift.
      if (Field<std::string>(b, "action", "") == "present") {
        ui.c_buttons[pos] = &MakeButton<C_GiftButtonTimer>(scene, b, anchorOf(b), size);
      } else {
        ui.c_buttons[pos] = &MakeButton<C_Button>(scene, b, anchorOf(b), size);
      }
    }
  }
  C_ButtonMenu* menuButton = nullptr;
  if (data.contains("menu_button") && data["menu_button"].is_object()) {
    const json& m = data["menu_button"];
    auto& menu = MakeButton<C_ButtonMenu>(scene, m, anchorOf(m), size);
    // Set again because the entry's action may name something else; that text still picks the
    // picture. The menu button stays out of c_buttons and is kept for the strip hookup below.
    menu.e_enum = E_Buttons::menu;
    menuButton = &menu;
  }
  manager.c_ui = &ui;

  // The game's fader.
  GameObject& faderObj = scene.CreateObject("Fader");
  auto& fader = faderObj.AddComponent<C_Fader>();
  // Alpha 0 leaves the screen visible until the fader is driven.
  fader.m_spRen = &AddCover(faderObj, "Fader", 0);

  // The sparkle under the finger.
  if (data.contains("click_particles") && data["click_particles"].is_array()) {
    GameObject& sparkle = scene.CreateObject("ClickParticle");
    auto& click = sparkle.AddComponent<C_ClikParticle>();
    // Stops at the shorter of the two lists, so effects beyond the slots of mp_particle are
    // ignored.
    for (size_t i = 0; i < click.mp_particle.size() && i < data["click_particles"].size(); ++i) {
      GameObject& fx = scene.CreateObject("Effect", &sparkle.transform());
      click.mp_particle[i] = &AddParticleEffect(fx, data["click_particles"][i], "Sparkle");
    }
  }

  // Intro.
  const json& intro = section("intro");
  GameObject& introObj = scene.CreateObject("Intro");
  auto& c_intro = introObj.AddComponent<C_Intro>();
  // The intro's own backdrop hides the stages and buttons behind it.
  GameObject& backdrop = scene.CreateObject("Backdrop", &introObj.transform());
  engine::SpriteRenderer& back = AddCover(backdrop, "Intro", 1);
  back.SetColor(engine::Color::FromHex(Field<std::string>(intro, "backdrop", "#fff4e6").c_str()));
  // Puts the backdrop under the emblem at 1 and the icons from 2 up, all on the same layer.
  back.SetSortingOrder(-1);
  GameObject& coverObj = scene.CreateObject("Cover", &introObj.transform());
  c_intro.ms_sr = &AddCover(coverObj, "Intro", 1);
  c_intro.ms_sr->SetSortingOrder(1000);  // over the icons: they show as it fades and go as it returns
  std::string emblem = Field<std::string>(intro, "emblem", "");
  if (!emblem.empty()) {
    GameObject& e = scene.CreateObject("Emblem", &introObj.transform());
    e.transform().SetLocalScale(Field(intro, "emblem_scale", 1.0f));
    AddSprite(e, emblem, "Intro", 1);
  }
  if (intro.contains("icons") && intro["icons"].is_array()) {
    // Each icon is drawn one step above the one before it, so later entries cover earlier ones.
    int order = 2;
    for (const json& icon : intro["icons"]) {
      std::string path = Field<std::string>(icon, "sprite", "");
      GameObject& go = scene.CreateObject("Icon", &introObj.transform());
      AddSprite(go, path, "Intro", order++);
      // The three lists are filled together and share an index, so entry i of each belongs to the
      // same icon. A missing start or done reads as 0, 0, 0.
      c_intro.mt_icons.push_back(&go.transform());
      c_intro.m_startPos.push_back(Triple(icon.value("start", json())));
      c_intro.m_donePos.push_back(Triple(icon.value("done", json())));
    }
  }
  // Designed for a landscape screen about 2.7 units wide; a narrower (portrait) screen shrinks it to fit.
  float designWidth = Field(intro, "design_width", 2.7f);
  if (engine::Camera* cam = engine::Camera::main()) {
    float visible = cam->VisibleWorldRect().width;
    // The intro is only ever shrunk. With 1.35 units visible of a design width of 2.7 it is scaled
    // to 0.5, while a 16:9 landscape view, about 3.56 wide, leaves it at full size.
    if (visible > 0 && visible < designWidth) introObj.transform().SetLocalScale(visible / designWidth);
  }
  // Hidden once it is complete; the manager gets the pointer to show it by.
  introObj.SetActive(false);
  manager.c_intro = &c_intro;

  BuildRosterScene(scene, manager);
  // A finger that goes down on the client strip, to swipe or to pick, folds the menu in.
  auto* start = manager.a_levels.empty() ? nullptr : dynamic_cast<C_MG_Start*>(manager.a_levels[0]);
  if (start && start->mg_chcracterScroll && menuButton)
    start->mg_chcracterScroll->AddComponent<C_ReactClikScroll>().c_button = menuButton;
  BuildGiftsScene(scene, manager);
  BuildSalonScene(scene, manager);
  BuildItemsScene(scene, manager);
  BuildPhotoScene(scene, manager);
  // The manager is a component of the GameManager object in the scene, so the caller gets a
  // pointer to use, not to delete.
  return &manager;
}
