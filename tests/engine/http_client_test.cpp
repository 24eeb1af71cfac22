/*
 * Drives HttpClient against servers on the loopback address and checks what its callbacks report.
 * A request goes in through Send or Get, the test then polls until the callback has run, and the
 * response it copied out is compared with what the route sent. Most tests share one fixture whose
 * routes each misbehave in one way; the TLS and raw header tests bring their own server. Handlers
 * run on server threads, so the state they share with the test is atomic or under a mutex.
 * Callbacks run on the test's own thread, from Poll, Shutdown or the client's destructor.
 */
#include "engine/net/http_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/net/gzip_decoder.h"
#include "engine/net/http_system.h"
#include "support/gzip_compress.h"
#include "support/local_server.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using test::PollUntil;

// About 29 KB of numbered lines, so a lost, repeated or swapped piece changes the text. It stays
// well under the 1 MiB cap used for the body tests.
const std::string kSample = [] {
  std::string s;
  for (int i = 0; i < 3000; ++i) s += "curl " + std::to_string(i) + "\n";
  return s;
}();

// A port with nothing listening on it: bound once by us, then released.
int ClosedPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  // The port in the address is 0, which lets the system choose a free one; getsockname then reads
  // back which it was.
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  close(fd);
  return ntohs(addr.sin_port);
}

// A handler that always answers `status` with a plain-text `body`.
httplib::Server::Handler Answer(int status, std::string body) {
  // Captures by value, because the handler is kept by the server and runs long after this call has
  // returned.
  return [status, body](const httplib::Request&, httplib::Response& res) {
    res.status = status;
    res.set_content(body, "text/plain");
  };
}

// A throw-away self-signed certificate for 127.0.0.1, trusted by nobody.
struct SelfSignedCert {
  // Both objects are owned here and freed by the destructor. The certificate holds its own
  // reference to the key, so freeing each once is right.
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();

  SelfSignedCert() {
    // X.509 counts versions from zero: 2 means version 3.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from now for 3600 seconds, so the dates give no ground for refusal and only the
    // missing trust does.
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // The issuer is the certificate's own subject, which is what makes it self-signed.
    X509_set_issuer_name(cert, name);
    // Signing comes last because the signature covers every field set above; a later change would
    // make it invalid.
    X509_sign(cert, key, EVP_sha256());
  }
  ~SelfSignedCert() {
    X509_free(cert);
    EVP_PKEY_free(key);
  }
};

// Answers one request on a plain socket and keeps its bytes, so a test sees the request headers exactly
// as they went out (the httplib server drops headers with empty values).
class RawOnceServer {
 public:
  // The socket is already listening when the constructor returns, so a client may connect at once
  // even if the thread has not reached accept yet.
  RawOnceServer() {
    listen_fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(listen_fd_, 1);
    getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started in the body rather than in an initialiser: by now the port is known and request_,
    // declared after thread_, has been constructed.
    thread_ = std::thread([this] { Serve(); });
  }
  ~RawOnceServer() {
    // The thread still uses the listening socket, so it is joined before the close. Without a
    // client the join ends after the 5 second wait in Readable.
    if (thread_.joinable()) thread_.join();
    close(listen_fd_);
  }
  int Port() const { return port_; }
  // Waits for the one request to have been answered.
  std::string Request() {
    // Joining also makes the thread's writes to request_ visible here, so no lock is needed. The
    // joinable check allows a second call, and the destructor after it.
    if (thread_.joinable()) thread_.join();
    return request_;
  }

 private:
  // Waits at most 5 seconds. A timeout (0) and an error (-1) both read as false, so a silent
  // client cannot hold the thread for good.
  static bool Readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, 5000) > 0;
  }
  void Serve() {
    if (!Readable(listen_fd_)) return;
    const int fd = accept(listen_fd_, nullptr, nullptr);
    char buffer[4096];
    // Reads until the blank line that ends the headers, since they may arrive in several pieces.
    // It also stops at 64 KB, on a closed connection or after 5 quiet seconds. A body is not
    // waited for, so this suits GET requests.
    while (request_.find("\r\n\r\n") == std::string::npos && request_.size() < 65536 && Readable(fd)) {
      const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      request_.append(buffer, static_cast<std::size_t>(n));
    }
    const std::string_view reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
    // MSG_NOSIGNAL turns a send to a client that has gone into an error return; otherwise SIGPIPE
    // would end the test program.
    send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
    close(fd);
  }

  int listen_fd_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::string request_;
};

// A local server on 127.0.0.1 with one route per behaviour under test.
class HttpClientTest : public testing::Test {
 protected:
  ~HttpClientTest() override { stopping_ = true; }  // before server_ stops: slow handlers give up

  std::string Url(const std::string& path) const { return server_.Url(path); }

  // Sends one request and polls until its callback has run.
  HttpResponse Fetch(HttpClient& http, HttpRequest request) {
    // Copies the response out of the callback. If none arrives, the test is marked failed and a
    // default response comes back.
    HttpResponse got;
    int calls = 0;
    http.Send(std::move(request), [&](const HttpResponse& r) {
      got = r;
      ++calls;
    });
    // The 12 seconds exceed the longest timeout a test sets (10 seconds), so a request that runs
    // into its own timeout is still reported as that and not as a missing callback.
    EXPECT_TRUE(PollUntil(
        http, [&] { return calls > 0; }, 12s))
        << "no callback";
    return got;
  }
  HttpResponse Fetch(HttpClient& http, const std::string& path) {
    return Fetch(http, HttpRequest::Get(Url(path)));
  }

  // Called while server_ is being constructed. As the last member it finds the flags, counters and
  // mutex that these handlers capture through this already in place.
  void AddRoutes(httplib::Server& s) {
    s.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("X-Salon-Test", "Yes");
      res.set_content("hello", "text/plain");
    });
    s.Get("/created", Answer(201, "made"));
    s.Get("/missing", Answer(404, "not here"));
    s.Get("/fail", Answer(500, "boom"));
    s.Post("/fail", Answer(500, "boom"));
    s.Get("/redirect", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok"); });
    s.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    s.Get("/same-server",
          [this](const httplib::Request&, httplib::Response& res) { res.set_redirect(Url("/ok")); });
    // Another host (never connected to: the redirect is refused when its headers arrive), another port.
    s.Get("/other-host", [](const httplib::Request&, httplib::Response& res) {
      // The target carries a query, as a real redirect might. The client has to end with this 302
      // and not follow it.
      res.set_redirect("http://127.0.0.2:9/ok?id=1&token=secret");
    });
    s.Get("/other-host-no-scheme",
          [](const httplib::Request&, httplib::Response& res) { res.set_redirect("//127.0.0.2:9/ok"); });
    s.Get("/other-port", [this](const httplib::Request&, httplib::Response& res) {
      // The host is the same and only the port differs, so this shows that the port counts as part
      // of the server's identity.
      res.set_redirect("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/ok");
    });
    s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      // Up to 200 sleeps of 10 ms, about 2 seconds in all. Looking at stopping_ between them lets
      // the server shut down within one sleep.
      for (int i = 0; i < 200 && !stopping_; ++i) std::this_thread::sleep_for(10ms);
      res.set_content("late", "text/plain");
    });
    s.Get("/hold", [this](const httplib::Request&, httplib::Response& res) {
      const int now = ++active_;
      // Raises max_active_ to now unless it is already as high. A failed exchange reloads seen, so
      // the loop either tries again or finds a larger value and ends: with now 2 and a stored 1 it
      // writes 2, with a stored 3 it leaves it.
      for (int seen = max_active_; now > seen && !max_active_.compare_exchange_weak(seen, now);) {
      }
      // Long enough for transfers running side by side to overlap here and show up in the count.
      std::this_thread::sleep_for(40ms);
      --active_;
      res.set_content("held", "text/plain");
    });
    s.Get("/count", [this](const httplib::Request&, httplib::Response& res) {
      // Counted on the server's side, so a test can tell a request that arrived from one that
      // failed before it was sent.
      ++hits_;
      res.set_content("counted", "text/plain");
    });
    s.Get("/gzip", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("Content-Encoding", "gzip");
      res.set_content(test::GzipCompress(kSample), "text/plain");
    });
    s.Get("/gzip-unlabelled", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(test::GzipCompress(kSample), "application/octet-stream");
    });
    s.Get("/gzip-cut", [](const httplib::Request&, httplib::Response& res) {
      // Half of a valid stream: it starts decoding well and then lacks its end, unlike the garbage
      // route, which fails at the header.
      const std::string gz = test::GzipCompress(kSample);
      res.set_header("Content-Encoding", "gzip");
      res.set_content(gz.substr(0, gz.size() / 2), "text/plain");
    });
    s.Get("/gzip-garbage", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("Content-Encoding", "gzip");
      res.set_content("this was never gzip", "text/plain");
    });
    s.Get("/brotli", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("Content-Encoding", "br");
      res.set_content("xx", "text/plain");
    });
    // Endless streams: only a client that stops reading at its cap ends these before its timeout.
    s.Get("/bomb", [this](const httplib::Request&, httplib::Response& res) {
      res.set_header("Content-Encoding", "gzip");
      // The provider is called again and again after this handler has returned, so the writer is
      // shared into it. It must be the same one each time, as all pieces belong to a single gzip
      // stream.
      auto writer = std::make_shared<test::GzipStreamWriter>();
      res.set_chunked_content_provider("text/plain", [this, writer](std::size_t, httplib::DataSink& sink) {
        if (stopping_) return false;
        // A megabyte of zeros shrinks to roughly a thousandth of that. The bytes on the wire stay
        // few while the decoded size passes a 1 MiB cap with the second piece, so the cap has to
        // count decoded bytes.
        const std::string piece = writer->Write(std::string(1 << 20, '\0'));
        std::this_thread::sleep_for(1ms);
        return sink.write(piece.data(), piece.size());
      });
    });
    s.Get("/flood", [this](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [this](std::size_t, httplib::DataSink& sink) {
        if (stopping_) return false;
        // Sixteen of these pieces make exactly 1 MiB, so the seventeenth goes over the cap the
        // test sets.
        const std::string piece(64 * 1024, 'x');
        std::this_thread::sleep_for(1ms);
        return sink.write(piece.data(), piece.size());
      });
    });
    s.Post("/form",
           [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
             std::vector<httplib::MultipartFormData> parts;
             if (req.is_multipart_form_data()) {
               // The first callback opens a new part and the second appends content to the latest
               // one. Content may come in several chunks, so it is appended and not assigned.
               reader(
                   [&](const httplib::MultipartFormData& part) {
                     parts.push_back(part);
                     return true;
                   },
                   [&](const char* data, std::size_t size) {
                     parts.back().content.append(data, size);
                     return true;
                   });
             }
             // This runs on a server thread while the test reads parts_seen_ from its own, under
             // the same mutex.
             std::lock_guard lock(mutex_);
             parts_seen_ = std::move(parts);
             res.set_content("stored", "text/plain");
           });
  }

  // Read and written by several handler threads and by the test, hence atomic.
  std::atomic<bool> stopping_{false};
  std::atomic<int> active_{0};
  std::atomic<int> max_active_{0};
  std::atomic<int> hits_{0};
  std::mutex mutex_;
  std::vector<httplib::MultipartFormData> parts_seen_;
  test::LocalServer server_{[this](httplib::Server& s) { AddRoutes(s); }};  // last: stops first
};

// Each 2xx status is a success. A 4xx or 5xx is an error that still hands over its body. A
// redirect that is refused, or followed too often, ends as Other with the 302 status and no body.
TEST_F(HttpClientTest, StatusBodyAndHeadersOfEachAnswer) {
  HttpClient http;
  struct Case {
    const char* path;
    HttpError error;
    int status;
    const char* body;
  } cases[] = {
      {"/ok", HttpError::None, 200, "hello"},
      {"/created", HttpError::None, 201, "made"},
      {"/missing", HttpError::HttpStatus, 404, "not here"},
      {"/fail", HttpError::HttpStatus, 500, "boom"},
      {"/redirect", HttpError::None, 200, "hello"},
      {"/loop", HttpError::Other, 302, ""},
      {"/same-server", HttpError::None, 200, "hello"},
      {"/other-host", HttpError::Other, 302, ""},
      {"/other-host-no-scheme", HttpError::Other, 302, ""},
      {"/other-port", HttpError::Other, 302, ""},
  };
  for (const Case& c : cases) {
    const HttpResponse r = Fetch(http, c.path);
    EXPECT_EQ(r.error, c.error) << c.path << ": " << r.reason;
    EXPECT_EQ(r.ok, c.error == HttpError::None) << c.path;
    EXPECT_EQ(r.status, c.status) << c.path;
    EXPECT_EQ(r.Text(), c.body) << c.path;
  }
  const HttpResponse ok = Fetch(http, "/ok");
  // Header names are stored in lower case, so a direct lookup in the map needs that form, while
  // Header() accepts any case.
  EXPECT_EQ(ok.headers.count("x-salon-test"), 1u);
  EXPECT_EQ(ok.Header("X-SALON-TEST"), "Yes");
  EXPECT_EQ(ok.Header("content-type"), "text/plain");
}

// Three ways to fail without any HTTP answer. The 300 ms limit is far below the 2 seconds the slow
// route takes, and with no answer the status stays 0.
TEST_F(HttpClientTest, ConnectionFailuresAreNamed) {
  HttpClient http;
  HttpRequest slow = HttpRequest::Get(Url("/slow"));
  slow.timeout_ms = 300;
  const HttpResponse timed_out = Fetch(http, slow);
  EXPECT_EQ(timed_out.error, HttpError::Timeout) << timed_out.reason;
  EXPECT_EQ(timed_out.status, 0);
  EXPECT_TRUE(timed_out.body.empty());

  const HttpResponse refused =
      Fetch(http, HttpRequest::Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/ok"));
  EXPECT_EQ(refused.error, HttpError::CouldNotConnect) << refused.reason;
  EXPECT_FALSE(refused.reason.empty());

  // Our server speaks plain HTTP, so a TLS handshake with it fails.
  const HttpResponse tls = Fetch(http, HttpRequest::Get(server_.Url("/ok", "https")));
  EXPECT_EQ(tls.error, HttpError::Tls) << tls.reason;
}

// The handshake fails before a request is made, so the body the route would have sent must not
// appear.
TEST(HttpClientTls, UntrustedCertificateIsRefused) {
  SelfSignedCert cert;
  test::LocalServer server(std::make_unique<httplib::SSLServer>(cert.cert, cert.key), [](httplib::Server& s) {
    s.Get("/ok",
          [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
  });
  HttpClient http;
  HttpResponse got;
  http.Get(server.Url("/ok", "https"), [&](const HttpResponse& r) { got = r; });
  // A default response has id 0 and a sent request never does, so a nonzero id shows that the
  // callback has run.
  EXPECT_TRUE(PollUntil(http, [&] { return got.id != 0; }));
  EXPECT_EQ(got.error, HttpError::Tls) << got.reason;
  EXPECT_TRUE(got.body.empty());
}

// A body that breaks off, is not gzip or grows past the cap is reported with its own error and no
// text at all, not with the part that had been decoded. An encoding the client does not know fails
// as Other.
TEST_F(HttpClientTest, BodiesAreDecodedWithinTheCap) {
  HttpClient http;
  struct Case {
    const char* path;
    HttpError error;
    std::string body;
  } cases[] = {
      {"/gzip", HttpError::None, kSample},       {"/gzip-cut", HttpError::BadGzip, ""},
      {"/gzip-garbage", HttpError::BadGzip, ""}, {"/bomb", HttpError::TooLarge, ""},
      {"/flood", HttpError::TooLarge, ""},       {"/brotli", HttpError::Other, ""},
  };
  for (const Case& c : cases) {
    HttpRequest request = HttpRequest::Get(Url(c.path));
    request.max_body_bytes = 1 << 20;
    request.timeout_ms = 10000;  // the endless streams must end on the cap, long before this
    const HttpResponse r = Fetch(http, request);
    EXPECT_EQ(r.error, c.error) << c.path << ": " << r.reason;
    EXPECT_EQ(r.Text(), c.body) << c.path;
  }

  // Unlabelled gzip arrives as sent; the helper recognises and decodes it.
  const HttpResponse raw = Fetch(http, "/gzip-unlabelled");
  ASSERT_TRUE(raw.ok) << raw.reason;
  std::vector<std::uint8_t> decoded;
  EXPECT_EQ(DecodeGzip(raw.body, 1 << 20, decoded), GzipStatus::Ok);
  EXPECT_EQ(std::string(decoded.begin(), decoded.end()), kSample);
}

// Fields are compared by position, because "Test" is sent twice and both values have to arrive in
// order. The values include an empty one, line breaks that must not be altered, and text outside
// ASCII.
TEST_F(HttpClientTest, MultipartFieldsArriveExactlyAsSent) {
  HttpClient http;
  // Eleven bytes, with the length given because of the zeros. It contains a line break followed by
  // two dashes, which is how a multipart boundary begins, so the content must not be cut there.
  const std::string binary("\0\x01\xff\r\n--\0end", 11);
  const std::vector<HttpFormField> form = {
      HttpFormField::Text("Bundle", "com.example.salon"),
      HttpFormField::Text("Test", "1"),
      HttpFormField::Text("Test", "0"),
      HttpFormField::Text("Empty", ""),
      HttpFormField::Text("Lines", "first\r\nsecond\n"),
      HttpFormField::Text("Binary", binary),
      HttpFormField::Text("Unicode", "h\xc3\xa9llo \xe2\x9c\x82"),
      HttpFormField::File("Report", "crash.txt", "text/plain", "line1\nline2"),
  };
  const HttpResponse r = Fetch(http, HttpRequest::PostForm(Url("/form"), form));
  ASSERT_TRUE(r.ok) << r.reason;
  std::lock_guard lock(mutex_);
  ASSERT_EQ(parts_seen_.size(), form.size());
  for (std::size_t i = 0; i < form.size(); ++i) {
    EXPECT_EQ(parts_seen_[i].name, form[i].name) << i;
    EXPECT_EQ(parts_seen_[i].content, form[i].value) << form[i].name;
    EXPECT_EQ(parts_seen_[i].filename, form[i].filename) << form[i].name;
    EXPECT_EQ(parts_seen_[i].content_type, form[i].content_type) << form[i].name;
  }
}

// Looks for each header with the line breaks around it, so a changed value or extra text on the
// line would not match.
TEST(HttpClientHeaders, RequestHeadersGoOutAsGiven) {
  RawOnceServer server;
  HttpClientOptions options;
  options.user_agent = "SalonTest/2.0";
  HttpClient http(options);
  HttpRequest request = HttpRequest::Get("http://127.0.0.1:" + std::to_string(server.Port()) + "/h");
  request.headers = {{"X-Token", "abc 123"}, {"Accept-Encoding", ""}};
  HttpResponse got;
  http.Send(request, [&](const HttpResponse& r) { got = r; });
  ASSERT_TRUE(PollUntil(http, [&] { return got.id != 0; }));
  EXPECT_TRUE(got.ok) << got.reason;
  const std::string sent = server.Request();
  EXPECT_NE(sent.find("\r\nX-Token: abc 123\r\n"), std::string::npos) << sent;
  EXPECT_NE(sent.find("\r\nAccept-Encoding:\r\n"), std::string::npos) << sent;  // kept, empty
  EXPECT_NE(sent.find("\r\nUser-Agent: SalonTest/2.0\r\n"), std::string::npos) << sent;
}

// Each case must be refused by the client itself. The callback still comes, but from the next
// Poll, and the route's hit counter stays at 0.
TEST_F(HttpClientTest, MalformedRequestsFailWithoutBeingSent) {
  HttpClient http;
  // Builds a request aimed at the counting route and lets the case spoil it. The cases that keep
  // the URL would raise hits_ if they were sent.
  auto with = [&](auto change) {
    HttpRequest r = HttpRequest::PostForm(Url("/count"), {HttpFormField::Text("a", "b")});
    r.method = HttpMethod::Get;
    change(r);
    return r;
  };
  const HttpRequest cases[] = {
      with([](HttpRequest& r) { r.url = "not a url"; }),
      with([](HttpRequest& r) { r.url = "ftp://127.0.0.1/file"; }),
      with([](HttpRequest& r) { r.url += "?a b"; }),
      with([](HttpRequest& r) { r.url = "file:///etc/passwd"; }),
      with([](HttpRequest& r) {
        r.headers = {{"Bad Name", "x"}};
      }),
      with([](HttpRequest& r) {
        // A line break inside a value would start a second header of its own, so the value is
        // refused as a whole. The file name below breaks the part's headers in the same way.
        r.headers = {{"X-Ok", "a\r\nX-Injected: 1"}};
      }),
      with([](HttpRequest& r) {
        r.method = HttpMethod::Post;
        r.form = {HttpFormField::File("f", "a\r\nContent-Type: evil", "text/plain", "x")};
      }),
  };
  for (const HttpRequest& request : cases) {
    int calls = 0;
    HttpResponse got;
    const HttpRequestId id = http.Send(request, [&](const HttpResponse& r) {
      got = r;
      ++calls;
    });
    EXPECT_NE(id, 0u);
    EXPECT_EQ(calls, 0) << "callbacks run from Poll, never from Send";
    http.Poll();
    EXPECT_EQ(calls, 1) << request.url;
    EXPECT_EQ(got.id, id);
    EXPECT_EQ(got.error, HttpError::Other) << request.url;
  }
  EXPECT_EQ(hits_, 0);
}

// Brings every way a request can end into one client: success, error status, refused connection,
// bad URL, cancel and shutdown. Each must be told exactly once.
TEST_F(HttpClientTest, EveryCallbackRunsExactlyOnce) {
  HttpClient http;
  std::map<std::string, int> calls;
  std::map<std::string, HttpError> errors;
  // The name is copied into the callback, which may run after track has returned; the maps are
  // shared by reference.
  auto track = [&](const std::string& name) {
    return [&, name](const HttpResponse& r) {
      ++calls[name];
      errors[name] = r.error;
    };
  };
  http.Get(Url("/ok"), track("ok"));
  http.Get(Url("/missing"), track("missing"));
  http.Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", track("refused"));
  http.Get("nonsense", track("malformed"));
  const HttpRequestId slow = http.Get(Url("/slow"), track("cancelled"));
  http.Get(Url("/slow"), track("shut down"));
  // A callback may start another request; it too completes once.
  http.Get(Url("/created"), [&](const HttpResponse& r) {
    track("chain first")(r);
    http.Get(Url("/ok"), track("chain second"));
  });

  // The two slow requests are the ones left outstanding. The second condition is needed because
  // the chained request exists only once its first callback has run.
  ASSERT_TRUE(PollUntil(http, [&] { return http.Outstanding() == 2 && calls.count("chain second"); }));
  EXPECT_TRUE(http.Cancel(slow));
  // Extra polls give a cancelled request the chance to call back a second time, which the counts
  // below would show.
  for (int i = 0; i < 20; ++i) http.Poll();
  // Ends the remaining slow request and runs its callback as Cancelled. The second call must find
  // nothing left to tell.
  http.Shutdown();
  http.Shutdown();

  for (const char* name :
       {"ok", "missing", "refused", "malformed", "cancelled", "shut down", "chain first", "chain second"}) {
    EXPECT_EQ(calls[name], 1) << name;
  }
  EXPECT_EQ(errors["ok"], HttpError::None);
  EXPECT_EQ(errors["cancelled"], HttpError::Cancelled);
  EXPECT_EQ(errors["shut down"], HttpError::Cancelled);
  EXPECT_EQ(http.Outstanding(), 0u);

  int late_calls = 0;
  // After Shutdown a new request gets the id 0 and its callback is never run, not even with an
  // error.
  EXPECT_EQ(http.Get(Url("/ok"), [&](const HttpResponse&) { ++late_calls; }), 0u);
  http.Poll();
  EXPECT_EQ(late_calls, 0);
}

// With one slot the first request runs and the second waits, so Cancel is tried on both kinds. It
// returns true once per request and false for one already cancelled or an unknown id. The
// callbacks wait for the next Poll, which is why results is still empty before it.
TEST_F(HttpClientTest, CancelStopsWaitingAndRunningRequests) {
  HttpClientOptions options;
  options.max_concurrent = 1;
  HttpClient http(options);
  std::vector<HttpError> results;
  auto record = [&](const HttpResponse& r) { results.push_back(r.error); };
  const HttpRequestId running = http.Get(Url("/slow"), record);
  const HttpRequestId waiting = http.Get(Url("/slow"), record);
  http.Poll();  // starts the first only
  EXPECT_TRUE(http.Cancel(waiting));
  EXPECT_TRUE(http.Cancel(running));
  EXPECT_FALSE(http.Cancel(running));
  EXPECT_FALSE(http.Cancel(12345));
  EXPECT_TRUE(results.empty());
  http.Poll();
  EXPECT_EQ(results, (std::vector<HttpError>{HttpError::Cancelled, HttpError::Cancelled}));

  // The slot is free again.
  EXPECT_TRUE(Fetch(http, "/ok").ok);
}

// Six requests of 40 ms each compete for two slots. The peak is measured by the server, so it
// shows transfers that really overlapped and not what the client believes.
TEST_F(HttpClientTest, ConcurrentTransfersStayWithinTheLimit) {
  HttpClientOptions options;
  options.max_concurrent = 2;
  HttpClient http(options);
  int ok = 0;
  for (int i = 0; i < 6; ++i) http.Get(Url("/hold"), [&](const HttpResponse& r) { ok += r.ok; });
  ASSERT_TRUE(PollUntil(http, [&] { return http.Outstanding() == 0; }));
  EXPECT_EQ(ok, 6);
  EXPECT_LE(max_active_, 2);
}

// The destructor runs the callbacks, so errors and the start time are declared outside the block
// to outlive the client. Even the two requests that reached the server are reported as Cancelled.
TEST_F(HttpClientTest, TransfersUnderWayAtExitGetTheirBudgetToReachTheServer) {
  std::vector<HttpError> errors;
  const auto started = std::chrono::steady_clock::now();
  {
    HttpClientOptions options;
    options.finish_transfers_at_exit_ms = 300;
    HttpClient http(options);
    for (int i = 0; i < 2; ++i)
      http.Get(Url("/count"), [&](const HttpResponse& r) { errors.push_back(r.error); });
    http.Get(Url("/slow"), [&](const HttpResponse& r) { errors.push_back(r.error); });
  }  // never polled: the requests go out from the destructor
  const auto took = std::chrono::steady_clock::now() - started;
  EXPECT_EQ(hits_, 2) << "both requests reached the server before the client went away";
  // The bound lies between the 300 ms budget and the 2 seconds of the slow route, so waiting for
  // that answer would fail it.
  EXPECT_LT(took, 1500ms) << "a server that answers in 2 s holds the exit only for the budget";
  ASSERT_EQ(errors.size(), 3u);
  for (HttpError e : errors) EXPECT_EQ(e, HttpError::Cancelled) << "nothing of the program is called back";
}

// All the private values contain the word SECRET, so one search at the end covers query, fragment
// and form. The other searches make sure the failures were logged at all; an empty log would
// otherwise pass.
TEST_F(HttpClientTest, FailureLogsLeaveOutQueriesAndFormValues) {
  std::vector<std::string> lines;
  const int sink = AddLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  SetLogToStderr(false);
  // The level and the stderr switch are global, so both are put back before the checks, and the
  // sink, which refers to the local lines, is removed.
  const LogLevel level = GetLogLevel();
  SetLogLevel(LogLevel::Debug);  // the engine logs a failed request at debug level; its owner warns
  HttpClient http;
  Fetch(http, "/missing?id=SECRET_ID&token=SECRET_TOKEN#frag");
  Fetch(http, HttpRequest::PostForm(Url("/fail"), {HttpFormField::Text("GAID", "SECRET_GAID")}));
  HttpRequest timed = HttpRequest::Get(Url("/slow?token=SECRET_SLOW"));
  timed.timeout_ms = 200;
  Fetch(http, timed);
  SetLogLevel(level);
  SetLogToStderr(true);
  RemoveLogSink(sink);

  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  EXPECT_NE(all.find(Url("/missing")), std::string::npos) << all;
  EXPECT_NE(all.find("POST " + Url("/fail")), std::string::npos) << all;
  EXPECT_NE(all.find("Timeout"), std::string::npos) << all;
  EXPECT_EQ(all.find("SECRET"), std::string::npos) << all;
}

// Nothing here polls the client directly; the callback can only come through PreUpdate. The 5
// second deadline turns a missing callback into a failed check instead of an endless loop.
TEST_F(HttpClientTest, HttpSystemPollsInPreUpdate) {
  HttpSystem system;
  EXPECT_EQ(system.Order(), 200);
  bool done = false;
  system.Client().Get(Url("/ok"), [&](const HttpResponse& r) { done = r.ok; });
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (!done && std::chrono::steady_clock::now() < deadline) {
    system.PreUpdate();
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace engine
