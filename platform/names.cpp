#include "platform/names.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <vector>

#include "platform/folders.h"

namespace platform {
namespace {

bool Exists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0;
}

std::vector<std::string> SplitComponents(const std::string& path) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : path) {
    if (c == '/') {
      if (!current.empty()) parts.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) parts.push_back(current);
  return parts;
}

// The entry of `folder` whose name equals `component` ignoring case, or empty.
std::string FindIgnoringCase(const std::string& folder, const std::string& component) {
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return {};
  std::string found;
  while (dirent* entry = readdir(dir)) {
    if (strcasecmp(entry->d_name, component.c_str()) == 0) {
      found = entry->d_name;
      break;
    }
  }
  closedir(dir);
  return found;
}

}  // namespace

std::string ResolveName(const std::string& base, const std::string& name) {
  std::string converted = name;
  for (char& c : converted) {
    if (c == '\\') c = '/';
  }
  bool absolute = !converted.empty() && converted.front() == '/';
  std::string full = absolute ? converted : JoinPath(base, converted);
  if (Exists(full)) return full;

  // Walk from the base: components of the base itself are taken as they are.
  std::string resolved = absolute ? "/" : base;
  for (const std::string& part : SplitComponents(converted)) {
    std::string exact = JoinPath(resolved, part);
    if (part == "." || part == ".." || Exists(exact)) {
      resolved = exact;
      continue;
    }
    std::string match = FindIgnoringCase(resolved, part);
    if (match.empty()) return full;
    resolved = JoinPath(resolved, match);
  }
  return resolved;
}

bool IsSafeComponent(const std::string& component) {
  if (component.empty() || component == "." || component == "..") return false;
  for (unsigned char c : component) {
    if (c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == ':') return false;
  }
  return true;
}

std::optional<std::string> SafePathInside(const std::string& root, const std::string& relative) {
  if (relative.empty() || relative.front() == '/') return std::nullopt;
  std::string path = root;
  size_t pos = 0;
  while (pos <= relative.size()) {
    size_t next = relative.find('/', pos);
    if (next == std::string::npos) next = relative.size();
    std::string part = relative.substr(pos, next - pos);
    if (!IsSafeComponent(part)) return std::nullopt;
    path = JoinPath(path, part);
    pos = next + 1;
  }
  return path;
}

}  // namespace platform
