#include "engine/data/resource.h"

#include <gtest/gtest.h>

#include "engine/data/bitmap.h"
#include "tools/gpr/archive_writer.h"

namespace gp {
namespace {

using gpr::ArchiveWriter;

std::unique_ptr<TGPResource> Open(const std::string& bytes) {
  return std::make_unique<TGPResource>(std::make_unique<TMemoryStream>(bytes));
}

std::string Sample() {
  ArchiveWriter w;
  w.Add("Strings", "Hello", gpr::LongStringBytes("world"));
  w.Add("Strings", "Count", gpr::Int32Bytes(42));
  w.Add("Cursors", "Arrow", "arrow-data");
  w.Add("Cursors", "", "empty-name");
  return w.Build();
}

void Put32(std::string& bytes, size_t at, int32_t v) { bytes.replace(at, 4, gpr::Int32Bytes(v)); }

TEST(CheckValue, Vectors) {
  struct Case {
    std::string bytes;
    uint16_t value;
  } cases[] = {{"", 0}, {"A", 0x0041}, {"AB", 0x0862}, {"a", 97}, {"abc", 0x8822}};
  for (const Case& c : cases) EXPECT_EQ(ComputeCheckValue(c.bytes), c.value) << c.bytes;
  EXPECT_EQ(HashItemName("a"), 97);
  EXPECT_EQ(HashItemName("abc"), 34);
  EXPECT_EQ(HashItemName("ABC"), 2);
  EXPECT_EQ(HashItemName(""), 0);
}

TEST(Archive, HeaderCases) {
  std::string good = Sample();
  struct Case {
    const char* what;
    std::function<void(std::string&)> patch;
    int32_t status;
  } cases[] = {
      {"well formed", [](std::string&) {}, 0},
      {"empty file", [](std::string& b) { b.clear(); }, -1},
      {"short header", [](std::string& b) { b.resize(7); }, -1},
      {"bad signature", [](std::string& b) { b[6] = 'X'; }, -1},
      {"length byte 4", [](std::string& b) { b[4] = 4; }, -1},
      {"wrong check value, L = 20", [](std::string& b) { gpr::SetCheckValue(b, 20); b[12] ^= 1; }, -1},
      {"wrong check value, L = 40", [](std::string& b) { Put32(b, 8, 40); b[12] ^= 1; }, 0},
      {"wrong check value, L = 0", [](std::string& b) { Put32(b, 8, 0); b[12] ^= 1; }, 0},
      {"negative L", [](std::string& b) { Put32(b, 8, -5); }, 0},
      {"covered bytes past the end", [](std::string& b) { b.resize(20); gpr::SetCheckValue(b, 4); Put32(b, 8, 31); }, -1},
  };
  for (const Case& c : cases) {
    std::string bytes = good;
    c.patch(bytes);
    EXPECT_EQ(Open(bytes)->Status(), c.status) << c.what;
  }
}

TEST(Archive, DirectoryCases) {
  ArchiveWriter w;
  w.Add("A", "x", "1234");
  std::string good = w.Build(0);
  // Root: count at 16, entry name "A" (4 + 1), position, sub count at 16 + 4 + 5 + 4 = 29.
  struct Case {
    const char* what;
    std::function<void(std::string&)> patch;
    int32_t status;
  } cases[] = {
      {"directory ends the file", [](std::string& b) { b.resize(16 + 4 + 5 + 8); }, 1},
      {"entry count past the end", [](std::string& b) { Put32(b, 16, 1000000); }, 1},
      {"negative entry count", [](std::string& b) { Put32(b, 16, -1); }, 0},
      {"sub-entry count 70000", [](std::string& b) { Put32(b, 29, 70000); }, -1},
      {"sub-entries past the end", [](std::string& b) { Put32(b, 29, 65535); }, 1},
      {"negative sub-entry count", [](std::string& b) { Put32(b, 29, -7); }, 0},
      {"name length past the end", [](std::string& b) { Put32(b, 20, 0x7FFFFFFF); }, 1},
  };
  for (const Case& c : cases) {
    std::string bytes = good;
    c.patch(bytes);
    EXPECT_EQ(Open(bytes)->Status(), c.status) << c.what;
  }
  // Sub-entries become items of the root collection, following their entry.
  std::string sub = good;
  Put32(sub, 29, 1);
  std::string tail = sub.substr(33);
  sub = sub.substr(0, 33) + gpr::LongStringBytes("S") + gpr::Int32Bytes(7) + gpr::Int32Bytes(0) + tail;
  auto a = Open(sub);
  EXPECT_EQ(a->Root().Count(), 2);
  EXPECT_EQ(a->Root().GetPosition("S"), 7);
}

TEST(Archive, LookUpsByNameAndCase) {
  ArchiveWriter w;
  w.Add("Strings", "Dup", gpr::Int32Bytes(1));
  w.Add("Strings", "Dup", gpr::Int32Bytes(2));
  w.Add("Strings", "ab", gpr::Int32Bytes(3));
  auto a = Open(w.Build());
  ASSERT_EQ(a->Status(), 0);
  EXPECT_EQ(a->ReadInteger("Strings", "Dup"), 2);  // the one read last
  // "AB" and "ab" fall in different buckets; "Strings" in small letters likewise.
  EXPECT_NE(HashItemName("AB"), HashItemName("ab"));
  EXPECT_EQ(a->ReadInteger("Strings", "AB"), 0);
  EXPECT_EQ(a->GetCollection("strings") != nullptr, HashItemName("strings") == HashItemName("Strings"));
  // Names of equal bucket but different case are found ignoring case.
  TGPHashCollection c;
  c.Add("Strings", 5);
  int sameBucket = 0;
  for (int mask = 1; mask < 128; ++mask) {
    std::string variant = "Strings";
    for (int i = 0; i < 7; ++i) {
      if (mask & (1 << i)) variant[i] = static_cast<char>(variant[i] ^ 0x20);
    }
    bool found = c.GetPosition(variant) == 5;
    EXPECT_EQ(found, HashItemName(variant) == HashItemName("Strings")) << variant;
    sameBucket += found;
  }
  EXPECT_GT(sameBucket, 0);
  EXPECT_EQ(c.GetPosition("missing"), -1);
}

TEST(Archive, CollectionItemsRenameAndRemove) {
  TGPHashCollection c;
  c.Add("one", 1);
  c.Add("two", 2);
  c.Add("three", 3);
  c.Rename(c.Item(0), "uno");
  EXPECT_EQ(c.GetPosition("one"), -1);
  EXPECT_EQ(c.GetPosition("uno"), 1);
  c.Remove(c.Item(1));
  EXPECT_EQ(c.Count(), 2);
  EXPECT_EQ(c.Item(1).name, "three");
  EXPECT_EQ(c.Item(1).index, 1);
  EXPECT_EQ(c.GetPosition("two"), -1);
  EXPECT_THROW(c.Item(2), EListError);
}

TEST(Archive, ReadersAndPaths) {
  auto a = Open(Sample());
  ASSERT_EQ(a->Status(), 0);
  EXPECT_EQ(a->ReadString("Strings", "Hello"), "world");
  EXPECT_EQ(a->ReadString("Strings", "Missing"), "");
  EXPECT_EQ(a->ReadInteger("Strings", "Count"), 42);
  EXPECT_EQ(a->ReadInteger("Nothing", "Count"), 0);
  EXPECT_TRUE(a->SeekPath("Cursors.Arrow"));
  char buf[10];
  a->ReadBuffer(buf, 10);
  EXPECT_EQ(std::string(buf, 10), "arrow-data");
  EXPECT_TRUE(a->SeekPath("Cursors"));  // the item with the empty name
  a->ReadBuffer(buf, 10);
  EXPECT_EQ(std::string(buf, 10), "empty-name");
  EXPECT_FALSE(a->SeekPath("Cursors.Missing"));
  EXPECT_EQ(a->GetCollection("Cursors"), a->GetCollection("Cursors"));
  uint8_t record[kSaveUserSize];
  record[0] = 9;
  EXPECT_FALSE(a->ReadSaveUser("Save_User", "slot", record));
  EXPECT_TRUE(a->ReadRecord("Strings", "Count", 8, record));
  EXPECT_EQ(record[0], 42);
  std::unique_ptr<TGPBitmap> picture;
  EXPECT_EQ(a->ReadBitmap("BMP", "none", picture), 3);
  EXPECT_EQ(a->ReadBitmap("Cursors", "Arrow", picture), 3);
  EXPECT_NE(picture, nullptr);
}

TEST(Archive, StreamRoutines) {
  TMemoryStream s;
  s.WriteInt32(3);
  WriteLongString(s, "a");
  WriteLongString(s, "");
  WriteLongString(s, "ccc");
  WriteLongString(s, "x\r\ny\nz");
  s.WriteInt32(1 << 30);
  s.SetPosition(0);
  std::vector<std::string> list;
  ReadStringList(s, list);
  EXPECT_EQ(list, (std::vector<std::string>{"a", "", "ccc"}));
  std::vector<std::string> lines;
  ReadStringListText(s, lines);
  EXPECT_EQ(lines, (std::vector<std::string>{"x", "y", "z"}));
  EXPECT_EQ(ReadLongString(s), "");  // length past the end: empty, at the end
  EXPECT_EQ(s.Remaining(), 0);
  EXPECT_EQ(ReadInt32OrZero(s), 0);
}

TEST(Archive, MissingFileRaisesOpenError) {
  EXPECT_THROW(TGPResource("/nonexistent/archive.gpr", fm::OpenRead), EFOpenError);
}

}  // namespace
}  // namespace gp
