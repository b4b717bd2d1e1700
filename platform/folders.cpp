#include "platform/folders.h"

#include <cerrno>
#include <cstdlib>
#include <limits.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

std::string EnvOrEmpty(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

std::string HomeFolder() {
  std::string home = EnvOrEmpty("HOME");
  if (!home.empty()) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/tmp";
}

// The running program's file, empty when it cannot be told.
std::string ExecutablePath() {
  char buf[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

}  // namespace

std::string JoinPath(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  if (a.back() == '/') return b.front() == '/' ? a + b.substr(1) : a + b;
  return b.front() == '/' ? a + b : a + "/" + b;
}

std::string ProgramFolder() {
  std::string override = EnvOrEmpty("GAMES_PROGRAM_DIR");
  if (!override.empty()) return override;
  std::string exe = ExecutablePath();
  if (exe.empty()) return ".";
  auto slash = exe.rfind('/');
  return slash == std::string::npos ? "." : (slash == 0 ? "/" : exe.substr(0, slash));
}

std::string ProgramName() {
  std::string exe = ExecutablePath();
  if (exe.empty()) return "program";
  auto slash = exe.rfind('/');
  return slash == std::string::npos ? exe : exe.substr(slash + 1);
}

std::string DataFolder(const std::string& program) {
  std::string override = EnvOrEmpty("GAMES_DATA_DIR");
  if (!override.empty()) return override;
  std::string base = EnvOrEmpty("XDG_DATA_HOME");
  if (base.empty() || base.front() != '/') base = JoinPath(HomeFolder(), ".local/share");
  return JoinPath(base, program);
}

std::string EnsureDataFolder(const std::string& program) {
  std::string folder = DataFolder(program);
  return MakeFolders(folder) ? folder : std::string();
}

std::string ConfigRoot() {
  std::string base = EnvOrEmpty("XDG_CONFIG_HOME");
  if (base.empty() || base.front() != '/') base = JoinPath(HomeFolder(), ".config");
  return base;
}

bool MakeFolders(const std::string& path) {
  if (path.empty()) return false;
  std::string partial;
  size_t pos = 0;
  while (pos <= path.size()) {
    size_t next = path.find('/', pos);
    if (next == std::string::npos) next = path.size();
    partial = path.substr(0, next);
    if (!partial.empty() && mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) return false;
    pos = next + 1;
  }
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace platform
