#pragma once
// Single-instance guard on an abstract-namespace UNIX socket, in place of a named mutex and
// broadcast window messages. The first process binds the name and listens; a later process finds
// the name taken, learns that it is second and can hand the first a short command. The name goes
// away with the process that holds it, so a crash leaves nothing stale.
#include <string>
#include <vector>

namespace platform {

class SingleInstanceGuard {
 public:
  // The name is made private to the user (uid) so that other users' copies do not count.
  explicit SingleInstanceGuard(const std::string& name);
  ~SingleInstanceGuard();
  SingleInstanceGuard(const SingleInstanceGuard&) = delete;
  SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

  // False when another process holds the name.
  bool IsFirst() const { return first_; }
  // True when this process holds the name; a first process whose socket could not be made
  // runs without the guard (IsFirst true, Held false).
  bool Held() const { return listener_ >= 0; }

  // Second process: sends one command (at most 255 bytes) to the first; true when delivered.
  bool SendToFirst(const std::string& command) const;

  // First process: the commands that arrived since the last call, without blocking.
  std::vector<std::string> TakeCommands();

 private:
  std::string address_;
  bool first_ = true;
  int listener_ = -1;
};

}  // namespace platform
