/*
 * Maps template paths to builder functions in a table made on first use from the built-in entries;
 * Set replaces or removes an entry, and Restore brings back the built-in table.
 */
#include "framework/core/zelk_templates.h"

#include <map>

#include "framework/core/zelk_center.h"

namespace Zelk {
namespace {

std::map<std::string, ZelkTemplates::Builder, std::less<>> BuiltIn() {
  return {{ZelkCenter::kTemplate, BuildZelkCenterObject}};
}

std::map<std::string, ZelkTemplates::Builder, std::less<>>& Table() {
  static std::map<std::string, ZelkTemplates::Builder, std::less<>> table = BuiltIn();
  return table;
}

}  // namespace

ZelkTemplates::Builder ZelkTemplates::Find(std::string_view path) {
  auto it = Table().find(path);
  // An empty Builder means that the path is unknown; ZelkCenter::Create tests for it.
  return it == Table().end() ? Builder() : it->second;
}

void ZelkTemplates::Set(const std::string& path, Builder builder) {
  if (builder) {
    Table()[path] = std::move(builder);
  } else {
    Table().erase(path);
  }
}

void ZelkTemplates::Restore() {
  Table() = BuiltIn();
}

}  // namespace Zelk
