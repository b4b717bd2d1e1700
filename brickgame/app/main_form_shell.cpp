// The main form's shell: settings, the exception log, pause on losing the focus, the boss key,
// help and the form's input events.
#include <cxxabi.h>

#include <cstdlib>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <exception>
#include <typeinfo>

#include "brickgame/app/main_form.h"
#include "brickgame/app/numbered_messages.h"
#include "engine/draw/dx_form.h"
#include "engine/widgets/edit.h"
#include "engine/util/format.h"
#include "platform/folders.h"

namespace glendrix {
namespace {

// The exception's class name without its namespaces ("EDirectSoundError").
std::string ClassName(const std::type_info& type) {
  int status = 0;
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && readable != nullptr ? readable : type.name();
  std::free(readable);
  const size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace

void TDlg_Glendrix::ReadSettings() {
  const std::string company = haveVersion_ ? version_.companyName : std::string();
  auto store = OpenGameStore(host_.ConfigRoot(), company, version_.productName);
  settings_ = ReadGameSettings(*store);
  settingsRead_ = true;
}

void TDlg_Glendrix::WriteSettings() {
  // A copy that ended before reading them (a second start) leaves the stored settings alone.
  if (!settingsRead_) return;
  auto store = OpenGameStore(host_.ConfigRoot(), version_.companyName, version_.productName);
  // The language in use, once the start-up chose one.
  if (languageChosen_) settings_.language = language_;
  if (!WriteGameSettings(*store, settings_, host_.Today())) {
    LogException(nullptr, "WriteSettings", "The settings cannot be written to " + store->FilePath());
  }
}

void TDlg_Glendrix::LogException(gp::TGPStructure*, const std::string& classText, const std::string& message) {
  log_.LogEvent(classText, message);
}

void TDlg_Glendrix::AppException(std::exception_ptr error) {
  if (!error) return;
  try {
    std::rethrow_exception(error);
  } catch (const EMainForm& e) {
    log_.Log("EMainForm", e.what());
  } catch (const EFLReadHeder& e) {
    log_.Log("EFLReadHeder", e.what());
  } catch (const std::exception& e) {
    log_.Log(ClassName(typeid(e)), e.what());
  } catch (...) {
    log_.Log("Exception", "Unknown exception");
  }
}

void TDlg_Glendrix::HideToTray() {
  if (kernel_) kernel_->paused = true;
  hidden_ = true;
  if (kernel_ && kernel_->Music() != nullptr) kernel_->Music()->PauseIfPlaying();
  ShowTaskbar();
  host_.MinimizeWindow();
}

void TDlg_Glendrix::RestoreFromTray() {
  host_.RestoreWindow();
  hidden_ = false;
  if (kernel_) {
    kernel_->paused = false;
    gp::IMidiPlayer* music = kernel_->Music();
    if (music != nullptr && kernel_->SoundState().musicAvailable && music->Enabled()) music->Play();
  }
  HideTaskbar();
}

void TDlg_Glendrix::AppActivate() {
  if (kernel_) {
    gp::IMidiPlayer* music = kernel_->Music();
    if (music != nullptr && kernel_->SoundState().musicAvailable && music->Enabled()) music->Play();
  }
  HideTaskbar();
}

void TDlg_Glendrix::AppDeactivate() {
  if (kernel_ && kernel_->Music() != nullptr) kernel_->Music()->PauseIfPlaying();
  ShowTaskbar();
  if (kernel_ && kernel_->State() == gp::kStatePlay) TogglePause();
}

void TDlg_Glendrix::TogglePause() { TogglePanelKind("Pause"); }

void TDlg_Glendrix::WindowFocus(uint32_t window, bool gained) {
  const bool before = !focusedWindows_.empty();
  if (gained) {
    focusedWindows_.insert(window);
  } else {
    focusedWindows_.erase(window);
    if (input_) input_->ReleaseAll();
  }
  const bool now = !focusedWindows_.empty();
  if (kernel_ && before != now) kernel_->Timer().HandleAppActivation(now);
}

void TDlg_Glendrix::WMHotKey() {
  if (!hidden_) {
    HideToTray();
    return;
  }
  RestoreFromTray();
  // The system mouse settings are never changed here.
  if (kernel_ && kernel_->State() == gp::kStatePlay) TogglePause();
}

void TDlg_Glendrix::WindowRestored() {
  if (hidden_) WMHotKey();
}

void TDlg_Glendrix::Close1Click() {
  if (RunMessageBox(MessageCaption(10), "", 10, 1, 10) == kResultOk) Close();
}

namespace {
// Why a help page did not open: the system's text for a missing file, else the opener's failure.
std::string OpenFailure(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return std::strerror(ENOENT);
  return "the system opener could not be started";
}
}  // namespace

void TDlg_Glendrix::OpenHelp() {
  platform::Launcher& launcher = host_.Launcher();
  const std::string first = programFolder_ + gp::TryFormat("%S.%S", {std::string("Index"), std::string("htm")}).value_or("");
  if (launcher.Open(first)) return;
  std::string reason = OpenFailure(first);
  ShowSystemMessage(2, msg::kHelpFailed, gp::TryFormat("<%S> %S", {HelpErrorPrefix(1), reason}).value_or(reason));
  const std::string second =
      programFolder_ + gp::TryFormat("%S/%S_%S.%S", {std::string("Help"), version_.productName, language_,
                                                     std::string("TXT")})
                           .value_or("");
  if (launcher.Open(second)) return;
  reason = OpenFailure(second);
  ShowSystemMessage(2, msg::kHelpFailed, gp::TryFormat("<%S> %S", {HelpErrorPrefix(2), reason}).value_or(reason));
}

void TDlg_Glendrix::FormKeyDown(uint16_t key, uint32_t shift) {
  if (key == kBossHotKey) {
    WMHotKey();
    return;
  }
  if (input_) input_->KeyDown(key);
  if (!kernel_) return;
  // Enter that ends an edit does not also confirm the panel when it is released.
  if (key == 13) enterBeganInEdit_ = dynamic_cast<gp::TGPEdit*>(kernel_->FocusedControl()) != nullptr;
  uint16_t dispatched = key;
  kernel_->KeyDown(nullptr, dispatched, shift);
  // A key that a control took (the key grid's edit) is no command key when it is released.
  if (dispatched == gp::kConsumedKey && input_) input_->ForgetKey(key);
}

void TDlg_Glendrix::FormKeyUp(uint16_t key) {
  if (input_) input_->KeyUp(key);
}

void TDlg_Glendrix::DXDrawGPMouseDown() {
  if (kernel_ && kernel_->Mouse() != nullptr) kernel_->Mouse()->pendingClick = true;
  clickSteps_ = 0;
  releaseClickLater_ = false;
}

// A click released before any step has drawn the widgets stays pending for one step, so that a
// quick tap reaches the widget under the cursor.
void TDlg_Glendrix::FormMouseUp() {
  if (clickSteps_ == 0) {
    releaseClickLater_ = true;
    return;
  }
  if (kernel_ && kernel_->Mouse() != nullptr) kernel_->Mouse()->pendingClick = false;
}

void TDlg_Glendrix::StepPendingClick() {
  if (clickSteps_ < 2) ++clickSteps_;
  if (releaseClickLater_ && clickSteps_ >= 2) {
    releaseClickLater_ = false;
    if (kernel_ && kernel_->Mouse() != nullptr) kernel_->Mouse()->pendingClick = false;
  }
}

void TDlg_Glendrix::PointerMoved(int x, int y, int dx, int dy) {
  if (kernel_) {
    kernel_->SetMouseX(x);
    kernel_->SetMouseY(y);
  }
  if (input_) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.xrel = dx;
    motion.motion.yrel = dy;
    input_->HandleEvent(motion);
  }
}

void TDlg_Glendrix::InputDeviceEvent(const SDL_Event& event) {
  if (input_) input_->HandleEvent(event);
}

}  // namespace glendrix
