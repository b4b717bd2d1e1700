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

void WidgetManager::MarkDirtyWithOverlaps(Widget* widget) {
  if (!widget) return;
  widget->dirty_ = true;
  if (widget->overlay_) return;
  auto it = Find(widget);
  if (it == widgets_.end()) return;
  const int right = widget->X() + widget->Width() - 1;
  const int bottom = widget->Y() + widget->Height() - 1;
  for (auto down = std::make_reverse_iterator(it); down != widgets_.rend(); ++down) {
    Widget* s = *down;
    if (!s->IsSeeThrough() && s->Contains(widget->X(), widget->Y()) && s->Contains(right, bottom)) {
      MarkDirty(s);
      break;
    }
    if (s->Intersects(*widget)) MarkDirty(s);
  }
  for (auto up = std::next(it); up != widgets_.end(); ++up) {
    if ((*up)->Intersects(*widget)) MarkDirty(*up);
  }
}

void WidgetManager::MarkDirty(Widget* widget) {
  if (!widget || widget->dirty_) return;
  widget->dirty_ = true;
  if (widget->overlay_) return;
  if (widget->markAllWhenDirty_) {
    MarkDirtyWithOverlaps(widget);
    return;
  }
  auto it = Find(widget);
  if (it == widgets_.end()) return;
  for (auto up = std::next(it); up != widgets_.end(); ++up) {
    if ((*up)->Intersects(*widget)) MarkDirty(*up);
  }
}

void WidgetManager::DirtyEverything() {
  for (Widget* w : widgets_) w->dirty_ = true;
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

void WidgetManager::DrawWidget(Graphics& target, Widget* widget) {
  Graphics g(target);
  g.NarrowClip(widget->X(), widget->Y(), widget->Width(), widget->Height());
  g.Translate(widget->X(), widget->Y());
  widget->Draw(&g);
  widget->dirty_ = false;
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
      DrawWidget(target, w);
      ++drawn;
      if (!overlaysPresent_) AddPainted(Rect(w->X(), w->Y(), w->Width(), w->Height()));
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
  if (paintedArea_.IsEmpty()) {
    paintedArea_ = onScreen;
    return;
  }
  const int left = std::min(paintedArea_.x, onScreen.x), top = std::min(paintedArea_.y, onScreen.y);
  const int right = std::max(paintedArea_.x + paintedArea_.width, onScreen.x + onScreen.width);
  const int bottom = std::max(paintedArea_.y + paintedArea_.height, onScreen.y + onScreen.height);
  paintedArea_ = Rect(left, top, right - left, bottom - top);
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
