#include "brickgame/input/key_editing.h"

#include "engine/util/keys.h"

namespace glendrix {

bool IsRefusedEditKey(int c) {
  if (c == 8 || c == 13 || c == 27) return false;
  return (c >= 1 && c <= 15) || (c >= 20 && c <= 31) || (c >= 33 && c <= 36) || (c >= 45 && c <= 47) ||
         (c >= 91 && c <= 93) || (c >= 96 && c <= 105) || c == 144 || c == 145 || (c >= 186 && c <= 192) ||
         (c >= 219 && c <= 222);
}

void KeyGridEditor::Fill(const KeyAssignList& keys) {
  for (size_t i = 0; i < rows_.size(); ++i) {
    rows_[i].code = keys[static_cast<size_t>(kEditedStates[i])][0];
    rows_[i].name = gp::KeyCodeToName(rows_[i].code);
  }
  editing_ = false;
  row_ = -1;
}

void KeyGridEditor::BeginEdit(int row) {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  editing_ = true;
  row_ = row;
  text_ = rows_[static_cast<size_t>(row)].name;
  textCode_ = rows_[static_cast<size_t>(row)].code;
}

void KeyGridEditor::End(bool keep) {
  if (keep) {
    KeyRow& r = rows_[static_cast<size_t>(row_)];
    // A text shortened by Backspace keeps the row's key unless it names another key.
    const int16_t named = gp::KeyNameToCode(text_);
    if (textCode_ > 0 && gp::KeyCodeToName(textCode_) == text_) {
      r = {text_, textCode_};
    } else if (named > 0) {
      r = {text_, named};
    }
  }
  editing_ = false;
  row_ = -1;
}

KeyGridEditor::StartButton KeyGridEditor::KeyDown(int code) {
  if (!editing_) return StartButton::Unchanged;
  if (code == 8) {
    if (!text_.empty()) text_.pop_back();
    textCode_ = 0;
    return StartButton::Disable;
  }
  if (code == 13 || code == 27) {
    End(code == 13);
    return StartButton::Enable;
  }
  if (IsRefusedEditKey(code)) return StartButton::Unchanged;
  const std::string name = gp::KeyCodeToName(code);
  if (name.empty()) return StartButton::Unchanged;
  for (size_t i = 0; i < rows_.size(); ++i)
    if (static_cast<int>(i) != row_ && rows_[i].name == name) return StartButton::Unchanged;  // shown for another state
  text_ = name;
  textCode_ = code;
  End(true);
  return StartButton::Enable;
}

void KeyGridEditor::Store(KeyAssignList& keys) const {
  for (size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].code > 0) keys[static_cast<size_t>(kEditedStates[i])][0] = rows_[i].code;
}

}  // namespace glendrix
