#include "engine/util/system.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/data/stream.h"
#include "engine/util/constants.h"
#include "temp_folder.h"

// Fontconfig keeps its configuration and caches for the life of the process by design.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace gp {
namespace {

TEST(System, ListFilesMatchesMaskAndPutsLargeFilesFirst) {
  TempFolder temp;
  const std::string& dir = temp.path();
  auto write = [&](const std::string& name, size_t size) { std::ofstream(dir + "/" + name) << std::string(size, 'x'); };
  write("a.lev", 10);
  write("B.LEV", 10);
  write("big.lev", 500);
  write("other.txt", 1);
  std::filesystem::create_directory(dir + "/dir.lev");
  char before[4096];
  ASSERT_NE(getcwd(before, sizeof before), nullptr);
  EXPECT_EQ(ListFiles(dir, "*.lev"), (std::vector<std::string>{"B.LEV", "a.lev", "big.lev"}));
  EXPECT_EQ(ListFiles(dir, "*.lev", 100), (std::vector<std::string>{"big.lev", "B.LEV", "a.lev"}));
  char after[4096];
  ASSERT_NE(getcwd(after, sizeof after), nullptr);
  EXPECT_STREQ(before, after);
  EXPECT_TRUE(ListFiles(dir + "/missing", "*").empty());
}

std::string RegionBlock(int count, int declaredCount) {
  TMemoryStream s;
  s.WriteUInt16(static_cast<uint16_t>(32 + 16 * count));
  s.WriteInt32(32);
  s.WriteInt32(1);
  s.WriteInt32(declaredCount);
  s.WriteInt32(16 * count);
  for (int i = 0; i < 4; ++i) s.WriteInt32(0);
  for (int i = 0; i < count; ++i) {
    s.WriteInt32(i);
    s.WriteInt32(0);
    s.WriteInt32(i + 10);
    s.WriteInt32(5);
  }
  return s.Bytes();
}

TEST(System, ReadRegionGivesRectanglesAndRefusesDamage) {
  TMemoryStream good(RegionBlock(2, 2));
  auto rects = ReadRegion(good);
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rects[1], (TRect{1, 0, 11, 5}));
  TMemoryStream overCount(RegionBlock(2, 3));
  EXPECT_TRUE(ReadRegion(overCount).empty());
  TMemoryStream truncated(RegionBlock(2, 2).substr(0, 40));
  EXPECT_TRUE(ReadRegion(truncated).empty());
}

TEST(System, VersionsAndMouseParameters) {
  EXPECT_EQ(FormatVersion({-1, -1, -1, -1}), "");
  EXPECT_EQ(FormatVersion({4, 9, 0, 904}), "4.09.00.0904");
  EXPECT_EQ(ReadFileVersion("DDraw.dll"), (std::array<int, 4>{-1, -1, -1, -1}));
  VersionInfo info;
  EXPECT_FALSE(ReadVersionInfo("DSound.dll", nullptr, info));
  EXPECT_FALSE(GetDirectDrawVersion().text.empty());
  auto saved = GetMouseParams();
  SetMouseParams({1, 2, 3});
  EXPECT_EQ(GetMouseParams(), (std::array<int, 3>{1, 2, 3}));
  SetMouseParams(saved);
}

TEST(Constants, TablesAndSafeResourceNames) {
  EXPECT_EQ(MedalPictureName(1), "Score_stealer");
  EXPECT_EQ(RankPictureName(19), "generalissimo");
  EXPECT_EQ(WeaponClassName(8), "Fire_Alt");
  EXPECT_EQ(WeaponClassName(9), "");
  EXPECT_EQ(WeaponClassName(0), "");
  TempFolder temp;
  const std::string& dir = temp.path();
  SetResourceFolders(dir);
  EXPECT_EQ(Folders().sound, dir + "/Resource/Sound/");
  EXPECT_TRUE(ResourceFilePath(Folders().resource, "ball", ".ss").has_value());
  EXPECT_FALSE(ResourceFilePath(Folders().resource, "..", "").has_value());
  EXPECT_FALSE(ResourceFilePath(Folders().resource, "..\\..\\etc\\passwd").has_value());
  EXPECT_FALSE(ResourceFilePath(Folders().resource, "a/b", ".ss").has_value());
  EXPECT_FALSE(ResourceFilePath(Folders().resource, "", "").has_value());
}

}  // namespace
}  // namespace gp

namespace gp {
namespace {

TEST(System, InstallFontFindsInstalledFamiliesAndRefusesUnsafeNames) {
  EXPECT_TRUE(InstallFont("DejaVu Sans"));
  EXPECT_FALSE(InstallFont("No Such Font Family 42"));
  EXPECT_FALSE(InstallFont("../../etc/passwd"));
  EXPECT_FALSE(InstallFont(""));
  // A font file in the resource font folder is added for this process.
  TempFolder temp;
  SetResourceFolders(temp.path());
  std::filesystem::create_directories(Folders().fonts);
  std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", Folders().fonts + "GameFace.ttf");
  EXPECT_TRUE(InstallFont("GameFace"));
  EXPECT_FALSE(InstallFont("OtherFace"));
}

}  // namespace
}  // namespace gp
