// The menu panels over the main form: what the panel handlers and the options panel see of the
// kernel's in-game forms and of the devices, starting a chosen game, the way back to the main
// menu, and the key configuration put into the devices at engine start.
#include <SDL.h>

#include <cctype>

#include "brickgame/app/main_form.h"
#include "brickgame/input/input_states.h"
#include "engine/core/execute_line.h"
#include "engine/core/game_data.h"
#include "engine/data/resource.h"
#include "engine/data/stream.h"
#include "engine/behaviour/shared_behaviour.h"
#include "engine/draw/draw_device.h"
#include "engine/sound/register_sound.h"
#include "engine/util/constants.h"
#include "engine/util/keys.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit.h"
#include "engine/widgets/form.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/world/mouse.h"
#include "platform/folders.h"

namespace glendrix {

namespace {

// A widget anywhere below `root`, by name.
gp::TGPStructure* FindDeep(const gp::TGPStructure* root, const std::string& name) {
  return root != nullptr ? root->FindDescendant(name) : nullptr;
}

// "CG_KeyAssigns:3" or "TGrid_Credits:2:1": the grid, its row and column.
struct CellAddress {
  std::string grid;
  int row = -1, column = 0;
};
std::optional<CellAddress> ParseCell(const std::string& control) {
  const size_t first = control.find(':');
  if (first == std::string::npos) return std::nullopt;
  CellAddress a;
  a.grid = control.substr(0, first);
  const size_t second = control.find(':', first + 1);
  try {
    a.row = std::stoi(control.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1));
    if (second != std::string::npos) a.column = std::stoi(control.substr(second + 1));
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return a;
}

}  // namespace

class TDlg_Glendrix::TPanelHost final : public IPanelHost, public IOptionDevices, public IConfigDevices {
 public:
  explicit TPanelHost(TDlg_Glendrix& form) : form_(form) {}

  gp::TGPKernel* Kernel() const { return form_.kernel_.get(); }
  gp::TGPStructure* Find(const std::string& name) const { return FindDeep(Kernel(), name); }

  // --- IPanelHost ---
  void ShowPanel(const std::string& name, const std::string& from) override {
    if (Kernel() == nullptr) return;
    gp::TGPStructure* opener = from.empty() ? nullptr : Kernel()->FindChild(from);
    if (name == "MainPanel") {
      form_.ShowMainPanel(opener, 4);
    } else {
      Kernel()->ClickControl(name, opener, 4);
    }
  }
  void HidePanel(const std::string& name) override {
    if (Kernel() != nullptr) Kernel()->HideControl(name);
  }
  void PointCursorAt(const std::string& panel, const std::string& control) override {
    auto* widget = dynamic_cast<gp::TGPInterface*>(FindDeep(Kernel() ? Kernel()->FindChild(panel) : nullptr, control));
    if (widget == nullptr) return;
    const gp::TPoint p = widget->GetScreenPos();
    Kernel()->SetMouseX(p.x + 10);
    Kernel()->SetMouseY(p.y + 10);
  }
  void SetControlText(const std::string& control, const std::string& text) override {
    if (auto cell = ParseCell(control)) {
      if (auto* grid = dynamic_cast<gp::TGPCustomGrid*>(Find(cell->grid))) grid->SetCell(cell->column, cell->row, text);
      return;
    }
    gp::TGPStructure* widget = Find(control);
    if (auto* label = dynamic_cast<gp::TGPLabel*>(widget)) {
      label->SetText(text);
    } else if (auto* edit = dynamic_cast<gp::TGPEdit*>(widget)) {
      edit->SetText(text);
    } else if (auto* bar = dynamic_cast<gp::TGPTrackBar*>(widget)) {
      try {
        bar->SetValue(std::stoi(text));
      } catch (const std::exception&) {
      }
    } else if (auto* image = dynamic_cast<gp::TGPImage*>(widget)) {
      // A subject's preview, written into the data folder by the subject scan.
      image->SetFromFile(!text.empty());
      image->SetPaint(text.empty() ? std::string() : SafeFileName(text));
    } else if (auto* button = dynamic_cast<gp::TGPButton*>(widget)) {
      button->SetCaption(text);
    }
  }
  void SetControlEnabled(const std::string& control, bool enabled) override {
    if (auto* button = dynamic_cast<gp::TGPButton*>(Find(control))) button->SetEnabled(enabled);
  }
  void SetControlChecked(const std::string& control, bool checked) override {
    if (auto* box = dynamic_cast<gp::TGPCheckBox*>(Find(control))) box->SetChecked(checked);
  }
  void SetControlVisible(const std::string& control, bool visible) override {
    if (gp::TGPStructure* widget = Find(control)) widget->SetVisible(visible);
  }
  void ClearPendingClick() override {
    if (Kernel() != nullptr && Kernel()->Mouse() != nullptr) Kernel()->Mouse()->pendingClick = false;
  }
  int ShowModalMessage(int n, int image, const std::vector<std::string>& args, uint8_t buttons) override {
    const gp::TFormatArgs formatArgs(args.begin(), args.end());
    ProductInfo product = form_.Product();
    const ModalTexts texts = ModalMessageTexts(
        n, [this](const std::string& key) { return ArchiveString(key); }, formatArgs, product);
    const int code = (buttons & kButtonCancel) != 0 ? 1 : 0;
    return form_.RunMessageBox(texts.title, texts.text, image, code, n) == kResultOk ? 1 : 0;
  }
  void CloseProgram() override { form_.Close(); }
  void OpenHelpFile() override { form_.OpenHelp(); }
  void EndGames() override {
    form_.chosenGame_.reset();
    if (Kernel() != nullptr) Kernel()->DoDestroyGames();
  }
  void ClearNations() override {
    if (Kernel() != nullptr) Kernel()->ClearNations();
  }
  // The level-set file of that name in the resource folder, none when there is no such file.
  static std::optional<std::string> LevelSetFile(const std::string& fileName) {
    return gp::ExistingResourceFile(gp::Folders().resource, fileName);
  }
  bool FileExistsInData(const std::string& fileName) override { return LevelSetFile(fileName).has_value(); }
  void StartGame(const std::string& subjectFile, const PlayerRecord& record, int levelIndex, bool loaded) override {
    const auto path = LevelSetFile(subjectFile);
    if (!path) {
      form_.ShowSystemMessage(0, 0, subjectFile);
      return;
    }
    form_.chosenGame_ = TChosenGame{*path, record, levelIndex < 0 ? form_.startLevel_ : levelIndex, loaded};
  }
  bool NameEditFocused() override {
    const bool began = form_.enterBeganInEdit_;
    form_.enterBeganInEdit_ = false;
    return began || (Kernel() != nullptr && dynamic_cast<gp::TGPEdit*>(Kernel()->FocusedControl()) != nullptr);
  }
  std::string ArchiveString(const std::string& key) override {
    if (form_.archive_ == nullptr) return {};
    try {
      return form_.archive_->ReadString("Strings", key + form_.language_);
    } catch (const std::exception&) {
      return {};
    }
  }
  uint8_t KernelState() override {
    return Kernel() != nullptr ? Kernel()->State() : static_cast<uint8_t>(gp::kStateFormsOnly);
  }
  std::string OpenedFrom(const std::string& form) override {
    auto* widget = dynamic_cast<gp::TGPBaseInterface*>(Kernel() ? Kernel()->FindChild(form) : nullptr);
    gp::TGPStructure* opener = widget != nullptr ? widget->Opener() : nullptr;
    return opener != nullptr && opener != widget ? opener->Name() : std::string();
  }
  std::string FocusedForm() override {
    gp::TGPStructure* active = Kernel() != nullptr ? Kernel()->ActiveForm() : nullptr;
    return active != nullptr ? active->Name() : std::string();
  }
  void PassKeysToControls(const std::string& form, gp::TDXInputStates& key) override {
    gp::TGPStructure* panel = Kernel() != nullptr ? Kernel()->FindChild(form) : nullptr;
    if (panel == nullptr) return;
    for (int i = 0; i < panel->GetChildCount(); ++i) {
      gp::TGPStructure* control = panel->GetChild(i);
      if (control->OnDXKeyDown) control->OnDXKeyDown(control, key);
      if (i >= panel->GetChildCount()) break;
    }
  }
  void ClickButton(const std::string& form, const std::string& button) override {
    auto* b = dynamic_cast<gp::TGPBaseInterface*>(FindDeep(Kernel() ? Kernel()->FindChild(form) : nullptr, button));
    if (b == nullptr) return;
    // The message form's buttons carry their message's handler.
    if (b->OnGPClick) {
      b->OnGPClick(b);
    } else if (b->OnGPMouseDown) {
      b->OnGPMouseDown(b);
    }
  }
  void PostSound(int n, const std::string& control) override {
    gp::TGPStructure* widget = Find(control);
    auto* placed = dynamic_cast<gp::TGPInterface*>(widget);
    if (placed == nullptr || Kernel() == nullptr) return;
    const gp::TPoint p = placed->GetScreenPos();
    Kernel()->CommandLine().PostSound(n, widget, 1, 0, 0, p.y + widget->PatternHeight() / 2,
                                      p.x + widget->PatternWidth() / 2);
  }
  void EndLogoShowTime() override {
    if (auto* logo = dynamic_cast<gp::TGPForm*>(Kernel() ? Kernel()->FindChild("Logo") : nullptr)) logo->SetTimeShow(1);
  }
  std::string FirstKeyName(int state) override {
    const KeyAssignList& keys = form_.input_ ? form_.input_->Assignment() : form_.keyConfig_.keys;
    if (state < 0 || state >= kInputStateCount) return {};
    return gp::KeyCodeToName(static_cast<uint16_t>(keys[static_cast<size_t>(state)][0]));
  }
  std::vector<std::string> ArchiveStringList(const std::string& key) override {
    std::vector<std::string> lines;
    if (form_.archive_ == nullptr) return lines;
    try {
      if (form_.archive_->SeekItem("Strings", key + form_.language_)) gp::ReadStringListText(*form_.archive_, lines);
    } catch (const std::exception&) {
      lines.clear();
    }
    return lines;
  }
  void SetControlPictureFile(const std::string& control, const std::string& path) override {
    auto* image = dynamic_cast<gp::TGPImage*>(Find(control));
    if (image == nullptr) return;
    if (path.empty()) {
      image->SetFromFile(false);
      image->SetPaint("Save_Default");
    } else {
      // The picture was written into the data folder, where file images are looked up first.
      image->SetFromFile(true);
      std::string name = path.substr(path.find_last_of('/') + 1);
      if (name.size() > 4) name.resize(name.size() - 4);  // ".BMP"
      image->SetPaint(name);
    }
  }

  // --- IOptionDevices ---
  bool SoundDevice() override { return form_.sound_ != nullptr && Kernel() != nullptr; }
  bool SoundMaskSet() override {
    return Kernel() != nullptr && (Kernel()->CommandLine().Mask() & gp::kMaskSound) != 0;
  }
  void SetSoundMask(bool set) override {
    if (Kernel() == nullptr) return;
    gp::TExecuteLine& line = Kernel()->CommandLine();
    line.SetMask(static_cast<uint16_t>(set ? line.Mask() | gp::kMaskSound : line.Mask() & ~gp::kMaskSound));
  }
  void SetAllSoundVolumes(int volume) override {
    if (Kernel() != nullptr) Kernel()->RegisterSound().SetVolume(volume);
  }
  bool MusicPlayer() override {
    return Kernel() != nullptr && Kernel()->Music() != nullptr && Kernel()->SoundState().musicAvailable;
  }
  bool MusicMayPlay() override { return MusicPlayer() && Kernel()->Music()->Enabled(); }
  void SetMusicEnabled(bool on) override {
    if (!MusicPlayer()) return;
    Kernel()->Music()->SetEnabled(on);
    Kernel()->PollMusic();
  }
  void SetMusicVolume(int volume) override {
    if (MusicPlayer()) Kernel()->Music()->SetVolume(volume);
  }
  bool MouseAvailable() override { return !form_.devices_.mouseUnavailable; }
  bool JoystickAvailable() override { return !form_.devices_.joystickUnavailable; }
  void SetMouseEnabled(bool on) override {
    if (form_.input_) form_.input_->SetMouseEnabled(on);
    form_.SetMouseControl(on);
  }
  void SetJoystickEnabled(bool on) override {
    if (form_.input_) form_.input_->SetJoystickEnabled(on);
  }

  // --- IConfigDevices ---
  void SetKeyboard(bool enabled, const KeyAssignList& keys) override {
    if (!form_.input_) return;
    form_.input_->SetKeyboardEnabled(enabled);
    form_.input_->SetAssignment(keys);
  }
  bool EnableMouse(bool on) override {
    if (!form_.input_) return false;
    form_.input_->SetMouseEnabled(on);
    return true;
  }
  bool JoystickPresent() override { return form_.input_ && SDL_WasInit(SDL_INIT_JOYSTICK) != 0 && SDL_NumJoysticks() > 0; }
  bool EnableJoystick(bool on) override {
    if (!form_.input_) return false;
    if (!on) {
      form_.input_->SetJoystickEnabled(false);
      return true;
    }
    return form_.input_->SetJoystickEnabled(true);
  }
  bool MusicPlayerWorks() override { return MusicPlayer(); }
  void SetMusic(bool on, int volume) override {
    if (!MusicPlayer()) return;
    Kernel()->Music()->SetVolume(volume);
    Kernel()->Music()->SetEnabled(on);
  }
  bool SoundDevicePresent() override { return SoundDevice(); }
  void SetSoundVolume(int volume) override { SetAllSoundVolumes(volume); }

 private:
  TDlg_Glendrix& form_;
};

ProductInfo TDlg_Glendrix::Product() const {
  ProductInfo p;
  if (!version_.productName.empty()) p.name = version_.productName;
  p.version = version_.productVersion;
  p.copyright = version_.legalCopyright;
  return p;
}

std::string TDlg_Glendrix::DataFolder() const { return host_.DataFolder(); }

void TDlg_Glendrix::MakePanels() {
  auto host = std::make_unique<TPanelHost>(*this);
  panelHost_ = host.get();
  panelHostOwner_ = std::move(host);
  const std::string data = host_.DataFolder();
  saves_ = std::make_unique<SavedGames>(data.empty() ? std::string() : platform::JoinPath(data, kSavedGamesName));
  panels_ = std::make_unique<PanelHandlers>(*panelHost_, *saves_, Product());
  panels_->SetPictureFolder(data);
  panels_->Player().playerName = playerName_;
  options_ = std::make_unique<OptionsPanel>(*panelHost_, *panelHost_, keyConfig_);
  screenShots_ = std::make_unique<ScreenShots>(data.empty() ? std::string() : platform::JoinPath(data, "PRNSCR"),
                                               LocalTimeOfDay);
  gp::SetWrittenFolder(data);
}

void TDlg_Glendrix::ApplyDevices() {
  if (!panelHost_) return;
  devices_ = ApplyKeyConfig(keyConfig_, *panelHost_);
  // Sound effects want DirectSound 4 or later (the version the system check reported).
  if (!directSoundVersion_.empty() && !(directSoundVersion_[0] >= '4' && directSoundVersion_[0] <= '9')) {
    panelHost_->SetSoundMask(true);
  }
  SetMouseControl(devices_.mouseControl);
}

void TDlg_Glendrix::SetMouseControl(bool on) {
  devices_.mouseControl = on;
  if (kernelInput_) kernelInput_->SetMouseControl(on);
  gp::BehaviourState().mouseControl = on;  // the paddle's steering takes the mouse's moves
}

void TDlg_Glendrix::StartChosenGame() {
  if (!chosenGame_ || !kernel_ || !game_) return;
  const TChosenGame chosen = std::move(*chosenGame_);
  chosenGame_.reset();
  const int difficulty = chosen.record.difficulty;
  gp::TrySetValue(kernel_->Variables().refs.fd_Difficulty, gp::TVariant(int32_t{difficulty}));
  kernel_->DoCreateGames(chosen.path);
  TGameSession& session = game_->Session();
  if (!session.levelStream) return;  // the level set's own message was shown
  session.stats.extraLives = 0;
  if (difficulty >= 1 && difficulty <= 3) {
    const auto& pair = session.tuning.speedDifficulty[static_cast<size_t>(difficulty - 1)];
    session.ballSpeed = pair[0] / 1.5;
    session.maxSpeed = pair[1] / 1.5;
    if (chosen.loaded) {
      session.ballSpeed = std::nearbyint(session.ballSpeed);
      session.maxSpeed = std::nearbyint(session.maxSpeed);
    }
  } else {
    session.ballSpeed = 5.0;
    session.maxSpeed = 20.0;
  }
  if (chosen.loaded) {
    TPlayerInfo info;
    info.score = chosen.record.score;
    info.level = chosen.record.level;
    info.lives = chosen.record.lives;
    info.difficulty = difficulty;
    info.rank = chosen.record.rank;
    info.prizes = chosen.record.prizes;
    info.medals = chosen.record.medals;
    game_->Bonus().SetUserInfo(info);
  }
  game_->Flow().StartLevel(chosen.levelIndex, false);
}

void TDlg_Glendrix::ReturnToMainMenu(gp::TGPStructure* sender) {
  if (!kernel_) return;
  chosenGame_.reset();
  kernel_->ClearNations();
  // The sender's form: the in-game form it belongs to.
  gp::TGPStructure* form = sender;
  while (form != nullptr && form->Owner() != nullptr && form->Owner() != kernel_.get()) form = form->Owner();
  if (form != nullptr && form != kernel_.get()) kernel_->HideControl(form->Name());
  ShowMainPanel(nullptr, 4);
}

void TDlg_Glendrix::AskReturnToMainMenu() {
  if (!messages_) return;
  messages_->ShowPanelMessage(kReturnQuestion, kReturnQuestion, {}, {},
                              [this](gp::TGPStructure* sender) { ReturnToMainMenu(sender); });
}

void TDlg_Glendrix::TakeScreenShot() {
  if (!screenShotsEnabled_ || !screenShots_ || !draw_) return;
  screenShots_->Take(draw_->BackSurface());
  if (!screenShots_->Enabled()) screenShotsEnabled_ = false;
}

}  // namespace glendrix
