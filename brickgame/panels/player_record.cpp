#include "brickgame/panels/player_record.h"

#include <algorithm>
#include <cstring>

#include "engine/data/bytes.h"

namespace glendrix {

namespace {
void PutText(uint8_t* at, const std::string& text) {
  const size_t n = std::min<size_t>(text.size(), kNameLength);
  std::memcpy(at, text.data(), n);
  at[n] = 0;
}
std::string GetText(const uint8_t* at) {
  size_t n = 0;
  while (n < kNameLength && at[n] != 0) ++n;
  return std::string(reinterpret_cast<const char*>(at), n);
}
}  // namespace

std::array<uint8_t, kPlayerRecordSize> EncodePlayerRecord(const PlayerRecord& r) {
  std::array<uint8_t, kPlayerRecordSize> b{};
  b[0] = r.used ? 1 : 0;
  PutText(&b[1], r.playerName);
  PutText(&b[22], r.subjectFile);
  PutText(&b[43], r.subjectName);
  gp::StoreI32(&b[64], r.difficulty);
  gp::StoreI32(&b[68], r.level);
  gp::StoreI32(&b[72], r.lives);
  gp::StoreI32(&b[76], r.score);
  std::memcpy(&b[80], &r.ballSpeedFactor, 8);
  gp::StoreI32(&b[88], r.rank);
  std::copy(r.medals.begin(), r.medals.end(), &b[92]);
  std::copy(r.prizes.begin(), r.prizes.end(), &b[193]);
  return b;
}

PlayerRecord DecodePlayerRecord(const uint8_t* b) {
  PlayerRecord r;
  r.used = b[0] != 0;
  r.playerName = GetText(&b[1]);
  r.subjectFile = GetText(&b[22]);
  r.subjectName = GetText(&b[43]);
  r.difficulty = gp::LoadI32(&b[64]);
  r.level = gp::LoadI32(&b[68]);
  r.lives = gp::LoadI32(&b[72]);
  r.score = gp::LoadI32(&b[76]);
  std::memcpy(&r.ballSpeedFactor, &b[80], 8);
  r.rank = gp::LoadI32(&b[88]);
  std::copy(&b[92], &b[92 + kMedalSlots], r.medals.begin());
  std::copy(&b[193], &b[193 + kMedalSlots], r.prizes.begin());
  return r;
}

}  // namespace glendrix
