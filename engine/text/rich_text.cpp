/*
 * Parses markup into spans of plain text, each carrying the complete style in force at its place.
 * Parser reads the input once from left to right and gathers characters in text_. A tag that
 * changes the style first flushes that text as a span, then updates open_ and style_. Closing a
 * tag rebuilds the style from base_ and the tags still open. Input that is not valid markup
 * reaches the output unchanged.
 */
#include "engine/text/rich_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

// Greatest distance in bytes from '<' to its '>'; beyond it the '<' is plain text.
constexpr size_t kMaxTagLength = 256;
constexpr float kMaxSize = 1000;  // absolute units or percent

enum class Kind { Bold, Color, Size, Link };

struct Tag {
  Kind kind;
  std::string value;
};

// Names must match exactly, so "B" or "b " is unknown. On false `kind` is left as it was.
bool KindOf(std::string_view name, Kind& kind) {
  if (name == "b")
    kind = Kind::Bold;
  else if (name == "color")
    kind = Kind::Color;
  else if (name == "size")
    kind = Kind::Size;
  else if (name == "link")
    kind = Kind::Link;
  else
    return false;
  return true;
}

std::string_view Unquote(std::string_view v) {
  // The size test keeps a single quote character from counting as both ends. Quotes that do not
  // match stay part of the value.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    return v.substr(1, v.size() - 2);
  }
  return v;
}

bool ParseColor(std::string_view v, Color& out) {
  // Sizes 7 and 9 are '#' with six or eight digits. The whole form is checked here, and `out` is
  // untouched on false.
  if ((v.size() != 7 && v.size() != 9) || v[0] != '#') return false;
  for (char c : v.substr(1)) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  out = Color::FromHex(std::string(v).c_str());
  return true;
}

bool ParseNumber(std::string_view v, float& out) {
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  // The number must use up the whole text, so "40px" fails, and so do "inf" and "nan". `out` may
  // have changed even when this returns false.
  return ec == std::errc() && end == v.data() + v.size() && std::isfinite(out) && out > 0 && out <= kMaxSize;
}

// Applies one opening tag to `style`; false when its value is not valid for the tag.
bool Apply(const Tag& tag, TextStyle& style) {
  switch (tag.kind) {
    case Kind::Bold:
      if (!tag.value.empty()) return false;
      style.bold = true;
      return true;
    case Kind::Color:
      if (!ParseColor(tag.value, style.color)) return false;
      style.hasColor = true;
      return true;
    case Kind::Size: {
      std::string_view v = tag.value;
      float n = 0;
      if (!v.empty() && v.back() == '%') {
        if (!ParseNumber(v.substr(0, v.size() - 1), n)) return false;
        // Both sizes are scaled because only one is in force: inside size=40, 150% makes
        // absoluteSize 60, while at absoluteSize 0 the scale counts.
        style.sizeScale *= n / 100;
        style.absoluteSize *= n / 100;
      } else {
        if (!ParseNumber(v, n)) return false;
        style.absoluteSize = n;
        style.sizeScale = 1;
      }
      return true;
    }
    case Kind::Link:
      if (tag.value.empty()) return false;
      style.link = tag.value;
      return true;
  }
  return false;
}

// Serves one Run, which moves the spans out. The markup is only viewed, so it must outlive the
// parser.
class Parser {
 public:
  Parser(std::string_view markup, const TextStyle& base) : in_(markup), base_(base), style_(base) {}

  std::vector<TextSpan> Run() {
    // Going byte by byte is enough for UTF-8: '&' and '<' never occur inside a multi-byte
    // character.
    for (size_t i = 0; i < in_.size();) {
      char c = in_[i];
      if (c == '&') {
        i += Entity(i);
      } else if (c == '<') {
        i += TagAt(i);
      } else {
        text_.push_back(c);
        ++i;
      }
    }
    Flush();
    for (const Tag& t : open_)
      LogWarning("rich text: <", Name(t.kind), "> is not closed in \"", Excerpt(), "\"");
    return std::move(out_);
  }

 private:
  static const char* Name(Kind k) {
    switch (k) {
      case Kind::Bold:
        return "b";
      case Kind::Color:
        return "color";
      case Kind::Size:
        return "size";
      case Kind::Link:
        return "link";
    }
    return "?";
  }

  std::string Excerpt() const { return std::string(in_.substr(0, 60)) + (in_.size() > 60 ? "..." : ""); }

  // Returns the bytes consumed. The decoded character goes straight to text_ and is not read
  // again, so an escaped '<' cannot open a tag.
  size_t Entity(size_t i) {
    static constexpr std::pair<std::string_view, char> kEntities[] = {
        {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}};
    for (auto [name, ch] : kEntities) {
      if (in_.substr(i, name.size()) == name) {
        text_.push_back(ch);
        return name.size();
      }
    }
    text_.push_back('&');
    return 1;
  }

  // Handles the '<' at `i`; returns how many bytes it consumed.
  size_t TagAt(size_t i) {
    size_t close = in_.find('>', i + 1);
    size_t nextOpen = in_.find('<', i + 1);
    // In "a < b" followed by a real tag, the next '<' comes before any '>', so the first one is
    // text and the second gets its own turn.
    if (close == std::string_view::npos || nextOpen < close || close - i > kMaxTagLength) {
      text_.push_back('<');  // a lone '<' ("a < b") is just text
      return 1;
    }
    std::string_view body = in_.substr(i + 1, close - i - 1);
    if (Handle(body)) return close - i + 1;
    LogWarning("rich text: <", body, "> is unknown, malformed or closes nothing; shown as text in \"",
               Excerpt(), "\"");
    text_.append(in_.substr(i, close - i + 1));
    return close - i + 1;
  }

  bool Handle(std::string_view body) {
    Kind kind;
    if (!body.empty() && body[0] == '/') {
      if (!KindOf(body.substr(1), kind)) return false;
      // The innermost open tag of that kind ends; tags opened inside it stay open.
      for (size_t k = open_.size(); k-- > 0;) {
        if (open_[k].kind != kind) continue;
        // The pending text belongs to the old style and must leave before style_ changes.
        Flush();
        open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(k));
        Restyle();
        return true;
      }
      return false;
    }
    size_t eq = body.find('=');
    std::string_view name = body.substr(0, eq);
    Tag tag;
    if (!KindOf(name, tag.kind)) return false;
    if (eq != std::string_view::npos) tag.value = std::string(Unquote(body.substr(eq + 1)));
    // Refuses "size=" and also "b=", which Apply would accept because it sees only an empty value.
    if (eq != std::string_view::npos && tag.value.empty()) return false;
    // Working on a copy means a refused tag leaves the style and the pending text as they were.
    TextStyle next = style_;
    if (!Apply(tag, next)) return false;
    Flush();
    open_.push_back(std::move(tag));
    style_ = next;
    return true;
  }

  // Replays the open tags because a change cannot be undone alone: when size=40 closes inside
  // size=150%, the scale it had reset to 1 must return to 1.5 times the base. The results need no
  // check, as each tag passed Apply when it opened.
  void Restyle() {
    style_ = base_;
    for (const Tag& t : open_) Apply(t, style_);
  }

  void Flush() {
    if (text_.empty()) return;
    out_.push_back({std::move(text_), style_});
    // A moved-from string has unspecified content, so it is cleared before reuse.
    text_.clear();
  }

  std::string_view in_;
  TextStyle base_;
  TextStyle style_;
  std::vector<Tag> open_;
  std::string text_;
  std::vector<TextSpan> out_;
};

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view markup, const TextStyle& base) {
  return Parser(markup, base).Run();
}

}  // namespace engine
