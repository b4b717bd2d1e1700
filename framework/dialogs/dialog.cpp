#include "framework/dialogs/dialog.h"

#include "framework/app/vexa_app.h"
#include "framework/widgets/widget_manager.h"

namespace Vexa {

Dialog::Dialog(Image* componentImage, Image* buttonImage, int id, bool modal, const std::string& header,
               const std::string& lines, const std::string& footer, int buttonMode)
    : componentImage_(componentImage),
      buttonImage_(buttonImage),
      header_(header),
      footer_(footer),
      lines_(lines),
      buttonMode_(buttonMode),
      id_(id),
      modal_(modal) {
  hasTransparencies_ = true;
  markAllWhenDirty_ = true;
  static const int kColors[4][3] = {{255, 255, 255}, {255, 255, 0}, {255, 255, 255}, {255, 255, 255}};
  for (const auto& c : kColors) colors_.emplace_back(c[0], c[1], c[2]);
}

Dialog::~Dialog() = default;

void Dialog::ButtonPushed(int id) {
  if (IsOwnButton(id) && manager_ && manager_->App()) manager_->App()->ButtonPushed(id);
}

void Dialog::ButtonClicked(int id) {
  if (IsOwnButton(id) && manager_ && manager_->App()) manager_->App()->ButtonClicked(id);
}

void Dialog::ButtonHeld(int id) {
  if (IsOwnButton(id) && manager_ && manager_->App()) manager_->App()->ButtonHeld(id);
}

}  // namespace Vexa
