// The SDL links service: only http and https addresses reach the system's opener; refused
// addresses and failures to open are reported on stderr and change nothing else.
#include "backends/sdl/links/sdl_links.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using backends::SdlLinks;

namespace {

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
    EXPECT_EQ(log.find('\n'), log.size() - 1) << "one line, control bytes escaped:\n" << log;
  }
}

INSTANTIATE_TEST_SUITE_P(Addresses, SdlLinksTest, testing::ValuesIn(kCases));

TEST(SdlLinks, FailureToOpenIsLoggedAndOtherwiseIgnored) {
  int calls = 0;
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

}  // namespace
