// A window opens whole on its display, in the shape asked for.
#include "engine/render/window_fit.h"

#include <gtest/gtest.h>

namespace {

using engine::FitWindow;
using engine::WindowSize;

TEST(WindowFit, ScalesDownEvenlyToTheRoomAndNeverUp) {
  struct Case {
    WindowSize wanted, room, fitted;
  };
  const Case cases[] = {
      {{720, 1280}, {1856, 936}, {526, 936}},    // upright on a display 1000 pixels high
      {{1280, 720}, {1856, 936}, {1280, 720}},   // fits already
      {{1280, 720}, {1000, 2000}, {1000, 562}},  // the width is short
      {{640, 480}, {3000, 3000}, {640, 480}},    // never made bigger
      {{1280, 720}, {0, 0}, {1280, 720}},        // no display figures: left alone
  };
  for (const Case& c : cases) {
    const WindowSize got = FitWindow(c.wanted, c.room);
    EXPECT_EQ(got, c.fitted) << c.wanted.width << "x" << c.wanted.height << " in " << c.room.width << "x"
                             << c.room.height << " gave " << got.width << "x" << got.height;
  }
}

}  // namespace
