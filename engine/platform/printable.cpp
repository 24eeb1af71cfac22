/*
 * Escapes control bytes and shortens text for log lines; bytes from 0x80 up pass unchanged.
 */
#include "engine/platform/printable.h"

namespace engine {

std::string Printable(std::string_view text, std::size_t maxLength) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (char c : text.substr(0, maxLength)) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  // The limit counts input bytes, so escapes and dots can make the result longer.
  if (text.size() > maxLength) out += "...";
  return out;
}

}  // namespace engine
