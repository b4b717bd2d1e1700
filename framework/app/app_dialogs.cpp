// The table of open dialogs by id.
#include "framework/app/vexa_app.h"
#include "framework/dialogs/dialog.h"
#include "framework/widgets/widget_manager.h"

namespace Vexa {

Dialog* VexaApp::BuildDialog(int, bool, const std::string&, const std::string&, const std::string&, int) {
  return nullptr;
}

Dialog* VexaApp::OpenDialog(int id, bool modal, const std::string& header, const std::string& lines,
                            const std::string& footer, int mode) {
  CloseDialog(id);
  Dialog* dialog = BuildDialog(id, modal, header, lines, footer, mode);
  if (!dialog) return nullptr;
  AddDialog(id, dialog);
  return dialog;
}

Dialog* VexaApp::GetDialog(int id) {
  auto it = dialogs_.find(id);
  return it == dialogs_.end() ? nullptr : it->second;
}

void VexaApp::AddDialog(int id, Dialog* dialog) {
  CloseDialog(id);
  dialogs_[id] = dialog;
  if (!widgetManager_) return;
  widgetManager_->AddWidget(dialog);
  if (dialog->IsModal()) {
    widgetManager_->BlockInputBelow(dialog);
    ModalStarted();
  }
}

bool VexaApp::CloseDialog(int id) {
  auto it = dialogs_.find(id);
  if (it == dialogs_.end()) return false;
  Dialog* dialog = it->second;
  if (dialog->IsModal()) ModalEnded();
  if (widgetManager_) widgetManager_->RemoveWidget(dialog);
  DeferWidgetDeletion(dialog);
  dialogs_.erase(id);
  return true;
}

int VexaApp::GetDialogCount() { return static_cast<int>(dialogs_.size()); }

}  // namespace Vexa
