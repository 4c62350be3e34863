// Levels 6 and 7 end to end over a real HTTP server on 127.0.0.1 (cpp-httplib in this
// process) through the real curl backend and the real package loader.
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "backends/curl/curl_http.h"
#include "harness.h"
#include "shell/sha256.h"

namespace shelltest {
namespace {

// Serves good, altered, cut, slow and oversized packages from a thread of the test process, and
// plays the game against them. Downloads take real time while the game runs on a virtual clock, so
// tests wait with a helper that moves both. Routes are set before the server listens, and the
// constructor returns only once it is running. Handlers run on server threads, which is why the
// counters are atomic.
class ContentServer {
 public:
  ContentServer() {
    const rt::Bytes b6 = samplePackage(6), b7 = samplePackage(7);
    const std::string six(b6.begin(), b6.end());
    const std::string seven(b7.begin(), b7.end());
    std::string tampered = six;
    // Swaps one byte for a different one and keeps the length, so the digest no longer matches
    // though the size does.
    tampered[tampered.size() / 3] = tampered[tampered.size() / 3] == ' ' ? '\t' : ' ';
    // Each handler owns a copy of its body, since it outlives the constructor's strings.
    auto serve = [this](std::string body) {
      return [this, body](const httplib::Request&, httplib::Response& res) {
        ++hits;
        res.set_content(body, "application/json");
      };
    };
    svr_.Get("/level6.json", serve(six));
    svr_.Get("/level7.json", serve(seven));
    svr_.Get("/tampered.json", serve(tampered));
    svr_.Get("/truncated.json", serve(six.substr(0, six.size() - 40)));
    svr_.Get("/slow.json", [this, six](const httplib::Request&, httplib::Response& res) {
      // Counted before the sleep, so a test can tell that the request arrived while its answer is
      // still held back.
      ++hits;
      std::this_thread::sleep_for(std::chrono::milliseconds(800));
      res.set_content(six, "application/json");
    });
    // 15.5 MB in 64 KB chunks without a length: under the HTTP cap, far over a package's.
    svr_.Get("/huge.json", [this](const httplib::Request&, httplib::Response& res) {
      ++hits;
      res.set_chunked_content_provider(
          "application/json", [this](std::size_t offset, httplib::DataSink& sink) {
            const std::size_t total = 15500000;
            // The last piece is shorter: 236 full ones make 15466496 bytes, leaving 33504.
            const std::string piece(std::min<std::size_t>(65536, total - offset), ' ');
            // A failed write means the client has hung up; returning false ends the response, and
            // hugeSent keeps only what was written.
            if (!sink.write(piece.data(), piece.size())) return false;
            hugeSent += piece.size();
            if (offset + piece.size() >= total) sink.done();
            return true;
          });
    });
    // Binding apart from listening makes the port known before the thread starts.
    port_ = svr_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { svr_.listen_after_bind(); });
    while (!svr_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~ContentServer() {
    // Makes the listening call return; without it the join would wait forever.
    svr_.stop();
    thread_.join();
  }
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  std::atomic<int> hits{0};
  std::atomic<std::size_t> hugeSent{0};

 private:
  httplib::Server svr_;
  int port_ = 0;
  std::thread thread_;
};

Game::Options curlOptions() {
  Game::Options o;
  // A factory, because each boot builds its services anew and needs its own backend.
  o.http = [] { return std::make_unique<backends::CurlHttp>(); };
  return o;
}

// Runs the virtual clock in small steps while real time passes, until `done` holds.
template <class F>
bool runUntil(Game& g, F done, int realMs = 5000) {
  // Each round adds 1 ms of virtual time and sleeps at least 1 ms of real time, so the virtual
  // clock doesn't run ahead of the download. A condition that already holds returns at once
  // without moving the clock.
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(realMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    g.rt().advance(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

struct HttpGame : Game {
  // The comma operator installs the settings before the base constructor creates the driver that
  // boots the game. The base destructor puts the build's settings back.
  explicit HttpGame(const shell::ShellSettings& s)
      : Game((shell::Mainclass::useSettings(s), curlOptions())) {}
};

TEST(PackagesOverHttp, BothLevelsDownloadVerifyPlayAndSurviveARestart) {
  ContentServer server;
  HttpGame g(packageSettings(server.url("/level6.json"), shell::sha256Hex(samplePackage(6)),
                             server.url("/level7.json"), shell::sha256Hex(samplePackage(7))));
  g.toTitle();
  for (int level : {6, 7}) {
    g.startLevel(level);
    ASSERT_TRUE(runUntil(g, [&] { return !g.find("loader_mc")->visible; })) << level;
    // Level 6 ends after 9 seconds and level 7 after 10, which gives the times and scores expected
    // below.
    playSample(g, level, 3 + level);
    g.tap("nextbtnn");
  }
  EXPECT_EQ(g.stored()["selectCnt"], 8);
  EXPECT_EQ(g.stored()["timeCount6"], 9);
  EXPECT_EQ(g.stored()["gameScore7"], 5000000 / 10);
  g.restart();
  g.toTitle();
  EXPECT_EQ(g.sh().selectCnt, 8);
  // Integer division: 5000000 / 9 is 555555. After the restart the value comes from the store,
  // which the game object keeps across boots.
  EXPECT_EQ(g.sh().gameScore[6], 5000000 / 9);
  g.tap("play_btn");
  EXPECT_EQ(g.find("coml.comlevel.levl8")->asClip()->currentFrame(), 2);
}

TEST(PackagesOverHttp, TamperedTruncatedAndMissingPackagesAreNotLoaded) {
  ContentServer server;
  const std::string sha = shell::sha256Hex(samplePackage(6));
  for (const char* path : {"/tampered.json", "/truncated.json", "/missing.json"}) {
    HttpGame g(packageSettings(server.url(path), sha, "", ""));
    g.toTitle();
    g.startLevel(6);
    const int before = server.hits;
    // Waits for the download to end rather than for the loader to hide, because on these paths the
    // loader stays visible.
    ASSERT_TRUE(runUntil(g, [&] { return !g.sh().downloadPending(); })) << path;
    EXPECT_TRUE(g.find("loader_mc")->visible) << path;
    EXPECT_TRUE(g.find("cont_mc")->children().empty()) << path;
    g.rt().advance(2000);
    EXPECT_EQ(g.sh().timeCount[6], 0) << path;
    EXPECT_GE(server.hits, before) << path;
  }
}

TEST(PackagesOverHttp, ADownloadStopsAsSoonAsItPassesThePackageCap) {
  ContentServer server;
  HttpGame g(packageSettings(server.url("/huge.json"), shell::sha256Hex(samplePackage(6)), "", ""));
  g.toTitle();
  g.startLevel(6);
  // Requires a hit as well, so the wait can't end before the request has reached the server.
  ASSERT_TRUE(runUntil(g, [&] { return server.hits > 0 && !g.sh().downloadPending(); }));
  EXPECT_TRUE(g.find("loader_mc")->visible);
  // The cap is 1 MiB; what lies in the sockets' buffers is all that was sent past it.
  EXPECT_LT(server.hugeSent.load(), 15500000u / 2);
}

TEST(PackagesOverHttp, SlowDownloadLeftWhilePendingNeverLands) {
  ContentServer server;
  HttpGame g(packageSettings(server.url("/slow.json"), shell::sha256Hex(samplePackage(6)), "", ""));
  g.toTitle();
  g.startLevel(6);
  ASSERT_TRUE(runUntil(g, [&] { return server.hits > 0; }));
  g.tap("options");
  // These 600 ms are virtual and pass almost at once, so the server is still in its 800 ms sleep
  // when the level is left.
  g.rt().advance(600);
  g.tap("levelSelectBtn");
  EXPECT_FALSE(g.sh().downloadPending());
  // Real time, longer than the server's sleep, so the old answer would be ready by now; the
  // virtual steps after it give it the chance to land.
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  g.rt().advance(2000);
  g.sh().gotoScreen("addlevel");  // a new visit: its own download, nothing from the old one
  g.rt().advance(5);
  EXPECT_TRUE(g.find("cont_mc")->children().empty());
  EXPECT_EQ(g.sh().timeCount[6], 0);
  // The slow answer still arrives for the new request.
  ASSERT_TRUE(runUntil(
      g, [&] { return !g.find("loader_mc")->visible; }, 8000));
  // Exactly one child: the old download added none beside the new one.
  EXPECT_EQ(g.find("cont_mc")->children().size(), 1u);
}

}  // namespace
}  // namespace shelltest
