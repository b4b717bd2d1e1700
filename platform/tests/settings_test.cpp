#include "platform/settings.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <csignal>
#include <unistd.h>

#include <fstream>

#include "platform/files.h"
#include "temp_folder.h"

namespace {

using platform::SettingsStore;

TEST(SettingsStore, KeyPathMapsToOneFileWithoutLeadingSoftware) {
  TempFolder root;
  SettingsStore store(root.path(), "SOFTWARE\\Tessaly\\Orvana");
  EXPECT_EQ(store.FilePath(), root / "Tessaly/Orvana.conf");
  EXPECT_TRUE(SettingsStore(root.path(), "").FilePath().empty());
}

TEST(SettingsStore, RoundTripsNumbersAndStringsWithAnyBytes) {
  TempFolder root;
  SettingsStore store(root.path(), "SOFTWARE\\Tessaly\\Orvana");
  const std::string awkward = std::string("a b%c\n\x01\xff", 8) + std::string(1, '\0') + "end";
  ASSERT_TRUE(store.WriteNumber("MusicVolume", 50));
  ASSERT_TRUE(store.WriteNumber("Big", 0xFFFFFFFFu));
  ASSERT_TRUE(store.WriteString("Last Name", awkward));
  ASSERT_TRUE(store.WriteString("Empty", ""));

  SettingsStore again(root.path(), "SOFTWARE\\Tessaly\\Orvana");
  EXPECT_EQ(again.ReadNumber("MusicVolume"), 50u);
  EXPECT_EQ(again.ReadNumber("Big"), 0xFFFFFFFFu);
  EXPECT_EQ(again.ReadString("Last Name"), awkward);
  EXPECT_EQ(again.ReadString("Empty"), "");
  EXPECT_TRUE(again.KeyExists());
}

TEST(SettingsStore, MissingAndWronglyTypedValuesAreAbsent) {
  TempFolder root;
  SettingsStore store(root.path(), "Game");
  EXPECT_FALSE(store.KeyExists());
  EXPECT_FALSE(store.ReadNumber("Nothing"));
  ASSERT_TRUE(store.WriteString("Name", "x"));
  ASSERT_TRUE(store.WriteNumber("Count", 3));
  EXPECT_FALSE(store.ReadNumber("Name"));
  EXPECT_FALSE(store.ReadString("Count"));
  ASSERT_TRUE(store.Remove("Count"));
  EXPECT_FALSE(store.ReadNumber("Count"));
  EXPECT_EQ(store.ReadString("Name"), "x");
}

struct BadFileCase {
  const char* what;
  const char* content;
  friend void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.what; }
};

class MalformedSettingsFile : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(MalformedSettingsFile, BadLinesReadAsAbsentAndGoodLinesSurvive) {
  TempFolder root;
  std::string body = std::string("n Good 7\n") + GetParam().content;
  ASSERT_TRUE(platform::WriteFileAtomically(root / "Game.conf", body));
  SettingsStore store(root.path(), "Game");
  EXPECT_EQ(store.ReadNumber("Good"), 7u);
  EXPECT_FALSE(store.ReadNumber("Bad"));
  EXPECT_FALSE(store.ReadString("Bad"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedSettingsFile,
    ::testing::Values(BadFileCase{"not a number", "n Bad 12x\n"}, BadFileCase{"negative", "n Bad -1\n"},
                      BadFileCase{"too big", "n Bad 4294967296\n"}, BadFileCase{"truncated line", "n Bad"},
                      BadFileCase{"unknown type", "q Bad 1\n"}, BadFileCase{"cut escape", "s Bad ab%4\n"},
                      BadFileCase{"bad escape", "s Bad %zz\n"}, BadFileCase{"extra field", "n Bad 1 2\n"},
                      BadFileCase{"binary garbage", "\x01\x02\xff\xfe\n"}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& c : name) if (c == ' ') c = '_';
      return name;
    });

TEST(SettingsStore, FailedWriteLeavesTheOldFileIntact) {
  TempFolder root;
  SettingsStore store(root.path(), "Game");
  ASSERT_TRUE(store.WriteNumber("Kept", 1));
  // A file-size limit makes the write of the new file fail half-way, even for root.
  pid_t pid = fork();
  if (pid == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{200, 200};
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(store.WriteString("Big", std::string(1000, 'x')) ? 1 : 0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write must report failure";
  EXPECT_EQ(store.ReadNumber("Kept"), 1u);
  EXPECT_FALSE(store.ReadString("Big"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root.path()), {}), 1) << "no temporary file left";
}

TEST(SettingsStore, UnwritableLocationFailsQuietly) {
  TempFolder root;
  // A file where the key's folder should be: nothing can be created below it.
  ASSERT_TRUE(platform::WriteFileAtomically(root / "Blocked", "x"));
  SettingsStore store(root.path(), "Blocked\\Game");
  EXPECT_FALSE(store.WriteNumber("Value", 1));
  EXPECT_FALSE(store.ReadNumber("Value"));
  EXPECT_EQ(*platform::ReadWholeFile(root / "Blocked"), "x");
}

TEST(SettingsStore, WriteReplacesTheFileAtomically) {
  TempFolder root;
  SettingsStore store(root.path(), "Game");
  ASSERT_TRUE(store.WriteNumber("A", 1));
  struct stat before {};
  ASSERT_EQ(stat(store.FilePath().c_str(), &before), 0);
  ASSERT_TRUE(store.WriteNumber("B", 2));
  struct stat after {};
  ASSERT_EQ(stat(store.FilePath().c_str(), &after), 0);
  EXPECT_NE(before.st_ino, after.st_ino) << "a new file is renamed over the old one";
  EXPECT_EQ(store.ReadNumber("A"), 1u);
  // No temporary files are left behind.
  int entries = 0;
  for (auto& e : std::filesystem::directory_iterator(root.path())) {
    (void)e;
    ++entries;
  }
  EXPECT_EQ(entries, 1);
}

}  // namespace
