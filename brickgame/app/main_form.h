#pragma once
// The game's one window, TDlg_Glendrix: its start-up (exception log, instance guard, settings,
// the 800 x 600 view, the system and language check, the archive and the class lists), the
// engine's one-time start with every kernel event bound to the form's handlers, the numbered
// system messages, the shell (pause on losing the focus, the boss key, settings, help, the
// exception log) and shutdown. The game rules behind the kernel events and the menu handlers
// (On_Link_...) are published for the interface description to bind by name.
#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "brickgame/rules/game_messages.h"
#include "brickgame/rules/glendrix_game.h"
#include "brickgame/app/exception_log.h"
#include "brickgame/app/game_settings.h"
#include "brickgame/app/glendrix_host.h"
#include "brickgame/input/kernel_input.h"
#include "brickgame/input/key_config.h"
#include "brickgame/input/config_devices.h"
#include "brickgame/input/screen_shots.h"
#include "brickgame/input/sdl_input_device.h"
#include "brickgame/panels/options_panel.h"
#include "brickgame/panels/panel_handlers.h"
#include "brickgame/panels/saved_games.h"
#include "brickgame/app/message_box.h"
#include "brickgame/app/system_info.h"
#include "engine/data/level_stream.h"
#include "engine/kernel/kernel.h"
#include "engine/reflect/reflect.h"
#include "engine/util/errors.h"
#include "engine/util/system.h"

namespace gp {
class TGPDraw;
class TDirectSound;
class TGPResource;
class TWaveCollectionItem;
class TRegistryWidgetGraphics;
}  // namespace gp

namespace glendrix {

// Start-up failures (EMainForm, in brickgame/input/key_config.h): the message is the text of
// the numbered message that caused them.
class EFLReadHeder : public gp::Exception {
 public:
  using gp::Exception::Exception;
};

// ShowSystemMessage's mode that ends the program.
inline constexpr int kModeTerminate = -1;
// Memory the game needs at least (15 MB).
inline constexpr uint64_t kMinimumMemory = 15728640;
inline constexpr int kBossHotKey = 121;  // F10
inline constexpr int kDefaultCharset = 1;
// The saved games' archive in the data folder.
inline constexpr const char* kSavedGamesName = "SavedGames.gpr";
// The question (message and picture 9) whose Ok leaves play for the main menu.
inline constexpr int kReturnQuestion = 9;

class TDlg_Glendrix : public gp::reflect::Reflected {
 public:
  explicit TDlg_Glendrix(IGlendrixHost& host);
  ~TDlg_Glendrix() override;
  TDlg_Glendrix(const TDlg_Glendrix&) = delete;
  TDlg_Glendrix& operator=(const TDlg_Glendrix&) = delete;

  // --- form events ---
  void FormCreate();
  void FormShow();
  void FormActivate();
  void FormDestroy();
  void FormKeyDown(uint16_t key, uint32_t shift);
  void FormKeyUp(uint16_t key);
  void DXDrawGPMouseDown();
  void FormMouseUp();
  // The pointer moved to (x, y) of the back buffer, by (dx, dy) since its last position: the
  // sprite cursor follows it, the input device gets the motion for the paddle.
  void PointerMoved(int x, int y, int dx, int dy);
  // Mouse buttons and joystick events for the input device.
  void InputDeviceEvent(const SDL_Event& event);
  // A window of the program gained or lost the keyboard focus; the game is active while any
  // of them has it.
  void WindowFocus(uint32_t window, bool gained);
  // The window was restored by the user (from the task bar) after the boss key hid it.
  void WindowRestored();

  // --- start-up ---
  void StartEngine();
  bool CheckSystem();
  void RecordInstallFolder(const std::string& company, const std::string& product, const std::string& folder,
                           const std::string& valueName);
  void ResetGameState();
  void ShowSystemMessage(int mode, unsigned number, const std::string& argument);
  std::string GetMessageText(unsigned number) const;

  // --- the shell ---
  void ReadSettings();
  void WriteSettings();  // only once the settings were read
  void LogException(gp::TGPStructure* sender, const std::string& classText, const std::string& message);
  void AppException(std::exception_ptr error);
  void HideToTray();
  void RestoreFromTray();
  void HideTaskbar() {}  // the desktop's panel is never touched here
  void ShowTaskbar() {}
  void AppActivate();
  void AppDeactivate();
  void TogglePause();
  void OpenHelp();
  void WMHotKey();
  void TrayIconClick() { RestoreFromTray(); }
  void Close1Click();
  void UpDataClick() {}
  // Closes the program (the window's close).
  void Close();
  // The end of a level: the log gets the sound posts dropped meanwhile.
  void LevelEnded() { log_.FlushDroppedSoundPosts(); }

  // --- sound registry callbacks ---
  int SoundBaseForClass(int classId, int event) const;
  void RestoreSound(gp::TWaveCollectionItem& buffer);

  // --- kernel events (the level, rule and input handlers fill these in) ---
  void KernelCreateGames(gp::TGPStructure* sender, const std::string& path);
  void KernelDestroyGames(gp::TGPStructure* sender);
  void KernelNextLevel(gp::TGPStructure* sender);
  void KernelLastLevel(gp::TGPStructure* sender);
  void KernelNewLife(gp::TGPStructure* sender);
  void KernelEndLife(gp::TGPStructure* sender);
  void KernelSortNation(gp::TListNation& nations);
  void KernelMove(gp::TGPStructure* sender);
  void KernelCheckVelocity(double& value, gp::TGPStructure* sender, int xy);
  void KernelCondition(gp::TGPStructure* sender, uint8_t state);
  void KernelInput(gp::TGPStructure* sender, gp::TDXInputStates& states);
  void LoadKeyConfig(gp::TGPResource* archive);
  void SaveKeyConfig();
  void ShowMainPanel(gp::TGPStructure* from, int mode);
  // Leaves play (or a panel) for the main menu: the nations go, the sender's form hides.
  void ReturnToMainMenu(gp::TGPStructure* sender);
  // Message 9 in play; its Ok returns to the main menu.
  void AskReturnToMainMenu();
  void TakeScreenShot();
  int TogglePanelKind(const std::string& name);
  // The modal message box of the menus.
  int RunMessageBox(const std::string& title, const std::string& text, int image, int buttons, int number);

  // --- published ---
  static const gp::reflect::ClassInfo& StaticClass();
  const gp::reflect::ClassInfo& Class() const override { return StaticClass(); }
  // The names of the published menu handlers.
  static const std::vector<std::string>& LinkHandlerNames();

  // --- state ---
  gp::TGPKernel* Kernel() const { return kernel_.get(); }
  // The game's rules on the kernel's events, made with the kernel.
  TGlendrixGame* Game() const { return game_.get(); }
  gp::TGPDraw* Draw() const { return draw_.get(); }
  gp::TGPResource* Archive() const { return archive_.get(); }
  SdlInputDevice* Input() const { return input_.get(); }
  bool Terminating() const { return terminating_; }
  bool EngineStarted() const { return engineStarted_; }
  const std::string& Caption() const { return caption_; }
  const std::string& Language() const { return language_; }
  int Charset() const { return charset_; }
  int StartLevel() const { return startLevel_; }
  const std::string& ArchivePath() const { return archivePath_; }
  const std::string& CurrentVersion() const { return currentVersion_; }
  const std::string& PlayerName() const { return panels_ ? panels_->Player().playerName : playerName_; }
  // The menu panels' handlers and the options panel, made with the kernel.
  PanelHandlers* Panels() const { return panels_.get(); }
  OptionsPanel* Options() const { return options_.get(); }
  SavedGames* Saves() const { return saves_.get(); }
  const KeyConfig& KeyConfiguration() const { return keyConfig_; }
  const DeviceAvailability& Devices() const { return devices_; }
  ScreenShots* Shots() const { return screenShots_.get(); }
  ProductInfo Product() const;
  // Where the menus and the saved games find and put their files.
  std::string DataFolder() const;
  const TGameSettings& Settings() const { return settings_; }
  const SystemInfoRecord& SystemInfo() const { return systemInfo_; }
  TExceptionLog& Log() { return log_; }
  TDlg_GPMessage* MessageBox() const { return messageBox_.get(); }
  bool Hidden() const { return hidden_; }
  const gp::VersionInfo& Version() const { return version_; }
  std::string DirectSoundVersion() const { return directSoundVersion_; }

 private:
  void BindKernelEvents();
  // The game's rules, their host and their message form on the new kernel.
  void MakeGame();
  // The kernel, and the widgets' graphics on it, go.
  void FreeKernel();
  std::unique_ptr<IKernelInputHost> MakeInputHost();
  // The panel handlers, the options panel and the saved games over the new kernel.
  void MakePanels();
  // A game chosen on a panel starts at the next step, once the panel's hiding was carried out.
  void StartChosenGame();
  void ApplyDevices();
  void SetMouseControl(bool on);
  // The step's part of a click released before a step saw it.
  void StepPendingClick();
  std::string SettingsKey() const;

  IGlendrixHost& host_;
  std::string programFolder_;
  std::string archivePath_;
  gp::VersionInfo version_;
  bool haveVersion_ = false;
  std::string caption_;
  std::unique_ptr<gp::TGPDraw> draw_;
  std::unique_ptr<gp::TDirectSound> sound_;
  std::unique_ptr<SdlInputDevice> input_;
  // The kernel's per-step input over the form.
  class TInputHost;
  std::unique_ptr<IKernelInputHost> inputHost_;
  std::unique_ptr<glendrix::KernelInput> kernelInput_;
  gp::TDXInputStates lastStates_;  // the device's states of this step
  std::unique_ptr<gp::TGPKernel> kernel_;
  // What the game's rules see of the form, their message form and the rules themselves.
  class TRulesHost;
  std::unique_ptr<IGameHost> rulesHost_;
  std::unique_ptr<TGameMessages> messages_;
  std::unique_ptr<TGlendrixGame> game_;
  std::unique_ptr<gp::TRegistryWidgetGraphics> widgetGraphics_;
  // What the panels see of the form, and the panels.
  class TPanelHost;
  std::unique_ptr<IPanelHost> panelHostOwner_;
  TPanelHost* panelHost_ = nullptr;
  std::unique_ptr<SavedGames> saves_;
  std::unique_ptr<PanelHandlers> panels_;
  std::unique_ptr<OptionsPanel> options_;
  struct TChosenGame {
    std::string path;
    PlayerRecord record;
    int levelIndex = 0;
    bool loaded = false;
  };
  std::optional<TChosenGame> chosenGame_;
  DeviceAvailability devices_;
  // Enter went down while an edit field had the focus (it ends the edit, not the panel).
  bool enterBeganInEdit_ = false;
  int clickSteps_ = 2;  // steps begun since the last mouse press (counted to 2)
  bool releaseClickLater_ = false;
  std::unique_ptr<ScreenShots> screenShots_;  // the widgets draw through it
  std::unique_ptr<gp::TGPResource> archive_;
  std::vector<std::string> musicList_;
  bool engineStarted_ = false;
  bool terminating_ = false;
  bool screenShotsEnabled_ = false;
  gp::TLevelHeader header_;
  std::string currentVersion_;
  std::string language_ = "409";
  int charset_ = 1;
  int startLevel_ = 0;
  std::string playerName_;
  TGameSettings settings_;
  TExceptionLog log_;
  SystemInfoRecord systemInfo_;
  std::string directSoundVersion_;
  std::unique_ptr<TDlg_GPMessage> messageBox_;
  KeyConfig keyConfig_;  // as loaded at engine start and changed on the options panel
  bool keyConfigLoaded_ = false;
  std::set<uint32_t> focusedWindows_;
  bool languageChosen_ = false;
  std::unique_ptr<PanelToggleGate> toggleGate_;
  bool hidden_ = false;
  int stepCounter_ = 0;
  bool settingsRead_ = false;
};

}  // namespace glendrix
