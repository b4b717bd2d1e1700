#include "platform/names.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"
#include "temp_folder.h"

namespace {

TEST(ResolveName, BackslashesCaseAndMisses) {
  TempFolder base;
  std::filesystem::create_directories(base / "Images/Sub");
  ASSERT_TRUE(platform::WriteFileAtomically(base / "Images/Sub/Gems.PNG", "x"));
  ASSERT_TRUE(platform::WriteFileAtomically(base / "Images/exact.png", "x"));

  struct Case {
    const char* name;
    std::string expected;
  } cases[] = {
      {"Images\\exact.png", base / "Images/exact.png"},
      {"images\\sub\\gems.png", base / "Images/Sub/Gems.PNG"},
      {"IMAGES/SUB/GEMS.png", base / "Images/Sub/Gems.PNG"},
      {"images\\missing.png", base / "images/missing.png"},  // unchanged apart from the slashes
      {"nothing\\gems.png", base / "nothing/gems.png"},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::ResolveName(base.path(), c.name), c.expected) << c.name;
}

TEST(SafeNames, ComponentsAndRelativePaths) {
  for (const char* good : {"a.gif", "Page 1.html", "x..y"}) EXPECT_TRUE(platform::IsSafeComponent(good)) << good;
  for (const char* bad : {"", ".", "..", "a/b", "a\\b", "c:", "tab\there", "\x7f"})
    EXPECT_FALSE(platform::IsSafeComponent(bad)) << bad;

  EXPECT_EQ(platform::SafePathInside("/root", "img/x.gif"), "/root/img/x.gif");
  for (const char* bad : {"/etc/passwd", "../x", "img/../../x", "img//x", "img\\x", "c:/x", "", "a/"})
    EXPECT_FALSE(platform::SafePathInside("/root", bad)) << bad;
}

}  // namespace
