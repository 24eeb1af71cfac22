/*
 * Keeps the spray's colour, the palette's slots and the stored slots in step. f_Init loads the
 * slots from C_PlayerPrefs and sizes the arrays that the other methods index, so it has to run
 * first. A tap on a slot goes through C_FrameColorButton::f_Down to f_SetColor; a pick arrives in
 * f_DoneRay, which fills and stores the chosen slot. Both write the shared spray colour first and
 * then call f_SetNewColor on the spray. m_usedColorId is the chosen slot, -1 for none.
 */
#include "game/pickers/frame_color_spray.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "game/instruments/instrument_controller.h"
#include "game/instruments/spray.h"
#include "game/shell/player_prefs.h"

using engine::Color;
using engine::Vec2;

namespace {

// Without a controller this gives a static white, so callers can read and write through the
// reference untested; a colour written there stays for later reads.
Color& SprayColour() {
  static Color none = Color::White();
  C_InstrumentController* ctrl = C_InstrumentController::mc_this.get();
  return ctrl ? ctrl->mc_usedColorSpray : none;
}

// The place of "no marker": below the screen, so the marker hides on the next drag.
constexpr Vec2 kFirstPos{0, -5};

}  // namespace

// --- slot buttons ---

void C_FrameColorButton::f_SetColor(const Color& _color, Vec2 _pos) {
  if (ms_sr) ms_sr->SetColor(_color);
  m_pos = _pos;
}

void C_FrameColorButton::f_ActivImage() {
  for (engine::GameObject* g : mg_image)
    if (g) g->SetActive(false);
  if (engine::GameObject* shown = mg_image[m_used ? 1 : 0]) shown->SetActive(true);
}

// The frame answers with a filled slot's own colour, or with the current spray colour for an empty
// one. An empty slot turns filled here only in the button's look; the frame's m_usedColor follows
// with the next pick in f_DoneRay.
void C_FrameColorButton::f_Down(Vec2 /*_pos*/) {
  if (!c_frame) return;
  const Color c = c_frame->f_SetColor(m_id, m_pos);
  if (ms_sr) ms_sr->SetColor(c);
  m_used = true;
  f_ActivImage();
}

// --- the palette ---

int C_FrameColorSparay::f_SlotCount() const {
  return std::min<int>(kSlots, static_cast<int>(c_button.size()));
}

void C_FrameColorSparay::f_Init() {
  // Sized to kSlots even when there are fewer buttons, so an index below f_SlotCount() fits: 7
  // buttons give 5 slots, 3 give 3.
  mc_buttonColor.assign(kSlots, Color{0, 0, 0, 0});
  m_usedColor.assign(kSlots, false);
  m_colorPos.assign(kSlots, Vec2{0, 0});
  if (c_button.size() > static_cast<size_t>(kSlots))
    engine::LogWarning("C_FrameColorSparay: ", c_button.size(), " slot buttons; only the first ", kSlots,
                       " remember colours");
  const int count = f_SlotCount();
  C_PlayerPrefs::f_InitFrameColor(count);
  m_firstWork = C_PlayerPrefs::f_GetFirstFrame();
  for (int i = 0; i < count; ++i) {
    const auto s = static_cast<size_t>(i);
    m_usedColor[s] = C_PlayerPrefs::f_GetUsedColor(i);
    C_FrameColorButton* b = c_button[s];
    if (m_usedColor[s]) {
      const std::string text = C_PlayerPrefs::f_GetColor(i);
      Color c;
      if (Color::TryParseHtml(text, c)) {
        mc_buttonColor[s] = c;
        m_colorPos[s] = {C_PlayerPrefs::f_GetColorPosX(i), C_PlayerPrefs::f_GetColorPosY(i)};
      } else {
        engine::LogWarning("C_FrameColorSparay: slot ", i, " holds '", text,
                           "', which is no colour; it reads as transparent black");
      }
    }
    if (!b) continue;
    b->m_used = m_usedColor[s];
    if (b->m_used) b->f_SetColor(mc_buttonColor[s], m_colorPos[s]);
    b->f_ActivImage();
  }
  // Reset by hand, because f_SetColor(-1) returns early: it hides the ring but leaves
  // m_usedColorId, spray and marker as they are.
  m_usedColorId = -1;
  f_SetColor(-1, {0, 0});
  C_FrameColor::f_Init();
}

void C_FrameColorSparay::f_SetTarget(int _idColor) {
  if (!mt_targetButton) return;
  if (_idColor < 0 || _idColor >= f_SlotCount() || !c_button[static_cast<size_t>(_idColor)]) {
    mt_targetButton->gameObject().SetActive(false);
    return;
  }
  mt_targetButton->SetParent(&c_button[static_cast<size_t>(_idColor)]->transform(), false);
  mt_targetButton->SetLocalPosition({0, 0, -0.01f});
  mt_targetButton->gameObject().SetActive(true);
}

Color C_FrameColorSparay::f_SetColor(int _idColor, Vec2 _pos) {
  if (_idColor < 0 || _idColor >= f_SlotCount()) {
    f_SetTarget(-1);
    return {0, 0, 0, 0};
  }
  m_usedColorId = _idColor;
  f_SetTarget(_idColor);
  const auto s = static_cast<size_t>(_idColor);
  // An empty slot is now the chosen one, but there is no colour to load, so spray and marker stay.
  if (!m_usedColor[s]) return SprayColour();
  const Color c = mc_buttonColor[s];
  if (ms_spriteRenderer) ms_spriteRenderer->SetColor(c);
  SprayColour() = c;
  if (c_spray) c_spray->f_SetNewColor();
  engine::Transform& marker = Marker();
  marker.SetPosition({_pos.x, _pos.y, marker.position().z});
  if (!MarkerShown() && gameObject().activeInHierarchy()) StartRoutine("IEActiv", IEActiv());
  return c;
}

void C_FrameColorSparay::f_CheckFirst() {
  // m_firstWork stays true until a finger lifts in f_DoneRay; the count test guards index 0.
  if (!m_firstWork || f_SlotCount() == 0) return;
  m_usedColor[0] = true;
  m_usedColorId = 0;
  mc_buttonColor[0] = SprayColour();
  m_colorPos[0] = kFirstPos;
  if (C_FrameColorButton* b = c_button[0]) {
    b->m_used = true;
    b->f_SetColor(mc_buttonColor[0], kFirstPos);
    b->f_ActivImage();
  }
  f_SetTarget(0);
  C_PlayerPrefs::f_SaveColor(0, mc_buttonColor[0], kFirstPos);
}

void C_FrameColorSparay::f_DoneRay(const Color& _color, bool _up) {
  const int id = m_usedColorId;
  if (id >= 0 && id < f_SlotCount()) {
    const auto s = static_cast<size_t>(id);
    const engine::Vec3 m = Marker().position();
    const Vec2 pos{m.x, m.y};
    // The slot is filled before f_SetColor reads it below; the other way round it would stop at
    // the empty-slot test or load the old colour.
    m_usedColor[s] = true;
    mc_buttonColor[s] = _color;
    m_colorPos[s] = pos;
    if (C_FrameColorButton* b = c_button[s]) {
      b->m_used = true;
      b->f_SetColor(_color, pos);
      b->f_ActivImage();
    }
    f_SetColor(id, pos);
    C_PlayerPrefs::f_SaveColor(id, _color, pos);
  }
  // Runs with or without a chosen slot. With none, a pick before the finger lifts changes nothing
  // here.
  if (_up) {
    m_firstWork = false;
    C_PlayerPrefs::f_SetFirstFrame();
    SprayColour() = _color;
    if (c_spray) c_spray->f_SetNewColor();
  }
}
