// A made-up process environment for code that takes an engine::EnvLookup.
#pragma once
#include <map>
#include <string>

#include "engine/platform/environment.h"

namespace testing_support {

class FakeEnv {
 public:
  FakeEnv() = default;
  FakeEnv(std::initializer_list<std::pair<const std::string, std::string>> values) : values_(values) {}

  void Set(const std::string& name, const std::string& value) { values_[name] = value; }

  // Valid while this object lives and is not changed.
  engine::EnvLookup Lookup() const {
    return [this](const char* name) -> const char* {
      auto it = values_.find(name);
      return it == values_.end() ? nullptr : it->second.c_str();
    };
  }

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace testing_support
