#include "platform/settings.h"

#include <strings.h>

#include <cstdlib>
#include <sstream>
#include <vector>

#include "platform/files.h"
#include "platform/folders.h"

namespace platform {
namespace {

constexpr size_t kMaxSettingsFile = 1u << 20;

std::string Escape(const std::string& s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    if (c <= 0x20 || c >= 0x7f || c == '%') {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<std::string> Unescape(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out += s[i];
      continue;
    }
    if (i + 2 >= s.size()) return std::nullopt;
    int hi = HexDigit(s[i + 1]);
    int lo = HexDigit(s[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return out;
}

std::optional<uint32_t> ParseNumber(const std::string& s) {
  if (s.empty() || s.size() > 10) return std::nullopt;
  uint64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + static_cast<uint64_t>(c - '0');
  }
  if (v > 0xFFFFFFFFull) return std::nullopt;
  return static_cast<uint32_t>(v);
}

std::string SafeFileComponent(const std::string& part) {
  std::string out;
  for (unsigned char c : part) {
    out += (c < 0x20 || c == '/' || c == 0x7f) ? '_' : static_cast<char>(c);
  }
  if (out == "." || out == "..") out = "_";
  return out;
}

std::string FileForKey(const std::string& root, const std::string& keyPath) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : keyPath + "\\") {
    if (c == '\\' || c == '/') {
      if (!current.empty()) parts.push_back(SafeFileComponent(current));
      current.clear();
    } else {
      current += c;
    }
  }
  if (!parts.empty() && strcasecmp(parts.front().c_str(), "SOFTWARE") == 0) parts.erase(parts.begin());
  if (parts.empty()) return {};
  std::string path = root;
  for (size_t i = 0; i + 1 < parts.size(); ++i) path = JoinPath(path, parts[i]);
  return JoinPath(path, parts.back() + ".conf");
}

}  // namespace

SettingsStore::SettingsStore(const std::string& keyPath) : SettingsStore(ConfigRoot(), keyPath) {}

SettingsStore::SettingsStore(const std::string& root, const std::string& keyPath)
    : file_(FileForKey(root, keyPath)) {}

SettingsValues ParseSettings(std::string_view text) {
  SettingsValues values;
  std::istringstream lines{std::string(text)};
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string type, name, text, extra;
    if (!(fields >> type >> name)) continue;
    fields >> text;  // an empty string has no third field
    if (fields >> extra) continue;
    auto realName = Unescape(name);
    if (!realName) continue;
    SettingsValue v;
    if (type == "n") {
      auto n = ParseNumber(text);
      if (!n) continue;
      v.isNumber = true;
      v.number = *n;
    } else if (type == "s") {
      auto t = Unescape(text);
      if (!t) continue;
      v.text = *t;
    } else {
      continue;
    }
    values[*realName] = v;
  }
  return values;
}

std::string FormatSettings(const SettingsValues& values) {
  std::string out = "# settings written by the program; one value a line\n";
  for (const auto& [name, v] : values) {
    if (v.isNumber) out += "n " + Escape(name) + " " + std::to_string(v.number) + "\n";
    else out += "s " + Escape(name) + " " + Escape(v.text) + "\n";
  }
  return out;
}

SettingsValues SettingsStore::Load() const {
  if (file_.empty()) return {};
  auto data = ReadWholeFile(file_, kMaxSettingsFile);
  if (!data) return {};
  return ParseSettings(*data);
}

bool SettingsStore::Store(const SettingsValues& values) const {
  auto slash = file_.rfind('/');
  if (slash != std::string::npos && slash > 0 && !MakeFolders(file_.substr(0, slash))) return false;
  return WriteFileAtomically(file_, FormatSettings(values));
}

bool SettingsStore::Update(const std::string& name, const std::optional<SettingsValue>& value) {
  if (file_.empty() || name.empty()) return false;
  std::lock_guard lock(mutex_);
  auto values = Load();
  if (value) values[name] = *value;
  else if (values.erase(name) == 0) return true;
  return Store(values);
}

std::optional<uint32_t> SettingsStore::ReadNumber(const std::string& name) const {
  std::lock_guard lock(mutex_);
  auto values = Load();
  auto it = values.find(name);
  if (it == values.end() || !it->second.isNumber) return std::nullopt;
  return it->second.number;
}

std::optional<std::string> SettingsStore::ReadString(const std::string& name) const {
  std::lock_guard lock(mutex_);
  auto values = Load();
  auto it = values.find(name);
  if (it == values.end() || it->second.isNumber) return std::nullopt;
  return it->second.text;
}

bool SettingsStore::WriteNumber(const std::string& name, uint32_t value) {
  SettingsValue v;
  v.isNumber = true;
  v.number = value;
  return Update(name, v);
}

bool SettingsStore::WriteString(const std::string& name, const std::string& value) {
  SettingsValue v;
  v.text = value;
  return Update(name, v);
}

bool SettingsStore::Remove(const std::string& name) { return Update(name, std::nullopt); }

bool SettingsStore::KeyExists() const { return !file_.empty() && ReadWholeFile(file_, kMaxSettingsFile).has_value(); }

}  // namespace platform
