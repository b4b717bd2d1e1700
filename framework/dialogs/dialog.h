#pragma once
// The framework's movable message box: a frame drawn from a 3 x 3 component picture, a header
// line, word-wrapped message lines, an optional footer and up to two buttons along the bottom.
// Its buttons report to the application as 2000 + dialog id (first) and 3000 + dialog id (second).
#include <string>

#include "framework/widgets/listeners.h"
#include "framework/widgets/widget.h"

namespace Vexa {

class Image;

class Dialog : public Widget, public ButtonListener {
 public:
  Dialog(Image* componentImage, Image* buttonImage, int id, bool modal, const std::string& header,
         const std::string& lines, const std::string& footer, int buttonMode);
  ~Dialog() override;

  virtual bool IsModal() const { return modal_; }
  int GetId() const { return id_; }
  int GetButtonMode() const { return buttonMode_; }
  const std::string& GetHeader() const { return header_; }
  const std::string& GetLines() const { return lines_; }
  const std::string& GetFooter() const { return footer_; }

  void ButtonPushed(int id) override;
  void ButtonClicked(int id) override;
  void ButtonHeld(int id) override;

 protected:
  bool IsOwnButton(int id) const { return id == id_ + 2000 || id == id_ + 3000; }

  Image* componentImage_;
  Image* buttonImage_;
  std::string header_;
  std::string footer_;
  std::string lines_;
  int buttonMode_;
  int id_;
  bool modal_;
};

}  // namespace Vexa
