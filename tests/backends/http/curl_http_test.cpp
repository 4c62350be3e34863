// The curl HTTP service against real servers on 127.0.0.1 started inside the test
// (cpp-httplib, plus a raw socket server for broken replies) and against file:// addresses:
// exact bytes, statuses, refused connections, truncated bodies, timeouts, the body cap,
// redirects not followed, cancelling, re-entrant callbacks and destruction.
#include "backends/curl/curl_http.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using backends::CurlHttp;
using Clock = std::chrono::steady_clock;

namespace {

// 300 KB of every byte value, with runs of zeros: several write callbacks' worth.
std::string binaryBody() {
  std::string s;
  std::uint32_t x = 12345;
  for (int i = 0; i < 300 * 1024; ++i) {
    // A linear congruential step from a fixed seed, so the body is the same in every run. The top
    // byte is used because the low bits of such a generator repeat after short periods.
    x = x * 1103515245u + 12345u;
    // Each stretch of 4096 bytes starts with 64 zeros, followed by 4032 generated bytes.
    s += (i % 4096 < 64) ? '\0' : static_cast<char>(x >> 24);
  }
  s[0] = '\0';
  // The last index is 307199, and 307199 % 4096 is 4095, outside a run of zeros, so this byte has
  // to be set by hand. A zero at the very end shows up any handling of the body as a C string.
  s.back() = '\0';
  return s;
}
// Never changed after start-up, so the server's threads can read it without a lock.
const std::string kBinary = binaryBody();

std::string asString(const rt::Bytes& b) {
  return std::string(b.begin(), b.end());
}

bool containsNoCase(const std::string& haystack, const std::string& needle) {
  // Lets a case leave its expected reason empty and accept whatever message comes.
  if (needle.empty()) return true;
  // Written as a sum: haystack.size() - needle.size() would wrap round for a needle longer than
  // the text, while this simply runs no iteration.
  for (std::size_t i = 0; i + needle.size() <= haystack.size(); ++i) {
    if (strncasecmp(haystack.c_str() + i, needle.c_str(), needle.size()) == 0) return true;
  }
  return false;
}

// Polls until `done` holds or `ms` pass.
bool pollUntil(rt::Http& http, const std::function<bool()>& done, int ms = 5000) {
  const auto end = Clock::now() + std::chrono::milliseconds(ms);
  // The condition is tested before the clock, so a result that arrived in the last poll still
  // counts. It also runs once before the first poll, which matters to a condition with side
  // effects.
  while (!done()) {
    if (Clock::now() > end) return false;
    http.poll(20);
  }
  return true;
}

// A server on its own thread; the port is chosen by the system.
template <class Server>
class Running {
 public:
  explicit Running(std::unique_ptr<Server> server) : server_(std::move(server)) {
    // Binding happens on the calling thread, so the port is known before the server thread exists.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~Running() {
    // Makes listen_after_bind return; without it the join would never end.
    server_->stop();
    thread_.join();
  }
  int port() const { return port_; }
  Server& server() { return *server_; }

 private:
  std::unique_ptr<Server> server_;
  std::thread thread_;
  int port_ = 0;
};

// The test's web server.
class TestServer {
 public:
  TestServer() : running_(routes(std::make_unique<httplib::Server>())) {}
  // Runs before the members are destroyed, so handlers still waiting in /slow or sending in
  // /counted see the flag and return, and the join in ~Running is not held up by them.
  ~TestServer() { stopping_ = true; }
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(running_.port()) + path;
  }
  std::atomic<int> targetHits{0};
  std::atomic<std::size_t> countedSent{0};  // bytes /counted/N has handed to the socket

 private:
  std::unique_ptr<httplib::Server> routes(std::unique_ptr<httplib::Server> s) {
    using httplib::Request;
    using httplib::Response;
    // One request a connection: idle kept-alive connections would hold the server's few
    // worker threads while other transfers wait.
    s->set_keep_alive_max_count(1);
    s->Get("/bytes",
           [](const Request&, Response& r) { r.set_content(kBinary, "application/octet-stream"); });
    s->Get("/empty", [](const Request&, Response& r) { r.set_content("", "text/plain"); });
    s->Get("/created", [](const Request&, Response& r) {
      r.status = 201;
      r.set_content("made", "text/plain");
    });
    s->Get("/nocontent", [](const Request&, Response& r) { r.status = 204; });
    s->Get("/missing", [](const Request&, Response& r) {
      r.status = 404;
      r.set_content("not here", "text/plain");
    });
    s->Get("/error", [](const Request&, Response& r) {
      r.status = 500;
      r.set_content("broken", "text/plain");
    });
    s->Get("/redirect", [](const Request&, Response& r) { r.set_redirect("/target", 302); });
    s->Get("/moved", [](const Request&, Response& r) { r.set_redirect("/target", 301); });
    s->Get("/target", [this](const Request&, Response& r) {
      ++targetHits;
      r.set_content("followed", "text/plain");
    });
    // Answers after 3 s (or when the server stops).
    s->Get("/slow", [this](const Request&, Response& r) {
      // 300 steps of 10 ms make the 3 s; the short steps let a stopping server get out of the
      // handler quickly.
      for (int i = 0; i < 300 && !stopping_; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      r.set_content("late", "text/plain");
    });
    // A body of N bytes with a Content-Length.
    s->Get(R"(/size/(\d+))", [](const Request& q, Response& r) {
      r.set_content(std::string(std::stoul(q.matches[1]), 'x'), "application/octet-stream");
    });
    // A body of N bytes in chunks, no Content-Length.
    s->Get(R"(/chunked/(\d+))", [](const Request& q, Response& r) {
      const std::size_t total = std::stoul(q.matches[1]);
      r.set_chunked_content_provider(
          "application/octet-stream", [total](std::size_t offset, httplib::DataSink& sink) {
            // offset is what has gone out so far. For N = 1000 the pieces are 300, 300, 300 and
            // 100 bytes, and the last one reaches the total and ends the body.
            const std::string piece(std::min<std::size_t>(300, total - offset), 'c');
            if (!piece.empty()) sink.write(piece.data(), piece.size());
            if (offset + piece.size() >= total) sink.done();
            return true;
          });
    });
    // Like /chunked/N in 64 KB chunks, counting what it sends.
    s->Get(R"(/counted/(\d+))", [this](const Request& q, Response& r) {
      const std::size_t total = std::stoul(q.matches[1]);
      r.set_chunked_content_provider(
          "application/octet-stream", [this, total](std::size_t offset, httplib::DataSink& sink) {
            const std::string piece(std::min<std::size_t>(65536, total - offset), 'c');
            // A failed write means that the client has hung up. Returning false ends the transfer,
            // so the piece is not counted and no more are made.
            if (!piece.empty() && !sink.write(piece.data(), piece.size())) return false;
            countedSent += piece.size();
            if (offset + piece.size() >= total) sink.done();
            return !stopping_;
          });
    });
    return s;
  }

  // Declared before running_, as are the two counters: members are built in order and destroyed in
  // reverse, so all three exist before the server thread starts and outlive its join.
  std::atomic<bool> stopping_{false};
  Running<httplib::Server> running_;
};

// A TCP server that answers every connection with one fixed reply and closes it.
class RawServer {
 public:
  explicit RawServer(std::string reply) : reply_(std::move(reply)) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, which lets the system choose one; getsockname below reads the choice back
    // into the same structure.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd_, 8) != 0 ||
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
      ADD_FAILURE() << "raw server cannot listen";
    }
    port_ = ntohs(a.sin_port);
    // Started last, when the reply and the listening socket are ready for serve() to use.
    thread_ = std::thread([this] { serve(); });
  }
  ~RawServer() {
    stop_ = true;
    // The join comes before the close because serve() may still be polling or accepting on the
    // socket.
    thread_.join();
    close(fd_);
  }
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  void serve() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      // The 20 ms limit brings the loop back to stop_ even when nobody connects; a timeout and an
      // error are both simply tried again.
      if (::poll(&p, 1, 20) <= 0) continue;
      const int c = accept(fd_, nullptr, nullptr);
      if (c < 0) continue;
      std::string request;
      char buf[1024];
      // Reads up to the blank line that ends the headers before replying. Closing a socket with
      // unread input can reset the connection, and the client could then lose the reply.
      while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = recv(c, buf, sizeof buf, 0);
        if (n <= 0) break;
        request.append(buf, static_cast<std::size_t>(n));
      }
      // MSG_NOSIGNAL turns a client that has already gone into an error return; a SIGPIPE would
      // end the whole test program.
      send(c, reply_.data(), reply_.size(), MSG_NOSIGNAL);
      // For a reply that announces more than it holds, this close is what cuts the body short.
      close(c);
    }
  }

  std::string reply_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// A port on 127.0.0.1 that nobody listens on.
int closedPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  // Binds to port 0 for a number picked by the system. listen is never called and the socket is
  // closed before returning, so a connection to that port is refused.
  bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  close(fd);
  return ntohs(a.sin_port);
}

// A self-signed certificate for 127.0.0.1, made in memory.
struct SelfSigned {
  SelfSigned() {
    key = EVP_EC_gen("P-256");
    cert = X509_new();
    // The field counts from zero: 2 stands for X.509 version 3.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    // Valid from now for one hour, so the dates give a client no reason to refuse it.
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // The issuer is the certificate's own subject, so no authority vouches for it. The signature
    // comes last because it covers all the fields set above.
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key, EVP_sha256());
  }
  ~SelfSigned() {
    // X509_set_pubkey took its own reference to the key, so the certificate and the key are each
    // released here.
    X509_free(cert);
    EVP_PKEY_free(key);
  }
  EVP_PKEY* key = nullptr;
  X509* cert = nullptr;
};

class TempDir {
 public:
  TempDir() {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/wendlow-http-XXXXXX";
    path = mkdtemp(tmpl);
  }
  ~TempDir() {
    // With an error code remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path path;
};

// Results by request, with checks that each callback runs once, from poll(), on this thread.
class Recorder {
 public:
  explicit Recorder(rt::Http& http) : http_(http) {}
  rt::RequestId get(const std::string& url) {
    // Raised only while http_.get runs, so a callback that the service runs on the spot, instead
    // of from a later poll, fails the check below.
    inGet_ = true;
    const rt::RequestId id = http_.get(url, [this, url](rt::HttpResult r) {
      EXPECT_FALSE(inGet_) << url << ": callback ran inside get()";
      EXPECT_EQ(std::this_thread::get_id(), thread_) << url;
      // Results are keyed by address, so one Recorder can fetch an address only once; a repeat
      // would look like a callback that ran twice.
      EXPECT_EQ(results_.count(url), 0u) << url << ": callback ran twice";
      results_[url] = std::move(r);
      // Each delivery starts one waiting request, which keeps the number in flight at the window
      // until the queue runs dry.
      if (!queue_.empty()) {  // the next request starts from inside this callback
        const std::string next = queue_.front();
        queue_.erase(queue_.begin());
        get(next);
      }
    });
    inGet_ = false;
    EXPECT_NE(id, 0u);
    return id;
  }
  // Gets every address, `window` at a time (cpp-httplib listens with a backlog of 5, and a
  // connection beyond it waits for a 1 s SYN retransmit).
  void getAll(const std::vector<std::string>& urls, std::size_t window = 4) {
    // With 8 addresses and a window of 4, the last four are queued and the first four started. The
    // min keeps the iterator inside a list shorter than the window.
    queue_.insert(queue_.end(), urls.begin() + std::min(window, urls.size()), urls.end());
    for (std::size_t i = 0; i < std::min(window, urls.size()); ++i) get(urls[i]);
  }
  bool has(const std::string& url) const { return results_.count(url) != 0; }
  const rt::HttpResult& at(const std::string& url) const { return results_.at(url); }
  std::size_t size() const { return results_.size(); }
  // n counts all results since the Recorder was made, not just the new ones.
  bool waitFor(std::size_t n, int ms = 5000) {
    return pollUntil(
        http_, [&] { return results_.size() >= n; }, ms);
  }

 private:
  rt::Http& http_;
  bool inGet_ = false;
  // The thread that builds the Recorder is the one on which the callbacks are expected.
  std::thread::id thread_ = std::this_thread::get_id();
  std::map<std::string, rt::HttpResult> results_;
  std::vector<std::string> queue_;
};

void expectFailure(const rt::HttpResult& r, int status, const std::string& why,
                   const std::string& label) {
  // A failure must hand over no partial body, even if bytes had arrived. The status is still the
  // one the server sent, such as 200 for a body cut short, and 0 when there was no valid answer.
  EXPECT_FALSE(r.ok) << label;
  EXPECT_EQ(r.status, status) << label << ": " << r.error;
  EXPECT_TRUE(r.body.empty()) << label;
  EXPECT_FALSE(r.error.empty()) << label;
  EXPECT_TRUE(containsNoCase(r.error, why))
      << label << ": error \"" << r.error << "\" does not mention \"" << why << "\"";
}

TEST(CurlHttpTest, TheDefaultsAreTheBuildSettings) {
  EXPECT_EQ(CurlHttp::kDefaultConnectTimeoutMs, EXPECTED_CONNECT_TIMEOUT_MS);
  EXPECT_EQ(CurlHttp::kDefaultTotalTimeoutMs, EXPECTED_TOTAL_TIMEOUT_MS);
  EXPECT_EQ(CurlHttp::kDefaultMaxBytes, std::size_t(EXPECTED_MAX_BYTES));
  CurlHttp http;
  EXPECT_FALSE(http.pending());
}

TEST(CurlHttpTest, ServerAnswersBecomeResults) {
  struct Case {
    const char* path;
    bool ok;
    int status;
    std::string body;  // when ok
    const char* why;   // in the error, when not ok
  };
  const Case cases[] = {
      {"/bytes", true, 200, kBinary, ""},        {"/empty", true, 200, "", ""},
      {"/created", true, 201, "made", ""},       {"/nocontent", true, 204, "", ""},
      {"/missing", false, 404, "", "404"},       {"/error", false, 500, "", "500"},
      {"/redirect", false, 302, "", "redirect"}, {"/moved", false, 301, "", "redirect"},
  };
  TestServer server;
  CurlHttp http;
  Recorder rec(http);
  std::vector<std::string> urls;
  for (const auto& c : cases) urls.push_back(server.url(c.path));
  rec.getAll(urls);
  // Holds before the first poll: a request counts as pending from get() on.
  EXPECT_TRUE(http.pending());
  ASSERT_TRUE(rec.waitFor(std::size(cases)));
  EXPECT_FALSE(http.pending());
  for (const auto& c : cases) {
    const rt::HttpResult& r = rec.at(server.url(c.path));
    if (c.ok) {
      EXPECT_TRUE(r.ok) << c.path << ": " << r.error;
      EXPECT_EQ(r.status, c.status) << c.path;
      EXPECT_TRUE(asString(r.body) == c.body) << c.path << ": " << r.body.size() << " bytes";
    } else {
      expectFailure(r, c.status, c.why, c.path);
    }
  }
  // Checked after all the results are in. The 301 and 302 cases would also fail on their status,
  // but only this count shows that /target was never asked for.
  EXPECT_EQ(server.targetHits, 0) << "a redirect was followed";
}

TEST(CurlHttpTest, ManyTransfersRunTogether) {
  TestServer server;
  CurlHttp http;
  Recorder rec(http);
  std::vector<std::string> urls;
  // The query makes each address a separate key in the Recorder, while the server still routes
  // them all to /bytes.
  for (int i = 0; i < 40; ++i) urls.push_back(server.url("/bytes?n=" + std::to_string(i)));
  rec.getAll(urls);
  ASSERT_TRUE(rec.waitFor(urls.size(), 10000));
  for (const auto& u : urls) {
    EXPECT_TRUE(rec.at(u).ok) << u << ": " << rec.at(u).error;
    EXPECT_TRUE(asString(rec.at(u).body) == kBinary) << u;
  }
}

TEST(CurlHttpTest, BrokenConnectionsAndBadAddressesFail) {
  TestServer server;
  // Promises 1000 bytes, sends 10 and closes: the headers were valid, so the failure keeps status
  // 200.
  RawServer truncated("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n0123456789");
  RawServer garbage("this is not HTTP at all\r\n\r\n");
  SelfSigned identity;
  Running<httplib::SSLServer> tls(
      std::make_unique<httplib::SSLServer>(identity.cert, identity.key));
  tls.server().Get("/x", [](const httplib::Request&, httplib::Response& r) {
    r.set_content("secret", "text/plain");
  });
  TempDir tmp;
  struct Case {
    std::string url;
    int status;
    const char* why;
  };
  // The empty reason for the garbage reply accepts any wording, though expectFailure still wants
  // some message. An address without a scheme and an empty one must be refused just like a
  // forbidden scheme.
  const Case cases[] = {
      {"http://127.0.0.1:" + std::to_string(closedPort()) + "/x", 0, "connect"},
      {truncated.url("/x"), 200, "partial"},
      {garbage.url("/x"), 0, ""},
      {"https://127.0.0.1:" + std::to_string(tls.port()) + "/x", 0, "certificate"},
      {"file://" + (tmp.path / "no-such-file").string(), 0, "file"},
      {"ftp://127.0.0.1/x", 0, "not allowed"},
      {"gopher://127.0.0.1/x", 0, "not allowed"},
      {"127.0.0.1/x", 0, "not allowed"},
      {"", 0, "not allowed"},
  };
  CurlHttp http;
  Recorder rec(http);
  // The refused addresses need no network, yet the Recorder still insists that their callbacks
  // wait for a poll.
  for (const auto& c : cases) rec.get(c.url);
  ASSERT_TRUE(rec.waitFor(std::size(cases)));
  for (const auto& c : cases) expectFailure(rec.at(c.url), c.status, c.why, c.url);
}

TEST(CurlHttpTest, ATransferPastTheTotalTimeoutFails) {
  TestServer server;
  // 2000 ms to connect and 300 ms in all, against a reply that takes 3 s.
  CurlHttp http(2000, 300);
  Recorder rec(http);
  const auto start = Clock::now();
  rec.get(server.url("/slow"));
  ASSERT_TRUE(rec.waitFor(1, 2500));
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
  expectFailure(rec.at(server.url("/slow")), 0, "timeout", "/slow");
  // The lower bound leaves a little room for timer rounding under 300 ms. The upper one is half of
  // what /slow takes, so only the timeout can have ended the transfer.
  EXPECT_GE(ms, 250);
  EXPECT_LT(ms, 1500);
}

TEST(CurlHttpTest, BodiesOverTheCapFail) {
  struct Case {
    const char* path;
    bool ok;
  };
  // With a cap of 1000 a body of exactly 1000 bytes passes and 1001 fails. /size announces its
  // length in a header, while /chunked does not, so there the excess shows only as the bytes
  // arrive.
  const Case cases[] = {
      {"/size/1000", true},    {"/size/1001", false},    {"/size/50000", false},
      {"/chunked/1000", true}, {"/chunked/1001", false}, {"/chunked/500000", false},
  };
  TestServer server;
  CurlHttp http(5000, 5000, 1000);
  Recorder rec(http);
  std::vector<std::string> urls;
  for (const auto& c : cases) urls.push_back(server.url(c.path));
  rec.getAll(urls);
  ASSERT_TRUE(rec.waitFor(std::size(cases)));
  for (const auto& c : cases) {
    const rt::HttpResult& r = rec.at(server.url(c.path));
    if (c.ok) {
      EXPECT_TRUE(r.ok) << c.path << ": " << r.error;
      EXPECT_EQ(r.body.size(), 1000u) << c.path;
    } else {
      expectFailure(r, 200, "larger than 1000", c.path);
    }
  }
}

TEST(CurlHttpTest, ADownloadStopsAsSoonAsItPassesItsOwnCap) {
  // 64 MiB against a cap of 1 MiB. The limit asserted on the bytes sent, a quarter of the body, is
  // 16 MiB, which leaves 15 MiB for data already on its way when the client stops.
  constexpr std::size_t kBody = 64u << 20, kCap = 1u << 20;
  TestServer server;
  CurlHttp http(5000, 20000, kBody);  // the service itself would take the whole body
  std::optional<rt::HttpResult> result;
  http.getAtMost(server.url("/counted/" + std::to_string(kBody)), kCap,
                 [&](rt::HttpResult r) { result = std::move(r); });
  ASSERT_TRUE(pollUntil(
      http, [&] { return result.has_value(); }, 20000));
  // The message must name the request's own cap, 1048576, and not the larger one of the service.
  expectFailure(*result, 200, "larger than " + std::to_string(kCap), "counted");
  // What the sockets buffered on the way is all that was sent past the cap.
  EXPECT_LT(server.countedSent.load(), kBody / 4);
  // Within the cap the body arrives whole.
  result.reset();
  http.getAtMost(server.url("/chunked/1000"), 1000,
                 [&](rt::HttpResult r) { result = std::move(r); });
  ASSERT_TRUE(pollUntil(http, [&] { return result.has_value(); }));
  EXPECT_TRUE(result->ok) << result->error;
  EXPECT_EQ(result->body.size(), 1000u);
}

TEST(CurlHttpTest, FileAddressesWork) {
  TempDir tmp;
  const fs::path file = tmp.path / "level6.pkg";
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // requested.
  std::ofstream(file, std::ios::binary).write(kBinary.data(), std::streamsize(kBinary.size()));
  std::ofstream(tmp.path / "empty.pkg", std::ios::binary).flush();
  CurlHttp http;
  Recorder rec(http);
  const std::string url = "file://" + file.string();
  const std::string empty = "file://" + (tmp.path / "empty.pkg").string();
  rec.get(url);
  rec.get(empty);
  ASSERT_TRUE(rec.waitFor(2));
  EXPECT_TRUE(rec.at(url).ok) << rec.at(url).error;
  // A file has no HTTP status; a complete read is expected to report 200, so that callers can
  // treat both kinds of address alike.
  EXPECT_EQ(rec.at(url).status, 200);
  EXPECT_TRUE(asString(rec.at(url).body) == kBinary);
  EXPECT_TRUE(rec.at(empty).ok) << rec.at(empty).error;
  EXPECT_TRUE(rec.at(empty).body.empty());

  // The cap holds for files too: this one has 307200 bytes.
  CurlHttp capped(5000, 5000, 1000);
  Recorder small(capped);
  small.get(url);
  ASSERT_TRUE(small.waitFor(1));
  EXPECT_FALSE(small.at(url).ok);
  EXPECT_TRUE(containsNoCase(small.at(url).error, "larger")) << small.at(url).error;
}

TEST(CurlHttpTest, ACancelledRequestsCallbackNeverRuns) {
  TestServer server;
  CurlHttp http;
  bool ran = false;
  const rt::RequestId id = http.get(server.url("/slow"), [&](rt::HttpResult) { ran = true; });
  const rt::RequestId early = http.get("ftp://x/", [&](rt::HttpResult) { ran = true; });
  http.cancel(early);  // failed at once, not delivered yet
  // Time for /slow to get under way, and for the cancelled early failure to be delivered by
  // mistake if it were still queued.
  for (int i = 0; i < 3; ++i) http.poll(20);
  EXPECT_TRUE(http.pending());
  http.cancel(id);      // running
  http.cancel(id);      // twice: ignored
  http.cancel(999999);  // unknown: ignored
  EXPECT_FALSE(http.pending());
  // Goes on polling after the cancel, so a late delivery would be noticed.
  const auto end = Clock::now() + std::chrono::milliseconds(200);
  while (Clock::now() < end) http.poll(20);
  EXPECT_FALSE(ran);
}

TEST(CurlHttpTest, CallbacksMayStartAndCancelRequests) {
  TempDir tmp;
  std::ofstream(tmp.path / "a", std::ios::binary) << "aaa";
  const std::string url = "file://" + (tmp.path / "a").string();
  CurlHttp http;
  std::vector<std::string> order;
  int polls = 0, parentPoll = -1, chainedPoll = -1;
  rt::RequestId first = 0, second = 0;
  // Whichever of the two is delivered first cancels the other (usually both finished in the
  // same poll) and starts a new request, which must wait for a later poll.
  auto cancelOtherAndChain = [&](const char* name, const rt::RequestId* other) {
    // name and other are parameters of the outer lambda, which has returned by the time this one
    // runs, so they are copied; the rest outlives the polling and is taken by reference.
    return [&, name, other](rt::HttpResult r) {
      EXPECT_TRUE(r.ok) << r.error;
      order.push_back(name);
      parentPoll = polls;
      http.cancel(*other);
      http.get(url, [&](rt::HttpResult chained) {
        EXPECT_TRUE(chained.ok) << chained.error;
        order.push_back("chained");
        chainedPoll = polls;
      });
    };
  };
  // Passes the address of second, whose id is not known yet; the callback reads it only when it
  // runs.
  first = http.get(url, cancelOtherAndChain("first", &second));
  second = http.get(url, cancelOtherAndChain("second", &first));
  ASSERT_TRUE(pollUntil(http, [&] {
    // Runs before each poll, so polls is the number of the poll about to start. If a parent
    // arrives in poll 1, its chained request may arrive in poll 2 at the earliest.
    ++polls;
    return order.size() >= 2;
  }));
  const auto end = Clock::now() + std::chrono::milliseconds(100);
  while (Clock::now() < end) http.poll(10);
  // Exactly two: one parent and its chained request. The cancelled parent would have added its own
  // name and another chained request.
  ASSERT_EQ(order.size(), 2u);
  EXPECT_TRUE(order[0] == "first" || order[0] == "second");
  EXPECT_EQ(order[1], "chained");
  EXPECT_GT(chainedPoll, parentPoll) << "the chained request was delivered in the same poll";
  EXPECT_FALSE(http.pending());
}

TEST(CurlHttpTest, DestroyingTheServiceRunsNoCallbacks) {
  TestServer server;
  TempDir tmp;
  std::ofstream(tmp.path / "a", std::ios::binary) << "aaa";
  bool ran = false;
  {
    CurlHttp http;
    http.get(server.url("/slow"), [&](rt::HttpResult) { ran = true; });
    for (int i = 0; i < 3; ++i) http.poll(20);  // running
    // Started after the last poll, so this request and the next cannot have been delivered when
    // the block ends and the service is destroyed with all three outstanding.
    http.get("file://" + (tmp.path / "a").string(), [&](rt::HttpResult) { ran = true; });
    http.get("ftp://x/", [&](rt::HttpResult) { ran = true; });  // failed, not delivered
    EXPECT_FALSE(ran);
  }
  EXPECT_FALSE(ran);

  // A callback may destroy the service; the other finished transfer is then dropped.
  auto http = std::make_unique<CurlHttp>();
  int calls = 0;
  for (int i = 0; i < 2; ++i) {
    http->get("file://" + (tmp.path / "a").string(), [&](rt::HttpResult) {
      // Counted before the reset, which destroys the service while its own poll() is still
      // running; the callback does nothing after that.
      ++calls;
      http.reset();
    });
  }
  // Testing http ends the loop as soon as a callback has reset it; at most 100 polls keep a lost
  // delivery from hanging the test.
  for (int i = 0; i < 100 && http; ++i) http->poll(10);
  EXPECT_TRUE(http == nullptr);
  EXPECT_EQ(calls, 1);
}

TEST(CurlHttpTest, PollWithNothingPendingReturnsAtOnce) {
  CurlHttp http;
  const auto start = Clock::now();
  http.poll(1000);
  // Far below the 1000 ms allowed to poll, so waiting out the limit fails, while a slow machine
  // still passes.
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(200));
}

}  // namespace
