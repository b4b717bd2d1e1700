#include "loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

LoopbackServer::LoopbackServer() {
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int yes = 1;
  setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in sa{};
  sa.sin_family = AF_INET;
  sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  sa.sin_port = 0;
  bind(listener_, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
  listen(listener_, 16);
  socklen_t len = sizeof sa;
  getsockname(listener_, reinterpret_cast<sockaddr*>(&sa), &len);
  port_ = ntohs(sa.sin_port);
  thread_ = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
  stop_ = true;
  thread_.join();
  close(listener_);
  for (int fd : hanging_) close(fd);
}

std::string LoopbackServer::Ok(const std::string& body) {
  return "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\n\r\n" + body;
}

void LoopbackServer::Answer(const std::string& path, const std::string& raw, Mode mode) {
  std::lock_guard lock(mutex_);
  answers_[path] = {raw, mode};
}

std::vector<std::string> LoopbackServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

int LoopbackServer::RequestsFor(const std::string& path) const {
  int n = 0;
  for (const std::string& r : Requests()) {
    if (r.compare(0, 4 + path.size() + 1, "GET " + path + " ") == 0) ++n;
  }
  return n;
}

void LoopbackServer::Serve() {
  while (!stop_) {
    pollfd p{listener_, POLLIN, 0};
    if (poll(&p, 1, 20) <= 0) continue;
    int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd >= 0) Handle(fd);
  }
}

void LoopbackServer::Handle(int fd) {
  std::string request;
  char buf[1024];
  while (request.find("\r\n\r\n") == std::string::npos) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 2000) <= 0) break;
    ssize_t n = recv(fd, buf, sizeof buf, 0);
    if (n <= 0) break;
    request.append(buf, static_cast<size_t>(n));
  }
  std::string path;
  if (request.compare(0, 4, "GET ") == 0) path = request.substr(4, request.find(' ', 4) - 4);
  path = path.substr(0, path.find('?'));  // answers are chosen by path, whatever the query
  std::string raw = "HTTP/1.0 404 Not Found\r\n\r\n<html>missing</html>";
  Mode mode = Mode::Normal;
  {
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
    if (auto it = answers_.find(path); it != answers_.end()) {
      raw = it->second.first;
      mode = it->second.second;
    }
  }
  switch (mode) {
    case Mode::Normal: send(fd, raw.data(), raw.size(), MSG_NOSIGNAL); break;
    case Mode::OneBytePieces:
      for (char c : raw) {
        send(fd, &c, 1, MSG_NOSIGNAL);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
      break;
    case Mode::CloseAtOnce: break;
    case Mode::ResetMidBody: {
      send(fd, raw.data(), raw.size() / 2, MSG_NOSIGNAL);
      linger reset{1, 0};
      setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
      break;
    }
    case Mode::Hang:
      hanging_.push_back(fd);
      return;
  }
  close(fd);
}
