#include "brickgame/panels/saved_games.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "temp_folder.h"

namespace glendrix {
namespace {

PlayerRecord Sample(const std::string& name, int level) {
  PlayerRecord r;
  r.used = true;
  r.playerName = name;
  r.subjectFile = "Classic.lv";
  r.subjectName = "Classic";
  r.difficulty = 2;
  r.level = level;
  r.lives = 3;
  r.score = 12345;
  r.ballSpeedFactor = 1.25;
  r.rank = 4;
  r.medals[0] = 7;
  r.prizes[10] = 2;
  return r;
}

TEST(PlayerRecord, RoundTripsAndClipsNames) {
  PlayerRecord r = Sample("a name longer than twenty characters", 5);
  const auto bytes = EncodePlayerRecord(r);
  EXPECT_EQ(bytes[0], 1);
  EXPECT_EQ(bytes[21], 0);  // the name's terminating 0
  EXPECT_EQ(bytes[64], 2);
  EXPECT_EQ(bytes[92], 7);
  EXPECT_EQ(bytes[93], kEmptyMedal);
  const PlayerRecord back = DecodePlayerRecord(bytes.data());
  EXPECT_EQ(back.playerName, "a name longer than t");
  EXPECT_EQ(back.subjectFile, "Classic.lv");
  EXPECT_EQ(back.score, 12345);
  EXPECT_EQ(back.ballSpeedFactor, 1.25);
  EXPECT_EQ(back.prizes, r.prizes);
  std::array<uint8_t, kPlayerRecordSize> unterminated{};
  unterminated.fill('x');
  EXPECT_EQ(DecodePlayerRecord(unterminated.data()).playerName.size(), 20u);
}

TEST(SavedGames, SlotsRoundTripAndStayApart) {
  TempFolder temp;
  SavedGames saves(temp / "saves.gpr");
  EXPECT_FALSE(saves.ReadSlot(1));
  ASSERT_TRUE(saves.Write(2, Sample("Ann", 3), "BMpicture"));
  ASSERT_TRUE(saves.Write(6, Sample("Bob", 9), ""));
  auto slots = saves.Read();
  EXPECT_FALSE(slots[0]);
  ASSERT_TRUE(slots[1]);
  EXPECT_EQ(slots[1]->record.playerName, "Ann");
  EXPECT_EQ(slots[1]->picture.substr(0, 9), "BMpicture");
  ASSERT_TRUE(slots[5]);
  EXPECT_EQ(slots[5]->record.level, 9);
  EXPECT_FALSE(saves.ReadSlot(0));
  EXPECT_FALSE(saves.ReadSlot(7));
  PlayerRecord unused = Sample("Cid", 1);
  unused.used = false;
  ASSERT_TRUE(saves.Write(3, unused, ""));
  EXPECT_FALSE(saves.ReadSlot(3));  // a record whose first byte is 0 is an empty slot
}

TEST(SavedGames, ADamagedArchiveIsMovedAsideNotDeleted) {
  TempFolder temp;
  const std::string path = temp / "saves.gpr";
  SavedGames saves(path);
  ASSERT_TRUE(saves.Write(1, Sample("Ann", 3), ""));
  std::filesystem::resize_file(path, 30);  // cut inside its directory
  bool damaged = false;
  auto slots = saves.Read(&damaged);
  EXPECT_TRUE(damaged);
  EXPECT_FALSE(slots[0]);
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(std::filesystem::exists(path + ".damaged"));
}

TEST(SavedGames, NamesAndSlotsOfControls) {
  EXPECT_EQ(SafeFileName("Save_1_../../etc x"), "Save_1_______etc_x");
  EXPECT_EQ(SafeFileName(""), "_");
  EXPECT_EQ(SlotOfControl("Im_Load_6"), 6);
  EXPECT_EQ(SlotOfControl("Im_Load_7"), 0);
  EXPECT_EQ(SlotOfControl(""), 0);
}

}  // namespace
}  // namespace glendrix
