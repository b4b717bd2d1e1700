#pragma once
// A push button: drawn from its pictures (normal, over, down, disabled) or, without a normal and a
// down picture, as a grey bevel. Reports pushes, clicks and holds to its ButtonListener by id.
#include <memory>
#include <string>

#include "framework/widgets/listeners.h"
#include "framework/widgets/widget.h"

namespace Vexa {

class Font;
class Image;

class ButtonWidget : public Widget {
 public:
  ButtonWidget(int id, ButtonListener* listener);
  ~ButtonWidget() override;

  void SetDisabled(bool disabled) override;
  void Draw(Graphics* g) override;
  void Update() override;
  void HoverStart() override;
  void HoverEnd() override;
  void MouseDown(int x, int y, int clicks) override;
  void MouseUp(int x, int y) override;

  // Keeps a copy of the font (none clears it).
  virtual void SetFont(const Font* font);
  // Down and over and not disabled.
  virtual bool LooksPressed() const;

  int GetId() const { return id_; }
  const std::string& GetLabel() const { return label_; }
  void SetLabel(const std::string& label) { label_ = label; }
  Font* GetFont() const { return font_.get(); }
  void SetNormalImage(Image* image) { normalImage_ = image; }
  void SetOverImage(Image* image) { overImage_ = image; }
  void SetDownImage(Image* image) { downImage_ = image; }
  void SetDisabledImage(Image* image) { disabledImage_ = image; }
  Image* GetNormalImage() const { return normalImage_; }
  Image* GetOverImage() const { return overImage_; }
  Image* GetDownImage() const { return downImage_; }
  Image* GetDisabledImage() const { return disabledImage_; }
  void SetInverted(bool inverted) { inverted_ = inverted; }
  void SetDrawNothing(bool drawNothing) { drawNothing_ = drawNothing; }
  ButtonListener* GetListener() const { return listener_; }
  void SetListener(ButtonListener* listener) { listener_ = listener; }

 protected:
  // Creates the given system font when the button has none.
  void EnsureFont(int pointSize, bool bold);
  // Where the label goes: centred across, its baseline a little above the middle.
  Point LabelPosition() const;

  int id_;
  std::string label_;
  std::unique_ptr<Font> font_;
  Image* normalImage_ = nullptr;
  Image* overImage_ = nullptr;
  Image* downImage_ = nullptr;
  Image* disabledImage_ = nullptr;
  bool inverted_ = false;
  bool drawNothing_ = false;
  ButtonListener* listener_;

 private:
  void DrawBevel(Graphics* g, bool pressed, const Point& label);
};

}  // namespace Vexa
