/*
 * Turns the program's arguments into an AppOptions, or into a message saying why they were
 * refused. ParseAppOptions walks the list once, filling one options object; number and size texts
 * go through the two strict helpers. The first bad argument ends the parse, and the half-filled
 * options are dropped with it. Checks that involve two options wait until the whole list is read,
 * so the order of arguments does not matter to them.
 */
#include "app/options.h"

#include <charconv>
#include <cstdio>

#include "engine/net/http_url.h"

namespace {

// The whole text must be the number: "12x" stops at the x, so p != end and it is refused. Empty
// text, a leading space or plus sign, and a value too large for T fail too, and so does a minus
// sign when T is unsigned. `out` may already be written when this returns false.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

// Splits at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" fails because "720x2"
// is not a whole number. Both sides must lie in 64..8192.
bool ParseSize(const std::string& s, int& w, int& h) {
  size_t x = s.find('x');
  if (x == std::string::npos) return false;
  return ParseNumber(s.substr(0, x), w) && ParseNumber(s.substr(x + 1), h) && w >= 64 && h >= 64 &&
         w <= 8192 && h <= 8192;
}

}  // namespace

const char* AppUsage() {
  return "usage: salon [options]\n"
         "  --headless            render off-screen, no window\n"
         "  --frames N            stop after N frames\n"
         "  --screenshot PATH     write the last frame as a PNG\n"
         "  --settled             stop once the screen has settled (the game waits for a touch)\n"
         "  --data-dir DIR        where saves and photos are kept\n"
         "  --size WxH            window or off-screen size (default 1280x720)\n"
         "  --portrait            portrait orientation (swaps the size)\n"
         "  --language CODE       language instead of the device's\n"
         "  --showcase            the engine's showcase scene instead of the game\n"
         "  --overlays            the framework's overlay showcase instead of the game\n"
         "  --test-panel          the framework's developer test panel instead of the game\n"
         "  --demo                the scripted makeover plays by itself (with --test-panel: the panel's "
         "dialogs)\n"
         "  --screenshots DIR     with --demo: a PNG at every step, named after it\n"
         "  --layout-check DIR    with --demo: the layout judged at every step; faulty steps' pictures go to "
         "DIR\n"
         "  --monkey N            N random touches, drags, keys, resizes and focus losses\n"
         "  --seed S              the random seed of --monkey (printed when not given)\n"
         "  --server URL          the framework's servers (e.g. http://127.0.0.1:47180, see "
         "tools/devserver)\n"
         "  --help                this text\n";
}

// `args` must not contain the program's name, since any unknown string is an error. A repeated
// option overwrites its earlier value.
ParseResult ParseAppOptions(const std::vector<std::string>& args) {
  AppOptions o;
  auto fail = [](std::string why) { return ParseResult{std::nullopt, std::move(why)}; };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the option's value and moves `i` past it, so the loop does not
    // read it as an option. A missing or empty value returns false and leaves `i` alone.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].empty()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--portrait") {
      o.portrait = true;
    } else if (a == "--settled") {
      o.settled = true;
    } else if (a == "--demo") {
      o.demo = true;
    } else if (a == "--screenshots") {
      if (!value(o.screenshotsDir)) return fail("--screenshots needs a folder");
    } else if (a == "--layout-check") {
      if (!value(o.layoutCheckDir)) return fail("--layout-check needs a folder");
    } else if (a == "--monkey") {
      if (!value(v) || !ParseNumber(v, o.monkeyEvents) || o.monkeyEvents < 1)
        return fail("--monkey needs a number of events >= 1");
    } else if (a == "--seed") {
      if (!value(v) || !ParseNumber(v, o.seed)) return fail("--seed needs a whole number >= 0");
      // Tells an explicit "--seed 0" from no seed at all, as both leave `seed` at 0.
      o.seedGiven = true;
    } else if (a == "--showcase") {
      o.showcase = true;
    } else if (a == "--overlays") {
      o.overlays = true;
    } else if (a == "--test-panel") {
      o.testPanel = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--frames") {
      // The default of -1 (run until quit) cannot be typed: "--frames -1" parses but is refused
      // here.
      if (!value(v) || !ParseNumber(v, o.frames) || o.frames < 0)
        return fail("--frames needs a whole number >= 0");
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return fail("--screenshot needs a path");
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return fail("--data-dir needs a folder");
    } else if (a == "--size") {
      if (!value(v) || !ParseSize(v, o.width, o.height)) return fail("--size needs WxH, e.g. 1280x720");
    } else if (a == "--server") {
      // A plain base address: a query or fragment would end up inside every request URL.
      if (!value(o.server) || !engine::ParseHttpUrl(o.server) ||
          o.server.find_first_of("?#") != std::string::npos)
        return fail("--server needs an http:// or https:// address, e.g. http://127.0.0.1:47180");
    } else if (a == "--language") {
      if (!value(o.language)) return fail("--language needs a code, e.g. en");
    } else {
      return fail("unknown option '" + a + "'");
    }
  }
  // Done after the loop so that --size may come before or after --portrait. 1280x720 becomes
  // 720x1280; a size that is already taller than wide stays as given.
  if (o.portrait && o.width > o.height) std::swap(o.width, o.height);
  if (o.demo && o.monkeyEvents > 0) return fail("--demo and --monkey do not go together");
  if (!o.screenshotsDir.empty() && !o.demo) return fail("--screenshots goes with --demo");
  if (!o.layoutCheckDir.empty() && !o.demo) return fail("--layout-check goes with --demo");
  return {o, {}};
}
