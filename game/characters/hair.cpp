/*
 * Lays out a strand and changes its direction, flip, depth, length, colour and picture as
 * instruments touch it. Direction, flip and depth go to the pivot, while length is the strand's
 * own vertical scale. m_yScaleHair holds the natural length and the scale only what is displayed,
 * so towel and comb can shorten the view without cutting. Operations that change length, form,
 * colouring or wetness end in f_RefreshSprite, which picks the matching picture. f_Init or f_Activ
 * has to run first, because the operations use the cached transforms and renderer unchecked.
 */
#include "game/characters/hair.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/resources.h"
#include "game/shell/game_random.h"

using engine::Color;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr const char* kWetRoutine = "IEShower";
// Colour of a gradient strand under the shower's darkening (the gradient picture carries its colours).
constexpr Color kWetGradientBase{0.9f, 0.9f, 0.9f, 1};

// Depth is left out, so the depth offsets computed from this distance do not feed back into the
// next distance.
float PlaneDistance(Vec3 a, Vec3 b) {
  return glm::length(Vec2(a.x - b.x, a.y - b.y));
}

}  // namespace

float C_Hair::f_Length() const {
  return mt_trans ? mt_trans->localScale().y : 0.0f;
}

void C_Hair::f_Init() {
  mt_trans = &transform();
  mt_transParent = mt_trans->parent();
  if (!mt_transParent) {
    engine::LogError("C_Hair ", gameObject().name(), ": a strand needs a pivot parent; it turns on itself");
    mt_transParent = mt_trans;
  }
  f_FitPicture(kDrawSize);
}

void C_Hair::f_FitPicture(Vec2 _size) {
  ms_hair = GetComponent<engine::SpriteRenderer>();
  if (!ms_hair) ms_hair = &gameObject().AddComponent<engine::SpriteRenderer>();
  ms_hair->SetDrawMode(engine::SpriteDrawMode::Sliced);
  ms_hair->SetSize(_size);
  // The trigger fits the picture: it hangs from the root, so its centre is half a length below.
  mc_collider = GetComponent<engine::BoxCollider2D>();
  if (!mc_collider) mc_collider = &gameObject().AddComponent<engine::BoxCollider2D>();
  mc_collider->SetSize(_size);
  mc_collider->SetOffset({0, -_size.y / 2});
  gameObject().SetTag("Hair");
}

void C_Hair::f_Activ(Color _color, const S_HairStartPosInfo& _startInfo) {
  f_Init();
  f_StopWet();
  mc_usedColor = _color;
  ms_hair->SetColor(_color);
  // The gradient goes first because f_SetPlaice looks the pictures up by m_idGardient; the other
  // way round, a plain record would keep the previous gradient's pictures.
  f_SetGradient(_startInfo.m_idGradient);
  f_SetPlaice(_startInfo.e_hairForm);

  mt_trans->SetLocalScale({mt_trans->localScale().x, _startInfo.m_startSize, 1});
  mt_transParent->SetLocalScale({static_cast<float>(_startInfo.m_startParentSize), 1, 1});
  mt_transParent->SetLocalRotation(_startInfo.m_startRotation);
  Vec3 local = mt_transParent->localPosition();
  mt_transParent->SetLocalPosition({local.x, local.y, _startInfo.m_zPosStart});

  // Read back only after the layout is applied: m_zPosTarget is a world depth and depends on the
  // pivot's new local position.
  m_xScale = mt_transParent->localScale().x;
  m_yScaleHair = mt_trans->localScale().y;
  m_zPosTarget = mt_transParent->position().z;
  m_used = m_usedCombo = false;
  f_RefreshSprite();
}

engine::Transform& C_Hair::f_Shampoo() {
  return *mt_transParent;
}

void C_Hair::f_Shower(Vec2 /*_pos*/) {
  m_used = m_usedCombo = false;
  f_SetPivotDepth(m_zPosTarget - mt_transParent->position().y / 10);
  f_SetLength(m_yScaleHair);
  mt_transParent->SetLocalRotation(engine::Quat(1, 0, 0, 0));
  f_StartWet();
}

void C_Hair::f_StartWet() {
  // A second touch restarts the five seconds instead of leaving two routines to set the colour.
  f_StopWet();
  if (!isActiveAndEnabled()) return;  // a hidden strand has no wet look to show
  m_wet = true;
  StartRoutine(kWetRoutine, IEShower());
  f_RefreshSprite();
}

engine::Routine C_Hair::IEShower() {
  // The darkening fades from 0.1 by 0.02 a second, which takes 5 s; a gradient strand goes from
  // 0.8 back to 0.9, then to white in f_Dry.
  float o = 0.1f;
  while (o > 0) {
    Color c = m_idGardient > 0 ? kWetGradientBase : mc_usedColor;
    ms_hair->SetColor({c.r - o, c.g - o, c.b - o, 1});
    co_await engine::NextFrame();
    o -= 0.02f * engine::Time::deltaTime();
  }
  f_Dry();
}

void C_Hair::f_Towel(Vec3 _pos) {
  f_SetDirection(_pos, true);
  f_PullLength(_pos);
  f_SetPivotDepth(m_zPosTarget - PlaneDistance(mt_transParent->position(), _pos) / 10);
  f_Dry();
}

void C_Hair::f_DoneTowel() {
  m_used = false;
}

void C_Hair::f_Combo(Vec3 _pos) {
  f_SetDirection(_pos, true);
  f_SetScaleX();
  f_PullLength(_pos);
}

void C_Hair::f_ComboPos(Vec2 _pos) {
  f_SetPivotDepth(m_zPosTarget - PlaneDistance(mt_transParent->position(), {_pos.x, _pos.y, 0}) / 10);
}

S_ScissorInfo C_Hair::f_Scissors(Vec3 _pos) {
  bool work = false;
  if (f_Length() > kMinLength) {
    // With natural length 1, blades 0.2 away cut to 0.84; blades 0.5 away give 2.1, which leaves
    // the length alone and reports true as well. At 0.05 the result 0.21 is raised to 0.3 and
    // false is reported.
    float cut = 4.2f * PlaneDistance(mt_trans->position(), _pos);
    if (cut < m_yScaleHair) {
      m_yScaleHair = cut;
      f_SetLength(cut);
    }
    work = true;
  }
  if (f_Length() < kMinLength) {
    m_yScaleHair = kMinLength;
    f_SetLength(kMinLength);
    work = false;
  }
  return f_CutInfo(work);
}

S_ScissorInfo C_Hair::f_CutInfo(bool _work) const {
  // The snippets show the colour of the strand that was cut.
  return {m_idGardient > 0 ? Color::White() : mc_usedColor, _work};
}

void C_Hair::f_UsedHairdryer(Vec3 _pos) {
  f_SetDirection(_pos, false);
  f_SetScaleX();
  f_SetPivotDepth(m_zPosTarget + PlaneDistance(mt_transParent->position(), _pos) / 10);
  f_Dry();
}

void C_Hair::f_HairExtensions() {
  if (f_Length() >= kMaxGrowLength) return;
  // Growth adds to the natural length, so a strand pulled short by the towel first springs back to
  // that length.
  m_yScaleHair += 0.5f * engine::Time::deltaTime();
  f_SetLength(m_yScaleHair);
}

void C_Hair::f_SetPlaice(E_Instrument _enum) {
  // Irons count from hair_iron_0: hair_iron_2 is 10 and gives form 2, while spray, 13, gives 5 and
  // is refused.
  int form = static_cast<int>(_enum) - static_cast<int>(E_Instrument::hair_iron_0);
  if (form < 0 || form >= kHairIronCount) {
    engine::LogWarning("C_Hair ", gameObject().name(), ": form ", static_cast<int>(_enum),
                       " is not an iron's; the strand keeps its form");
    return;
  }
  e_hairPlase = _enum;
  m_look = a_looks ? a_looks->f_GetHair(_enum, m_idGardient) : nullptr;
  if (m_idGardient == 0) {
    // A plain strand is dried by the iron; a gradient strand's wet look carries on and dries by itself.
    f_StopWet();
    ms_hair->SetColor(mc_usedColor);
  }
  f_RefreshSprite();
}

void C_Hair::f_SetGradient(int _id) {
  m_idGardient = _id;
  if (_id == 0) return;
  ms_hair->SetColor(Color::White());
  m_look = a_looks ? a_looks->f_GetHair(e_hairPlase, _id) : nullptr;
  f_RefreshSprite();
}

void C_Hair::f_SetColor(Color _color) {
  if (engine::SameColor(ms_hair->color(), _color)) return;
  if (m_idGardient != 0) m_look = a_looks ? a_looks->f_GetHair(e_hairPlase, 0) : nullptr;
  m_idGardient = 0;
  mc_usedColor = _color;
  f_StopWet();
  ms_hair->SetColor(_color);
  f_RefreshSprite();
}

void C_Hair::f_AddBubble(C_Buble* /*_bubble*/) {}

void C_Hair::f_Dry() {
  f_StopWet();
  ms_hair->SetColor(m_idGardient <= 0 ? mc_usedColor : Color::White());
  f_RefreshSprite();
}

// Leaves the darkened tint in place, so callers set the colour and refresh the picture afterwards.
void C_Hair::f_StopWet() {
  StopRoutine(kWetRoutine);
  m_wet = false;
}

float C_Hair::f_DirectionAngle(Vec3 _from, Vec3 _pos, bool _away) {
  Vec3 d = _from - _pos;
  if (glm::length(d) <= 0.00001f) return 0;
  // A turn by t sends +y to (-sin t, cos t), hence the swapped arguments. From (0, 0) with _pos at
  // (1, 0), away gives 90 degrees and +y points to -x; toward gives -90. As the strand hangs along
  // -y, away makes it reach for _pos.
  return (_away ? std::atan2(-d.x, d.y) : std::atan2(d.x, -d.y)) * engine::kRadToDeg;
}

void C_Hair::f_SetDirection(Vec3 _pos, bool _away) {
  const float theta = f_DirectionAngle(mt_transParent->position(), _pos, _away);
  mt_transParent->SetRotation(engine::Transform::EulerToQuat({0, 0, theta}));
}

void C_Hair::f_SetScaleX() {
  // The timer runs 1.5 times as fast as the clock, so 0.05 lasts about 0.033 s; each expiry may
  // flip the strand.
  m_time -= 1.5f * engine::Time::deltaTime();
  if (m_time < 0) {
    m_time = 0.05f;
    if (GameRandom::Range(0, 1) == 1) m_xScale = -m_xScale;
  }
  Vec3 s = mt_transParent->localScale();
  mt_transParent->SetLocalScale({m_xScale, s.y, 1});
}

// At natural length 1, a distance of 0.1 shows 0.6, 0.2 or more shows the full 1, and 0 gives 0.2,
// raised to 0.3.
void C_Hair::f_PullLength(Vec3 _pos) {
  float d = PlaneDistance(mt_trans->position(), _pos);
  // Never longer than the natural length, never shorter than the shortest cut.
  f_SetLength(std::max(kMinLength, std::min(4 * d + 0.2f, m_yScaleHair)));
}

void C_Hair::f_SetLength(float _length) {
  Vec3 s = mt_trans->localScale();
  mt_trans->SetLocalScale({s.x, _length, 1});
  f_RefreshSprite();
}

void C_Hair::f_SetPivotDepth(float _depth) {
  Vec3 p = mt_transParent->position();
  mt_transParent->SetPosition({p.x, p.y, _depth});
}

void C_Hair::f_RefreshSprite() {
  if (!ms_hair) return;
  const engine::SpritePtr* pick = m_look ? &m_look->f_Pick(f_Length(), m_wet) : nullptr;
  engine::SpritePtr sprite = pick && *pick ? *pick : nullptr;
  if (!sprite) sprite = engine::Resources::Placeholder();
  if (ms_hair->sprite() != sprite) ms_hair->SetSprite(std::move(sprite));
}
