/*
 * Poses addition sums on a panel that rises over a dimmed screen and reports through mDL_onResult
 * whether they were solved. Build creates the object tree, Layout and SetLanguage size and fill
 * it, and Show resets the counters and starts IEShow, which draws the first puzzle. Digit taps and
 * the back key meet in OnAnswer, which starts the hit, miss or hide routine; a solved first sum
 * leads to a new puzzle, and the other outcomes end in IEHide. The routines run under kAnimation,
 * and OnAnswer refuses input while animating() holds, so m_sumsSolved, m_missed and the answer
 * text change one answer at a time.
 */
#include "framework/ui/parental_gate.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/fonts.h"
#include "engine/text/text_mesh.h"
#include "framework/ui/dialog_parts.h"
#include "framework/ui/layouts.h"
#include "framework/ui/settings/frames.h"
#include "framework/ui/settings/settings_parts.h"

namespace Zelk::SDK::UI {
namespace {

using namespace settings;

const engine::AnimationCurve& ShowCurve() {
  // Stands in while there is no Frames instance; static, so the returned reference stays valid.
  // The 1.04 key is an overshoot: IEShow turns it into a height of 2 * 1.04 - 1 = 1.08 before the
  // panel settles at 1.
  static const engine::AnimationCurve fallback{{{0, 0}, {0.75f, 1.04f}, {1, 1}}};
  return Frames::mi_this ? Frames::mi_this->acShowFrameType() : fallback;
}
const engine::AnimationCurve& HideCurve() {
  // IEHide plays this from t = 1 down to 0, so the dip comes near the end: -0.03 gives a height of
  // -1.06, just below the resting -1.
  static const engine::AnimationCurve fallback{{{0, 0}, {0.3f, -0.03f}, {1, 1}}};
  return Frames::mi_this ? Frames::mi_this->acHideFrameType() : fallback;
}

constexpr float kDigit = 0.3f;
constexpr float kDigitGap = 0.04f;
constexpr engine::Vec2 kPanel{1.89f, 1.44f};
constexpr engine::Vec2 kSumBox{1.3f, 0.3f};
constexpr float kBack = 0.82f;       // the back button's distance from the middle
constexpr float kTitleGap = 0.025f;  // between the titles, and above the sum

}  // namespace

// --- ButtonFrameParentControl ---

ButtonFrameParentControl& ButtonFrameParentControl::Build(engine::GameObject& obj) {
  auto& box = obj.AddComponent<engine::BoxCollider2D>();
  auto& b = obj.AddComponent<ButtonFrameParentControl>();
  b.me_button = EButtonSettings::_NONE;
  // The picture and the digit hang under Face while the collider sits on the object itself, so
  // moving mh_bounce leaves the tap area where it is.
  engine::GameObject& face = Child(obj, "Face");
  b.mh_bounce = &face.transform();
  b.mc_ysRenBg = ZImageWithBox(Image(face, kGateBox, colour::kDigit).m_spRen, &box);
  b.mh_text =
      &Label(Child(face, "Digit", {0, 0, -0.001f}), kGateText, engine::HAlign::Center, colour::kLight);
  b.mh_text->SetBold(true);
  b.mh_text->SetFontSize(0.17f);
  return b;
}

void ButtonFrameParentControl::SetNumber(int number) {
  m_number = number;
  if (mh_text) mh_text->SetText(std::to_string(number));
}

// --- FrameParentControl ---

FrameParentControl& FrameParentControl::Build(engine::GameObject& obj) {
  auto& f = obj.AddComponent<FrameParentControl>();
  engine::GameObject& dim = Child(obj, "Dim");
  // The dimmed backdrop takes every tap off the gate: nothing behind it can be pressed.
  f.mc_ysBgFon =
      ZImageWithBox(Image(dim, kGateDim, colour::kDim).m_spRen, &dim.AddComponent<engine::BoxCollider2D>());
  // Rise and Content each start at y = -1, which puts the panel 2 units below the middle. With
  // Rise at 1 the two cancel out and the panel is centred.
  engine::GameObject& rise = Child(obj, "Rise", {0, -1, -0.02f});
  f.mh_rise = &rise.transform();
  engine::GameObject& content = Child(rise, "Content", {0, -1, 0});
  f.mh_transScale = &content.transform();
  f.mc_ysFrameBg = Image(Child(content, "Panel"), kGatePanel, colour::kButton);

  f.mh_textTitle1 = &Label(Child(content, "Title1", {0, 0.57f, -0.01f}), kGateText);
  f.mh_textTitle1->SetBold(true);
  f.mh_textTitle1->SetFontSize(0.11f);
  f.mh_textTitle2 = &Label(Child(content, "Title2", {0, 0.44f, -0.01f}), kGateText);
  f.mh_textTitle2->SetFontSize(0.075f);

  engine::GameObject& row = Child(content, "Numbers", {0, 0.17f, -0.01f});
  f.mh_transNumbers = &row.transform();
  f.mm_exampleBGs = Image(row, kGateBox, colour::kBox);
  auto number = [&](const char* name, float x, const char* text) {
    engine::TextMesh& t = Label(Child(row, name, {x, 0, -0.001f}), kGateText);
    t.SetFontSize(0.19f);
    t.SetBold(true);
    t.SetText(text);
    return &t;
  };
  f.mh_textNumber_1 = number("Number_1", -0.48f, "0");
  number("Plus", -0.24f, "+");
  f.mh_textNumber_2 = number("Number_2", 0, "0");
  number("Equals", 0.24f, "=");
  f.mh_textNumber_answer = number("Answer", 0.48f, "?");
  f.mh_textNumber_answer->SetColor(engine::Color::FromHex("#e0609a"));

  engine::GameObject& digits = Child(content, "Digits", {0, -0.17f, -0.01f});
  for (size_t i = 0; i < kDigitButtons; ++i) {
    // Rounded up, so an odd count puts the extra button in the upper row. With 10 buttons there
    // are 5 per row at a step of 0.34: x runs from -2 * 0.34 = -0.68 to 0.68, and buttons 5 to 9
    // sit 0.34 lower.
    const size_t perRow = (kDigitButtons + 1) / 2;
    const float x =
        (static_cast<float>(i % perRow) - (static_cast<float>(perRow) - 1) / 2) * (kDigit + kDigitGap);
    const float y = i < perRow ? 0.0f : -(kDigit + kDigitGap);
    f.ml_butFrameParentControl.push_back(
        &ButtonFrameParentControl::Build(Child(digits, "Digit_" + std::to_string(i), {x, y, -0.01f})));
  }

  engine::GameObject& back = Child(content, "Gate_back", {0.82f, 0.6f, -0.02f});
  f.mh_transButBack = &back.transform();
  f.mc_butBack = &ButtonSetting::Build(back, EButtonSettings::_CLOSED, {0.1f, 0.1f}, kGateText);
  f.mc_butBack->mc_yIamgeWhithBox.mh_boxCollider2d = nullptr;  // the tap area is set larger below
  back.GetComponent<engine::BoxCollider2D>()->SetSize({0.22f, 0.22f});
  return f;
}

FrameParentControl::~FrameParentControl() {
  // Another gate may have put itself into mi_this through Init; that one must stay registered when
  // this one goes.
  if (mi_this == this) mi_this = nullptr;
}

void FrameParentControl::Init() {
  mi_this = this;
  AFrame::Init();
}

void FrameParentControl::Layout(bool landscape) {
  const ILayout* root = Layouts::mi_this;
  ISettingsSprites* sprites = Layouts::mi_settingsSprites;
  // Without the layouts or their sprites nothing is sized or placed, the titles included; it takes
  // another orientation call to do it.
  if (!root || !sprites) return;
  mc_ysBgFon.SetSprite(sprites->rect_180_angle_0_pivol_center());
  mc_ysBgFon.SetSize(root->screenFullSize() + engine::Vec2(kBleed, kBleed));
  mc_ysFrameBg.SetSprite(sprites->rect_180_angle_34_pivol_center());
  mc_ysFrameBg.SetSize(kPanel);
  mm_exampleBGs.SetSprite(sprites->rect_180_angle_34_pivol_center());
  mm_exampleBGs.SetSize(kSumBox);
  for (ButtonFrameParentControl* b : ml_butFrameParentControl) {
    b->mc_ysRenBg.SetSprite(sprites->rect_180_angle_34_pivol_center());
    b->mc_ysRenBg.SetSize({kDigit, kDigit});
  }
  mc_butBack->mc_yIamgeWhithBox.SetSprite(sprites->exit());
  mc_butBack->mc_yIamgeWhithBox.SetSize({0.1f, 0.1f});
  mc_butBack->mc_yIamgeWhithBox.SetColor(engine::Color::White());
  // Upright, the panel takes the screen's width less a margin (about half its size on a 16:9 phone), so
  // its titles stay readable on a wider screen.
  const float upright = std::min(1.0f, (root->screenFullSize().x - 0.12f) / kPanel.x);
  mh_transScale->SetLocalScale(landscape ? 1.0f : upright);
  PlaceTitles();
}

void FrameParentControl::PlaceTitles() {
  const engine::Vec3 back = mh_transButBack->localPosition();
  mh_transButBack->SetLocalPosition({m_rightToLeft ? -kBack : kBack, back.y, back.z});
  // Heights are measured in the world; the content's scale turns them into its own units.
  const float scale = std::fabs(mh_transScale->lossyScale().y);
  // The measured height is divided by this scale below, so a content scaled to zero is left as it
  // was.
  if (!(scale > 0)) return;
  // The title keeps clear of the back button on both sides, so it stays in the middle.
  DialogParts::FitFont(*mh_textTitle1, 0.11f, (2 * (kBack - 0.13f)) * scale);
  const float half1 = DialogParts::GlyphHeight(*mh_textTitle1) / scale / 2;
  const float y1 = kPanel.y / 2 - 0.06f - half1;
  mh_textTitle1->transform().SetLocalPosition({0, y1, -0.01f});
  // With a title 0.1 high, half1 is 0.05, y1 is 0.72 - 0.06 - 0.05 = 0.61 and top2 is 0.535. The
  // sum's limit is 0.17 + 0.15 + 0.025 = 0.345, which leaves 0.19 for the subtitle.
  const float top2 = y1 - half1 - kTitleGap;
  const float sumTop = mh_transNumbers->localPosition().y + kSumBox.y / 2 + kTitleGap;
  mh_textTitle2->SetVerticalAnchor(engine::VAlign::Top);
  // Starts again from the full size, so a subtitle that was fitted for a longer text or a smaller
  // panel does not keep that size.
  mh_textTitle2->SetFontSize(0.075f);
  mh_textTitle2->SetWrapWidth(kPanel.x - 0.2f);
  DialogParts::FitHeight(*mh_textTitle2, (top2 - sumTop) * scale);
  mh_textTitle2->transform().SetLocalPosition({0, top2, -0.01f});
}

void FrameParentControl::SetLanguage(int languageID) {
  mh_textTitle1->SetLanguage(languageID);
  mh_textTitle1->SetText(Locale("parentControltitle1"));
  mh_textTitle2->SetLanguage(languageID);
  mh_textTitle2->SetText(Locale("parentControltitle2"));
  m_rightToLeft = engine::ReadsRightToLeft(languageID);
  // Comes last because it measures the texts just set and reads m_rightToLeft.
  PlaceTitles();
}

void FrameParentControl::SetDim(float alpha) {
  engine::Color c = colour::kDim;
  c.a = alpha;
  mc_ysBgFon.SetColor(c);
}

void FrameParentControl::SetRise(float y) {
  const engine::Vec3 p = mh_rise->localPosition();
  mh_rise->SetLocalPosition({p.x, y, p.z});
}

void FrameParentControl::InitLocal() {
  // Asks for as many digits as there are buttons, since the loop below takes p.m_digits[i] for
  // each of them.
  const ParentGatePuzzle p =
      ParentGatePuzzle::Draw(ParentGateRandom::Source(), ml_butFrameParentControl.size());
  m_rndAnswer = p.m_sum;
  mh_textNumber_1->SetText(std::to_string(p.m_first));
  mh_textNumber_2->SetText(std::to_string(p.m_second));
  mh_textNumber_answer->SetText("?");
  for (size_t i = 0; i < ml_butFrameParentControl.size(); ++i)
    ml_butFrameParentControl[i]->SetNumber(p.m_digits[i]);
}

void FrameParentControl::Show() {
  m_backPending = false;
  m_sumsSolved = 0;
  m_missed = false;
  // IEHit leaves the answer enlarged to 1.3 after the last sum of a passed opening.
  mh_textNumber_answer->transform().SetLocalScale(1.0f);
  AFrame::Show();
  StartRoutine(kAnimation, IEShow());
}

engine::Routine FrameParentControl::IEShow() {
  mc_ysBgFon.SetActive(true);
  SetDim(0);
  InitLocal();
  // Unscaled time keeps the gate moving while the game's time scale is 0. At 1.33 per second the
  // rise takes about 0.75 s.
  for (float t = 0; t < 1; t += kShowSpeed * engine::Time::unscaledDeltaTime()) {
    SetDim(kDimAlpha * t);
    SetRise(2 * ShowCurve().Evaluate(t) - 1);
    co_await engine::NextFrame();
  }
  // The loop ends before it draws t = 1, so the final values are set here; otherwise the panel
  // would stop slightly off its place.
  SetDim(kDimAlpha);
  SetRise(1);
}

void FrameParentControl::OnClick(AButton& button) {
  // Buttons are told apart by pointer and type, not by me_button, which is _NONE on the digits.
  if (&button == mc_butBack) {
    OnAnswer(kBack);
  } else if (auto* digit = dynamic_cast<ButtonFrameParentControl*>(&button)) {
    OnAnswer(digit->m_number);
  }
}

void FrameParentControl::Update() {
  // The press is remembered, not passed on at once, because OnAnswer would drop it during an
  // animation. With nothing running, the next block answers it in the same frame.
  if (!m_isPause && engine::Input::backPressed()) {
    engine::Input::ConsumeBack();
    m_backPending = true;
  }
  // Back answers like the on-screen back button: the gate lowers and fails, whatever was shown.
  if (m_backPending && !m_isPause && !animating()) {
    m_backPending = false;
    OnAnswer(kBack);
  }
  AFrame::Update();
}

void FrameParentControl::OnAnswer(int number) {
  // Also keeps the count right: a second tap on the correct digit while IEHit runs would otherwise
  // count as another solved sum.
  if (m_isPause || animating()) return;
  if (number == kBack) {
    mh_textNumber_answer->SetText(std::to_string(kBack));
    StartRoutine(kAnimation, IEHide());
  } else if (number == m_rndAnswer) {
    // Counted before IEHit starts, because that routine reads the count to choose between a second
    // sum and hiding.
    ++m_sumsSolved;
    mh_textNumber_answer->SetText(std::to_string(number));
    StartRoutine(kAnimation, IEHit());
  } else {
    m_missed = true;
    StartRoutine(kAnimation, IEMiss());
  }
}

engine::Routine FrameParentControl::IEHit() {
  engine::Transform& answer = mh_textNumber_answer->transform();
  answer.SetLocalScale(0.0f);
  for (float t = 0; t < 1; t += kHitSpeed * engine::Time::unscaledDeltaTime()) {
    // With the default curve the digit grows to 1.3 * 1.25 = 1.625 at t = 0.55 and settles at 1.3.
    answer.SetLocalScale(1.3f * mac_scaleHit.Evaluate(t));
    co_await engine::NextFrame();
  }
  answer.SetLocalScale(1.3f * mac_scaleHit.Evaluate(1));
  co_await engine::WaitRealSeconds(kHitPause);
  if (m_sumsSolved < kSumsToPass) {
    // The next sum of the pair.
    answer.SetLocalScale(1.0f);
    InitLocal();
    co_return;
  }
  co_await StartRoutine(kAnimation, IEHide());
}

engine::Routine FrameParentControl::IEMiss() {
  const engine::Vec3 start = mh_transNumbers->localPosition();
  // t starts at 0.5 and runs to 1, so the shake lasts half a second. At 2160 degrees per second
  // that is 6 swings a second, 3 in all, each 0.05 to either side.
  for (float t = kMissTime; t < 1; t += engine::Time::unscaledDeltaTime()) {
    m_angle += 2160 * engine::Time::unscaledDeltaTime();
    mh_transNumbers->SetLocalPosition(
        {start.x + 0.05f * std::sin(m_angle * engine::kDegToRad), start.y, start.z});
    co_await engine::NextFrame();
  }
  // Puts back the position read at the start; without it the row would stay wherever the last
  // swing left it, and the next miss would shake around that point. Only x moves, so PlaceTitles
  // can still read the row's y during a shake.
  mh_transNumbers->SetLocalPosition(start);
  co_await engine::WaitRealSeconds(kMissPause);
  // One miss ends this opening: a random tapper gets no second try at the same gate.
  co_await StartRoutine(kAnimation, IEHide());
}

engine::Routine FrameParentControl::IEHide() {
  for (float t = 1; t > 0; t -= kShowSpeed * engine::Time::unscaledDeltaTime()) {
    SetDim(kDimAlpha * t);
    SetRise(2 * HideCurve().Evaluate(t) - 1);
    co_await engine::NextFrame();
  }
  SetDim(0);
  SetRise(-1);
  m_backPending = false;  // the gate has answered; a late back press does not answer again
  // Judged from the text still in the answer field, so nothing may pose a new puzzle before this.
  // The callback comes last, when the gate is down and its state is no longer needed here.
  const bool passed = Passed();
  if (mDL_onResult) mDL_onResult(passed);
}

bool FrameParentControl::Passed() const {
  const std::string& text = mh_textNumber_answer->text();
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Passing needs two solved sums, no miss, and a field that reads as the current sum: "7" passes
  // for 3 + 4. A miss leaves "?", which is no number, and back after one right answer already
  // fails on the count of 1.
  return !m_missed && m_sumsSolved >= kSumsToPass && !text.empty() && ec == std::errc() &&
         end == text.data() + text.size() && value == m_rndAnswer;
}

// Before the first InitLocal the button numbers and m_rndAnswer are all 0, so this returns the
// first button and WrongButton returns null.
ButtonFrameParentControl* FrameParentControl::RightButton() const {
  for (ButtonFrameParentControl* b : ml_butFrameParentControl)
    if (b->m_number == m_rndAnswer) return b;
  return nullptr;
}

ButtonFrameParentControl* FrameParentControl::WrongButton() const {
  for (ButtonFrameParentControl* b : ml_butFrameParentControl)
    if (b->m_number != m_rndAnswer) return b;
  return nullptr;
}

}  // namespace Zelk::SDK::UI
