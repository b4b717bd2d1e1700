#include "framework/dialogs/dialog.h"

#include <algorithm>

#include "framework/app/vexa_app.h"
#include "framework/controls/dialog_button.h"
#include "framework/fonts/sys_font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/widgets/widget_manager.h"

namespace Vexa {
namespace {

// Limits v to lo..hi; a range that is upside down (a dialog too small for it) gives lo.
int Limit(int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); }

// The new position along one axis of a dialog dragged to `grab` (relative to its old position
// `pos`) while held at `held`, and the grab point after the limit.
void DragAxis(int grab, int pos, int size, int screen, int& held, int& next) {
  next = grab + pos - held;
  if (next < -Dialog::kDragSlack) next = -Dialog::kDragSlack;
  else if (next + size > screen + Dialog::kDragSlack) next = screen - size + Dialog::kDragSlack;
  held = Limit(grab + pos - next, Dialog::kDragSlack, size - Dialog::kDragSlack - 1);
}

}  // namespace

Dialog::Dialog(Image* componentImage, Image* buttonImage, int id, bool modal, const std::string& header,
               const std::string& lines, const std::string& footer, int buttonMode)
    : componentImage_(componentImage),
      buttonImage_(buttonImage),
      header_(header),
      footer_(footer),
      lines_(lines),
      buttonMode_(buttonMode),
      id_(id),
      modal_(modal) {
  hasTransparencies_ = true;
  markAllWhenDirty_ = true;
  static const int kColors[4][3] = {{255, 255, 255}, {255, 255, 0}, {255, 255, 255}, {255, 255, 255}};
  for (const auto& c : kColors) colors_.emplace_back(c[0], c[1], c[2]);

  const char* firstLabel = nullptr;
  const char* secondLabel = nullptr;
  if (buttonMode == DIALOG_BUTTONS_YES_NO) firstLabel = "YES", secondLabel = "NO";
  else if (buttonMode == DIALOG_BUTTONS_OK_CANCEL) firstLabel = "OK", secondLabel = "CANCEL";
  if (firstLabel || buttonMode == DIALOG_BUTTONS_FOOTER) {
    firstButton_ = std::make_unique<DialogButton>(buttonImage, id + kFirstButtonOffset, this);
    firstButton_->SetLabel(firstLabel ? firstLabel : footer);
  }
  if (secondLabel) {
    secondButton_ = std::make_unique<DialogButton>(buttonImage, id + kSecondButtonOffset, this);
    secondButton_->SetLabel(secondLabel);
  }
}

Dialog::~Dialog() = default;

void Dialog::BindManager(WidgetManager* manager) {
  Widget::BindManager(manager);
  // Added after the dialog, the buttons lie on top of it.
  if (firstButton_) manager->AddWidget(firstButton_.get());
  if (secondButton_) manager->AddWidget(secondButton_.get());
}

void Dialog::UnbindManager(WidgetManager* manager) {
  Widget::UnbindManager(manager);
  if (firstButton_) manager->RemoveWidget(firstButton_.get());
  if (secondButton_) manager->RemoveWidget(secondButton_.get());
}

void Dialog::SetPaletteEntry(int index, const Color& color) {
  Widget::SetPaletteEntry(index, color);
  if (index != 3) return;
  if (firstButton_) firstButton_->SetPaletteEntry(0, color);
  if (secondButton_) secondButton_->SetPaletteEntry(0, color);
}

void Dialog::Resize(int x, int y, int width, int height) {
  Widget::Resize(x, y, width, height);
  LayOutButtons();
}

void Dialog::LayOutButtons() {
  const Margins& in = contentInsets_;
  const int bh = buttonImage_ ? buttonImage_->GetHeight() : 0;
  const int by = y_ + height_ - in.bottom - bh;
  if (firstButton_ && secondButton_) {
    const int bw = (width_ - in.left - in.right - 8) / 2;
    firstButton_->Resize(x_ + in.left, by, bw, bh);
    secondButton_->Resize(x_ + in.left + bw + 8, by, bw, bh);
  } else if (firstButton_) {
    firstButton_->Resize(x_ + in.left, by, width_ - in.left - in.right, bh);
  }
}

void Dialog::AssignButtonLabelFont(const Font* font) {
  if (firstButton_) firstButton_->SetFont(font);
  if (secondButton_) secondButton_->SetFont(font);
}

void Dialog::AssignTitleFont(const Font* font) { headerFont_ = font ? font->Duplicate() : nullptr; }

void Dialog::AssignMessageFont(const Font* font) { linesFont_ = font ? font->Duplicate() : nullptr; }

Font* Dialog::HeaderFont() {
  if (!headerFont_) headerFont_ = std::make_unique<SysFont>(OwningApp(), "SansSerif", 14, true);
  return headerFont_.get();
}

Font* Dialog::LinesFont() {
  if (!linesFont_) linesFont_ = std::make_unique<SysFont>(OwningApp(), "SansSerif", 12, true);
  return linesFont_.get();
}

int Dialog::ComputeNeededHeight(int width) {
  const Margins& in = contentInsets_;
  int h = in.top + in.bottom;
  bool above = false;
  if (!header_.empty()) {
    h += HeaderFont()->GetHeight();
    above = true;
  }
  if (!lines_.empty()) {
    Graphics measure;
    measure.SetFont(LinesFont());
    h += MeasureWrappedText(&measure, width - in.left - in.right - 4, lines_, -1) + (above ? 10 : 0);
    above = true;
  }
  if (!footer_.empty() && buttonMode_ != DIALOG_BUTTONS_FOOTER) {
    h += HeaderFont()->GetHeight() + (above ? 8 : 0);
    above = true;
  }
  if (firstButton_) h += (buttonImage_ ? buttonImage_->GetHeight() : 0) + 8 + (above ? 8 : 0);
  return h;
}

void Dialog::Draw(Graphics* g) {
  const Margins& in = contentInsets_;
  g->DrawNineGrid(Rect(0, 0, width_, height_), componentImage_);
  int y = in.top;
  Font* header = HeaderFont();
  if (!header_.empty()) {
    y += header->GetAscent();
    g->SetFont(header);
    g->SetColor(colors_[0]);
    DrawCenteredText(g, y, header_);
    y += header->GetHeight() - header->GetAscent() + 10;
  }
  g->SetFont(LinesFont());
  g->SetColor(colors_[1]);
  y += DrawWrappedText(g, Rect(in.left + 2, y, width_ - in.left - in.right - 4, 0), lines_, -1, linesJustification_);
  // In mode 3 the footer is the button's label, not a line of its own.
  if (!footer_.empty() && buttonMode_ != DIALOG_BUTTONS_FOOTER) {
    y += 8 + header->GetHeight();
    g->SetFont(header);
    g->SetColor(colors_[2]);
    DrawCenteredText(g, y, footer_);
  }
}

void Dialog::MouseDown(int x, int y, int clicks) {
  Widget::MouseDown(x, y, clicks);
  if (clicks != 1) return;  // only the left button drags
  SetAppCursor(CURSOR_DRAGGING);
  dragging_ = true;
  dragX_ = x;
  dragY_ = y;
}

void Dialog::MoveWhilePressed(int x, int y) {
  if (!dragging_) return;
  const int screenW = manager_ ? manager_->Width() : 0;
  const int screenH = manager_ ? manager_->Height() : 0;
  int nx = 0;
  int ny = 0;
  DragAxis(x, x_, width_, screenW, dragX_, nx);
  DragAxis(y, y_, height_, screenH, dragY_, ny);
  Move(nx, ny);
}

void Dialog::MouseUp(int x, int y) {
  Widget::MouseUp(x, y);
  if (!dragging_) return;
  SetAppCursor(CURSOR_POINTER);
  dragging_ = false;
}

void Dialog::ButtonPushed(int id) {
  if (VexaApp* app = OwningApp(); app && IsOwnButton(id)) app->ButtonPushed(id);
}

void Dialog::ButtonClicked(int id) {
  if (VexaApp* app = OwningApp(); app && IsOwnButton(id)) app->ButtonClicked(id);
}

void Dialog::ButtonHeld(int id) {
  if (VexaApp* app = OwningApp(); app && IsOwnButton(id)) app->ButtonHeld(id);
}

}  // namespace Vexa
