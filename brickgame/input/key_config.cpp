#include "brickgame/input/key_config.h"

#include <filesystem>

#include "engine/data/bytes.h"
#include "engine/data/data_stream.h"
#include "engine/data/resource.h"
#include "engine/data/stream.h"
#include "platform/files.h"

namespace glendrix {

using gp::LoadI32;
using gp::StoreI32;

const KeyAssignList& DefaultKeyAssignList() {
  static const KeyAssignList list = [] {
    KeyAssignList l{};
    const int32_t first[] = {38, 40, 37, 39,                     // arrows
                             32, 16, 'P', 119, 121, 123, 120,    // Space Shift P F8 F10 F12 F9
                             113, 114, 118, 27, 112, 13,         // F2 F3 F7 Esc F1 Enter
                             '1', '2', '3', '8', '9', '7'};
    for (size_t i = 0; i < std::size(first); ++i) l[i][0] = first[i];
    return l;
  }();
  return list;
}

std::array<uint8_t, kGPCfgSize> EncodeGPCfg(const GPCfg& c) {
  std::array<uint8_t, kGPCfgSize> b{};
  b[0] = c.keyboard;
  b[1] = c.mouseControl;
  b[2] = c.joystick;
  b[3] = c.sound;
  StoreI32(&b[4], c.soundVolume);
  b[8] = c.music;
  StoreI32(&b[12], c.musicVolume);
  return b;
}

GPCfg DecodeGPCfg(const uint8_t* b) {
  GPCfg c;
  c.keyboard = b[0] != 0;
  c.mouseControl = b[1] != 0;
  c.joystick = b[2] != 0;
  c.sound = b[3] != 0;
  c.soundVolume = LoadI32(b + 4);
  c.music = b[8] != 0;
  c.musicVolume = LoadI32(b + 12);
  return c;
}

std::array<uint8_t, kKeyAssignListSize> EncodeKeyAssignList(const KeyAssignList& keys) {
  std::array<uint8_t, kKeyAssignListSize> b{};
  for (int s = 0; s < kInputStateCount; ++s)
    for (int k = 0; k < kKeysPerState; ++k) StoreI32(&b[(s * kKeysPerState + k) * 4], keys[s][k]);
  return b;
}

KeyAssignList DecodeKeyAssignList(const uint8_t* b) {
  KeyAssignList keys{};
  for (int s = 0; s < kInputStateCount; ++s)
    for (int k = 0; k < kKeysPerState; ++k) keys[s][k] = LoadI32(b + (s * kKeysPerState + k) * 4);
  return keys;
}

int32_t SanitizeSoundVolume(int32_t stored) { return (stored > 0 || stored < -20000) ? -1000 : stored; }

namespace {

// Reads one record of exactly `size` bytes at the stream's position; false when it fails.
bool ReadExact(gp::TDataStream& data, void* buffer, size_t size) {
  gp::TRecordHead head;
  if (data.ReadHead(head) < 0 || head.dataSize != static_cast<int32_t>(size)) return false;
  return data.ReadData(buffer, size) == static_cast<int32_t>(size);
}

// One record of a stand-alone file at `offset`; advances past it. Absent: nullopt with
// `present` false.
struct RecordSlice {
  bool present = false;
  bool ok = false;
};

RecordSlice ReadSlice(const std::string& bytes, size_t& offset, void* buffer, size_t size) {
  RecordSlice r;
  if (bytes.size() < offset + gp::kRecordHeadSize) return r;
  r.present = true;
  const auto head = gp::DecodeHead(reinterpret_cast<const uint8_t*>(bytes.data()) + offset);
  const size_t rest = bytes.size() - offset - gp::kRecordHeadSize;
  if (head.headSize != gp::kRecordHeadSize || head.dataSize < 0 || static_cast<size_t>(head.dataSize) > rest) {
    offset = bytes.size();  // the sequence is broken: nothing after it can be trusted
    return r;
  }
  const size_t length = gp::kRecordHeadSize + static_cast<size_t>(head.dataSize);
  const auto signature = gp::GameDataSignature();
  gp::TMemoryStream one(std::string(signature.begin(), signature.end()) + bytes.substr(offset, length));
  gp::TDataStream data(one, signature, gp::fm::OpenRead);
  r.ok = ReadExact(data, buffer, size);
  offset += length;
  return r;
}

}  // namespace

std::optional<KeyConfig> ParseKeyConfigFile(const std::string& bytes) {
  const auto signature = gp::GameDataSignature();
  if (bytes.size() < signature.size() || bytes.compare(0, signature.size(),
                                                       std::string(signature.begin(), signature.end())) != 0)
    return std::nullopt;
  KeyConfig config;
  size_t offset = signature.size();
  uint8_t cfg[kGPCfgSize];
  const RecordSlice c = ReadSlice(bytes, offset, cfg, sizeof cfg);
  if (c.ok) config.cfg = DecodeGPCfg(cfg);
  uint8_t keys[kKeyAssignListSize];
  const RecordSlice k = ReadSlice(bytes, offset, keys, sizeof keys);
  if (k.ok) config.keys = DecodeKeyAssignList(keys);
  config.cfgFromDefaults = !c.ok;
  config.keysFromDefaults = !k.ok;
  config.failed = !c.ok || !k.ok;
  config.cfg.soundVolume = SanitizeSoundVolume(config.cfg.soundVolume);
  return config;
}

std::string BuildKeyConfigFile(const GPCfg& cfg, const KeyAssignList& keys) {
  gp::TMemoryStream out;
  gp::TDataStream data(out, gp::GameDataSignature(), gp::fm::Create);
  auto record = [&](const void* bytes, size_t size) {
    gp::TRecordHead head;
    head.tag = static_cast<int32_t>(size);
    head.dataSize = static_cast<int32_t>(size);
    head.checkFlag = 1;
    data.WriteRecord(bytes, head);
  };
  const auto c = EncodeGPCfg(cfg);
  const auto k = EncodeKeyAssignList(keys);
  const std::array<uint8_t, kReservedRecordSize> reserved{};
  record(c.data(), c.size());
  record(k.data(), k.size());
  record(reserved.data(), reserved.size());
  record(reserved.data(), reserved.size());
  return out.Bytes();
}

KeyConfig ReadKeyConfigFromArchive(gp::TGPResource& archive, const std::string& missingText) {
  if (!archive.SeekItem("Cfg", "DataStream")) throw EMainForm(missingText);
  KeyConfig config;
  // A fresh reader for each record, so that one damaged record does not take the others with it.
  auto read = [&](const char* item, void* buffer, size_t size, bool& fromDefaults) {
    if (!archive.SeekItem("Cfg", "DataStream")) return;
    gp::TDataStream data("", &archive, gp::GameDataSignature(), gp::fm::OpenRead);
    if (!archive.SeekItem("Cfg", item)) return;  // absent: the record stays as it was
    fromDefaults = !ReadExact(data, buffer, size);
    config.failed = config.failed || fromDefaults || data.Failed();
  };
  uint8_t cfg[kGPCfgSize];
  bool cfgDefault = false, keysDefault = false;
  read("GPCfg", cfg, sizeof cfg, cfgDefault);
  uint8_t keys[kKeyAssignListSize];
  read("KeyAssignList", keys, sizeof keys, keysDefault);
  if (!cfgDefault && archive.GetCollection("Cfg")->Find("GPCfg")) config.cfg = DecodeGPCfg(cfg);
  if (!keysDefault && archive.GetCollection("Cfg")->Find("KeyAssignList")) config.keys = DecodeKeyAssignList(keys);
  config.cfgFromDefaults = cfgDefault;
  config.keysFromDefaults = keysDefault;
  config.cfg.soundVolume = SanitizeSoundVolume(config.cfg.soundVolume);
  return config;
}

KeyConfig LoadKeyConfig(const std::string& copyPath, gp::TGPResource* archive, const std::string& missingText) {
  if (!copyPath.empty()) {
    if (auto bytes = platform::ReadWholeFile(copyPath, 1u << 16)) {
      if (auto config = ParseKeyConfigFile(*bytes)) return *config;
    }
  }
  if (archive == nullptr) throw EMainForm(missingText);
  return ReadKeyConfigFromArchive(*archive, missingText);
}

bool SaveKeyConfig(const std::string& copyPath, const GPCfg& cfg, const KeyAssignList& keys) {
  return platform::WriteFileAtomically(copyPath, BuildKeyConfigFile(cfg, keys));
}

}  // namespace glendrix
