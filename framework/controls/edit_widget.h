#pragma once
// The one-line text field: a framed box with a blinking caret, a selection made with Shift or the
// mouse, horizontal scrolling, word-wise caret moves with Ctrl, cut, copy and paste through the
// application's clipboard, a one-level undo (Ctrl+Z again redoes), optional limits on the number
// of characters and on the text's width in pixels, and Enter reported to an EditListener.
//
// Colour table: 0 background, 1 frame, 2 text, 3 selection and caret, 4 selected text.
#include <memory>
#include <string>

#include "framework/widgets/listeners.h"
#include "framework/widgets/widget.h"

namespace Vexa {

class Font;

class EditWidget : public Widget {
 public:
  // Fixed steps between two blinks of the caret, less one.
  static constexpr int kBlinkSteps = 40;

  EditWidget(int id, EditListener* listener);
  ~EditWidget() override;

  using Widget::Resize;
  void Resize(int x, int y, int width, int height) override;
  bool ClickGivesFocus() const override { return true; }
  void Draw(Graphics* g) override;
  void Update() override;
  void FocusReceived() override;
  void FocusRemoved() override;
  void KeyChar(char c) override;
  void KeyDown(int keyCode) override;
  void HoverStart() override;
  void HoverEnd() override;
  void MouseDown(int x, int y, int clicks) override;
  void MoveWhilePressed(int x, int y) override;
  // A see-through background also redraws what lies below the field.
  void MarkDirty() override;

  // All editing: a virtual-key code (0 for none) or a character (0 for none).
  virtual void ApplyKeystroke(int keyCode, char c);
  // Caret at the end, no selection; the listener is not told.
  virtual void SetText(const std::string& text);
  // Keeps a copy of the font (none clears it).
  virtual void SetFont(const Font* font);
  virtual bool IsIdentifierChar(char c) const;
  // The caret position for a mouse x relative to the widget.
  virtual int CaretIndexAtX(int x, int y);
  virtual void ScrollCaretIntoView(bool bigSteps);

  int GetId() const { return id_; }
  const std::string& GetText() const { return text_; }
  Font* GetFont() const { return font_.get(); }
  int GetCaret() const { return caret_; }
  // -1 when there is no selection anchor.
  int GetAnchor() const { return anchor_; }
  int GetFirstVisible() const { return firstVisible_; }
  bool IsCaretShown() const { return caretShown_; }
  bool HasSelection() const { return anchor_ != -1 && anchor_ != caret_; }
  // -1 for no limit.
  void SetMaxChars(int count) { maxChars_ = count; }
  void SetMaxWidth(int pixels) { maxWidth_ = pixels; }
  int GetMaxChars() const { return maxChars_; }
  int GetMaxWidth() const { return maxWidth_; }

 private:
  // The font of Draw, made on first use when none is set.
  Font* EnsureFont();
  // Width of the first `count` characters; 0 without a font.
  int WidthUpTo(int count) const;
  int SelectionStart() const;
  std::string SelectedText() const;
  // Deletes the selection; the caret goes to its start and the anchor is dropped.
  void DeleteSelection();
  void Paste();
  void ApplyKeyCode(int keyCode, char c, bool shift, bool ctrl, bool& changed);
  void CutToLimits();
  void KeepPositionsInText();
  bool KeyHeld(int keyCode) const;

  int id_;
  std::string text_;
  std::unique_ptr<Font> font_;
  EditListener* listener_;
  bool caretShown_ = false;
  int caret_ = 0;
  int anchor_ = -1;
  int blinkCounter_ = 0;
  int firstVisible_ = 0;
  int maxChars_ = -1;
  int maxWidth_ = -1;
  std::string undoText_;
  int undoCaret_ = 0;
  int undoAnchor_ = 0;
  int lastEditPosition_ = 0;
};

}  // namespace Vexa
