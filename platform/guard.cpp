#include "platform/guard.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>

namespace platform {
namespace {

constexpr size_t kMaxCommand = 255;

socklen_t FillAddress(const std::string& address, sockaddr_un& sa) {
  std::memset(&sa, 0, sizeof sa);
  sa.sun_family = AF_UNIX;
  size_t n = std::min(address.size(), sizeof sa.sun_path - 1);
  // sun_path[0] stays 0: the abstract namespace.
  std::memcpy(sa.sun_path + 1, address.data(), n);
  return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + n);
}

}  // namespace

SingleInstanceGuard::SingleInstanceGuard(const std::string& name)
    : address_("carvo-games-" + std::to_string(getuid()) + "-" + name) {
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return;  // no guard, but the program still runs
  sockaddr_un sa;
  socklen_t len = FillAddress(address_, sa);
  if (bind(fd, reinterpret_cast<sockaddr*>(&sa), len) != 0) {
    if (errno == EADDRINUSE) first_ = false;
    close(fd);
    return;
  }
  if (listen(fd, 8) != 0) {
    close(fd);
    return;
  }
  listener_ = fd;
}

SingleInstanceGuard::~SingleInstanceGuard() {
  if (listener_ >= 0) close(listener_);
}

bool SingleInstanceGuard::SendToFirst(const std::string& command) const {
  if (command.size() > kMaxCommand) return false;
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_un sa;
  socklen_t len = FillAddress(address_, sa);
  timeval tv{1, 0};
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
  bool ok = connect(fd, reinterpret_cast<sockaddr*>(&sa), len) == 0;
  size_t sent = 0;
  while (ok && sent < command.size()) {
    ssize_t n = send(fd, command.data() + sent, command.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false;
    else sent += static_cast<size_t>(n);
  }
  close(fd);
  return ok;
}

std::vector<std::string> SingleInstanceGuard::TakeCommands() {
  std::vector<std::string> commands;
  if (listener_ < 0) return commands;
  for (;;) {
    int conn = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (conn < 0) break;
    // The sender writes its command and closes; wait briefly for it, never for long.
    std::string command;
    char buf[kMaxCommand + 1];
    for (;;) {
      pollfd p{conn, POLLIN, 0};
      if (poll(&p, 1, 200) <= 0) break;
      ssize_t n = recv(conn, buf, sizeof buf, 0);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      command.append(buf, static_cast<size_t>(n));
      if (command.size() > kMaxCommand) break;
    }
    close(conn);
    if (command.size() <= kMaxCommand) commands.push_back(command);
  }
  return commands;
}

}  // namespace platform
