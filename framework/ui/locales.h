// The framework's localisation: the languages on offer, the active one, and the texts of the overlays.
//
//   Locales::Create();                                   // once, at framework start-up
//   std::string title = Locales::mi_this->GetLocale("settingsmusic");
//   int now = Locales::mi_this->SetLanguageActive(14);   // 14 if French is offered, else unchanged
//
// Texts come from the table "Zelk/Setting/Localelanguage.tsv" (format in locale_table.h); flags are the
// sprites under "Zelk/Setting/iconFlag", each named by its language code and "_" ("10_en"). A language
// is offered only when it has both a column and a flag. The start language is the stored one (key
// mk_language), else the device's (43, unknown, counts as English), else English; it is stored again.
//
// A text missing for the active language reads as the English text, and a key the table lacks reads
// as the key itself, never as an empty label; either is logged once per key and language.
//
// Language names: "ButtonsLanguagelan" + code holds each language's own name in its own script, the
// same in every column, so the language list shows every name as its speakers write it. Draw such a
// label with the font for that code, not for the active language. Main thread only.
#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/sprite.h"
#include "framework/ui/locale_table.h"

namespace Zelk::SDK::UI {

// A language on offer: its column in the table (counting the two label columns) and its flag.
struct LocaleExtra {
  int m_languageIndex = 0;
  engine::SpritePtr m_flag;
};

class ILocales {
 public:
  virtual ~ILocales() = default;
  // Makes `languageID` active when it is offered and returns the code in force afterwards.
  virtual int SetLanguageActive(int languageID) = 0;
  virtual int GetLanguage() const = 0;
  virtual std::string GetLocale(std::string_view key) const = 0;
  virtual const std::map<int, LocaleExtra>& languagesAvailable() const = 0;
  // The flag of an offered language; null for any other code.
  virtual engine::SpritePtr GetLanguageFlag(int languageID) const = 0;
  // The text of `key` in another offered language, without changing the active one (the quit and rate
  // dialogs follow the device's language); the same fallbacks as GetLocale, and GetLocale's text for a
  // code that is not offered.
  virtual std::string GetLocaleIn(int languageID, std::string_view key) const = 0;
};

// The text of `key` in `languageID` for the dialogs that follow the device's language: English when that
// language is not offered, and `english` itself when the localisation is not there at all.
std::string DeviceLanguageText(int languageID, std::string_view key, std::string_view english);

class Locales final : public ILocales {
 public:
  static inline ILocales* mi_this = nullptr;

  static constexpr const char* mk_language = "mk_languageZelkCenter";
  static constexpr const char* kTablePath = "Zelk/Setting/Localelanguage.tsv";
  static constexpr const char* kFlagFolder = "Zelk/Setting/iconFlag";
  static constexpr int kEnglish = 10;

  // A flag sprite and the file name (without extension) it was loaded from.
  using NamedFlag = std::pair<std::string, engine::SpritePtr>;

  // Reads the table and the flags from the resources and makes the instance once; later calls do nothing.
  static void Create();
  // Every flag under kFlagFolder (SVG or PNG), sorted by name.
  static std::vector<NamedFlag> LoadFlags();

  // Builds from a table's text and flags, then chooses and stores the start language (the engine's
  // key-value store and device; without them the start language is English and nothing is stored).
  Locales(std::string_view tableText, const std::vector<NamedFlag>& flags);

  int SetLanguageActive(int languageID) override;
  int GetLanguage() const override { return m_language; }
  std::string GetLocale(std::string_view key) const override;
  const std::map<int, LocaleExtra>& languagesAvailable() const override { return md_languagesAvailable; }
  engine::SpritePtr GetLanguageFlag(int languageID) const override;

  std::string GetLocaleIn(int languageID, std::string_view key) const override;

 private:
  void ReadAvailable(const std::vector<NamedFlag>& flags);
  int StartLanguage() const;
  std::string Lookup(int column, int languageID, std::string_view key) const;

  LocaleTable m_table;
  int m_language = kEnglish;
  std::map<int, LocaleExtra> md_languagesAvailable;
  std::map<std::string, std::string, std::less<>> md_locale;
  mutable std::set<std::pair<int, std::string>, std::less<>> m_reported;  // (language, key) already logged
};

}  // namespace Zelk::SDK::UI
