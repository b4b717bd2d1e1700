#pragma once
// The one engine object of the brick-breaking game. It owns the frame timer, the command line,
// the move requests, the nations, the game variables, the pools and the mouse cursor; every timer
// tick it runs one game step in the main thread, draws the frame and executes the commands posted
// during the tick.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/execute_line.h"
#include "engine/core/game_data.h"
#include "engine/core/move_requests.h"
#include "engine/core/structure.h"
#include "engine/kernel/devices.h"
#include "engine/kernel/pools.h"
#include "engine/kernel/timer.h"
#include "engine/kernel/world.h"
#include "platform/clock.h"

namespace gp {

class TGP_CMD0;
class TDXRegisterSound;
class TLevelStream;
class TGPResource;
class IImageRegistry;
struct AnimationSource;

class EGPKernelError : public Exception {
 public:
  using Exception::Exception;
};

// Kernel states.
enum TConditionKernel : uint8_t {
  kStatePlay = 0,
  kStateCountdown = 1,
  kStateFormsOverGame = 3,
  kStateFormsOnly = 4,
  kStateLevelOver = 5,
  kStateLoading = 6,
};

// Kernel options.
enum TKernelOption : uint8_t {
  kOptionObjectHoverCursor = 1,
  kOptionWidgetHover = 2,
  kOptionPanelHoverCursor = 4,
};

// The key code of a key that a handler consumed.
inline constexpr uint16_t kConsumedKey = 266;

struct TSoundState {
  bool soundPresent = false;
  bool soundOn = true;
  bool musicCreated = false;
  bool musicAvailable = false;
  int32_t reserved1 = 0;
  int32_t reserved2 = 0;
  int32_t value16 = 16;
  float scaleX = 0, scaleY = 0, scaleZ = 0;
  float offsetX = 0, offsetY = 0, offsetZ = 0;
};

// Orders texts ignoring the case of ASCII letters (the sorted string list's order).
struct TTextLess {
  bool operator()(const std::string& a, const std::string& b) const;
};

// What the main window hands the kernel at creation.
struct TKernelDevices {
  IDrawDevice* draw = nullptr;
  ISoundDevice* sound = nullptr;
  IInputDevice* input = nullptr;
  platform::Clock* clock = nullptr;  // the system clock when not given
  std::function<void()> wakeMainLoop;  // wakes the event loop for a timer tick
  uint32_t intervalTimer = 22;         // the game's IntervalTimer tuning value
  bool startTimerThread = true;
};

using TCreateGamesEvent = std::function<void(TGPStructure* sender, const std::string& name)>;
using TCheckVelocityEvent = std::function<void(double& value, TGPStructure* sender, int xy)>;
using TConditionKernelEvent = std::function<void(TGPStructure* sender, uint8_t value)>;
using TOnEventLog = std::function<void(TGPStructure* sender, const std::string& name, const std::string& msg)>;
using TInputCallback = std::function<void(TGPStructure* sender, TDXInputStates& states)>;
using TNationCallback = std::function<void(INation* nation)>;
using TNationFactory = std::function<INation*(TGPKernel& kernel, int classId)>;
using TMidiFactory = std::function<std::unique_ptr<IMidiPlayer>()>;

// The nations in creation order; owned by the kernel.
class TListNation {
 public:
  ~TListNation();
  void Add(INation* nation);
  INation* GetItem(int i) const;  // EListError for a bad index
  int Count() const { return static_cast<int>(items_.size()); }
  // Every nation's reset, then the list is emptied (the nations are freed).
  void ResetAll();
  // Every nation releases its objects.
  void ClearAll();
  std::vector<INation*>& Raw() { return items_; }

 private:
  std::vector<INation*> items_;
};

class TGPKernel : public TGPStructure {
 public:
  explicit TGPKernel(const TKernelDevices& devices);
  ~TGPKernel() override;

  // The one kernel of the process, nullptr when none exists.
  static TGPKernel* Instance();
  // The kernel that the widget-hover operations use; cleared when the kernel is destroyed.
  static TGPKernel* HoverKernel();

  // --- lifecycle ---
  void Start();  // enables the timer with Tick as its main-thread handler
  void Tick();
  void SetState(uint8_t state);
  uint8_t State() const { return state_; }
  void SetCountdown(int ticks) { countdown_ = ticks; }
  int Countdown() const { return countdown_; }
  bool paused = false;
  uint8_t options = kOptionWidgetHover;
  uint8_t frameSkip = 0;

  // --- pools ---
  void InstallPool(int kind, std::unique_ptr<IStructurePool> pool);
  IStructurePool* Pool(int kind) const;
  TGPStructure* NewObject(int kind, TGPStructure* owner, int classId, bool respectLimit = true);
  void ReleaseObject(int kind, TGPStructure* structure);
  void ClearPools();

  // --- nations ---
  INation* GetNation(int key);
  void SetNationFactory(TNationFactory factory) { nationFactory_ = std::move(factory); }
  TListNation& Nations() { return nations_; }
  void ClearNations();
  void LastLevel();
  void ClearLevel();

  // --- events raised for the game ---
  void DoCreateGames(const std::string& name);
  void DoDestroyGames();
  void FireNewLife();
  void FireNextLevel();
  void FireEndLife();
  void LogEvent(const std::string& name, const std::string& message);

  // --- world links ---
  void SetMap(IGameMap* map) { map_ = map; }
  IGameMap* Map() const { return map_; }
  // Takes ownership of the map (it is cleared and freed with the kernel).
  void AdoptMap(std::unique_ptr<TGPStructure> map, IGameMap* asMap);
  void SetMouse(std::unique_ptr<TGPStructure> cursor, IMouseCursor* asCursor);
  IMouseCursor* Mouse() const { return mouse_; }
  void SetCursorKind(int kind);
  void SetLevelStream(TLevelStream* reader) { if (reader != nullptr) levelStream_ = reader; }
  TLevelStream* LevelStream() const { return levelStream_; }
  void SetFocusedControl(TGPStructure* control);
  TGPStructure* FocusedControl() const { return focused_.Get(); }
  void SetActiveForm(TGPStructure* form) { activeForm_ = form; }
  TGPStructure* ActiveForm() const { return activeForm_.Get(); }
  TDirectDrawSurface* GetBackSurface() const;
  int GetDisplayWidth() const;
  int GetDisplayHeight() const;
  int displayLeft = 0;
  int displayTop = 0;

  // --- selection ---
  THandle<TGPStructure> selection;
  int selectionMode = 1;

  // --- mouse ---
  void SetMouseX(int x);
  void SetMouseY(int y);
  void MoveMouseBy(int dx, int dy);
  int MouseX() const { return mouseX_; }
  int MouseY() const { return mouseY_; }
  int MouseDeltaX() const { return mouseDX_; }
  int MouseDeltaY() const { return mouseDY_; }
  int MapMouseX() const { return mapMouseX_; }
  int MapMouseY() const { return mapMouseY_; }
  // Puts the system cursor on a game object or a widget (the point it chose is recorded).
  void PointCursorAt(TGPStructure* structure);
  TPoint LastCursorPoint() const { return cursorPoint_; }
  std::function<void(int x, int y)> warpCursor;  // moves the system cursor; set by the game

  // --- widgets ---
  TGPStructure* ClickControl(const std::string& name, TGPStructure* widget, int value);
  void PressControl(const std::string& name, TGPStructure* a, int b);
  void HideControl(const std::string& name);
  void AddWidget(TGPStructure* widget);
  void SetHoverWidget(TGPStructure* widget);
  void UpdateHover(TGPStructure* widget);
  void KeyDown(TGPStructure* sender, uint16_t& key, uint32_t shift);

  // --- timer ---
  TGPTimer& Timer() { return *timer_; }
  void SetOnActivate(TGPTimer::THandler handler) { timer_->OnActivate = std::move(handler); }
  void SetOnDeactivate(TGPTimer::THandler handler) { timer_->OnDeactivate = std::move(handler); }
  // Play time does not count the time the application was inactive.
  void RebaseTime();

  // --- strings ---
  void MergeStrings(const std::vector<std::string>* list);
  const std::set<std::string, TTextLess>* Strings() const { return strings_.get(); }

  // --- music ---
  void SetMidiFactory(TMidiFactory factory) { midiFactory_ = std::move(factory); }
  void CreateMusic();
  void PollMusic();
  void SetMusicLoop(bool b);
  void SetMusicAutoPlay(bool b);
  bool PlayMusic(const std::string& name, int position, bool loop);
  IMidiPlayer* Music() const { return music_.get(); }
  std::string musicFolder;

  // --- sound ---
  TSoundState& SoundState() { return *soundState_; }
  ISoundDevice* SoundDevice() const { return soundDevice_; }
  // The kernel's own registry (on the sound device), which the game gives its sound list and
  // sound-number callback.
  TDXRegisterSound& RegisterSound() { return *registerSound_; }
  // Another registry in its place (tests); null goes back to the kernel's own.
  void SetSoundRegistry(ISoundRegistry* registry) { soundRegistry_ = registry; }
  ISoundRegistry* SoundRegistry() const;

  // --- archives (set by the game) ---
  TGPResource* gameArchive = nullptr;
  // The current level set's two companion archives, owned until ClearLevel frees them. The
  // level's descriptions and pictures are read from the first.
  void SetLevelArchives(std::unique_ptr<TGPResource> first, std::unique_ptr<TGPResource> second = nullptr);
  TGPResource* LevelArchive(int index = 0) const;
  // The archive class resources (general descriptions, weapon classes, scripts, sounds) are read
  // from: the first level archive while a level set is open, else the game archive; may be null.
  TGPResource* ResourceArchive() const { return LevelArchive(0) != nullptr ? LevelArchive(0) : gameArchive; }
  // Where the description loaders read: the first level archive and the game archive.
  AnimationSource ArchiveSource() const;

  // --- image registries (made by ObjectClasses().makeImageRegistry; null without it) ---
  // The panel and effects registries are made again by ClearLevel.
  IImageRegistry* PanelRegistry() const { return panelRegistry_.get(); }
  IImageRegistry* EffectsRegistry() const { return effectsRegistry_.get(); }
  IImageRegistry* FormsRegistry() const { return formsRegistry_.get(); }

  // --- owned parts ---
  TExecuteLine& CommandLine() { return *commandLine_; }
  TListAskMove& MoveRequests() { return *moveRequests_; }
  TGP_CMD0& Executor() { return *executor_; }
  TGPData& Variables() { return *variables_; }
  // The extra structures (the HUD widgets): the list owns them and frees them with itself.
  TListStructure* ExtraStructures() const { return extra_.get(); }
  // A new list; the widgets of the one it replaces are freed.
  void SetExtraStructures(std::unique_ptr<TListStructure> list) {
    FreeExtraStructures();
    extra_ = std::move(list);
  }
  TListStructure& SpareStructures() { return *spare_; }
  // Frees the extra structures (the HUD widgets) with their list.
  void FreeExtraStructures();
  IDrawDevice* DrawDevice() const { return draw_; }
  IInputDevice* Input() const { return input_; }
  platform::Clock& Clock() const { return *clock_; }
  uint32_t BackgroundColor = 0;

  // --- play counters ---
  uint32_t PlayTicks = 0;
  uint32_t PlayTime() const { return playTime_; }

  // --- published events ---
  TCreateGamesEvent OnGPCreateGames;
  TNotifyEvent OnDestroyGames, OnDraw, OnGPNextLevel, OnGPLastLevel, OnGPNewLife, OnGPEndLife, OnGPEndLevel;
  // The end of every game step in state 0 raises the inherited OnGPMove with the kernel.
  std::function<void(TListNation& nations)> OnGPSortNation;
  TNotifyEvent OnDestroy, OnPUSH;
  TKeyEvent OnGPKeyDown;
  TCheckVelocityEvent OnCheckVelocity;
  TConditionKernelEvent OnCondition;
  TOnEventLog OnEventLog;
  // Unpublished callbacks.
  TNationCallback OnNationCreated;
  TInputCallback OnInput;

  // The draw pass of one frame.
  void Draw() override;
  void DrawNations();
  void DrawForms();

 private:
  void GameStep();
  void AnimateForms();
  void ExecuteCommandLine();
  void ReleaseAttachedStructures();
  void FreeNations();
  void MakeLevelRegistries();

  IDrawDevice* draw_ = nullptr;
  IInputDevice* input_ = nullptr;
  ISoundDevice* soundDevice_ = nullptr;
  platform::Clock* clock_ = nullptr;
  std::unique_ptr<TSoundState> soundState_;
  std::unique_ptr<IMidiPlayer> music_;
  TMidiFactory midiFactory_;
  std::unique_ptr<std::set<std::string, TTextLess>> strings_;
  ISoundRegistry* soundRegistry_ = nullptr;
  std::unique_ptr<TDXRegisterSound> registerSound_;
  IGameMap* map_ = nullptr;
  std::unique_ptr<TGPStructure> ownedMap_;
  std::unique_ptr<TListAskMove> moveRequests_;
  std::unique_ptr<TExecuteLine> commandLine_;
  std::unique_ptr<TGP_CMD0> executor_;
  std::unique_ptr<TGPStructure> ownedMouse_;
  IMouseCursor* mouse_ = nullptr;
  int mouseX_ = 0, mouseY_ = 0, prevMouseX_ = 0, prevMouseY_ = 0, mouseDX_ = 0, mouseDY_ = 0;
  int mapMouseX_ = 0, mapMouseY_ = 0;
  TPoint cursorPoint_;
  TListNation nations_;
  TNationFactory nationFactory_;
  std::unique_ptr<TListStructure> extra_;
  std::unique_ptr<TListStructure> spare_;
  std::unique_ptr<TGPTimer> timer_;
  uint8_t frameSkipCounter_ = 0;
  uint32_t lastTime_ = 0;
  uint32_t playTime_ = 0;
  std::unique_ptr<TGPData> variables_;
  uint8_t state_ = kStateFormsOnly;
  int countdown_ = 0;
  TLevelStream* levelStream_ = nullptr;
  THandle<TGPStructure> focused_;
  THandle<TGPStructure> activeForm_;
  bool hoverSuppressed_ = false;
  std::array<std::unique_ptr<IStructurePool>, 4> pools_;
  std::array<std::unique_ptr<TGPResource>, 2> levelArchives_;
  std::unique_ptr<IImageRegistry> panelRegistry_, effectsRegistry_, formsRegistry_;
};

}  // namespace gp
