#include "framework/net/http_response.h"

#include <gtest/gtest.h>

namespace {

using Outcome = Vexa::HTTPResponse::Outcome;

TEST(HTTPResponse, StatusAndBody) {
  struct Case {
    const char* what;
    std::string raw;
    Outcome outcome;
    std::string body;
  } cases[] = {
      {"200 with body", "HTTP/1.0 200 OK\r\nX: y\r\n\r\nhello", Outcome::Ok, "hello"},
      {"1.1 status", "HTTP/1.1 200 OK\r\n\r\nhi", Outcome::Ok, "hi"},
      {"no reason", "HTTP/1.0 200\r\n\r\nhi", Outcome::Ok, "hi"},
      {"404 keeps page", "HTTP/1.0 404 Not Found\r\n\r\n<html>gone</html>", Outcome::NotFound, "<html>gone</html>"},
      {"302", "HTTP/1.0 302 Found\r\nLocation: /x\r\n\r\n", Outcome::OtherStatus, ""},
      {"binary body", std::string("HTTP/1.0 200 OK\r\n\r\na\0b\r\n\r\nc", 27), Outcome::Ok, std::string("a\0b\r\n\r\nc", 8)},
      {"length cuts", "HTTP/1.0 200 OK\r\nContent-Length: 3\r\n\r\nabcdef", Outcome::Ok, "abc"},
      {"length case", "HTTP/1.0 200 OK\r\ncontent-length:  2 \r\n\r\nab", Outcome::Ok, "ab"},
  };
  for (const auto& c : cases) {
    auto r = Vexa::ParseHTTPResponse(c.raw);
    EXPECT_EQ(r.outcome, c.outcome) << c.what;
    EXPECT_EQ(r.body, c.body) << c.what;
  }
}

TEST(HTTPResponse, MalformedAnswersAreFailures) {
  for (std::string raw : {std::string(), std::string("garbage"), std::string("<html>hi</html>\r\n\r\n"),
                          std::string("HTTP/1.0 20 OK\r\n\r\n"), std::string("HTTP/2.0 200 OK\r\n\r\n"),
                          std::string("HTTP/1.0 200OK\r\n\r\n"), std::string("HTTP/1.0 200 OK\r\nX: y"),
                          std::string("HTTP/1.0 200 OK\r\nContent-Length: 10\r\n\r\nshort"),
                          std::string("HTTP/1.0 200 OK\r\nContent-Length: ten\r\n\r\nshort"),
                          std::string("HTTP/1.0 200 OK")})
    EXPECT_EQ(Vexa::ParseHTTPResponse(raw).outcome, Outcome::Malformed) << raw;
}

}  // namespace
