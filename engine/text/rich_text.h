// A small markup for labels and the legal texts, parsed into styled spans for the text layout:
//   <b>bold</b>
//   <color=#ff7eb6>pink</color>        (#rrggbb or #rrggbbaa)
//   <size=150%>bigger</size>           (relative to the size around it)
//   <size=40>forty units</size>        (absolute, in the layout's size units: TextLayoutOptions)
//   <link=terms>Terms of use</link>    (the layout reports this text's rectangles under the id "terms")
//   &lt; &gt; &amp;                    (a literal <, > and &)
// Tags nest. Values may be quoted ("..." or '...'). Broken markup never fails: an unknown tag, a bad
// value or a closing tag with nothing open is shown as plain text, and tags left open end with the
// text; each case is logged as a warning so the text can be fixed.
#pragma once
#include <string_view>
#include <vector>

#include "engine/text/text_layout.h"

namespace engine {

std::vector<TextSpan> ParseRichText(std::string_view markup, const TextStyle& base = {});

}  // namespace engine
