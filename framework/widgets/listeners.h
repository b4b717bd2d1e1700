#pragma once
// The callbacks through which widgets report to their owners; the owner compares the id.

#include <string>

namespace Vexa {

class ButtonListener {
 public:
  virtual ~ButtonListener() = default;
  // The mouse went down on an enabled button.
  virtual void ButtonPushed(int id) { (void)id; }
  // Released while over the button: the click.
  virtual void ButtonClicked(int id) { (void)id; }
  // Every fixed step while the button is held and the mouse is over it.
  virtual void ButtonHeld(int id) { (void)id; }
};

class SliderListener {
 public:
  virtual ~SliderListener() = default;
  virtual void SliderMoved(int id, double value) { (void)id, (void)value; }
};

class CheckboxListener {
 public:
  virtual ~CheckboxListener() = default;
  virtual void CheckboxToggled(int id, bool state) { (void)id, (void)state; }
};

class EditListener {
 public:
  virtual ~EditListener() = default;
  // Enter was pressed in an edit widget.
  virtual void TextEntered(int id, const std::string& text) { (void)id, (void)text; }
};

}  // namespace Vexa
