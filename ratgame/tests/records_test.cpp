#include "ratgame/records.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/files.h"
#include "temp_folder.h"

namespace quirapo {
namespace {

RecordTable Table(std::initializer_list<std::pair<const char*, long>> places) {
  RecordTable table;
  int i = 0;
  for (auto& [name, score] : places) {
    table.names[i] = name;
    table.scores[i] = score;
    ++i;
  }
  return table;
}

std::string Crlf(std::initializer_list<const char*> lines) {
  std::string out;
  for (const char* line : lines) out += std::string(line) + "\r\n";
  return out;
}

TEST(RecordsTest, FreshFileHasTenDotsWithZero) {
  std::string expected;
  for (int i = 0; i < 10; ++i) expected += "\".\"\r\n0\r\n";
  EXPECT_EQ(FormatRecords(RecordTable::Fresh()), expected);
  EXPECT_EQ(ParseRecords(expected), RecordTable::Fresh());
}

struct ParseCase {
  const char* what;
  std::string bytes;
  RecordTable expected;
};

TEST(RecordsTest, ReadsGoodShortLongAndBadFilesAsFarAsTheyAreValid) {
  std::string twentyTwo = Crlf({"\"A\"", "9", "\"B\"", "8", "\"C\"", "7", "\"D\"", "6", "\"E\"", "5",
                                "\"F\"", "4", "\"G\"", "3", "\"H\"", "2", "\"I\"", "1", "\"J\"", "0",
                                "\"K\"", "99"});
  const ParseCase cases[] = {
      {"two pairs then nothing", Crlf({"\"Ana\"", "50", "\"Rui\"", "40"}), Table({{"Ana", 50}, {"Rui", 40}})},
      {"name without its score", Crlf({"\"Ana\"", "50", "\"Rui\""}), Table({{"Ana", 50}, {"Rui", 0}})},
      {"no final line end", "\"Ana\"\r\n50", Table({{"Ana", 50}})},
      {"LF-only lines", "\"Ana\"\n50\n\"Rui\"\n40\n", Table({{"Ana", 50}, {"Rui", 40}})},
      {"CR-only lines", "\"Ana\"\r50\r", Table({{"Ana", 50}})},
      {"lines after the twentieth", twentyTwo,
       Table({{"A", 9}, {"B", 8}, {"C", 7}, {"D", 6}, {"E", 5}, {"F", 4}, {"G", 3}, {"H", 2}, {"I", 1}, {"J", 0}})},
      {"non-numeric score stops the reading", Crlf({"\"Ana\"", "50", "\"Rui\"", "muito", "\"Eva\"", "30"}),
       Table({{"Ana", 50}, {"Rui", 0}})},
      {"number with trailing text", Crlf({"\"Ana\"", "12abc", "\"Rui\"", "40"}), Table({{"Ana", 0}})},
      {"spaces around items, empty score", Crlf({"  \"Ana\" ", " 50 ", "\"Rui\"", ""}), Table({{"Ana", 50}, {"Rui", 0}})},
      {"unquoted name", Crlf({"Ana Maria", "5"}), Table({{"Ana Maria", 5}})},
      {"unterminated quote", Crlf({"\"Ana", "5"}), Table({{"Ana", 5}})},
      {"doubled quote inside a name", Crlf({"\"O \"\"Rato\"\"\"", "5"}), Table({{"O \"Rato\"", 5}})},
      {"code page 1252 name", Crlf({"\"Jo\xe3o\"", "5"}), Table({{"Jo\xc3\xa3o", 5}})},
      {"score too large", Crlf({"\"Ana\"", "99999999999999999999999"}), Table({{"Ana", 0}})},
      {"control bytes and a stray quote", "\x01\xff\"\n\n", Table({{"\x01\xc3\xbf\"", 0}})},
  };
  for (const ParseCase& c : cases) {
    EXPECT_EQ(ParseRecords(c.bytes), c.expected) << c.what;
  }
}

TEST(RecordsTest, WrittenTableReadsBackTheSame) {
  RecordTable table = Table({{"O \"Rato\"", 70}, {"João", 60}, {"", 1}});
  std::string bytes = FormatRecords(table);
  EXPECT_EQ(bytes.substr(0, 30), "\"O \"\"Rato\"\"\"\r\n70\r\n\"Jo\xe3o\"\r\n60\r\n");
  EXPECT_EQ(ParseRecords(bytes), table);
}

TEST(RecordsTest, ControlCharactersInANameAreStoredAsSpaces) {
  RecordTable table = Table({{"a\r\nb", 3}});
  EXPECT_EQ(ParseRecords(FormatRecords(table)).names[0], "a  b");
}

TEST(RecordsTest, PlaceAndInsertion) {
  struct Case {
    RecordTable table;
    long money;
    int place;
  };
  RecordTable full = Table({{"1", 100}, {"2", 90}, {"3", 80}, {"4", 70}, {"5", 60},
                            {"6", 50}, {"7", 40}, {"8", 30}, {"9", 20}, {"10", 10}});
  const Case cases[] = {
      {Table({{"a", 50}, {"b", 40}, {"c", 40}, {"d", 30}}), 40, 4},  // below both 40s
      {full, 101, 1},
      {full, 100, 2},
      {full, 11, 10},
      {full, 10, 0},  // not above any score: no place
      {RecordTable(), 1, 1},
      {RecordTable(), 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(RecordPlace(c.table, c.money), c.place) << c.money;

  RecordTable t = full;
  InsertRecord(t, 1, "novo", 200);
  EXPECT_EQ(t.names[0], "novo");
  EXPECT_EQ(t.scores[0], 200);
  EXPECT_EQ(t.names[1], "1");
  EXPECT_EQ(t.names[9], "9");  // the former tenth place dropped out

  t = full;
  InsertRecord(t, 10, "ultimo", 15);
  EXPECT_EQ(t.names[8], "9");
  EXPECT_EQ(t.names[9], "ultimo");
}

std::string FileBytes(const std::string& path) { return platform::ReadWholeFile(path).value_or("<none>"); }

TEST(RecordsFileTest, MissingOrEmptyFileIsWrittenAfreshButReadsEmpty) {
  TempFolder dir;
  for (bool exists : {false, true}) {
    std::string path = dir / (exists ? "empty.dat" : "missing.dat");
    if (exists) platform::WriteFileAtomically(path, "");
    RecordsFile file(path);
    EXPECT_EQ(file.Load(), RecordTable()) << exists;
    EXPECT_EQ(FileBytes(path), FormatRecords(RecordTable::Fresh())) << exists;
    EXPECT_EQ(file.Load(), RecordTable::Fresh()) << exists;  // the next start shows the dots
  }
}

TEST(RecordsFileTest, ExistingFileIsReadAndLeftAsItIs) {
  TempFolder dir;
  std::string path = dir / "highrat.dat";
  std::string bytes = "\"Ana\"\n50\nlixo\nlixo\n";
  platform::WriteFileAtomically(path, bytes);
  EXPECT_EQ(RecordsFile(path).Load(), Table({{"Ana", 50}, {"lixo", 0}}));
  EXPECT_EQ(FileBytes(path), bytes);
}

TEST(RecordsFileTest, HugeFileIsReadOnlyAtItsStart) {
  TempFolder dir;
  std::string path = dir / "highrat.dat";
  {
    std::ofstream out(path, std::ios::binary);
    out << "\"Ana\"\r\n50\r\n" << std::string(4 << 20, 'x');
  }
  RecordTable table = RecordsFile(path).Load();
  EXPECT_EQ(table.names[0], "Ana");
  EXPECT_EQ(table.scores[0], 50);
  EXPECT_LE(table.names[1].size(), 70000u);
}

TEST(RecordsFileTest, UnwritableFolderLosesNothing) {
  RecordsFile file("/nonexistent-folder-for-test/highrat.dat");
  EXPECT_EQ(file.Load(), RecordTable());
  EXPECT_FALSE(file.Save(RecordTable::Fresh()));
}

}  // namespace
}  // namespace quirapo
