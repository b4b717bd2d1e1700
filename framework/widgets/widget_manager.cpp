#include "framework/widgets/widget_manager.h"

#include <algorithm>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/widgets/widget.h"
#include "platform/keys.h"

namespace Vexa {

WidgetManager::WidgetManager(VexaApp* app) : app_(app), cursorWidget_(std::make_unique<CursorWidget>()) {}

// The widgets are their owners' business, and may already be gone.
WidgetManager::~WidgetManager() = default;

WidgetManager::Position WidgetManager::Find(const Widget* widget) {
  return std::find(widgets_.begin(), widgets_.end(), widget);
}

std::list<Widget*>::const_iterator WidgetManager::Find(const Widget* widget) const {
  return std::find(widgets_.begin(), widgets_.end(), widget);
}

bool WidgetManager::HasWidget(const Widget* widget) const { return widget && Find(widget) != widgets_.end(); }

bool WidgetManager::AtOrBelow(const Widget* widget, const Widget* base) const {
  for (const Widget* w : widgets_) {
    if (w == widget) return true;
    if (w == base) return false;
  }
  return false;
}

void WidgetManager::Resize(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  backCopy_.reset();
}

void WidgetManager::KeepCursorOnTop(const Widget* added) {
  if (customCursorShown_ && added != cursorWidget_.get()) BringToFront(cursorWidget_.get());
}

void WidgetManager::AddWidget(Widget* widget) {
  if (!widget) return;
  if (!HasWidget(widget)) {
    widgets_.push_back(widget);
    widget->BindManager(this);
    MarkDirty(widget);
  }
  KeepCursorOnTop(widget);
}

void WidgetManager::RemoveWidget(Widget* widget) {
  auto it = Find(widget);
  if (it == widgets_.end()) return;
  ReleaseWidget(widget);
  MarkDirtyWithOverlaps(widget);
  widget->UnbindManager(this);
  it = Find(widget);  // releasing may have changed the list
  if (it == widgets_.end()) return;
  widgets_.erase(it);
  if (popup_ == widget) popup_ = nullptr;
  std::erase(earlierModalBases_, widget);
}

void WidgetManager::ReleaseWidget(Widget* widget) {
  if (!widget) return;
  if (over_ == widget) {
    over_ = nullptr;
    widget->HoverEnd();
  }
  if (pressed_ == widget) {
    pressed_ = nullptr;
    widget->MouseUp(lastMouseX_ - widget->X(), lastMouseY_ - widget->Y());
  }
  if (focus_ == widget) {
    focus_ = nullptr;
    widget->FocusRemoved();
  }
  if (modalBase_ == widget) {
    // Give the base back to the modal widget below, so nothing behind an open dialog takes clicks.
    modalBase_ = nullptr;
    while (!earlierModalBases_.empty()) {
      Widget* earlier = earlierModalBases_.back();
      earlierModalBases_.pop_back();
      if (earlier != widget && HasWidget(earlier)) {
        modalBase_ = earlier;
        break;
      }
    }
  }
}

void WidgetManager::SetWidgetDisabled(Widget* widget, bool disabled) {
  if (!widget) return;
  if (disabled) ReleaseWidget(widget);
  widget->disabled_ = disabled;
  MarkDirty(widget);
  if (!disabled && widget->Contains(lastMouseX_, lastMouseY_)) UpdateMouseOver(lastMouseX_, lastMouseY_);
}

void WidgetManager::SetFocus(Widget* widget) {
  Widget* old = focus_;
  focus_ = nullptr;
  if (old) old->FocusRemoved();
  if (HasWidget(widget)) {
    focus_ = widget;
    if (active_) widget->FocusReceived();
  }
}

void WidgetManager::AppBecameActive() {
  if (active_) return;
  active_ = true;
  if (focus_) focus_->FocusReceived();
}

void WidgetManager::AppBecameInactive() {
  if (!active_) return;
  active_ = false;
  ClearKeysDown();
  if (focus_) focus_->FocusRemoved();
}

void WidgetManager::ClearKeysDown() { std::fill(std::begin(keysDown_), std::end(keysDown_), false); }

void WidgetManager::MoveCursorTo(int x, int y) {
  if (!customCursorShown_) return;
  Point hot = cursorWidget_->GetHotspot();
  cursorWidget_->Move(x - hot.x, y - hot.y);
}

void WidgetManager::ShowCustomCursor(Image* picture) {
  bool shown = picture != nullptr;
  if (shown != customCursorShown_) {
    customCursorShown_ = shown;
    if (shown) AddWidget(cursorWidget_.get());
    else RemoveWidget(cursorWidget_.get());
  }
  if (picture && picture != cursorWidget_->GetPicture()) {
    cursorWidget_->SetPicture(picture);
    UpdateMouseOver(lastMouseX_, lastMouseY_);
  }
}

namespace {

// The smallest rectangle holding both; an empty one adds nothing.
Rect Bounds(const Rect& a, const Rect& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  const int right = std::max(a.x + a.width, b.x + b.width), bottom = std::max(a.y + a.height, b.y + b.height);
  return Rect(left, top, right - left, bottom - top);
}

bool Holds(const Rect& outer, const Rect& inner) { return outer.Intersection(inner) == inner; }

}  // namespace

void WidgetManager::MarkDirtyWithOverlaps(Widget* widget) { MarkWithOverlaps(widget, WholeMark::Changed); }

void WidgetManager::MarkWithOverlaps(Widget* widget, WholeMark why) {
  if (!widget) return;
  NoteWholeMark(widget, why);
  widget->dirty_ = true;
  widget->dirtyArea_ = Rect();
  if (widget->overlay_) return;
  auto it = Find(widget);
  if (it == widgets_.end()) return;
  const int right = widget->X() + widget->Width() - 1;
  const int bottom = widget->Y() + widget->Height() - 1;
  for (auto down = std::make_reverse_iterator(it); down != widgets_.rend(); ++down) {
    Widget* s = *down;
    if (!s->IsSeeThrough() && s->Contains(widget->X(), widget->Y()) && s->Contains(right, bottom)) {
      MarkWhole(s, WholeMark::Spread);
      break;
    }
    if (s->Intersects(*widget)) MarkWhole(s, WholeMark::Spread);
  }
  for (auto up = std::next(it); up != widgets_.end(); ++up) {
    if ((*up)->Intersects(*widget)) MarkWhole(*up, WholeMark::Spread);
  }
}

void WidgetManager::MarkDirty(Widget* widget) { MarkWhole(widget, WholeMark::Changed); }

void WidgetManager::NoteWholeMark(Widget* widget, WholeMark why) {
  const bool wholeAlready = widget->dirty_ && widget->dirtyArea_.IsEmpty();
  if (why == WholeMark::Changed || (why == WholeMark::Spread && !wholeAlready)) widget->changedWhole_ = true;
}

void WidgetManager::MarkWhole(Widget* widget, WholeMark why) {
  if (!widget) return;
  NoteWholeMark(widget, why);
  if (widget->dirty_ && widget->dirtyArea_.IsEmpty()) return;
  widget->dirty_ = true;
  widget->dirtyArea_ = Rect();
  if (widget->overlay_) return;
  if (widget->markAllWhenDirty_) {
    MarkWithOverlaps(widget, why);
    return;
  }
  auto it = Find(widget);
  if (it == widgets_.end()) return;
  for (auto up = std::next(it); up != widgets_.end(); ++up) {
    if ((*up)->Intersects(*widget)) MarkWhole(*up, WholeMark::Spread);
  }
}

void WidgetManager::MarkDirtyArea(Widget* widget, const Rect& area) {
  if (!widget) return;
  const Rect part = area.Intersection(widget->GetRect());
  if (part.IsEmpty() || (widget->dirty_ && widget->dirtyArea_.IsEmpty())) return;
  // An overlay is always drawn whole, and a widget that marks all when dirty needs what is below it.
  if (widget->overlay_ || widget->markAllWhenDirty_) {
    MarkDirty(widget);
    return;
  }
  if (widget->settlingDrawsLeft_ > 0) {
    MarkWhole(widget, WholeMark::Settling);
    return;
  }
  widget->dirtyArea_ = Bounds(widget->dirtyArea_, part);  // empty while the widget is clean
  widget->dirty_ = true;
  const Rect drawn = widget->dirtyArea_;
  auto it = Find(widget);
  if (it == widgets_.end()) return;
  // What lies above that area is drawn again over it, clipped the same way. A widget above that
  // already waits for another area, which this one does not hold, is drawn whole.
  for (auto up = std::next(it); up != widgets_.end(); ++up) {
    Widget* above = *up;
    const Rect over = drawn.Intersection(above->GetRect());
    if (over.IsEmpty() || (above->dirty_ && above->dirtyArea_.IsEmpty())) continue;
    if (above->overlay_ || (above->dirty_ && !Holds(drawn, above->dirtyArea_))) {
      MarkWhole(above, WholeMark::Spread);
    } else if (above->settlingDrawsLeft_ > 0) {
      MarkWhole(above, WholeMark::Settling);
    } else {
      above->dirtyArea_ = over;
      above->dirty_ = true;
    }
  }
}

void WidgetManager::DirtyEverything() {
  for (Widget* w : widgets_) {
    w->dirty_ = true;
    w->dirtyArea_ = Rect();
    w->changedWhole_ = true;
  }
}

void WidgetManager::BringToFront(Widget* widget) {
  auto it = Find(widget);
  if (it != widgets_.end()) widgets_.splice(widgets_.end(), widgets_, it);
  KeepCursorOnTop(widget);
}

void WidgetManager::SendToBack(Widget* widget) {
  auto it = Find(widget);
  if (it != widgets_.end()) widgets_.splice(widgets_.begin(), widgets_, it);
}

void WidgetManager::PutBehind(Widget* widget, Widget* reference) {
  auto it = Find(widget);
  if (it == widgets_.end() || widget == reference) return;
  widgets_.splice(Find(reference), widgets_, it);
}

void WidgetManager::PutInFront(Widget* widget, Widget* reference) {
  auto it = Find(widget);
  if (it == widgets_.end() || widget == reference) return;
  auto ref = Find(reference);
  widgets_.splice(ref == widgets_.end() ? ref : std::next(ref), widgets_, it);
}

void WidgetManager::BlockInputBelow(Widget* widget) {
  if (modalBase_ && modalBase_ != widget) earlierModalBases_.push_back(modalBase_);
  modalBase_ = widget;
  for (Widget* held : {over_, pressed_, focus_}) {
    if (held && AtOrBelow(held, widget)) {
      // ReleaseWidget would also drop the base when `held` is the base itself; keep it.
      Widget* base = modalBase_;
      modalBase_ = nullptr;
      ReleaseWidget(held);
      modalBase_ = base;
    }
  }
}

Image* WidgetManager::BackCopy(int width, int height) {
  if (!backCopy_) {
    if (backCopyFactory_) {
      backCopy_ = backCopyFactory_(width, height);
    } else {
      auto image = std::make_unique<MemoryImage>();
      image->Create(width, height);
      backCopy_ = std::move(image);
    }
    if (auto* memory = dynamic_cast<MemoryImage*>(backCopy_.get())) memory->ForceTransparencyFlags(false, false);
  }
  return backCopy_.get();
}

Rect WidgetManager::DrawWidget(Graphics& target, Widget* widget) {
  const Rect drawn = widget->dirtyArea_.IsEmpty() ? widget->GetRect() : widget->dirtyArea_;
  if (widget->dirtyArea_.IsEmpty()) {
    if (widget->changedWhole_) widget->settlingDrawsLeft_ = widget->wholeDrawsToSettle_;
    else if (widget->settlingDrawsLeft_ > 0) --widget->settlingDrawsLeft_;
  }
  widget->changedWhole_ = false;
  Graphics g(target);
  g.NarrowClip(drawn);
  g.Translate(widget->X(), widget->Y());
  widget->Draw(&g);
  widget->dirty_ = false;
  widget->dirtyArea_ = Rect();
  return drawn;
}

bool WidgetManager::PaintDirtyWidgets() {
  if (!screenImage_) return false;
  Graphics screen(screenImage_);
  Graphics target = overlaysPresent_ ? Graphics(BackCopy(width_, height_)) : screen;
  bool anyOverlay = false;
  bool overlayDirty = false;
  int drawn = 0;
  // A widget's Draw may not change the list, but keep to a copy in case it does.
  std::vector<Widget*> order(widgets_.begin(), widgets_.end());
  for (Widget* w : order) {
    if (w->overlay_) {
      anyOverlay = true;
      overlayDirty = overlayDirty || w->dirty_;
      continue;
    }
    if (w->dirty_ && w->visible_) {
      const Rect area = DrawWidget(target, w);
      ++drawn;
      if (!overlaysPresent_) AddPainted(area);
    }
  }
  if (anyOverlay && (drawn > 0 || overlayDirty || !overlaysPresent_)) {
    screen.DrawImage(BackCopy(width_, height_), 0, 0);
    AddPainted(Rect(0, 0, width_, height_));
    for (Widget* w : order) {
      if (w->overlay_ && w->visible_) {
        DrawWidget(screen, w);
        ++drawn;
      }
    }
  }
  overlaysPresent_ = anyOverlay;
  return drawn > 0;
}

void WidgetManager::AddPainted(const Rect& area) {
  const Rect onScreen = area.Intersection(Rect(0, 0, width_, height_));
  if (onScreen.IsEmpty()) return;
  paintedArea_ = Bounds(paintedArea_, onScreen);
}

Rect WidgetManager::TakePaintedArea() {
  const Rect painted = paintedArea_;
  paintedArea_ = Rect();
  return painted;
}

void WidgetManager::TickAllWidgets() {
  // Every widget that is in the list when the step starts is updated once, whatever the updates
  // remove or add meanwhile (widgets added during the walk wait for the next step).
  std::vector<Widget*> snapshot(widgets_.begin(), widgets_.end());
  for (Widget* w : snapshot) {
    if (HasWidget(w)) w->Update();
  }
}

void WidgetManager::ShowPopupWidget(Widget* widget) {
  popup_ = widget;
  AddWidget(widget);
}

void WidgetManager::ClosePopupWidget() {
  Widget* popup = popup_;
  popup_ = nullptr;
  if (popup) RemoveWidget(popup);
}

Widget* WidgetManager::HitTest(int x, int y) const {
  for (auto it = widgets_.rbegin(); it != widgets_.rend(); ++it) {
    Widget* w = *it;
    if (w->visible_ && w->mouseVisible_ && w->GetInnerRect().Contains(x, y)) return w->disabled_ ? nullptr : w;
    if (w == modalBase_) break;
  }
  return nullptr;
}

void WidgetManager::MouseMove(int x, int y) {
  mouseInWindow_ = true;
  UpdateMouseOver(x, y);
}

void WidgetManager::UpdateMouseOver(int x, int y) {
  lastMouseX_ = x;
  lastMouseY_ = y;
  Widget* w = HitTest(x, y);
  if (w != over_) {
    Widget* old = over_;
    over_ = nullptr;
    if (old) old->HoverEnd();
    over_ = w;
    if (w) w->HoverStart();
  }
  if (w) w->MouseMove(x - w->X(), y - w->Y());
  MoveCursorTo(x, y);
}

void WidgetManager::MouseDown(int x, int y, int clicks) {
  UpdateMouseOver(x, y);
  if (popup_ && !popup_->Contains(x, y)) ClosePopupWidget();
  if (pressed_) {
    Widget* earlier = pressed_;
    earlier->MouseUp(x - earlier->X(), y - earlier->Y());
  }
  pressed_ = HitTest(x, y);
  if (Widget* w = pressed_) {
    if (w->ClickGivesFocus()) SetFocus(w);
    w->MouseDown(x - w->X(), y - w->Y(), clicks);
  }
}

void WidgetManager::MouseUp(int x, int y) {
  if (Widget* w = pressed_) {
    pressed_ = nullptr;
    w->MouseUp(x - w->X(), y - w->Y());
  }
  UpdateMouseOver(x, y);
}

void WidgetManager::MoveWhilePressed(int x, int y) {
  mouseInWindow_ = true;
  lastMouseX_ = x;
  lastMouseY_ = y;
  if (over_ && over_ != pressed_) {
    Widget* old = over_;
    over_ = nullptr;
    old->HoverEnd();
  }
  if (Widget* w = pressed_) {
    w->MoveWhilePressed(x - w->X(), y - w->Y());
    if (!w->Contains(x, y)) {
      if (Widget* old = over_) {
        over_ = nullptr;
        old->HoverEnd();
      }
    } else if (!over_ && pressed_ == w) {
      over_ = w;
      w->HoverStart();
    }
  }
  MoveCursorTo(x, y);
}

void WidgetManager::MouseLeftWindow(int x, int y) {
  (void)x, (void)y;
  mouseInWindow_ = false;
  if (Widget* old = over_) {
    over_ = nullptr;
    old->HoverEnd();
  }
}

void WidgetManager::KeyChar(char c) {
  if (c == '\t' && IsKeyDown(platform::vk::Control)) return;
  if (focus_) focus_->KeyChar(c);
}

void WidgetManager::KeyDown(int keyCode) {
  if (keyCode >= 0 && keyCode < 255) keysDown_[keyCode] = true;
  if (focus_) focus_->KeyDown(keyCode);
}

void WidgetManager::KeyUp(int keyCode) {
  if (keyCode >= 0 && keyCode < 255) keysDown_[keyCode] = false;
  if (keyCode == platform::vk::Tab && IsKeyDown(platform::vk::Control)) return;
  if (focus_) focus_->KeyUp(keyCode);
}

}  // namespace Vexa
