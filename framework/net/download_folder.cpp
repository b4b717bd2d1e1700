#include "framework/net/download_folder.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/files.h"
#include "platform/folders.h"
#include "platform/names.h"

namespace Vexa {
namespace {

bool IsRealFolder(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string DownloadFolder::PathOf(const std::string& relative) const {
  auto path = platform::SafePathInside(root_, relative);
  return path ? *path : std::string();
}

bool DownloadFolder::Has(const std::string& relative) const {
  if (PathOf(relative).empty() || !IsRealFolder(root_)) return false;
  std::string path = root_;
  size_t pos = 0;
  for (;;) {
    size_t next = relative.find('/', pos);
    path = platform::JoinPath(path, relative.substr(pos, next - pos));
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) return false;
    if (next == std::string::npos) return S_ISREG(st.st_mode);
    if (!S_ISDIR(st.st_mode)) return false;
    pos = next + 1;
  }
}

bool DownloadFolder::Write(const std::string& relative, const std::string& bytes) const {
  if (PathOf(relative).empty()) return false;
  if (!IsRealFolder(root_) && !(platform::MakeFolders(root_) && IsRealFolder(root_))) return false;
  std::string path = root_;
  size_t pos = 0;
  for (;;) {
    size_t next = relative.find('/', pos);
    path = platform::JoinPath(path, relative.substr(pos, next - pos));
    if (next == std::string::npos) break;
    if (mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) return false;
    if (!IsRealFolder(path)) return false;  // a link or a file where a folder should be
    pos = next + 1;
  }
  struct stat st {};
  if (lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return false;
  return platform::WriteFileAtomically(path, bytes);
}

}  // namespace Vexa
