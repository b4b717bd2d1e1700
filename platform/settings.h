#pragma once
// A settings store in place of registry keys: one file per key path, typed values.
//
// "SOFTWARE\\Tessaly\\Orvana" lives in $XDG_CONFIG_HOME/Tessaly/Orvana.conf (a leading
// "SOFTWARE" is dropped). Each line holds one value: "n <name> <decimal>" for a 32-bit number,
// "s <name> <text>" for a string, with bytes below 0x21, above 0x7e and '%' written as %XX.
// A missing, malformed or wrongly typed value reads as absent; every write replaces the file
// atomically, and a folder that cannot be written makes the write fail without other effect.
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// One stored value: a number or a string.
struct SettingsValue {
  bool isNumber = false;
  uint32_t number = 0;
  std::string text;
  bool operator==(const SettingsValue&) const = default;
};
using SettingsValues = std::map<std::string, SettingsValue>;

// The values of a settings file's text, by name; malformed lines and lines of an unknown type are
// skipped, and of two lines for one name the later holds.
SettingsValues ParseSettings(std::string_view text);
// The text of a settings file holding `values`.
std::string FormatSettings(const SettingsValues& values);

class SettingsStore {
 public:
  explicit SettingsStore(const std::string& keyPath);
  SettingsStore(const std::string& root, const std::string& keyPath);

  std::optional<uint32_t> ReadNumber(const std::string& name) const;
  std::optional<std::string> ReadString(const std::string& name) const;
  bool WriteNumber(const std::string& name, uint32_t value);
  bool WriteString(const std::string& name, const std::string& value);
  bool Remove(const std::string& name);

  // True when the key's file exists and can be read.
  bool KeyExists() const;
  // Empty when the key path names nothing (then every read is absent and every write fails).
  const std::string& FilePath() const { return file_; }

 private:
  SettingsValues Load() const;
  bool Store(const SettingsValues& values) const;
  bool Update(const std::string& name, const std::optional<SettingsValue>& value);

  std::string file_;
  mutable std::mutex mutex_;
};

}  // namespace platform
