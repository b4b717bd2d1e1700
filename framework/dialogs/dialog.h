#pragma once
// The framework's movable message box: a frame drawn from a 3 x 3 component picture, a header
// line, word-wrapped message lines, an optional footer and up to two buttons along the bottom.
// Its buttons report to the application as 2000 + dialog id (first) and 3000 + dialog id (second).
// Dragging it with the left button moves it, never more than 8 pixels beyond an edge of the screen.
//
// Colour table: 0 header, 1 lines, 2 footer, 3 button labels.
#include <memory>
#include <string>

#include "framework/graphics/geometry.h"
#include "framework/widgets/listeners.h"
#include "framework/widgets/widget.h"

namespace Vexa {

class DialogButton;
class Font;
class Image;

class Dialog : public Widget, public ButtonListener {
 public:
  static constexpr int kFirstButtonOffset = 2000;
  static constexpr int kSecondButtonOffset = 3000;
  // How far a dragged dialog may stand beyond an edge of the screen.
  static constexpr int kDragSlack = 8;

  // `buttonMode` is a DialogButtonMode: 1 YES and NO, 2 OK and CANCEL, 3 one button labelled with
  // the footer, anything else none.
  Dialog(Image* componentImage, Image* buttonImage, int id, bool modal, const std::string& header,
         const std::string& lines, const std::string& footer, int buttonMode);
  ~Dialog() override;

  void BindManager(WidgetManager* manager) override;
  void UnbindManager(WidgetManager* manager) override;
  void SetPaletteEntry(int index, const Color& color) override;
  using Widget::Resize;
  void Resize(int x, int y, int width, int height) override;
  void Draw(Graphics* g) override;
  void Update() override {}
  void MouseDown(int x, int y, int clicks) override;
  void MoveWhilePressed(int x, int y) override;
  void MouseUp(int x, int y) override;

  virtual void AssignButtonLabelFont(const Font* font);
  virtual void AssignTitleFont(const Font* font);
  virtual void AssignMessageFont(const Font* font);
  // The height the content needs at that width.
  virtual int ComputeNeededHeight(int width);
  virtual bool IsModal() const { return modal_; }

  void ButtonPushed(int id) override;
  void ButtonClicked(int id) override;
  void ButtonHeld(int id) override;

  int GetId() const { return id_; }
  int GetButtonMode() const { return buttonMode_; }
  const std::string& GetHeader() const { return header_; }
  const std::string& GetLines() const { return lines_; }
  const std::string& GetFooter() const { return footer_; }
  DialogButton* GetFirstButton() const { return firstButton_.get(); }
  DialogButton* GetSecondButton() const { return secondButton_.get(); }
  // 0 centred, 1 right, -1 left.
  void SetLinesJustification(int justification) { linesJustification_ = justification; }
  int GetLinesJustification() const { return linesJustification_; }
  void SetContentInsets(const Margins& insets) { contentInsets_ = insets; }
  const Margins& GetContentInsets() const { return contentInsets_; }
  bool IsDragging() const { return dragging_; }

 protected:
  bool IsOwnButton(int id) const { return id == id_ + kFirstButtonOffset || id == id_ + kSecondButtonOffset; }
  // The default fonts, made when none was assigned.
  Font* HeaderFont();
  Font* LinesFont();

  Image* componentImage_;
  Image* buttonImage_;
  std::unique_ptr<DialogButton> firstButton_;
  std::unique_ptr<DialogButton> secondButton_;
  std::string header_;
  std::string footer_;
  std::string lines_;
  int buttonMode_;
  std::unique_ptr<Font> headerFont_;
  std::unique_ptr<Font> linesFont_;
  int linesJustification_ = 0;
  Margins contentInsets_{24, 24, 24, 24};
  bool dragging_ = false;
  int dragX_ = 0;
  int dragY_ = 0;
  int id_;
  bool modal_;

 private:
  void LayOutButtons();
};

}  // namespace Vexa
