#pragma once
// The ordered list of the widgets on screen (first = bottom, last = top) and the only way input,
// updates and drawing reach them. Tracks the widget under the mouse, the pressed widget, the
// keyboard focus, the modal base below which nothing takes mouse input, the keys that are down and
// the custom cursor. It does not own the widgets in its list.
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "framework/widgets/cursor_widget.h"

namespace Vexa {

class Image;
class VexaApp;
class Widget;

class WidgetManager {
 public:
  // Makes the picture of the non-overlay widgets when overlay widgets exist.
  using ImageFactory = std::function<std::unique_ptr<Image>(int width, int height)>;

  explicit WidgetManager(VexaApp* app);
  virtual ~WidgetManager();
  WidgetManager(const WidgetManager&) = delete;
  WidgetManager& operator=(const WidgetManager&) = delete;

  VexaApp* App() const { return app_; }
  void SetScreenImage(Image* screen) { screenImage_ = screen; }
  Image* GetScreenImage() const { return screenImage_; }
  void SetBackCopyFactory(ImageFactory factory) { backCopyFactory_ = std::move(factory); }

  void Resize(int width, int height);
  void AddWidget(Widget* widget);
  void RemoveWidget(Widget* widget);
  bool HasWidget(const Widget* widget) const;
  void ReleaseWidget(Widget* widget);
  void SetWidgetDisabled(Widget* widget, bool disabled);
  void SetFocus(Widget* widget);
  void AppBecameActive();
  void AppBecameInactive();
  void ShowCustomCursor(Image* picture);
  void MarkDirtyWithOverlaps(Widget* widget);
  void MarkDirty(Widget* widget);
  // Marks only `area` (screen coordinates) of `widget`, and that area of the widgets above it.
  void MarkDirtyArea(Widget* widget, const Rect& area);
  void DirtyEverything();
  void BringToFront(Widget* widget);
  void SendToBack(Widget* widget);
  void PutBehind(Widget* widget, Widget* reference);
  void PutInFront(Widget* widget, Widget* reference);
  // Makes `widget` the modal base. Closing it gives the base back to the modal widget that was
  // the base before it, when that one is still in the list.
  void BlockInputBelow(Widget* widget);
  bool PaintDirtyWidgets();
  // The part of the screen image painted since the last call (empty when nothing was), and forgets it.
  Rect TakePaintedArea();
  void TickAllWidgets();
  void ShowPopupWidget(Widget* widget);
  void ClosePopupWidget();
  Widget* HitTest(int x, int y) const;
  void MouseMove(int x, int y);
  void UpdateMouseOver(int x, int y);
  void MouseDown(int x, int y, int clicks);
  void MouseUp(int x, int y);
  void MoveWhilePressed(int x, int y);
  void MouseLeftWindow(int x, int y);
  void KeyChar(char c);
  void KeyDown(int keyCode);
  void KeyUp(int keyCode);
  // Forgets every key that is down (the application lost the focus, so no key-up will come).
  void ClearKeysDown();

  bool IsKeyDown(int keyCode) const { return keyCode >= 0 && keyCode < 255 && keysDown_[keyCode]; }
  Widget* GetFocus() const { return focus_; }
  Widget* GetOverWidget() const { return over_; }
  Widget* GetPressedWidget() const { return pressed_; }
  Widget* GetModalBase() const { return modalBase_; }
  Widget* GetPopupWidget() const { return popup_; }
  CursorWidget* GetCursorWidget() const { return cursorWidget_.get(); }
  bool IsCustomCursorShown() const { return customCursorShown_; }
  bool IsActive() const { return active_; }
  bool IsMouseInWindow() const { return mouseInWindow_; }
  const std::list<Widget*>& Widgets() const { return widgets_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  using Position = std::list<Widget*>::iterator;
  Position Find(const Widget* widget);
  std::list<Widget*>::const_iterator Find(const Widget* widget) const;
  // True when `widget` stands at or below `base` in the list.
  bool AtOrBelow(const Widget* widget, const Widget* base) const;
  void KeepCursorOnTop(const Widget* added);
  void MoveCursorTo(int x, int y);
  // Why a widget is marked whole: its picture changed; a change next to it spreads to it (a change
  // only when it was not whole-dirty already); or it is drawn whole only to let it settle.
  enum class WholeMark { Changed, Spread, Settling };
  void MarkWhole(Widget* widget, WholeMark why);
  void MarkWithOverlaps(Widget* widget, WholeMark why);
  void NoteWholeMark(Widget* widget, WholeMark why);
  // Draws the widget, or only its dirty area; returns the part of the screen drawn.
  Rect DrawWidget(Graphics& target, Widget* widget);
  void AddPainted(const Rect& area);
  Image* BackCopy(int width, int height);

  VexaApp* app_;
  Image* screenImage_ = nullptr;
  std::unique_ptr<Image> backCopy_;
  ImageFactory backCopyFactory_;
  bool overlaysPresent_ = false;
  Rect paintedArea_;
  int width_ = 0;
  int height_ = 0;
  Widget* popup_ = nullptr;
  std::unique_ptr<CursorWidget> cursorWidget_;
  bool customCursorShown_ = false;
  std::list<Widget*> widgets_;
  bool active_ = true;
  Widget* focus_ = nullptr;
  Widget* pressed_ = nullptr;
  Widget* over_ = nullptr;
  Widget* modalBase_ = nullptr;
  std::vector<Widget*> earlierModalBases_;
  bool mouseInWindow_ = false;
  int lastMouseX_ = 0;
  int lastMouseY_ = 0;
  bool keysDown_[255] = {};
};

}  // namespace Vexa
