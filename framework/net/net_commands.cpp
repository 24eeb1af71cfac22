/*
 * Maps each request kind to its log name and URL path through one constant table. GetValue and
 * Name both look a kind up with Find, so a value without a row gives an empty path and the name
 * "_UNKNOWN" instead of failing.
 */
#include "framework/net/net_commands.h"

namespace Zelk::SDK::Net {

namespace {
struct Entry {
  Commands::E command;
  const char* name;
  const char* path;
};
// Rows are matched by their command field and not by position, since the enum values jump from 5
// to 9. A new kind needs a row here, or GetValue returns an empty path for it.
constexpr Entry kEntries[] = {
    {Commands::E::_DUVOREV_INIT, "_DUVOREV_INIT", "/init"},
    {Commands::E::_DUVOREV_SCENARIO_GET, "_DUVOREV_SCENARIO_GET", "/gs"},
    {Commands::E::_DUVOREV_RESERVE, "_DUVOREV_RESERVE", ""},
    {Commands::E::_SESSION_TIME, "_SESSION_TIME", "/session"},
    {Commands::E::_EVENT_INSTALL, "_EVENT_INSTALL", "/install"},
    {Commands::E::_EVENT_RATE_APP, "_EVENT_RATE_APP", "/ETRateApp"},
    {Commands::E::_EVENT_ON_LOADED, "_EVENT_ON_LOADED", "/ETAdLoaded"},
    {Commands::E::_EVENT_LOAD_FAILED, "_EVENT_LOAD_FAILED", "/ETLoadFailed"},
    {Commands::E::_EVENT_SHOWING, "_EVENT_SHOWING", "/ETShow"},
    {Commands::E::_EVENT_SHOW_ERROR, "_EVENT_SHOW_ERROR", "/ETShowError"},
    {Commands::E::_EVENT_CLICK, "_EVENT_CLICK", "/ETClick"},
    {Commands::E::_EVENT_REWARD, "_EVENT_REWARD", "/ETReward"},
    {Commands::E::_CRASH_REPORT, "_CRASH_REPORT", "/report"},
    {Commands::E::_EVENTS, "_EVENTS", "/events"},
};
// The pointer refers to the static table, so callers may keep it.
const Entry* Find(Commands::E command) {
  for (const Entry& e : kEntries)
    if (e.command == command) return &e;
  return nullptr;
}
}  // namespace

std::string Commands::GetValue(E command) {
  const Entry* e = Find(command);
  return e ? e->path : "";
}

const char* Commands::Name(E command) {
  const Entry* e = Find(command);
  return e ? e->name : "_UNKNOWN";
}

}  // namespace Zelk::SDK::Net
