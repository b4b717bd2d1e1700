#include "ratgame/records.h"

#include <sys/stat.h>

#include <charconv>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/codepage.h"
#include "platform/files.h"

namespace quirapo {
namespace {

constexpr size_t kMaxReadBytes = 64 * 1024;

std::vector<std::string_view> FirstLines(std::string_view bytes, size_t count) {
  std::vector<std::string_view> lines;
  size_t pos = 0;
  while (pos < bytes.size() && lines.size() < count) {
    size_t end = bytes.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) {
      lines.push_back(bytes.substr(pos));
      break;
    }
    lines.push_back(bytes.substr(pos, end - pos));
    pos = end + 1;
    if (bytes[end] == '\r' && pos < bytes.size() && bytes[pos] == '\n') ++pos;
  }
  return lines;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::string ReadName(std::string_view line) {
  line = Trim(line);
  std::string bytes;
  if (line.empty() || line.front() != '"') {
    bytes = line;
  } else {
    for (size_t i = 1; i < line.size(); ++i) {
      if (line[i] != '"') {
        bytes += line[i];
      } else if (i + 1 < line.size() && line[i + 1] == '"') {
        bytes += '"';
        ++i;
      } else {
        break;
      }
    }
  }
  return platform::ToUtf8(bytes, platform::CodePage::Cp1252);
}

// A whole number, or none; an empty item reads as 0.
std::optional<long> ReadScore(std::string_view line) {
  line = Trim(line);
  if (line.empty()) return 0L;
  if (line.front() == '+') line.remove_prefix(1);
  long value = 0;
  auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
  if (error != std::errc() || end != line.data() + line.size()) return std::nullopt;
  return value;
}

std::string StoredName(const std::string& utf8) {
  std::string bytes = platform::FromUtf8(utf8, platform::CodePage::Cp1252);
  std::string out;
  for (char c : bytes) {
    auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) out += ' ';
    else if (c == '"') out += "\"\"";
    else out += c;
  }
  return out;
}

std::string ReadPrefix(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string data(kMaxReadBytes, '\0');
  in.read(data.data(), static_cast<std::streamsize>(data.size()));
  data.resize(static_cast<size_t>(in.gcount()));
  return data;
}

}  // namespace

RecordTable RecordTable::Fresh() {
  RecordTable table;
  table.names.fill(".");
  return table;
}

RecordTable ParseRecords(std::string_view bytes) {
  RecordTable table;
  std::vector<std::string_view> lines = FirstLines(bytes, 2 * kRecordPlaces);
  for (int place = 0; place < kRecordPlaces; ++place) {
    size_t nameLine = 2 * static_cast<size_t>(place);
    if (nameLine < lines.size()) table.names[place] = ReadName(lines[nameLine]);
    if (nameLine + 1 < lines.size()) {
      std::optional<long> score = ReadScore(lines[nameLine + 1]);
      if (!score) break;
      table.scores[place] = *score;
    }
  }
  return table;
}

std::string FormatRecords(const RecordTable& table) {
  std::string out;
  for (int place = 0; place < kRecordPlaces; ++place) {
    out += '"' + StoredName(table.names[place]) + "\"\r\n";
    out += std::to_string(table.scores[place]) + "\r\n";
  }
  return out;
}

int RecordPlace(const RecordTable& table, long money) {
  for (int place = 0; place < kRecordPlaces; ++place) {
    if (table.scores[place] < money) return place + 1;
  }
  return 0;
}

void InsertRecord(RecordTable& table, int place, const std::string& name, long score) {
  if (place < 1 || place > kRecordPlaces) return;
  for (int i = kRecordPlaces - 1; i >= place; --i) {
    table.names[i] = table.names[i - 1];
    table.scores[i] = table.scores[i - 1];
  }
  table.names[place - 1] = name;
  table.scores[place - 1] = score;
}

RecordTable RecordsFile::Load() const {
  struct stat st {};
  if (stat(path_.c_str(), &st) != 0) {
    // A missing file reads as an empty one: empty names now, written afresh for the next start.
    Save(RecordTable::Fresh());
    return RecordTable();
  }
  std::string bytes = ReadPrefix(path_);
  if (bytes.empty()) {
    // Only a file that is really empty is started afresh; one that cannot be read stays as it is.
    if (S_ISREG(st.st_mode) && st.st_size == 0) Save(RecordTable::Fresh());
    return RecordTable();
  }
  return ParseRecords(bytes);
}

bool RecordsFile::Save(const RecordTable& table) const {
  return platform::WriteFileAtomically(path_, FormatRecords(table));
}

}  // namespace quirapo
