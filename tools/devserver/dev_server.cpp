/*
 * Runs a local HTTP server that plays the game's backend: it answers known paths with canned or
 * scenario-based JSON, pictures and small pages, and keeps a record of each request it handles.
 * Routes maps paths to a Route, and each handler ends in Handle, which builds the Record, takes a
 * planned fault, lets Answer fill the response and hands the record to Remember. Handlers run on
 * the server's threads while a test calls in from its own, so mutex_ guards the faults, the
 * records and the stopping flag, and changed_ wakes waiters. The scenario is loaded before the
 * listening thread starts and is only copied afterwards, so it is read without the lock.
 */
#include "tools/devserver/dev_server.h"

#include <httplib.h>
#include <zlib.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <iterator>
#include <regex>

#ifndef SALON_DEVSERVER_DATA_DIR
// The fallback is relative, so without a build setting the server must be started from a folder
// that holds assets/devserver.
#define SALON_DEVSERVER_DATA_DIR "assets/devserver"
#endif

namespace devserver {
namespace {

// 4 MiB, applied twice: as the server's payload limit and as the running total in the body readers
// of Routes.
constexpr std::size_t kMaxRequestBody = 4u << 20;
// Answers of the configuration routes are gzip; report answers are plain.
constexpr const char* kJsonType = "application/json; charset=utf-8";

std::int64_t NowMillis() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

bool IsGzipRoute(Route route) {
  return route == Route::Init || route == Route::Mirror || route == Route::Scenario;
}

struct Names {
  Route route;
  const char* name;
};
// Read in both directions, by RouteName and ParseRoute. A new Route needs a row here, or it is
// shown as "other" and cannot be parsed.
constexpr Names kRouteNames[] = {
    {Route::Init, "init"},        {Route::Mirror, "mirror"},   {Route::Scenario, "gs"},
    {Route::Session, "session"},  {Route::Install, "install"}, {Route::AdEvent, "adevent"},
    {Route::Reward, "reward"},    {Route::RateApp, "rate"},    {Route::Crash, "crash"},
    {Route::Analytics, "events"}, {Route::Image, "image"},     {Route::Site, "site"},
    {Route::Other, "other"},      {Route::Any, "any"},
};

struct FaultNames {
  Fault fault;
  const char* name;
};
constexpr FaultNames kFaultNames[] = {
    {Fault::None, "none"},           {Fault::Status500, "500"}, {Fault::Hang, "hang"},
    {Fault::Truncated, "truncated"}, {Fault::NotGzip, "plain"}, {Fault::Garbage, "garbage"},
    {Fault::WrongShape, "shape"},    {Fault::Html, "html"},     {Fault::GzipBomb, "bomb"},
    {Fault::NotAnImage, "notimage"}, {Fault::Empty, "empty"},
};

// Replaces "{base}" in every text of `json`.
void FillBase(nlohmann::json& json, const std::string& base) {
  if (json.is_string()) {
    std::string text = json.get<std::string>();
    // The search resumes after the inserted text, so a base that itself held the marker could not
    // cause an endless loop.
    for (std::size_t at = text.find("{base}"); at != std::string::npos;
         at = text.find("{base}", at + base.size()))
      text.replace(at, 6, base);
    json = text;
  } else if (json.is_structured()) {
    for (auto& item : json) FillBase(item, base);
  }
}

// "abcdefghij" becomes "abcd...ij". Up to 8 characters are masked whole, since six of them would
// give nearly everything away; an empty id stays empty, so the record still shows that none was
// sent.
std::string Shorten(const std::string& id) {
  if (id.size() <= 8) return id.empty() ? id : "****";
  return id.substr(0, 4) + "..." + id.substr(id.size() - 2);
}

// Group 1 puts the separator back: "a=1&token=xyz&b=2" becomes "a=1&token=***&b=2". A name that
// merely ends in "token" is left alone, because a separator or the start must come before it.
std::string HideToken(std::string query) {
  static const std::regex token(R"((^|[?&])token=[^&]*)");
  return std::regex_replace(query, token, "$1token=***");
}

// 64 MiB of zeros, packed once on first use and kept for the life of the process.
const std::string& BombBody() {
  static const std::string bomb = Gzip(std::string(64u << 20, '\0'));
  return bomb;
}

// Always returns an object, whatever is wrong with the file. Answer relies on this, as value()
// throws on any other JSON type.
nlohmann::json ReadJsonFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "devserver: cannot read %s; serving an empty scenario\n", path.string().c_str());
    return nlohmann::json::object();
  }
  nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    std::fprintf(stderr, "devserver: %s is not a JSON object; serving an empty scenario\n",
                 path.string().c_str());
    return nlohmann::json::object();
  }
  return json;
}

}  // namespace

const char* RouteName(Route route) {
  for (const Names& n : kRouteNames)
    if (n.route == route) return n.name;
  return "other";
}

// `ok` may be null. It is the only way to tell an unknown name from the real name "other", as both
// return Route::Other.
Route ParseRoute(const std::string& name, bool* ok) {
  for (const Names& n : kRouteNames) {
    if (name == n.name) {
      if (ok) *ok = true;
      return n.route;
    }
  }
  if (ok) *ok = false;
  return Route::Other;
}

const char* FaultName(Fault fault) {
  for (const FaultNames& n : kFaultNames)
    if (n.fault == fault) return n.name;
  return "none";
}

// Works like ParseRoute: an unknown name gives Fault::None, which is also what "none" gives, so
// check `ok`.
Fault ParseFault(const std::string& name, bool* ok) {
  for (const FaultNames& n : kFaultNames) {
    if (name == n.name) {
      if (ok) *ok = true;
      return n.fault;
    }
  }
  if (ok) *ok = false;
  return Fault::None;
}

std::string Gzip(const std::string& text) {
  z_stream z{};
  // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own
  // format.
  deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  std::string out;
  std::array<char, 65536> chunk;
  int status = Z_OK;
  do {
    z.next_out = reinterpret_cast<Bytef*>(chunk.data());
    z.avail_out = static_cast<uInt>(chunk.size());
    // All input is there from the start, so Z_FINISH is passed each time. deflate returns Z_OK
    // while it still needs room for output and Z_STREAM_END once the trailer is written, which
    // ends the loop.
    status = deflate(&z, Z_FINISH);
    out.append(chunk.data(), chunk.size() - z.avail_out);
  } while (status == Z_OK);
  deflateEnd(&z);
  return out;
}

// The first field wins when a name is repeated. A missing field and an empty one both give an
// empty string.
std::string Record::Field(const std::string& name) const {
  for (const auto& [n, v] : fields)
    if (n == name) return v;
  return {};
}

std::vector<std::string> Record::FieldNames() const {
  std::vector<std::string> names;
  for (const auto& field : fields) names.push_back(field.first);
  return names;
}

// Masks the token in the query and the GAID field for the file; the record in memory keeps the
// full values.
nlohmann::json Record::ForFile() const {
  nlohmann::ordered_json line;
  line["t"] = unixMillis;
  line["route"] = RouteName(route);
  line["method"] = method;
  line["path"] = path;
  if (!query.empty()) line["query"] = HideToken(query);
  line["status"] = status;
  if (fault != Fault::None) line["fault"] = FaultName(fault);
  nlohmann::ordered_json form = nlohmann::ordered_json::array();
  // Pairs in an array, not an object, so repeated names and their order survive.
  for (const auto& [name, value] : fields) form.push_back({name, name == "GAID" ? Shorten(value) : value});
  line["fields"] = form;
  // Field values are raw request bytes. The replace handler swaps invalid UTF-8 for a replacement
  // character, where a plain dump would throw.
  return nlohmann::json::parse(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

DevServer::DevServer(Options options)
    : options_(std::move(options)), server_(std::make_unique<httplib::Server>()) {
  // This holds for the whole process, not just for this server.
  std::signal(SIGPIPE, SIG_IGN);  // a client may drop its socket while we write
  const std::filesystem::path data = SALON_DEVSERVER_DATA_DIR;
  if (options_.artDir.empty()) options_.artDir = data / "art";
  if (options_.scenarioPath.empty()) options_.scenarioPath = data / "scenario.json";
  scenario_ = ReadJsonFile(options_.scenarioPath);
  if (!options_.recordPath.empty()) {
    recordFile_.open(options_.recordPath, std::ios::app);
    if (!recordFile_)
      std::fprintf(stderr, "devserver: cannot write the record %s\n", options_.recordPath.string().c_str());
  }
  server_->set_payload_max_length(kMaxRequestBody);
  Routes();
  if (options_.port == 0) {
    port_ = server_->bind_to_any_port("127.0.0.1");
  } else {
    port_ = server_->bind_to_port("127.0.0.1", options_.port) ? options_.port : -1;
  }
  // After a failed bind no thread is started and port_ is 0, so callers can test the port. Stop
  // still works, as it joins only a joinable thread.
  if (port_ <= 0) {
    std::fprintf(stderr, "devserver: cannot listen on 127.0.0.1:%d\n", options_.port);
    port_ = 0;
    return;
  }
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // Waits up to about two seconds for the listening loop to run, so that the server can normally
  // be used or stopped as soon as the constructor returns.
  for (int i = 0; i < 2000 && !server_->is_running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

DevServer::~DevServer() {
  Stop();
}

// The order matters: the flag and the wake-up release handlers held by a Hang fault, and only then
// can the server finish its requests and the join return. May be called again, as the destructor
// does after an explicit Stop. The flag is not reset, so a stopped server stays stopped.
void DevServer::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string DevServer::Url() const {
  return "http://127.0.0.1:" + std::to_string(port_);
}

void DevServer::Routes() {
  using httplib::ContentReader;
  using httplib::Request;
  using httplib::Response;
  auto post = [this](const std::string& pattern, Route route) {
    server_->Post(pattern, [this, route](const Request& req, Response& res, const ContentReader& reader) {
      // Fields are collected as they stream in, so their order (and repeats) are kept.
      Fields fields;
      // Counts the bytes actually received; returning false from a reader callback stops the
      // reading.
      std::size_t total = 0;
      if (req.is_multipart_form_data()) {
        reader(
            [&fields](const httplib::MultipartFormData& part) {
              // Called at the start of each part; the data callback then appends to the last
              // field, possibly in several pieces.
              fields.emplace_back(part.name, std::string());
              return true;
            },
            [&](const char* data, std::size_t size) {
              total += size;
              if (!fields.empty()) fields.back().second.append(data, size);
              return total <= kMaxRequestBody;
            });
      } else {
        // A body that is not multipart is read and counted but not kept, so its record has no
        // fields.
        reader([&total](const char*, std::size_t size) {
          total += size;
          return total <= kMaxRequestBody;
        });
      }
      Handle(route, req, res, std::move(fields));
    });
  };
  auto get = [this](const std::string& pattern, Route route) {
    server_->Get(pattern, [this, route](const Request& req, Response& res) { Handle(route, req, res, {}); });
  };
  post("/api/init", Route::Init);
  get(R"(/stat/init/[^/]+/[^/]*)", Route::Mirror);
  post("/api/gs", Route::Scenario);
  post("/api/session", Route::Session);
  post("/api/install", Route::Install);
  post("/api/(ETAdLoaded|ETLoadFailed|ETShow|ETShowError|ETClick)", Route::AdEvent);
  post("/api/ETReward", Route::Reward);
  post("/api/ETRateApp", Route::RateApp);
  post("/report", Route::Crash);
  post("/0[12]/api/events", Route::Analytics);
  get(R"(/img/[A-Za-z0-9_\-]+\.png)", Route::Image);
  get(R"(/site(/[A-Za-z0-9_.\-/]*)?)", Route::Site);
  // httplib takes the first pattern that matches, in order of registration, so the catch-alls must
  // stay last. A new route goes above them.
  post(".*", Route::Other);
  get(".*", Route::Other);
}

Fault DevServer::TakeFault(Route route) {
  std::lock_guard lock(mutex_);
  // The route's own fault comes before one set for Any, and one request uses up at most one of
  // them.
  for (Route key : {route, Route::Any}) {
    auto it = faults_.find(key);
    if (it == faults_.end() || it->second.times == 0) continue;
    // A count of 2 spoils two requests and then rests at 0, where it is skipped. A negative count
    // is not lowered, so that fault lasts until it is replaced or cleared.
    if (it->second.times > 0) --it->second.times;
    return it->second.fault;
  }
  return Fault::None;
}

void DevServer::SetFault(Route route, Fault fault, int times) {
  if (fault == Fault::GzipBomb) BombBody();  // made now, so the answer itself goes out at once
  std::lock_guard lock(mutex_);
  faults_[route] = {fault, times};
}

void DevServer::ClearFaults() {
  std::lock_guard lock(mutex_);
  faults_.clear();
}

// The wait gives up the mutex, so other requests go on meanwhile. True means that hangLimit
// passed, false that the server is stopping; ClearFaults does not end a hang that has begun.
bool DevServer::HangUntilReleased() {
  std::unique_lock lock(mutex_);
  changed_.wait_for(lock, options_.hangLimit, [this] { return stopping_; });
  return !stopping_;
}

// Holds no lock of its own, because TakeFault, Answer (through Count) and Remember each take
// mutex_ themselves.
void DevServer::Handle(Route route, const httplib::Request& request, httplib::Response& response,
                       Fields fields) {
  Record record;
  record.unixMillis = NowMillis();
  record.method = request.method;
  record.path = request.path;
  record.route = route;
  if (const std::size_t q = request.target.find('?'); q != std::string::npos)
    record.query = request.target.substr(q + 1);
  record.acceptEncoding = request.get_header_value("Accept-Encoding");
  record.fields = std::move(fields);
  record.fault = TakeFault(route);
  response.status = 200;
  if (record.fault == Fault::Hang) {
    // Recorded as it arrives (status 0): a test can see the request while it hangs.
    Remember(record);
    // After the full wait the request gets its normal answer, late. The stored record is a copy
    // made before that, so its status stays 0.
    if (!HangUntilReleased())
      response.status = 503;
    else
      Answer(route, Fault::None, request, record, response);
    return;
  }
  Answer(route, record.fault, request, record, response);
  record.status = response.status;
  Remember(std::move(record));
}

// Faults that change the text are applied before packing, so on a gzip route Garbage is a sound
// gzip stream around broken JSON, and Empty is a gzip stream of no text rather than a body of zero
// bytes.
void DevServer::SendJson(httplib::Response& response, const nlohmann::json& json, Packing packing,
                         Fault fault) {
  std::string text = json.dump();
  switch (fault) {
    case Fault::Garbage:
    case Fault::NotAnImage:
      text = "{\"G\": {\"P\": [[[ this is not JSON";
      break;
    case Fault::WrongShape:
      // Parses as JSON, but the values have other types than a reader expects, such as a text
      // where an object belongs.
      text = R"({"G": "settings", "R": [1, 2], "A": 7, "E": 0, "Q": {"A": "banner"}, "Result": "many"})";
      break;
    case Fault::NotGzip:
      packing = Packing::Plain;
      break;
    case Fault::Empty:
      text.clear();
      break;
    default:
      break;
  }
  if (packing == Packing::Plain) {
    response.set_content(text, kJsonType);
    return;
  }
  std::string packed = fault == Fault::GzipBomb ? BombBody() : Gzip(text);
  // Cuts the packed bytes, not the text, so the stream starts well and breaks off before its
  // trailer.
  if (fault == Fault::Truncated) packed.resize(packed.size() / 2);
  if (packing == Packing::GzipFile) {
    // A static file server sends the stored .gz file as it is, without a Content-Encoding label.
    response.set_content(packed, "application/gzip");
    return;
  }
  response.set_header("Content-Encoding", "gzip");
  response.set_content(packed, kJsonType);
}

void DevServer::Answer(Route route, Fault fault, const httplib::Request& request, const Record& record,
                       httplib::Response& response) {
  // Status500 and Html are settled before the route is looked at, so they work on every route.
  if (fault == Fault::Status500) {
    response.status = 500;
    response.set_content(R"({"E": "the development server was told to fail"})", kJsonType);
    return;
  }
  if (fault == Fault::Html) {
    response.set_content("<!DOCTYPE html><html><body><h1>Please sign in to the network</h1></body></html>",
                         "text/html; charset=utf-8");
    return;
  }
  const Packing packing = route == Route::Mirror ? Packing::GzipFile
                          : IsGzipRoute(route)   ? Packing::Gzip
                                                 : Packing::Plain;
  const std::int64_t nowSeconds = record.unixMillis / 1000;
  switch (route) {
    case Route::Init:
    case Route::Mirror:
      SendJson(response, InitAnswer(), packing, fault);
      return;
    case Route::Scenario: {
      const nlohmann::json init = InitAnswer();
      SendJson(response, {{"Q", init.value("Q", nlohmann::json::array())}}, packing, fault);
      return;
    }
    case Route::Reward: {
      // An ordinary request is recorded only after its answer, so the count covers earlier ones:
      // the first gets S = 1, the second S = 2.
      const std::size_t shown = Count(Route::Reward);
      SendJson(response, {{"I", false}, {"D", 5}, {"S", shown + 1}, {"N", nowSeconds + 60}}, Packing::Plain,
               fault);
      return;
    }
    case Route::RateApp:
      SendJson(response, {{"N", nowSeconds + 3 * 86400}, {"Q", 7}, {"R", 4}}, Packing::Plain, fault);
      return;
    case Route::Analytics: {
      // A missing or broken "D" field parses to a discarded value, not an exception, and is
      // answered with Result 0.
      const nlohmann::json events = nlohmann::json::parse(record.Field("D"), nullptr, false);
      SendJson(response, {{"Result", events.is_array() ? events.size() : 0}}, Packing::Plain, fault);
      return;
    }
    case Route::Image: {
      if (fault == Fault::NotAnImage) {
        response.set_content("this is a text, not a picture", "image/png");
        return;
      }
      // The route's pattern allows no slash after /img/, so this is a bare file name looked up
      // directly in artDir.
      const std::string name = request.path.substr(request.path.rfind('/') + 1);
      std::ifstream in(options_.artDir / name, std::ios::binary);
      if (!in) {
        response.status = 404;
        response.set_content(R"({"E": "no such picture"})", kJsonType);
        return;
      }
      response.set_content(std::string(std::istreambuf_iterator<char>(in), {}), "image/png");
      return;
    }
    case Route::Site:
      response.set_content(SitePage(request.path), "text/html; charset=utf-8");
      return;
    case Route::Other:
      response.status = 404;
      response.set_content(R"({"E": "unknown path"})", kJsonType);
      return;
    default:
      SendJson(response, {{"Result", 1}}, Packing::Plain, fault);
      return;
  }
}

std::string DevServer::SitePage(const std::string& path) {
  const auto endsWith = [&](const char* tail) {
    const std::string t = tail;
    // The size check comes first, as the unsigned subtraction would wrap for a path shorter than
    // the tail. Matching the end lets "/site/en/terms" find the same page as "/site/terms".
    return path.size() >= t.size() && path.compare(path.size() - t.size(), t.size(), t) == 0;
  };
  const char* title = endsWith("/policy")  ? "Privacy policy"
                      : endsWith("/terms") ? "Terms of use"
                                           : "Salon: for parents";
  const char* body = endsWith("/policy")
                         ? "The game keeps its looks and photos on this device. It sends no names, photos or "
                           "contacts anywhere."
                     : endsWith("/terms")
                         ? "The game is free to play. Ads are shown between scenes; every link "
                           "that leaves the game asks a grown-up first."
                         : "A hair-salon and makeover game for children. Questions and "
                           "feedback are welcome.";
  return std::string("<!doctype html><html><head><meta charset=\"utf-8\"><title>") + title +
         "</title></head><body style=\"font-family:sans-serif;background:#fff6fb;color:#5a2d4a;margin:3em\">"
         "<h1>" +
         title + "</h1><p>" + body + "</p></body></html>";
}

// Works on a copy, so the scenario keeps its markers. The port is known only after binding, which
// is why they are filled per answer and not at load time.
nlohmann::json DevServer::InitAnswer() const {
  nlohmann::json answer = scenario_;
  FillBase(answer, Url());
  return answer;
}

void DevServer::Remember(Record record) {
  {
    std::lock_guard lock(mutex_);
    if (recordFile_) {
      // Written under the lock so that lines from parallel requests do not mix, and before the
      // record is moved away below. The flush lets the file be read while the server runs.
      recordFile_ << record.ForFile().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
      recordFile_.flush();
    }
    records_.push_back(std::move(record));
  }
  changed_.notify_all();
}

std::vector<Record> DevServer::Records() const {
  std::lock_guard lock(mutex_);
  return records_;
}

std::vector<Record> DevServer::Records(Route route) const {
  std::lock_guard lock(mutex_);
  std::vector<Record> out;
  for (const Record& r : records_)
    if (r.route == route) out.push_back(r);
  return out;
}

std::size_t DevServer::Count(Route route) const {
  std::lock_guard lock(mutex_);
  std::size_t n = 0;
  for (const Record& r : records_) n += r.route == route ? 1 : 0;
  return n;
}

// Counts all matching records kept since the last ClearRecords, so requests that came before the
// call count too. Stopping ends the wait early and gives false even if the count was reached.
bool DevServer::WaitFor(Route route, std::size_t count, std::chrono::milliseconds limit) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit, [&] {
    // Counted here rather than through Count, which would lock mutex_ a second time while this
    // wait already holds it.
    std::size_t n = 0;
    for (const Record& r : records_) n += r.route == route ? 1 : 0;
    return n >= count || stopping_;
  }) && !stopping_;
}

void DevServer::ClearRecords() {
  std::lock_guard lock(mutex_);
  records_.clear();
}

}  // namespace devserver
