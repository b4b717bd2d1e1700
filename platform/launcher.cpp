#include "platform/launcher.h"

#include <limits.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cctype>
#include <cstdlib>
#include <system_error>
#include <thread>

extern char** environ;

namespace platform {
namespace {

std::string RealPath(const std::string& path) {
  char buf[PATH_MAX];
  if (!realpath(path.c_str(), buf)) return {};
  return buf;
}

bool StartsWithIgnoringCase(const std::string& s, const std::string& prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  }
  return true;
}

// What Open accepts, turned into the argument handed to the opener; empty when refused.
std::string Accepted(const std::string& target, const std::vector<std::string>& folders) {
  if (IsLaunchableUrl(target)) return target;
  if (StartsWithIgnoringCase(target, "http:") || StartsWithIgnoringCase(target, "https:")) return {};
  if (target.find("://") != std::string::npos || target.empty() || target.front() == '-') return {};
  return FileInsideFolders(target, folders);
}

}  // namespace

bool IsLaunchableUrl(const std::string& url) {
  size_t hostStart;
  if (StartsWithIgnoringCase(url, "http://")) hostStart = 7;
  else if (StartsWithIgnoringCase(url, "https://")) hostStart = 8;
  else return false;
  if (url.size() <= hostStart || url[hostStart] == '/' || url[hostStart] == '?' || url[hostStart] == '#')
    return false;
  return std::none_of(url.begin(), url.end(), [](char c) {
    auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f || c == '"' || c == '\\';
  });
}

std::string FileInsideFolders(const std::string& path, const std::vector<std::string>& folders) {
  std::string real = RealPath(path);
  if (real.empty()) return {};
  struct stat st {};
  if (stat(real.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  for (const std::string& folder : folders) {
    std::string root = RealPath(folder);
    if (root.empty()) continue;
    if (root.back() != '/') root += '/';
    if (real.compare(0, root.size(), root) == 0) return real;
  }
  return {};
}

struct SystemLauncher::Child {
  std::atomic<OpenerState> state{OpenerState::Running};
};

SystemLauncher::SystemLauncher(std::vector<std::string> allowedFolders) : folders_(std::move(allowedFolders)) {}

OpenerState SystemLauncher::LastOpenerState() const { return last_ ? last_->state.load() : OpenerState::None; }

bool SystemLauncher::Open(const std::string& target) {
  std::string argument = Accepted(target, folders_);
  if (argument.empty()) return false;
  const char* override = std::getenv("GAMES_OPENER");
  std::string opener = (override && *override) ? override : "xdg-open";
  std::vector<char*> argv{opener.data(), argument.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, opener.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
  // The child is waited for as soon as it ends, so no defunct opener stays behind; the thread
  // outlives the launcher when the opener does (a browser it became keeps running).
  auto child = std::make_shared<Child>();
  try {
    std::thread([child, pid] {
      int status = 0;
      pid_t waited;
      while ((waited = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
      }
      const bool succeeded = waited == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
      child->state = succeeded ? OpenerState::Succeeded : OpenerState::Failed;
    }).detach();
  } catch (const std::system_error&) {
    // No thread for the wait: the opener is reaped by the system when the program ends.
  }
  last_ = std::move(child);
  return true;
}

bool RecordingLauncher::Open(const std::string& target) {
  if (Accepted(target, folders_).empty()) {
    refused_.push_back(target);
    return false;
  }
  opened_.push_back(target);
  return startSucceeds_;
}

}  // namespace platform
