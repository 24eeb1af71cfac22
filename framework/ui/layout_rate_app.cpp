/*
 * Runs a modal dialog that asks for a star rating and turns the answer into one response for the
 * caller. Init builds the objects once, and Layout sizes and places them for the orientation and
 * language, measuring the title before it centres the panel. Show stores the callback, pauses the
 * usage timer and blocks the game's touches. A star tap only records the choice; Update counts
 * down and then calls Hide with the response, while the close button and the back key call it
 * directly. That Hide undoes what Show did, calls the callback and sends the result to the server.
 */
#include "framework/ui/layout_rate_app.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/render/resources.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/fonts.h"
#include "engine/text/text_mesh.h"
#include "framework/core/thread_timer.h"
#include "framework/net/net_records.h"
#include "framework/net/net_request.h"
#include "framework/ui/collider_for_main_camera_games.h"
#include "framework/ui/dialog_parts.h"
#include "framework/ui/layout_ad_units.h"
#include "framework/ui/layout_app_quit.h"
#include "framework/ui/layout_rate_app_titles.h"
#include "framework/ui/layouts.h"
#include "framework/ui/locales.h"

namespace Zelk::SDK::UI {
namespace {

using engine::Vec2;
using EButton = ButtonAdUnits::EButton;

// Back to front: the title's band must stay below kText, or it would cover the title.
enum Order { kFon = 40, kPanel, kHeader, kStar, kText, kClose };

// The highest language code the panel tap steps to before it starts again at 0.
constexpr int kLastLanguage = 40;

// The code is the index into the table, so the order of the names matters: 10 is English. Negative
// codes and codes past the end give "Unknown". The name is used for the log line in OnClick.
const char* LanguageName(int code) {
  static const char* const names[] = {"Afrikaans",
                                      "Arabic",
                                      "Basque",
                                      "Belarusian",
                                      "Bulgarian",
                                      "Catalan",
                                      "Chinese",
                                      "Czech",
                                      "Danish",
                                      "Dutch",
                                      "English",
                                      "Estonian",
                                      "Faroese",
                                      "Finnish",
                                      "French",
                                      "German",
                                      "Greek",
                                      "Hebrew",
                                      "Hungarian",
                                      "Icelandic",
                                      "Indonesian",
                                      "Italian",
                                      "Japanese",
                                      "Korean",
                                      "Latvian",
                                      "Lithuanian",
                                      "Norwegian",
                                      "Polish",
                                      "Portuguese",
                                      "Romanian",
                                      "Russian",
                                      "SerboCroatian",
                                      "Slovak",
                                      "Slovenian",
                                      "Spanish",
                                      "Swedish",
                                      "Thai",
                                      "Turkish",
                                      "Ukrainian",
                                      "Vietnamese",
                                      "ChineseSimplified",
                                      "ChineseTraditional",
                                      "Hindi",
                                      "Unknown"};
  return code >= 0 && code < static_cast<int>(std::size(names)) ? names[code] : "Unknown";
}

// Every pause needs its counterpart: Show pauses, Hide with a response resumes, and the destructor
// resumes if the dialog is still waiting for an answer.
void SetTimerPaused(bool paused) {
  if (Ads::ThreadTimer::mc_this) Ads::ThreadTimer::mc_this->OnAppPause(paused);
}

void SetScreenTaken(bool taken) {
  if (ColliderForMainCameraGames::mi_this) ColliderForMainCameraGames::mi_this->SetFullScreen(taken);
}

}  // namespace

void RateStar::Click(OnClick onClick) {
  // A click during a running press is dropped, so it cannot replace the callback that press is
  // going to use.
  if (busy()) return;
  mDL_onClick = std::move(onClick);
  Finish();
}

LayoutRateApp* LayoutRateApp::Create() {
  // The cast gives null both for an empty mi_this and for an object of another type; in either
  // case a new dialog is made. If that fails, mi_this keeps its value and the caller gets null.
  if (auto* made = dynamic_cast<LayoutRateApp*>(mi_this)) return made;
  LayoutRateApp* dialog = DialogParts::Create<LayoutRateApp>(kName);
  if (dialog) mi_this = dialog;
  return dialog;
}

EButtonResponse LayoutRateApp::ResponseForStars(int stars) {
  // A configured minimum of 0 or less falls back to 2. With a minimum of 4, three stars give _NO
  // and four give _YES; with the fallback only a single star gives _NO.
  const int least = Net::TRate::MIN_COUNT_STAR_FOR_SHOW > 0 ? Net::TRate::MIN_COUNT_STAR_FOR_SHOW : 2;
  return stars >= least ? EButtonResponse::_YES : EButtonResponse::_NO;
}

LayoutRateApp::~LayoutRateApp() {
  if (mi_this == this) mi_this = nullptr;
  // A dialog that goes while open must not leave the usage timer stopped.
  if (pending()) SetTimerPaused(false);
}

// Creates the objects and the parts that stay the same. Sizes, most positions, the title's text
// and the star sprites are left to Layout, which needs the orientation and the language.
void LayoutRateApp::Init() {
  engine::GameObject& root = gameObject();
  engine::GameObject& fon = LayoutAdUnits::Child(root, "Fon");
  fon.transform().SetLocalPosition({0, 0, DialogParts::kBackZ});
  // The dimmed screen has a box but no button, so a tap beside the panel does not answer the
  // dialog.
  m_fon = ZImageWithBox(&LayoutAdUnits::Image(fon, kFon), &fon.AddComponent<engine::BoxCollider2D>());
  m_fon.SetColor(DialogParts::kDim);

  // Everything but the dimmed screen hangs under the body, which keeps the panel in the screen's middle.
  engine::GameObject& pop = LayoutAdUnits::Child(root, "Pop");  // rises around the screen's middle
  // Two nested transforms keep two jobs apart: the opening animation works on Pop, while Layout
  // writes the centring offset to Body, so neither overwrites the other.
  m_popBody = &pop.transform();
  engine::GameObject& body = LayoutAdUnits::Child(pop, "Body");
  mh_body = &body.transform();
  engine::GameObject& panel = LayoutAdUnits::Child(body, "Panel");
  mh_spRenBG =
      ZImageWithBox(&LayoutAdUnits::Image(panel, kPanel), &panel.AddComponent<engine::BoxCollider2D>());
  mh_spRenBG.SetColor(DialogParts::kPanel);
  // The whole panel is a button: a tap on it moves the dialog on to the next language, see
  // OnClick.
  mh_butPanel = &LayoutAdUnits::Button(panel, EButton::_REDIRECT);

  mh_spRenTitle = ZImage(&LayoutAdUnits::Image(LayoutAdUnits::Child(body, "TitleBand"), kHeader));
  mh_spRenTitle.SetColor(DialogParts::kHeader);
  mh_textTitle = &DialogParts::Text(LayoutAdUnits::Child(body, "Title"), kText, engine::HAlign::Center);
  mh_textTitle->SetColor(DialogParts::kPanel);
  mh_textTitle->SetBold(true);
  // Anchored at its bottom, the title grows upwards from its position; Layout therefore adds half
  // the text height to find its middle.
  mh_textTitle->SetVerticalAnchor(engine::VAlign::Bottom);

  // The stars lie in front of the panel, so their taps are theirs, not the panel's.
  engine::GameObject& stars = LayoutAdUnits::Child(body, "Stars");
  stars.transform().SetLocalPosition({0, 0, 2 * DialogParts::kButtonZ});
  mh_transObjStars = &stars.transform();
  for (int n = 0; n < kStars; ++n) {
    // The same name, "1_on" for the first star, serves the object and the picture in the star
    // folder.
    const std::string name = std::to_string(n + 1) + "_on";
    engine::GameObject& obj = LayoutAdUnits::Child(stars, name.c_str());
    engine::SpriteRenderer& picture = obj.AddComponent<engine::SpriteRenderer>();
    picture.SetSortingLayer(Layouts::kSortingLayer);
    picture.SetSortingOrder(kStar);
    mhl_spRenStars[n] = &picture;
    obj.AddComponent<engine::BoxCollider2D>();
    RateStar& star = obj.AddComponent<RateStar>();
    // Counts from 1 while the arrays count from 0: the star at index 0 stands for a rating of 1.
    star.m_count = n + 1;
    mm_stars[n] = &star;
    // The loaded pictures are kept, so that Layout can derive a sprite of the right scale from
    // them each time. A picture that failed to load stays null, and Layout then uses a stock size.
    m_starPictures[n] = engine::Resources::LoadSprite(kStarFolder + name);
  }

  engine::GameObject& close = LayoutAdUnits::Child(body, "Close");
  close.transform().SetLocalPosition({0, 0, 2 * DialogParts::kButtonZ});
  mh_butClose = &LayoutAdUnits::Button(close, EButton::_CANCEL);
  m_closeImage = ZImage(&LayoutAdUnits::Image(close, kClose));
}

// Places everything anew for the orientation and m_systemLanguage. It runs on opening and after
// each language step, so it must not rely on what an earlier run left behind.
void LayoutRateApp::Layout(bool portrait) {
  // Stored before the early return, so that a later Show still lays the dialog out for the right
  // orientation.
  m_isPortrait = portrait;
  ISettingsSprites* sprites = Layouts::mi_settingsSprites;
  if (!sprites || !Layouts::mi_this) return;
  m_fon.SetSprite(sprites->rect_180_angle_0_pivol_center());
  m_fon.SetSize(Layouts::mi_this->screenFullSize());

  const Vec2 panel = portrait ? Vec2(0.9f, 0.8f) : Vec2(2.33f, 1.44f);
  mh_spRenBG.SetSprite(sprites->rect_180_angle_34_pivol_center());
  mh_spRenBG.SetSize(panel);

  const RateAppTitle& title = RateAppTitleFor(m_systemLanguage);
  m_titleFontSize = title.FontSize(!portrait);
  // Language, text and font size have to be set before the band is computed, because
  // preferredWidth and preferredHeight depend on them.
  mh_textTitle->SetLanguage(m_systemLanguage);
  mh_textTitle->SetText(DeviceLanguageText(m_systemLanguage, "rateApptitle", "Rate now!"));
  mh_textTitle->SetFontSize(static_cast<float>(m_titleFontSize) / LayoutAppQuit::kPointsPerUnit);
  const float titleY = portrait ? 0.1f : 0.21f;
  mh_textTitle->transform().SetLocalPosition({0, titleY, 0});
  // The pink band behind the title reaches a little past it on every side.
  const float size = mh_textTitle->fontSize();
  // The band adds 0.7 of the font size on each side but stays 0.06 narrower than the panel. With
  // size 0.1 and a title 0.5 wide it is 0.64 by 0.16; in portrait it cannot exceed 0.84.
  const Vec2 band{std::min(panel.x - 0.06f, mh_textTitle->preferredWidth() + 1.4f * size), 1.6f * size};
  mh_spRenTitle.m_spRen->transform().SetLocalPosition({0, titleY + mh_textTitle->preferredHeight() / 2, 0});
  mh_spRenTitle.SetSprite(DialogParts::Pill(band.y));
  mh_spRenTitle.SetSize(band);

  const float pixelsPerUnit = portrait ? 600 : 260;
  // Right to left the row of stars starts on the right and the close button stands top left.
  const float side = engine::ReadsRightToLeft(m_systemLanguage) ? -1.0f : 1.0f;
  for (int n = 0; n < kStars; ++n) {
    engine::SpritePtr picture =
        m_starPictures[n] ? engine::Sprite::Derive(*m_starPictures[n], {0.5f, 0.5f}, pixelsPerUnit) : nullptr;
    mhl_spRenStars[n]->SetSprite(picture);
    // Portrait places the stars at -0.32, -0.16, 0, 0.16 and 0.32, landscape from -0.8 to 0.8 in
    // steps of 0.4. Right to left the sign flips, so the first star stands at 0.32.
    const float x = side * (portrait ? n * 0.16f - 0.32f : n * 0.4f - 0.8f);
    mm_stars[n]->transform().SetLocalPosition({x, 0, 0});
    // Tap areas meet between the stars, so a finger between two still picks one.
    const Vec2 starSize = picture ? picture->size() : Vec2(0.15f, 0.14f);
    // The width equals the distance between two stars, which makes the boxes touch without
    // overlapping; the height goes 30 percent past the picture.
    mm_stars[n]->GetComponent<engine::BoxCollider2D>()->SetSize({portrait ? 0.16f : 0.4f, starSize.y * 1.3f});
  }

  // The panel wraps the title and the stars evenly, and the body puts that in the screen's middle.
  const float contentTop = titleY + mh_textTitle->preferredHeight() / 2 + band.y / 2;
  const float contentBottom =
      -(m_starPictures[0] ? m_starPictures[0]->rect().height / pixelsPerUnit : 0.14f) / 2;
  // With titleY 0.1, a text height of 0.1, a band of 0.16 and no star picture, the content reaches
  // from -0.07 to 0.23 and its middle is 0.08. The panel moves up by 0.08 and the body down by
  // 0.08, which leaves the panel at the screen's centre.
  const float middle = (contentTop + contentBottom) / 2;
  mh_spRenBG.m_spRen->transform().SetLocalPosition({0, middle, DialogParts::kButtonZ});
  mh_body->SetLocalPosition({0, -middle, 0});

  engine::SpritePtr exit = sprites->exit();
  m_closeImage.SetSprite(exit ? engine::Sprite::Derive(*exit, {0.5f, 0.5f}, portrait ? 940 : 640) : nullptr);
  m_closeImage.SetSize();
  const Vec2 closeSize = m_closeImage.size();
  // The centre lies three quarters of the button's size in from the panel's corner, so a quarter
  // stays free as margin. In portrait a button 0.1 wide sits at x 0.375 and ends at 0.425, inside
  // the edge at 0.45.
  mh_butClose->transform().SetLocalPosition({side * (panel.x / 2 - closeSize.x * 0.75f),
                                             middle + panel.y / 2 - closeSize.y * 0.75f,
                                             2 * DialogParts::kButtonZ});
  // The tap area is 1.4 times the picture, as the cross is small for a finger.
  mh_butClose->GetComponent<engine::BoxCollider2D>()->SetSize(closeSize * 1.4f);
  // Colours the stars again from the recorded choice, so turning the screen after a tap keeps them
  // lit.
  LightStars(m_chosen);
}

// A count of 0 means no choice yet and shows all stars bright. With 3, the stars at index 0 to 2
// are bright and the others dim.
void LayoutRateApp::LightStars(int count) {
  for (int n = 0; n < kStars; ++n)
    mhl_spRenStars[n]->SetColor(count == 0 || n < count ? engine::Color::White() : DialogParts::kStarDim);
}

bool LayoutRateApp::Show(DL_OnButtonResponce onButtonResponce) {
  // One question at a time: while an answer is due, false is returned and the new callback is
  // dropped.
  if (pending()) return false;
  mDL_onButtonResponce_RateApp = std::move(onButtonResponce);
  // Without a callback the dialog still counts as open until it is answered.
  if (!mDL_onButtonResponce_RateApp) mDL_onButtonResponce_RateApp = [](EButtonResponse) {};
  SetTimerPaused(true);
  // Read afresh at each opening, so a language reached by tapping the panel last time does not
  // stay.
  m_systemLanguage = Locales::mi_this ? Locales::mi_this->GetLanguage() : Locales::kEnglish;
  m_chosen = 0;
  m_closeIn = 0;
  ALayout::Show();
  SetScreenTaken(true);
  // Needs the language and the cleared choice from above, as it sets the title and lights the
  // stars from them. The opening animation starts after it, on a finished layout.
  Layout(m_isPortrait);
  m_pop.Start(*m_popBody);
  return true;
}

void LayoutRateApp::Hide() {
  // Only takes the dialog off the screen and gives the touches back to the game. The callback, the
  // choice and the usage timer are handled by the overload with a response.
  ALayout::Hide();
  SetScreenTaken(false);
}

void LayoutRateApp::Hide(EButtonResponse response) {
  Hide();
  m_chosen = 0;
  m_closeIn = 0;
  SetTimerPaused(false);
  // Cleared before the call, so the caller may ask again from inside its callback.
  DL_OnButtonResponce answer = std::move(mDL_onButtonResponce_RateApp);
  // A moved-from function may still hold something, so it is emptied explicitly.
  mDL_onButtonResponce_RateApp = nullptr;
  // By now the dialog is hidden and its state reset, so a Show from inside the callback starts
  // clean. The sending below uses the parameter alone and no member that such a Show could have
  // changed.
  if (answer) answer(response);
  if (Net::NetRequest::mi_this)
    Net::NetRequest::mi_this->SendRateAppResult(nullptr, static_cast<int>(response));
}

void LayoutRateApp::Choose(int stars) {
  if (m_chosen > 0) return;  // one choice; the stars stay lit until the dialog closes
  m_chosen = std::clamp(stars, 1, kStars);
  // The dialog stays open for kChosenSeconds so the player sees the lit stars; Update closes it
  // after that.
  m_closeIn = kChosenSeconds;
  LightStars(m_chosen);
}

// Stars are told apart by their type, the other buttons by their code. Once a star is chosen, the
// panel and the close button are ignored, so the answer cannot change during the short wait.
void LayoutRateApp::OnClick(AButton& button) {
  if (auto* star = dynamic_cast<RateStar*>(&button)) {
    Choose(star->m_count);
    return;
  }
  auto* b = dynamic_cast<ButtonAdUnits*>(&button);
  if (!b || m_chosen > 0) return;
  if (b->me_button == EButton::_REDIRECT) {
    m_systemLanguage = m_systemLanguage > kLastLanguage ? 0 : m_systemLanguage + 1;
    // Another language can change the title's width and font size as well as the reading
    // direction, so the whole dialog is laid out again.
    Layout(m_isPortrait);
    engine::LogInfo("SystemLanguage Set = ", LanguageName(m_systemLanguage));
  } else if (b->me_button == EButton::_CANCEL) {
    Hide(EButtonResponse::_LAITER);
  }
}

void LayoutRateApp::Update() {
  m_pop.Step(*m_popBody);
  if (m_chosen > 0) {
    // Unscaled time lets the dialog close even while the game's time stands still.
    m_closeIn -= engine::Time::unscaledDeltaTime();
    // Hide sets m_chosen back to 0, so the response goes out once and not again in the next frame.
    if (m_closeIn <= 0) Hide(ResponseForStars(m_chosen));
    return;
  }
  // The back key closes the dialog like its "x", and is not passed on to the game.
  if (engine::Input::backPressed()) {
    engine::Input::ConsumeBack();
    Hide(EButtonResponse::_LAITER);
    return;
  }
  AView::Update();
}

}  // namespace Zelk::SDK::UI
