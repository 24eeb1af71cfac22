#include "framework/ui/layout_app_quit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/platform/device.h"
#include "engine/platform/system_language.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "framework/core/engine_services.h"
#include "framework/ui/collider_for_main_camera_games.h"
#include "framework/ui/dialog_parts.h"
#include "framework/ui/layout_ad_units.h"
#include "framework/ui/layout_app_quit_texts.h"
#include "framework/ui/layouts.h"

namespace Zelk::SDK::UI {
namespace {

using engine::Vec2;
using EButton = ButtonAdUnits::EButton;

// Sorting orders on the overlay layer, back to front.
enum Order { kFon = 40, kPanel, kPill, kText };

// One orientation's numbers; a is half the panel width, positions are from the panel's centre.
struct QuitLayout {
  int titleFont, questionFont, buttonFont;
  float titleX, titleY, questionY;  // titleX (also the question's) in units of a
  float buttonY, buttonHeight;      // the buttons' line and the height of their tap areas
  float buttonGap;                  // between the two buttons, in units of a
};
constexpr QuitLayout kPortrait{55, 40, 37, -0.89f, 0.14f, 0.05f, -0.14f, 0.08f, 0.1f};
constexpr QuitLayout kLandscape{110, 80, 74, -0.82f, 0.3f, 0.1f, -0.32f, 0.15f, 0.2f};

float Units(int points) { return static_cast<float>(points) / LayoutAppQuit::kPointsPerUnit; }

}  // namespace

LayoutAppQuit* LayoutAppQuit::Create() {
  if (auto* made = dynamic_cast<LayoutAppQuit*>(mi_this)) return made;
  LayoutAppQuit* dialog = DialogParts::Create<LayoutAppQuit>(kName);
  if (dialog) mi_this = dialog;
  return dialog;
}

LayoutAppQuit::~LayoutAppQuit() {
  if (mi_this == this) mi_this = nullptr;
}

void LayoutAppQuit::Init() {
  engine::GameObject& root = gameObject();
  // The dimmed screen behind the panel takes every tap that misses the buttons.
  engine::GameObject& fon = LayoutAdUnits::Child(root, "Fon");
  fon.transform().SetLocalPosition({0, 0, DialogParts::kBackZ});
  mh_fon = ZImageWithBox(&LayoutAdUnits::Image(fon, kFon), &fon.AddComponent<engine::BoxCollider2D>());
  mh_fon.SetColor(DialogParts::kDim);
  // Everything but the dimmed screen rises together when the dialog opens.
  engine::GameObject& body = LayoutAdUnits::Child(root, "Body");
  m_body = &body.transform();
  mh_spRenBg = ZImage(&LayoutAdUnits::Image(LayoutAdUnits::Child(body, "Panel"), kPanel));
  mh_spRenBg.SetColor(DialogParts::kPanel);

  mh_textTitle1 = &DialogParts::Text(LayoutAdUnits::Child(body, "Title"), kText, engine::HAlign::Left);
  mh_textTitle1->SetColor(DialogParts::kInk);
  mh_textTitle1->SetBold(true);
  mh_textTitle2 = &DialogParts::Text(LayoutAdUnits::Child(body, "Question"), kText, engine::HAlign::Left);
  mh_textTitle2->SetColor(DialogParts::kInk);
  mh_textTitle2->SetVerticalAnchor(engine::VAlign::Top);

  auto button = [&](const char* name, EButton kind, ZImage& pill, engine::Color face, engine::Color ink) {
    engine::GameObject& obj = LayoutAdUnits::Child(body, name);
    ButtonAdUnits& b = LayoutAdUnits::Button(obj, kind);
    pill = ZImage(&LayoutAdUnits::Image(LayoutAdUnits::Child(obj, "Pill"), kPill));
    pill.SetColor(face);
    engine::TextMesh& text = DialogParts::Text(obj, kText, engine::HAlign::Right);
    text.SetColor(ink);
    text.SetBold(true);
    return std::pair{&b, &text};
  };
  std::tie(mh_boxButAppQuit, mh_textButAppQuit) =
      button("ButAppQuit", EButton::_YES, m_pillAppQuit, DialogParts::kQuiet, DialogParts::kInk);
  std::tie(mh_boxButContinue, mh_textButContinue) =
      button("ButContinue", EButton::_LAITER, m_pillContinue, DialogParts::kInviting, DialogParts::kPanel);
}

void LayoutAppQuit::SetLanguage(int) {
  const engine::Device* device = FrameworkDevice();
  const int language = device ? device->LanguageNumber() : engine::kSystemLanguageEnglish;
  const AppQuitTexts& t = AppQuitTextsFor(language);
  for (engine::TextMesh* text : {mh_textTitle1, mh_textTitle2, mh_textButAppQuit, mh_textButContinue})
    text->SetLanguage(language);
  mh_textTitle1->SetText(t.title);
  mh_textTitle2->SetText(t.question);
  mh_textButAppQuit->SetText(t.quitButton);
  mh_textButContinue->SetText(t.continueButton);
  Layout(m_landscape);
}

void LayoutAppQuit::SetSizetitle2(int fontSize) {
  m_questionFontSize = fontSize;
  mh_textTitle2->SetFontSize(Units(fontSize));
  const float panelWidth = mh_spRenBg.size().x;
  const float width = Layouts::mi_this ? Layouts::mi_this->GetTextMeshWidth(*mh_textTitle2) : 0;
  if (width > 0 && 2 * width > 0.8f * panelWidth) {
    m_questionFontSize = std::max(1, static_cast<int>(panelWidth * 0.66f * fontSize / (2 * width)));
    mh_textTitle2->SetFontSize(Units(m_questionFontSize));
  }
}

void LayoutAppQuit::Layout(bool landscape) {
  m_landscape = landscape;
  ISettingsSprites* sprites = Layouts::mi_settingsSprites;
  if (!sprites || !Layouts::mi_this) return;
  const Vec2 screen = Layouts::mi_this->screenFullSize();
  mh_fon.SetSprite(sprites->rect_180_angle_0_pivol_center());
  mh_fon.SetSize(screen);
  mh_spRenBg.SetSprite(sprites->rect_180_angle_34_pivol_center());
  const Vec2 panel = landscape ? Vec2(screen.y * 0.6f * 1.666667f, 1) : Vec2(0.80000013f, 0.48f);
  mh_spRenBg.SetSize(panel);
  const float a = panel.x / 2;
  const QuitLayout& o = landscape ? kLandscape : kPortrait;
  // Texts stay inside the panel: the room from their left edge to the mirrored margin on the right.
  const float room = -2 * o.titleX * a;

  mh_textTitle1->transform().SetLocalPosition({o.titleX * a, o.titleY, 0});
  DialogParts::FitFont(*mh_textTitle1, Units(o.titleFont), room);

  // The buttons' line: both texts at their size, or smaller together when they need more than the
  // room from the texts' left margin to the continue button's end.
  const float buttonFont = Units(o.buttonFont);
  for (engine::TextMesh* text : {mh_textButContinue, mh_textButAppQuit}) text->SetFontSize(buttonFont);
  const float continueX = 0.8f * a;
  const float pair = mh_textButContinue->preferredWidth() + mh_textButAppQuit->preferredWidth();
  const float pad = std::min(buttonFont * kPillPad, o.buttonGap * a * 0.35f);
  const float pairRoom = continueX - o.titleX * a - o.buttonGap * a - 2 * pad;
  if (pair > pairRoom && pair > 0)
    for (engine::TextMesh* text : {mh_textButContinue, mh_textButAppQuit})
      text->SetFontSize(buttonFont * pairRoom / pair);
  // Continue ends at its place; quit ends the gap before continue's pill.
  const float continueLeft = PlaceButton(*mh_boxButContinue, *mh_textButContinue, m_pillContinue, continueX + pad,
                                         o.buttonY, o.buttonHeight, pad);
  PlaceButton(*mh_boxButAppQuit, *mh_textButAppQuit, m_pillAppQuit, continueLeft - (o.buttonGap * a - 2 * pad),
              o.buttonY, o.buttonHeight, pad);

  // The question wraps inside the panel and hangs from its first line's middle; a long one gets
  // smaller until it stays clear of the buttons.
  mh_textTitle2->SetWrapWidth(room);
  SetSizetitle2(o.questionFont);
  const float top = o.questionY + mh_textTitle2->fontSize() * 0.6f;
  const float buttonsTop = o.buttonY + PillHeight(*mh_textButContinue, o.buttonHeight) / 2;
  DialogParts::FitHeight(*mh_textTitle2, top - buttonsTop - 0.03f);
  mh_textTitle2->transform().SetLocalPosition({o.titleX * a, top, 0});
}

float LayoutAppQuit::PillHeight(const engine::TextMesh& text, float height) {
  return std::max(height, text.fontSize() * 1.5f);
}

float LayoutAppQuit::PlaceButton(ButtonAdUnits& button, engine::TextMesh& text, ZImage& pill, float right, float y,
                                 float height, float pad) {
  // The pill (and tap area, the same) ends at `right`, reaching `pad` past the text on both sides and
  // never narrower than a finger: a one-letter label ("v") sits in the middle of a round button.
  const float width = text.preferredWidth();
  const float pillHeight = PillHeight(text, height);
  const Vec2 size{std::max(width + 2 * pad, pillHeight * 1.6f), pillHeight};
  const float centre = right - size.x / 2;
  // The text is right-aligned on its object: its end stands at the pill's centre plus half its width.
  button.transform().SetLocalPosition({centre + width / 2, y, DialogParts::kButtonZ});
  pill.m_spRen->transform().SetLocalPosition({-width / 2, 0, 0});
  pill.SetSprite(DialogParts::Pill(size.y));
  pill.SetSize(size);
  auto* box = button.GetComponent<engine::BoxCollider2D>();
  box->SetSize(size);
  box->SetOffset({-width / 2, 0});
  return right - size.x;
}

bool LayoutAppQuit::showing() const {
  return gameObject().activeSelf();
}

void LayoutAppQuit::Show(DL_OnButtonResponce onButtonResponce) {
  mDL_onButtonResponce = std::move(onButtonResponce);
  ALayout::Show();
  m_pop.Start(*m_body);
  if (ColliderForMainCameraGames::mi_this) ColliderForMainCameraGames::mi_this->SetFullScreen(true);
}

void LayoutAppQuit::Hide() {
  ALayout::Hide();
  if (ColliderForMainCameraGames::mi_this) ColliderForMainCameraGames::mi_this->SetFullScreen(false);
}

void LayoutAppQuit::Answer(EButtonResponse response) {
  Hide();
  // A copy: the callback may show the dialog again with another one.
  DL_OnButtonResponce answer = mDL_onButtonResponce;
  if (answer) answer(response);
}

void LayoutAppQuit::OnClick(AButton& button) {
  auto* b = dynamic_cast<ButtonAdUnits*>(&button);
  if (!b) return;
  if (b->me_button == EButton::_YES) Answer(EButtonResponse::_YES);
  if (b->me_button == EButton::_LAITER) Answer(EButtonResponse::_LAITER);
}

void LayoutAppQuit::Update() {
  m_pop.Step(*m_body);
  // The back key while the dialog is up means "stay": it is taken, so the game does not see it too.
  if (engine::Input::backPressed()) {
    engine::Input::ConsumeBack();
    Answer(EButtonResponse::_LAITER);
    return;
  }
  AView::Update();
}

}  // namespace Zelk::SDK::UI
