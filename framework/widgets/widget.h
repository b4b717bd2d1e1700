#pragma once
// The base of every on-screen element: a rectangle in screen coordinates, flags, a colour table,
// margins and a place in the WidgetManager, which routes input to it, updates it every fixed step
// and draws it when it is dirty. Also the text services every widget uses: centred text with a
// shadow, text with inline colour codes ("^RRGGBB^"), word-wrapped text and digit strips.
#include <string>
#include <vector>

#include "framework/graphics/color.h"
#include "framework/graphics/geometry.h"

namespace Vexa {

class Graphics;
class Image;
class VexaApp;
class WidgetManager;

class Widget {
 public:
  Widget() = default;
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;
  virtual ~Widget() = default;

  virtual void BindManager(WidgetManager* manager) { manager_ = manager; }
  virtual void UnbindManager(WidgetManager* manager) {
    if (manager_ == manager) manager_ = nullptr;
  }
  virtual void SetVisible(bool visible);
  // Rows of red, green, blue, alpha (or red, green, blue for opaque entries).
  virtual void LoadPaletteRGBA(const int (*rows)[4], int count);
  virtual void LoadPaletteRGB(const int (*rows)[3], int count);
  virtual void SetPaletteEntry(int index, const Color& color);
  virtual void SetOverlay(bool overlay);
  virtual bool IsSeeThrough() const { return hasTransparencies_; }
  virtual void SetDisabled(bool disabled);
  virtual void UseHandCursor(bool hand);
  virtual void Resize(const Rect& rect) { Resize(rect.x, rect.y, rect.width, rect.height); }
  virtual void Resize(int x, int y, int width, int height);
  virtual void Move(int x, int y) { Resize(x, y, width_, height_); }
  virtual bool ClickGivesFocus() const { return false; }
  // `g` is translated to the widget's top-left corner and clipped to its rectangle.
  virtual void Draw(Graphics* g) { (void)g; }
  virtual void Update() { ++updateCount_; }
  virtual void FocusReceived() { hasFocus_ = true; }
  virtual void FocusRemoved() { hasFocus_ = false; }
  virtual void KeyChar(char c) { (void)c; }
  virtual void KeyDown(int keyCode);
  virtual void KeyUp(int keyCode) { (void)keyCode; }
  virtual void HoverStart();
  virtual void HoverEnd();
  // Positions are relative to the widget; clicks is 1 for the left button, -1 for the right.
  virtual void MouseMove(int x, int y) { (void)x, (void)y; }
  virtual void MouseDown(int x, int y, int clicks) { (void)x, (void)y, (void)clicks, down_ = true; }
  virtual void MouseUp(int x, int y) { (void)x, (void)y, down_ = false; }
  virtual void MoveWhilePressed(int x, int y) { (void)x, (void)y; }

  virtual void DrawCenteredTextShadow(Graphics* g, int y, const std::string& text, const Color& textColor,
                                      const Color& shadowColor);
  virtual void DrawCenteredText(Graphics* g, int y, const std::string& text);
  // Justification 0 centred, 1 right, anything else left. Returns the width of the text.
  virtual int DrawColorCodedText(Graphics* g, const std::string& text, int x, int y, int width,
                                 int justification, bool draw);
  // Returns the height used; a line spacing of -1 means the font's height.
  virtual int DrawWrappedText(Graphics* g, const Rect& rect, const std::string& text, int lineSpacing,
                              int justification);
  virtual int MeasureWrappedText(Graphics* g, int width, const std::string& text, int lineSpacing);
  virtual int CountDecimalDigits(int n) const;
  // Draws the decimal digits of `number` from a strip of the ten digits 0 to 9; returns their count.
  virtual int BlitDigits(Graphics* g, int number, int x, int y, Image* digitStrip, int spacing);
  virtual bool Contains(int px, int py) const { return GetRect().Contains(px, py); }
  virtual Rect GetInnerRect() const;
  virtual Rect GetRect() const { return Rect(x_, y_, width_, height_); }
  virtual bool Intersects(const Widget& other) const { return GetRect().Intersects(other.GetRect()); }
  virtual void MarkDirtyWithOverlaps();
  virtual void MarkDirty();
  // Asks for only `area` (in the widget's coordinates) to be drawn again: the next paint clips the
  // widget's Draw to it, and to the union of every such area marked before it. A widget that is
  // dirty as a whole stays so.
  void MarkDirtyArea(const Rect& area);

  int X() const { return x_; }
  int Y() const { return y_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool IsDirty() const { return dirty_; }
  // The part to draw again, in screen coordinates; empty when the whole widget is dirty (or none).
  const Rect& DirtyArea() const { return dirtyArea_; }
  bool IsVisible() const { return visible_; }
  bool IsMouseVisible() const { return mouseVisible_; }
  bool IsOverlay() const { return overlay_; }
  bool IsDisabled() const { return disabled_; }
  bool HasFocus() const { return hasFocus_; }
  bool IsDown() const { return down_; }
  bool IsOver() const { return over_; }
  int UpdateCount() const { return updateCount_; }
  WidgetManager* Manager() const { return manager_; }
  const std::vector<Color>& Palette() const { return colors_; }
  const Margins& GetMargins() const { return margins_; }

  void SetMouseVisible(bool v) { mouseVisible_ = v; }
  void SetHasTransparencies(bool v) { hasTransparencies_ = v; }
  void SetMarkAllWhenDirty(bool v) { markAllWhenDirty_ = v; }
  bool MarksAllWhenDirty() const { return markAllWhenDirty_; }
  // For a widget that blends over its own last picture: after a change of the whole widget, this
  // many whole draws pass before a marked area is drawn alone (until then it is drawn as a whole),
  // so that every pixel outside the area has settled at what a whole draw would give again.
  void SetWholeDrawsToSettle(int draws) { wholeDrawsToSettle_ = draws; }
  void SetMargins(const Margins& m) { margins_ = m; }
  void SetWantsFingerCursor(bool v) { wantsFinger_ = v; }
  void SetTabPrevious(Widget* w) { tabPrevious_ = w; }
  void SetTabNext(Widget* w) { tabNext_ = w; }

 protected:
  friend class WidgetManager;

  // The application of the manager the widget is in; none outside a manager.
  VexaApp* OwningApp() const;
  // Sets the application's cursor (a CursorIndex), when there is an application.
  void SetAppCursor(int index) const;

  int x_ = 0;
  int y_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool dirty_ = true;
  Rect dirtyArea_;
  // Set by every mark of the whole widget (not by an area drawn as a whole to let it settle).
  bool changedWhole_ = true;
  int wholeDrawsToSettle_ = 0;
  int settlingDrawsLeft_ = 0;
  bool visible_ = true;
  bool mouseVisible_ = true;
  bool overlay_ = false;
  bool disabled_ = false;
  bool hasFocus_ = false;
  bool down_ = false;
  bool over_ = false;
  bool hasTransparencies_ = false;
  bool markAllWhenDirty_ = false;
  WidgetManager* manager_ = nullptr;
  std::vector<Color> colors_;
  Margins margins_;
  bool wantsFinger_ = false;
  int updateCount_ = 0;
  Widget* tabPrevious_ = nullptr;
  Widget* tabNext_ = nullptr;
};

}  // namespace Vexa
