#include "platform/files.h"

#include <gtest/gtest.h>

#include "platform/folders.h"
#include "temp_folder.h"

namespace {

TEST(Files, AtomicWriteThenReadBack) {
  TempFolder dir;
  std::string bytes("a\0b", 3);
  ASSERT_TRUE(platform::WriteFileAtomically(dir / "f.dat", bytes));
  EXPECT_EQ(platform::ReadWholeFile(dir / "f.dat"), bytes);
  EXPECT_FALSE(platform::ReadWholeFile(dir / "missing"));
  EXPECT_FALSE(platform::ReadWholeFile(dir.path())) << "a folder is not a file";
  EXPECT_FALSE(platform::ReadWholeFile(dir / "f.dat", 2)) << "larger than allowed";
  EXPECT_FALSE(platform::WriteFileAtomically(dir / "no/such/folder/f", "x"));
}

TEST(Folders, DataFolderHonoursOverrideAndXdg) {
  setenv("GAMES_DATA_DIR", "/tmp/override", 1);
  EXPECT_EQ(platform::DataFolder("winqor"), "/tmp/override");
  unsetenv("GAMES_DATA_DIR");
  setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
  EXPECT_EQ(platform::DataFolder("winqor"), "/tmp/xdg/winqor");
  setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored, as the XDG rules say
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(platform::DataFolder("winqor"), "/home/player/.local/share/winqor");
  unsetenv("XDG_DATA_HOME");
}

TEST(Folders, EnsureDataFolderCreatesParents) {
  TempFolder dir;
  setenv("GAMES_DATA_DIR", (dir / "a/b/c").c_str(), 1);
  EXPECT_EQ(platform::EnsureDataFolder("x"), dir / "a/b/c");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "a/b/c"));
  unsetenv("GAMES_DATA_DIR");
}

TEST(Folders, ProgramFolderAndNameAreTheTestBinarys) {
  unsetenv("GAMES_PROGRAM_DIR");
  EXPECT_EQ(platform::ProgramName(), "platform_tests");
  EXPECT_TRUE(std::filesystem::exists(platform::ProgramFolder() + "/" + platform::ProgramName()));
}

}  // namespace
