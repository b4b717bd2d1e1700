#pragma once
// A kernel on recording fakes with recording widget graphics and a phantom pool of stamps.
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "engine/kernel/tests/kernel_fixture.h"
#include "engine/widgets/hud.h"
#include "engine/widgets/widget_graphics.h"

namespace gp::testing {

class FakePicture : public IWidgetPicture {
 public:
  FakePicture(fakes::TCallLog& log, std::string name, int frames, int width, int height)
      : log_(log), name_(std::move(name)), frames_(frames), width_(width), height_(height) {}
  int FrameCount() const override { return frames_; }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void DrawFrame(int frame, int x, int y) override {
    log_.Add("draw " + name_ + " " + std::to_string(frame) + " " + std::to_string(x) + "," + std::to_string(y));
  }

 private:
  fakes::TCallLog& log_;
  std::string name_;
  int frames_, width_, height_;
};

class FakeSurface : public IWidgetSurface {
 public:
  FakeSurface(fakes::TCallLog& log, std::string name) : log_(log), name_(std::move(name)) {}
  bool SetSize(int width, int height) override {
    log_.Add("surface " + name_ + " " + std::to_string(width) + "x" + std::to_string(height));
    return width > 0 && height > 0;
  }
  void Fill(uint32_t pixel) override { log_.Add("fill " + std::to_string(pixel)); }
  void UseTransparentKey() override { log_.Add("key"); }
  void CopyFrom(IWidgetPicture&, const TRect& source, int x, int y) override {
    log_.Add("glyph " + std::to_string(source.left) + "," + std::to_string(source.top) + " at " + std::to_string(x) +
             "," + std::to_string(y));
  }
  void DrawText(TGPFont&, const std::string& text, const TRect& rect, TColor colour, TTextAlign align,
                bool wordBreak) override {
    log_.Add("text " + text + " " + std::to_string(rect.left) + "," + std::to_string(rect.top) + " colour " +
             std::to_string(colour) + " align " + std::to_string(static_cast<int>(align)) + (wordBreak ? " wrap" : ""));
  }
  void DrawTo(int x, int y, const TRect& source) override {
    log_.Add("blit " + name_ + " " + std::to_string(x) + "," + std::to_string(y) + " " +
             std::to_string(source.Width()) + "x" + std::to_string(source.Height()));
  }

 private:
  fakes::TCallLog& log_;
  std::string name_;
};

// Pictures by name, as the forms registry gives them: a missing one is nullptr (and empties the
// widget's Paint), one named in `broken` fails to load.
class FakeWidgetGraphics : public IWidgetGraphics {
 public:
  explicit FakeWidgetGraphics(fakes::TCallLog& log) : log_(log) { SetWidgetGraphics(this); }
  ~FakeWidgetGraphics() override { SetWidgetGraphics(nullptr); }

  void Add(const std::string& name, int frames = 12, int width = 160, int height = 140) {
    available_[name] = std::make_unique<FakePicture>(log_, name, frames, width, height);
  }
  IWidgetPicture* Find(const std::string& name, bool load) {
    if (broken.count(name) != 0 && load) throw Exception(name + " cannot be made");
    auto it = available_.find(name);
    if (it == available_.end()) return nullptr;
    if (!load && loaded_.count(name) == 0) return nullptr;
    if (loaded_.insert(name).second) log_.Add("load " + name);
    return it->second.get();
  }
  IWidgetPicture* WidgetPicture(TWidgetPicture& widget, bool load) override {
    if (widget.paint == nullptr || widget.paint->empty()) return nullptr;
    IWidgetPicture* p = Find(*widget.paint, load);
    if (p == nullptr && load) widget.paint->clear();
    return p;
  }
  IWidgetPicture* NamedPicture(const std::string& name, TWidgetPicture&, bool load) override {
    return name.empty() ? nullptr : Find(name, load);
  }
  IWidgetPicture* GlyphSheet(const std::string& name, int32_t) override { return Find(name, true); }
  IWidgetPicture* ImagePicture(TWidgetPicture& image, bool load, bool fromFolder) override {
    log_.Add(std::string(fromFolder ? "file " : "image ") + *image.paint + (image.transparent ? " keyed " : " plain ") +
             std::to_string(image.transparentColor));
    return Find(*image.paint, load);
  }
  void ReleasePicture(const std::string& name) override {
    if (loaded_.erase(name) != 0) log_.Add("release " + name);
  }
  IWidgetPicture* PanelPicture(TGPSprite& widget) override {
    return Find("panel" + std::to_string(widget.ClassId()), true);
  }
  std::unique_ptr<IWidgetSurface> NewSurface(const std::string& name, std::function<void()> onRestore) override {
    restore = std::move(onRestore);
    return std::make_unique<FakeSurface>(log_, name);
  }
  void DrawText(TGPFont&, const std::string& text, const TRect& rect, TColor colour, TTextAlign align,
                bool wordBreak) override {
    log_.Add("back text " + text + " " + std::to_string(rect.left) + "," + std::to_string(rect.top) + " colour " +
             std::to_string(colour) + " align " + std::to_string(static_cast<int>(align)) + (wordBreak ? " wrap" : ""));
  }
  std::function<void()> restore;
  std::set<std::string> broken;

 private:
  fakes::TCallLog& log_;
  std::map<std::string, std::unique_ptr<FakePicture>> available_;
  std::set<std::string> loaded_;
};

// A stamp: a phantom double with a frame count.
class FakeStamp : public TGPStructure, public IStampEffect {
 public:
  FakeStamp(fakes::TCallLog& log, TGPStructure* owner, int classId) : TGPStructure(owner, classId), log_(log) {
    SetPatternWidth(10);
  }
  int StampFrameCount() const override { return frames; }
  void PlaceStamp(int x, int y) override { SetScreenPos(x, y); }
  int NextFrame() override { return Frame(); }
  void DrawEffect() override {
    log_.Add("stamp " + std::to_string(ClassId()) + " " + std::to_string(Frame()) + " " + std::to_string(ScreenX()) +
             "," + std::to_string(ScreenY()));
  }
  void SetIDClass(int id) override { StoreClassId(id); }
  int frames = 10;

 private:
  fakes::TCallLog& log_;
};

class StampPool : public IStructurePool {
 public:
  explicit StampPool(fakes::TCallLog& log) : log_(log) {}
  TGPStructure* Take(TGPStructure* owner, int classId, bool) override {
    stamps.push_back(std::make_unique<FakeStamp>(log_, owner, classId));
    return stamps.back().get();
  }
  void Put(TGPStructure* s) override { log_.Add("stamp released " + std::to_string(s->ClassId())); }
  void Clear() override {}
  std::vector<std::unique_ptr<FakeStamp>> stamps;

 private:
  fakes::TCallLog& log_;
};

struct WidgetFixture : KernelFixture {
  FakeWidgetGraphics graphics{log};
  StampPool* stamps = nullptr;

  WidgetFixture() {
    auto pool = std::make_unique<StampPool>(log);
    stamps = pool.get();
    kernel->InstallPool(kPoolPhantom, std::move(pool));
    log.Clear();
  }
  void MouseAt(int x, int y) {
    kernel->SetMouseX(x);
    kernel->SetMouseY(y);
  }
  void Press() { cursor->pendingClick = true; }
  std::vector<std::string> Draws(const std::string& prefix = "draw") const { return log.Matching(prefix); }
};

}  // namespace gp::testing
