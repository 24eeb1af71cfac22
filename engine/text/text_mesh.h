// Text drawn in the scene: a Renderer that lays out its text (fonts per script, shaping, wrapping,
// optional rich text) and draws it as textured quads on its object's transform.
//
//   auto& label = go.AddComponent<TextMesh>("Settings");
//   label.SetFontSize(0.1f);          // scene units; the camera shows 2 from bottom to top
//   label.SetAlignment(HAlign::Center);
//   label.SetWrapWidth(1.5f);         // lines break to fit 1.5 units
//   label.SetLanguage(36);            // device language code: Thai text and digits use the Thai font
//   float w = label.preferredWidth(); // the widest line, in world units
//
// Sizes: fontSize is the height of the font's em (the pixel size a font is opened at) in the object's
// units, before the transform's scale. With the default camera (2 units high) 0.1 is a twentieth of the
// screen height. Absolute sizes in rich text (<size=0.2>) are in the same units.
//
// Placement: the transform's position is the anchor. Horizontally the alignment also places the box:
// Left starts it at the anchor, Center centres it, Right ends it there; lines align inside the box
// (as wide as the wrap width, or the widest line). Vertically the anchor is the top, middle or bottom
// of the text.
//
// The text is rasterised at its on-screen pixel size (camera pixels per unit × fontSize × the object's
// y scale), and again only when the text, its style or that size changes; moving, rotating and colour
// (without rich-text colours) reuse the picture. Text taller than a texture may be is cut into strips.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/rect.h"
#include "engine/render/renderer.h"
#include "engine/text/text_layout.h"

namespace engine {

class Texture;

class TextMesh : public Renderer {
 public:
  TextMesh() = default;
  explicit TextMesh(std::string_view text) : text_(text) {}

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  float fontSize() const { return fontSize_; }
  // Above 0; other values are refused with a log line.
  void SetFontSize(float worldUnits);
  Color color() const { return color_; }
  void SetColor(Color c);
  bool bold() const { return bold_; }
  void SetBold(bool bold);
  HAlign alignment() const { return align_; }
  void SetAlignment(HAlign align);
  VAlign verticalAnchor() const { return anchor_; }
  void SetVerticalAnchor(VAlign anchor);
  // 0: no wrapping (lines end only at '\n'). Negative values are refused with a log line.
  float wrapWidth() const { return wrapWidth_; }
  void SetWrapWidth(float worldUnits);
  float lineSpacing() const { return lineSpacing_; }
  // Times the natural line advance; above 0.
  void SetLineSpacing(float spacing);
  bool richText() const { return rich_; }
  void SetRichText(bool on);
  // Device language code (0..43; -1: none) whose script decides spaces, digits and CJK faces.
  int language() const { return language_; }
  void SetLanguage(int languageCode);

  // Size of the text in world units (the transform's scale included, rotation ignored).
  float preferredWidth() const;
  float preferredHeight() const;
  int lineCount() const;
  // The text's box in the object's units, before the transform (x right, y up, anchor at 0, 0).
  RectF localBounds() const;
  // The id of the rich-text link under a world point, or empty.
  std::string LinkAt(Vec2 world) const;

  // How many times the text was rasterised (for tests and profiling).
  int rasterCount() const { return rasterCount_; }

  void Draw(RenderContext& context) override;

 private:
  struct Box {
    float x = 0, top = 0, width = 0, height = 0;  // object units
  };
  const TextLayout& Measured() const;
  TextLayoutOptions Options(int pixelSize) const;
  const std::vector<TextSpan>& Spans() const;
  bool HasMarkupColors() const;
  // Where a layout of width × height pixels sits in object units.
  Box BoxOf(int width, int height, float unitsPerPixel) const;
  void Changed();
  // Sets a field that shapes the text; a new value invalidates the layouts and the picture.
  template <class T>
  void Restyle(T& field, const T& value);
  // The same for a number that must be `valid` and finite; others are refused with a log line.
  void RestyleChecked(float& field, float value, bool valid, const char* what);
  void Rasterize(int pixelSize);

  std::string text_;
  float fontSize_ = 0.1f;
  Color color_ = Color::White();
  bool bold_ = false;
  HAlign align_ = HAlign::Left;
  VAlign anchor_ = VAlign::Top;
  float wrapWidth_ = 0;
  float lineSpacing_ = 1;
  bool rich_ = false;
  int language_ = -1;

  // Parsed once per change (parsing logs broken markup).
  mutable bool spansValid_ = false;
  mutable std::vector<TextSpan> spans_;
  // Layout at a fixed reference size, for measuring and hit tests.
  mutable bool measuredValid_ = false;
  mutable TextLayout measured_;

  // The picture on screen: strips of at most one texture's height, top to bottom.
  struct Strip {
    std::shared_ptr<Texture> texture;
    int firstRow = 0, rows = 0;
  };
  std::vector<Strip> strips_;
  int requestedPixels_ = 0;  // the on-screen pixel size last asked for
  int rasterPixels_ = 0;     // the pixel size it was drawn at (smaller when shrunk to fit a texture)
  bool rasterValid_ = false;
  bool bakedColors_ = false;  // rich-text colours are in the picture: tint with alpha only
  int rasterWidth_ = 0, rasterHeight_ = 0;
  int rasterCount_ = 0;
};

}  // namespace engine
