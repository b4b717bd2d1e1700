// The main form's start-up, engine start, messages and shell on a fake host and the game's own
// main archive.
#include <gtest/gtest.h>

#include <filesystem>

#include "brickgame/app/main_form.h"
#include "brickgame/app/numbered_messages.h"
#include "brickgame/tests/fake_host.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/world/mouse.h"
#include "engine/behaviour/shared_behaviour.h"
#include "engine/core/game_data.h"
#include "engine/objects/class_groups.h"
#include "engine/objects/game_object.h"
#include "engine/world/nation.h"
#include "engine/data/resource.h"
#include "engine/sound/register_sound.h"
#include "engine/util/keys.h"
#include "engine/sound/wave_collection.h"
#include "platform/audio_recording.h"
#include "platform/files.h"

// fontconfig keeps its configuration, loaded when a level set's HUD installs its font, for the
// life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace glendrix {
namespace {

namespace fs = std::filesystem;
using testing::FakeHost;

struct Fixture {
  FakeHost host;
  std::unique_ptr<TDlg_Glendrix> form;

  explicit Fixture(bool withArchive = true, std::vector<std::string> arguments = {}) {
    gp::SetCommandLine(std::move(arguments));
    fs::create_directories(host.ProgramFolder() + "Resource");
    if (withArchive) host.CopyBuiltResources({"Glendrix.gpr"});
    form = std::make_unique<TDlg_Glendrix>(host);
  }
  ~Fixture() {
    form.reset();
    gp::SetCommandLine({});
  }
  std::vector<std::string> Calls(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& c : host.calls) {
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    }
    return out;
  }
};

TEST(MainFormStart, RunsItsStepsInOrderAndStartsTheEngineOnTheLogo) {
  Fixture f;
  f.form->FormCreate();
  ASSERT_FALSE(f.form->Terminating());
  // The guard before the settings and the view, the view before the system check.
  EXPECT_EQ(f.host.calls, (std::vector<std::string>{"guard", "display", "system 31"}));
  EXPECT_EQ(f.form->Caption().rfind("Glendrix ver ", 0), 0u);
  ASSERT_NE(f.form->Archive(), nullptr);
  EXPECT_EQ(f.form->Settings().bif, "Glendrix.gpr");
  EXPECT_EQ(f.form->Settings().playAVI, 0);
  EXPECT_EQ(f.form->PlayerName(), DefaultPlayerName());

  f.form->FormShow();
  gp::TGPKernel* kernel = f.form->Kernel();
  ASSERT_NE(kernel, nullptr);
  EXPECT_TRUE(f.form->EngineStarted());
  EXPECT_TRUE(kernel->Timer().Enabled());
  EXPECT_EQ(kernel->State(), gp::kStateFormsOnly);
  EXPECT_EQ(kernel->MouseX(), 400);
  EXPECT_EQ(kernel->MouseY(), 300);
  ASSERT_NE(kernel->Variables().refs.fd_Difficulty, nullptr);
  EXPECT_EQ(kernel->Variables().refs.fd_Difficulty->AsText(), "1");
  // Every event the description names found its handler, and the logo is shown by the first tick.
  gp::TGPStructure* logo = kernel->FindChild("Logo");
  ASSERT_NE(logo, nullptr);
  kernel->Tick();
  EXPECT_TRUE(logo->Visible());
  EXPECT_TRUE(f.host.messages.empty());
  // A second engine start does nothing.
  f.form->StartEngine();
  EXPECT_TRUE(f.host.messages.empty());
  f.form->FormDestroy();
  EXPECT_EQ(f.form->Kernel(), nullptr);
}

TEST(MainFormStart, TheMenuHandlersArePublishedByName) {
  const auto& info = TDlg_Glendrix::StaticClass();
  for (const std::string& name : TDlg_Glendrix::LinkHandlerNames()) {
    EXPECT_NE(info.FindMethod(name), nullptr) << name;
  }
  // Every handler the game's interface description names is there.
  gp::TGPResource archive(std::string(GLENDRIX_RESOURCE_DIR) + "/Glendrix.gpr", gp::fm::OpenRead);
  const std::string forms = archive.ReadString("Forms", "GPInterface");
  for (size_t at = forms.find("On_Link_"); at != std::string::npos; at = forms.find("On_Link_", at + 1)) {
    size_t end = at;
    while (end < forms.size() && (std::isalnum(static_cast<unsigned char>(forms[end])) || forms[end] == '_')) ++end;
    EXPECT_NE(info.FindMethod(forms.substr(at, end - at)), nullptr) << forms.substr(at, end - at);
  }
  ASSERT_NE(info.FindMethod("On_Link_KeyDown_SetKey"), nullptr);
  EXPECT_EQ(info.FindMethod("On_Link_KeyDown_SetKey")->signature, "TKeyEvent");
}

TEST(MainFormStart, ASecondCopyEndsBeforeItsWindowAndLeavesTheSettingsAlone) {
  Fixture f;
  f.host.first = false;
  f.form->FormCreate();
  EXPECT_TRUE(f.form->Terminating());
  EXPECT_EQ(f.host.calls, (std::vector<std::string>{"guard", "terminate"}));
  f.form->FormShow();
  EXPECT_EQ(f.form->Kernel(), nullptr);
  f.form->FormDestroy();
  EXPECT_FALSE(fs::exists(f.host.ConfigRoot()));
}

TEST(MainFormStart, WithoutAnArchiveMessageZeroIsShownOnceAndTheGameNeverShows) {
  Fixture f(false);
  f.form->FormCreate();
  EXPECT_TRUE(f.form->Terminating());
  ASSERT_EQ(f.host.messages.size(), 1u);
  EXPECT_EQ(f.host.messages[0], "The game archive  cannot be opened.");
  f.form->FormShow();
  EXPECT_EQ(f.form->Kernel(), nullptr);
  // The failure reached the exception log.
  const auto log = platform::ReadWholeFile(f.host.DataFolder() + "/Exception.Log");
  ASSERT_TRUE(log.has_value());
  EXPECT_EQ(*log, "Class EMainForm with message 'The game archive Glendrix.bif cannot be opened.'.\r\n");
}

TEST(MainFormStart, ADisplayThatCannotBeSetUpEndsWithMessage28BeforeTheSystemCheck) {
  Fixture f;
  f.host.display.QueueOpenResult(platform::DisplayStatus::DeviceFailed);
  f.form->FormCreate();
  EXPECT_TRUE(f.form->Terminating());
  EXPECT_EQ(f.Calls("system").size(), 0u);
  ASSERT_EQ(f.host.messages.size(), 1u);
  EXPECT_EQ(f.host.messages[0], MessageText(msg::kDisplaySetUp));
  EXPECT_EQ(f.form->Archive(), nullptr);
}

TEST(MainFormStart, AStartThatEndsBeforeTheLanguageCheckKeepsTheStoredLanguage) {
  Fixture f;
  {
    platform::SettingsStore store(f.host.ConfigRoot(), "SOFTWARE\\Carvo Games\\Glendrix");
    store.WriteString("Language", "419");
  }
  f.host.display.QueueOpenResult(platform::DisplayStatus::DeviceFailed);
  f.form->FormCreate();
  f.form->FormDestroy();
  platform::SettingsStore store(f.host.ConfigRoot(), "SOFTWARE\\Carvo Games\\Glendrix");
  EXPECT_EQ(store.ReadString("Language").value_or(""), "419");
}

TEST(MainFormStart, TooLittleMemoryIsFatalAndASlowProcessorOnlyWarns) {
  {
    Fixture f;
    f.host.system.physicalTotal = 15728640 - 1;
    f.form->FormCreate();
    EXPECT_TRUE(f.form->Terminating());
    EXPECT_EQ(f.host.messages, (std::vector<std::string>{MessageText(msg::kTooLittleMemory)}));
  }
  {
    Fixture f;
    f.host.system.processorCount = 1;
    f.host.system.speed = 166;
    f.form->FormCreate();
    EXPECT_FALSE(f.form->Terminating());
    EXPECT_EQ(f.host.messages, (std::vector<std::string>{MessageText(msg::kSlowProcessor)}));
  }
}

TEST(MainFormStart, TheLanguageComesFromTheSystemTheSettingsAndTheCommandLine) {
  struct Case {
    std::string system, stored;
    std::vector<std::string> arguments;
    std::string language;
    int charset;
  } cases[] = {
      {"409", "", {}, "409", 1},
      {"419", "", {}, "419", 204},
      {"40C", "", {}, "40C", 1},  // keeps the program's character set
      {"C0C", "", {}, "409", 1},  // Canadian French is none of the four
      {"409", "407", {}, "407", 238},
      {"407", "409", {"-Lang", "419"}, "419", 204},
      {"407", "409", {"-Lang", "415"}, "409", 1},  // a code outside the four is ignored
  };
  for (const Case& c : cases) {
    Fixture f(true, c.arguments);
    if (!c.stored.empty()) {
      platform::SettingsStore store(f.host.ConfigRoot(), "SOFTWARE\\Carvo Games\\Glendrix");
      store.WriteString("Language", c.stored);
    }
    f.host.system.languageCode = c.system;
    f.form->FormCreate();
    EXPECT_EQ(f.form->Language(), c.language) << c.system << " " << c.stored;
    EXPECT_EQ(f.form->Charset(), c.charset) << c.system << " " << c.stored;
    f.form->FormDestroy();
    platform::SettingsStore store(f.host.ConfigRoot(), "SOFTWARE\\Carvo Games\\Glendrix");
    EXPECT_EQ(store.ReadString("Language").value_or(""), c.language);
  }
}

TEST(MainFormStart, TheStartLevelSwitchTakesANumberAndIgnoresAnythingElse) {
  {
    Fixture f(true, {StartLevelSwitch(), "7"});
    f.form->FormCreate();
    EXPECT_EQ(f.form->StartLevel(), 7);
  }
  {
    Fixture f(true, {StartLevelSwitch(), "seven"});
    f.form->FormCreate();
    EXPECT_EQ(f.form->StartLevel(), 0);
  }
}

TEST(MainFormStart, TheInstallFolderIsRecordedAndCurrentVersionRead) {
  Fixture f;
  {
    platform::SettingsStore store(f.host.ConfigRoot(), "SOFTWARE\\Carvo Games\\Glendrix");
    store.WriteString("CurrentVersion", "2.5");
  }
  f.form->FormCreate();
  platform::SettingsStore store(f.host.ConfigRoot(), "SOFTWARE\\Carvo Games\\Glendrix");
  EXPECT_EQ(store.ReadString(f.form->Version().fileDescription).value_or(""), f.host.ProgramFolder());
  EXPECT_EQ(f.form->CurrentVersion(), "2.5");
}

TEST(SystemMessages, CaptionTextArgumentAndTheFallbacks) {
  Fixture f;
  f.form->ShowSystemMessage(0, msg::kArchiveMissing, "Glendrix.gpr");
  f.form->ShowSystemMessage(0, 30, "x");
  f.form->ShowSystemMessage(0, msg::kSlowProcessor, "");
  EXPECT_EQ(f.host.calls, (std::vector<std::string>{
                              "message " + MessageCaption(0) + ": The game archive Glendrix.gpr cannot be opened.",
                              "message Message: Error", "message " + MessageCaption(8) + ": " + MessageText(8)}));
  EXPECT_FALSE(f.form->Terminating());
  f.form->ShowSystemMessage(kModeTerminate, msg::kEngineStarted, "");
  EXPECT_TRUE(f.form->Terminating());
  EXPECT_TRUE(f.host.terminated);
}

TEST(SystemMessages, TheTimerIsOffWhileTheBoxIsOpen) {
  Fixture f;
  f.form->FormCreate();
  f.form->FormShow();
  ASSERT_TRUE(f.form->Kernel()->Timer().Enabled());
  bool enabledWhileOpen = true;
  f.host.onMessage = [&] { enabledWhileOpen = f.form->Kernel()->Timer().Enabled(); };
  f.form->ShowSystemMessage(0, msg::kSlowProcessor, "");
  EXPECT_FALSE(enabledWhileOpen);
  EXPECT_TRUE(f.form->Kernel()->Timer().Enabled());
}

TEST(MainFormShell, LosingTheFocusOfEveryWindowDeactivatesTheGame) {
  Fixture f;
  f.form->FormCreate();
  f.form->FormShow();
  gp::TGPTimer& timer = f.form->Kernel()->Timer();
  f.form->WindowFocus(1, true);
  f.form->WindowFocus(1, true);  // told twice
  f.form->WindowFocus(2, true);  // a second window of the program
  f.form->WindowFocus(1, false);
  EXPECT_TRUE(timer.Active());
  f.form->WindowFocus(2, false);
  EXPECT_FALSE(timer.Active());
  f.form->WindowFocus(2, true);
  EXPECT_TRUE(timer.Active());
}

TEST(MainFormShell, APanelTogglesAtMostOnceIn500Ms) {
  Fixture f;
  f.form->FormCreate();
  f.form->FormShow();
  f.form->Kernel()->SetState(gp::kStatePlay);
  EXPECT_EQ(f.form->TogglePanelKind("Pause"), 1);
  f.host.clock.Advance(499);
  EXPECT_EQ(f.form->TogglePanelKind("Pause"), 255);
  f.host.clock.Advance(1);
  f.form->Kernel()->SetState(gp::kStateFormsOverGame);
  EXPECT_EQ(f.form->TogglePanelKind("Pause"), 0);
  f.host.clock.Advance(500);
  f.form->Kernel()->SetState(gp::kStateLevelOver);
  EXPECT_EQ(f.form->TogglePanelKind("Pause"), 255);
}

TEST(MainFormShell, TheBossKeyHidesAndRestores) {
  Fixture f;
  f.form->FormCreate();
  f.form->FormShow();
  f.form->FormKeyDown(kBossHotKey, 0);
  EXPECT_TRUE(f.form->Hidden());
  EXPECT_TRUE(f.form->Kernel()->paused);
  f.form->WindowRestored();
  EXPECT_FALSE(f.form->Hidden());
  EXPECT_FALSE(f.form->Kernel()->paused);
  EXPECT_EQ(f.Calls("minimise").size(), 1u);
  EXPECT_EQ(f.Calls("restore").size(), 1u);
}

TEST(MainFormShell, F12ClosesTheProgramWhenItIsReleased) {
  Fixture f;
  f.form->FormCreate();
  f.form->FormShow();
  gp::TGPKernel* kernel = f.form->Kernel();
  f.form->FormKeyDown(123, 0);
  kernel->Tick();
  EXPECT_FALSE(f.host.terminated);  // held, not yet released
  f.form->FormKeyUp(123);
  kernel->Tick();
  EXPECT_TRUE(f.host.terminated);
}

TEST(MainFormShell, AnyKeyEndsTheLogoAndTheMainPanelFollows) {
  Fixture f;
  f.form->FormCreate();
  f.form->FormShow();
  gp::TGPKernel* kernel = f.form->Kernel();
  for (int i = 0; i < 5; ++i) kernel->Tick();
  gp::TGPStructure* logo = kernel->FindChild("Logo");
  gp::TGPStructure* main = kernel->FindChild("MainPanel");
  ASSERT_TRUE(logo && main);
  ASSERT_TRUE(logo->Visible());
  f.form->FormKeyDown(32, 0);
  kernel->Tick();
  f.form->FormKeyUp(32);
  for (int i = 0; i < 5; ++i) kernel->Tick();
  EXPECT_FALSE(logo->Visible());
  EXPECT_TRUE(main->Visible());
  EXPECT_FALSE(f.host.terminated);
}

TEST(MainFormShell, HelpFallsBackToTheTextPageAndReportsEachFailure) {
  Fixture f;
  f.form->FormCreate();
  f.form->OpenHelp();  // neither page exists
  ASSERT_EQ(f.host.messages.size(), 2u);
  EXPECT_NE(f.host.messages[0].find("<" + HelpErrorPrefix(1) + ">"), std::string::npos);
  EXPECT_NE(f.host.messages[1].find("<" + HelpErrorPrefix(2) + ">"), std::string::npos);
  EXPECT_FALSE(f.form->Terminating());
  platform::WriteFileAtomically(f.host.ProgramFolder() + "Index.htm", "<html></html>");
  f.form->OpenHelp();
  EXPECT_EQ(f.host.messages.size(), 2u);
  ASSERT_EQ(f.host.launcher.Opened().size(), 1u);
}

TEST(MainFormShell, TheSoundBasesOfTheClassGroups) {
  Fixture f;
  f.form->FormCreate();
  f.form->FormShow();
  const auto& bases = f.form->Kernel()->RegisterSound().Bases();
  EXPECT_EQ(f.form->SoundBaseForClass(1, 2), 2 + bases[0]);
  EXPECT_EQ(f.form->SoundBaseForClass(100, 1), 1 + bases[1]);
  EXPECT_EQ(f.form->SoundBaseForClass(70, 0), bases[2]);
  EXPECT_EQ(f.form->SoundBaseForClass(125, 3), 3 + bases[3]);
  EXPECT_EQ(f.form->SoundBaseForClass(140, 0), bases[4]);
  EXPECT_EQ(f.form->SoundBaseForClass(69, 1), 1 + bases[5]);
  EXPECT_EQ(f.form->SoundBaseForClass(200, 4), 4 + bases[6]);
  EXPECT_EQ(f.form->SoundBaseForClass(170, 4), 4);
}

TEST(MainFormShell, ASoundIsRestoredFromTheArchiveWithTheSharedVolume) {
  Fixture f;
  auto recording = std::make_unique<platform::RecordingAudioDevice>();
  platform::RecordingAudioDevice* audio = recording.get();
  f.host.audio = std::move(recording);
  f.form->FormCreate();
  f.form->FormShow();
  gp::TDXRegisterSound& sounds = f.form->Kernel()->RegisterSound();
  sounds.SetVolume(-300);
  gp::TWaveCollectionItem& click = sounds.NewItem();
  click.SetName("Ui_Click");
  gp::TWaveCollectionItem& unknown = sounds.NewItem();
  unknown.SetName("No_Such_Sound");
  const size_t before = audio->sounds().size();
  f.form->RestoreSound(click);
  f.form->RestoreSound(unknown);
  EXPECT_EQ(audio->sounds().size(), before + 1);
  EXPECT_EQ(click.Volume(), -300);
  EXPECT_EQ(unknown.Volume(), 0);
}

TEST(MainFormShell, SoundPostsDroppedDuringALevelBecomeOneLine) {
  Fixture f;
  f.form->FormCreate();
  f.form->FormShow();
  for (int i = 0; i < 500; ++i) f.form->Kernel()->LogEvent("TExecuteLine", "Sound post dropped: the command line is full.");
  f.form->Kernel()->LogEvent("TGP_CMD0", "3D Sound is disabled. Sound processing delay is 9.");
  f.form->KernelNextLevel(f.form->Kernel());
  f.form->Kernel()->LogEvent("TExecuteLine", "Sound post dropped: the command line is full.");
  f.form->FormDestroy();
  EXPECT_EQ(platform::ReadWholeFile(f.host.DataFolder() + "/Exception.Log").value_or(""),
            // Without a sound device the game goes on silent.
            "Class EDirectSoundError with message 'DirectSound cannot be made'.\r\n"
            "Class TGP_CMD0 with message '3D Sound is disabled. Sound processing delay is 9.'.\r\n"
            "Class TExecuteLine with message 'Sound posts dropped: 500'.\r\n"
            "Class TExecuteLine with message 'Sound posts dropped: 1'.\r\n");
}


// The form started with the real "Classic" set beside the archive, ticked on the fake clock
// until the logo has run out into the main panel, which then goes as the menu's new game makes it go.
struct ClassicGame {
  Fixture f;
  gp::TGPKernel* kernel = nullptr;
  bool reachedTheMenu = false;

  ClassicGame() {
    f.host.CopyBuiltResources({"Classic.lv", "Classic.gpr"});
    f.form->FormCreate();
    f.form->FormShow();
    kernel = f.form->Kernel();
    if (kernel == nullptr || f.form->Game() == nullptr) return;
    for (int i = 0; i < 3000 && Active() != "MainPanel"; ++i) Tick();
    if (Active() != "MainPanel") return;
    reachedTheMenu = true;
    kernel->HideControl("MainPanel");
    Tick();
  }
  void Tick() {
    f.host.clock.Advance(22);
    kernel->Tick();
  }
  std::string Active() const { return kernel->ActiveForm() != nullptr ? kernel->ActiveForm()->Name() : std::string(); }
};

// A game of the real "Classic" set started on the form after the menu: the level set's interval
// takes the timer and the level stands in play with the ball on the paddle.
TEST(MainFormGame, TheRealSetStartsInPlayAndItsIntervalTakesTheTimer) {
  ClassicGame game;
  ASSERT_TRUE(game.reachedTheMenu);
  game.kernel->Timer().SetInterval(50);
  game.kernel->DoCreateGames(game.f.host.ProgramFolder() + "Resource/Classic.lv");
  EXPECT_EQ(game.kernel->Timer().Interval(), static_cast<uint32_t>(game.f.form->Game()->Session().tuning.intervalTimer));
  game.f.form->Game()->Flow().StartLevel(0, true);  // without the opening message
  game.Tick();
  ASSERT_EQ(game.kernel->State(), gp::kStatePlay) << game.Active();
  gp::TGPObject* paddle = gp::KernelPaddle(game.kernel);
  ASSERT_NE(paddle, nullptr);
  EXPECT_FALSE(paddle->Held().empty());  // the ball waits on the paddle
}


// The real "Classic" set's first level stands still until the ball is launched: its bricks live
// on (their descriptions come from the set's companion archive), the paddle stands in its moving
// state, and a launch sends the ball off the paddle.
TEST(MainFormGame, TheFirstLevelWaitsForTheLaunchAndTheBallFliesOff) {
  ClassicGame game;
  ASSERT_TRUE(game.reachedTheMenu);
  game.kernel->DoCreateGames(game.f.host.ProgramFolder() + "Resource/Classic.lv");
  game.f.form->Game()->Flow().StartLevel(0, true);
  gp::TGPObject* paddle = gp::KernelPaddle(game.kernel);
  ASSERT_NE(paddle, nullptr);
  ASSERT_NE(paddle->General(), nullptr);
  const gp::TGPNation* bricks = gp::FindNation(game.kernel, gp::kNationBricks);
  ASSERT_NE(bricks, nullptr);
  const size_t brickCount = bricks->Objects().Raw().size();
  for (int i = 0; i < 300; ++i) game.Tick();
  EXPECT_EQ(game.kernel->State(), gp::kStatePlay) << game.Active();
  EXPECT_EQ(bricks->Objects().Raw().size(), brickCount);
  EXPECT_EQ(paddle->AnimationCondition(), 4);
  ASSERT_EQ(paddle->Held().size(), 1u);
  gp::TGPObject* ball = paddle->Held()[0];
  const int x = ball->GetX(), y = ball->GetY();
  paddle->FireAndLaunch(true);
  EXPECT_TRUE(paddle->Held().empty());
  for (int i = 0; i < 20; ++i) game.Tick();
  EXPECT_LT(ball->GetY(), y - 20);
  EXPECT_NE(ball->GetX(), x);
}


// The menus on the form, with the real archive and level sets: the logo runs out into the main
// panel, and keys go in as the window gives them (FormKeyDown / FormKeyUp) one step apart.
struct MenuFixture : Fixture {
  gp::TGPKernel* kernel = nullptr;
  // With an audio device that plays (the null device has no music).
  explicit MenuFixture(bool withAudio = false) {
    if (withAudio) {
      host.audio = std::make_unique<platform::RecordingAudioDevice>();
      host.CopyBuiltResources({"MIDI"});
    }
    host.CopyBuiltResources({"Classic.lv", "Classic.gpr", "Training.lv", "Training.gpr"});
    form->FormCreate();
    form->FormShow();
    kernel = form->Kernel();
    for (int i = 0; i < 3000 && Active() != "MainPanel"; ++i) Tick();
  }
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      host.clock.Advance(22);
      kernel->Tick();
    }
  }
  std::string Active() const {
    return kernel->ActiveForm() != nullptr ? kernel->ActiveForm()->Name() : std::string();
  }
  // A key pressed and released; the command acts on the release.
  void Key(uint16_t vk) {
    form->FormKeyDown(vk, 0);
    Tick();
    form->FormKeyUp(vk);
    Tick(3);
  }
  template <class T>
  T* Find(const std::string& panel, const std::string& name) const {
    gp::TGPStructure* p = kernel->FindChild(panel);
    return p != nullptr ? dynamic_cast<T*>(p->FindChild(name)) : nullptr;
  }
  // What a widget's mouse press runs.
  void Press(const std::string& panel, const std::string& name) {
    gp::TGPStructure* w = Find<gp::TGPStructure>(panel, name);
    ASSERT_NE(w, nullptr) << name;
    ASSERT_TRUE(w->OnGPMouseDown) << name;
    w->OnGPMouseDown(w);
    Tick(3);
  }
  int Variable(gp::TGPField* field) const { return gp::VariantToInt(gp::TryGetValue(field)); }
};

TEST(MainFormPanels, NewGameListsTheSetsTakesNameAndDifficultyAndStartsTheChosenSet) {
  MenuFixture f;
  ASSERT_EQ(f.Active(), "MainPanel");
  f.Key(13);  // Enter on the main panel: "New game"
  ASSERT_EQ(f.Active(), "NewGames");
  auto* grid = f.Find<gp::TGPCustomGrid>("NewGames", "CG_ListSubject");
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->GetCell(0, 0), "Classic");
  EXPECT_EQ(grid->GetCell(0, 1), "Training");
  EXPECT_EQ(grid->GetCell(0, 2), "");
  // The first set is chosen; its preview was written into the data folder.
  EXPECT_TRUE(f.Find<gp::TGPButton>("NewGames", "TB_Start_NewGame")->Enabled());
  EXPECT_TRUE(fs::exists(f.host.DataFolder() + "/Classic.BMP"));
  auto* preview = f.Find<gp::TGPImage>("NewGames", "Im_PreViewSubject");
  EXPECT_EQ(preview->Paint(), "Classic");
  EXPECT_NE(preview->GetPicture(false), nullptr);  // drawn from the data folder's copy
  // Training, then difficulty 3.
  grid->SetCurrentCell({0, 1});
  grid->OnGPClick(grid);
  auto* hard = f.Find<gp::TGPCheckBox>("NewGames", "CB_Difficulty_3");
  hard->SetChecked(true);
  hard->OnGPClick(hard);
  EXPECT_FALSE(f.Find<gp::TGPCheckBox>("NewGames", "CB_Difficulty_1")->Checked());
  EXPECT_EQ(f.Variable(f.kernel->Variables().refs.fd_Difficulty), 3);
  // The name field takes its letters through the window's keys; Enter ends the name only.
  auto* name = f.Find<gp::TGPEdit>("NewGames", "Ed_User_Name");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->Text(), "Player");
  f.kernel->SetFocusedControl(name);
  name->SetEditing(true);
  for (int i = 0; i < 6; ++i) f.Key(8);
  for (uint16_t letter : {'K', 'I', 'M', '7'}) f.Key(letter);
  f.Key(13);
  EXPECT_EQ(f.Active(), "NewGames");
  EXPECT_EQ(f.form->Game()->Session().gameRunning, false);
  f.Key(13);
  EXPECT_EQ(f.form->PlayerName(), "KIM7");
  EXPECT_EQ(fs::path(f.form->Game()->Session().levelSetPath).filename(), "Training.lv");
  EXPECT_TRUE(f.form->Game()->Session().gameRunning);
  EXPECT_EQ(f.Variable(f.kernel->Variables().refs.fd_Difficulty), 3);
  EXPECT_EQ(f.form->Game()->Session().ballSpeed, f.form->Game()->Session().tuning.speedDifficulty[2][0] / 1.5);
  // The level opens with its message over the game.
  EXPECT_EQ(f.Active(), "MessageBox");
  f.Key(13);
  EXPECT_EQ(f.kernel->State(), gp::kStatePlay);
}

// Esc in play asks whether to leave; Cancel plays on, Ok ends the game on the main panel.
TEST(MainFormPanels, EscInPlayAsksAndOkReturnsToTheMainMenu) {
  MenuFixture f;
  f.Key(13);
  f.Key(13);
  ASSERT_EQ(f.Active(), "MessageBox");
  EXPECT_EQ(f.form->PlayerName(), "Player");  // the name field's default
  f.Key(13);
  ASSERT_EQ(f.kernel->State(), gp::kStatePlay);
  f.Key(27);
  ASSERT_EQ(f.Active(), "MessageBox");
  f.Press("MessageBox", "Cancel_Message");
  EXPECT_EQ(f.kernel->State(), gp::kStatePlay);
  EXPECT_TRUE(f.form->Game()->Session().gameRunning);
  f.Tick(30);  // the panel gate's 500 ms
  f.Key(27);
  ASSERT_EQ(f.Active(), "MessageBox");
  f.Key(13);
  EXPECT_EQ(f.Active(), "MainPanel");
  EXPECT_FALSE(f.form->Game()->Session().gameRunning);
  EXPECT_EQ(gp::KernelPaddle(f.kernel), nullptr);
}

// The options panel shows the keys and the devices, edits a key row, and its Ok stores the rows
// into the input device and goes back to the main panel.
TEST(MainFormPanels, OptionsShowAndEditTheKeysAndSwitchTheMusic) {
  MenuFixture f(true);
  f.Press("MainPanel", "BT_Options");
  ASSERT_EQ(f.Active(), "OptionPanel");
  auto* keys = f.Find<gp::TGPCustomGrid>("OptionPanel", "CG_KeyAssigns");
  ASSERT_NE(keys, nullptr);
  EXPECT_EQ(keys->GetCell(0, 2), gp::KeyCodeToName(37));  // left
  EXPECT_EQ(keys->GetCell(0, 4), gp::KeyCodeToName(32));  // button 1
  // The music box switches the player off.
  auto* music = f.Find<gp::TGPCheckBox>("OptionPanel", "CB_cMIDI");
  ASSERT_TRUE(music->Enabled());
  ASSERT_TRUE(music->Checked());
  music->SetChecked(false);
  music->OnGPClick(music);
  EXPECT_FALSE(f.kernel->Music()->Enabled());
  // Row "left" gets A: the grid opens the row's edit, the key goes through the window.
  f.form->PointerMoved(keys->GetScreenPos().x + 5, keys->GetScreenPos().y + 2 * keys->PatternHeight() + 5, 0, 0);
  for (int click = 0; click < 2; ++click) {
    f.Tick(2);
    f.kernel->Mouse()->pendingClick = true;
    f.Tick();
    f.kernel->Mouse()->pendingClick = false;
    f.Tick(30);  // the widgets' click interval
  }
  ASSERT_EQ(keys->EditedCell().row, 2);
  ASSERT_TRUE(f.form->Options()->Grid().Editing());
  f.Key('A');
  EXPECT_FALSE(f.form->Options()->Grid().Editing());
  EXPECT_EQ(keys->GetCell(0, 2), gp::KeyCodeToName('A'));
  // Enter that ends a row's edit does not also close the panel.
  for (int click = 0; click < 2; ++click) {
    f.Tick(2);
    f.kernel->Mouse()->pendingClick = true;
    f.Tick();
    f.kernel->Mouse()->pendingClick = false;
    f.Tick(30);
  }
  ASSERT_TRUE(f.form->Options()->Grid().Editing());
  f.Key(13);
  EXPECT_FALSE(f.form->Options()->Grid().Editing());
  EXPECT_EQ(f.Active(), "OptionPanel");
  f.Press("OptionPanel", "TB_Start_Option");
  EXPECT_EQ(f.Active(), "MainPanel");
  EXPECT_EQ(f.form->Input()->Assignment()[2][0], 'A');
  // Stored at exit in the data folder's copy, with the music off.
  f.form->FormDestroy();
  const auto stored = platform::ReadWholeFile(f.host.DataFolder() + "/KeyConfig.dat");
  ASSERT_TRUE(stored);
  const auto config = ParseKeyConfigFile(*stored);
  ASSERT_TRUE(config);
  EXPECT_EQ(config->keys[2][0], 'A');
  EXPECT_FALSE(config->cfg.music);
}

// Help, credits, about and exit from the main panel.
TEST(MainFormPanels, HelpCreditsAboutAndExit) {
  MenuFixture f;
  f.Press("MainPanel", "BT_Help");
  ASSERT_EQ(f.Active(), "Help");
  EXPECT_EQ(f.Find<gp::TGPCustomGrid>("Help", "CG_KeyHelp")->GetCell(0, 0), gp::KeyCodeToName(38));
  EXPECT_EQ(f.Find<gp::TGPCustomGrid>("Help", "CG_ExpanKeyHelp")->GetCell(1, 1), gp::KeyCodeToName(112));  // F1
  f.Tick(30);
  f.Key(27);  // Esc goes back where the panel came from
  ASSERT_EQ(f.Active(), "MainPanel");
  f.Press("MainPanel", "BT_Credits");
  ASSERT_EQ(f.Active(), "Credits");
  EXPECT_EQ(f.Find<gp::TGPLabel>("Credits", "L_Version_PRG")->Text(), "Version " + f.form->Version().productVersion);
  f.Press("Credits", "TB_Credits_Cancel");
  ASSERT_EQ(f.Active(), "MainPanel");
  f.Press("MainPanel", "BT_About");
  EXPECT_EQ(f.Calls("modal ").size(), 1u);
  EXPECT_FALSE(f.host.terminated);
  f.host.modalResult = kResultCancel;
  f.Press("MainPanel", "BT_Exit");
  EXPECT_FALSE(f.host.terminated);
  f.host.modalResult = kResultOk;
  f.Press("MainPanel", "BT_Exit");
  EXPECT_TRUE(f.host.terminated);
}

// A saved slot shows on the load panel and starts its set at its level; a slot whose set is
// gone says so and stays.
TEST(MainFormPanels, LoadGameStartsASavedSlotAtItsLevel) {
  MenuFixture f;
  PlayerRecord saved;
  saved.used = true;
  saved.playerName = "ROSA";
  saved.subjectFile = "Classic.lv";
  saved.subjectName = "Classic";
  saved.difficulty = 2;
  saved.level = 2;
  saved.lives = 4;
  saved.score = 1234;
  ASSERT_TRUE(f.form->Saves()->Write(1, saved, ""));
  saved.subjectFile = "Gone.lv";
  ASSERT_TRUE(f.form->Saves()->Write(2, saved, ""));
  f.Press("MainPanel", "BT_LoadGames");
  ASSERT_EQ(f.Active(), "Load_Games");
  EXPECT_EQ(f.Find<gp::TGPLabel>("Load_Games", "Lb_Load_1")->Text(), "ROSA");
  EXPECT_EQ(f.Find<gp::TGPLabel>("Load_Games", "Lb_Load_3")->Text(), "");
  auto* second = f.Find<gp::TGPImage>("Load_Games", "Im_Load_2");
  second->OnGPClick(second);
  EXPECT_EQ(f.Calls("modal ").size(), 1u);
  EXPECT_EQ(f.Active(), "Load_Games");
  auto* first = f.Find<gp::TGPImage>("Load_Games", "Im_Load_1");
  first->OnGPClick(first);
  f.Tick(3);
  EXPECT_TRUE(f.form->Game()->Session().gameRunning);
  EXPECT_EQ(f.Variable(f.kernel->Variables().refs.fd_Level), 1);
  EXPECT_EQ(f.Variable(f.kernel->Variables().refs.fd_Difficulty), 2);
  EXPECT_EQ(f.form->PlayerName(), "ROSA");
}

// In play: the paddle follows the mouse while mouse control is on; a quick tap on a button
// (pressed and released between two steps) still reaches it; F7 takes a screen shot.
TEST(MainFormPanels, MouseControlQuickTapsAndScreenShots) {
  MenuFixture f;
  // A tap on "New game" released before the next step.
  auto* newGame = f.Find<gp::TGPButton>("MainPanel", "BT_NewGames");
  const gp::TPoint p = newGame->GetScreenPos();
  f.form->PointerMoved(p.x + 20, p.y + 10, 0, 0);
  f.form->DXDrawGPMouseDown();
  f.form->FormMouseUp();
  f.Tick(3);
  ASSERT_EQ(f.Active(), "NewGames");
  f.Key(13);
  f.Key(13);
  f.Tick(40);
  ASSERT_EQ(f.kernel->State(), gp::kStatePlay);
  gp::TGPObject* paddle = gp::KernelPaddle(f.kernel);
  ASSERT_NE(paddle, nullptr);
  ASSERT_TRUE(f.form->Devices().mouseControl);
  const int x = paddle->GetX();
  for (int i = 0; i < 10; ++i) {
    f.form->PointerMoved(300 - 4 * i, 300, -4, 0);
    f.Tick();
  }
  EXPECT_LT(paddle->GetX(), x - 10);
  f.Key(118);  // F7
  std::vector<fs::path> shots;
  for (const auto& e : fs::directory_iterator(f.host.DataFolder() + "/PRNSCR")) shots.push_back(e.path());
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].extension(), ".bmp");
}

// Shift held in play charges the special gauge (fd_Count_1); at its top the paddle fires the
// special weapon once and the gauge starts again.
TEST(MainFormPanels, TheSpecialWeaponFiresWhenTheGaugeIsFull) {
  MenuFixture f(true);
  f.Key(13);
  f.Key(13);
  f.Key(13);
  ASSERT_EQ(f.kernel->State(), gp::kStatePlay);
  f.Tick(200);  // as long as a weapon waits between two volleys
  const int maximum = f.form->Game()->Session().level.gaugeMax;
  gp::TrySetValue(f.kernel->Variables().refs.fd_Count_1, gp::TVariant(int32_t{maximum - 3}));
  gp::BehaviourState().ballReturned = true;  // charging allowed
  gp::TGPStructure* ownWeapon = gp::KernelPaddle(f.kernel)->Weapon();
  f.form->FormKeyDown(16, 0);
  f.Tick(3);
  EXPECT_EQ(f.Variable(f.kernel->Variables().refs.fd_Count_1), maximum);
  EXPECT_EQ(f.form->Game()->Session().stats.specialShotsThisLevel, 0);
  f.Tick();
  f.form->FormKeyUp(16);
  EXPECT_EQ(f.form->Game()->Session().stats.specialShotsThisLevel, 1);
  EXPECT_EQ(f.Variable(f.kernel->Variables().refs.fd_Count_1), 0);
  // Its rockets (class 10) are in play.
  int rockets = 0;
  for (gp::INation* n : f.kernel->Nations().Raw()) {
    if (auto* nation = dynamic_cast<gp::TGPNation*>(n)) {
      for (gp::TGPObject* o : nation->Objects().Raw()) rockets += o != nullptr && o->ClassId() == 10;
    }
  }
  EXPECT_GT(rockets, 0);
  f.Tick(50);  // the shot flies; the paddle keeps its own weapon
  gp::TGPObject* paddle = gp::KernelPaddle(f.kernel);
  ASSERT_NE(paddle, nullptr);
  EXPECT_EQ(paddle->Weapon(), ownWeapon);
  EXPECT_FALSE(fs::exists(f.host.DataFolder() + "/Exception.Log"))
      << platform::ReadWholeFile(f.host.DataFolder() + "/Exception.Log").value_or("");
}

}  // namespace
}  // namespace glendrix
