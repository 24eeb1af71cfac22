// devserver: the development configuration server on 127.0.0.1.
//   devserver [--port N] [--record FILE] [--fault ROUTE=KIND[:TIMES]]...
// Then run `salon --server http://127.0.0.1:N`. Ctrl-C stops it.
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "tools/devserver/dev_server.h"

namespace {

// The handler does nothing but set this flag, since little else is allowed inside a signal
// handler. The loop in main polls it every 100 ms, so the actual shutdown runs on the main thread.
std::atomic<bool> g_stop{false};

void OnSignal(int) {
  g_stop = true;
}

const char* kUsage =
    "usage: devserver [--port N] [--record FILE] [--scenario FILE] [--fault ROUTE=KIND[:TIMES]]...\n"
    "  --port N        listen on 127.0.0.1:N (default 47180; 0 picks a free port)\n"
    "  --record FILE   append every request to FILE as one JSON line\n"
    "  --scenario FILE serve this configuration answer instead of the built-in one\n"
    "  --fault R=K     misbehave on route R: init mirror gs session install adevent reward rate crash\n"
    "                  events image any; kind K: 500 hang truncated plain garbage shape html bomb\n"
    "                  notimage empty; :TIMES limits it to the next TIMES requests\n";

// "init=500:2" -> route, fault, times.
bool ParseFaultArg(const std::string& arg, devserver::Route& route, devserver::Fault& fault, int& times) {
  // For "init=500:2" the '=' is at 4, so `kind` starts as "500:2"; its colon is at 3, which gives
  // times 2 and leaves "500". The out parameters may already be changed when this returns false.
  const std::size_t eq = arg.find('=');
  if (eq == std::string::npos) return false;
  std::string kind = arg.substr(eq + 1);
  // Without a :TIMES suffix the fault lasts until it is cleared.
  times = -1;
  if (const std::size_t colon = kind.find(':'); colon != std::string::npos) {
    char* end = nullptr;
    times = static_cast<int>(std::strtol(kind.c_str() + colon + 1, &end, 10));
    // `*end` rejects trailing text such as "2x"; an empty suffix parses as 0 and fails the `times
    // < 1` test, as does an explicit -1.
    if (!end || *end || times < 1) return false;
    // Cut only after the number is read, because strtol and `end` point into this string.
    kind.resize(colon);
  }
  bool routeOk = false, faultOk = false;
  route = devserver::ParseRoute(arg.substr(0, eq), &routeOk);
  fault = devserver::ParseFault(kind, &faultOk);
  return routeOk && faultOk;
}

}  // namespace

int main(int argc, char** argv) {
  devserver::Options options;
  struct PendingFault {
    devserver::Route route;
    devserver::Fault fault;
    int times;
  };
  // Held back until the whole command line is accepted and there is a server to set them on.
  std::vector<PendingFault> faults;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option that comes last without its value fails this test and ends in the unknown-argument
    // branch.
    const bool hasValue = i + 1 < argc;
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (arg == "--port" && hasValue) {
      char* end = nullptr;
      const long port = std::strtol(argv[++i], &end, 10);
      // Checked while still a long, so a huge number is refused before the cast to int could
      // change it.
      if (!end || *end || port < 0 || port > 65535) {
        std::fprintf(stderr, "devserver: bad port '%s'\n%s", argv[i], kUsage);
        return 2;
      }
      options.port = static_cast<int>(port);
    } else if (arg == "--record" && hasValue) {
      options.recordPath = argv[++i];
    } else if (arg == "--scenario" && hasValue) {
      options.scenarioPath = argv[++i];
    } else if (arg == "--fault" && hasValue) {
      PendingFault f{};
      if (!ParseFaultArg(argv[++i], f.route, f.fault, f.times)) {
        std::fprintf(stderr, "devserver: bad fault '%s'\n%s", argv[i], kUsage);
        return 2;
      }
      faults.push_back(f);
    } else {
      std::fprintf(stderr, "devserver: unknown argument '%s'\n%s", arg.c_str(), kUsage);
      return 2;
    }
  }
  devserver::DevServer server(options);
  // The constructor has already logged why it failed. Status 1 means the server did not start, 2 a
  // bad argument.
  if (!server.ok()) return 1;
  for (const PendingFault& f : faults) server.SetFault(f.route, f.fault, f.times);
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::printf("devserver: serving on %s\n", server.Url().c_str());
  // Piped stdout is usually block-buffered, so without the flush a parent process waiting for the
  // address, which it needs with port 0, might not see it.
  std::fflush(stdout);
  while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // Releases requests held by a hang fault instead of waiting out their limit.
  server.Stop();
  std::printf("devserver: stopped after %zu requests\n", server.Records().size());
  return 0;
}
