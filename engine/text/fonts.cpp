/*
 * Turns a script, CJK region and weight into an open SDL_ttf font, and measures or draws single
 * runs of text with it. A request through Open goes to Resolve, which tries candidate file names
 * in the search folders until one loads, and then to OpenFile, which shares one Font per file,
 * face, size and synthetic weight. Both steps keep their results in maps, so repeated requests
 * touch no disk. Changing folders or overrides drops the chosen files but not the open fonts. The
 * catalogue and its fonts share ownership of the SDL_ttf library, so a font may outlive the
 * catalogue.
 */
#include "engine/text/fonts.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// A threshold for trimming, not a hard limit: fonts held elsewhere are not closed, so the map can
// grow past it.
constexpr size_t kMaxOpenFonts = 64;

// Clamped before the cast, because converting an out-of-range float to Uint8 is undefined. Adding
// 0.5 rounds to nearest: 0.5 becomes 127.5, then 128.
Uint8 Channel(float v) {
  return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Index of the regional face inside the CJK collection file. Auto shares index 2 with simplified
// Chinese.
int FaceOf(CjkRegion region) {
  switch (region) {
    case CjkRegion::Japanese:
      return 0;
    case CjkRegion::Korean:
      return 1;
    case CjkRegion::TraditionalChinese:
      return 3;
    case CjkRegion::SimplifiedChinese:
    case CjkRegion::Auto:
      break;
  }
  return 2;
}

struct ScriptFiles {
  std::vector<const char*> regular, bold;
};

// Preferred files per script, best first.
ScriptFiles FilesFor(Script script) {
  switch (script) {
    case Script::Arabic:
      return {{"NotoSansArabic-Regular.ttf", "NotoNaskhArabic-Regular.ttf"},
              {"NotoSansArabic-Bold.ttf", "NotoNaskhArabic-Bold.ttf"}};
    case Script::Hebrew:
      return {{"NotoSansHebrew-Regular.ttf"}, {"NotoSansHebrew-Bold.ttf"}};
    case Script::Devanagari:
      return {{"NotoSansDevanagari-Regular.ttf"}, {"NotoSansDevanagari-Bold.ttf"}};
    case Script::Thai:
      return {{"NotoSansThai-Regular.ttf", "NotoSerifThai-Regular.ttf"},
              {"NotoSansThai-Bold.ttf", "NotoSerifThai-Bold.ttf"}};
    case Script::Armenian:
      return {{"NotoSansArmenian-Regular.ttf"}, {"NotoSansArmenian-Bold.ttf"}};
    case Script::Georgian:
      return {{"NotoSansGeorgian-Regular.ttf"}, {"NotoSansGeorgian-Bold.ttf"}};
    case Script::Han:
    case Script::Kana:
    case Script::Hangul:
      return {{"NotoSansCJK-Regular.ttc", "DroidSansFallbackFull.ttf"},
              {"NotoSansCJK-Bold.ttc", "NotoSansCJK-Black.ttc"}};
    // Scripts without a case of their own, Latin, Greek and Cyrillic among them, share the general
    // files below.
    default:
      break;
  }
  return {{"NotoSans-Regular.ttf", "DejaVuSans.ttf"}, {"NotoSans-Bold.ttf", "DejaVuSans-Bold.ttf"}};
}

bool IsCjk(Script s) {
  return s == Script::Han || s == Script::Kana || s == Script::Hangul;
}

bool IsFontFile(const fs::path& p) {
  std::string ext = p.extension().string();
  // Lower-cased so that "A.TTF" matches too. The lambda takes unsigned char because tolower is
  // undefined for negative values.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".ttf" || ext == ".otf" || ext == ".ttc";
}

// The folder itself and its direct subfolders, in a stable order.
std::vector<fs::path> FoldersUnder(const std::string& dir) {
  std::vector<fs::path> out;
  std::error_code ec;
  // The error_code overloads make a missing or unreadable folder give a short or empty list
  // instead of an exception.
  if (!fs::is_directory(dir, ec)) return out;
  out.push_back(dir);
  std::vector<fs::path> subs;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_directory(ec)) subs.push_back(it->path());
  }
  // Directory iteration has no defined order; without sorting, the file picked could differ
  // between machines.
  std::sort(subs.begin(), subs.end());
  out.insert(out.end(), subs.begin(), subs.end());
  return out;
}

std::string KeyName(const FontKey& key) {
  return Cat(ScriptName(key.script), key.bold ? " bold" : "");
}

}  // namespace

// Derived from the language table, so the two cannot disagree: 17 gives Hebrew and true, while 43
// gives no script and false.
bool ReadsRightToLeft(int code) {
  const Script script = LanguageHintForCode(code).script;
  return script == Script::Arabic || script == Script::Hebrew;
}

LanguageHint LanguageHintForCode(int code) {
  switch (code) {
    case 1:
      return {Script::Arabic};
    case 3:   // Belarusian
    case 4:   // Bulgarian
    case 30:  // Russian
    case 38:  // Ukrainian
      return {Script::Cyrillic};
    case 6:  // Chinese
    case 40:
      return {Script::Han, CjkRegion::SimplifiedChinese};
    case 41:
      return {Script::Han, CjkRegion::TraditionalChinese};
    case 16:
      return {Script::Greek};
    case 17:
      return {Script::Hebrew};
    case 22:
      return {Script::Han, CjkRegion::Japanese};
    case 23:
      return {Script::Hangul, CjkRegion::Korean};
    case 36:
      return {Script::Thai};
    case 42:
      return {Script::Devanagari};
    default:
      break;
  }
  // Codes up to 39 without a case above are taken as Latin, 10 for example. Anything else left,
  // such as -1 or 43, gets the default hint: Common script, Auto region.
  if (code >= 0 && code <= 39) return {Script::Latin};
  return {};
}

// ---------------------------------------------------------------------------------------------------

Font::Font(TTF_Font* font, std::string path, int face, int pixelSize, std::shared_ptr<void> library)
    : font_(font),
      path_(std::move(path)),
      face_(face),
      pixelSize_(pixelSize),
      ascent_(TTF_FontAscent(font)),
      descent_(-TTF_FontDescent(font)),
      lineSkip_(TTF_FontLineSkip(font)),
      height_(TTF_FontHeight(font)),
      library_(std::move(library)) {}

// The body runs before the members are destroyed, so library_ still keeps SDL_ttf running while
// the font closes.
Font::~Font() {
  TTF_CloseFont(font_);
}

bool Font::Provides(char32_t cp) const {
  return TTF_GlyphIsProvided32(font_, cp) != 0;
}

void Font::Prepare(Script script, bool rtl) const {
  // Direction and script are per-font state in SDL_ttf; set them before every call.
  TTF_SetFontDirection(font_, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(font_, ScriptTag(script));
}

int Font::Measure(std::string_view utf8, Script script, bool rtl) const {
  if (utf8.empty()) return 0;
  Prepare(script, rtl);
  // SDL_ttf needs a terminated string, which a string_view does not promise, hence the copy. A
  // failed measurement counts as width 0.
  std::string text(utf8);
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font_, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

SurfacePtr Font::Render(std::string_view utf8, Script script, bool rtl, Color color) const {
  if (utf8.empty()) return nullptr;
  Prepare(script, rtl);
  std::string text(utf8);
  SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
  // Also null when SDL_ttf fails to render, so callers must check the result even for text that is
  // not empty.
  return SurfacePtr(TTF_RenderUTF8_Blended(font_, text.c_str(), c));
}

// ---------------------------------------------------------------------------------------------------

FontCatalog::FontCatalog() : dirs_(DefaultSearchDirs()) {
  // On failure library_ stays null. Loads then refuses every file, so Resolve finds no path and
  // Open returns null.
  if (TTF_Init() != 0) {
    LogError("fonts: SDL_ttf failed to start: ", TTF_GetError());
    return;
  }
  struct Library {
    ~Library() { TTF_Quit(); }
  };
  // Created only after a successful TTF_Init, so TTF_Quit is paired with it. It runs when the last
  // owner goes, be that the catalogue or a Font.
  library_ = std::make_shared<Library>();
}

FontCatalog::~FontCatalog() = default;

FontCatalog& FontCatalog::Shared() {
  static FontCatalog catalog;
  return catalog;
}

std::vector<std::string> FontCatalog::DefaultSearchDirs() {
  // Order matters: a font in the assets folder wins over a system font of the same name.
  return {std::string(SALON_DEFAULT_ASSETS_DIR) + "/fonts",
          "/usr/share/fonts/truetype/noto",
          "/usr/share/fonts/opentype/noto",
          "/usr/share/fonts/truetype",
          "/usr/share/fonts/opentype",
          "/usr/local/share/fonts"};
}

// Clearing the flag lets a missing font be reported again for the new folders. Entries in open_
// stay correct because they are keyed by the file's path, not by script.
void FontCatalog::SetSearchDirs(std::vector<std::string> dirs) {
  dirs_ = std::move(dirs);
  resolved_.clear();
  reportedNoFont_ = false;
}

void FontCatalog::SetScriptFont(Script script, bool bold, std::string file, int face) {
  overrides_[{script, bold}] = {std::move(file), face};
  // Everything is cleared, not just this script's entry, because other keys may have fallen back
  // to this file: bold keys to the regular one, other scripts to Latin.
  resolved_.clear();
}

// The override, if set, comes first with its own face, followed by the built-in names. The list is
// never empty, which Resolve relies on when it calls front().
std::vector<FontCatalog::Candidate> FontCatalog::Candidates(const FontKey& key) const {
  std::vector<Candidate> out;
  auto over = overrides_.find({key.script, key.bold});
  if (over != overrides_.end()) out.push_back(over->second);
  int face = 0;
  if (IsCjk(key.script)) {
    CjkRegion region = key.cjk;
    if (region == CjkRegion::Auto) {
      // Without a region the script decides: kana takes Japanese (face 0), Hangul Korean (face 1),
      // Han simplified Chinese (face 2).
      region = key.script == Script::Kana     ? CjkRegion::Japanese
               : key.script == Script::Hangul ? CjkRegion::Korean
                                              : CjkRegion::SimplifiedChinese;
    }
    face = FaceOf(region);
  }
  ScriptFiles files = FilesFor(key.script);
  for (const char* f : key.bold ? files.bold : files.regular) {
    // Only collections have more than one face.
    out.push_back({f, fs::path(f).extension() == ".ttc" ? face : 0});
  }
  return out;
}

std::vector<std::string> FontCatalog::Locate(const std::string& file) const {
  std::vector<std::string> out;
  std::error_code ec;
  // A name with a slash is a path and is checked as it stands, without the search folders.
  if (file.find('/') != std::string::npos) {
    if (fs::is_regular_file(file, ec)) out.push_back(file);
    return out;
  }
  for (const std::string& dir : dirs_) {
    for (const fs::path& folder : FoldersUnder(dir)) {
      fs::path p = folder / file;
      // All matches are kept, so Resolve can go on to a second copy when the first does not load.
      if (fs::is_regular_file(p, ec)) out.push_back(p.string());
    }
  }
  return out;
}

// Opens the file briefly at an arbitrary small size to prove that this face can be used, since a
// file may exist and still not open.
bool FontCatalog::Loads(const std::string& path, int face) {
  if (!library_) return false;
  TTF_Font* f = TTF_OpenFontIndex(path.c_str(), 16, face);
  if (!f) {
    LogError("fonts: cannot open ", path, " face ", face, ": ", TTF_GetError());
    return false;
  }
  TTF_CloseFont(f);
  return true;
}

// Last resort: the first loadable font file by folder order, then by name, at face 0.
std::string FontCatalog::AnyFont() {
  for (const std::string& dir : dirs_) {
    for (const fs::path& folder : FoldersUnder(dir)) {
      std::vector<fs::path> files;
      std::error_code ec;
      for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec) && IsFontFile(it->path())) files.push_back(it->path());
      }
      std::sort(files.begin(), files.end());
      for (const fs::path& f : files) {
        if (Loads(f.string(), 0)) return f.string();
      }
    }
  }
  return {};
}

// Falls back in steps: bold to the regular face, another script to regular Latin, and regular
// Latin to any font. Each recursive call drops bold or moves to Latin, so the recursion ends. Bold
// Thai with no Thai file at all therefore ends as emboldened regular Latin.
FontFile FontCatalog::Resolve(const FontKey& key) {
  auto found = resolved_.find(key);
  if (found != resolved_.end()) return found->second;

  FontFile chosen;
  std::vector<Candidate> candidates = Candidates(key);
  for (const Candidate& c : candidates) {
    for (const std::string& path : Locate(c.file)) {
      if (!Loads(path, c.face)) continue;
      chosen = {path, c.face, false};
      // Compares addresses to tell whether this is the first choice; a later candidate is worth a
      // warning.
      if (&c != &candidates.front()) {
        LogWarning("fonts: ", candidates.front().file, " not found; ", KeyName(key), " text uses ", path);
      }
      break;
    }
    if (!chosen.path.empty()) break;
  }
  if (chosen.path.empty() && key.bold) {
    // No bold file: embolden the regular face.
    chosen = Resolve({key.script, key.cjk, false});
    // Changes only this copy; the regular key's cached entry stays plain. With no path there is
    // nothing to embolden.
    chosen.syntheticBold = !chosen.path.empty();
  } else if (chosen.path.empty() && key.script != Script::Latin) {
    chosen = Resolve({Script::Latin, CjkRegion::Auto, false});
    LogWarning("fonts: no font for ", KeyName(key), " text (", candidates.front().file, " not found in ",
               dirs_.size(), " font folders); using ", chosen.path.empty() ? "nothing" : chosen.path);
  } else if (chosen.path.empty()) {
    // Only regular Latin gets here, the end of every fallback chain.
    chosen.path = AnyFont();
    if (!chosen.path.empty()) {
      LogWarning("fonts: ", candidates.front().file, " not found; Latin text uses ", chosen.path);
    } else if (!reportedNoFont_) {
      // SetScriptFont empties the cache but leaves this flag, so the error is not repeated until
      // the folders change.
      reportedNoFont_ = true;
      std::string where;
      for (const std::string& d : dirs_) where += " " + d;
      LogError("fonts: no font file in the font folders (", where, " ); text is not drawn");
    }
  }
  // An empty result is stored as well, so a hopeless search is not run again for each text.
  resolved_[key] = chosen;
  return chosen;
}

FontRef FontCatalog::Open(const FontKey& key, int pixelSize) {
  FontFile file = Resolve(key);
  if (file.path.empty()) return nullptr;
  return OpenFile(file, std::clamp(pixelSize, 1, kMaxPixelSize));
}

FontRef FontCatalog::OpenFile(const FontFile& file, int pixelSize) {
  // Scripts that resolve to the same file share one font: Latin and Greek at 32 px from one
  // NotoSans file, for example. Synthetic bold needs its own entry because the style is state of
  // the TTF_Font.
  OpenKey key{file.path, file.face, pixelSize, file.syntheticBold};
  auto it = open_.find(key);
  if (it != open_.end()) return it->second;

  TTF_Font* raw = library_ ? TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.face) : nullptr;
  FontRef font;
  if (raw) {
    if (file.syntheticBold) TTF_SetFontStyle(raw, TTF_STYLE_BOLD);
    font = std::make_shared<Font>(raw, file.path, file.face, pixelSize, library_);
  } else {
    // Remembered as null, so a bad file is reported once and not reopened every frame.
    LogError("fonts: cannot open ", file.path, " at ", pixelSize, " px: ", TTF_GetError());
  }
  if (open_.size() >= kMaxOpenFonts) Trim();
  open_[key] = font;
  return font;
}

void FontCatalog::Trim() {
  // Closes the fonts nobody else holds; text that is laid out keeps its fonts alive.
  for (auto it = open_.begin(); it != open_.end();) {
    // A count of 1 means only this map holds the font. Null entries are kept, since they mark
    // files that failed to open.
    if (it->second && it->second.use_count() == 1) {
      it = open_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
