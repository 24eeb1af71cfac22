/*
 * Puts the two switches above a column of four link buttons and keeps the language list as a child
 * of the page. Build makes the parts, Init registers the page, Show refreshes the switches and
 * hides links that have no address, and Layout and SetLanguage place and name what the base class
 * does not know about. Control passes to the language list when OnClick sets m_isPause and shows
 * it, and comes back through the list's mDL_onHidden callback, which ends in OnHideFrameLanguage.
 */
#include "framework/ui/settings/frame_settings.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/resources.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "framework/ui/layouts.h"
#include "framework/ui/locales.h"
#include "framework/ui/reading_direction.h"
#include "framework/ui/settings/button_setting.h"
#include "framework/ui/settings/button_setting_switch.h"
#include "framework/ui/settings/frame_settings_language.h"
#include "framework/ui/settings/settings_parts.h"

namespace Zelk::SDK::UI {
namespace {

// The switches take the first two slots of the column, the buttons the rest.
constexpr size_t kSwitches = 2;
constexpr const char* kIconFolder = "Zelk/UI/Settings/";

}  // namespace

FrameSettings& FrameSettings::Build(engine::GameObject& obj) {
  using namespace settings;
  auto& f = obj.AddComponent<FrameSettings>();
  f.BuildButtons({{EButtonSettings::_LANGUAGE, "settingslanguage"},
                  {EButtonSettings::_MORE_GAMES, "settingsmoreGames"},
                  {EButtonSettings::_SITE, "settingssite"},
                  {EButtonSettings::_RATE, "settingsrateNow"}},
                 true);
  f.mc_butMusic =
      &ButtonSettingSwitch::Build(Child(f.mh_transButtons->gameObject(), "Switch_music", {0, 0, -0.01f}),
                                  EButtonSettings::_SWITCH_MUSIC, kButtonBg);
  f.mc_butSound =
      &ButtonSettingSwitch::Build(Child(f.mh_transButtons->gameObject(), "Switch_sound", {0, 0, -0.01f}),
                                  EButtonSettings::_SWITCH_SOUND, kButtonBg);
  const std::pair<EButtonSettings, const char*> icons[] = {{EButtonSettings::_LANGUAGE, "language"},
                                                           {EButtonSettings::_MORE_GAMES, "moreGames"},
                                                           {EButtonSettings::_SITE, "site"},
                                                           {EButtonSettings::_RATE, "rate"}};
  // button(kind) is used without a null test because these four kinds are the ones just given to
  // BuildButtons; a kind listed here but not there would crash.
  for (const auto& [kind, name] : icons)
    f.button(kind)->m_icon.SetSprite(engine::Resources::LoadSprite(std::string(kIconFolder) + name));
  ButtonSetting* language = f.button(EButtonSettings::_LANGUAGE);
  f.mh_butLanguageFlag = Image(Child(language->mh_bounce->gameObject(), "Flag"), kButtonIcon);
  f.mc_frameSettingsLanguage =
      &FrameSettingsLanguage::Build(Child(obj, "FrameSettingsLanguage", {0, 0, -0.3f}));
  // The callback holds a plain reference to the page, so the list must not outlive it; being on a
  // child object ties the two together.
  f.mc_frameSettingsLanguage->mDL_onHidden = [&f] { f.OnHideFrameLanguage(); };
  return f;
}

FrameSettings::~FrameSettings() {
  // A later page may already have registered itself, and its registration must survive this
  // destructor.
  if (mi_this == this) mi_this = nullptr;
}

void FrameSettings::Init() {
  mi_this = this;
  // The list is not one of the frames held by Frames, so the page that owns it has to initialise
  // it.
  mc_frameSettingsLanguage->Init();
  AFrameWithButtons::Init();
}

// Returns null for a kind that is not in the column. The two switches are not found here either:
// they are held apart in mc_butMusic and mc_butSound.
ButtonSetting* FrameSettings::button(EButtonSettings kind) const {
  for (ButtonSetting* b : mmh_buttons)
    if (b->me_button == kind) return b;
  return nullptr;
}

bool FrameSettings::LanguageChoice() {
  return Locales::mi_this && Locales::mi_this->languagesAvailable().size() > 1;
}

void FrameSettings::Show() {
  AFrameWithButtons::Show();
  IZelkCenter* center = ZelkEntry::center;
  ISettingsSprites* sprites = Layouts::mi_settingsSprites;
  // Without a facade both switches show as on, and without the sprite set they get no icon.
  mc_butMusic->Init(center ? center->GetMusic() : true, sprites ? sprites->music() : nullptr);
  mc_butSound->Init(center ? center->GetSound() : true, sprites ? sprites->sound() : nullptr);
  if (ButtonSetting* language = button(EButtonSettings::_LANGUAGE)) language->SetActiveLook(LanguageChoice());
  // A link with nothing to open on this device is not offered at all.
  if (const IZelkCenterExtra* extra = ZelkEntry::centerExtra) {
    const std::pair<EButtonSettings, std::string> links[] = {
        {EButtonSettings::_MORE_GAMES, extra->MoreGamesAddress()},
        {EButtonSettings::_SITE, extra->SiteAddress()},
        {EButtonSettings::_RATE, extra->RateAppAddress()}};
    for (const auto& [kind, address] : links)
      if (ButtonSetting* b = button(kind)) b->gameObject().SetActive(!address.empty());
    // Switching buttons on or off changes the slots of those after them, so the column is laid out
    // again. With more games hidden, the site button takes slot 1 instead of 2.
    Layout(m_landscape);
    PlaceLanguageFlag();
  }
}

void FrameSettings::OnClick(AButton& button) {
  auto* b = dynamic_cast<AButtonSetting*>(&button);
  if (!b) return;
  IZelkCenterExtra* extra = ZelkEntry::centerExtra;
  switch (b->me_button) {
    case EButtonSettings::_SWITCH_MUSIC:
    case EButtonSettings::_SWITCH_SOUND:
      return;  // the switch stored its new state itself
    case EButtonSettings::_LANGUAGE:
      // The same test that chose the button's look in Show: with a single language a press does
      // nothing.
      if (!LanguageChoice()) return;
      // The page is paused before the list comes up; OnHideFrameLanguage lifts the pause.
      m_isPause = true;
      mc_frameSettingsLanguage->Show();
      return;
    case EButtonSettings::_MORE_GAMES:
      if (extra) extra->MoreGames();
      return;
    case EButtonSettings::_SITE:
      if (extra) extra->OpenSite();
      return;
    case EButtonSettings::_RATE:
      if (extra) extra->RateAppGotoMarket();
      return;
    default:
      PassOn(button);
  }
}

void FrameSettings::OnHideFrameLanguage() {
  // The list can also finish hiding while the page itself is switched off. In that case the page
  // stays paused; it takes taps again here only if it is still active in the hierarchy.
  m_isPause = !gameObject().activeInHierarchy();
}

void FrameSettings::SetLanguage(int languageID) {
  AFrameWithButtons::SetLanguage(languageID);
  // The switches are not in mmh_buttons, so the base call above does not reach their labels.
  mc_butMusic->mh_text->SetLanguage(languageID);
  mc_butMusic->mh_text->SetText(Locale("settingsmusic") + ":");
  mc_butSound->mh_text->SetLanguage(languageID);
  mc_butSound->mh_text->SetText(Locale("settingssound") + ":");
  mh_butLanguageFlag.SetSprite(Locales::mi_this ? Locales::mi_this->GetLanguageFlag(languageID) : nullptr);
  PlaceLanguageFlag();
  mc_frameSettingsLanguage->SetLanguage(languageID);
}

engine::Vec2 FrameSettings::Slot(size_t index, bool landscape) const {
  // Landscape: switches and language on the left, the links on the right; portrait: one column.
  const size_t row = index + kSwitches;  // index counts the buttons after the switches
  // In landscape index 0 (language) is row 2 and lands at y -0.3 under the switches; index 1 is
  // row 3 and starts the other side at y 0.3. ReadingSide() mirrors the two sides.
  if (landscape)
    return {ReadingSide() * (row < 3 ? -0.55f : 0.55f), 0.3f - static_cast<float>(row % 3) * 0.3f};
  // Upright, index 0 is row 2 at y 0.08 and index 3 is row 5 at y -0.7.
  return {0, 0.6f - static_cast<float>(row) * 0.26f};
}

void FrameSettings::Layout(bool landscape) {
  AFrameWithButtons::Layout(landscape);
  // Must follow the base call, which sets its own position for the column; the scale set there (1
  // or 0.7) is kept.
  mh_transButtons->SetLocalPosition({0, landscape ? -0.15f : -0.02f, 0});
  // Repeats the formulas of Slot for rows 0 and 1, which Slot cannot give because it adds
  // kSwitches. A change of spacing has to be made in both places.
  const auto place = [&](ButtonSettingSwitch* s, size_t row) {
    const engine::Vec2 at = landscape
                                ? engine::Vec2(ReadingSide() * -0.55f, 0.3f - static_cast<float>(row) * 0.3f)
                                : engine::Vec2(0, 0.6f - static_cast<float>(row) * 0.26f);
    s->transform().SetLocalPosition({at.x, at.y, -0.01f});
    s->SetSize({kButtonW, kButtonH});
  };
  place(mc_butMusic, 0);
  place(mc_butSound, 1);
  PlaceLanguageFlag();
  mc_frameSettingsLanguage->SetOrientation(landscape);
}

void FrameSettings::PlaceLanguageFlag() {
  if (!mh_butLanguageFlag.m_spRen) return;
  mh_butLanguageFlag.SetSize({0.105f, 0.07f});
  // The flag sits 0.36 from the button's centre (0.445 - 0.085), at the end where the line of text
  // finishes.
  mh_butLanguageFlag.m_spRen->transform().SetLocalPosition({ReadingSide() * (kButtonW / 2 - 0.085f), 0, 0});
}

}  // namespace Zelk::SDK::UI
