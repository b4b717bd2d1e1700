#pragma once
// Editing the first keys of the six movement and fire states on the options panel. Each row keeps
// its key code beside the name it shows, so keys whose names do not read back (F-keys, Esc, the
// numeric pad) survive the panel.
#include <array>
#include <string>

#include "brickgame/input/key_config.h"

namespace glendrix {

// The states the grid edits, row by row: up, down, left, right, button 1, button 2.
inline constexpr std::array<int, 6> kEditedStates = {kStateUp, kStateDown, kStateLeft, kStateRight, Button(1), Button(2)};

// Keys the grid does not take (Backspace, Enter and Esc are handled apart).
bool IsRefusedEditKey(int code);

struct KeyRow {
  std::string name;
  int32_t code = 0;
};

class KeyGridEditor {
 public:
  void Fill(const KeyAssignList& keys);
  void BeginEdit(int row);
  bool Editing() const { return editing_; }
  int EditedRow() const { return row_; }
  const std::string& EditText() const { return text_; }
  // The grid's key-down handler while editing; the key is consumed whatever it does.
  // What becomes of the start button ("TB_Start_Option") afterwards.
  enum class StartButton { Unchanged, Disable, Enable };
  StartButton KeyDown(int code);
  // Writes the rows back into the first key of their states.
  void Store(KeyAssignList& keys) const;
  const std::array<KeyRow, 6>& Rows() const { return rows_; }

 private:
  void End(bool keep);

  std::array<KeyRow, 6> rows_{};
  bool editing_ = false;
  int row_ = -1;
  std::string text_;
  int32_t textCode_ = 0;
};

}  // namespace glendrix
