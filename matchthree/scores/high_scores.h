#pragma once
// The high-score tables of both modes and the "hiscores.dat" file that keeps them.
//
// Per mode (0 normal, 1 timed): the best score of the current day and the five best scores of all
// time, each with the player's name. The file is little-endian, mode 0 then mode 1, each:
//
//   int32   day stamp of the day the file was written (see DayStamp)
//   uint16  n, then n bytes: today's best name (no terminator)
//   int32   today's best score
//   uint32  its check value (ScoreCheckValue)
//   5 times, places 1 to 5: uint16 n, n name bytes, int32 score, uint32 check value
//
// The default tables give a file of 191 bytes.
//
// Reading: today's best is taken only when the file was written today and its check value matches;
// an all-time place always takes its name, and its score only when the check value matches (else
// the score shrinks to its remainder modulo 256, so a raised score is no use). A name longer than
// 255 bytes keeps its first 255; the rest of it is skipped, so the entries after it still line up.
// A file that ends early keeps every entry read whole; the rest keep their defaults.
#include <array>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace winqor {

constexpr int kScoreModes = 2;
constexpr int kScorePlaces = 5;
constexpr size_t kMaxScoreNameBytes = 255;

struct ScoreEntry {
  std::string name;
  int32_t score = 0;
  bool operator==(const ScoreEntry&) const = default;
};

struct ModeScores {
  ScoreEntry today;                                // empty name and 0 when there is none
  std::array<ScoreEntry, kScorePlaces> allTime;    // place 1 first
  bool operator==(const ModeScores&) const = default;
};

struct HighScoreTables {
  std::array<ModeScores, kScoreModes> modes;

  // Nobody's best today, and the five default names of each mode.
  static HighScoreTables Defaults();

  // The place 1..5 that `score` would take in `mode`: the best place holding a lower score; 0 when
  // it beats none. Equal scores do not push an entry down.
  int RankFor(int mode, int32_t score) const;

  // Enters a finished game: an empty name changes nothing; a score above today's best becomes
  // today's best; a score that ranks moves the places below it down one (place 5 drops out).
  // Names are kept to their first 255 bytes.
  void Submit(int mode, std::string_view name, int32_t score);

  bool operator==(const HighScoreTables&) const = default;
};

// "st", "nd", "rd" or "th" for a place number.
const char* OrdinalSuffix(int n);

// years since 1900 x 366 + day of the year: a number that changes every day.
int32_t DayStamp(const std::tm& localTime);
int32_t TodayStamp();  // DayStamp of the current local time

// The tamper check of one entry. FNV-1a (32 bit) is run over the key "Orvana/hiscores", then the
// score's four little-endian bytes, then the name's bytes as stored; murmur3's 32-bit finaliser
// then spreads the bits. It keeps players from raising a score with a hex editor; it is not a
// secret (the key is in the program) and guards nothing else.
uint32_t ScoreCheckValue(std::string_view nameBytes, int32_t score);

std::string EncodeHighScores(const HighScoreTables& tables, int32_t dayStamp);
// The tables a file gives, starting from the defaults; `today` decides whether today's best holds.
HighScoreTables DecodeHighScores(std::string_view bytes, int32_t today);

}  // namespace winqor
