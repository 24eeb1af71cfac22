// Text from outside (file names, URLs) shown in log lines with control bytes escaped, so it cannot
// break or forge log lines.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Control bytes become "\xNN"; text longer than `maxLength` bytes is cut and ends in "...".
std::string Printable(std::string_view text, std::size_t maxLength = 200);

}  // namespace engine
