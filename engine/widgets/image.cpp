#include "engine/widgets/image.h"

#include "engine/util/format.h"


namespace gp {

// ---------------------------------------------------------------- TGPImage

TGPImage::TGPImage(TGPStructure* owner, int classId) : TGPImage(owner, classId, "TGPImage") {}

TGPImage::TGPImage(TGPStructure* owner, int classId, const std::string& className) : TGPBaseInterface(owner, classId) {
  TGPStructure* namedIn = AddingOwner();
  SetName(NewWidgetName(className, namedIn));
  shown_ = false;
  inherited_ = 1;
  AddWidget(namedIn, this);
}

const reflect::ClassInfo& TGPImage::StaticClass() {
  static const reflect::ClassInfo info =
      reflect::ClassBuilder<TGPImage>("TGPImage", &TGPBaseInterface::StaticClass())
          .Enum("Alignment", &TGPImage::alignment_, AlignmentNames())
          .Text("Name", [](const TGPImage& w) { return w.Name(); }, [](TGPImage& w, const std::string& v) { w.SetName(v); })
          .Field("Paint", &TGPImage::paint_)
          .Field("Transparent", &TGPImage::transparent_)
          .Ordinal("TransparentColor", reflect::OrdType::SLong,
                   [](const TGPImage& w) { return static_cast<int32_t>(w.transparentColor_); },
                   [](TGPImage& w, int64_t v) { w.transparentColor_ = static_cast<uint32_t>(v); })
          .Build();
  return info;
}

IWidgetPicture* TGPImage::GetPicture(bool load) {
  IWidgetGraphics* graphics = WidgetGraphics();
  if (!fromFile_ || graphics == nullptr || paint_.empty()) return TGPBaseInterface::GetPicture(load);
  TWidgetPicture look = Look();
  return graphics->ImagePicture(look, load, true);
}

void TGPImage::Show(TGPStructure* opener, uint8_t state) {
  TGPStructure::Show(opener, state);
  AttachToForm(opener);
}

void TGPImage::FinishDraw(TPoint p) {
  DrawChildren();
  if (HoverTest(p.x, p.y, patternWidth_, patternHeight_) && ClickPending()) {
    ConsumeClick();
    if (OnGPClick) OnGPClick(this);
  }
}

void TGPImage::Draw() {
  if (!visible_) return;
  const TPoint p = DrawPosition();
  IWidgetPicture* picture = GetPicture(true);
  if (picture == nullptr) return;
  picture->DrawFrame(FrameToDraw(*picture), p.x, p.y);
  FinishDraw(p);
}

// ---------------------------------------------------------------- TGPRollImage

TGPRollImage::TGPRollImage(TGPStructure* owner, int classId) : TGPImage(owner, classId, "TGPRollImage") {}

const reflect::ClassInfo& TGPRollImage::StaticClass() {
  static const reflect::ClassInfo info = reflect::ClassBuilder<TGPRollImage>("TGPRollImage", &TGPImage::StaticClass())
                                             .Field("RollTick", &TGPRollImage::rollTick_)
                                             .Build();
  return info;
}

int TGPRollImage::FrameToDraw(IWidgetPicture& picture) {
  if (tickCounter_ < rollTick_) {
    ++tickCounter_;
  } else {
    tickCounter_ = 0;
    ++frame_;
    if (frame_ >= picture.FrameCount()) frame_ = 0;
  }
  return frame_;
}

// ---------------------------------------------------------------- TGPSlideShow

TGPSlideShow::TGPSlideShow(TGPStructure* owner, int classId) : TGPImage(owner, classId, "TGPSlideShow") {
  interval_ = 1000;
}

const reflect::ClassInfo& TGPSlideShow::StaticClass() {
  static const reflect::ClassInfo info = reflect::ClassBuilder<TGPSlideShow>("TGPSlideShow", &TGPImage::StaticClass())
                                             .Field("Interval", &TGPSlideShow::interval_)
                                             .Field("CountSlide", &TGPSlideShow::countSlide_)
                                             .Field("CurrentSlide", &TGPSlideShow::currentSlide_)
                                             .Field("Enabled", &TGPSlideShow::enabled_)
                                             .Build();
  return info;
}

std::string TGPSlideShow::SlideName(int slide) const { return Format("%S%D", {paint_, int64_t{slide}}); }

void TGPSlideShow::Draw() {
  IWidgetGraphics* graphics = WidgetGraphics();
  if (!visible_ || paint_.empty() || graphics == nullptr) return;
  const TPoint p = DrawPosition();
  IWidgetPicture* picture = nullptr;
  try {
    if (enabled_) {
      if (drawCalls_ < interval_) {
        ++drawCalls_;
      } else {
        drawCalls_ = 0;
        graphics->ReleasePicture(SlideName(currentSlide_));
        ++currentSlide_;
        if (currentSlide_ > countSlide_ - 1) currentSlide_ = 0;
      }
    }
    TWidgetPicture look = Look();
    picture = graphics->NamedPicture(SlideName(currentSlide_), look, true);
    if (picture == nullptr) throw Exception(SlideName(currentSlide_) + " cannot be made");
  } catch (const std::exception&) {
    visible_ = false;
    currentSlide_ = 0;
    return;
  }
  if (picture == nullptr) return;
  picture->DrawFrame(frame_, p.x, p.y);
  FinishDraw(p);
}

}  // namespace gp
