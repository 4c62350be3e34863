// The SDL links service: only http and https addresses reach the system's opener; refused
// addresses and failures to open (no opener installed included) are reported on stderr and
// change nothing else.
#include "backends/sdl/links/sdl_links.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using backends::SdlLinks;

namespace {

// One address and whether the opener must be called with it.
struct Case {
  const char* url;
  bool opened;
};

const Case kCases[] = {
    {"https://play.example.com/store/apps/details?id=com.wendlow.escape", true},
    {"http://example.com", true},
    {"HTTPS://EXAMPLE.COM/Path", true},
    {"https://example.com:8443/a#b", true},
    {"", false},
    {"example.com", false},
    {"file:///etc/passwd", false},
    {"javascript:alert(1)", false},
    {"ftp://example.com/", false},
    {"mailto:someone@example.com", false},
    {"httpsx://example.com", false},
    {"https:/example.com", false},
    {"https://", false},
    {"http:///etc/passwd", false},
    {"https://?q", false},
    {" https://example.com", false},
    {"https://exa mple.com", false},
    {"https://example.com/\n--help", false},
    {"https://example.com/\x7f", false},
    {"https://ex\xc3\xa4mple.com", false},
};

class SdlLinksTest : public testing::TestWithParam<Case> {};

TEST_P(SdlLinksTest, OnlyWebAddressesReachTheOpener) {
  const Case& c = GetParam();
  std::vector<std::string> opened;
  // This opener stands in for the system's: it records each address and returns an empty string,
  // which means success.
  SdlLinks links([&opened](const std::string& url) {
    opened.push_back(url);
    return std::string();
  });
  testing::internal::CaptureStderr();
  links.open(c.url);
  const std::string log = testing::internal::GetCapturedStderr();
  if (c.opened) {
    EXPECT_EQ(opened, std::vector<std::string>{c.url});
    EXPECT_EQ(log, "");
  } else {
    EXPECT_TRUE(opened.empty());
    EXPECT_NE(log.find("refused"), std::string::npos) << log;
    // The first newline must also be the last character. An empty log would pass this too, since
    // both sides wrap to npos, but the check for "refused" rules that out.
    EXPECT_EQ(log.find('\n'), log.size() - 1) << "one line, control bytes escaped:\n" << log;
  }
}

INSTANTIATE_TEST_SUITE_P(Addresses, SdlLinksTest, testing::ValuesIn(kCases));

TEST(SdlLinks, FailureToOpenIsLoggedAndOtherwiseIgnored) {
  int calls = 0;
  // A non-empty result is the error text, which must turn up in the log.
  SdlLinks links([&calls](const std::string&) {
    ++calls;
    return std::string("no browser");
  });
  testing::internal::CaptureStderr();
  links.open("https://example.com/");
  links.open("https://example.com/again");
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(calls, 2) << "a failure does not stop later links";
  EXPECT_NE(log.find("no browser"), std::string::npos) << log;
}

// The real opener (SDL_OpenURL through xdg-open) with PATH pointing at a folder of our own.
class SystemOpener : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs going on at the same time out of each other's folder.
    dir_ = std::filesystem::temp_directory_path() / ("wendlow-links-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    const char* path = std::getenv("PATH");
    savedPath_ = path ? path : "";
    // PATH now holds only this folder, so an xdg-open installed on the machine is not found
    // through it.
    setenv("PATH", dir_.c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", savedPath_.c_str(), 1);
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
  std::string savedPath_;
};

TEST_F(SystemOpener, WithoutXdgOpenTheFailureIsSaid) {
  SdlLinks links;
  testing::internal::CaptureStderr();
  links.open("https://example.com/");
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("cannot open https://example.com/"), std::string::npos) << log;
  EXPECT_NE(log.find("xdg-open"), std::string::npos) << log;
}

TEST_F(SystemOpener, XdgOpenGetsTheAddress) {
  const std::filesystem::path got = dir_ / "got";
  {
    // The script writes to a .tmp file and then renames it, so "got" never exists half written. It
    // calls /bin/mv by its full path because PATH no longer leads there. The inner block closes
    // the file before it is run.
    std::ofstream script(dir_ / "xdg-open");
    script << "#!/bin/sh\nprintf '%s' \"$1\" > " << got.string() << ".tmp && /bin/mv "
           << got.string() << ".tmp " << got.string() << "\n";
  }
  // A file made by ofstream has no execute permission, so it is added here.
  std::filesystem::permissions(dir_ / "xdg-open", std::filesystem::perms::owner_all);
  SdlLinks links;
  testing::internal::CaptureStderr();
  links.open("https://example.com/page?x=1");
  const std::string log = testing::internal::GetCapturedStderr();
  // Waits at most 200 times 10 ms, about two seconds; if the file never appears, url stays empty
  // and the last check fails.
  EXPECT_EQ(log, "");
  // The opener runs on its own: wait for what it wrote.
  for (int i = 0; i < 200 && !std::filesystem::exists(got); ++i) usleep(10000);
  std::ifstream in(got);
  std::string url;
  std::getline(in, url);
  EXPECT_EQ(url, "https://example.com/page?x=1");
}

}  // namespace
