#pragma once
// The roots of the engine's in-game widgets: TGPInterface (position relative to the owner widget,
// cursor kind, stacking level, the text surface and the game variable a HUD widget shows),
// TGPGameInterface (HUD widgets, which the kernel keeps in its extra-structures list) and
// TGPBaseInterface (interactive widgets: picture by name, alignment, hover test, the form that
// opened them).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/game_data.h"
#include "engine/core/sprite.h"
#include "engine/kernel/world.h"
#include "engine/widgets/widget_graphics.h"

namespace gp {

class TGPFont;
class TGPForm;

enum class TGPAlignment : uint8_t { gaNo, gaLeftJustify, gaRightJustify, gaCenter };
inline const std::vector<std::string>& AlignmentNames() {
  static const std::vector<std::string> names = {"gaNo", "gaLeftJustify", "gaRightJustify", "gaCenter"};
  return names;
}

// The widget click interval and the caret blink interval, in milliseconds.
inline constexpr uint32_t kWidgetClickInterval = 600;
inline constexpr uint32_t kCaretBlinkInterval = 600;
// The class id widgets of interface descriptions are created with.
inline constexpr int kDescribedWidgetClass = 200;

class TGPInterface : public TGPSprite, public IInterfaceWidget, public TGPFieldHolder {
 public:
  // An owner that is a widget becomes the owner widget, and the structure belongs to its kernel.
  TGPInterface(TGPStructure* owner, int classId);
  ~TGPInterface() override;

  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }

  // --- IInterfaceWidget ---
  int StackingLevel() const override { return stackingLevel_; }
  int CursorKind() const override { return cursor_; }
  int Left() const override { return left_; }
  int Top() const override { return top_; }

  // --- TGPFieldHolder ---
  void ForgetField(TGPField* field) override;

  virtual void SetRangeMax(int value) { rangeMax_ = value; }
  virtual void RenderText() {}

  // (Left, Top) of the widget, plus the owner widget's (one level); a TGPBaseInterface that is
  // aligned starts from (0, 0).
  TPoint GetScreenPos() const;

  void SetLeft(int v) { left_ = v; }
  void SetTop(int v) { top_ = v; }
  void SetCursor(int v) { cursor_ = static_cast<int16_t>(v); }
  TGPInterface* OwnerWidget() const { return ownerWidget_; }
  bool Shown() const { return shown_; }
  void SetShown(bool b) { shown_ = b; }
  TGPField* Field() const { return field_; }
  // Binds the widget to a variable (nullptr: none).
  void SetField(TGPField* field);
  uint8_t InheritedFlag() const { return inherited_; }
  void SetInheritedFlag(uint8_t f) { inherited_ = f; }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool b) { transparent_ = b; }
  uint32_t TransparentColor() const { return transparentColor_; }
  void SetTransparentColor(uint32_t c) { transparentColor_ = c; }
  bool NeedsRender() const { return rerender_; }
  bool SurfaceLost() const { return surfaceLost_; }
  int RangeMax() const { return rangeMax_; }
  int RangeMin() const { return rangeMin_; }
  int RangeStep() const { return rangeStep_; }
  void SetStackingLevel(int level) { stackingLevel_ = level; }

 protected:
  // A new text surface of PatternWidth x PatternHeight on first use; false when it has no size.
  bool EnsureTextSurface(const std::string& name);
  // Renders the text with the font's copies into the text surface ("TGPText").
  void RenderFontText(TGPFont& font, const std::string& text, TGPAlignment alignment);

  std::unique_ptr<IWidgetSurface> textSurface_;
  TGPInterface* ownerWidget_ = nullptr;
  bool shown_ = true;
  TGPField* field_ = nullptr;
  uint8_t inherited_ = 1;
  int rangeStep_ = 0, rangeMin_ = 0, rangeMax_ = 0;
  bool transparent_ = false;
  uint32_t transparentColor_ = 0;
  bool surfaceLost_ = false;
  bool rerender_ = true;
  int left_ = 0, top_ = 0;
  int stackingLevel_ = 0;
  int16_t cursor_ = 0;
};

// Makes `owner` the widget's owner, checks its name among the owner's children and appends it
// (the kernel's widgets go through TGPKernel::AddWidget).
void AddWidget(TGPStructure* owner, TGPStructure* widget);
// The name "<class><owner's child count>" that new forms, labels and images get.
std::string NewWidgetName(const std::string& className, const TGPStructure* owner);

class TGPGameInterface : public TGPInterface {
 public:
  // Owned by the kernel's extra-structures list when the owner is the kernel, else a named child
  // of the owner widget.
  TGPGameInterface(TGPStructure* owner, int classId);
  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }
};

class TGPBaseInterface : public TGPInterface {
 public:
  TGPBaseInterface(TGPStructure* owner, int classId);
  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }

  // The forms registry's picture named by Paint (nullptr when Paint is empty); loaded when
  // missing and `load` is set; a failed load clears Paint and raises. Pictures are looked up on
  // every use, never kept: another widget's Hide may free a picture that two widgets show.
  virtual IWidgetPicture* GetPicture(bool load);
  // False without a mouse cursor or while hover tracking is off. Otherwise true, and the widget
  // becomes the hovered one when the mouse is inside the rectangle (edges included), or hands the
  // hover back to its opener form when it had it.
  bool HoverTest(int x, int y, int width, int height);
  // The form that shows the widget: for an exact form the kernel's visible active form (or the
  // given one), which it then replaces as the active form; for others the given form.
  void AttachToForm(TGPStructure* form);
  void ResetDrawCounters() override;
  using TGPSprite::Show;
  void Hide() override;

  // True when the widget's class is exactly TGPForm.
  bool IsExactForm() const;
  // What the registry reads of the widget: its Paint, pattern and colour key.
  TWidgetPicture Look() { return TWidgetPicture{&paint_, patternWidth_, patternHeight_, transparent_,
                                                static_cast<int32_t>(transparentColor_)}; }
  TGPStructure* Opener() const { return opener_.Get(); }
  void ForgetOpener() { opener_.Reset(); }
  const std::string& Paint() const { return paint_; }
  void SetPaint(const std::string& p) { paint_ = p; }
  TGPAlignment Alignment() const { return alignment_; }
  void SetAlignment(TGPAlignment a) { alignment_ = a; }
  int DrawCounter() const { return drawCounter_; }

  TNotifyEvent OnGPClick;

 protected:
  // The mouse cursor, nullptr without one.
  IMouseCursor* MouseCursor() const;
  // True when the widget is under the cursor and a click is pending.
  bool ClickPending() const;
  bool UnderCursor() const;
  void ConsumeClick() const;
  uint32_t Now() const;
  // (x, y) moved so that the widget's pattern is centred on the display.
  TPoint Centred(TPoint p) const;
  // The owner widget, else the kernel: where new forms, labels and images are named and added.
  TGPStructure* AddingOwner() const;
  // Draws every child that is a widget, handing it the inherited flag.
  void DrawChildren();

  THandle<TGPStructure> opener_;
  std::string paint_;
  TGPAlignment alignment_ = TGPAlignment::gaNo;
  int drawCounter_ = 0;
};

}  // namespace gp
