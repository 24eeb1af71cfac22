// Lays out styled text in pixels: splits it into runs by script (each with its own font), shapes every
// run with HarfBuzz through SDL_ttf, orders right-to-left paragraphs (Arabic, Hebrew) with a small
// bidirectional pass, wraps lines into a box width, aligns them, and reports the size and the link
// rectangles. RenderText draws the result into one RGBA surface.
//
//   TextLayoutOptions opt;
//   opt.pixelSize = 32;
//   opt.wrapWidth = 400;
//   TextLayout layout = LayoutText(FontCatalog::Shared(), "Settings", opt);
//   SurfacePtr image = RenderText(layout);   // layout.width × layout.height, white text with alpha
//
// Paragraphs end at '\n'. A paragraph's direction comes from its first letter (Arabic or Hebrew:
// right to left); runs of other scripts and numbers inside stay left to right. Lines break after
// spaces; Han and kana text also between characters; a word wider than the box (Thai without spaces,
// say) breaks between character clusters. Spaces at the end of a line take no width.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/fonts.h"

namespace engine {

struct TextStyle {
  Color color = Color::White();
  bool hasColor = false;  // false: the layout's baseColor
  bool bold = false;
  float sizeScale = 1;     // times the base size
  float absoluteSize = 0;  // above 0: the size in the layout's size units, overriding sizeScale
  std::string link;        // id of the link this text belongs to, or empty
};

struct TextSpan {
  std::string text;  // UTF-8
  TextStyle style;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextLayoutOptions {
  int pixelSize = 32;           // the base font size in pixels
  float pixelsPerSizeUnit = 1;  // converts TextStyle::absoluteSize to pixels
  int wrapWidth = 0;            // box width in pixels; 0: lines break only at '\n'
  int boxHeight = 0;            // box height for vertical alignment; 0: the text's own height
  HAlign align = HAlign::Left;  // lines within the box width
  VAlign valign = VAlign::Top;  // the text within the box height (text taller than the box is clipped)
  float lineSpacing = 1;        // times each line's natural advance
  LanguageHint language;
  Color baseColor = Color::White();
};

// One shaped run, placed in the box (pixels, y down, top-left of the run's font height).
struct PlacedRun {
  FontRef font;
  std::string text;
  Script script = Script::Common;
  bool rtl = false;
  Color color;
  std::string link;
  int x = 0, y = 0, width = 0, height = 0;
  int line = 0;
};

struct LinkRect {
  std::string id;
  int x = 0, y = 0, width = 0, height = 0;  // a whole line high
};

struct TextLayout {
  std::vector<PlacedRun> runs;  // in visual order, line by line
  std::vector<LinkRect> links;  // one rectangle per link piece per line
  int width = 0, height = 0;    // the box (the rendered surface's size)
  int textWidth = 0;            // the widest line
  int textHeight = 0;           // all lines
  int lineCount = 0;
  bool rightToLeft = false;  // direction of the first paragraph

  // The id of the link under (x, y) in box pixels, or empty.
  std::string LinkAt(int x, int y) const;
};

// Lays out `spans`. Never fails: with no usable font the layout is empty (0 × 0) and a log line says so.
TextLayout LayoutText(FontCatalog& fonts, const std::vector<TextSpan>& spans,
                      const TextLayoutOptions& options);
TextLayout LayoutText(FontCatalog& fonts, std::string_view utf8, const TextLayoutOptions& options);

// Draws every run into a new RGBA32 surface of the layout's box; null when the box is empty.
SurfacePtr RenderText(const TextLayout& layout);

}  // namespace engine
