#include "platform/launcher.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "child_process.h"
#include "platform/files.h"
#include "temp_folder.h"

namespace {

TEST(Launcher, UrlRules) {
  for (const char* good : {"http://example.org", "https://example.org/a?b=c#d", "HTTP://host:80/"})
    EXPECT_TRUE(platform::IsLaunchableUrl(good)) << good;
  for (const char* bad : {"ftp://x", "file:///etc/passwd", "javascript:alert(1)", "http://", "http:///x",
                          "http://a b", "http://a\nb", "https://x\"y", "--help", "http:x"})
    EXPECT_FALSE(platform::IsLaunchableUrl(bad)) << bad;
}

TEST(Launcher, RefusesFilesOutsideTheProgramsFolders) {
  TempFolder allowed, other;
  std::filesystem::create_directories(allowed / "help");
  ASSERT_TRUE(platform::WriteFileAtomically(allowed / "help/game.html", "x"));
  ASSERT_TRUE(platform::WriteFileAtomically(other / "evil.sh", "x"));
  std::filesystem::create_symlink(other / "evil.sh", allowed / "link.sh");

  platform::RecordingLauncher launcher({allowed.path()});
  EXPECT_TRUE(launcher.Open(allowed / "help/game.html"));
  EXPECT_TRUE(launcher.Open("https://example.org/"));
  for (std::string bad : {other / "evil.sh", allowed / "link.sh", allowed / "help/../../" + other.path() + "/evil.sh",
                          allowed / "missing.html", allowed / "help", std::string("file://") + allowed / "help/game.html",
                          std::string("-x"), std::string("mailto:a@b")})
    EXPECT_FALSE(launcher.Open(bad)) << bad;
  EXPECT_EQ(launcher.Opened().size(), 2u);
}

TEST(Launcher, StartsTheOpenerWithOneArgumentAndNoShell) {
  TempFolder dir;
  std::string log = dir / "opened.txt";
  std::string script = dir / "opener";
  ASSERT_TRUE(platform::WriteFileAtomically(script, "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" > " + log + "\n"));
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  setenv("GAMES_OPENER", script.c_str(), 1);
  {
    platform::SystemLauncher launcher({dir.path()});
    const std::string url = "https://example.org/a;$(touch " + dir.path() + "/pwned)&b='c'";
    EXPECT_FALSE(launcher.Open(url)) << "quotes are refused";
    const std::string url2 = "https://example.org/a;$(touch%20x)&b";
    ASSERT_TRUE(launcher.Open(url2));
    for (int i = 0; i < 200 && !std::filesystem::exists(log); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(platform::ReadWholeFile(log), "1|" + url2 + "\n");
  }
  setenv("GAMES_OPENER", (dir / "no-such-opener").c_str(), 1);
  platform::SystemLauncher missing({dir.path()});
  EXPECT_FALSE(missing.Open("https://example.org/"));
  unsetenv("GAMES_OPENER");
}

// The opener's end is seen at once, and it is reaped: no defunct child stays behind.
TEST(Launcher, TellsHowTheOpenerEndedAndLeavesNoDefunctChild) {
  TempFolder dir;
  struct Case {
    const char* script;
    platform::OpenerState ended;
  } cases[] = {{"exit 0", platform::OpenerState::Succeeded},
               {"exit 3", platform::OpenerState::Failed},
               {"kill -9 $$", platform::OpenerState::Failed}};
  for (const Case& c : cases) {
    const std::string opener = dir / "opener";
    ASSERT_TRUE(platform::WriteFileAtomically(opener, std::string("#!/bin/sh\n") + c.script + "\n"));
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    setenv("GAMES_OPENER", opener.c_str(), 1);
    platform::SystemLauncher launcher({dir.path()});
    EXPECT_EQ(launcher.LastOpenerState(), platform::OpenerState::None);
    ASSERT_TRUE(launcher.Open("https://example.org/"));
    for (int i = 0; i < 100 && launcher.LastOpenerState() == platform::OpenerState::Running; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(launcher.LastOpenerState(), c.ended) << c.script;
    EXPECT_EQ(DefunctChildren(), 0) << c.script;
  }
  unsetenv("GAMES_OPENER");
}

}  // namespace
