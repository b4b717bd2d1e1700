// A whole frame headless: the kernel draws its mouse cursor, whose description and sheet come from
// a fixture game archive, through the real registry onto a back surface; a recording wrapper
// logs every frame drawn as (sheet, frame, x, y).
#include <gtest/gtest.h>

#include "engine/reflect/component_stream.h"
#include "engine/registry/tests/registry_fixture.h"
#include "engine/world/mouse.h"

namespace gp {
namespace {

using testing::Archive;
using testing::SheetBmp;

// Logs "draw <sheet> frame <n> at <x>,<y>", then draws through the real registry.
class TLoggedRegistry : public IImageRegistry {
 public:
  TLoggedRegistry(fakes::TCallLog& log, std::unique_ptr<IImageRegistry> inner) : log_(log), inner_(std::move(inner)) {}
  TPictureCollectionItem* Find(reflect::TComponent* description) override { return inner_->Find(description); }
  void DrawFrame(TPictureCollectionItem* item, int frame, int x, int y) override {
    log_.Add("draw " + (item != nullptr ? item->Name() : std::string("-")) + " frame " + std::to_string(frame) +
             " at " + std::to_string(x) + "," + std::to_string(y));
    inner_->DrawFrame(item, frame, x, y);
  }

 private:
  fakes::TCallLog& log_;
  std::unique_ptr<IImageRegistry> inner_;
};

TEST(KernelFrame, TheCursorDrawsItsSheetFromTheGameArchive) {
  fakes::TCallLog images;
  testing::RegistryFixture f;
  ObjectClasses().makeImageRegistry = [&images](TGPKernel* k, TImageRegistryKind kind) {
    return std::make_unique<TLoggedRegistry>(images, MakeImageRegistry(k, kind));
  };
  GlobalClassLists().cursors[0] = "Arrow";
  TOneCursor arrow;
  arrow.IDName = 1;
  arrow.IDClasse = "ArrowSheet";
  arrow.PatternWidth = arrow.PatternHeight = 16;
  arrow.LinesWidth = 2;
  arrow.OffsetX = 2;
  arrow.OffsetY = 3;
  TOneCursor defaults;
  TMemoryStream record;
  reflect::WriteComponentRecord(record, reflect::CaptureRecord(arrow, &defaults));
  gpr::ArchiveWriter game;
  game.Add("Cursors", "Arrow", record.Bytes());
  game.Add("BMP_Cursors", "ArrowSheet", SheetBmp(32, 16));
  auto archive = Archive(game);

  TGPKernel& k = f.Kernel();
  k.gameArchive = archive.get();
  auto mouse = std::make_unique<TGPMouse>(&k, 1);
  TGPMouse* cursor = mouse.get();
  k.SetMouse(std::move(mouse), cursor);
  k.SetMouseX(100);
  k.SetMouseY(50);
  k.Tick();
  ASSERT_EQ(images.calls.size(), 1u);
  EXPECT_EQ(images.calls[0].rfind("draw ArrowSheet frame ", 0), 0u);
  EXPECT_NE(images.calls[0].find(" at 98,47"), std::string::npos);
  // The frame's top-left pixel landed there (the sheet's pixels are never the key, black).
  const int frame = images.calls[0][22] - '0';
  EXPECT_EQ(f.back.Pixel(98, 47), 0x100000u + 16u * static_cast<uint32_t>(frame));
  EXPECT_EQ(f.kernelFixture->log.Count("present"), 1u);
  k.SetMouse(nullptr, nullptr);
}

}  // namespace
}  // namespace gp
