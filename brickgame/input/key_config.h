#pragma once
// The key configuration: the "GPCfg" settings record and the keyboard's key assignment, with their
// defaults and the rules their stored values obey. The records live in the main archive's "Cfg"
// collection (read only) and in a copy in the player's data folder, which is what gets written.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/util/errors.h"

namespace gp {
class TGPResource;
}

namespace glendrix {

// Input states: 0 up, 1 down, 2 left, 3 right, 4 + k for button k + 1.
inline constexpr int kStateUp = 0, kStateDown = 1, kStateLeft = 2, kStateRight = 3;
inline constexpr int Button(int n) { return 3 + n; }  // Button(1) = 4
inline constexpr int kInputStateCount = 36;
inline constexpr int kKeysPerState = 3;

// Up to three virtual-key codes per state, 0 = none (432 bytes stored).
using KeyAssignList = std::array<std::array<int32_t, kKeysPerState>, kInputStateCount>;
inline constexpr size_t kKeyAssignListSize = 432;

struct GPCfg {
  bool keyboard = true;
  bool mouseControl = true;
  bool joystick = false;
  bool sound = true;
  int32_t soundVolume = -200;  // hundredths of a dB, 0 = full
  bool music = true;
  int32_t musicVolume = 26106;  // 0..65535
};
inline constexpr size_t kGPCfgSize = 40;
inline constexpr size_t kReservedRecordSize = 36;

const KeyAssignList& DefaultKeyAssignList();
inline GPCfg DefaultGPCfg() { return GPCfg{}; }

std::array<uint8_t, kGPCfgSize> EncodeGPCfg(const GPCfg& cfg);
GPCfg DecodeGPCfg(const uint8_t* bytes);
std::array<uint8_t, kKeyAssignListSize> EncodeKeyAssignList(const KeyAssignList& keys);
KeyAssignList DecodeKeyAssignList(const uint8_t* bytes);

// A stored sound volume above 0 or below -20000 is not a volume: it reads as -1000.
int32_t SanitizeSoundVolume(int32_t stored);

// Raised when neither the copy nor the archive holds a configuration; its text is message 24.
class EMainForm : public gp::Exception {
 public:
  using Exception::Exception;
};

struct KeyConfig {
  GPCfg cfg;
  KeyAssignList keys = DefaultKeyAssignList();
  bool cfgFromDefaults = false;   // "GPCfg" was absent or failed to read
  bool keysFromDefaults = false;  // "KeyAssignList" was absent or failed to read
  bool failed = false;            // some record failed (bad check value, short, wrong head)
};

// The records of a stand-alone record file (the data-folder copy): the signature, then "GPCfg",
// "KeyAssignList", "KeyChange_Mouse" and "KeyChange_Joystick" in that order, each checked.
// None when the bytes do not start with the game's signature.
std::optional<KeyConfig> ParseKeyConfigFile(const std::string& bytes);
std::string BuildKeyConfigFile(const GPCfg& cfg, const KeyAssignList& keys);

// The records as the main archive holds them ("Cfg": "DataStream", then one item per record).
// EMainForm(`missingText`) when the archive has no "Cfg" or no "DataStream".
KeyConfig ReadKeyConfigFromArchive(gp::TGPResource& archive, const std::string& missingText);

// The copy at `copyPath` when it exists and carries the signature, else the archive's records;
// EMainForm(`missingText`) when neither is there.
KeyConfig LoadKeyConfig(const std::string& copyPath, gp::TGPResource* archive, const std::string& missingText);
// Replaces the copy atomically; false when it cannot be written.
bool SaveKeyConfig(const std::string& copyPath, const GPCfg& cfg, const KeyAssignList& keys);

}  // namespace glendrix
