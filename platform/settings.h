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

namespace platform {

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
  struct Value {
    bool isNumber = false;
    uint32_t number = 0;
    std::string text;
  };
  std::map<std::string, Value> Load() const;
  bool Store(const std::map<std::string, Value>& values) const;
  bool Update(const std::string& name, const std::optional<Value>& value);

  std::string file_;
  mutable std::mutex mutex_;
};

}  // namespace platform
