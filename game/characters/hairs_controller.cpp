/*
 * Lays out one client's hair on the strand pool and turns the pool back into records for the
 * roster. f_SetData has to supply the layouts before f_Activ, which asks the roster whether to
 * pass saved strands to f_ActivClient. That method checks them with f_FitsLayout and sets
 * m_idClient and m_strandCount, which later operations rely on. After a stroke,
 * f_DoneWorkInstrument collects the strands through f_GetRecords and hands them over.
 */
#include "game/characters/hairs_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/physics2d.h"
#include "game/characters/character_controller.h"

using engine::Color;

namespace {

bool Finite(float v) {
  return std::isfinite(v);
}
// NaN fails both comparisons and so counts as out of range.
bool UnitRange(float v) {
  return v >= 0 && v <= 1;
}

// Saved lengths lie between the shortest cut and full growth; growth may pass 2 by one step.
constexpr float kLongestSaved = C_Hair::kMaxGrowLength + 0.1f;
// Pivot depths used by layouts and their instrument offsets stay well inside this.
constexpr float kDeepestSaved = 10;

}  // namespace

C_HairsController::~C_HairsController() {
  mc_this.Unregister(this);
}

// Replaces the data only; strands already laid out keep their state until the next f_ActivClient.
void C_HairsController::f_SetData(S_HairData _data) {
  s_hairFormInfo = std::move(_data.s_hairFormInfo);
  s_hairStartPosInfos = std::move(_data.s_hairStartPosInfos);
  ml_roots = std::move(_data.ml_roots);
  mc_colorSparyStart = std::move(_data.mc_colorStart);
  m_gradientCount = _data.m_gradientCount;
}

void C_HairsController::f_Init() {
  mc_this.Register(this);
  gameObject().SetActive(false);
}

void C_HairsController::f_Activ(engine::Transform& _parent) {
  C_CharcaterController* roster = C_CharcaterController::mc_this.get();
  if (!roster) {
    engine::LogWarning("C_HairsController.f_Activ: no roster; client 0 is laid out fresh");
    f_ActivClient(_parent, 0, nullptr, nullptr);
    return;
  }
  int id = roster->m_idCharacter;
  if (roster->f_NewCaracterReturn(id)) {
    f_ActivClient(_parent, id, nullptr, nullptr);
  } else {
    // Both pointers are used only during this call; f_ActivClient keeps neither.
    f_ActivClient(_parent, id, &roster->f_GetPosInfo(), &roster->f_GetTail());
  }
}

// Stops at the first fault and reports that one. The client is checked before her layout is
// indexed, and the count before any strand, because f_ActivClient later indexes the saved list by
// layout position.
bool C_HairsController::f_FitsLayout(const std::vector<S_HairStartPosInfo>& _saved, int _idClient,
                                     std::string* _why) const {
  auto fail = [&](std::string why) {
    if (_why) *_why = std::move(why);
    return false;
  };
  if (!f_KnownClient(_idClient)) return fail(engine::Cat("client ", _idClient, " is not in the roster"));
  size_t count = s_hairStartPosInfos[static_cast<size_t>(_idClient)].l_allHair.size();
  if (_saved.size() != count)
    return fail(engine::Cat(_saved.size(), " strands where her layout has ", count));
  for (size_t i = 0; i < _saved.size(); ++i) {
    const S_HairStartPosInfo& s = _saved[i];
    // The form as an offset from hair_iron_0; an instrument that is not a hair iron falls outside
    // 0 to kHairIronCount - 1.
    int form = static_cast<int>(s.e_hairForm) - static_cast<int>(E_Instrument::hair_iron_0);
    const engine::Quat& q = s.m_startRotation;
    // One length covers all four components: a NaN or infinity in any of them makes the length
    // non-finite, and an all-zero rotation has length 0 and is refused as well.
    float qLength = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    std::string field;
    // The size and depth tests in this chain are negated "in range" checks, not "out of range"
    // ones, so that NaN is refused too.
    if (form < 0 || form >= kHairIronCount)
      field = "e_hairForm";
    else if (!Finite(qLength) || std::abs(qLength - 1) > 0.01f)
      field = "m_startRotation";
    else if (s.m_startParentSize != 1 && s.m_startParentSize != -1)
      field = "m_startParentSize";
    else if (!(s.m_startSize >= C_Hair::kMinLength - 1e-4f && s.m_startSize <= kLongestSaved))
      field = "m_startSize";
    else if (!(std::abs(s.m_zPosStart) <= kDeepestSaved))
      field = "m_zPosStart";
    else if (!UnitRange(s.mc_color.r) || !UnitRange(s.mc_color.g) || !UnitRange(s.mc_color.b) ||
             !UnitRange(s.mc_color.a))
      field = "mc_color";
    else if (s.m_idGradient < 0 || s.m_idGradient > m_gradientCount)
      field = "m_idGradient";
    if (!field.empty()) return fail(engine::Cat("l_allHair[", i, "].", field, " is out of range"));
  }
  return true;
}

void C_HairsController::f_ActivClient(engine::Transform& _parent, int _idClient,
                                      const std::vector<S_HairStartPosInfo>* _saved,
                                      const S_TailInfoUsed* _tail) {
  engine::Transform& self = transform();
  self.SetParent(&_parent, false);
  self.SetLocalScale({1, 1, 1});
  self.SetLocalPosition(m_anchorOffset);
  // Done before anything else is decided, so the previous client's extension does not stay on when
  // this one has none.
  if (a_tails) a_tails->f_InitAll();

  if (!f_KnownClient(_idClient)) {
    engine::LogError("C_HairsController: client ", _idClient, " has no hair layout; no hair is shown");
    // With no client and no strands, the loops over strands in use do nothing and
    // f_DoneWorkInstrument refuses to save.
    m_idClient = -1;
    m_strandCount = 0;
    gameObject().SetActive(false);
    return;
  }
  const size_t id = static_cast<size_t>(_idClient);
  const std::vector<S_HairStartPosInfo>& start = s_hairStartPosInfos[id].l_allHair;
  const std::vector<S_HairStartPosInfo>* records = _saved;
  std::string why;
  if (_saved && !f_FitsLayout(*_saved, _idClient, &why)) {
    engine::LogWarning("C_HairsController: the saved hair of client ", _idClient, " does not fit (", why,
                       "); her start layout is used");
    // The saved look is taken as a whole: when the strands are refused, the extension saved with
    // them is dropped too.
    records = nullptr;
    _tail = nullptr;
  }
  if (start.size() > c_hair.size()) {
    engine::LogError("C_HairsController: client ", _idClient, " needs ", start.size(),
                     " strands, the pool has ", c_hair.size(), "; the rest are left out");
  }
  m_idClient = _idClient;
  // A layout of 120 strands on a pool of 100 uses the first 100.
  m_strandCount = std::min(start.size(), c_hair.size());

  // Runs over the whole pool, not just the strands in use, so those left from a client with more
  // hair are switched off. With 60 strands on a pool of 100, strands 60 to 99 are hidden.
  for (size_t i = 0; i < c_hair.size(); ++i) {
    C_Hair& hair = *c_hair[i];
    engine::Transform* pivot = hair.transform().parent();
    engine::GameObject& pivotObject = pivot ? pivot->gameObject() : hair.gameObject();
    pivotObject.SetActive(i < m_strandCount);
    if (i >= m_strandCount) continue;
    // Without a root for this strand the pivot stays where it was. With one, only x and y are
    // replaced and the pivot's depth is kept.
    if (pivot && id < ml_roots.size() && i < ml_roots[id].size()) {
      engine::Vec2 root = ml_roots[id][i];
      pivot->SetLocalPosition({root.x, root.y, pivot->localPosition().z});
    }
    const S_HairStartPosInfo& record = records ? (*records)[i] : start[i];
    // A fresh strand takes the client's natural colour even if her layout names another; the
    // layout's colour serves only when no natural colour is listed for her. Saved strands keep
    // their saved colour.
    const Color natural = id < mc_colorSparyStart.size() ? mc_colorSparyStart[id] : record.mc_color;
    hair.f_Activ(records ? record.mc_color : natural, record);
    hair.ms_hair->SetSortingLayer(m_sortingLayer);
    hair.ms_hair->SetSortingOrder(record.m_zPosStart > 0.5f ? m_orderBack : m_orderFront);
  }
  // Comes after m_idClient is set, since f_SetStartTail passes that id on to the extensions.
  if (records && _tail) f_SetStartTail(*_tail);
  gameObject().SetActive(true);
}

void C_HairsController::f_UsedHairdryer(engine::Vec3 pos) {
  for (size_t i = 0; i < m_strandCount; ++i) c_hair[i]->f_UsedHairdryer(pos);
  if (a_tails) a_tails->f_Hairdryer(pos);
}

void C_HairsController::f_DoneTowel() {
  // Clears the whole pool, including strands not in use. m_usedCombo is left alone here;
  // f_DoneCombo clears both flags.
  for (C_Hair* hair : c_hair) hair->m_used = false;
}

void C_HairsController::f_DoneCombo() {
  for (C_Hair* hair : c_hair) hair->m_used = hair->m_usedCombo = false;
}

const S_HairLook* C_HairsController::f_GetHair(E_Instrument _enum, int _idGradient) const {
  int form = static_cast<int>(_enum) - static_cast<int>(E_Instrument::hair_iron_0);
  if (form < 0 || form >= kHairIronCount) return nullptr;
  const S_HairFormInfo& info = s_hairFormInfo[static_cast<size_t>(form)];
  if (const S_HairLook* look = info.f_GetForm(_idGradient)) return look;
  // insert reports true only for an id not yet in the set, which limits the warning to once per
  // gradient.
  if (ml_loggedGradients.insert(_idGradient).second) {
    engine::LogWarning("C_HairsController: no gradient ", _idGradient, "; the plain pictures are used");
  }
  return info.f_GetForm(0);
}

const std::vector<S_HairStartPosInfo>& C_HairsController::f_GetHairInfo(int _id) const {
  // A static empty list gives the unknown client something that outlives the call, as a reference
  // is returned.
  static const std::vector<S_HairStartPosInfo> kNone;
  if (!f_KnownClient(_id)) {
    engine::LogWarning("C_HairsController.f_GetHairInfo: client ", _id, " has no layout");
    return kNone;
  }
  return s_hairStartPosInfos[static_cast<size_t>(_id)].l_allHair;
}

// Reads the live transforms, the reverse of f_ActivClient: turn, side and depth come from the
// strand's parent, and length from the strand's own y scale.
std::vector<S_HairStartPosInfo> C_HairsController::f_GetRecords() const {
  std::vector<S_HairStartPosInfo> records;
  for (size_t i = 0; i < m_strandCount; ++i) {
    const C_Hair& hair = *c_hair[i];
    S_HairStartPosInfo r;
    r.e_hairForm = hair.e_hairPlase;
    r.m_startRotation = hair.mt_transParent->localRotation();
    r.m_startParentSize = static_cast<int>(hair.mt_transParent->localScale().x);
    r.m_startSize = hair.mt_trans->localScale().y;
    // Rounded, not truncated: a strand behind the head (depth 1) that an instrument drew slightly nearer
    // (0.95) must stay behind the head when it is laid out again.
    r.m_zPosStart = std::round(hair.mt_transParent->localPosition().z);
    r.mc_color = hair.mc_usedColor;
    r.m_idGradient = hair.m_idGardient;
    records.push_back(r);
  }
  return records;
}

void C_HairsController::f_DoneWorkInstrument() {
  C_CharcaterController* roster = C_CharcaterController::mc_this.get();
  if (!roster) {
    engine::LogWarning("C_HairsController.f_DoneWorkInstrument: no roster; the hair is not saved");
    return;
  }
  // Keeps one client's strands out of another's record when the roster has moved on but the hair
  // has not been laid out again. It also covers the state where no client is laid out.
  if (m_idClient < 0 || roster->m_idCharacter != m_idClient) {
    engine::LogWarning("C_HairsController.f_DoneWorkInstrument: the hair laid out is client ", m_idClient,
                       "'s, the roster's is ", roster->m_idCharacter, "; not saved");
    return;
  }
  S_TailInfoUsed tail = a_tails ? a_tails->f_GetShownInfo() : S_TailInfoUsed();
  roster->f_DoneWorkInstrument(f_GetRecords(), tail);
}

void C_HairsController::f_SetStartTail(const S_TailInfoUsed& _info) {
  if (_info.m_idTail <= 0 || !a_tails) return;
  a_tails->f_SetStartTail(_info, m_idClient);
}

std::optional<std::array<engine::Vec2, 2>> C_HairsController::f_SweepAcross() const {
  std::vector<engine::Bounds2D> shown;
  for (size_t i = 0; i < m_strandCount && i < c_hair.size(); ++i) {
    const C_Hair* s = c_hair[i];
    // Strands under a hidden object are skipped, so hidden hair gives no sweep.
    if (s && s->mc_collider && s->gameObject().activeInHierarchy()) shown.push_back(s->mc_collider->bounds());
  }
  if (shown.empty()) return std::nullopt;
  float top = shown[0].max.y;
  for (const engine::Bounds2D& b : shown) top = std::max(top, b.max.y);
  float left = shown[0].min.x, right = shown[0].max.x;
  for (const engine::Bounds2D& b : shown) left = std::min(left, b.min.x), right = std::max(right, b.max.x);
  // Going down from just under the top, the first level where the strands meet into a run this wide (a
  // parting leaves gaps higher up), else the widest run seen; never so low that short hair would put it
  // over her eyes. Probed on the strands' own shapes.
  constexpr float kWanted = 0.2f, kFrom = 0.04f, kTo = 0.16f, kStep = 0.02f;
  const auto onHair = [](engine::Vec2 p) {
    // Other shapes may overlap the same point, so only those tagged "Hair" count.
    for (engine::Collider2D* c : engine::Physics2D::OverlapPointAll(p))
      if (c && c->CompareTag("Hair")) return true;
    return false;
  };
  // The starting width of -1 means nothing found: even a run of a single probe, with width 0,
  // beats it, and the check after the loop recognises it.
  float bestY = top - kFrom, bestLeft = 0, bestRight = -1;
  // Levels run from 0.04 to 0.16 below the top in steps of 0.02; the small slack keeps rounding in
  // the sum from losing the last one.
  for (float below = kFrom; below <= kTo + 1e-4f; below += kStep) {
    const float y = top - below;
    float runStart = 0;
    bool inRun = false;
    // Goes one step past the right edge, where a probe always counts as a miss, so a run reaching
    // the edge is still closed and measured.
    for (float x = left; x <= right + kStep; x += kStep) {
      const bool hit = x <= right && onHair({x, y});
      if (hit && !inRun) runStart = x;
      // A run ends at the last hit, one step back. Hits from 0.10 to 0.32 with a miss at 0.34 give
      // a width of 0.22, enough to end the search at this level.
      if (!hit && inRun && x - kStep - runStart > bestRight - bestLeft)
        bestY = y, bestLeft = runStart, bestRight = x - kStep;
      inRun = hit;
    }
    if (bestRight - bestLeft >= kWanted) break;
  }
  if (bestRight < bestLeft) return std::nullopt;
  // A fifth is cut from each end, leaving the middle three fifths: a run from -0.5 to 0.5 gives a
  // sweep from -0.3 to 0.3.
  const float inset = (bestRight - bestLeft) / 5;
  return std::array<engine::Vec2, 2>{engine::Vec2{bestLeft + inset, bestY},
                                     engine::Vec2{bestRight - inset, bestY}};
}

void C_HairsController::f_ChoiseTail(int _idTail) {
  if (!a_tails) {
    engine::LogWarning("C_HairsController.f_ChoiseTail: the scene has no hair extensions");
    return;
  }
  if (_idTail >= a_tails->f_Count()) {
    engine::LogWarning("C_HairsController.f_ChoiseTail: no extension ", _idTail, " among ",
                       a_tails->f_Count(), "; nothing changes");
    return;
  }
  // Must come before f_InitAll, which would otherwise reset the extension being asked about.
  if (_idTail >= 0 && a_tails->f_CheckActiv(_idTail)) return;
  a_tails->f_InitAll();
  if (_idTail >= 0) {
    // The new extension takes the colour and form of the client's own start hair.
    const std::vector<S_HairStartPosInfo>& start = f_GetHairInfo(m_idClient);
    // With no client laid out the list is empty, and the extension falls back to white and the
    // first form.
    const engine::Color colour = start.empty() ? engine::Color::White() : start[0].mc_color;
    const E_Instrument form = start.empty() ? E_Instrument::hair_iron_0 : start[0].e_hairForm;
    a_tails->f_SetUsed(_idTail, colour, form, m_idClient);
  }
  // Reached for a negative index as well, so taking the extension off is saved too. The strands
  // are saved along with it.
  f_DoneWorkInstrument();
}

const S_HairLook* C_HairsController::f_GetTail(int _idTail, E_Instrument _enum, int _idGradient) const {
  return a_tails ? a_tails->f_GetTail(_idTail, _enum, _idGradient) : nullptr;
}
