#include "framework/net/http_transfer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "loopback_server.h"

namespace {

using Vexa::HTTPTransfer;
using Mode = LoopbackServer::Mode;

int Finish(HTTPTransfer& t, int maxMs = 5000) {
  for (int waited = 0; t.GetResultCode() == HTTPTransfer::RESULT_RUNNING && waited < maxMs; waited += 5)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return t.GetResultCode();
}

TEST(HTTPTransfer, SendsExactlyTheRequestBytes) {
  LoopbackServer server;
  server.Answer("/", LoopbackServer::Ok("x"));
  HTTPTransfer t;
  t.SetPort(server.port());
  EXPECT_EQ(t.GetResultCode(), HTTPTransfer::RESULT_NOT_STARTED);
  t.GetURL("http://127.0.0.1");
  ASSERT_EQ(Finish(t), HTTPTransfer::RESULT_DONE);
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0], "GET / HTTP/1.0\r\nAgent: Mozilla/4.0 (compatible; tessaly)\r\nHost: 127.0.0.1\r\n\r\n");
}

TEST(HTTPTransfer, AnswersAndMisbehavingServers) {
  const std::string body("bin\0ary\r\n\r\n", 11);
  struct Case {
    const char* what;
    std::string raw;
    Mode mode;
    int result;
    std::string content;
  } cases[] = {
      {"200", LoopbackServer::Ok(body), Mode::Normal, HTTPTransfer::RESULT_DONE, body},
      {"one-byte pieces", LoopbackServer::Ok("slow body"), Mode::OneBytePieces, HTTPTransfer::RESULT_DONE, "slow body"},
      {"404", "HTTP/1.0 404 Not Found\r\n\r\n<html>no</html>", Mode::Normal, HTTPTransfer::RESULT_NOT_FOUND,
       "<html>no</html>"},
      {"302", "HTTP/1.0 302 Found\r\nLocation: /y\r\n\r\n", Mode::Normal, HTTPTransfer::RESULT_HTTP_ERROR, ""},
      {"zero bytes", "", Mode::CloseAtOnce, HTTPTransfer::RESULT_RECEIVE_FAILED, ""},
      {"no blank line", "HTTP/1.0 200 OK\r\nContent-Type: text/plain", Mode::Normal,
       HTTPTransfer::RESULT_RECEIVE_FAILED, ""},
      {"reset mid-body", LoopbackServer::Ok(std::string(20000, 'z')), Mode::ResetMidBody,
       HTTPTransfer::RESULT_RECEIVE_FAILED, ""},
      {"short body", "HTTP/1.0 200 OK\r\nContent-Length: 100\r\n\r\nonly this", Mode::Normal,
       HTTPTransfer::RESULT_RECEIVE_FAILED, ""},
  };
  LoopbackServer server;
  for (const auto& c : cases) {
    server.Answer("/x", c.raw, c.mode);
    HTTPTransfer t;
    t.SetPort(server.port());
    t.GetURL(server.url("/x"));
    EXPECT_EQ(Finish(t), c.result) << c.what;
    EXPECT_EQ(t.GetContent(), c.content) << c.what;
  }
}

TEST(HTTPTransfer, AbortEndsAHangingServerAndTimeOutsFail) {
  LoopbackServer server;
  server.Answer("/hang", "", Mode::Hang);
  {
    HTTPTransfer t;
    t.SetPort(server.port());
    t.GetURL(server.url("/hang"));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(t.GetResultCode(), HTTPTransfer::RESULT_RUNNING);
    t.Abort();
    EXPECT_EQ(Finish(t, 2000), HTTPTransfer::RESULT_ABORTED);
  }
  HTTPTransfer timed;
  timed.SetPort(server.port());
  timed.SetTimeouts(1000, 150);
  timed.GetURL(server.url("/hang"));
  EXPECT_EQ(Finish(timed, 3000), HTTPTransfer::RESULT_RECEIVE_FAILED);
  // Destroying a running transfer aborts and joins it (the sanitizer build would see a leak or a race).
  auto running = std::make_unique<HTTPTransfer>();
  running->SetPort(server.port());
  running->GetURL(server.url("/hang"));
  running.reset();
}

TEST(HTTPTransfer, RefusesWhatItMustNotFetch) {
  struct Case {
    const char* url;
    int result;
  } cases[] = {
      {"https://127.0.0.1/", HTTPTransfer::RESULT_BAD_URL},
      {"http:///win32updatecheck.php?prod=x", HTTPTransfer::RESULT_BAD_URL},  // no update host set
      {"http://127.0.0.1/a\r\nX-Injected: 1", HTTPTransfer::RESULT_BAD_URL},
      {"http://no-such-host.invalid/", HTTPTransfer::RESULT_HOST_NOT_FOUND},
  };
  for (const auto& c : cases) {
    HTTPTransfer t;
    t.GetURL(c.url);
    EXPECT_EQ(Finish(t, 10000), c.result) << c.url;
  }
  // Nothing listens on port 1 of the loopback address: the connection is refused.
  HTTPTransfer t;
  t.SetPort(1);
  t.GetURL("http://127.0.0.1/");
  EXPECT_EQ(Finish(t), HTTPTransfer::RESULT_CONNECT_FAILED);
}

TEST(HTTPTransfer, GetRelativeFetchesBesideTheBase) {
  LoopbackServer server;
  server.Answer("/dir/ads/a.html", LoopbackServer::Ok("A"));
  server.Answer("/b.html", LoopbackServer::Ok("B"));
  HTTPTransfer t;
  t.SetPort(server.port());
  t.GetRelative(server.url("/dir/check.php?prod=x"), "ads/a.html");
  ASSERT_EQ(Finish(t), HTTPTransfer::RESULT_DONE);
  EXPECT_EQ(t.GetContent(), "A");
  EXPECT_EQ(t.GetRelativeURL(), "ads/a.html");
  t.GetRelative(server.url("/dir/check.php"), "/b.html");
  ASSERT_EQ(Finish(t), HTTPTransfer::RESULT_DONE);
  EXPECT_EQ(t.GetContent(), "B");
}

}  // namespace
