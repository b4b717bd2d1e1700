#include "engine/data/class_lists.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/data/animation.h"
#include "engine/data/resource.h"
#include "engine/reflect/component_stream.h"
#include "engine/util/constants.h"
#include "temp_folder.h"
#include "tools/gpr/archive_writer.h"

namespace gp {
namespace {

std::string Lists(const std::vector<std::vector<std::string>>& lists, double version = 1.2) {
  TMemoryStream s;
  s.WriteBuffer("GP_R", 5);
  s.WriteDouble(version);
  for (const auto& list : lists) {
    for (const auto& name : list) WriteLongString(s, name);
    s.WriteInt32(kClassListEnd);
  }
  return s.Bytes();
}

TEST(ClassLists, HeaderAndListCases) {
  ClassLists lists;
  TMemoryStream empty(Lists({{}, {}, {}, {}, {}}));
  EXPECT_EQ(ReadClassLists(empty, lists), 0);
  EXPECT_TRUE(lists.units[0].empty());
  TMemoryStream version(Lists({{}, {}, {}, {}, {}}, 1.25));
  EXPECT_THROW(LoadClassLists("", &version, lists), EFLReadHeder);
  std::string badSig = Lists({{}, {}, {}, {}, {}});
  badSig[1] = 'X';
  TMemoryStream sig(badSig);
  EXPECT_EQ(ReadClassLists(sig, lists), -2);
  try {
    TMemoryStream again(badSig);
    LoadClassLists("", &again, lists);
    ADD_FAILURE();
  } catch (const EFLReadHeder& e) {
    EXPECT_STREQ(e.what(), "Ошибка загрузки списка классов");
  }
  // Lengths 4, 0, 5: the empty name takes no entry.
  TMemoryStream s(Lists({{"Ball", "", "Brick"}, {"Wall"}, {}, {"Boom"}, {}}));
  EXPECT_EQ(ReadClassLists(s, lists), 0);
  EXPECT_EQ(ClassName(lists.units, 1), "Ball");
  EXPECT_EQ(ClassName(lists.units, 2), "Brick");
  EXPECT_EQ(ClassName(lists.units, 3), "");
  EXPECT_EQ(ClassName(lists.units, 0), "");
  EXPECT_EQ(ClassName(lists.units, 167), "");
  EXPECT_EQ(ClassName(lists.elements, 1), "Wall");
  EXPECT_EQ(ClassName(lists.effects, 1), "Boom");
}

TEST(ClassLists, DamageNeverHangsOrOverflows) {
  ClassLists lists;
  std::string noEnd = Lists({{"Ball"}}).substr(0, 13 + 8);  // the end marker is missing
  TMemoryStream a(noEnd);
  EXPECT_THROW(ReadClassLists(a, lists), EReadError);
  TMemoryStream b(Lists({}).substr(0, 13) + std::string("\xff\xff\xff\x7f", 4));
  EXPECT_THROW(ReadClassLists(b, lists), EReadError);
  std::vector<std::string> many(200, "x");
  TMemoryStream c(Lists({many, {}, {}, {}, {}}));
  EXPECT_EQ(ReadClassLists(c, lists), 0);  // names beyond the capacity are dropped
  EXPECT_EQ(lists.units[165], "x");
}

TEST(ClassLists, WriterRoundTrips) {
  ClassLists lists;
  lists.units[0] = "Paddle";
  lists.units[1] = "Ball";
  lists.cursors[0] = "Arrow";
  std::string bytes = WriteClassLists(lists);
  ClassLists back;
  TMemoryStream s(bytes);
  ASSERT_EQ(ReadClassLists(s, back), 0);
  EXPECT_EQ(back.units[1], "Ball");
  EXPECT_EQ(back.cursors[0], "Arrow");
  EXPECT_EQ(WriteClassLists(back), bytes);
  lists.units[5] = "Gap";
  EXPECT_THROW(WriteClassLists(lists), EWriteError);
}

std::string SlideRecord(int32_t id, const std::string& sheet) {
  TOneSlide slide;
  slide.IDName = id;
  slide.IDSlide = sheet;
  slide.StyleAniSprite = TStyleAniSprite::swOnce;
  slide.WTicksPerChange = 3;
  TOneSlide defaults;
  TMemoryStream s;
  reflect::WriteComponentRecord(s, reflect::CaptureRecord(slide, &defaults));
  return s.Bytes();
}

std::string EffectRecord(int32_t id) {
  TOneEffects e;
  e.IDName = id;
  e.fiReal = 0.5;
  e.StyleImposition = TStyleImposition::siOffset;
  TMemoryStream s;
  reflect::WriteComponentRecord(s, reflect::CaptureRecord(e));
  return s.Bytes();
}

TEST(Animations, LoadedOnceFromTheLevelArchive) {
  gpr::ArchiveWriter w;
  std::string six;
  for (int i = 1; i <= 6; ++i) six += SlideRecord(i, "Sheet" + std::to_string(i));
  w.Add("Classes_Unit", "Ball", six);
  w.Add("Classes_Effects", "Boom", EffectRecord(3));
  w.Add("Classes_Effects", "Bad", "\x05");
  w.Add("Cursors", "Arrow", EffectRecord(1));
  TGPResource archive(std::make_unique<TMemoryStream>(w.Build()));
  ASSERT_EQ(archive.Status(), 0);
  ClassLists names;
  names.units[11] = "Ball";
  names.effects[0] = "Boom";
  names.effects[1] = "Bad";
  AnimationLists lists;
  lists.classLists = &names;
  AnimationSource source{&archive, &archive};

  TStructureSlide* first = lists.FindObjectAnimations(&source, 12);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->loaded);
  EXPECT_EQ(first->slides[5].IDSlide, "Sheet6");
  EXPECT_EQ(first->slides[0].StyleAniSprite, TStyleAniSprite::swOnce);
  EXPECT_EQ(first->slides[0].IDWav, -1);  // constructor value kept
  EXPECT_EQ(lists.FindObjectAnimations(&source, 12), first);
  EXPECT_EQ(lists.ObjectCount(), 1u);
  EXPECT_EQ(lists.FindObjectAnimations(&source, 0), nullptr);
  EXPECT_EQ(lists.FindObjectAnimations(&source, 167), nullptr);
  EXPECT_EQ(lists.FindObjectAnimations(&source, 13), nullptr);  // no name

  // The stored effect names IDName 3, not 1: a later look-up of class 1 loads it again.
  TOneEffects* boom = lists.FindEffect(&source, 1);
  ASSERT_NE(boom, nullptr);
  EXPECT_EQ(boom->IDName, 3);
  EXPECT_EQ(boom->fiReal, 0.5);
  EXPECT_EQ(boom->StyleImposition, TStyleImposition::siOffset);
  lists.FindEffect(&source, 1);
  EXPECT_EQ(lists.EffectCount(), 2u);
  EXPECT_EQ(lists.FindEffect(&source, 2), nullptr);  // damaged record: nothing
  lists.Clear();
  EXPECT_EQ(lists.ObjectCount(), 0u);
  EXPECT_EQ(lists.EffectCount(), 0u);
  EXPECT_THROW(lists.Object(0), EListError);
}

TEST(Animations, WithoutKernelFromSafeFileNamesOnly) {
  TempFolder temp;
  const std::filesystem::path dir = temp.path();
  std::filesystem::create_directories(dir / "Resource");
  SetResourceFolders(dir.string());
  std::ofstream(dir / "Resource" / "wall.se", std::ios::binary) << SlideRecord(1, "WallSheet");
  ClassLists names;
  names.elements[0] = "WALL";  // found ignoring case
  names.elements[1] = "../wall";
  AnimationLists lists;
  lists.classLists = &names;
  TElementSlide* wall = lists.FindElementAnimation(nullptr, 1);
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(wall->slide.IDSlide, "WallSheet");
  EXPECT_EQ(lists.FindElementAnimation(nullptr, 2), nullptr);
  EXPECT_EQ(lists.FindElementAnimation(nullptr, 18), nullptr);
}

TEST(Animations, ObjectReadErrorsPropagate) {
  gpr::ArchiveWriter w;
  w.Add("Classes_Unit", "Ball", SlideRecord(1, "only one"));
  TGPResource archive(std::make_unique<TMemoryStream>(w.Build()));
  ClassLists names;
  names.units[0] = "Ball";
  AnimationLists lists;
  lists.classLists = &names;
  AnimationSource source{&archive, &archive};
  EXPECT_THROW(lists.FindObjectAnimations(&source, 1), EReadError);
  EXPECT_EQ(lists.ObjectCount(), 0u);
}

}  // namespace
}  // namespace gp
