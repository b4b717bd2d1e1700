#include "engine/data/level_stream.h"

#include <gtest/gtest.h>

#include "engine/data/resource.h"

namespace gp {
namespace {

TStructureOfLevel SampleLevel(int32_t id) {
  TStructureOfLevel level;
  level.levelId = id;
  level.ballSpeed = {1, 1.25, 1.5, 1.75, 2, 2.5};
  level.prizeChance = 30;
  level.spawnChance = 5;
  TStructurNation& balls = level.nations.FindOrAdd(2);
  TGPGObj& d = balls.AddDescription(12);
  d.MinSpeed = 6;
  d.MaxSpeedUp = 0.75;
  d.IDWeapon = "3\r\n5";
  d.defaultOrderType = 3;
  level.nations.FindOrAdd(3).AddDescription(40);
  level.name = "Level " + std::to_string(id);
  level.elements = {{7, 0}, {1, 2}};
  level.ballLimit = 5;
  level.weaponGaugeMax = 99;
  return level;
}

std::string SampleSet(int32_t version, const std::vector<int32_t>& keys, const std::string& name = "Set") {
  TRecordInterfaceGame ui;
  ui.name = name;
  ui.hudFlag = 1;
  ui.x = 10;
  ui.width = 640;
  THierarchyOfInterface panel;
  panel.classId = 4;
  panel.name = "top";
  panel.children.push_back({5, {1, 2, 3, 4, 5, 6}, "child", {}});
  ui.panels = {panel};
  ui.texts = {"a", "b"};
  TIdentification id;
  id.text1 = "tool";
  std::vector<TStructureOfLevel> levels;
  for (size_t i = 0; i < keys.size(); ++i) levels.push_back(SampleLevel(static_cast<int32_t>(i + 1)));
  return WriteLevelSet(TLevelHeader::Make("ZQK", version, "My caption", "", "set1.gpr"), ui, id, keys,
                       std::vector<uint8_t>(keys.size(), 7), levels);
}

std::unique_ptr<TLevelStream> Read(const std::string& bytes, TLevelHeader& header, TMissionStream*& keep) {
  keep = new TMissionStream(std::make_unique<TMemoryStream>(bytes));
  return std::make_unique<TLevelStream>("", keep, header, fm::OpenRead);
}

TEST(LevelStream, HeaderVersionAndCaption) {
  struct Case {
    std::string signature;
    int32_t version;
    int32_t status;
  } cases[] = {{"ZQK", 11, 0}, {"ZQK", 10, -1}, {"ZQX", 11, -1}, {"ZQ", 11, -1}};
  for (const Case& c : cases) {
    std::string bytes = SampleSet(11, {1});
    TLevelHeader wrong = TLevelHeader::Make(c.signature, c.version, "");
    std::copy(wrong.bytes.begin(), wrong.bytes.begin() + 12, bytes.begin());
    TLevelHeader header = TLevelHeader::Make("ZQK", 0, "");
    TMissionStream* stream;
    auto reader = Read(bytes, header, stream);
    std::unique_ptr<TMissionStream> owner(stream);
    EXPECT_EQ(reader->Status(), c.status) << c.signature << c.version;
    if (c.status == 0) {
      EXPECT_EQ(header.Caption(), "My caption");
      EXPECT_EQ(header.CompanionArchive(), "set1.gpr");
      EXPECT_EQ(stream->Version(), 11);
    } else {
      EXPECT_EQ(header.Caption(), "");
      EXPECT_EQ(reader->GetLevelCount(), 0);
    }
  }
}

TEST(LevelStream, InterfaceRecordAndDuplicateKeys) {
  TLevelHeader header = TLevelHeader::Make("ZQK", 0, "");
  TMissionStream* stream;
  auto reader = Read(SampleSet(11, {5, 7, 5}), header, stream);
  std::unique_ptr<TMissionStream> owner(stream);
  ASSERT_EQ(reader->Status(), 0);
  const auto& ui = reader->Interface();
  EXPECT_EQ(ui.name, "Set");
  EXPECT_EQ(ui.width, 640);
  ASSERT_EQ(ui.panels.size(), 1u);
  EXPECT_EQ(ui.panels[0].children[0].name, "child");
  EXPECT_EQ(ui.panels[0].children[0].values[5], 6);
  EXPECT_EQ(ui.texts, (std::vector<std::string>{"a", "b"}));
  // Keys 5, 7, 5: two slots, slot 0 holds the third entry (level 3).
  ASSERT_EQ(reader->GetLevelCount(), 2);
  EXPECT_EQ(reader->ReadLevel(0)->levelId, 3);
  EXPECT_EQ(reader->ReadLevel(1)->levelId, 2);
  EXPECT_THROW(reader->ReadLevel(2), EListError);
  EXPECT_THROW(reader->ReadLevel(-1), EListError);
}

TEST(LevelStream, LevelRecordFieldsAndIndependentReads) {
  TLevelHeader header = TLevelHeader::Make("ZQK", 0, "");
  TMissionStream* stream;
  auto reader = Read(SampleSet(11, {1}), header, stream);
  std::unique_ptr<TMissionStream> owner(stream);
  auto a = reader->ReadLevel(0);
  auto b = reader->ReadLevel(0);
  ASSERT_NE(a.get(), b.get());
  EXPECT_EQ(a->flag, 7);
  EXPECT_EQ(a->ballSpeed[5], 2.5);
  EXPECT_EQ(a->name, "Level 1");
  EXPECT_EQ(a->GetItem(0).a, 7);
  EXPECT_THROW(a->GetItem(2), EListError);
  EXPECT_EQ(a->ballLimit, 5);
  EXPECT_EQ(a->weaponGaugeMax, 99);
  TStructurNation& balls = a->nations.FindOrAdd(2);
  ASSERT_EQ(balls.GetCount(), 1);
  EXPECT_EQ(balls.Item(0).MinSpeed, 6);
  EXPECT_EQ(balls.Item(0).IDWeapon, "3\r\n5");
  EXPECT_EQ(balls.Item(0).defaultOrderType, 3);
  EXPECT_EQ(a->nations.nations.size(), 2u);
  a->nations.FindOrAdd(9);
  EXPECT_EQ(a->nations.nations.size(), 3u);
  EXPECT_EQ(b->nations.nations.size(), 2u);
  // Size matches the bytes written.
  TMemoryStream s;
  b->Write(s);
  EXPECT_EQ(static_cast<size_t>(s.Size()), b->Size());
}

TEST(LevelStream, BallLimitBelowTwoReadsAsTwo) {
  for (int32_t stored : {0, 1, -4}) {
    TStructureOfLevel level = SampleLevel(1);
    level.ballLimit = stored;
    TMemoryStream s;
    level.Write(s);
    s.SetPosition(0);
    TStructureOfLevel back;
    back.Read(s);
    EXPECT_EQ(back.ballLimit, 2);
  }
}

TEST(LevelStream, TruncatedDataReadsAsZeroOrEmpty) {
  TStructureOfLevel level = SampleLevel(1);
  TMemoryStream full;
  level.Write(full);
  for (size_t cut : {size_t(0), size_t(3), size_t(60), size_t(100), full.Bytes().size() - 10}) {
    TMemoryStream s(full.Bytes().substr(0, cut));
    TStructureOfLevel back;
    back.Read(s);
    EXPECT_EQ(back.weaponGaugeMax, 0) << cut;
  }
  // Counts far beyond the data stop at its end.
  TMemoryStream huge;
  huge.WriteBytes(std::string(84 - 8, '\0'));
  huge.WriteInt32(0x7FFFFFFF);
  huge.WriteInt32(1);
  huge.WriteInt32(0x7FFFFFFF);
  huge.SetPosition(0);
  TStructureOfLevel back;
  back.Read(huge);
  EXPECT_LE(back.nations.nations.size(), 1u);
}

TEST(LevelStream, EmptySetNameRaises) {
  TLevelHeader header = TLevelHeader::Make("ZQK", 0, "");
  TMissionStream* stream;
  std::string bytes = SampleSet(11, {1}, "");
  try {
    auto reader = Read(bytes, header, stream);
    ADD_FAILURE();
  } catch (const EFLReadTextures& e) {
    EXPECT_STREQ(e.what(), "Ошибка заголовка файла %s.");
  }
  delete stream;
}

TEST(LevelStream, DeepPanelNestingIsRefused) {
  TMemoryStream s;
  WriteLongString(s, "Set");
  s.WriteBytes(std::string(2 + 20, '\0'));
  s.WriteInt32(1);
  for (int i = 0; i < 100; ++i) {
    s.WriteBytes(std::string(28, '\0'));
    WriteLongString(s, "p");
    s.WriteInt32(1);
  }
  s.SetPosition(0);
  TRecordInterfaceGame ui;
  EXPECT_THROW(ui.Read(s, 11), EReadError);
}

}  // namespace
}  // namespace gp
