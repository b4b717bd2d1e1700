// The kernel's level archives: descriptions and pictures of a level come from the current set's
// archive, and clearing a level frees them and makes the level registries again.
#include <gtest/gtest.h>

#include "engine/reflect/component_stream.h"
#include "engine/registry/tests/registry_fixture.h"

namespace gp {
namespace {

using testing::Archive;
using testing::RegistryFixture;
using testing::SheetBmp;

// A level archive whose class 12 ("Ball") animations all use `sheet`, with that sheet's picture.
std::unique_ptr<TGPResource> LevelSet(const std::string& sheet, uint32_t shade) {
  std::string six;
  for (int i = 1; i <= kSlidesPerObject; ++i) {
    TOneSlide slide;
    slide.IDName = 12;
    slide.IDCondition = i;
    slide.IDSlide = sheet;
    TOneSlide defaults;
    TMemoryStream s;
    reflect::WriteComponentRecord(s, reflect::CaptureRecord(slide, &defaults));
    six += s.Bytes();
  }
  gpr::ArchiveWriter w;
  w.Add("Classes_Unit", "Ball", six);
  w.Add("BMP_Unit", "Ball_Birth", SheetBmp(8, 8, shade));
  w.Add("BMP_Effects", "Boom", SheetBmp(8, 8, shade));
  return Archive(w);
}

TEST(LevelArchives, ClearLevelFreesThemAndMakesTheLevelRegistriesAgain) {
  RegistryFixture f;
  TGPKernel& k = f.Kernel();
  ASSERT_NE(k.PanelRegistry(), nullptr);
  ASSERT_NE(k.FormsRegistry(), nullptr);
  k.SetLevelArchives(LevelSet("First", 0x110000), LevelSet("Spare", 0));
  TOneEffects boom;
  boom.IDClasse = "Boom";
  ASSERT_NE(k.EffectsRegistry()->Find(&boom), nullptr);
  IImageRegistry* forms = k.FormsRegistry();

  k.ClearLevel();
  EXPECT_EQ(k.LevelArchive(0), nullptr);
  EXPECT_EQ(k.LevelArchive(1), nullptr);
  EXPECT_EQ(f.Registry(k.EffectsRegistry()).Count(), 0);  // a new, empty registry
  EXPECT_EQ(k.FormsRegistry(), forms);                    // kept for the whole run
  // No level archive now: the sheet is sought in the resource folder, which has none.
  EXPECT_THROW(k.EffectsRegistry()->Find(&boom), EFOpenError);
  EXPECT_EQ(boom.IDClasse, "");
}

TEST(LevelArchives, DescriptionsComeFromTheCurrentSetOnly) {
  RegistryFixture f;
  TGPKernel& k = f.Kernel();
  k.SetLevelArchives(LevelSet("First", 0x110000));
  TStructureSlide* first = ObjectClasses().objectAnimations(&k, 12);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->slides[0].IDSlide, "First");

  k.ClearLevel();
  k.SetLevelArchives(LevelSet("Second", 0x220000));
  TStructureSlide* second = ObjectClasses().objectAnimations(&k, 12);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->slides[0].IDSlide, "Second");
  // And its picture from the second set's archive.
  TDXRegisterAnimate nation(&k, TImageRegistryKind::kAnimate);
  TPictureCollectionItem* sheet = nation.Find(&second->slides[0]);
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->Surface()->Pixel(0, 0), 0x220000u);
}

}  // namespace
}  // namespace gp
