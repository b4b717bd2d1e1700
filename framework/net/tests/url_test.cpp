#include "framework/net/url.h"

#include <gtest/gtest.h>

namespace {

using Vexa::JoinRelativeURL;

TEST(URL, SplitsSchemeHostAndPath) {
  struct Case {
    const char* url;
    const char* scheme;
    const char* host;
    const char* path;
  } cases[] = {
      {"http://example.org", "http", "example.org", "/"},
      {"http://example.org/a/b?c=d", "http", "example.org", "/a/b?c=d"},
      {"example.org/x", "", "example.org", "/x"},
      {"example.org", "", "example.org", "/"},
  };
  for (const auto& c : cases) {
    auto parts = Vexa::SplitURL(c.url);
    EXPECT_EQ(parts.scheme, c.scheme) << c.url;
    EXPECT_EQ(parts.host, c.host) << c.url;
    EXPECT_EQ(parts.path, c.path) << c.url;
  }
}

TEST(URL, JoinsRelativeNames) {
  struct Case {
    const char* base;
    const char* relative;
    const char* joined;
  } cases[] = {
      {"http://h/dir/check.php?x=1", "ads/a.html", "http://h/dir/ads/a.html"},
      {"http://h/dir/check.php", "/root.html", "http://h/root.html"},
      {"http://h", "/root.html", "http://h/root.html"},
      {"http://h", "a.html", "http://h/a.html"},
      {"http://h/", "a.html", "http://h/a.html"},
      {"http://h/dir/x", "http://other/y", "http://other/y"},
  };
  for (const auto& c : cases) EXPECT_EQ(JoinRelativeURL(c.base, c.relative), c.joined) << c.base << " + " << c.relative;
}

TEST(URL, OnlyPlainHttpWithoutInjectableBytesIsFetched) {
  for (const char* good : {"http://h/x?a=b%20c", "HTTP://h/", "h/x"}) EXPECT_TRUE(Vexa::IsFetchableURL(good)) << good;
  for (const char* bad : {"https://h/", "ftp://h/", "http:///x", "http://h/x\r\nX-Evil: 1", "http://h/a b",
                          "http://h/\xc3\xa9", ""})
    EXPECT_FALSE(Vexa::IsFetchableURL(bad)) << bad;
}

TEST(URL, EncodesQueryValues) {
  EXPECT_EQ(Vexa::URLEncode("Win Qor 1.0"), "Win+Qor+1.0");
  EXPECT_EQ(Vexa::URLEncode("a&b=c?d+e%\r\n\t"), "a%26b%3Dc%3Fd%2Be%25%0D%0A%09");
  EXPECT_EQ(Vexa::URLEncode("\xe9/x"), "%E9%2Fx");
}

}  // namespace
