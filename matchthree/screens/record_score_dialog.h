#pragma once
// The name entry for a qualifying score (dialog 8): the qualification message, a name box framed
// by the "editbox" picture and OK / CANCEL. Enter in the box acts as OK (button 2008).
#include <memory>
#include <string>

#include "framework/dialogs/dialog.h"
#include "framework/widgets/listeners.h"

namespace Vexa {
class EditWidget;
}  // namespace Vexa

namespace winqor {

class ScreensHost;

class RecordScoreDialog : public Vexa::Dialog, public Vexa::EditListener {
 public:
  static constexpr int kNameWidthLimit = 104;  // pixels

  RecordScoreDialog(ScreensHost& host, const std::string& text);
  ~RecordScoreDialog() override;

  // The dialog's own height and the name box below the message.
  int ComputeNeededHeight(int width) override;
  void BindManager(Vexa::WidgetManager* manager) override;
  void UnbindManager(Vexa::WidgetManager* manager) override;
  using Vexa::Dialog::Resize;
  void Resize(int x, int y, int width, int height) override;
  void Draw(Vexa::Graphics* g) override;
  void TextEntered(int id, const std::string& text) override;

  std::string Name() const;
  Vexa::EditWidget* NameEdit() const { return nameEdit_.get(); }

 private:
  ScreensHost& host_;
  std::unique_ptr<Vexa::EditWidget> nameEdit_;
};

}  // namespace winqor
