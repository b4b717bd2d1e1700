#include "engine/data/data_stream.h"

#include <gtest/gtest.h>

#include "engine/data/resource.h"
#include "temp_folder.h"
#include "tools/gpr/archive_writer.h"

namespace gp {
namespace {

TRecordHead Head(int32_t size, bool check) {
  TRecordHead h;
  h.tag = size;
  h.dataSize = size;
  h.checkFlag = check ? 1 : 0;
  return h;
}

std::string Stream(const std::vector<std::pair<std::string, bool>>& records) {
  TMemoryStream s;
  TDataStream d(s, GameDataSignature(), fm::Create);
  for (const auto& [data, check] : records) d.WriteRecord(data.data(), Head(static_cast<int32_t>(data.size()), check));
  EXPECT_FALSE(d.Failed());
  return s.Bytes();
}

TEST(DataStream, RoundTripWithAndWithoutCheckValue) {
  std::string bytes = Stream({{"hello", true}, {"abc", false}});
  ASSERT_EQ(bytes.size(), 16u + 24 + 5 + 24 + 3);
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x10\0\0\0\x03ZQK", 8));
  TMemoryStream s(bytes);
  TDataStream d(s, GameDataSignature(), fm::OpenRead);
  TRecordHead h;
  EXPECT_EQ(d.ReadHead(h), 5);
  EXPECT_EQ(h.checkValue, ComputeCheckValue("hello"));
  char buf[16];
  EXPECT_EQ(d.ReadData(buf, sizeof buf), 5);
  EXPECT_EQ(std::string(buf, 5), "hello");
  EXPECT_EQ(d.ReadHead(h), 3);
  EXPECT_EQ(d.ReadData(buf, sizeof buf), 3);
  EXPECT_FALSE(d.Failed());
}

TEST(DataStream, FailuresAreStickyAndNeverRaise) {
  std::string good = Stream({{"hello", true}});
  struct Case {
    const char* what;
    std::function<void(std::string&)> patch;
    size_t capacity;
    bool headFails;
  } cases[] = {
      {"signature int32 differs", [](std::string& b) { b[0] = 17; }, 16, true},
      {"only the first int32 is compared", [](std::string& b) { b[5] = 'X'; }, 16, false},
      {"short head: 23 bytes left", [](std::string& b) { b.resize(16 + 23); }, 16, true},
      {"head size not 24", [](std::string& b) { b[16] = 25; }, 16, true},
      {"data size past the end", [](std::string& b) { b[16 + 12] = 6; }, 16, false},
      {"negative data size", [](std::string& b) { b[16 + 15] = '\x80'; }, 16, false},
      {"wrong check value", [](std::string& b) { b[16 + 20] ^= 1; }, 16, false},
      {"data larger than the buffer", [](std::string&) {}, 4, false},
      {"short stream", [](std::string& b) { b.resize(10); }, 16, true},
  };
  for (const Case& c : cases) {
    std::string bytes = good;
    c.patch(bytes);
    TMemoryStream s(bytes);
    TDataStream d(s, GameDataSignature(), fm::OpenRead);
    TRecordHead h;
    char buf[16];
    int32_t tag = d.ReadHead(h);
    if (c.headFails) {
      EXPECT_EQ(tag, -1) << c.what;
    } else {
      EXPECT_EQ(tag, 5) << c.what;
      if (std::string(c.what) == "only the first int32 is compared") {
        EXPECT_EQ(d.ReadData(buf, c.capacity), 5);
        continue;
      }
      EXPECT_EQ(d.ReadData(buf, c.capacity), -1) << c.what;
    }
    EXPECT_TRUE(d.Failed()) << c.what;
    EXPECT_EQ(d.ReadHead(h), -1);
    EXPECT_EQ(d.ReadData(buf, sizeof buf), -1);
    d.WriteRecord("x", Head(1, false));  // does nothing
  }
}

TEST(DataStream, CheckFlagZeroAcceptsAnyStoredValue) {
  std::string bytes = Stream({{"hello", false}});
  bytes[16 + 20] = 0x55;
  TMemoryStream s(bytes);
  TDataStream d(s, GameDataSignature(), fm::OpenRead);
  TRecordHead h;
  char buf[8];
  d.ReadHead(h);
  EXPECT_EQ(d.ReadData(buf, sizeof buf), 5);
}

TEST(DataStream, RewritesARecordInPlaceInsideAnArchive) {
  gpr::ArchiveWriter w;
  TMemoryStream sig;
  sig.WriteBuffer(GameDataSignature().data(), 16);
  w.Add("Cfg", "DataStream", sig.Bytes());
  std::string record = Stream({{"AAAA", true}}).substr(16);
  w.Add("Cfg", "GPCfg", record);
  w.Add("Cfg", "After", "tail");
  TempFolder temp;
  const std::string path = temp / "data.gpr";
  {
    TFileStream f(path, fm::Create);
    f.WriteBytes(w.Build());
  }
  {
    TGPResource archive(path, fm::OpenReadWrite);
    ASSERT_EQ(archive.Status(), 0);
    ASSERT_TRUE(archive.SeekItem("Cfg", "DataStream"));
    TDataStream d("", &archive, GameDataSignature(), fm::OpenReadWrite);
    ASSERT_FALSE(d.Failed());
    ASSERT_TRUE(archive.SeekItem("Cfg", "GPCfg"));
    d.WriteRecord("BBBB", Head(4, true));
    EXPECT_FALSE(d.Failed());
  }
  TGPResource archive(path, fm::OpenRead);
  ASSERT_TRUE(archive.SeekItem("Cfg", "DataStream"));
  TDataStream d("", &archive, GameDataSignature(), fm::OpenRead);
  ASSERT_TRUE(archive.SeekItem("Cfg", "GPCfg"));
  TRecordHead h;
  char buf[4];
  EXPECT_EQ(d.ReadHead(h), 4);
  EXPECT_EQ(d.ReadData(buf, 4), 4);
  EXPECT_EQ(std::string(buf, 4), "BBBB");
  ASSERT_TRUE(archive.SeekItem("Cfg", "After"));
  char tail[4];
  archive.ReadBuffer(tail, 4);
  EXPECT_EQ(std::string(tail, 4), "tail");
}

TEST(DataStream, MissingFileSetsFailed) {
  TDataStream d("/nonexistent/keys.dat", nullptr, GameDataSignature(), fm::OpenRead);
  EXPECT_TRUE(d.Failed());
}

}  // namespace
}  // namespace gp
