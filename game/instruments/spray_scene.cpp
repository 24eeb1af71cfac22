/*
 * Fills the colour station from the parsed colour data. BuildColourStation loads that data and the
 * gradient list once and hands them down: the sprays come first, then the makeup frames, then,
 * when there is a roster, the pupil shapes and the hair top. The sprays and frames hang under
 * transforms the salon already has, and pointers to them go to the controller, its buttons and the
 * spray group, so the stations must be in ctrl.s_gbi before the call. A missing station is logged
 * and skipped, and the other steps still run.
 */
#include "game/instruments/spray_scene.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/raycast.h"
#include "engine/render/resources.h"
#include "game/characters/character.h"
#include "game/characters/character_controller.h"
#include "game/characters/hair_data.h"
#include "game/characters/hair_top.h"
#include "game/instruments/instrument_controller.h"
#include "game/instruments/spray.h"
#include "game/instruments/spray_detect.h"
#include "game/instruments/spray_group.h"
#include "game/pickers/frame_color_make_up.h"
#include "game/pickers/frame_color_scene.h"
#include "game/pickers/frame_color_spray.h"
#include "game/pickers/frame_gradient.h"
#include "game/shell/particle_data.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using nlohmann::json;

namespace {

GameObject& Child(engine::Scene& scene, const std::string& name, Transform* parent,
                  engine::Vec3 at = {0, 0, 0}) {
  GameObject& go = scene.CreateObject(name, parent);
  go.transform().SetLocalPosition(at);
  return go;
}

// An absent file and broken JSON both give an empty list: parsing runs with exceptions off, so bad
// text comes back as a discarded value instead of throwing.
std::vector<S_HairGradient> Gradients() {
  std::optional<std::string> text = engine::Resources::ReadText("data/hair_gradients.json");
  if (!text) return {};
  RecordJson j = RecordJson::parse(*text, nullptr, false);
  return j.is_discarded() ? std::vector<S_HairGradient>{} : ReadGradients(j);
}

// A can standing on the spray group: a slot at its place with the shadow and the can (body, tinted
// band, puff) that the lift moves.
template <class T>
T& BuildCan(engine::Scene& scene, const S_ColourData& data, Transform& slot, int i) {
  const json& c = data.Section("cans");
  // Can 0 stands left of the slot's centre and can 1 right of it. The data replaces this only with
  // a list of exactly two entries whose own entry is a number; otherwise the default of 0.13 to
  // either side stays.
  const float x = i == 0 ? -0.13f : 0.13f;
  float at = x;
  if (c.contains("x") && c["x"].is_array() && c["x"].size() == 2 && c["x"][i].is_number())
    at = c["x"][i].get<float>();
  const float height = data.Number(c, "height", 0.3f);
  GameObject& place =
      Child(scene, "CanSlot_" + std::to_string(i), &slot, {at, data.Number(c, "y", 0.04f), -0.01f});
  // The shadow hangs under the place, not under the can, so it stays down while the can is lifted.
  // Its offset and size follow the can's height: 0.3 puts it 0.135 below the place at a size of
  // 0.066.
  GameObject& shadow = Child(scene, "Shadow", &place.transform(), {0, -height * 0.45f, 0});
  data.Draw(shadow, "Sprite/Salon/button_shadow", height * 0.22f, -1);
  GameObject& can = Child(scene, "Can_" + std::to_string(i), &place.transform());
  // The picture shakes on its own ("Work"), under the can that the lift and hover move.
  GameObject& picture = Child(scene, "Picture", &can.transform());
  data.Draw(picture, data.Art(data.Text(c, "body", "can_body")), height, 0);
  // The band is a separate picture of the same height, one order above the body, so it can be
  // tinted without colouring the can. As a child of the picture it shakes along with it.
  auto& band = data.Draw(Child(scene, "Band", &picture.transform(), {0, 0, -0.001f}),
                         data.Art(data.Text(c, "band", "can_band")), height, 1);
  auto& anim = can.AddComponent<engine::Animator>();
  if (c.contains("anim") && c["anim"].is_object())
    anim.SetController(
        engine::AnimatorController::FromJson(c["anim"].dump(), "data/colour_frames.json:cans.anim"));
  GameObject& puff = Child(scene, "Puff", &can.transform(), {0.06f, height * 0.4f, 0});
  engine::ParticleSystem& ps =
      AddParticleEffect(puff, c.contains("puff") ? c["puff"] : json::object(), data.Layer().c_str());
  ps.SetSortingOrder(data.Order() + 8);
  T& spray = can.AddComponent<T>();
  spray.mt_trans = &can.transform();
  spray.mt_shadow = &shadow.transform();
  // The renderer given to the can is the band's, not the body's, so colour or sprite changes made
  // through it leave the body as it is.
  spray.ms_spriteRenderer = &band;
  spray.mp_particle = &ps;
  spray.m_idSound = static_cast<int>(data.Number(c, "sound", 7));
  spray.ma_anim = &anim;
  return spray;
}

// The spray that follows the finger, with its circle, mist and held can.
C_SprayDetect& BuildDetect(engine::Scene& scene, const S_ColourData& data, Transform* parent, bool gradient,
                           C_Spray* can) {
  const json& s = data.Section("spray");
  // Until the first stroke the held can waits beside the client, off her face.
  const Vec2 rest = data.Pair(s, "rest", {0.7f, 0.1f});
  GameObject& go = Child(scene, gradient ? "SprayGradient" : "Spray", parent,
                         {rest.x, rest.y, data.Number(s, "depth", -1)});
  // The circle sits on the nozzle object itself, so it moves with the transform set as mt_trans
  // below.
  auto& circle = go.AddComponent<engine::CircleCollider2D>();
  circle.SetRadius(data.Number(s, "radius", 0.11f));
  GameObject& mist = Child(scene, "Mist", &go.transform());
  engine::ParticleSystem& ps =
      AddParticleEffect(mist, s.contains("mist") ? s["mist"] : json::object(), data.Layer().c_str());
  ps.SetSortingOrder(data.Order() + 9);
  // The system plays from the start with emission off, so no mist appears until emission is
  // switched on.
  ps.settings().emission = false;
  ps.Play();
  const Vec2 at = data.Pair(s, "picture", {0.13f, 0.2f});
  const float height = data.Number(s, "picture_height", 0.3f);
  // The held can's picture is a child set off from the nozzle and tilted, by default 0.13 right
  // and 0.2 up at 35 degrees, so the spraying point is not covered by the can's middle.
  GameObject& picture = Child(scene, "Picture", &go.transform(), {at.x, at.y, 0});
  picture.transform().SetLocalEulerAngles({0, 0, data.Number(s, "picture_angle", 35)});
  data.Draw(picture, data.Art("can_body"), height, 10);
  auto& band = data.Draw(Child(scene, "Band", &picture.transform()), data.Art("can_band"), height, 11);
  auto& detect = go.AddComponent<C_SprayDetect>();
  detect.mt_trans = &go.transform();
  detect.mp_particle = &ps;
  detect.mc_colliderCircle = &circle;
  detect.c_spray = can;
  detect.m_gradient = gradient;
  detect.ms_band = &band;
  // Comes after the pointers above are filled in, so the spray is complete before its first
  // f_Activ call, and it starts out not chosen.
  detect.f_Activ(false);
  return detect;
}

void BuildSprays(engine::Scene& scene, C_InstrumentController& ctrl, const S_ColourData& data,
                 Transform* salonRoot, int gradients) {
  const size_t station = C_InstrumentController::kSprayStation;
  // The size and empty checks come before the indexing, and dynamic_cast turns a first button of
  // another type into null, so all three cases end in the warning below.
  C_SparayGroup* group = station < ctrl.s_gbi.size() && !ctrl.s_gbi[station].a_buttonInstrument.empty()
                             ? dynamic_cast<C_SparayGroup*>(ctrl.s_gbi[station].a_buttonInstrument[0])
                             : nullptr;
  // The cans hang on the group's parent and the pickers on the parent above it, so the group must
  // sit at least two levels deep. Without that nothing is built and the two spray entries are not
  // set.
  Transform* slot = group ? group->transform().parent() : nullptr;
  Transform* panel = slot ? slot->parent() : nullptr;
  if (!group || !panel) {
    engine::LogWarning("colour station: station 3 has no spray group; the sprays are left out");
    return;
  }
  // The cans stand on the group's disc instead of its icon; the whole group takes the tap.
  if (Transform* icon = group->transform().Find("Icon")) icon->gameObject().SetActive(false);
  const json& c = data.Section("cans");
  if (group->mc_collider) {
    const Vec2 box = data.Pair(c, "box", {0.58f, 0.46f}), centre = data.Pair(c, "box_center", {0, 0.08f});
    group->mc_collider->SetSize({box.x, box.y, 0.1f});
    group->mc_collider->SetCenter({centre.x, centre.y, 0});
  }
  C_Spray& plain = BuildCan<C_Spray>(scene, data, *slot, 0);
  C_SprayGradient& gradient = BuildCan<C_SprayGradient>(scene, data, *slot, 1);
  // The art is numbered from 1 but the list from 0: with three gradients, the pictures ending in
  // 1, 2 and 3 land in ms_sprite[0], [1] and [2].
  for (int g = 1; g <= gradients; ++g)
    gradient.ms_sprite.push_back(engine::Resources::LoadSprite(
        data.Art(data.Text(c, "gradient_band", "can_band_gradient_") + std::to_string(g))));
  // The gradient pictures bring their own colours, so the band's tint is set to white to leave
  // them unchanged.
  gradient.ms_spriteRenderer->SetColor(engine::Color::White());
  // Both arrays must keep the order plain, gradient, because the group indexes them with m_color ?
  // 1 : 0. Each picker is given its own can.
  group->c_spray = {&plain, &gradient};
  group->c_frame = {&BuildSprayPalette(scene, panel, data, &plain),
                    &BuildGradientFrame(scene, panel, data, &gradient, gradients)};
  for (A_ChoicePanel* f : group->c_frame) ctrl.c_frame.push_back(f);

  // Grows the list to at least 14 entries so that the two spray entries can be assigned by index.
  // A longer list keeps its length, and entries already there are untouched.
  ctrl.a_instrument.resize(std::max<size_t>(ctrl.a_instrument.size(), 14));
  ctrl.a_instrument[C_InstrumentController::kPlainSprayEntry] =
      &BuildDetect(scene, data, salonRoot, false, &plain);
  ctrl.a_instrument[C_InstrumentController::kGradientSprayEntry] =
      &BuildDetect(scene, data, salonRoot, true, &gradient);
}

// Gives each makeup button whose category is a colour its own frame. The category is read from the
// salon data, the button from the controller, and the two are paired by position, so both lists
// must be in the same order.
void BuildMakeUpFrames(engine::Scene& scene, C_InstrumentController& ctrl, const S_ColourData& data,
                       const json& salonData) {
  constexpr size_t kMakeUpStation = 4;
  if (kMakeUpStation >= ctrl.s_gbi.size()) {
    engine::LogWarning("colour frames: there is no makeup station; its frames are left out");
    return;
  }
  // Stays null when the salon data has no buttons for this station; the loop below tests it first
  // and then does nothing.
  const json* buttons = nullptr;
  if (salonData.contains("stations") && salonData["stations"].is_array() &&
      salonData["stations"].size() > kMakeUpStation &&
      salonData["stations"][kMakeUpStation].contains("buttons"))
    buttons = &salonData["stations"][kMakeUpStation]["buttons"];
  const auto& list = ctrl.s_gbi[kMakeUpStation].a_buttonInstrument;
  const std::pair<const char*, E_ScrollChoiseCategory> colours[] = {
      {"lipstick", E_ScrollChoiseCategory::lipstick},
      {"bruchCheeks", E_ScrollChoiseCategory::bruchCheeks},
      {"brow", E_ScrollChoiseCategory::brow},
      {"brushEylids", E_ScrollChoiseCategory::brushEylids},
      {"lenses", E_ScrollChoiseCategory::lenses}};
  // Stops at the end of the shorter list: six entries in the data and five buttons give five
  // rounds.
  for (size_t i = 0; buttons && buttons->is_array() && i < buttons->size() && i < list.size(); ++i) {
    const json& b = (*buttons)[i];
    A_ButtonInstrument* button = list[i];
    if (!button || !b.is_object() || !b.contains("category") || !b["category"].is_string()) continue;
    const std::string category = b["category"].get<std::string>();
    // A category outside this table matches nothing, and its button gets no frame here.
    for (const auto& [name, kind] : colours) {
      if (category != name) continue;
      Transform* slot = button->transform().parent();
      C_FrameColorMakeUp& frame = BuildMakeUpFrame(scene, slot ? slot->parent() : nullptr, data, kind);
      // The frame is registered twice: with the button that it belongs to, and in the controller's
      // list, which also holds the spray pickers.
      button->c_frameColor = &frame;
      ctrl.c_frame.push_back(&frame);
    }
  }
}

// The lens pupil shapes join every salon figure's own pupil (shape 0).
void AddPupilShapes(const S_ColourData& data, C_CharcaterController& roster) {
  const json& lens = data.Section("lens");
  std::vector<engine::SpritePtr> shapes;
  // Starts at 1 because entry 0 stands for the pupil each figure already has. Entries that are not
  // strings are skipped.
  if (lens.contains("pupils") && lens["pupils"].is_array())
    for (size_t i = 1; i < lens["pupils"].size(); ++i)
      if (lens["pupils"][i].is_string())
        shapes.push_back(engine::Resources::LoadSprite(data.Art(lens["pupils"][i].get<std::string>())));
  // The shapes are loaded once and appended to every figure, behind the sprites it already has, so
  // existing indices keep their meaning. A second call would append them again.
  for (const engine::Ref<C_Character>& c : roster.c_character)
    if (C_Character* figure = c.get())
      figure->ms_pupilSprite.insert(figure->ms_pupilSprite.end(), shapes.begin(), shapes.end());
}

void BuildHairTop(engine::Scene& scene, C_CharcaterController& roster,
                  std::vector<S_HairGradient> gradients) {
  auto& top = scene.CreateObject("HairTop").AddComponent<C_HairTop>();
  top.ml_gradients = std::move(gradients);
  // The id handed to f_AddPart is the figure's index in the roster. An empty place is skipped
  // without shifting the ids: with place 1 empty, the figures at 0 and 2 keep 0 and 2.
  for (size_t id = 0; id < roster.c_character.size(); ++id) {
    C_Character* figure = roster.c_character[id].get();
    if (!figure) continue;
    for (const char* part : {"Pose/Head/hair_back", "Pose/Head/fringe"}) {
      Transform* t = figure->transform().Find(part);
      auto* sr = t ? t->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
      if (!sr || !sr->sprite()) continue;
      // The part's vector source is looked up by the sprite's name plus .svg. When it can't be
      // read, the part is still added, with empty text.
      std::optional<std::string> svg = engine::Resources::ReadText(sr->sprite()->name() + ".svg");
      top.f_AddPart(static_cast<int>(id), sr, svg.value_or(""));
    }
  }
}

}  // namespace

void BuildColourStation(engine::Scene& scene, C_InstrumentController& ctrl, const json& salonData,
                        Transform* salonRoot, C_CharcaterController* roster) {
  const S_ColourData data = LoadColourData();
  std::vector<S_HairGradient> gradients = Gradients();
  // The gradient count is taken here, before the list is moved into the hair top at the end.
  // Swapping these steps would leave the sprays with a count from a moved-from list.
  BuildSprays(scene, ctrl, data, salonRoot, static_cast<int>(gradients.size()));
  BuildMakeUpFrames(scene, ctrl, data, salonData);
  if (roster) {
    AddPupilShapes(data, *roster);
    BuildHairTop(scene, *roster, std::move(gradients));
  }
}
