// The layout faults the demo still shows, listed in fixtures/layout_known_faults.txt by screen size
// ("<W>x<H> <rule>: <object> / <other>"). A demo run with the layout check is held to that list: a new
// fault fails with its step, and so does a listed one that is gone (take it off the list).
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

#include "app/demo.h"

namespace testing_support {

// The listed faults of a run at `width` x `height`; the demo turns the screen once, so those of the
// turned shape belong to the run too.
inline std::set<std::string> KnownLayoutFaults(int width, int height) {
  const std::string shape = std::to_string(width) + "x" + std::to_string(height) + " ";
  const std::string turned = std::to_string(height) + "x" + std::to_string(width) + " ";
  std::set<std::string> out;
  std::ifstream in(std::string(SALON_TEST_FIXTURES_DIR) + "/layout_known_faults.txt");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(shape, 0) == 0 || line.rfind(turned, 0) == 0) out.insert(line);
  return out;
}

inline void ExpectOnlyKnownLayoutFaults(const DemoSystem& demo, int width, int height,
                                        const std::string& pictures) {
  const std::set<std::string> known = KnownLayoutFaults(width, height);
  std::map<std::string, std::string> found;  // "<shape> <fault>" -> its first step
  for (const DemoSystem::LayoutFault& f : demo.layoutFaults()) found.emplace(f.shape + " " + f.text, f.step);
  for (const auto& [fault, step] : found)
    EXPECT_TRUE(known.count(fault)) << "step '" << step << "': " << fault << " (picture in " << pictures
                                    << ")";
  for (const std::string& fault : known)
    EXPECT_TRUE(found.count(fault)) << "'" << fault << "' is mended: take it off the list";
}

// Where a test run's pictures of faulty steps stay: beside the test program, by shape.
inline std::string LayoutFaultPictures(int width, int height) {
  const auto dir = std::filesystem::current_path() / "layout_faults" /
                   (std::to_string(width) + "x" + std::to_string(height));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

}  // namespace testing_support
