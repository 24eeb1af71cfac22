// The command line of `salon`.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
  bool headless = false;
  int frames = -1;         // stop after this many frames (-1: run until quit)
  bool settled = false;    // --settled: stop once the screen has settled (within --frames, if given)
  std::string screenshot;  // write the last frame as PNG here
  std::string dataDir;     // saves, album, key-value store (empty: the XDG data folder)
  int width = 1280;
  int height = 720;
  bool portrait = false;
  std::string language;        // overrides the device language
  std::string server;          // --server URL: base address of the framework's servers
  bool demo = false;           // --demo: the scripted makeover plays by itself
  std::string screenshotsDir;  // --screenshots DIR: with --demo, a picture at each step
  std::string layoutCheckDir;  // --layout-check DIR: with --demo, the layout judged at each step
  int64_t monkeyEvents = 0;    // --monkey N: N random events, then exit
  uint64_t seed = 0;
  bool seedGiven = false;
  bool showcase = false;   // the engine showcase scene instead of the game
  bool overlays = false;   // --overlays: the framework's overlay showcase
  bool testPanel = false;  // --test-panel: the framework's developer test panel (never the game's)
  bool help = false;
};

struct ParseResult {
  std::optional<AppOptions> options;  // empty when the command line is wrong
  std::string error;                  // why, for the usage message
};

ParseResult ParseAppOptions(const std::vector<std::string>& args);
const char* AppUsage();
