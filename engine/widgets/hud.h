#pragma once
// Head-up-display widgets: panels (a picture from the panel registry), and widgets that stamp an
// effect once or several times to show a game variable: a progress gauge, a row of counters, an
// icon chosen by the value, and one stamp per entry of a list variable. The stamps are phantoms
// of the kernel's pool.
#include <cstdint>
#include <vector>

#include "engine/widgets/interface_widget.h"

namespace gp {

// What a HUD widget needs of its stamp. The engine's phantoms (TGPEffects) are used as they are;
// other stamps (test doubles) implement this.
class IStampEffect {
 public:
  virtual ~IStampEffect() = default;
  virtual int StampFrameCount() const = 0;  // frames of the stamp's animation
  virtual void PlaceStamp(int x, int y) = 0;  // screen position
  virtual int NextFrame() = 0;                // the frame to draw now
  virtual void DrawEffect() = 0;
};

class TGPPanel : public TGPGameInterface {
 public:
  // Takes its position and size from the panel description of its class id, unless that
  // description places itself.
  TGPPanel(TGPStructure* owner, int classId);
  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }
  void Draw() override;
  // Animation n (1 to 6) of the panel's set; other values are ignored.
  void SelectAnimation(int n) override;
};

// The base of the widgets that draw a stamp.
class TGPStampWidget : public TGPGameInterface {
 public:
  ~TGPStampWidget() override;
  TGPStructure* Stamp() const { return stamp_; }
  void SetIDClass(int id) override;

 protected:
  TGPStampWidget(TGPStructure* owner, int classId);
  // The stamp's frame count, the frame it draws now, its placing and drawing.
  int StampFrames() const;
  int StampNextFrame();
  void PlaceStamp(int x, int y, int frame);
  void DrawStamp();
  // The variable in `reference`, or a new one of `kind` stored there (none for ftNo).
  void BindVariable(TGPField*& reference, TGPFieldType kind);

  TGPStructure* stamp_ = nullptr;
};

class TGPProgress : public TGPStampWidget {
 public:
  TGPProgress(TGPStructure* owner, TGPField*& variable, TGPFieldType kind, int classId);
  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }
  // Range maximum; the step is the range divided by the stamp's frame count (0 without frames).
  void SetRangeMax(int value) override;
  void Draw() override;
};

class TGPCount : public TGPStampWidget {
 public:
  // Without a variable (the virtual constructor).
  TGPCount(TGPStructure* owner, int classId);
  // With the variable in `variable`, or a new integer variable stored there.
  TGPCount(TGPStructure* owner, TGPField*& variable, int classId);
  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }
  void Draw() override;

  int MinValue() const { return minValue_; }
  int MaxValue() const { return maxValue_; }
  void SetLimits(int min, int max) {
    minValue_ = min;
    maxValue_ = max;
  }

 protected:
  int32_t minValue_ = 0, maxValue_ = 0;
};

class TGPIcon : public TGPCount {
 public:
  using TGPCount::TGPCount;
  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }
  void Draw() override;
  // The class ids shown for the values 1, 2, ... (ids[0 .. n]).
  void SetIcons(const std::vector<int32_t>& ids) { icons_ = ids; }
  const std::vector<int32_t>& Icons() const { return icons_; }

 private:
  std::vector<int32_t> icons_;
};

class TGPCountArray : public TGPCount {
 public:
  TGPCountArray(TGPStructure* owner, TGPField*& variable, TGPFieldType kind, int classId);
  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }
  void Draw() override;
};

}  // namespace gp
