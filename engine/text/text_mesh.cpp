/*
 * Draws a string as textured quads and answers size and link queries about it. Text and style are
 * parsed into spans, which feed two separate layouts: one at a fixed reference size for measuring
 * and link tests, and one at the on-screen pixel size that is rasterised into strips. Both come
 * from the same options code, so they agree on everything but resolution. Setters only clear
 * validity flags; the next query or Draw rebuilds what it needs, so several changes in one frame
 * cost one rebuild.
 */
#include "engine/text/text_mesh.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/render_context.h"
#include "engine/render/render_device.h"
#include "engine/render/texture.h"
#include "engine/text/rich_text.h"

namespace engine {
namespace {

// Measuring and hit tests use one layout at this many pixels per em, whatever the screen.
constexpr int kMeasurePixels = 100;
// Strips stay well below any texture limit.
constexpr int kStripRows = 2048;
// Used when there is no current device or it reports no texture limit.
constexpr int kFallbackMaxTexture = 4096;

}  // namespace

// Drops all three caches together, because the measured layout and the picture are both built from
// the spans. Nothing is rebuilt here.
void TextMesh::Changed() {
  measuredValid_ = false;
  spansValid_ = false;
  rasterValid_ = false;
}

// Setting an equal value returns early, so code that assigns the same text every frame causes no
// new layout or picture.
template <class T>
void TextMesh::Restyle(T& field, const T& value) {
  if (field == value) return;
  field = value;
  Changed();
}

// The finite test is needed beside `valid`: NaN already fails a test such as `value > 0`, but
// infinity passes it. Keeping fontSize_ above zero matters most, since Options divides by it.
void TextMesh::RestyleChecked(float& field, float value, bool valid, const char* what) {
  if (!valid || !std::isfinite(value)) {
    LogWarning("TextMesh ", gameObject().name(), ": ", what, " ", value, " refused, keeps ", field);
    return;
  }
  Restyle(field, value);
}

void TextMesh::SetText(std::string_view text) {
  Restyle(text_, std::string(text));
}
void TextMesh::SetFontSize(float worldUnits) {
  RestyleChecked(fontSize_, worldUnits, worldUnits > 0, "font size");
}
void TextMesh::SetBold(bool bold) {
  Restyle(bold_, bold);
}
void TextMesh::SetAlignment(HAlign align) {
  Restyle(align_, align);
}
void TextMesh::SetVerticalAnchor(VAlign anchor) {
  anchor_ = anchor;  // moves the picture only: no new layout
}
void TextMesh::SetWrapWidth(float worldUnits) {
  RestyleChecked(wrapWidth_, worldUnits, worldUnits >= 0, "wrap width");
}
void TextMesh::SetLineSpacing(float spacing) {
  RestyleChecked(lineSpacing_, spacing, spacing > 0, "line spacing");
}
void TextMesh::SetRichText(bool on) {
  Restyle(rich_, on);
}
void TextMesh::SetLanguage(int languageCode) {
  Restyle(language_, languageCode);
}

// Alpha is left out of the comparison because Draw applies it as a tint in both cases, so fading
// never redraws the picture. The measured layout stays valid too: it is read for sizes and links,
// not colours.
void TextMesh::SetColor(Color c) {
  // Only a picture holding rich-text colours has the base colour baked in; otherwise it is a tint.
  if (bakedColors_ && (c.r != color_.r || c.g != color_.g || c.b != color_.b)) rasterValid_ = false;
  color_ = c;
}

// The returned reference points into the cache, and its contents are replaced by the first call
// after a change. Without rich text the whole string becomes one span, so markup shows as typed.
const std::vector<TextSpan>& TextMesh::Spans() const {
  if (!spansValid_) {
    TextStyle base;
    base.bold = bold_;
    spans_ = rich_ ? ParseRichText(text_, base) : std::vector<TextSpan>{{text_, base}};
    spansValid_ = true;
  }
  return spans_;
}

bool TextMesh::HasMarkupColors() const {
  const std::vector<TextSpan>& spans = Spans();
  return std::any_of(spans.begin(), spans.end(), [](const TextSpan& s) { return s.style.hasColor; });
}

TextLayoutOptions TextMesh::Options(int pixelSize) const {
  TextLayoutOptions opt;
  opt.pixelSize = pixelSize;
  // Example: at fontSize_ 0.1 and 100 pixels, one unit is 1000 pixels, so an absolute size of 0.2
  // becomes 200 pixels.
  opt.pixelsPerSizeUnit = static_cast<float>(pixelSize) / fontSize_;
  if (wrapWidth_ > 0) {
    float px = wrapWidth_ / fontSize_ * static_cast<float>(pixelSize);
    // The lower bound is 1 because a wrapWidth of 0 means no wrapping: a very narrow box must not
    // round down to an unlimited one.
    opt.wrapWidth = static_cast<int>(std::clamp(px, 1.0f, 1e6f));
  }
  opt.align = align_;
  opt.lineSpacing = lineSpacing_;
  if (language_ >= 0) opt.language = LanguageHintForCode(language_);
  // Spans without their own colour need the real base colour in the picture here. Its alpha is
  // fixed at 1, as Draw multiplies the alpha in later and it would otherwise count twice.
  if (HasMarkupColors()) opt.baseColor = Color(color_.r, color_.g, color_.b, 1);
  return opt;
}

const TextLayout& TextMesh::Measured() const {
  if (!measuredValid_) {
    measured_ = LayoutText(FontCatalog::Shared(), Spans(), Options(kMeasurePixels));
    measuredValid_ = true;
  }
  return measured_;
}

// Layout pixels run down from the top left, object units run up from the anchor, so `top` is
// positive when the box rises above the anchor. Example: a centred box 101 pixels wide starts 50
// whole pixels left of the anchor.
TextMesh::Box TextMesh::BoxOf(int width, int height, float unitsPerPixel) const {
  Box b;
  b.width = static_cast<float>(width) * unitsPerPixel;
  b.height = static_cast<float>(height) * unitsPerPixel;
  // Whole-pixel offsets from the anchor: a picture centred on a half pixel would be drawn blurred.
  int left = align_ == HAlign::Left ? 0 : align_ == HAlign::Center ? width / 2 : width;
  int top = anchor_ == VAlign::Top ? 0 : anchor_ == VAlign::Middle ? height / 2 : height;
  b.x = -static_cast<float>(left) * unitsPerPixel;
  b.top = static_cast<float>(top) * unitsPerPixel;
  return b;
}

// Example: a widest line of 250 pixels at fontSize_ 0.1 gives 250 * 0.1 / 100 = 0.25 units before
// scale. The absolute value keeps mirrored objects from reporting a negative width.
float TextMesh::preferredWidth() const {
  return static_cast<float>(Measured().textWidth) * fontSize_ / kMeasurePixels *
         std::fabs(transform().lossyScale().x);
}

float TextMesh::preferredHeight() const {
  return static_cast<float>(Measured().textHeight) * fontSize_ / kMeasurePixels *
         std::fabs(transform().lossyScale().y);
}

int TextMesh::lineCount() const {
  return Measured().lineCount;
}

RectF TextMesh::localBounds() const {
  const TextLayout& m = Measured();
  Box b = BoxOf(m.width, m.height, fontSize_ / kMeasurePixels);
  return {b.x, b.top - b.height, b.width, b.height};
}

// Takes the object's own z for the point, then reverses BoxOf to get layout pixels, with y
// flipped.
std::string TextMesh::LinkAt(Vec2 world) const {
  const TextLayout& m = Measured();
  if (m.links.empty()) return {};
  Vec3 local = transform().InverseTransformPoint({world.x, world.y, transform().position().z});
  float u = fontSize_ / kMeasurePixels;
  Box b = BoxOf(m.width, m.height, u);
  float px = (local.x - b.x) / u, py = (b.top - local.y) / u;
  if (!std::isfinite(px) || !std::isfinite(py)) return {};
  // floor comes before the cast because a cast rounds toward zero: -0.5 would become pixel 0 and
  // hit a link just outside the box.
  return m.LinkAt(static_cast<int>(std::floor(px)), static_cast<int>(std::floor(py)));
}

void TextMesh::Rasterize(int pixelSize) {
  ++rasterCount_;
  // Marked valid before the work starts, so a failure below leaves no strips and is not retried
  // every frame.
  rasterValid_ = true;
  strips_.clear();
  bakedColors_ = HasMarkupColors();

  std::shared_ptr<RenderDevice> device = RenderDevice::Current();
  int maxSide = device && device->maxTextureSize() > 0 ? device->maxTextureSize() : kFallbackMaxTexture;
  TextLayout layout = LayoutText(FontCatalog::Shared(), Spans(), Options(pixelSize));
  // A line wider than a texture can be is drawn at a lower resolution (strips only cut rows).
  for (int tries = 0; layout.width > maxSide && pixelSize > 1 && tries < 4; ++tries) {
    pixelSize = std::max(1, static_cast<int>(static_cast<long long>(pixelSize) * maxSide / layout.width));
    layout = LayoutText(FontCatalog::Shared(), Spans(), Options(pixelSize));
  }
  rasterPixels_ = pixelSize;
  rasterWidth_ = layout.width;
  rasterHeight_ = layout.height;
  SurfacePtr picture = RenderText(layout);
  if (!picture || layout.width > maxSide) return;

  const int rowsPerStrip = std::min(maxSide, kStripRows);
  // With 2048 rows per strip, a picture 5000 rows high gives strips of 2048, 2048 and 904 rows.
  for (int row = 0; row < picture->h; row += rowsPerStrip) {
    int rows = std::min(rowsPerStrip, picture->h - row);
    Image image(picture->w, rows);
    for (int y = 0; y < rows; ++y) {
      // Copied row by row because a surface's pitch can be larger than width * 4, while the image
      // rows are packed.
      std::memcpy(image.pixels.data() + static_cast<size_t>(y) * picture->w * 4,
                  static_cast<const Uint8*>(picture->pixels) + static_cast<size_t>(row + y) * picture->pitch,
                  static_cast<size_t>(picture->w) * 4);
    }
    std::shared_ptr<Texture> texture = Texture::FromImage(std::move(image));
    if (!texture) {
      strips_.clear();  // the texture call said why; try again when something changes
      return;
    }
    strips_.push_back({std::move(texture), row, rows});
  }
}

void TextMesh::Draw(RenderContext& context) {
  if (text_.empty()) return;
  float onScreen = fontSize_ * std::fabs(transform().lossyScale().y) * context.pixelsPerUnit();
  // Written as a negated comparison so that NaN is rejected as well.
  if (!(onScreen >= 0.5f) || !std::isfinite(onScreen)) return;  // too small to see
  int pixelSize = std::clamp(static_cast<int>(std::lround(onScreen)), 1, FontCatalog::kMaxPixelSize);

  // Also true for an empty list, so a picture that could not be made does not trigger a new
  // attempt here.
  bool usable =
      std::all_of(strips_.begin(), strips_.end(), [](const Strip& s) { return s.texture->usable(); });
  // After a shrink to fit a texture the picture is kept until the wanted size changes.
  if (!rasterValid_ || !usable || pixelSize != requestedPixels_) {
    requestedPixels_ = pixelSize;
    Rasterize(pixelSize);
  }
  // Past this point Rasterize has run, so rasterPixels_ is at least 1 and the division below is
  // defined.
  if (strips_.empty()) return;

  // Uses the size really drawn, not the size asked for, so a picture shrunk to fit or capped at
  // the largest font size still covers the right area.
  float u = fontSize_ / static_cast<float>(rasterPixels_);
  Box b = BoxOf(rasterWidth_, rasterHeight_, u);
  const Mat4& m = transform().localToWorldMatrix();
  auto world = [&](float x, float y) {
    Vec4 p = m * Vec4(x, y, 0, 1);
    return Vec2(p.x, p.y);
  };
  Color tint = bakedColors_ ? Color(1, 1, 1, color_.a) : color_;
  for (const Strip& s : strips_) {
    float top = b.top - static_cast<float>(s.firstRow) * u;
    float bottom = top - static_cast<float>(s.rows) * u;
    float right = b.x + b.width;
    context.DrawQuad(s.texture.get(),
                     {world(b.x, bottom), world(right, bottom), world(right, top), world(b.x, top)},
                     {0, 0, 1, 1}, tint);
  }
}

}  // namespace engine
