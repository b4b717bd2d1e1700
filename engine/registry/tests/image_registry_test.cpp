// The image registries: look-ups by name from a fixture archive or the resource folder, missing
// keys, loading state, widget pictures, drawing and restoring after a loss.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/draw/draw_device.h"
#include "engine/draw/dx_form.h"
#include "engine/registry/tests/registry_fixture.h"
#include "engine/util/constants.h"
#include "platform/folders.h"

namespace gp {
namespace {

using testing::Archive;
using testing::RegistryFixture;
using testing::SheetBmp;

struct Registries : ::testing::Test, RegistryFixture {
  void SetUp() override {
    gpr::ArchiveWriter level;
    level.Add("BMP_Unit", "Ball_Move", SheetBmp(64, 32));
    level.Add("BMP_MapElement", "Stone", SheetBmp(64, 64, 0x200000));
    level.Add("BMP_Effects", "Boom", SheetBmp(48, 16));
    level.Add("BMP_Effects", "Broken", "BMxxxx");
    level.Add("BMP_Font", "Digits", SheetBmp(40, 10));
    level.Add("BMP_Interface", "Digits", SheetBmp(20, 20, 0x300000));
    Kernel().SetLevelArchives(Archive(level));
    gpr::ArchiveWriter game;
    game.Add("BMP_Cursors", "Arrow", SheetBmp(32, 16));
    game.Add("BMP", "Menu", SheetBmp(100, 40));
    gameArchive = Archive(game);
    Kernel().gameArchive = gameArchive.get();
  }
  std::unique_ptr<TGPResource> gameArchive;
};

TEST_F(Registries, ObjectSheetsComeByClassNameAndStateAndAreKept) {
  TDXRegisterAnimate nation(&Kernel(), TImageRegistryKind::kAnimate);
  TOneSlide slide;
  slide.IDName = 12;
  slide.IDCondition = 4;
  slide.IDSlide = "BallMove";
  slide.PatternWidth = slide.PatternHeight = 32;
  TPictureCollectionItem* sheet = nation.Find(&slide);
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->Name(), "BallMove");
  EXPECT_EQ(sheet->FrameCount(), 2);
  EXPECT_TRUE(sheet->Surface()->Transparent());
  EXPECT_EQ(nation.RecordOf(sheet)->item, "Ball_Move");
  // A second look-up needs no archive.
  Kernel().SetLevelArchives(nullptr);
  EXPECT_EQ(nation.Find(&slide), sheet);
  EXPECT_EQ(nation.Count(), 1);
  // Frame 1 drawn at (10, 20) of the back surface.
  nation.DrawFrame(sheet, 1, 10, 20);
  EXPECT_EQ(back.Pixel(10, 20), sheet->Surface()->Pixel(32, 0));
  EXPECT_EQ(back.Pixel(41, 51), sheet->Surface()->Pixel(63, 31));
}

TEST_F(Registries, MissingItemsMarkTheirKeys) {
  TDXRegisterAnimate nation(&Kernel(), TImageRegistryKind::kAnimate);
  TOneSlide slide;
  slide.IDName = 12;
  slide.IDCondition = 5;  // "Ball_Attack" is not in the archive
  slide.IDSlide = "BallAttack";
  EXPECT_EQ(nation.Find(&slide), nullptr);
  EXPECT_EQ(slide.IDName, -1);

  auto* effects = &Registry(Kernel().EffectsRegistry());
  TOneEffects gone;
  gone.IDClasse = "Smoke";
  EXPECT_EQ(effects->Find(&gone), nullptr);
  EXPECT_EQ(gone.IDClasse, "");
  EXPECT_EQ(effects->Count(), 0);
  // A damaged picture: the key is marked, the entry freed, the error passed on.
  TOneEffects broken;
  broken.IDClasse = "Broken";
  EXPECT_THROW(effects->Find(&broken), EDirectDrawSurfaceError);
  EXPECT_EQ(broken.IDClasse, "");
  EXPECT_EQ(effects->Count(), 0);

  auto cursors = MakeImageRegistry(&Kernel(), TImageRegistryKind::kCursor);
  TOneCursor cursor;
  cursor.IDClasse = "Hand";
  try {
    cursors->Find(&cursor);
    FAIL();
  } catch (const ERegisterCursor& e) {
    EXPECT_STREQ(e.what(), "Hand cannot be made");
  }
  EXPECT_EQ(cursors->Find(&cursor), nullptr);  // marked: asked no more
}

TEST_F(Registries, EveryKindReadsItsOwnCollection) {
  TOneCursor arrow;
  arrow.IDClasse = "Arrow";
  arrow.PatternWidth = arrow.PatternHeight = 16;
  auto cursors = MakeImageRegistry(&Kernel(), TImageRegistryKind::kCursor);
  ASSERT_NE(cursors->Find(&arrow), nullptr);
  EXPECT_EQ(cursors->Find(&arrow)->FrameCount(), 2);

  TOneSlide stone;
  stone.IDName = 3;
  stone.IDSlide = "Stone";
  auto elements = MakeImageRegistry(&Kernel(), TImageRegistryKind::kElement);
  ASSERT_NE(elements->Find(&stone), nullptr);
  EXPECT_FALSE(elements->Find(&stone)->Surface()->Transparent());

  // Font lines and panels of one name come from their own collections.
  TLineFont font;
  font.IDClasse = "Digits";
  font.PatternWidth = font.PatternHeight = 10;
  TOneInterface panel;
  panel.IDClasse = "Digits";
  auto fonts = MakeImageRegistry(&Kernel(), TImageRegistryKind::kPanel);
  auto panels = MakeImageRegistry(&Kernel(), TImageRegistryKind::kPanel);
  ASSERT_NE(fonts->Find(&font), nullptr);
  ASSERT_NE(panels->Find(&panel), nullptr);
  EXPECT_EQ(fonts->Find(&font)->FrameCount(), 4);
  EXPECT_EQ(panels->Find(&panel)->Surface()->Pixel(0, 0), 0x300000u);

  TOneEffects boom;
  boom.IDClasse = "Boom";
  boom.PatternWidth = boom.PatternHeight = 16;
  ASSERT_NE(Kernel().EffectsRegistry()->Find(&boom), nullptr);
  EXPECT_EQ(Kernel().EffectsRegistry()->Find(&boom)->FrameCount(), 3);
}

TEST_F(Registries, NothingLoadsWhileTheKernelLoads) {
  Kernel().SetState(kStateLoading);
  TOneEffects boom;
  boom.IDClasse = "Boom";
  std::string paint = "Menu";
  TWidgetPicture w{&paint};
  EXPECT_EQ(Kernel().EffectsRegistry()->Find(&boom), nullptr);
  EXPECT_EQ(Kernel().FormsRegistry()->GetWidgetPicture(w, true), nullptr);
  EXPECT_EQ(Registry(Kernel().EffectsRegistry()).Count(), 0);
  EXPECT_EQ(boom.IDClasse, "Boom");
  EXPECT_EQ(paint, "Menu");
}

TEST_F(Registries, WidgetPicturesByPaintAndByName) {
  IImageRegistry* forms = Kernel().FormsRegistry();
  std::string paint = "Menu";
  TWidgetPicture w{&paint, 50, 40, true, RGBColor(1, 2, 3)};
  EXPECT_EQ(forms->GetWidgetPicture(w, false), nullptr);  // only looked up
  TPictureCollectionItem* menu = forms->GetWidgetPicture(w, true);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->FrameCount(), 2);
  EXPECT_EQ(menu->Surface()->ColorKey(), 0x010203u);
  EXPECT_EQ(forms->GetNamedPicture("Menu", w, false), menu);
  EXPECT_EQ(forms->GetButtonPicture("Menu", 0), menu);  // the same name is the same entry

  std::string missing = "Options";
  TWidgetPicture m{&missing};
  EXPECT_EQ(forms->GetWidgetPicture(m, true), nullptr);
  EXPECT_EQ(missing, "");
  EXPECT_EQ(forms->GetButtonPicture("Nothing", 0), nullptr);

  forms->Release(menu);
  EXPECT_EQ(forms->GetWidgetPicture(w, false), nullptr);
  EXPECT_EQ(paint, "Menu");
}

TEST_F(Registries, WithoutArchivesPicturesComeFromTheResourceFolders) {
  const auto dir = std::filesystem::temp_directory_path() / ("gp_reg_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "Resource" / "Forms");
  std::ofstream(dir / "Resource" / "Ball_Move.BMP", std::ios::binary) << SheetBmp(64, 32);
  std::ofstream(dir / "Resource" / "Forms" / "Menu.bmp", std::ios::binary) << SheetBmp(10, 10);
  std::ofstream(dir / "Resource" / "Photo.BMP", std::ios::binary) << SheetBmp(30, 30);
  SetResourceFolders(dir.string() + "/");
  Kernel().SetLevelArchives(nullptr);
  Kernel().gameArchive = nullptr;

  TDXRegisterAnimate nation(&Kernel(), TImageRegistryKind::kAnimate);
  TOneSlide slide;
  slide.IDName = 12;
  slide.IDCondition = 4;
  slide.IDSlide = "BallMove";
  slide.PatternWidth = slide.PatternHeight = 32;
  ASSERT_NE(nation.Find(&slide), nullptr);
  EXPECT_EQ(nation.Find(&slide)->FrameCount(), 2);

  std::string paint = "Menu";  // found case-insensitively
  TWidgetPicture w{&paint};
  EXPECT_NE(Kernel().FormsRegistry()->GetWidgetPicture(w, true), nullptr);
  // File images: one the game wrote comes from its folder, any other still from the resource folder.
  std::filesystem::create_directories(dir / "Written");
  std::ofstream(dir / "Written" / "Preview.BMP", std::ios::binary) << SheetBmp(20, 20);
  SetWrittenFolder((dir / "Written").string());
  std::string photo = "Photo";
  TWidgetPicture image{&photo};
  TPictureCollectionItem* picture = Kernel().FormsRegistry()->GetImagePicture(image, true, true);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->FrameCount(), 1);
  std::string preview = "Preview";
  TWidgetPicture written{&preview};
  EXPECT_NE(Kernel().FormsRegistry()->GetImagePicture(written, true, true), nullptr);
  SetWrittenFolder("");

  // A missing file: the key is marked and the open error passed on; names leaving the folder
  // are refused the same way.
  slide.IDCondition = 6;
  slide.IDSlide = "BallDeath";
  EXPECT_THROW(nation.Find(&slide), EFOpenError);
  EXPECT_EQ(slide.IDName, -1);
  std::string escape = "../Photo";
  TWidgetPicture bad{&escape};
  EXPECT_THROW(Kernel().FormsRegistry()->GetWidgetPicture(bad, true), EPictureCollectionItemError);
  EXPECT_EQ(escape, "");
  std::filesystem::remove_all(dir);
  SetResourceFolders(platform::ProgramFolder());
}

TEST(RegistryRestore, LostSheetsAreDrawnAgainFromTheirArchive) {
  platform::FakeDisplay display;
  T_DXForm form(display, 800, 600);
  TGPDraw draw;
  draw.SetUpDevice(&form, 800, 600);
  ObjectClasses().makeImageRegistry = MakeImageRegistry;
  platform::FakeClock clock(0);
  TKernelDevices d;
  d.draw = &draw;
  d.clock = &clock;
  d.startTimerThread = false;
  {
    TGPKernel kernel(d);
    gpr::ArchiveWriter level;
    level.Add("BMP_Effects", "Boom", SheetBmp(16, 16));
    kernel.SetLevelArchives(Archive(level));
    TOneEffects boom;
    boom.IDClasse = "Boom";
    TPictureCollectionItem* sheet = kernel.EffectsRegistry()->Find(&boom);
    ASSERT_NE(sheet, nullptr);
    const uint32_t before = sheet->Surface()->Pixel(5, 5);
    ASSERT_NE(before, 0u);

    draw.LoseSurfaces();
    ASSERT_TRUE(draw.RestoreSurfaces());
    EXPECT_EQ(sheet->Surface()->Pixel(5, 5), before);

    // The archive is gone: the restore error leaves RestoreSurfaces.
    kernel.SetLevelArchives(nullptr);
    draw.LoseSurfaces();
    try {
      draw.RestoreSurfaces();
      FAIL();
    } catch (const ERestoreCallBack& e) {
      EXPECT_STREQ(e.what(), "Не в состоянии восстановить ресурс Boom. Отсутствует ссылка на поток.");
    }
  }
  ResetObjectClasses();
}

}  // namespace
}  // namespace gp
