#include "framework/net/url.h"

#include <strings.h>

namespace Vexa {

URLParts SplitURL(const std::string& url) {
  URLParts parts;
  size_t hostStart = 0;
  size_t slashes = url.find("//");
  if (slashes != std::string::npos) {
    parts.scheme = slashes > 0 ? url.substr(0, slashes - 1) : std::string();
    hostStart = slashes + 2;
  }
  size_t pathStart = url.find('/', hostStart);
  if (pathStart == std::string::npos) {
    parts.host = url.substr(hostStart);
    parts.path.assign(1, '/');  // (a literal here trips a false -Wrestrict in GCC 12)
  } else {
    parts.host = url.substr(hostStart, pathStart - hostStart);
    parts.path = url.substr(pathStart);
  }
  return parts;
}

std::string JoinRelativeURL(const std::string& base, const std::string& relative) {
  if (relative.compare(0, 7, "http://") == 0) return relative;
  if (!relative.empty() && relative.front() == '/') {
    size_t root = base.size() > 7 ? base.find('/', 7) : std::string::npos;
    return root == std::string::npos ? base + relative : base.substr(0, root) + relative;
  }
  size_t last = base.rfind('/');
  std::string joined;
  if (last == std::string::npos || last < 7) {
    joined = base;
    joined += '/';
  } else {
    joined = base.substr(0, last + 1);
  }
  joined += relative;
  return joined;
}

bool IsFetchableURL(const std::string& url) {
  for (unsigned char c : url) {
    if (c <= 0x20 || c >= 0x7f) return false;
  }
  URLParts parts = SplitURL(url);
  if (url.find("//") != std::string::npos && strcasecmp(parts.scheme.c_str(), "http") != 0) return false;
  return !parts.host.empty();
}

std::string URLEncode(const std::string& value) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : value) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                 c == '.' || c == '_' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

}  // namespace Vexa
