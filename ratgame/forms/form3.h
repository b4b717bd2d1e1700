#pragma once
// Form3, the credits: the makers, a legal notice and the link to their web page.
#include <QDialog>

#include "ratgame/forms/services.h"
#include "ratgame/forms/widgets.h"

namespace quirapo {

class Form3 final : public QDialog {
 public:
  explicit Form3(const Services& services);

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void SetLinkBold(bool bold);
  MouseLabel* link_ = nullptr;  // Label3
};

// The makers' line, shared with the splash form.
inline constexpr const char* kMakersLine = "Programa criado por:  Brinvel";

}  // namespace quirapo
