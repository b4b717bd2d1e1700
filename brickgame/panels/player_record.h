#pragma once
// The player record: the live game's player and subject, and what a saved game holds (304 bytes,
// little-endian, items of the saved-games archive's "Save_User").
#include <array>
#include <cstdint>
#include <string>

#include "engine/data/resource.h"

namespace glendrix {

inline constexpr size_t kPlayerRecordSize = gp::kSaveUserSize;
inline constexpr int kNameLength = 20;
inline constexpr uint8_t kEmptyMedal = 30;
inline constexpr int kMedalSlots = 11;

struct PlayerRecord {
  bool used = false;
  std::string playerName;    // at most 20 characters
  std::string subjectFile;   // level-set file name, at most 20 characters
  std::string subjectName;   // display name, at most 20 characters
  int32_t difficulty = 1;    // 1..3
  int32_t level = 0;
  int32_t lives = 0;
  int32_t score = 0;
  double ballSpeedFactor = 0;
  int32_t rank = 1;
  std::array<uint8_t, kMedalSlots> medals{};
  std::array<uint8_t, kMedalSlots> prizes{};

  PlayerRecord() { medals.fill(kEmptyMedal); prizes.fill(kEmptyMedal); }
};

std::array<uint8_t, kPlayerRecordSize> EncodePlayerRecord(const PlayerRecord& record);
// Text fields stop at their terminating 0 or at 20 characters, whichever comes first.
PlayerRecord DecodePlayerRecord(const uint8_t* bytes);

}  // namespace glendrix
