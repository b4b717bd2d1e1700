#include "matchthree/scores/high_scores.h"

#include <algorithm>
#include <optional>

#include "matchthree/savegame/le_bytes.h"

namespace winqor {
namespace {

constexpr std::string_view kCheckKey = "Orvana/hiscores";

std::string Capped(std::string_view name) {
  return std::string(name.substr(0, std::min(name.size(), kMaxScoreNameBytes)));
}

void PutEntry(LeWriter& w, const ScoreEntry& e) {
  const std::string name = Capped(e.name);
  w.U16(static_cast<uint16_t>(name.size()));
  w.Bytes(name);
  w.I32(e.score);
  w.U32(ScoreCheckValue(name, e.score));
}

struct StoredEntry {
  ScoreEntry entry;   // the name capped to 255 bytes, the score as stored
  bool checked = false;  // the check value matches
};

// One entry, or none when the file ends inside it.
std::optional<StoredEntry> ReadEntry(LeReader& r) {
  const uint16_t n = r.U16();
  const std::string_view name = r.Bytes(n);
  const int32_t score = r.I32();
  const uint32_t check = r.U32();
  if (!r.ok()) return std::nullopt;
  return StoredEntry{{Capped(name), score}, check == ScoreCheckValue(name, score)};
}

}  // namespace

HighScoreTables HighScoreTables::Defaults() {
  HighScoreTables t;
  t.modes[0].allTime = {{{"Zadrin", 1000}, {"Perrik", 900}, {"Tolvan", 800}, {"Brolle", 700}, {"Oskary", 600}}};
  t.modes[1].allTime = {{{"Merrowin", 1000}, {"Daskel", 900}, {"Fennow", 800}, {"Kellric", 700}, {"Yevrin", 600}}};
  return t;
}

int HighScoreTables::RankFor(int mode, int32_t score) const {
  int rank = 0;
  for (int place = kScorePlaces; place >= 1; --place) {
    if (modes[mode].allTime[place - 1].score < score) rank = place;
  }
  return rank;
}

void HighScoreTables::Submit(int mode, std::string_view name, int32_t score) {
  if (name.empty()) return;
  ModeScores& m = modes[mode];
  const int rank = RankFor(mode, score);
  if (score > m.today.score) m.today = {Capped(name), score};
  if (rank > 0) {
    for (int i = kScorePlaces - 1; i >= rank; --i) m.allTime[i] = m.allTime[i - 1];
    m.allTime[rank - 1] = {Capped(name), score};
  }
}

const char* OrdinalSuffix(int n) {
  const int lastTwo = n % 100;
  if (lastTwo >= 10 && lastTwo <= 19) return "th";
  switch (n % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
  }
}

int32_t DayStamp(const std::tm& t) { return t.tm_year * 366 + t.tm_yday; }

int32_t TodayStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return DayStamp(local);
}

uint32_t ScoreCheckValue(std::string_view nameBytes, int32_t score) {
  uint32_t h = 2166136261u;
  const auto feed = [&h](uint8_t byte) {
    h ^= byte;
    h *= 16777619u;
  };
  for (char c : kCheckKey) feed(static_cast<uint8_t>(c));
  const uint32_t s = static_cast<uint32_t>(score);
  for (int i = 0; i < 4; ++i) feed(static_cast<uint8_t>(s >> (8 * i)));
  for (char c : nameBytes) feed(static_cast<uint8_t>(c));
  h ^= h >> 16;
  h *= 0x85ebca6bu;
  h ^= h >> 13;
  h *= 0xc2b2ae35u;
  h ^= h >> 16;
  return h;
}

std::string EncodeHighScores(const HighScoreTables& tables, int32_t dayStamp) {
  LeWriter w;
  for (const ModeScores& m : tables.modes) {
    w.I32(dayStamp);
    PutEntry(w, m.today);
    for (const ScoreEntry& e : m.allTime) PutEntry(w, e);
  }
  return w.Take();
}

HighScoreTables DecodeHighScores(std::string_view bytes, int32_t today) {
  HighScoreTables t = HighScoreTables::Defaults();
  LeReader r(bytes);
  for (ModeScores& m : t.modes) {
    const int32_t stamp = r.I32();
    const auto best = ReadEntry(r);
    if (!best) return t;
    if (stamp == today && best->checked) m.today = best->entry;
    for (ScoreEntry& place : m.allTime) {
      const auto stored = ReadEntry(r);
      if (!stored) return t;
      place.name = stored->entry.name;
      place.score = stored->checked ? stored->entry.score : stored->entry.score % 256;
    }
  }
  return t;
}

}  // namespace winqor
