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
#include "engine/text/fonts.h"
#include "engine/text/text_mesh.h"
#include "framework/core/engine_services.h"
#include "framework/ui/collider_for_main_camera_games.h"
#include "framework/ui/dialog_parts.h"
#include "framework/ui/layout_ad_units.h"
#include "framework/ui/layouts.h"
#include "framework/ui/locales.h"
#include "framework/ui/readable_text.h"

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

constexpr float kEdge = 0.05f;       // the least room between a text and the panel's edge
constexpr float kButtonGap = 0.04f;  // the least room between the two buttons' pills
constexpr float kLineGap = 0.012f;   // between the title's glyphs, the question's and the buttons

float Units(int points) {
  return static_cast<float>(points) / LayoutAppQuit::kPointsPerUnit;
}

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
  m_rightToLeft = engine::ReadsRightToLeft(language);
  for (engine::TextMesh* text : {mh_textTitle1, mh_textTitle2, mh_textButAppQuit, mh_textButContinue})
    text->SetLanguage(language);
  mh_textTitle1->SetText(DeviceLanguageText(language, "appQuittitle", "Exit the game"));
  mh_textTitle2->SetText(DeviceLanguageText(language, "appQuitquestion", "Do you really want to leave?"));
  mh_textButAppQuit->SetText(DeviceLanguageText(language, "appQuitexit", "Exit"));
  mh_textButContinue->SetText(DeviceLanguageText(language, "appQuitcontinue", "Keep playing"));
  Layout(m_landscape);
}

void LayoutAppQuit::SetSizetitle2(int fontSize) {
  m_questionFontSize = fontSize;
  mh_textTitle2->SetFontSize(Units(fontSize));
  const float panelWidth = mh_spRenBg.size().x;
  // Thai, Japanese and Chinese put no spaces between words: their "widest word" is the whole question.
  // It keeps to one line as large as the room allows, and wraps only at the readable size.
  const engine::Script script = engine::LanguageHintForCode(mh_textTitle2->language()).script;
  if (script == engine::Script::Thai || script == engine::Script::Han) {
    const float room = mh_textTitle2->wrapWidth() > 0 ? mh_textTitle2->wrapWidth() : 0.8f * panelWidth;
    DialogParts::FitFont(*mh_textTitle2, Units(fontSize), room);
    m_questionFontSize = static_cast<int>(std::lround(mh_textTitle2->fontSize() * kPointsPerUnit));
    return;
  }
  const float width = Layouts::mi_this ? Layouts::mi_this->GetTextMeshWidth(*mh_textTitle2) : 0;
  if (width > 0 && 2 * width > 0.8f * panelWidth) {
    // Never past the readable size: a long word wraps there.
    const int readable = static_cast<int>(std::ceil(ReadableTextSize() * kPointsPerUnit));
    const int fitted = static_cast<int>(panelWidth * 0.66f * fontSize / (2 * width));
    m_questionFontSize = std::max({1, fitted, std::min(fontSize, readable)});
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
  Vec2 panel = landscape ? Vec2(screen.y * 0.6f * 1.666667f, 1) : Vec2(0.80000013f, 0.48f);
  mh_spRenBg.SetSize(panel);
  const float a = panel.x / 2;
  const QuitLayout& o = landscape ? kLandscape : kPortrait;
  // Right to left, the texts start at the panel's right margin and the buttons swap sides.
  const float side = m_rightToLeft ? -1.0f : 1.0f;
  const engine::HAlign start = m_rightToLeft ? engine::HAlign::Right : engine::HAlign::Left;
  // Texts keep clear of the panel's rounded edges: the room between the two margins.
  const float margin = std::max((1 + o.titleX) * a, kEdge);
  const float room = 2 * (a - margin);

  mh_textTitle1->SetAlignment(start);
  mh_textTitle2->SetAlignment(start);
  DialogParts::FitFont(*mh_textTitle1, Units(o.titleFont), room);

  // The buttons' line: both texts at their size, or smaller together when they need more than the
  // room from the texts' margin to the continue button's end, the gap between them kept.
  const float buttonFont = Units(o.buttonFont);
  for (engine::TextMesh* text : {mh_textButContinue, mh_textButAppQuit}) text->SetFontSize(buttonFont);
  const float continueEnd = 0.8f * a;
  const float pad = std::min(buttonFont * kPillPad, o.buttonGap * a * 0.35f);
  const float gap = std::max(o.buttonGap * a - 2 * pad, kButtonGap);
  const float pair = mh_textButContinue->preferredWidth() + mh_textButAppQuit->preferredWidth();
  const float pairRoom = continueEnd + pad - (margin - a) - gap - 4 * pad;
  if (pair > pairRoom && pair > 0)
    for (engine::TextMesh* text : {mh_textButContinue, mh_textButAppQuit})
      DialogParts::FitFont(*text, buttonFont * pairRoom / pair, 0);

  // Top to bottom: the title, the question under it, the buttons; a question that cannot be read above
  // the buttons at the readable size makes the panel taller.
  const float titleHalf = DialogParts::GlyphHeight(*mh_textTitle1) / 2;
  const float pillHeight = std::max(PillHeight(*mh_textButContinue, o.buttonHeight),
                                    PillHeight(*mh_textButAppQuit, o.buttonHeight));
  mh_textTitle2->SetWrapWidth(room);
  SetSizetitle2(o.questionFont);
  const float top = std::min(o.questionY + mh_textTitle2->fontSize() * 0.6f, o.titleY - titleHalf - kLineGap);
  const float buttonsTop = o.buttonY + pillHeight / 2;
  const float space = top - buttonsTop - kLineGap;
  float grow = 0;
  if (!DialogParts::FitHeight(*mh_textTitle2, space)) grow = DialogParts::GlyphHeight(*mh_textTitle2) - space;
  // The title stays under the panel's top edge, too.
  grow = std::max(grow, 2 * (o.titleY + titleHalf + kLineGap - panel.y / 2));
  if (grow > 0) {
    panel.y += grow;
    mh_spRenBg.SetSize(panel);
  }
  const float up = std::max(grow, 0.0f) / 2;
  mh_textTitle1->transform().SetLocalPosition({side * (margin - a), o.titleY + up, 0});
  // The question's line box reaches past its glyphs: its glyphs start at `top`.
  const float slack = mh_textTitle2->preferredHeight() - DialogParts::GlyphHeight(*mh_textTitle2);
  mh_textTitle2->transform().SetLocalPosition({side * (margin - a), top + up + slack / 2, 0});

  // Continue ends at its place (its start, right to left); quit stands the gap before it.
  const float continueStart = PlaceButton(*mh_boxButContinue, *mh_textButContinue, m_pillContinue,
                                          continueEnd + pad, o.buttonY - up, pillHeight, pad, side);
  PlaceButton(*mh_boxButAppQuit, *mh_textButAppQuit, m_pillAppQuit, continueStart - gap, o.buttonY - up,
              pillHeight, pad, side);
}

float LayoutAppQuit::PillHeight(const engine::TextMesh& text, float height) {
  return std::max(height, text.fontSize() * 1.5f);
}

float LayoutAppQuit::PlaceButton(ButtonAdUnits& button, engine::TextMesh& text, ZImage& pill, float end,
                                 float y, float height, float pad, float side) {
  // The pill (and tap area, the same) ends at `end` (from the panel's middle towards the reading
  // direction's end), reaching `pad` past the text on both sides and never narrower than a finger: a
  // one-letter label sits in the middle of a round button.
  const float width = text.preferredWidth();
  const Vec2 size{std::max(width + 2 * pad, height * 1.6f), height};
  button.transform().SetLocalPosition({side * (end - size.x / 2), y, DialogParts::kButtonZ});
  text.SetAlignment(engine::HAlign::Center);  // the label is on the button's object: its middle
  pill.m_spRen->transform().SetLocalPosition({0, 0, 0});
  pill.SetSprite(DialogParts::Pill(size.y));
  pill.SetSize(size);
  auto* box = button.GetComponent<engine::BoxCollider2D>();
  box->SetSize(size);
  box->SetOffset({0, 0});
  return end - size.x;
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
