#include "framework/controls/edit_widget.h"

#include <algorithm>
#include <cstdlib>

#include "framework/app/vexa_app.h"
#include "framework/fonts/sys_font.h"
#include "framework/graphics/graphics.h"
#include "framework/widgets/widget_manager.h"
#include "platform/keys.h"

namespace Vexa {
namespace vk = platform::vk;
namespace {

// The control characters that edit: Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z.
constexpr char kCopy = 3, kPaste = 22, kCut = 24, kUndo = 26;

// Key codes the field acts on when the key goes down. Every other key acts through the character
// it types, so that no key is handled twice.
bool IsEditingKey(int keyCode) {
  switch (keyCode) {
    case vk::Back: case vk::Return: case vk::End: case vk::Home: case vk::Left: case vk::Right: case vk::Delete:
      return true;
    default:
      return false;
  }
}

// A character that may stand in the text; characters are signed, so codes above 127 are not typed.
bool IsPrintable(char c) { return c >= 32 && c != 127; }

}  // namespace

EditWidget::EditWidget(int id, EditListener* listener) : id_(id), listener_(listener) {
  static const int kColors[5][3] = {{255, 255, 255}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {255, 255, 255}};
  for (const auto& c : kColors) colors_.emplace_back(c[0], c[1], c[2]);
}

EditWidget::~EditWidget() = default;

Font* EditWidget::EnsureFont() {
  if (!font_) font_ = std::make_unique<SysFont>(OwningApp(), "SansSerif", 10, false);
  return font_.get();
}

int EditWidget::WidthUpTo(int count) const {
  if (!font_ || count <= 0) return 0;
  return font_->MeasureWidth(text_.substr(0, static_cast<size_t>(count)));
}

bool EditWidget::KeyHeld(int keyCode) const { return manager_ && manager_->IsKeyDown(keyCode); }

int EditWidget::SelectionStart() const { return std::min(caret_, anchor_); }

std::string EditWidget::SelectedText() const {
  const int start = SelectionStart();
  return text_.substr(static_cast<size_t>(start), static_cast<size_t>(std::abs(caret_ - anchor_)));
}

void EditWidget::DeleteSelection() {
  const int start = SelectionStart();
  text_.erase(static_cast<size_t>(start), static_cast<size_t>(std::abs(caret_ - anchor_)));
  caret_ = start;
  anchor_ = -1;
}

void EditWidget::KeepPositionsInText() {
  const int length = static_cast<int>(text_.size());
  caret_ = std::clamp(caret_, 0, length);
  anchor_ = std::clamp(anchor_, -1, length);
  firstVisible_ = std::clamp(firstVisible_, 0, length);
}

void EditWidget::Resize(int x, int y, int width, int height) {
  Widget::Resize(x, y, width, height);
  ScrollCaretIntoView(false);
}

void EditWidget::SetText(const std::string& text) {
  text_ = text;
  caret_ = static_cast<int>(text_.size());
  anchor_ = -1;
  KeepPositionsInText();
  ScrollCaretIntoView(false);
  MarkDirty();
}

void EditWidget::SetFont(const Font* font) { font_ = font ? font->Duplicate() : nullptr; }

bool EditWidget::IsIdentifierChar(char c) const {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

int EditWidget::CaretIndexAtX(int x, int y) {
  (void)y;
  Font* font = EnsureFont();
  // Left of the middle of the first visible character gives 0, also when the text is scrolled.
  int index = 0;
  const int length = static_cast<int>(text_.size());
  const size_t first = static_cast<size_t>(firstVisible_);
  for (int i = firstVisible_; i < length; ++i) {
    const int before = font->MeasureWidth(text_.substr(first, static_cast<size_t>(i - firstVisible_)));
    const int after = font->MeasureWidth(text_.substr(first, static_cast<size_t>(i + 1 - firstVisible_)));
    if (x >= (before + after) / 2 + 5) index = i + 1;
  }
  return index;
}

void EditWidget::ScrollCaretIntoView(bool bigSteps) {
  const int step = bigSteps ? 10 : 1;
  while (caret_ < firstVisible_) {
    firstVisible_ = std::max(0, firstVisible_ - step);
    MarkDirty();
  }
  if (width_ < 9 || !font_) return;
  // The first visible character never passes the caret, so it stays within the text.
  while (firstVisible_ < caret_ && WidthUpTo(caret_) - WidthUpTo(firstVisible_) >= width_ - 8) {
    firstVisible_ = std::min(caret_, firstVisible_ + step);
    MarkDirty();
  }
}

void EditWidget::Paste() {
  VexaApp* app = OwningApp();
  if (!app) return;
  const std::string clip = app->GetClipboard();
  if (clip.empty()) return;
  Font* font = EnsureFont();
  std::string piece;
  for (char c : clip.substr(0, clip.find_first_of("\r\n"))) {
    if ((IsPrintable(c) || c < 0) && font->GlyphWidth(c) > 0) piece += c;
  }
  if (HasSelection()) DeleteSelection();
  text_.insert(static_cast<size_t>(caret_), piece);
  caret_ += static_cast<int>(piece.size());
}

void EditWidget::ApplyKeystroke(int keyCode, char c) {
  if (keyCode == vk::Shift || keyCode == vk::Control) return;
  const bool shift = KeyHeld(vk::Shift);
  const bool ctrl = KeyHeld(vk::Control);
  bool changed = false;
  bool clearSelection = !shift;
  if (shift && anchor_ == -1) anchor_ = caret_;
  const std::string oldText = text_;
  const int oldCaret = caret_;
  const int oldAnchor = anchor_;

  switch (c) {
    case kCopy:
      if (VexaApp* app = OwningApp(); app && HasSelection()) app->CopyToClipboard(SelectedText());
      clearSelection = false;
      break;
    case kCut:
      if (HasSelection()) {
        if (VexaApp* app = OwningApp()) app->CopyToClipboard(SelectedText());
        DeleteSelection();
        changed = true;
      }
      break;
    case kPaste:
      Paste();
      changed = true;
      break;
    case kUndo:
      std::swap(text_, undoText_);
      std::swap(caret_, undoCaret_);
      std::swap(anchor_, undoAnchor_);
      lastEditPosition_ = -1;
      clearSelection = false;
      break;
    default:
      ApplyKeyCode(keyCode, c, shift, ctrl, changed);
      break;
  }

  CutToLimits();
  KeepPositionsInText();
  if (caret_ != oldCaret) {
    blinkCounter_ = 0;
    caretShown_ = true;
  }
  ScrollCaretIntoView(true);
  if (clearSelection) anchor_ = -1;
  // A keystroke that leaves the text as it was keeps the earlier undo step.
  if (changed && text_ != oldText) {
    undoText_ = oldText;
    undoCaret_ = oldCaret;
    undoAnchor_ = oldAnchor;
  }
  MarkDirty();
}

void EditWidget::ApplyKeyCode(int keyCode, char c, bool shift, bool ctrl, bool& changed) {
  const int length = static_cast<int>(text_.size());
  switch (keyCode) {
    case vk::Back:
      if (HasSelection()) {
        DeleteSelection();
        changed = true;
      } else if (caret_ > 0) {
        text_.erase(static_cast<size_t>(caret_ - 1), 1);
        --caret_;
        anchor_ = -1;
        changed = caret_ != lastEditPosition_;
        lastEditPosition_ = caret_ - 1;
      }
      break;
    case vk::Return:
      if (listener_) listener_->TextEntered(id_, text_);
      break;
    case vk::End:
      caret_ = length;
      break;
    case vk::Home:
      caret_ = 0;
      break;
    case vk::Left:
      if (ctrl) {
        while (caret_ > 0 && !IsIdentifierChar(text_[static_cast<size_t>(caret_ - 1)])) --caret_;
        while (caret_ > 0 && IsIdentifierChar(text_[static_cast<size_t>(caret_ - 1)])) --caret_;
      } else if (shift || anchor_ == -1) {
        --caret_;
      } else {
        caret_ = std::min(caret_, anchor_);
      }
      break;
    case vk::Right:
      if (ctrl) {
        // To the end of the word and over the gap after it; the step below lands on the next word.
        while (caret_ < length - 1 && IsIdentifierChar(text_[static_cast<size_t>(caret_ + 1)])) ++caret_;
        while (caret_ < length - 1 && !IsIdentifierChar(text_[static_cast<size_t>(caret_ + 1)])) ++caret_;
      }
      if (shift || anchor_ == -1) ++caret_;
      else caret_ = std::max(caret_, anchor_);
      break;
    case vk::Delete:
      if (HasSelection()) {
        DeleteSelection();
        changed = true;
      } else if (caret_ < length) {
        text_.erase(static_cast<size_t>(caret_), 1);
        changed = caret_ != lastEditPosition_;
        lastEditPosition_ = caret_;
      }
      break;
    default:
      if (!IsPrintable(c) || EnsureFont()->GlyphWidth(c) <= 0) break;
      // A typed character replaces the selection, and no anchor outlives it, with or without Shift.
      if (HasSelection()) {
        DeleteSelection();
        changed = true;
      } else {
        changed = caret_ != lastEditPosition_ + 1;
        anchor_ = -1;
      }
      text_.insert(static_cast<size_t>(caret_), 1, c);
      lastEditPosition_ = caret_;
      ++caret_;
      ScrollCaretIntoView(false);
      break;
  }
}

void EditWidget::CutToLimits() {
  if (maxChars_ >= 0 && static_cast<int>(text_.size()) > maxChars_) text_.resize(static_cast<size_t>(maxChars_));
  if (maxWidth_ >= 0) {
    Font* font = EnsureFont();
    while (!text_.empty() && font->MeasureWidth(text_) > maxWidth_) text_.pop_back();
  }
}

void EditWidget::Update() {
  Widget::Update();
  if (!hasFocus_) return;
  if (++blinkCounter_ > kBlinkSteps) {
    MarkDirty();
    blinkCounter_ = 0;
    caretShown_ = !caretShown_;
  }
}

void EditWidget::FocusReceived() {
  Widget::FocusReceived();
  caretShown_ = true;
  blinkCounter_ = 0;
  MarkDirty();
}

void EditWidget::FocusRemoved() {
  Widget::FocusRemoved();
  caretShown_ = false;
  MarkDirty();
}

void EditWidget::KeyChar(char c) {
  if (c == kCopy || c == kPaste || c == kCut || c == kUndo || IsPrintable(c)) ApplyKeystroke(0, c);
}

void EditWidget::KeyDown(int keyCode) {
  if (IsEditingKey(keyCode)) ApplyKeystroke(keyCode, 0);
  Widget::KeyDown(keyCode);
}

void EditWidget::HoverStart() {
  Widget::HoverStart();
  SetAppCursor(CURSOR_TEXT);
}

void EditWidget::HoverEnd() {
  Widget::HoverEnd();
  SetAppCursor(CURSOR_POINTER);
}

void EditWidget::MouseDown(int x, int y, int clicks) {
  Widget::MouseDown(x, y, clicks);
  anchor_ = -1;
  caret_ = CaretIndexAtX(x, y);
  MarkDirty();
  ScrollCaretIntoView(false);
}

void EditWidget::MoveWhilePressed(int x, int y) {
  if (anchor_ == -1) anchor_ = caret_;
  caret_ = CaretIndexAtX(x, y);
  MarkDirty();
  ScrollCaretIntoView(false);
}

void EditWidget::MarkDirty() {
  if (colors_[0].alpha == 255) Widget::MarkDirty();
  else Widget::MarkDirtyWithOverlaps();
}

void EditWidget::Draw(Graphics* g) {
  Font* font = EnsureFont();
  g->SetColor(colors_[0]);
  g->FillRect(0, 0, width_, height_);

  const int top = (height_ - font->GetHeight()) / 2;
  const int baseline = top + font->GetAscent();
  const std::string visible = text_.substr(static_cast<size_t>(firstVisible_));
  Graphics text(*g);
  text.NarrowClip(4, 0, width_ - 8, height_);
  text.SetFont(font);
  text.SetColor(colors_[2]);
  text.DrawString(4, baseline, visible);

  // Without a selection this is the two-pixel caret bar (nothing while it is hidden); with one,
  // the selected text drawn inverted.
  const int scrolled = WidthUpTo(firstVisible_);
  int c = WidthUpTo(caret_) - scrolled;
  int s = HasSelection() ? WidthUpTo(anchor_) - scrolled : c + 2;
  if (!caretShown_) c += 2;
  const int limit = std::max(0, width_ - 8);
  c = std::clamp(c, 0, limit);
  s = std::clamp(s, 0, limit);
  Graphics marked(*g);
  marked.NarrowClip(std::min(c, s) + 4, top, std::abs(s - c), font->GetHeight());
  marked.SetColor(colors_[3]);
  marked.FillRect(0, 0, width_, height_);
  marked.SetFont(font);
  marked.SetColor(colors_[4]);
  marked.DrawString(4, baseline, visible);

  g->SetColor(colors_[1]);
  g->DrawRect(0, 0, width_ - 1, height_ - 1);
}

}  // namespace Vexa
