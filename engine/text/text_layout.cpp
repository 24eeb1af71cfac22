/*
 * Lays out styled spans as positioned runs and draws them onto one surface. Layouter works in a
 * fixed order: the spans are flattened into glyphs and paragraphs, the CJK region is settled, then
 * each paragraph gets its levels, scripts and fonts before it is wrapped, since widths depend on
 * them. Lines are then cut into runs, put in visual order, stacked and aligned. The stages share
 * glyphs_ and refer to it by index ranges. RenderText works from the finished layout alone.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/log.h"
#include "engine/text/bidi.h"

namespace engine {
namespace {

// One code point with everything the layout decided about it.
struct Glyph {
  char32_t cp = 0;
  // Index into spans_, through which the glyph's style is found.
  int span = 0;
  Script script = Script::Common;  // resolved: Common and Inherited take their neighbours' script
  uint8_t level = 0;
  bool breakBefore = false;  // a line may start here
  FontRef font;
};

struct Line {
  int begin = 0, end = 0;  // glyph range, trailing spaces removed
  bool rtl = false;
};

bool IsStrong(Script s) {
  return s != Script::Common && s != Script::Inherited;
}
bool IsCjk(Script s) {
  return s == Script::Han || s == Script::Kana || s == Script::Hangul;
}

// An absolute size wins over the scale: 40 units at 0.5 pixels each give 20, while without one a
// base of 20 scaled by 1.5 gives 30. The finite test comes first because lround has no defined
// result for NaN or infinity.
int SpanPixelSize(const TextStyle& style, const TextLayoutOptions& opt) {
  float px = style.absoluteSize > 0 ? style.absoluteSize * opt.pixelsPerSizeUnit
                                    : static_cast<float>(opt.pixelSize) * style.sizeScale;
  if (!std::isfinite(px)) px = static_cast<float>(opt.pixelSize);
  return std::clamp(static_cast<int>(std::lround(px)), 1, FontCatalog::kMaxPixelSize);
}

// Holds references to the catalogue, spans and options, so they must outlive it. Its members fill
// up during Run, so each layout needs a new object.
class Layouter {
 public:
  Layouter(FontCatalog& fonts, const std::vector<TextSpan>& spans, const TextLayoutOptions& opt)
      : fonts_(fonts), spans_(spans), opt_(opt) {}

  TextLayout Run();

 private:
  void Decode();
  CjkRegion DetectRegion() const;
  void ResolveParagraph(int begin, int end);
  const FontRef& FontFor(const FontKey& key, int pixelSize);
  const FontRef& PickFont(const Glyph& g);
  void WrapParagraph(int begin, int end, std::vector<Line>& lines);
  int Measure(int begin, int end);
  int SplitPoint(int begin, int end);

  // Visits the runs of [begin, end) in logical order: maximal ranges of one font, span, level, script.
  template <class F>
  void ForEachRun(int begin, int end, F&& f) const {
    for (int i = begin; i < end;) {
      int j = i + 1;
      while (j < end && SameRun(glyphs_[i], glyphs_[j])) ++j;
      f(i, j);
      i = j;
    }
  }
  // A run is drawn by one Render call with one font, script, direction and colour, so a change in
  // any of these starts a new run. Comparing spans covers colour and link.
  static bool SameRun(const Glyph& a, const Glyph& b) {
    return a.font == b.font && a.span == b.span && a.level == b.level && a.script == b.script;
  }
  std::string Utf8(int begin, int end) const;

  FontCatalog& fonts_;
  const std::vector<TextSpan>& spans_;
  const TextLayoutOptions& opt_;
  std::vector<Glyph> glyphs_;
  // Half-open glyph ranges, without the newline; a blank line is an empty range.
  std::vector<std::pair<int, int>> paragraphs_;
  // ResolveParagraph appends one entry and WrapParagraph reads the last, so the two must be called
  // in turn for each paragraph.
  std::vector<bool> paragraphRtl_;
  CjkRegion region_ = CjkRegion::Auto;
  std::map<std::pair<FontKey, int>, FontRef> fontCache_;
};

// paragraphStart lives outside the span loop, so a paragraph can run across several spans.
void Layouter::Decode() {
  int paragraphStart = 0;
  for (size_t s = 0; s < spans_.size(); ++s) {
    for (char32_t cp : DecodeUtf8(spans_[s].text)) {
      if (cp == U'\n') {
        paragraphs_.push_back({paragraphStart, static_cast<int>(glyphs_.size())});
        paragraphStart = static_cast<int>(glyphs_.size());
        continue;
      }
      // Must come before the control character test, which would drop the tab. A carriage return
      // is dropped there, so "\r\n" acts as "\n".
      if (cp == U'\t') cp = U' ';
      if (cp < 0x20 || cp == 0x7F) continue;  // other control characters have no glyph
      Glyph g;
      g.cp = cp;
      g.span = static_cast<int>(s);
      glyphs_.push_back(g);
    }
  }
  // Closes the last paragraph even when it is empty: empty text has one line, and "a\n" has two.
  paragraphs_.push_back({paragraphStart, static_cast<int>(glyphs_.size())});
}

// One region is chosen for the whole text so that its Han characters share a design. The
// language's region wins; otherwise a single kana means Japanese, even after Hangul, and Hangul
// alone means Korean.
CjkRegion Layouter::DetectRegion() const {
  if (opt_.language.cjk != CjkRegion::Auto) return opt_.language.cjk;
  bool hangul = false;
  for (const Glyph& g : glyphs_) {
    Script s = ScriptOf(g.cp);
    if (s == Script::Kana) return CjkRegion::Japanese;
    hangul = hangul || s == Script::Hangul;
  }
  return hangul ? CjkRegion::Korean : CjkRegion::SimplifiedChinese;
}

// Null results are kept too, so a missing font is asked for once per layout. The returned
// reference must survive later calls, because PickFont holds one while asking for more fonts; map
// entries do not move on insertion.
const FontRef& Layouter::FontFor(const FontKey& key, int pixelSize) {
  auto cacheKey = std::make_pair(key, pixelSize);
  auto it = fontCache_.find(cacheKey);
  if (it == fontCache_.end()) it = fontCache_.emplace(cacheKey, fonts_.Open(key, pixelSize)).first;
  return it->second;
}

const FontRef& Layouter::PickFont(const Glyph& g) {
  const TextStyle& style = spans_[g.span].style;
  int px = SpanPixelSize(style, opt_);
  Script script = IsStrong(g.script) ? g.script : Script::Latin;
  // The region is given only for CJK scripts, so other scripts do not get separate entries for the
  // same font.
  const FontRef& first = FontFor({script, IsCjk(script) ? region_ : CjkRegion::Auto, style.bold}, px);
  // Null ends the search because the catalogue has already tried its own fallbacks. A space keeps
  // the script's font even when it lacks one, so it does not split the run.
  if (!first || first->Provides(g.cp) || IsSpace(g.cp)) return first;
  // Symbols and digits the script's font lacks: the Latin font, then the CJK collection (the widest).
  for (Script other : {Script::Latin, Script::Han}) {
    const FontRef& f = FontFor({other, other == Script::Han ? region_ : CjkRegion::Auto, style.bold}, px);
    if (f && f->Provides(g.cp)) return f;
  }
  // No font tried has the character, so it stays in its script's font and does not break the run.
  return first;
}

// Needs region_ to be set, since PickFont reads it.
void Layouter::ResolveParagraph(int begin, int end) {
  std::u32string text;
  for (int i = begin; i < end; ++i) text.push_back(glyphs_[i].cp);
  ParagraphLevels levels = ResolveLevels(text, IsRightToLeft(opt_.language.script));
  paragraphRtl_.push_back(levels.rtl);

  // Scripts: marks take the one before; neutrals the last letter's, else the next letter's, else the
  // language's.
  Script fallback = IsStrong(opt_.language.script) ? opt_.language.script : Script::Latin;
  Script last = Script::Common;
  for (int i = begin; i < end; ++i) {
    Glyph& g = glyphs_[i];
    g.level = levels.levels[i - begin];
    Script s = ScriptOf(g.cp);
    if (IsStrong(s)) last = s;
    // Neutrals before the first letter stay Common here, as `last` is not set yet.
    g.script = IsStrong(s) ? s : last;
  }
  // The backward pass fills only that leading stretch: in "(abc) 5" the closing bracket and the 5
  // are Latin already, and the opening bracket takes Latin from "a". A paragraph without letters
  // gets the fallback throughout.
  Script next = fallback;
  for (int i = end - 1; i >= begin; --i) {
    Glyph& g = glyphs_[i];
    if (IsStrong(g.script)) {
      next = g.script;
    } else {
      g.script = next;
    }
  }

  for (int i = begin; i < end; ++i) {
    Glyph& g = glyphs_[i];
    // A cluster stays in one font and one run, or the shaper cannot join it.
    bool joinsPrevious = i > begin && ContinuesCluster(g.cp) && glyphs_[i - 1].span == g.span;
    // Going from left to right means the previous glyph is already settled, so a chain of marks
    // ends up with the values of its base. A mark that starts a new span is resolved by itself, as
    // its style may differ.
    if (joinsPrevious) {
      g.font = glyphs_[i - 1].font;
      g.script = glyphs_[i - 1].script;
      g.level = glyphs_[i - 1].level;
    } else {
      g.font = PickFont(g);
    }
    if (i == begin) continue;
    char32_t prev = glyphs_[i - 1].cp;
    // A break goes after spaces, not before them: in "a  b" only b may start a line, and the
    // spaces stay behind to be trimmed.
    if (IsSpace(g.cp)) {
      g.breakBefore = false;
    } else if (IsSpace(prev)) {
      g.breakBefore = true;
    } else {
      // Asks for the characters' own scripts, not the resolved ones, so digits that borrowed Han
      // from a neighbour are still judged as digits.
      g.breakBefore =
          (BreaksAnywhere(ScriptOf(prev)) || BreaksAnywhere(ScriptOf(g.cp))) && CanBreakBetween(prev, g.cp);
    }
  }
}

std::string Layouter::Utf8(int begin, int end) const {
  std::string out;
  for (int i = begin; i < end; ++i) AppendUtf8(out, glyphs_[i].cp);
  return out;
}

// Measures whole runs, because kerning and joined letters make a run's width differ from the sum
// of its characters. Runs without a font count as zero, which matches Run leaving them out.
int Layouter::Measure(int begin, int end) {
  int width = 0;
  ForEachRun(begin, end, [&](int a, int b) {
    const Glyph& g = glyphs_[a];
    if (g.font) width += g.font->Measure(Utf8(a, b), g.script, g.level % 2 == 1);
  });
  return width;
}

// The end of the longest prefix of [begin, end) that fits the box, at a cluster boundary; at least
// one cluster.
int Layouter::SplitPoint(int begin, int end) {
  std::vector<int> bounds;
  // Only boundaries strictly inside the range are listed; the caller already knows that the whole
  // does not fit.
  for (int i = begin + 1; i < end; ++i) {
    if (CanBreakBetween(glyphs_[i - 1].cp, glyphs_[i].cp)) bounds.push_back(i);
  }
  int lo = 0, hi = static_cast<int>(bounds.size()) - 1, best = -1;
  // A binary search that takes a longer prefix to be wider. With five boundaries of which three
  // fit, it tries index 2, which fits, then 3, which does not, and ends with 2.
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    if (Measure(begin, bounds[mid]) <= opt_.wrapWidth) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  if (best >= 0) return bounds[best];
  // Even the first cluster is too wide: it is taken anyway so that wrapping moves on. With no
  // boundary the range stays whole.
  return bounds.empty() ? end : bounds.front();
}

// Fills lines greedily, word by word, where a word runs up to the next breakBefore and includes
// its trailing spaces.
void Layouter::WrapParagraph(int begin, int end, std::vector<Line>& lines) {
  bool rtl = paragraphRtl_.back();
  auto trimmed = [&](int a, int b) {
    while (b > a && IsSpace(glyphs_[b - 1].cp)) --b;
    return b;
  };
  // A width of 0 or less turns wrapping off. An empty paragraph still adds a line, so that blank
  // lines keep their height.
  if (opt_.wrapWidth <= 0 || begin == end) {
    lines.push_back({begin, trimmed(begin, end), rtl});
    return;
  }
  int lineStart = begin;
  int wordStart = begin;
  while (wordStart < end) {
    int wordEnd = wordStart + 1;
    while (wordEnd < end && !glyphs_[wordEnd].breakBefore) ++wordEnd;
    // Trailing spaces do not count against the width, so a word fits if its visible part does.
    int contentEnd = trimmed(wordStart, wordEnd);
    // Measures from the start of the line each time, since words shaped together can differ in
    // width from words measured apart.
    if (lineStart < wordStart && Measure(lineStart, contentEnd) > opt_.wrapWidth) {
      lines.push_back({lineStart, trimmed(lineStart, wordStart), rtl});
      lineStart = wordStart;
    }
    // A word wider than the box alone is split between clusters.
    while (lineStart == wordStart && contentEnd > wordStart &&
           Measure(wordStart, contentEnd) > opt_.wrapWidth) {
      int split = SplitPoint(wordStart, contentEnd);
      // The word cannot be divided, so it overflows; without this exit the loop would not end.
      if (split >= contentEnd) break;
      lines.push_back({wordStart, split, rtl});
      // The rest starts a new line and is tested again. With clusters of 10 and a box of 100, a
      // word of 250 fills two lines, and its last 50 share a line with what follows.
      lineStart = wordStart = split;
    }
    wordStart = wordEnd;
  }
  lines.push_back({lineStart, trimmed(lineStart, end), rtl});
}

TextLayout Layouter::Run() {
  TextLayout out;
  Decode();
  region_ = DetectRegion();
  std::vector<Line> lines;
  for (auto [b, e] : paragraphs_) {
    ResolveParagraph(b, e);
    WrapParagraph(b, e, lines);
  }
  // The first paragraph decides for the whole layout.
  out.rightToLeft = !paragraphRtl_.empty() && paragraphRtl_.front();

  Script baseScript = IsStrong(opt_.language.script) ? opt_.language.script : Script::Latin;
  // Gives lines without any run their height.
  FontRef baseFont =
      fonts_.Open({baseScript, IsCjk(baseScript) ? region_ : CjkRegion::Auto, false}, opt_.pixelSize);
  if (!baseFont) return out;  // the catalogue has said why

  // `skip` is the line's own height and `advance` the distance to the next line. `firstRun` marks
  // where its runs begin in out.runs; they end where the next box's begin.
  struct LineBox {
    int width = 0, ascent = 0, skip = 0, advance = 0;
    size_t firstRun = 0;
  };
  std::vector<LineBox> boxes;
  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& line = lines[li];
    LineBox box;
    box.firstRun = out.runs.size();
    // Filled in step with `levels`, so that an index from VisualOrder fits both; a run without a
    // font is left out of both.
    std::vector<PlacedRun> logical;
    std::vector<uint8_t> levels;
    ForEachRun(line.begin, line.end, [&](int a, int b) {
      const Glyph& g = glyphs_[a];
      if (!g.font) return;
      const TextStyle& style = spans_[g.span].style;
      PlacedRun run;
      run.font = g.font;
      run.text = Utf8(a, b);
      run.script = g.script;
      run.rtl = g.level % 2 == 1;
      run.color = style.hasColor ? style.color : opt_.baseColor;
      run.link = style.link;
      run.width = g.font->Measure(run.text, run.script, run.rtl);
      run.height = g.font->height();
      run.line = static_cast<int>(li);
      box.ascent = std::max(box.ascent, g.font->ascent());
      box.skip = std::max(box.skip, g.font->lineSkip());
      logical.push_back(std::move(run));
      levels.push_back(g.level);
    });
    if (logical.empty()) {
      box.ascent = baseFont->ascent();
      box.skip = baseFont->lineSkip();
    }
    for (int index : VisualOrder(levels)) {
      PlacedRun& run = logical[index];
      // Relative to the line for now; the left edge is added once the widest line is known.
      run.x = box.width;
      box.width += run.width;
      out.runs.push_back(std::move(run));
    }
    box.advance = std::max(1, static_cast<int>(std::lround(box.skip * opt_.lineSpacing)));
    boxes.push_back(box);
  }

  out.lineCount = static_cast<int>(boxes.size());
  for (size_t i = 0; i < boxes.size(); ++i) {
    out.textWidth = std::max(out.textWidth, boxes[i].width);
    // Spacing applies only between lines: three lines of skip 30 and advance 45 make 45 + 45 + 30
    // = 120.
    out.textHeight += i + 1 < boxes.size() ? boxes[i].advance : boxes[i].skip;
  }
  out.width = std::max(opt_.wrapWidth, out.textWidth);
  // A set box height stays even when the text is taller. Text of 140 centred in 100 then starts at
  // -20, and drawing clips what sticks out.
  out.height = opt_.boxHeight > 0 ? opt_.boxHeight : out.textHeight;
  int top = opt_.valign == VAlign::Top      ? 0
            : opt_.valign == VAlign::Middle ? (out.height - out.textHeight) / 2
                                            : out.height - out.textHeight;

  for (size_t li = 0; li < boxes.size(); ++li) {
    const LineBox& box = boxes[li];
    // Left means the left edge even in right-to-left text; the paragraph's direction is not
    // consulted here.
    int left = opt_.align == HAlign::Left     ? 0
               : opt_.align == HAlign::Center ? (out.width - box.width) / 2
                                              : out.width - box.width;
    int baseline = top + box.ascent;
    size_t endRun = li + 1 < boxes.size() ? boxes[li + 1].firstRun : out.runs.size();
    for (size_t r = box.firstRun; r < endRun; ++r) {
      PlacedRun& run = out.runs[r];
      run.x += left;
      // Runs of different sizes share a baseline: with a line ascent of 40, a run with ascent 25
      // starts 15 pixels below the line's top.
      run.y = baseline - run.font->ascent();
      if (run.link.empty()) continue;
      LinkRect* last = out.links.empty() ? nullptr : &out.links.back();
      // A link cut into several runs, such as by a change of font, becomes one rectangle while its
      // pieces touch on one line. A wrapped link gets a new one on each line.
      if (last && last->id == run.link && last->y == top && last->x + last->width == run.x) {
        last->width += run.width;
      } else {
        out.links.push_back({run.link, run.x, top, run.width, box.skip});
      }
    }
    top += box.advance;
  }
  return out;
}

// Straight-alpha "over" of an ARGB8888 source onto the RGBA32 destination at (x, y), clipped.
void Composite(const SDL_Surface& src, SDL_Surface& dst, int x, int y) {
  for (int sy = 0; sy < src.h; ++sy) {
    int dy = y + sy;
    if (dy < 0 || dy >= dst.h) continue;
    // Rows are found by pitch because a surface may pad them.
    const Uint32* in =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src.pixels) + sy * src.pitch);
    Uint8* out = static_cast<Uint8*>(dst.pixels) + dy * dst.pitch;
    for (int sx = 0; sx < src.w; ++sx) {
      int dx = x + sx;
      if (dx < 0 || dx >= dst.w) continue;
      Uint32 p = in[sx];
      float sa = static_cast<float>(p >> 24) / 255.0f;
      // Skips what would change nothing and keeps `oa` above zero for the division below.
      if (sa <= 0) continue;
      // RGBA32 names the byte order in memory, so d[3] is alpha on any machine, while the source
      // is read as a 32-bit word with alpha on top.
      Uint8* d = out + dx * 4;
      float da = d[3] / 255.0f;
      // Half-covered source over an empty pixel gives alpha 0.5 and the source colour unchanged;
      // over an opaque pixel it gives alpha 1 and the average of both colours.
      float oa = sa + da * (1 - sa);
      float src3[3] = {static_cast<float>((p >> 16) & 0xFF), static_cast<float>((p >> 8) & 0xFF),
                       static_cast<float>(p & 0xFF)};
      for (int c = 0; c < 3; ++c) {
        d[c] = static_cast<Uint8>(std::lround((src3[c] * sa + d[c] * da * (1 - sa)) / oa));
      }
      d[3] = static_cast<Uint8>(std::lround(oa * 255.0f));
    }
  }
}

}  // namespace

std::string TextLayout::LinkAt(int x, int y) const {
  for (const LinkRect& r : links) {
    // Right and bottom edges are outside, so rectangles that touch never both claim a point.
    if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) return r.id;
  }
  return {};
}

TextLayout LayoutText(FontCatalog& fonts, const std::vector<TextSpan>& spans,
                      const TextLayoutOptions& options) {
  // Layouter keeps a reference to this corrected copy, which lives until Run has returned.
  TextLayoutOptions opt = options;
  opt.pixelSize = std::clamp(opt.pixelSize, 1, FontCatalog::kMaxPixelSize);
  // The negated comparison also catches NaN, which a plain "<= 0" would let through.
  if (!(opt.lineSpacing > 0) || !std::isfinite(opt.lineSpacing)) opt.lineSpacing = 1;
  return Layouter(fonts, spans, opt).Run();
}

TextLayout LayoutText(FontCatalog& fonts, std::string_view utf8, const TextLayoutOptions& options) {
  return LayoutText(fonts, std::vector<TextSpan>{{std::string(utf8), {}}}, options);
}

SurfacePtr RenderText(const TextLayout& layout) {
  if (layout.width <= 0 || layout.height <= 0) return nullptr;
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, layout.width, layout.height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!out) {
    LogError("text: cannot make a ", layout.width, "x", layout.height, " surface: ", SDL_GetError());
    return nullptr;
  }
  // Starts fully transparent, so the runs bring all the coverage.
  SDL_FillRect(out.get(), nullptr, 0);
  for (const PlacedRun& run : layout.runs) {
    SurfacePtr image = run.font->Render(run.text, run.script, run.rtl, run.color);
    // A run that cannot be rendered is left out, and the others are still drawn.
    if (!image) continue;
    // Composite reads the pixels as ARGB words, so other formats must be converted first.
    if (image->format->format != SDL_PIXELFORMAT_ARGB8888) {
      image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_ARGB8888, 0));
      if (!image) continue;
    }
    SDL_LockSurface(image.get());
    Composite(*image, *out, run.x, run.y);
    SDL_UnlockSurface(image.get());
  }
  return out;
}

}  // namespace engine
