/*
 * Joins the text table with the flag sprites to decide which languages can be chosen, then serves
 * texts for the active one. Create loads both and builds the single instance; its constructor
 * fills md_languagesAvailable first, because the choice of the start language and each later
 * switch check against that map. SetLanguageActive resolves the table's keys into md_locale, from
 * which GetLocale answers, while GetLocaleIn goes to the table directly. Both paths share Lookup,
 * which holds the fallbacks and the log-once record.
 */
#include "framework/ui/locales.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/system_language.h"
#include "engine/render/resources.h"
#include "framework/core/engine_services.h"

namespace Zelk::SDK::UI {
namespace {

// The language code a flag's file name starts with ("10_en" is 10), or -1.
int FlagCode(std::string_view name) {
  size_t underscore = name.find('_');
  if (underscore == 0 || underscore == std::string_view::npos) return -1;
  int code = -1;
  // The number must fill the whole part before the underscore: "10_en" gives 10, while "10x_en"
  // stops at the x and gives -1, as does a number too large for an int.
  auto [end, error] = std::from_chars(name.data(), name.data() + underscore, code);
  return error == std::errc() && end == name.data() + underscore ? code : -1;
}

}  // namespace

void Locales::Create() {
  static std::unique_ptr<Locales> instance;
  if (instance) return;
  std::optional<std::string> text = engine::Resources::ReadText(kTablePath);
  if (!text) engine::LogError("Locales: no localisation table; only the keys can be shown");
  instance = std::make_unique<Locales>(text ? *text : std::string(), LoadFlags());
  // Set only after the constructor has finished; until then DeviceLanguageText finds null and
  // returns its English argument.
  mi_this = instance.get();
}

std::vector<Locales::NamedFlag> Locales::LoadFlags() {
  std::vector<NamedFlag> flags;
  std::optional<std::filesystem::path> folder = engine::Resources::Resolve(kFlagFolder);
  std::error_code error;
  // The error_code overload makes a file system failure read as "not a directory" instead of
  // throwing.
  if (!folder || !std::filesystem::is_directory(*folder, error)) {
    engine::LogError("Locales: no flag folder ", kFlagFolder, "; no language can be offered");
    return flags;
  }
  std::vector<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(*folder, error)) {
    std::string ext = file.path().extension().string();
    if (file.is_regular_file(error) && (ext == ".svg" || ext == ".png"))
      names.push_back(file.path().stem().string());
  }
  // Sorting comes first because unique drops only neighbouring duplicates, such as "10_en" from
  // both an .svg and a .png. It also fixes which flag wins when two names share a code, since
  // ReadAvailable keeps the first.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  for (const std::string& name : names) {
    flags.emplace_back(name, engine::Resources::LoadSprite(std::string(kFlagFolder) + "/" + name));
  }
  return flags;
}

Locales::Locales(std::string_view tableText, const std::vector<NamedFlag>& flags)
    : m_table(LocaleTable::Parse(tableText)) {
  ReadAvailable(flags);
  int start = StartLanguage();
  if (!md_languagesAvailable.contains(start)) {
    engine::LogError("Locales: English is not available; texts show their keys");
  }
  // Set and stored here as well, because SetLanguageActive returns early, without doing either,
  // when not even English is on offer.
  m_language = start;
  if (engine::KeyValueStore* prefs = FrameworkPrefs()) prefs->SetInt(mk_language, start);
  SetLanguageActive(start);
}

void Locales::ReadAvailable(const std::vector<NamedFlag>& flags) {
  for (const auto& [name, sprite] : flags) {
    int code = FlagCode(name);
    if (code < 0) {
      engine::LogWarning("Locales: flag \"", name, "\" does not start with a language code and \"_\"");
      continue;
    }
    if (md_languagesAvailable.contains(code)) continue;  // the first flag of a code counts
    int column = m_table.ColumnOf(code);
    if (column < 0) {
      engine::LogInfo("Locales: flag \"", name, "\" has no column in the table; language ", code,
                      " is not offered");
      continue;
    }
    // The stored index counts the two label columns, so the first language (column 0) is kept as
    // 2. Readers of m_languageIndex subtract 2 again before they index Entry::texts.
    md_languagesAvailable[code] = LocaleExtra{column + 2, sprite};
  }
  for (int code : m_table.codes) {
    if (code >= 0 && !md_languagesAvailable.contains(code)) {
      engine::LogInfo("Locales: language ", code, " has a column but no flag; it is not offered");
    }
  }
}

int Locales::StartLanguage() const {
  int code = -1;
  engine::KeyValueStore* prefs = FrameworkPrefs();
  // A stored choice wins even when it is no longer offered: the result is then English, and the
  // device is not asked.
  if (prefs && prefs->Has(mk_language)) {
    code = prefs->GetInt(mk_language, kEnglish);
  } else if (engine::Device* device = FrameworkDevice()) {
    code = device->LanguageNumber();
    if (code == engine::kSystemLanguageUnknown) code = kEnglish;
  }
  if (!md_languagesAvailable.contains(code)) {
    // -1 means there was neither a stored choice nor a device, so there is nothing worth logging.
    if (code != -1 && code != kEnglish)
      engine::LogInfo("Locales: language ", code, " is not offered; English is used");
    code = kEnglish;
  }
  return code;
}

int Locales::SetLanguageActive(int languageID) {
  auto it = md_languagesAvailable.find(languageID);
  if (it == md_languagesAvailable.end()) {
    if (languageID != m_language)
      engine::LogWarning("Locales: language ", languageID, " is not offered; it stays ", m_language);
    return m_language;
  }
  int column = it->second.m_languageIndex - 2;
  // Rebuilt in full at each switch, with the fallbacks already resolved, so gaps in a language are
  // logged here and not when a label is first drawn.
  md_locale.clear();
  for (const LocaleTable::Entry& entry : m_table.entries) {
    md_locale[entry.key] = Lookup(column, languageID, entry.key);
  }
  m_language = languageID;
  if (engine::KeyValueStore* prefs = FrameworkPrefs()) prefs->SetInt(mk_language, languageID);
  return languageID;
}

std::string Locales::GetLocale(std::string_view key) const {
  auto it = md_locale.find(key);
  if (it != md_locale.end()) return it->second;
  // Reached for a key that is not in md_locale. Column -1 stands for no column, so Lookup goes
  // straight on to the English text and then to the key.
  return Lookup(-1, m_language, key);
}

std::string DeviceLanguageText(int languageID, std::string_view key, std::string_view english) {
  const ILocales* locales = Locales::mi_this;
  // The caller's English text is used only when there is no instance; a key that the table lacks
  // still comes back as the key.
  if (!locales) return std::string(english);
  if (!locales->languagesAvailable().contains(languageID)) languageID = Locales::kEnglish;
  return locales->GetLocaleIn(languageID, key);
}

std::string Locales::GetLocaleIn(int languageID, std::string_view key) const {
  auto it = md_languagesAvailable.find(languageID);
  if (it == md_languagesAvailable.end()) return GetLocale(key);
  return Lookup(it->second.m_languageIndex - 2, languageID, key);
}

// The text of `key` in `column`, else in English, else the key itself; a fallback is logged once.
std::string Locales::Lookup(int column, int languageID, std::string_view key) const {
  auto report = [&](const char* what) {
    // The insertion succeeds only the first time for a pair of language and key, which keeps
    // repeated lookups from filling the log. The set is mutable because Lookup is const.
    if (m_reported.emplace(languageID, std::string(key)).second) {
      engine::LogWarning("Locales: \"", key, "\" ", what, " for language ", languageID);
    }
  };
  const LocaleTable::Entry* entry = m_table.Find(key);
  if (!entry) {
    report("has no entry; the key is shown");
    return std::string(key);
  }
  if (column >= 0 && column < static_cast<int>(entry->texts.size()) && !entry->texts[column].empty()) {
    return entry->texts[column];
  }
  int english = m_table.ColumnOf(kEnglish);
  // No size check is made here: this relies on each entry holding one text per header language,
  // with "" for a missing cell.
  if (english >= 0 && !entry->texts[english].empty()) {
    report("has no text; the English one is shown");
    return entry->texts[english];
  }
  report("has no text, nor an English one; the key is shown");
  return std::string(key);
}

engine::SpritePtr Locales::GetLanguageFlag(int languageID) const {
  auto it = md_languagesAvailable.find(languageID);
  return it == md_languagesAvailable.end() ? nullptr : it->second.m_flag;
}

}  // namespace Zelk::SDK::UI
