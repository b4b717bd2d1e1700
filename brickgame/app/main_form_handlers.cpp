// The kernel events and the published menu handlers. The level, rule, input and menu code of the
// game fills these in; until then each does the least the start-up and the shell rely on.
#include "brickgame/app/main_form.h"
#include "brickgame/app/numbered_messages.h"
#include "engine/data/resource.h"
#include "engine/util/constants.h"
#include "engine/util/format.h"
#include "brickgame/input/input_states.h"
#include "brickgame/panels/subject_scan.h"
#include "engine/core/game_data.h"
#include "engine/util/random.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit.h"
#include "engine/widgets/form.h"
#include "engine/widgets/grid.h"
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
  // The devices' part (mouse, joystick, music and sound from the record) is ApplyDevices'.
}

void TDlg_Glendrix::SaveKeyConfig() {
  if (!kernel_ || !keyConfigLoaded_) return;
  const std::string path = KeyConfigCopy(host_.DataFolder());
  if (path.empty()) return;
  // The live settings; the last sound volume set stays, also with sound off.
  GPCfg cfg = options_ ? options_->ConfigToStore() : keyConfig_.cfg;
  cfg.keyboard = true;
  glendrix::SaveKeyConfig(path, cfg, input_ ? input_->Assignment() : keyConfig_.keys);
}

void TDlg_Glendrix::KernelInput(gp::TGPStructure*, gp::TDXInputStates& states) {
  if (!kernel_) return;
  StepPendingClick();
  if (!input_) return;
  StartChosenGame();
  if (!kernelInput_) {
    inputHost_ = MakeInputHost();
    kernelInput_ = std::make_unique<glendrix::KernelInput>(*inputHost_);
    kernelInput_->SetMouseControl(devices_.mouseControl);
  }
  kernelInput_->Step();
  states = lastStates_;
}

void TDlg_Glendrix::ShowMainPanel(gp::TGPStructure* from, int mode) {
  if (!kernel_) return;
  // The panel plays a random piece of the music list when it shows.
  if (game_ && !game_->Session().musicList.empty()) {
    const auto& list = game_->Session().musicList;
    if (auto* panel = dynamic_cast<gp::TGPForm*>(kernel_->FindChild("MainPanel")))
      panel->SetMIDIFile(list[static_cast<size_t>(gp::Random(static_cast<int>(list.size())))]);
  }
  kernel_->ClickControl("MainPanel", from, mode);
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

void Nothing(TDlg_Glendrix&, gp::reflect::Reflected*, const gp::reflect::EventArgs&) {}

gp::TGPStructure* Widget(gp::reflect::Reflected* sender) { return dynamic_cast<gp::TGPStructure*>(sender); }
std::string NameOf(gp::reflect::Reflected* sender) {
  gp::TGPStructure* w = Widget(sender);
  return w != nullptr ? w->Name() : std::string();
}
// The in-game form a control belongs to (the form itself for a form).
std::string FormOf(TDlg_Glendrix& form, gp::reflect::Reflected* sender) {
  gp::TGPStructure* w = Widget(sender);
  while (w != nullptr && w->Owner() != nullptr && w->Owner() != form.Kernel()) w = w->Owner();
  return w != nullptr ? w->Name() : std::string();
}
gp::TDXInputStates* Keys(const gp::reflect::EventArgs& args) { return static_cast<gp::TDXInputStates*>(args.data); }

template <class T>
T* Control(TDlg_Glendrix& form, const std::string& panel, const std::string& name) {
  gp::TGPStructure* p = form.Kernel() != nullptr ? form.Kernel()->FindChild(panel) : nullptr;
  return p != nullptr ? dynamic_cast<T*>(p->FindChild(name)) : nullptr;
}

// Runs a handler of the panels once they exist.
#define PANELS(body)                                                                           \
  [](TDlg_Glendrix& form, gp::reflect::Reflected* sender, const gp::reflect::EventArgs& args) { \
    (void)sender, (void)args;                                                                  \
    if (PanelHandlers* panels = form.Panels()) body;                                           \
  }
#define OPTIONS(body)                                                                          \
  [](TDlg_Glendrix& form, gp::reflect::Reflected* sender, const gp::reflect::EventArgs& args) { \
    (void)sender, (void)args;                                                                  \
    if (OptionsPanel* options = form.Options()) body;                                          \
  }

// Any key ends the logo's show time: it hides itself at its next step.
void LogoKey(TDlg_Glendrix& form, gp::reflect::Reflected*, const gp::reflect::EventArgs& args) {
  if (form.Panels() != nullptr && Keys(args) != nullptr) form.Panels()->On_Link_Logo_Key(*Keys(args));
}

// The New Game panel with the level sets found in the resource folder.
void NewGameShow(TDlg_Glendrix& form) {
  PanelHandlers* panels = form.Panels();
  gp::TGPKernel* kernel = form.Kernel();
  if (panels == nullptr || kernel == nullptr) return;
  gp::TGameVariables& v = kernel->Variables().refs;
  if (v.fd_Difficulty == nullptr) {
    v.fd_Difficulty = kernel->Variables().AddField(nullptr, gp::TGPFieldType::ftInteger);
    v.fd_Difficulty->SetValue(int32_t{1});
  }
  panels->On_Link_NewGame_Show(ScanSubjects(gp::Folders().resource, form.DataFolder()));
  if (auto* grid = Control<gp::TGPCustomGrid>(form, "NewGames", "CG_ListSubject")) {
    const auto& subjects = panels->Subjects();
    for (int row = 0; row < grid->RowCount(); ++row)
      grid->SetCell(0, row, static_cast<size_t>(row) < subjects.size() ? subjects[static_cast<size_t>(row)].displayName : "");
    grid->SetCurrentCell(subjects.empty() ? gp::TGridCell{} : gp::TGridCell{0, 0});
  }
}

void MainDXKeyOk(TDlg_Glendrix& form, gp::reflect::Reflected*, const gp::reflect::EventArgs& args) {
  gp::TDXInputStates* key = Keys(args);
  if (key == nullptr || *key != Only(Button(13))) return;
  key->reset();
  NewGameShow(form);
}

void Tema(TDlg_Glendrix& form, gp::reflect::Reflected* sender, const gp::reflect::EventArgs&) {
  auto* grid = dynamic_cast<gp::TGPCustomGrid*>(Widget(sender));
  if (form.Panels() == nullptr || grid == nullptr || grid->Name() != "CG_ListSubject") return;
  if (form.Kernel() != nullptr) form.Kernel()->SetFocusedControl(nullptr);
  form.Panels()->On_Link_OnClick_Tema(grid->CurrentCell().row);
}

void Difficulty(TDlg_Glendrix& form, gp::reflect::Reflected* sender, const gp::reflect::EventArgs&) {
  const std::string name = NameOf(sender);
  if (form.Panels() == nullptr || name.empty() || form.Kernel() == nullptr) return;
  form.Kernel()->SetFocusedControl(nullptr);
  const int number = name.back() - '0';
  if (number < 1 || number > 3) return;
  form.Panels()->On_Link_Difficulty_CheckBox(number);
  gp::TrySetValue(form.Kernel()->Variables().refs.fd_Difficulty, gp::TVariant(int32_t{number}));
}

void NewGameHide(TDlg_Glendrix& form, gp::reflect::Reflected*, const gp::reflect::EventArgs&) {
  if (form.Panels() == nullptr) return;
  auto* edit = Control<gp::TGPEdit>(form, "NewGames", "Ed_User_Name");
  std::string name = edit != nullptr ? edit->Text() : form.Panels()->Player().playerName;
  if (edit != nullptr) edit->SetEditing(false);
  if (form.Kernel() != nullptr && form.Kernel()->FocusedControl() == edit) form.Kernel()->SetFocusedControl(nullptr);
  form.Panels()->On_Link_NewGame_Hide(name);
}

// A message form's buttons run their message's handler; other panels' cancel buttons go back.
void Concel(TDlg_Glendrix& form, gp::reflect::Reflected* sender, const gp::reflect::EventArgs&) {
  auto* button = dynamic_cast<gp::TGPBaseInterface*>(Widget(sender));
  if (button != nullptr && button->OnGPClick) {
    button->OnGPClick(button);
    return;
  }
  if (form.Panels() != nullptr) form.Panels()->On_Link_OnClick_Concel(FormOf(form, sender));
}

gp::TGPTrackBar* Bar(gp::reflect::Reflected* sender) { return dynamic_cast<gp::TGPTrackBar*>(Widget(sender)); }
TrackRange RangeOf(TDlg_Glendrix& form, const char* name) {
  auto* bar = Control<gp::TGPTrackBar>(form, "OptionPanel", name);
  return bar != nullptr ? TrackRange{bar->Min(), bar->Max()} : TrackRange{};
}

// The key rows on the panel and in the input device agree.
void KeysToDevice(TDlg_Glendrix& form) {
  if (form.Input() != nullptr) form.Input()->SetAssignment(form.KeyConfiguration().keys);
}

gp::TGPCustomGrid* KeyGrid(TDlg_Glendrix& form) { return Control<gp::TGPCustomGrid>(form, "OptionPanel", "CG_KeyAssigns"); }

// The key grid's edit starts closed: the second click on a row opens it.
void OptionShow(TDlg_Glendrix& form, gp::reflect::Reflected*, const gp::reflect::EventArgs&) {
  if (form.Options() == nullptr) return;
  if (gp::TGPCustomGrid* grid = KeyGrid(form)) {
    grid->EndEdit(false);
    if (auto* editor = Control<gp::TGPEdit>(form, "OptionPanel", "Ed_KeyEdit")) {
      editor->SetVisible(false);
      editor->SetEnabled(false);
    }
  }
  form.Options()->On_Link_OptionPanel_Show(RangeOf(form, "TB_WavValue"), RangeOf(form, "TB_MIDIValue"));
}

void OptionHide(TDlg_Glendrix& form, gp::reflect::Reflected*, const gp::reflect::EventArgs&) {
  if (form.Options() == nullptr) return;
  form.Options()->On_Link_OptionPanel_Hide();
  KeysToDevice(form);
}

void OptionReset(TDlg_Glendrix& form, gp::reflect::Reflected*, const gp::reflect::EventArgs&) {
  if (form.Options() == nullptr) return;
  form.Options()->On_Link_OptionPanel_Reset();
  KeysToDevice(form);
}

std::string OptionsOpener(TDlg_Glendrix& form) {
  auto* panel = form.Kernel() ? dynamic_cast<gp::TGPBaseInterface*>(form.Kernel()->FindChild("OptionPanel")) : nullptr;
  gp::TGPStructure* opener = panel != nullptr ? panel->Opener() : nullptr;
  return opener != nullptr ? opener->Name() : std::string();
}

void OptionOk(TDlg_Glendrix& form, gp::reflect::Reflected*, const gp::reflect::EventArgs&) {
  if (form.Options() == nullptr) return;
  form.Options()->On_Link_OptionPanel_Ok(OptionsOpener(form));
  KeysToDevice(form);
}

void OptionDXKeyOk(TDlg_Glendrix& form, gp::reflect::Reflected*, const gp::reflect::EventArgs& args) {
  if (form.Options() == nullptr || Keys(args) == nullptr) return;
  form.Options()->On_Link_Option_DXKey_Ok(*Keys(args), OptionsOpener(form));
  KeysToDevice(form);
}

// The grid closed its row's edit by itself (a click elsewhere): the row keeps its key. (The
// grid's exit event also comes when the cursor leaves it while the edit stays open.)
void EndKeyEditClosedByGrid(OptionsPanel& options, gp::TGPCustomGrid& grid) {
  if (!options.Grid().Editing() || grid.EditedCell().row >= 0) return;
  const int row = options.Grid().EditedRow();
  uint16_t escape = 27;
  options.On_Link_KeyDown_SetKey(escape);
  if (row >= 0) grid.SetCell(0, row, options.Grid().Rows()[static_cast<size_t>(row)].name);
}

// A second click on a key row opens its edit: the row's key is edited from then on.
void OptionGridClick(TDlg_Glendrix& form, gp::reflect::Reflected*, const gp::reflect::EventArgs&) {
  OptionsPanel* options = form.Options();
  gp::TGPCustomGrid* grid = KeyGrid(form);
  if (options == nullptr || grid == nullptr) return;
  EndKeyEditClosedByGrid(*options, *grid);
  const int row = grid->EditedCell().row;
  if (!options->Grid().Editing() && row >= 0 && grid->Editor() != nullptr && grid->Editor()->Visible()) {
    options->Grid().BeginEdit(row);
    grid->Editor()->SetText(options->Grid().EditText());
  }
  options->On_Link_OptionGrid_Click();
}

void OptionGridExit(TDlg_Glendrix& form, gp::reflect::Reflected*, const gp::reflect::EventArgs&) {
  OptionsPanel* options = form.Options();
  gp::TGPCustomGrid* grid = KeyGrid(form);
  if (options == nullptr || grid == nullptr) return;
  EndKeyEditClosedByGrid(*options, *grid);
  options->On_Link_OptionGrid_Exit();
}

void SetKey(TDlg_Glendrix& form, gp::reflect::Reflected*, const gp::reflect::EventArgs& args) {
  OptionsPanel* options = form.Options();
  auto* key = static_cast<uint16_t*>(args.data);
  gp::TGPCustomGrid* grid = KeyGrid(form);
  if (options == nullptr || key == nullptr || grid == nullptr || !options->Grid().Editing()) return;
  const int row = options->Grid().EditedRow();
  options->On_Link_KeyDown_SetKey(*key);
  if (options->Grid().Editing()) {
    if (grid->Editor() != nullptr) grid->Editor()->SetText(options->Grid().EditText());
    return;
  }
  grid->EndEdit(false);
  grid->SetCell(0, row, options->Grid().Rows()[static_cast<size_t>(row)].name);
}

void ShowHelp(TDlg_Glendrix& form, gp::reflect::Reflected*, const gp::reflect::EventArgs&) {
  if (form.Panels() == nullptr) return;
  auto* grid = Control<gp::TGPCustomGrid>(form, "Help", "CG_ExpanKeyHelp");
  form.Panels()->On_Link_ShowHelp(grid != nullptr ? grid->RowCount() : 0);
}

// The main panel's load button opens the saved games.
void LoadSave(TDlg_Glendrix& form, gp::reflect::Reflected*, const gp::reflect::EventArgs&) {
  if (form.Kernel() == nullptr || form.Kernel()->FindChild("Load_Games") == nullptr) return;
  form.Kernel()->HideControl("MainPanel");
  form.Kernel()->ClickControl("Load_Games", form.Kernel()->FindChild("MainPanel"), 4);
}

// Every handler the interface description may name.
const LinkHandler kLinkHandlers[] = {
    {"On_Link_MainPanel_Show", PANELS(panels->On_Link_MainPanel_Show()), gp::reflect::kNotifyEvent},
    {"On_Link_Main_DXKey_Ok", MainDXKeyOk, gp::reflect::kNotifyEvent},
    {"On_Link_Main_DXKey_Cancel", PANELS(if (Keys(args)) panels->On_Link_Main_DXKey_Cancel(*Keys(args))), gp::reflect::kNotifyEvent},
    {"On_Link_OnClick_Option", PANELS(panels->On_Link_OnClick_Option()), gp::reflect::kNotifyEvent},
    {"On_Link_Help", PANELS(panels->On_Link_Help()), gp::reflect::kNotifyEvent},
    {"On_Link_Credits_Create", PANELS(panels->On_Link_Credits_Create()), gp::reflect::kNotifyEvent},
    {"On_Link_About_Show", PANELS(panels->On_Link_About_Show()), gp::reflect::kNotifyEvent},
    {"On_Link_Glendrix_Exit", PANELS(panels->On_Link_Glendrix_Exit()), gp::reflect::kNotifyEvent},
    {"On_Link_OnClick_Halt", PANELS(panels->On_Link_OnClick_Halt()), gp::reflect::kNotifyEvent},
    {"On_Link_HelpHTML", PANELS(panels->On_Link_HelpHTML()), gp::reflect::kNotifyEvent},
    {"On_Link_MainPanel_ShowLocalTopList", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_Updata_Show", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_OnClick_LoadSave", LoadSave, gp::reflect::kNotifyEvent},
    {"On_Link_Enter_Button", PANELS(panels->On_Link_Enter_Button(NameOf(sender))), gp::reflect::kNotifyEvent},
    {"On_Link_Exit_Button", PANELS(panels->On_Link_Exit_Button(NameOf(sender))), gp::reflect::kNotifyEvent},
    {"On_Link_OnClick_Concel", Concel, gp::reflect::kNotifyEvent},
    {"On_Link_CallBackMain", PANELS(panels->On_Link_CallBackMain(FormOf(form, sender))), gp::reflect::kNotifyEvent},
    {"On_Link_DXKeyDown", PANELS(if (Keys(args)) panels->On_Link_DXKeyDown(FormOf(form, sender), *Keys(args))), gp::reflect::kNotifyEvent},
    {"On_Link_Message_DXKey_Ok", PANELS(if (Keys(args)) panels->On_Link_Message_DXKey_Ok(FormOf(form, sender), *Keys(args))), gp::reflect::kNotifyEvent},
    {"On_Link_Logo_Show", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_Logo_Hide", PANELS(panels->On_Link_Logo_Hide()), gp::reflect::kNotifyEvent},
    {"On_Link_Logo_Key", LogoKey, gp::reflect::kNotifyEvent},
    {"On_Link_NewGame_Show", [](TDlg_Glendrix& form, gp::reflect::Reflected*, const gp::reflect::EventArgs&) { NewGameShow(form); }, gp::reflect::kNotifyEvent},
    {"On_Link_OnClick_Tema", Tema, gp::reflect::kNotifyEvent},
    {"On_Link_Difficulty_CheckBox", Difficulty, gp::reflect::kNotifyEvent},
    {"On_Link_NewGame_Hide", NewGameHide, gp::reflect::kNotifyEvent},
    {"On_Link_OnClick_StartNewGame", PANELS(panels->On_Link_OnClick_StartNewGame()), gp::reflect::kNotifyEvent},
    {"On_Link_NewGame_DXKey_Ok", PANELS(if (Keys(args)) panels->On_Link_NewGame_DXKey_Ok(*Keys(args))), gp::reflect::kNotifyEvent},
    {"On_Link_OptionPanel_Show", OptionShow, gp::reflect::kNotifyEvent},
    {"On_Link_cWav_cMIDI_Button", OPTIONS(if (auto* box = dynamic_cast<gp::TGPCheckBox*>(Widget(sender))) options->On_Link_cWav_cMIDI_Button(box->Name(), box->Checked())), gp::reflect::kNotifyEvent},
    {"On_Link_OptionPanel_Wav_Value", OPTIONS(if (auto* bar = Bar(sender)) options->On_Link_OptionPanel_Wav_Value(bar->Value(), {bar->Min(), bar->Max()})), gp::reflect::kNotifyEvent},
    {"On_Link_OptionPanel_MIDI_Value", OPTIONS(if (auto* bar = Bar(sender)) options->On_Link_OptionPanel_MIDI_Value(bar->Value(), {bar->Min(), bar->Max()})), gp::reflect::kNotifyEvent},
    {"On_Link_OptionPanel_Ok", OptionOk, gp::reflect::kNotifyEvent},
    {"On_Link_Option_DXKey_Ok", OptionDXKeyOk, gp::reflect::kNotifyEvent},
    {"On_Link_Option_Option_Show", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_OptionPanel_Hide", OptionHide, gp::reflect::kNotifyEvent},
    {"On_Link_OptionPanel_Reset", OptionReset, gp::reflect::kNotifyEvent},
    {"On_Link_KeyDown_SetKey", SetKey, gp::kKeyEvent},
    {"On_Link_OptionGrid_Click", OptionGridClick, gp::reflect::kNotifyEvent},
    {"On_Link_OptionGrid_Exit", OptionGridExit, gp::reflect::kNotifyEvent},
    {"On_Link_ShowHelp", ShowHelp, gp::reflect::kNotifyEvent},
    {"On_Link_Load_Show", PANELS(panels->On_Link_Load_Show()), gp::reflect::kNotifyEvent},
    {"On_Link_Enter_ImageLoad", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_Enter_ImageSave", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_Load_Games", PANELS(panels->On_Link_Load_Games(NameOf(sender))), gp::reflect::kNotifyEvent},
    {"On_Link_LoadSave_Show", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_Save_Games", Nothing, gp::reflect::kNotifyEvent},
    {"On_Link_Credits_Show", PANELS(panels->On_Link_Credits_Show(form.CurrentVersion())), gp::reflect::kNotifyEvent},
};

#undef PANELS
#undef OPTIONS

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
