#pragma once
// The top-ten table and its file "highrat.dat": for each place, best first, a line with the name
// in double quotes and a line with the score, lines ended by CR LF, text in code page 1252.
#include <array>
#include <string>
#include <string_view>

namespace quirapo {

constexpr int kRecordPlaces = 10;

struct RecordTable {
  std::array<std::string, kRecordPlaces> names;  // UTF-8
  std::array<long, kRecordPlaces> scores{};

  // Ten names "." with score 0: the contents of a fresh file.
  static RecordTable Fresh();
  bool operator==(const RecordTable&) const = default;
};

// Reads the ten pairs of a file's bytes. Lines may end in CR LF, LF or CR; anything after the
// twentieth line is ignored; missing items read as an empty name or a score of 0. A score that is
// not a whole number ends the reading there: that place keeps its name with score 0 and the
// places after it are empty.
RecordTable ParseRecords(std::string_view bytes);

// The file's bytes for a table. A double quote inside a name is written doubled, control
// characters as spaces.
std::string FormatRecords(const RecordTable& table);

// The place (1..10) a game ending with `money` enters: the first place whose score is below it,
// so that equal scores keep the places above. 0 when it enters none.
int RecordPlace(const RecordTable& table, long money);

// Moves places `place`..9 one down (place 10 drops out) and puts the name and score at `place`.
void InsertRecord(RecordTable& table, int place, const std::string& name, long score);

// The file on disk. Reading never reads more than a small prefix of it.
class RecordsFile {
 public:
  explicit RecordsFile(std::string path) : path_(std::move(path)) {}
  const std::string& path() const { return path_; }

  // Creates the file when it is missing and reads it. An empty file gives a table of empty names
  // with score 0 in memory and is written afresh as Fresh().
  RecordTable Load() const;
  // Replaces the file atomically; false when it could not be written.
  bool Save(const RecordTable& table) const;

 private:
  std::string path_;
};

}  // namespace quirapo
