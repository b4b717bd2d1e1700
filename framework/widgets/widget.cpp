#include "framework/widgets/widget.h"

#include "framework/app/vexa_app.h"
#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/widgets/widget_manager.h"
#include "platform/keys.h"

namespace Vexa {
namespace {

int TextWidth(Graphics* g, const std::string& text) {
  Font* font = g ? g->GetFont() : nullptr;
  return font ? font->MeasureWidth(text) : 0;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

}  // namespace

void Widget::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  if (visible) MarkDirty();
  else MarkDirtyWithOverlaps();
}

void Widget::LoadPaletteRGBA(const int (*rows)[4], int count) {
  colors_.assign(static_cast<size_t>(count > 0 ? count : 0), Color());
  for (int i = 0; i < count; ++i) SetPaletteEntry(i, Color(rows[i][0], rows[i][1], rows[i][2], rows[i][3]));
  MarkDirty();
}

void Widget::LoadPaletteRGB(const int (*rows)[3], int count) {
  colors_.clear();
  for (int i = 0; i < count; ++i) colors_.emplace_back(rows[i][0], rows[i][1], rows[i][2]);
  MarkDirty();
}

void Widget::SetPaletteEntry(int index, const Color& color) {
  if (index >= 0 && static_cast<size_t>(index) < colors_.size()) colors_[static_cast<size_t>(index)] = color;
}

void Widget::SetOverlay(bool overlay) {
  if (overlay == overlay_) return;
  if (!overlay) {
    overlay_ = false;
    MarkDirty();
  } else {
    MarkDirtyWithOverlaps();
    overlay_ = true;
  }
}

void Widget::SetDisabled(bool disabled) {
  if (manager_) manager_->SetWidgetDisabled(this, disabled);
  else disabled_ = disabled;
}

void Widget::UseHandCursor(bool hand) { SetAppCursor(hand ? CURSOR_HAND : CURSOR_POINTER); }

VexaApp* Widget::OwningApp() const { return manager_ ? manager_->App() : nullptr; }

void Widget::SetAppCursor(int index) const {
  if (VexaApp* app = OwningApp()) app->SetCursor(index);
}

void Widget::Resize(int x, int y, int width, int height) {
  if (x == x_ && y == y_ && width == width_ && height == height_) return;
  MarkDirtyWithOverlaps();
  x_ = x;
  y_ = y;
  width_ = width;
  height_ = height;
  MarkDirty();
}

void Widget::KeyDown(int keyCode) {
  if (keyCode != platform::vk::Tab || !manager_) return;
  Widget* target = manager_->IsKeyDown(platform::vk::Shift) ? tabPrevious_ : tabNext_;
  if (target) manager_->SetFocus(target);
}

void Widget::HoverStart() {
  over_ = true;
  if (wantsFinger_) UseHandCursor(true);
}

void Widget::HoverEnd() {
  over_ = false;
  if (wantsFinger_) UseHandCursor(false);
}

void Widget::DrawCenteredTextShadow(Graphics* g, int y, const std::string& text, const Color& textColor,
                                    const Color& shadowColor) {
  int x = (width_ - TextWidth(g, text)) / 2;
  g->SetColor(shadowColor);
  g->DrawString(x + 1, y + 2, text);
  g->SetColor(textColor);
  g->DrawString(x, y, text);
}

void Widget::DrawCenteredText(Graphics* g, int y, const std::string& text) {
  g->DrawString((width_ - TextWidth(g, text)) / 2, y, text);
}

int Widget::DrawColorCodedText(Graphics* g, const std::string& text, int x, int y, int width, int justification,
                               bool draw) {
  if (draw && (justification == 0 || justification == 1)) {
    int measured = DrawColorCodedText(g, text, x, y, width, -1, false);
    x += justification == 0 ? (width - measured) / 2 : width - measured;
  }
  std::string run;
  int drawn = 0;
  size_t i = 0;
  while (i < text.size()) {
    // A caret starts a code only when at least eight more characters follow it.
    if (text[i] == '^' && text.size() - i - 1 >= 8) {
      if (text[i + 1] == '^') {
        run += '^';
        i += 2;
        continue;
      }
      int rgb[3];
      for (int k = 0; k < 3; ++k) rgb[k] = HexValue(text[i + 1 + 2 * k]) * 16 + HexValue(text[i + 2 + 2 * k]);
      if (draw) {
        g->DrawString(x + drawn, y, run);
        g->SetColor(Color(rgb[0], rgb[1], rgb[2]));
      }
      drawn += TextWidth(g, run);
      run.clear();
      i += 8;
      continue;
    }
    run += text[i++];
  }
  if (draw) g->DrawString(x + drawn, y, run);
  return drawn + TextWidth(g, run);
}

int Widget::DrawWrappedText(Graphics* g, const Rect& rect, const std::string& text, int lineSpacing,
                            int justification) {
  const Color saved = g->GetColor();
  Font* font = g->GetFont();
  const int ascent = font ? font->GetAscent() : 0;
  const int descent = font ? font->GetDescent() : 0;
  if (lineSpacing == -1) lineSpacing = font ? font->GetHeight() : 0;
  int y = ascent;
  std::string line;
  auto drawLine = [&] {
    DrawColorCodedText(g, line, rect.x, rect.y + y, rect.width, justification, true);
    y += lineSpacing;
  };
  size_t i = 0;
  while (i < text.size()) {
    size_t j = text.find_first_not_of(' ', i);
    if (j == std::string::npos) break;
    if (text[j] == '\n') {
      drawLine();
      line.clear();
      i = j + 1;
      continue;
    }
    size_t space = text.find(' ', j);
    size_t newline = text.find('\n', j);
    size_t end = std::min({space, newline, text.size()});
    std::string candidate = line + text.substr(i, end - i);
    if (DrawColorCodedText(g, candidate, 0, 0, rect.width, -1, false) > rect.width) {
      // A word too wide for an empty line stands alone on it, rather than after a blank line.
      if (!line.empty()) drawLine();
      line = text.substr(j, end - j);
    } else {
      line = candidate;
    }
    i = end;
  }
  if (!line.empty()) drawLine();
  g->SetColor(saved);
  return y + descent - lineSpacing;
}

int Widget::MeasureWrappedText(Graphics* g, int width, const std::string& text, int lineSpacing) {
  Graphics measuring(nullptr);
  measuring.SetFont(g->GetFont());
  return DrawWrappedText(&measuring, Rect(0, 0, width, 0), text, lineSpacing, -1);
}

int Widget::CountDecimalDigits(int n) const {
  int digits = 1;
  for (long long power = 10; power <= n; power *= 10) ++digits;
  return digits;
}

int Widget::BlitDigits(Graphics* g, int number, int x, int y, Image* digitStrip, int spacing) {
  std::string digits = std::to_string(number < 0 ? 0 : number);
  if (!digitStrip) return static_cast<int>(digits.size());
  const int digitWidth = digitStrip->GetWidth() / 10;
  const int height = digitStrip->GetHeight();
  for (size_t k = 0; k < digits.size(); ++k) {
    const int cellX = x + static_cast<int>(k) * (digitWidth + spacing);
    auto cell = g->Clone();
    cell->NarrowClip(cellX, y, digitWidth, height);
    cell->DrawImage(digitStrip, cellX - digitWidth * (digits[k] - '0'), y);
  }
  return static_cast<int>(digits.size());
}

Rect Widget::GetInnerRect() const {
  return Rect(x_ + margins_.left, y_ + margins_.top, width_ - margins_.left - margins_.right,
              height_ - margins_.top - margins_.bottom);
}

void Widget::MarkDirtyWithOverlaps() {
  if (manager_) manager_->MarkDirtyWithOverlaps(this);
}

void Widget::MarkDirty() {
  if (manager_) manager_->MarkDirty(this);
}

void Widget::MarkDirtyArea(const Rect& area) {
  if (manager_) manager_->MarkDirtyArea(this, Rect(area.x + x_, area.y + y_, area.width, area.height));
}

}  // namespace Vexa
