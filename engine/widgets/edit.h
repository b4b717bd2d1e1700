#pragma once
// The one-line edit field: a click starts or ends editing (at most once per click interval);
// while editing the kernel hands it digits, capital letters, Backspace and Enter, and a caret
// blinks after the text.
#include <cstdint>
#include <string>

#include "engine/widgets/button.h"

namespace gp {

class TGPEdit : public TGPControls, public IEditWidget {
 public:
  TGPEdit(TGPStructure* owner, int classId);
  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }

  // --- IEditWidget ---
  std::string& EditText() override { return text_; }
  void SetEditing(bool editing) override { editing_ = editing; }

  void Draw() override;

  const std::string& Text() const { return text_; }
  void SetText(const std::string& text) { text_ = text; }
  bool Editing() const { return editing_; }
  bool Editable() const { return editable_; }
  void SetEditable(bool b) { editable_ = b; }
  // The text as it is shown now: with the caret "|" after it in the caret's off phase.
  const std::string& ShownText() const { return shown_; }

 private:
  // Click handling and the caret of one draw; the text to show is left in shown_.
  void Update();

  std::string text_ = "Text";
  std::string shown_;
  bool editing_ = false;
  bool editable_ = true;
  bool caretPhase_ = false;
  uint32_t lastClick_ = 0;
  uint32_t lastBlink_ = 0;
};

}  // namespace gp
