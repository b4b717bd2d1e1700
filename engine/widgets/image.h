#pragma once
// Picture widgets: TGPImage (one picture, clickable), TGPRollImage (its frames in turn, one step
// every RollTick + 1 draws) and TGPSlideShow (pictures "<Paint><n>" in turn, each shown for
// Interval + 1 draws).
#include <cstdint>
#include <string>

#include "engine/widgets/interface_widget.h"

namespace gp {

class TGPImage : public TGPBaseInterface {
 public:
  TGPImage(TGPStructure* owner, int classId);
  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }

  // With the from-file flag, the picture comes from "<Paint>.BMP" in the resource folder.
  IWidgetPicture* GetPicture(bool load) override;
  void Show(TGPStructure* opener, uint8_t state) override;
  using TGPBaseInterface::Show;
  void Draw() override;

  bool FromFile() const { return fromFile_; }
  void SetFromFile(bool b) { fromFile_ = b; }

 protected:
  TGPImage(TGPStructure* owner, int classId, const std::string& className);
  // The position drawn at: centred on the display for gaCenter.
  TPoint DrawPosition() const { return Centred(GetScreenPos()); }
  // Children, then the hover test and the click (OnGPClick).
  void FinishDraw(TPoint p);
  // The frame drawn this time (the roll image steps through them).
  virtual int FrameToDraw(IWidgetPicture& picture) {
    (void)picture;
    return 0;
  }

  bool fromFile_ = false;
};

class TGPRollImage : public TGPImage {
 public:
  TGPRollImage(TGPStructure* owner, int classId);
  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }

 protected:
  int FrameToDraw(IWidgetPicture& picture) override;
};

class TGPSlideShow : public TGPImage {
 public:
  TGPSlideShow(TGPStructure* owner, int classId);
  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }
  void Draw() override;

  int Interval() const { return interval_; }
  int CountSlide() const { return countSlide_; }
  int CurrentSlide() const { return currentSlide_; }
  bool Enabled() const { return enabled_; }
  void Configure(int interval, int count, bool enabled) {
    interval_ = interval;
    countSlide_ = count;
    enabled_ = enabled;
  }
  std::string SlideName(int slide) const;

 private:
  int32_t interval_ = 1000;
  int32_t countSlide_ = 0;
  int32_t currentSlide_ = 0;
  bool enabled_ = false;
  int32_t drawCalls_ = 0;
};

}  // namespace gp
