// The kernel events and the published menu handlers. The level, rule, input and menu code of the
// game fills these in; until then each does the least the start-up and the shell rely on.
#include "brickgame/app/main_form.h"
#include "brickgame/app/numbered_messages.h"
#include "engine/data/resource.h"
#include "engine/util/constants.h"
#include "engine/util/format.h"
#include "engine/widgets/form.h"
#include "engine/widgets/widget_events.h"
#include "platform/folders.h"

namespace glendrix {

// What the game's rules need of the form.
class TDlg_Glendrix::TRulesHost : public IGameHost {
 public:
  explicit TRulesHost(TDlg_Glendrix& form) : form_(form) {}
  void ShowSystemMessage(int mode, unsigned number, const std::string& argument) override {
    form_.ShowSystemMessage(mode, number, argument);
  }
  void ShowPanelMessage(int number, int image, const std::vector<std::string>& arguments) override {
    gp::TFormatArgs args(arguments.begin(), arguments.end());
    if (form_.messages_) form_.messages_->ShowPanelMessage(number, image, args);
  }
  void ShowMedalMessage(int medal) override {
    if (form_.messages_) form_.messages_->ShowMedalMessage(medal);
  }
  void ShowRankMessage(int rank) override {
    if (form_.messages_) form_.messages_->ShowRankMessage(rank);
  }
  void LogException(const std::string& className, const std::string& message) override {
    form_.LogException(nullptr, className, message);
  }
  void ReturnToMainMenu() override { form_.ShowMainPanel(nullptr, 4); }
  std::string ResourceFolder() const override { return gp::Folders().resource; }
  std::string PlayerName() const override { return form_.PlayerName(); }

 private:
  TDlg_Glendrix& form_;
};

void TDlg_Glendrix::MakeGame() {
  messages_ = std::make_unique<TGameMessages>(*kernel_);
  messages_->archive = archive_.get();
  messages_->language = language_;
  messages_->closeForm = [this](gp::TGPStructure*) {
    if (kernel_) kernel_->HideControl("MessageBox");
  };
  rulesHost_ = std::make_unique<TRulesHost>(*this);
  game_ = std::make_unique<TGlendrixGame>(*kernel_, *rulesHost_);
  game_->Bind();  // the form's own bindings below take the kernel's events and hand them on
}

void TDlg_Glendrix::KernelCreateGames(gp::TGPStructure* s, const std::string& path) {
  if (!game_) return;
  game_->Flow().KernelCreateGames(s, path);
  // The level set's tick interval takes over the timer.
  const int32_t interval = game_->Session().tuning.intervalTimer;
  if (kernel_ && interval > 0) kernel_->Timer().SetInterval(static_cast<uint32_t>(interval));
}
void TDlg_Glendrix::KernelDestroyGames(gp::TGPStructure* s) {
  if (game_) game_->Flow().KernelDestroyGames(s);
}
void TDlg_Glendrix::KernelNextLevel(gp::TGPStructure* s) {
  LevelEnded();
  if (game_) game_->Flow().KernelNextLevel(s);
}
void TDlg_Glendrix::KernelLastLevel(gp::TGPStructure* s) {
  LevelEnded();
  if (game_) game_->Flow().KernelLastLevel(s);
}
void TDlg_Glendrix::KernelNewLife(gp::TGPStructure* s) {
  if (game_) game_->Rules().KernelNewLife(s);
}
void TDlg_Glendrix::KernelEndLife(gp::TGPStructure* s) {
  if (game_) game_->Rules().KernelEndLife(s);
}
void TDlg_Glendrix::KernelSortNation(gp::TListNation& nations) {
  if (game_) game_->Rules().KernelSortNation(nations);
}
void TDlg_Glendrix::KernelMove(gp::TGPStructure* s) {
  if (game_) game_->Rules().KernelMove(s);
}
void TDlg_Glendrix::KernelCheckVelocity(double& value, gp::TGPStructure* s, int xy) {
  if (game_) game_->Rules().KernelCheckVelocity(value, s, xy);
}
void TDlg_Glendrix::KernelCondition(gp::TGPStructure* s, uint8_t state) {
  if (game_) game_->Rules().KernelCondition(s, state);
}
namespace {
// The key configuration's copy in the data folder; the main archive stays read-only.
std::string KeyConfigCopy(const std::string& dataFolder) {
  return dataFolder.empty() ? std::string() : platform::JoinPath(dataFolder, "KeyConfig.dat");
}
}  // namespace

void TDlg_Glendrix::LoadKeyConfig(gp::TGPResource* archive) {
  keyConfig_ = glendrix::LoadKeyConfig(KeyConfigCopy(host_.DataFolder()), archive, GetMessageText(24));
  keyConfigLoaded_ = true;
  if (input_) {
    input_->SetKeyboardEnabled(true);
    input_->SetAssignment(keyConfig_.keys);
  }
  // The devices' part (mouse, joystick, music and sound from the record) is ApplyKeyConfig's
  // (brickgame/input/config_devices.h), once the form's devices implement IConfigDevices.
}

void TDlg_Glendrix::SaveKeyConfig() {
  if (!kernel_ || !keyConfigLoaded_) return;
  const std::string path = KeyConfigCopy(host_.DataFolder());
  if (path.empty()) return;
  GPCfg cfg = keyConfig_.cfg;  // the last sound volume set stays, also with sound off
  cfg.keyboard = true;
  glendrix::SaveKeyConfig(path, cfg, input_ ? input_->Assignment() : keyConfig_.keys);
}

void TDlg_Glendrix::KernelInput(gp::TGPStructure*, gp::TDXInputStates& states) {
  if (!input_ || !kernel_) return;
  if (!kernelInput_) {
    inputHost_ = MakeInputHost();
    kernelInput_ = std::make_unique<glendrix::KernelInput>(*inputHost_);
  }
  kernelInput_->Step();
  states = lastStates_;
}

void TDlg_Glendrix::ShowMainPanel(gp::TGPStructure* from, int mode) {
  if (kernel_) kernel_->ClickControl("MainPanel", from, mode);
}

int TDlg_Glendrix::TogglePanelKind(const std::string& name) {
  if (!kernel_) return 255;
  if (!toggleGate_) toggleGate_ = std::make_unique<PanelToggleGate>(host_.Clock());
  return TogglePanelByState(
      *toggleGate_, kernel_->State(), [&] { kernel_->PressControl(name, nullptr, 0); },
      [&] { kernel_->HideControl(name); });
}

int TDlg_Glendrix::RunMessageBox(const std::string& title, const std::string& text, int image, int buttons,
                                    int number) {
  if (!messageBox_) messageBox_ = std::make_unique<TDlg_GPMessage>();
  return ShowGPMessage(*messageBox_, host_, title, text, archive_.get(), buttons, image, number);
}

namespace {

using Handler = void (*)(TDlg_Glendrix& form, gp::reflect::Reflected* sender, const gp::reflect::EventArgs& args);

struct LinkHandler {
  const char* name;
  Handler handler;
  const char* signature;
};

std::string ArchiveText(TDlg_Glendrix& form, const std::string& format, int number) {
  if (form.Archive() == nullptr) return {};
  const std::string name = gp::TryFormat(format, {int64_t{number}, form.Language()}).value_or("");
  try {
    return form.Archive()->ReadString("Strings", name);
  } catch (const std::exception&) {
    return {};
  }
}

void Nothing(TDlg_Glendrix&, gp::reflect::Reflected*, const gp::reflect::EventArgs&) {}

void LogoHide(TDlg_Glendrix& form, gp::reflect::Reflected*, const gp::reflect::EventArgs&) {
  form.ShowMainPanel(nullptr, 4);
}

// Any key ends the logo's show time: it hides itself at its next step.
void LogoKey(TDlg_Glendrix&, gp::reflect::Reflected* sender, const gp::reflect::EventArgs& args) {
  const auto* keys = static_cast<const gp::TDXInputStates*>(args.data);
  auto* logo = dynamic_cast<gp::TGPForm*>(sender);
  if (keys != nullptr && keys->any() && logo != nullptr) logo->SetTimeShow(1);
}

void Exit(TDlg_Glendrix& form, gp::reflect::Reflected*, const gp::reflect::EventArgs&) {
  if (form.Kernel() && form.Kernel()->Mouse()) form.Kernel()->Mouse()->pendingClick = false;
  const std::string title = ArchiveText(form, "Title_Message_%D_%S", 10);
  const std::string text = ArchiveText(form, "Message_%D_%S", 10);
  if (form.RunMessageBox(title, text, 10, 1, 10) == kResultOk) form.Close();
}

void Halt(TDlg_Glendrix& form, gp::reflect::Reflected*, const gp::reflect::EventArgs&) { form.Close(); }

void HelpHtml(TDlg_Glendrix& form, gp::reflect::Reflected*, const gp::reflect::EventArgs&) {
  if (form.Kernel() && form.Kernel()->Mouse()) form.Kernel()->Mouse()->pendingClick = false;
  form.OpenHelp();
}

void About(TDlg_Glendrix& form, gp::reflect::Reflected*, const gp::reflect::EventArgs&) {
  if (form.Kernel() && form.Kernel()->Mouse()) form.Kernel()->Mouse()->pendingClick = false;
  const gp::VersionInfo& v = form.Version();
  const std::string text = v.productName + "\n\n" +
                           gp::TryFormat("Version %S", {v.productVersion}).value_or(v.productVersion) + "\n\n" +
                           v.legalCopyright + "\n\n";
  form.RunMessageBox(ArchiveText(form, "Title_Message_%D_%S", 15), text, 8, 0, 15);
}

// Every handler the interface description may name; the menu code replaces the empty ones.
const LinkHandler kLinkHandlers[] = {
    {"On_Link_MainPanel_Show", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_Main_DXKey_Ok", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_Main_DXKey_Cancel", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_OnClick_Option", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_Help", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_Credits_Create", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_About_Show", About, gp::reflect::kNotifyEvent},
    {"On_Link_Glendrix_Exit", Exit, gp::reflect::kNotifyEvent},
    {"On_Link_OnClick_Halt", Halt, gp::reflect::kNotifyEvent},
    {"On_Link_HelpHTML", HelpHtml, gp::reflect::kNotifyEvent},
    {"On_Link_MainPanel_ShowLocalTopList", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_Updata_Show", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_OnClick_LoadSave", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_Enter_Button", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_Exit_Button", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_OnClick_Concel", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_CallBackMain", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_DXKeyDown", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_Message_DXKey_Ok", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_Logo_Show", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_Logo_Hide", LogoHide, gp::reflect::kNotifyEvent},
    {"On_Link_Logo_Key", LogoKey, gp::reflect::kNotifyEvent},
    {"On_Link_NewGame_Show", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_OnClick_Tema", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_Difficulty_CheckBox", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_NewGame_Hide", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_OnClick_StartNewGame", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_NewGame_DXKey_Ok", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_OptionPanel_Show", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_cWav_cMIDI_Button", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_OptionPanel_Wav_Value", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_OptionPanel_MIDI_Value", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_OptionPanel_Ok", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_Option_DXKey_Ok", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_Option_Option_Show", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_OptionPanel_Hide", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_OptionPanel_Reset", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_KeyDown_SetKey", Nothing, gp::kKeyEvent},
    {"On_Link_OptionGrid_Click", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_OptionGrid_Exit", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_ShowHelp", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_Load_Show", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_Enter_ImageLoad", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_Enter_ImageSave", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_Load_Games", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_LoadSave_Show", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_Save_Games", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_Credits_Show", Nothing, gp::reflect::kNotifyEvent},
};

}  // namespace

const std::vector<std::string>& TDlg_Glendrix::LinkHandlerNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const LinkHandler& h : kLinkHandlers) n.emplace_back(h.name);
    return n;
  }();
  return names;
}

const gp::reflect::ClassInfo& TDlg_Glendrix::StaticClass() {
  static const gp::reflect::ClassInfo info = [] {
    gp::reflect::ClassBuilder<TDlg_Glendrix> b("TDlg_Glendrix");
    for (const LinkHandler& h : kLinkHandlers) {
      Handler handler = h.handler;
      b.Method(h.name,
               [handler](TDlg_Glendrix& form, gp::reflect::Reflected* sender, const gp::reflect::EventArgs& args) {
                 handler(form, sender, args);
               },
               h.signature);
    }
    return b.Build();
  }();
  return info;
}

}  // namespace glendrix
