#include "engine/data/stream.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "temp_folder.h"

namespace gp {
namespace {

TEST(Streams, MemoryStreamReadsWritesAndClampsSeeks) {
  TMemoryStream s;
  s.WriteInt32(-2);
  s.WriteDouble(1.2);
  s.WriteUInt16(0xBEEF);
  EXPECT_EQ(s.Size(), 14);
  s.SetPosition(0);
  EXPECT_EQ(s.ReadInt32(), -2);
  EXPECT_EQ(s.ReadDouble(), 1.2);
  EXPECT_EQ(s.ReadUInt16(), 0xBEEF);
  EXPECT_EQ(s.Remaining(), 0);
  EXPECT_THROW(s.ReadByte(), EReadError);
  EXPECT_EQ(s.Seek(-100, SeekOrigin::Current), 0);
  s.Seek(100, SeekOrigin::Begin);
  EXPECT_EQ(s.Remaining(), 0);
}

TEST(Streams, FileStreamOpensCreatesAndReportsErrors) {
  TempFolder temp;
  const std::string path = temp / "stream.bin";
  {
    TFileStream out(path, fm::Create);
    out.WriteBytes("hello");
  }
  {
    TFileStream in(path, fm::OpenRead | fm::ShareDenyWrite);
    EXPECT_EQ(in.Size(), 5);
    char buf[8] = {};
    EXPECT_EQ(in.Read(buf, 8), 5);
    EXPECT_STREQ(buf, "hello");
    EXPECT_EQ(in.Write("x", 1), 0);
  }
  std::filesystem::remove(path);
  try {
    TFileStream missing(path, fm::OpenRead);
    ADD_FAILURE();
  } catch (const EFOpenError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Cannot open file \"" + path + "\". ", 0), 0u);
  }
  EXPECT_THROW(TFileStream(temp.path(), fm::OpenRead), EFOpenError);
}

}  // namespace
}  // namespace gp
