#include "framework/net/http_transfer.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>

#include "framework/net/http_response.h"
#include "framework/net/url.h"

namespace Vexa {

HTTPTransfer::HTTPTransfer() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
    wakeRead_ = fds[0];
    wakeWrite_ = fds[1];
  }
}

HTTPTransfer::~HTTPTransfer() {
  Abort();
  WaitForFinish();
  if (wakeRead_ >= 0) close(wakeRead_);
  if (wakeWrite_ >= 0) close(wakeWrite_);
}

std::string HTTPTransfer::BuildRequest(const std::string& host, const std::string& path) {
  return "GET " + path + " HTTP/1.0\r\n" + "Agent: Mozilla/4.0 (compatible; tessaly)\r\n" + "Host: " + host +
         "\r\n\r\n";
}

void HTTPTransfer::GetURL(const std::string& url) {
  baseURL_.clear();
  relativeURL_ = url;
  StartTransfer(url);
}

void HTTPTransfer::GetRelative(const std::string& base, const std::string& relative) {
  baseURL_ = base;
  relativeURL_ = relative;
  StartTransfer(JoinRelativeURL(base, relative));
}

void HTTPTransfer::Abort() {
  aborted_ = true;
  stop_ = true;
  if (wakeWrite_ >= 0) {
    char byte = 1;
    (void)!write(wakeWrite_, &byte, 1);
  }
}

void HTTPTransfer::WaitForFinish() {
  if (worker_.joinable()) worker_.join();
}

std::string HTTPTransfer::GetContent() const {
  std::lock_guard lock(contentMutex_);
  return content_;
}

void HTTPTransfer::StartTransfer(const std::string& url) {
  if (running_) Abort();
  WaitForFinish();
  // Forget wake-ups meant for the previous transfer.
  char drain[64];
  while (wakeRead_ >= 0 && read(wakeRead_, drain, sizeof drain) > 0) {
  }
  fullURL_ = url;
  stop_ = false;
  aborted_ = false;
  {
    std::lock_guard lock(contentMutex_);
    content_.clear();
  }
  if (!IsFetchableURL(url) || wakeRead_ < 0) {
    result_ = RESULT_BAD_URL;
    return;
  }
  URLParts parts = SplitURL(url);
  running_ = true;
  result_ = RESULT_RUNNING;
  try {
    worker_ = std::thread(&HTTPTransfer::Run, this, parts.host, parts.path, port_);
  } catch (const std::system_error&) {
    running_ = false;
    result_ = RESULT_SOCKET_FAILED;
  }
}

bool HTTPTransfer::WaitFor(int fd, short events, int timeoutMs) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    if (stop_) return false;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd fds[2] = {{fd, events, 0}, {wakeRead_, POLLIN, 0}};
    int n = poll(fds, 2, static_cast<int>(left.count()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 || fds[1].revents != 0) return false;
    if (n > 0) return true;
  }
}

int HTTPTransfer::Fetch(const std::string& host, const std::string& path, int port, std::string& received) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_protocol = IPPROTO_TCP;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found)
    return RESULT_HOST_NOT_FOUND;
  int fd = socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_TCP);
  if (fd < 0) {
    freeaddrinfo(found);
    return RESULT_SOCKET_FAILED;
  }
  int rc = connect(fd, found->ai_addr, found->ai_addrlen);
  freeaddrinfo(found);
  int result = RESULT_RUNNING;
  if (rc != 0 && errno != EINPROGRESS) {
    result = RESULT_CONNECT_FAILED;
  } else if (rc != 0) {
    int error = 0;
    socklen_t len = sizeof error;
    if (!WaitFor(fd, POLLOUT, connectTimeoutMs_) || getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len) != 0 ||
        error != 0)
      result = RESULT_CONNECT_FAILED;
  }

  if (result == RESULT_RUNNING) {
    std::string request = BuildRequest(host, path);
    size_t sent = 0;
    while (result == RESULT_RUNNING && sent < request.size() && !stop_) {
      ssize_t n = send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
      if (n > 0) sent += static_cast<size_t>(n);
      else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
        if (!WaitFor(fd, POLLOUT, receiveTimeoutMs_)) result = RESULT_SEND_FAILED;
      } else {
        result = RESULT_SEND_FAILED;
      }
    }
  }

  while (result == RESULT_RUNNING && !stop_) {
    char buf[4096];
    ssize_t n = recv(fd, buf, sizeof buf, 0);
    if (n > 0) {
      if (received.size() + static_cast<size_t>(n) > kMaxResponseBytes) result = RESULT_RECEIVE_FAILED;
      else received.append(buf, static_cast<size_t>(n));
    } else if (n == 0) {
      break;  // the server closed the connection: the answer is complete
    } else if (errno == EAGAIN || errno == EINTR) {
      if (!WaitFor(fd, POLLIN, receiveTimeoutMs_)) result = stop_ ? RESULT_ABORTED : RESULT_RECEIVE_FAILED;
    } else {
      result = RESULT_RECEIVE_FAILED;  // reset or read error
    }
  }
  close(fd);
  return result;
}

void HTTPTransfer::Run(std::string host, std::string path, int port) {
  std::string received;
  int result = Fetch(host, path, port, received);
  if (result == RESULT_RUNNING && !aborted_) {
    HTTPResponse response = ParseHTTPResponse(received);
    switch (response.outcome) {
      case HTTPResponse::Outcome::Ok: result = RESULT_DONE; break;
      case HTTPResponse::Outcome::NotFound: result = RESULT_NOT_FOUND; break;
      case HTTPResponse::Outcome::OtherStatus: result = RESULT_HTTP_ERROR; break;
      case HTTPResponse::Outcome::Malformed: result = RESULT_RECEIVE_FAILED; break;
    }
    std::lock_guard lock(contentMutex_);
    content_ = std::move(response.body);
  }
  if (aborted_) result = RESULT_ABORTED;
  // The result is the hand-over: written after the content.
  result_ = result;
  running_ = false;
}

}  // namespace Vexa
