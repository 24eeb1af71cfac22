/*
 * Turns asset paths into sprites, text and JSON, with one process-wide cache behind the sprite
 * calls. A sprite request goes through Lookup, which answers from the cache or has LoadFromDisk
 * resolve the path and read the file, then stores the outcome, failures included. Loud and quiet
 * requests share those entries and differ in what a failure returns and whether a missing file is
 * logged. Text and JSON are read from disk on each call, through the same path check.
 */
#include "engine/render/resources.h"

#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"
#include "engine/render/image.h"

namespace engine {
namespace {

// The largest art or data file read: our biggest SVG is about 220 KB and a 4096x4096 PNG of art fits
// well below this, so only a damaged or foreign file is refused.
constexpr std::size_t kMaxAssetBytes = 16u << 20;

struct Cache {
  std::filesystem::path root = SALON_DEFAULT_ASSETS_DIR;
  // An entry whose texture has become unusable stays here until the next lookup of its path
  // replaces it.
  std::map<std::string, SpritePtr, std::less<>> sprites;  // null: known to be missing
  std::set<std::string, std::less<>> reported;
  SpritePtr placeholder;
};

Cache& cache() {
  static Cache c;
  return c;
}

// Once per path, so a sprite asked for every frame does not flood the log.
void ReportOnce(std::string_view path, std::string_view why) {
  // The insertion succeeds just the first time a path is seen, so a later failure of another kind
  // for that path stays silent until ClearCache.
  if (cache().reported.emplace(path).second) {
    LogError("Resources: sprite '", path, "' ", why, " (under ", cache().root.string(),
             "); drawing a placeholder");
  }
}

// Null counts as drawable so that a remembered failure is a cache hit; testing it first also
// protects the dereferences. Sprites from PNG need a reload once their texture's renderer is gone,
// while vector sprites are kept.
bool StillDrawable(const SpritePtr& s) {
  return !s || s->isVector() || s->texture()->usable();
}

// The sprite at `path`, or null. `exists` tells a missing file from a broken one.
SpritePtr LoadFromDisk(std::string_view path, bool& exists) {
  exists = false;
  std::optional<std::filesystem::path> base = Resources::Resolve(path);
  if (!base) return nullptr;
  std::filesystem::path svgPath = *base, pngPath = *base;
  // Appending keeps dots in the name: "icon.v2" becomes "icon.v2.svg", where replace_extension
  // would give "icon.svg".
  svgPath += ".svg";
  pngPath += ".png";
  FileRead svg = ReadWholeFile(svgPath, kMaxAssetBytes);
  // An SVG that was read settles the result even if it does not parse; the PNG is tried only when
  // reading the SVG failed.
  if (svg.status == ReadStatus::Ok) {
    exists = true;
    SpritePtr sprite = Sprite::FromSvg(std::move(svg.bytes), std::string(path));
    if (!sprite) cache().reported.emplace(path);  // FromSvg's line already names the path
    return sprite;
  }
  FileRead png = ReadWholeFile(pngPath, kMaxAssetBytes);
  if (png.status != ReadStatus::Ok) {
    // Any status other than Missing, on either file, means something is there but could not be
    // read.
    exists = svg.status != ReadStatus::Missing || png.status != ReadStatus::Missing;
    return nullptr;
  }
  exists = true;
  std::optional<Image> image =
      DecodePng({reinterpret_cast<const uint8_t*>(png.bytes.data()), png.bytes.size()});
  if (!image) return nullptr;
  SpritePtr sprite = Sprite::Create(Texture::FromImage(std::move(*image)));
  if (sprite) sprite->SetName(std::string(path));
  return sprite;
}

SpritePtr Lookup(std::string_view path, bool quietWhenMissing) {
  Cache& c = cache();
  auto it = c.sprites.find(path);
  if (it != c.sprites.end() && StillDrawable(it->second)) {
    // A quiet miss leaves a null here without a log line, so a later LoadSprite of that path still
    // has to report it. A broken file was reported when first tried, so the "is missing" text is
    // not logged for it.
    if (it->second || quietWhenMissing) return it->second;
    ReportOnce(path, "is missing");
    return Resources::Placeholder();
  }
  bool exists = false;
  SpritePtr sprite = LoadFromDisk(path, exists);
  // Nulls are stored too, which spares a disk probe per frame; a file added later is found only
  // after ClearCache.
  c.sprites[std::string(path)] = sprite;
  if (sprite) return sprite;
  if (exists) {
    ReportOnce(path, "cannot be read");
    return quietWhenMissing ? nullptr : Resources::Placeholder();
  }
  if (quietWhenMissing) return nullptr;
  ReportOnce(path, "is missing: neither .svg nor .png exists");
  return Resources::Placeholder();
}

}  // namespace

const std::filesystem::path& Resources::root() {
  return cache().root;
}

void Resources::SetRoot(std::filesystem::path root) {
  // Keys are relative to the root, so old entries would otherwise answer for files under the new
  // one.
  ClearCache();
  cache().root = std::move(root);
}

// The placeholder stays, since it is generated and does not depend on the root.
void Resources::ClearCache() {
  Cache& c = cache();
  c.sprites.clear();
  c.reported.clear();
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path) {
  std::filesystem::path rel(path);
  // A root name is tested separately because a Windows path such as "C:art" has one without being
  // absolute.
  bool escapes = path.empty() || rel.is_absolute() || rel.has_root_name();
  // Whole parts are compared, so "a..b" passes while "a/../b" is refused even though it would stay
  // inside.
  for (const auto& part : rel) escapes |= part == "..";
  if (escapes) {
    LogError("Resources: refused the path '", path, "': it must be relative and stay inside the assets");
    return std::nullopt;
  }
  return cache().root / rel;
}

SpritePtr Resources::LoadSprite(std::string_view path) {
  return Lookup(path, false);
}

SpritePtr Resources::FindSprite(std::string_view path) {
  return Lookup(path, true);
}

SpritePtr Resources::Placeholder() {
  Cache& c = cache();
  if (!c.placeholder || !c.placeholder->texture()->usable()) {
    constexpr int kSide = 16, kCell = 4;
    Image checker(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        // Four cells a side: pixel (5, 2) lies in cell (1, 0), an odd sum, so it is white.
        bool magenta = ((x / kCell) + (y / kCell)) % 2 == 0;
        checker.Set(x, y, magenta ? Rgba8{255, 0, 255, 255} : Rgba8{255, 255, 255, 255});
      }
    }
    auto texture = Texture::FromImage(std::move(checker));
    texture->SetSmooth(false);
    // 32 pixels per unit makes the 16-pixel side 0.5 units.
    c.placeholder = Sprite::Create(texture, std::nullopt, {0.5f, 0.5f}, kSide * 2.0f);
    c.placeholder->SetName("placeholder");
  }
  return c.placeholder;
}

std::optional<std::string> Resources::ReadText(std::string_view path) {
  std::optional<std::filesystem::path> file = Resolve(path);
  if (!file) return std::nullopt;
  FileRead read = ReadWholeFile(*file, kMaxAssetBytes);
  if (read.status != ReadStatus::Ok) {
    LogError("Resources: text file '", path, "' ",
             read.status == ReadStatus::Missing ? "is missing" : "cannot be read", " (", file->string(), ")");
    return std::nullopt;
  }
  // The move is explicit because a member of a local is not moved implicitly on return.
  return std::move(read.bytes);
}

std::optional<nlohmann::json> Resources::ReadJson(std::string_view path) {
  std::optional<std::string> text = ReadText(path);
  if (!text) return std::nullopt;
  // The false turns off exceptions, so bad text yields a discarded value. A file holding just
  // "null" is valid and returns a JSON null, not nullopt.
  nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded()) {
    LogError("Resources: '", path, "' is not valid JSON");
    return std::nullopt;
  }
  return json;
}

}  // namespace engine
