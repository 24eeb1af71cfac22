// Fonts per script. SDL_ttf draws only what one font file holds, so the text layout asks the catalogue
// for the font of each run's script: Latin, Greek and Cyrillic from NotoSans, Arabic from NotoSansArabic
// (or NotoNaskhArabic), Hebrew, Devanagari, Thai, Armenian and Georgian from their Noto faces, Han,
// kana and Hangul from the NotoSansCJK collection with the face of the region (simplified or
// traditional Chinese, Japanese, Korean).
//
//   FontCatalog& fonts = FontCatalog::Shared();
//   FontRef font = fonts.Open({Script::Thai}, 32);   // opened once per (file, face, pixel size)
//   int w = font->Measure("การตั้งค่า", Script::Thai, /*rtl=*/false);
//
// Files are looked up by name in the search folders (Debian's font folders by default). A missing
// file is logged once and replaced by the next candidate, then by the Latin font, then by any font
// found in the folders; with no font at all Open returns null (and says so once).
#pragma once
#include <SDL2/SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/unicode.h"

namespace engine {

// Which regional design of the CJK collection draws Han characters.
enum class CjkRegion : uint8_t { Auto, SimplifiedChinese, TraditionalChinese, Japanese, Korean };

// What a text's language says about its characters: the script that spaces, digits and punctuation
// take when nothing around them decides, and the CJK region.
struct LanguageHint {
  Script script = Script::Common;
  CjkRegion cjk = CjkRegion::Auto;
};

// Hint for a device language code (0 Afrikaans ... 42 Hindi, 43 unknown); unknown codes give none.
LanguageHint LanguageHintForCode(int languageCode);
// Whether the language of a device language code reads right to left (Arabic, Hebrew): layouts mirror.
bool ReadsRightToLeft(int languageCode);

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// One font file opened at one pixel size. Shared: the catalogue keeps it open for the next user.
class Font {
 public:
  Font(TTF_Font* font, std::string path, int face, int pixelSize, std::shared_ptr<void> library);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& path() const { return path_; }
  int face() const { return face_; }
  int pixelSize() const { return pixelSize_; }
  int ascent() const { return ascent_; }
  int descent() const { return descent_; }  // positive, below the baseline
  int lineSkip() const { return lineSkip_; }
  int height() const { return height_; }  // of a rendered run surface; the baseline is at ascent()

  bool Provides(char32_t cp) const;
  // Width in pixels of `utf8` shaped as one run of `script` in the given direction.
  int Measure(std::string_view utf8, Script script, bool rtl) const;
  // The run drawn in `color` with alpha coverage (ARGB8888, height() rows); null for empty text.
  SurfacePtr Render(std::string_view utf8, Script script, bool rtl, Color color) const;

 private:
  void Prepare(Script script, bool rtl) const;

  TTF_Font* font_;
  std::string path_;
  int face_;
  int pixelSize_;
  int ascent_, descent_, lineSkip_, height_;
  std::shared_ptr<void> library_;  // keeps SDL_ttf initialised while this font is open
};
using FontRef = std::shared_ptr<Font>;

struct FontKey {
  Script script = Script::Latin;
  CjkRegion cjk = CjkRegion::Auto;
  bool bold = false;
  auto operator<=>(const FontKey&) const = default;
};

// A font file chosen for a key.
struct FontFile {
  std::string path;  // empty: no font available
  int face = 0;
  bool syntheticBold = false;  // no bold file: SDL_ttf emboldens the regular one
};

class FontCatalog {
 public:
  FontCatalog();
  ~FontCatalog();
  FontCatalog(const FontCatalog&) = delete;
  FontCatalog& operator=(const FontCatalog&) = delete;

  // The process-wide catalogue, made on first use.
  static FontCatalog& Shared();
  static std::vector<std::string> DefaultSearchDirs();

  // Folders searched in order for the font file names. Clears the chosen files (open fonts stay valid).
  void SetSearchDirs(std::vector<std::string> dirs);
  const std::vector<std::string>& searchDirs() const { return dirs_; }
  // Puts `file` (a name in the search folders, or a path) first for `script`; for Han, Kana and
  // Hangul `face` is used for every region.
  void SetScriptFont(Script script, bool bold, std::string file, int face = 0);

  // The file used for `key` (decided once, with a log line when it is not the first choice).
  FontFile Resolve(const FontKey& key);
  // The font of `key` at `pixelSize` (clamped to 1..kMaxPixelSize); null when no font exists.
  FontRef Open(const FontKey& key, int pixelSize);

  static constexpr int kMaxPixelSize = 1024;

 private:
  struct Candidate {
    std::string file;
    int face;
  };
  std::vector<Candidate> Candidates(const FontKey& key) const;
  std::vector<std::string> Locate(const std::string& file) const;  // every match, in folder order
  bool Loads(const std::string& path, int face);
  std::string AnyFont();
  FontRef OpenFile(const FontFile& file, int pixelSize);
  void Trim();

  struct OpenKey {
    std::string path;
    int face;
    int pixelSize;
    bool bold;
    auto operator<=>(const OpenKey&) const = default;
  };

  std::shared_ptr<void> library_;
  std::vector<std::string> dirs_;
  std::map<std::pair<Script, bool>, Candidate> overrides_;
  std::map<FontKey, FontFile> resolved_;
  std::map<OpenKey, FontRef> open_;
  bool reportedNoFont_ = false;
};

}  // namespace engine
