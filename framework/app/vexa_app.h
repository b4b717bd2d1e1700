#pragma once
// The application base class of the framework. A game derives from it, and its program entry calls
// Init, then Start, then Shutdown. It owns the window and its presentation, the sound manager, the
// music, the widget manager, the internet manager, the table of open dialogs and the widgets
// waiting for deletion, and runs the fixed-step update and draw loop: 10 ms updates, at most nine
// before each draw, a lag of at most 1000 ms made up, and the screen presented whenever something
// was drawn and at least once a second.
#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/app/input_record.h"
#include "framework/graphics/color.h"
#include "framework/graphics/geometry.h"
#include "framework/graphics/image_registry.h"
#include "framework/widgets/listeners.h"

namespace platform {
class AudioDevice;
class Clock;
class Display;
class Launcher;
class SdlDisplay;
class SettingsStore;
}  // namespace platform

namespace Vexa {

class DDInterface;
class DDImage;
class Dialog;
class HTTPTransfer;
class Image;
class InternetManager;
class MemoryImage;
class MusicInterface;
class SoundManager;
class Widget;
class WidgetManager;

enum DialogButtonMode { DIALOG_BUTTONS_NONE = 0, DIALOG_BUTTONS_YES_NO = 1, DIALOG_BUTTONS_OK_CANCEL = 2,
                        DIALOG_BUTTONS_FOOTER = 3 };

enum CursorIndex { CURSOR_POINTER = 0, CURSOR_HAND = 1, CURSOR_DRAGGING = 2, CURSOR_TEXT = 3 };

class VexaApp : public ButtonListener {
 public:
  VexaApp();
  ~VexaApp() override;
  VexaApp(const VexaApp&) = delete;
  VexaApp& operator=(const VexaApp&) = delete;

  // The one application object, once Init has run.
  static VexaApp* Instance();

  // --- The loop ---
  virtual void RunFramePass(bool allowSleep);
  virtual void AdvanceOneStep();
  virtual void RepaintScreen();
  virtual void BuildMainWindow();
  virtual void ApplyCursor();
  virtual void ShowBackBuffer();
  virtual void DropAllDisplayCaches();
  // Run on the loading thread; the game writes loadingTotal_ and loadingDone_ as it goes and sets
  // shutdownRequested_ when loading fails.
  virtual void LoadAssets() {}
  virtual void AssetsLoaded() {}
  virtual void ShowFatalError(const std::string& text);
  virtual void DeferWidgetDeletion(Widget* widget);
  virtual void BrowserLaunchFailed(const std::string& url);
  virtual void BrowserLaunched(const std::string& url);
  virtual bool OpenURL(const std::string& url, bool quitAfter);
  virtual std::string QueryVersionResource(const std::string& fileName);
  virtual void SaveSettings();
  virtual void LoadSettings();
  virtual void HideWindow();
  virtual std::string DescribeForCrashReport();
  virtual void Shutdown();
  virtual void Start();
  virtual void Init();
  virtual void PlaySoundOnce(int id, double pan);
  virtual void PlaySoundOnce(int id);
  virtual double GetMixerVolume();
  virtual double GetMusicVolume();
  virtual double GetSfxVolume();
  virtual bool IsMuted();
  virtual void SetMixerVolume(double volume);
  virtual void SetMusicVolume(double volume);
  virtual void SetSfxVolume(double volume);
  virtual void Mute(bool muted);
  virtual double LoadingFraction();
  virtual void SetWindowedMode(bool windowed);
  virtual Dialog* BuildDialog(int id, bool modal, const std::string& header, const std::string& lines,
                              const std::string& footer, int mode);
  virtual Dialog* OpenDialog(int id, bool modal, const std::string& header, const std::string& lines,
                             const std::string& footer, int mode);
  virtual Dialog* GetDialog(int id);
  virtual void AddDialog(int id, Dialog* dialog);
  virtual bool CloseDialog(int id);
  virtual int GetDialogCount();
  virtual void ModalStarted() {}
  virtual void ModalEnded() {}

  // --- Services (not virtual) ---
  void LaunchLoader();
  void AwaitLoading();
  // Ends the program with the "FATAL ERROR" box and exit code 1. From the loading thread the error
  // is handed to the main thread, which shows it at its next frame pass; the caller then returns.
  void FatalError(const std::string& text);
  bool ShouldCheckForUpdates();
  void RecordUpdateCheckTime();
  void SetCursor(int index);
  int GetCursor() const { return cursorIndex_; }
  void UseCursorPictures(bool use);
  void AssignCursorPicture(int index, Image* picture);
  void CopyToClipboard(const std::string& text);
  std::string GetClipboard();
  DDImage* LoadImageFile(const std::string& path);
  MemoryImage* BlendImages(Image* a, const Rect& ra, Image* b, const Rect& rb, double fraction);
  MemoryImage* MakeTintedImage(Image* image, const Color& color);
  DDImage* CopyImage(Image* image, const Rect& rect);
  DDImage* CopyImage(Image* image);
  void PrepareAdditiveRuns(Image* image);
  void PrepareAlphaRuns(Image* image);
  void RegisterImage(MemoryImage* image) { memoryImages_.RegisterImage(image); }
  void UnregisterImage(MemoryImage* image) { memoryImages_.UnregisterImage(image); }
  MemoryImageRegistry& MemoryImages() { return memoryImages_; }
  // Queues a record as the window side does; the loop hands it to the widgets.
  void QueueInput(const InputRecord& record) { inputQueue_.push_back(record); }
  void DrainInputQueue();

  WidgetManager* GetWidgetManager() const { return widgetManager_.get(); }
  DDInterface* GetDDInterface() const { return ddInterface_.get(); }
  SoundManager* GetSoundManager() const { return soundManager_.get(); }
  MusicInterface* GetMusicInterface() const { return musicInterface_.get(); }
  InternetManager* GetInternetManager() const { return internetManager_.get(); }
  bool IsShutDown() const { return shutDown_; }
  bool IsWindowed() const { return windowed_; }
  bool IsActive() const { return active_; }
  bool IsLoaded() const { return loaded_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // --- Seams for tests and for the program entry (set before Init) ---
  // The clock also restarts the time since construction.
  void SetClock(platform::Clock* clock);
  void SetDisplay(std::unique_ptr<platform::Display> display);
  void SetAudioDevice(std::shared_ptr<platform::AudioDevice> device) { audioDevice_ = std::move(device); }
  void SetLauncher(std::unique_ptr<platform::Launcher> launcher);
  // The folder the program writes its files to (default: the platform data folder named after the
  // program file, such as ~/.local/share/winqor).
  void SetDataFolder(const std::string& folder) { dataFolder_ = folder; }
  const std::string& DataFolder() const { return dataFolder_; }
  int Statistic(const char* name) const;
  // The maker's support e-mail address (setting SupportAddress; the game gives the default),
  // named by the crash window and by error texts that ask the player to report a problem.
  const std::string& SupportAddress() const { return supportAddress_; }

 protected:
  // Fields the game reads and writes directly.
  bool quittingToBrowser_ = false;
  std::map<int, Dialog*> dialogs_;
  bool windowHidden_ = false;
  std::atomic<bool> shutDown_{false};
  int width_ = 640;
  int height_ = 480;
  bool windowed_ = true;
  bool windowedImpossible_ = false;
  bool fullScreenImpossible_ = false;
  bool initialised_ = false;
  uint32_t startTime_ = 0;
  bool itSuccess_ = false;
  std::string productName_ = "Product";
  std::string productVersion_;
  std::string title_ = "VexaApp";
  std::string registryPath_;
  std::string supportAddress_;
  Image* cursorPictures_[4] = {};
  bool openingURL_ = false;
  bool quitAfterURL_ = false;
  std::string urlBeingOpened_;
  uint32_t urlOpenTime_ = 0;
  uint32_t lastTimerTick_ = 0;
  uint32_t smoothTimerStart_ = 0;
  uint32_t lastUpdateCheckTime_ = 0;
  double musicVolume_ = 0.5;
  double sfxVolume_ = 0.85;
  bool muted_ = false;
  int gamesPlayed_ = 0;
  int updatesSinceDraw_ = 0;
  int updateInterval_ = 10;
  uint32_t lastUpdateTime_ = 0;
  int sleepCount_ = 0;
  int drawCount_ = 0;
  int updateCount_ = 0;
  int passCount_ = 0;
  uint32_t lastPresentTick_ = 0;
  // The band of screen rows drawn and not yet shown (rows 0: none, -1: the whole screen).
  int pendingFirstRow_ = 0;
  int pendingRows_ = -1;
  int cursorIndex_ = 0;
  std::vector<Widget*> deferredDeletions_;
  bool mouseInWindow_ = false;
  bool loopRunning_ = false;
  std::atomic<bool> active_{true};
  int drawTime_ = 0;
  int presentationTime_ = 0;
  std::atomic<bool> loadingStarted_{false};
  std::atomic<bool> loaded_{false};
  std::atomic<bool> shutdownRequested_{false};
  bool systemCursorShown_ = true;
  bool customCursors_ = false;
  bool lastRunEndedCleanly_ = true;
  std::atomic<int> loadingTotal_{0};
  std::atomic<int> loadingDone_{0};

  platform::Clock& Clock() const { return *clock_; }
  platform::SettingsStore* Settings();

 private:
  void HandleWindowEvents();
  void HandleTimer();
  bool QueryMouseInWindow(int& x, int& y) const;
  void ApplySystemCursor(int index);
  void ShowSystemCursor(bool show);
  void ExitWithFatalError(const std::string& text);
  platform::SdlDisplay* SdlWindow() const;

  platform::Clock* clock_;
  std::unique_ptr<platform::Display> display_;
  std::shared_ptr<platform::AudioDevice> audioDevice_;
  std::unique_ptr<platform::Launcher> launcher_;
  std::unique_ptr<platform::SettingsStore> settings_;
  std::string dataFolder_;
  MemoryImageRegistry memoryImages_;
  std::unique_ptr<InternetManager> internetManager_;
  std::unique_ptr<WidgetManager> widgetManager_;
  std::unique_ptr<HTTPTransfer> ownTransfer_;
  std::unique_ptr<DDInterface> ddInterface_;
  std::unique_ptr<MusicInterface> musicInterface_;
  std::unique_ptr<SoundManager> soundManager_;
  std::list<InputRecord> inputQueue_;
  std::thread loader_;
  std::thread::id mainThread_;
  int mainThreadNumber_;
  std::mutex fatalMutex_;
  std::string pendingFatalError_;
  std::atomic<bool> fatalErrorPending_{false};
  bool shutdownDone_ = false;
  uint32_t lastCrashRefresh_ = 0;
  bool sdlStarted_ = false;
  void* systemCursors_[4] = {};  // SDL_Cursor*
};

}  // namespace Vexa
