// Our own configuration server for development and tests. It speaks the framework's wire format: "/init"
// and "/gs" (gzip answers) with a scenario of banner, interstitial and rewarded rules (own-ad campaigns
// included, with the campaign pictures served from "/img/"), the static mirror "/stat/init/<store>/<account>"
// (a gzip file without a Content-Encoding label, as a static file server sends it), every report endpoint,
// and the analytics servers "/01" and "/02". It binds to 127.0.0.1 only.
//
//   devserver::DevServer server({.port = 0});            // 0: any free port
//   std::string base = server.Url();                     // "http://127.0.0.1:PORT"
//   server.SetFault(devserver::Route::Init, devserver::Fault::Status500, 1);   // the next /init fails
//   server.WaitFor(devserver::Route::Session, 1, std::chrono::seconds(2));
//   std::vector<devserver::Record> got = server.Records(devserver::Route::Session);
//
// Every request is recorded with its multipart fields in the order they came; with `recordPath` each
// record is also appended to that file as one JSON line (ids shortened, tokens hidden) for a developer
// to read. Handlers run on the server's threads; every public call is thread-safe.
#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace devserver {

// What a request was for, judged by its path.
enum class Route {
  Init,       // /api/init
  Mirror,     // /stat/init/<store>/<account>
  Scenario,   // /api/gs
  Session,    // /api/session
  Install,    // /api/install
  AdEvent,    // /api/ETAdLoaded, ETLoadFailed, ETShow, ETShowError, ETClick
  Reward,     // /api/ETReward
  RateApp,    // /api/ETRateApp
  Crash,      // /report
  Analytics,  // /01/api/events, /02/api/events
  Image,      // /img/<file>
  Site,       // /site/...: the studio's pages for grown-ups (plain HTML)
  Other,      // anything else: 404
  Any,        // SetFault only: every route
};
const char* RouteName(Route route);

// How the server misbehaves on a route.
enum class Fault {
  None,
  Status500,   // HTTP 500 with a short JSON error
  Hang,        // no answer until the hang limit passes (or the server stops)
  Truncated,   // a gzip answer cut off halfway (labelled gzip)
  NotGzip,     // the JSON answer sent plain where gzip is expected
  Garbage,     // gzip of text that is not JSON
  WrongShape,  // gzip of JSON whose fields have the wrong types
  Html,        // an HTML error page, as a portal or proxy would send
  GzipBomb,    // a small gzip answer that decodes to 64 MB
  NotAnImage,  // text bytes where a picture was asked for
  Empty,       // a well-formed answer with nothing in it (gzip of no text where gzip is expected)
};
const char* FaultName(Fault fault);
// "500", "hang", "truncated", "plain", "garbage", "shape", "html", "bomb", "notimage", "empty"; None
// otherwise.
Fault ParseFault(const std::string& name, bool* ok = nullptr);
// "init", "mirror", "gs", "session", "install", "adevent", "reward", "rate", "crash", "events", "image",
// "any"; Other otherwise.
Route ParseRoute(const std::string& name, bool* ok = nullptr);

using Fields = std::vector<std::pair<std::string, std::string>>;

struct Record {
  std::int64_t unixMillis = 0;
  std::string method;
  std::string path;
  Route route = Route::Other;
  std::string query;           // as received
  std::string acceptEncoding;  // the request's Accept-Encoding header ("" when absent or sent empty)
  Fields fields;               // multipart fields in the order they came
  int status = 0;              // 0: a hanging request, recorded when it came
  Fault fault = Fault::None;

  // The first value of a field, or "" when it is absent.
  std::string Field(const std::string& name) const;
  std::vector<std::string> FieldNames() const;
  // One line of the record file: ids shortened, the token hidden.
  nlohmann::json ForFile() const;
};

struct Options {
  int port = 47180;                    // 0: any free port
  std::filesystem::path recordPath;    // JSON-lines record; empty: none
  std::filesystem::path artDir;        // the campaign pictures; empty: the built-in folder
  std::filesystem::path scenarioPath;  // the scenario JSON; empty: the built-in one
  std::chrono::milliseconds hangLimit{30000};
};

class DevServer {
 public:
  // Binds and starts serving; ok() is false (and the reason logged to stderr) when the port is taken.
  explicit DevServer(Options options = {});
  ~DevServer();
  DevServer(const DevServer&) = delete;
  DevServer& operator=(const DevServer&) = delete;

  bool ok() const { return port_ > 0; }
  int Port() const { return port_; }
  std::string Url() const;

  // The next `times` requests on `route` (-1: all of them, until cleared) misbehave as `fault`.
  void SetFault(Route route, Fault fault, int times = -1);
  void ClearFaults();

  std::vector<Record> Records() const;
  std::vector<Record> Records(Route route) const;
  std::size_t Count(Route route) const;
  // Waits until `route` has at least `count` records; false when `limit` passes first.
  bool WaitFor(Route route, std::size_t count, std::chrono::milliseconds limit) const;
  void ClearRecords();

  // The scenario answer as the server sends it now (before gzip), with the server's own address filled in.
  nlohmann::json InitAnswer() const;
  // The HTML page of a /site address.
  static std::string SitePage(const std::string& path);

  // Stops serving and releases hanging requests. Safe to call more than once.
  void Stop();

 private:
  struct FaultRule {
    Fault fault = Fault::None;
    int times = 0;  // -1: forever
  };

  void Routes();
  void Handle(Route route, const httplib::Request& request, httplib::Response& response, Fields fields);
  Fault TakeFault(Route route);
  void Answer(Route route, Fault fault, const httplib::Request& request, const Record& record,
              httplib::Response& response);
  // Plain JSON, gzip labelled Content-Encoding: gzip (the configuration server), or a gzip file sent
  // as it is (the static mirror).
  enum class Packing { Plain, Gzip, GzipFile };
  void SendJson(httplib::Response& response, const nlohmann::json& json, Packing packing, Fault fault);
  void Remember(Record record);
  bool HangUntilReleased();

  Options options_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  nlohmann::json scenario_;

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::vector<Record> records_;
  std::map<Route, FaultRule> faults_;
  std::ofstream recordFile_;
  bool stopping_ = false;
};

// `text` as one gzip member.
std::string Gzip(const std::string& text);

}  // namespace devserver
