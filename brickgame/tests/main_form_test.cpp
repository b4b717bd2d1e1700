// The main form's start-up, engine start, messages and shell on a fake host and the game's own
// main archive.
#include <gtest/gtest.h>

#include <filesystem>

#include "brickgame/app/main_form.h"
#include "brickgame/app/numbered_messages.h"
#include "brickgame/tests/fake_host.h"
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
    if (withArchive) {
      fs::copy_file(std::string(GLENDRIX_RESOURCE_DIR) + "/Glendrix.gpr", host.ProgramFolder() + "Resource/Glendrix.gpr");
    }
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


// A game of the real "Classic" set started on the form after the menu: the level set's interval
// takes the timer and the level stands in play with the ball on the paddle.
TEST(MainFormGame, TheRealSetStartsInPlayAndItsIntervalTakesTheTimer) {
  Fixture f;
  for (const char* name : {"Classic.lv", "Classic.gpr"})
    fs::copy_file(std::string(GLENDRIX_RESOURCE_DIR) + "/" + name, f.host.ProgramFolder() + "Resource/" + name);
  f.form->FormCreate();
  f.form->FormShow();
  gp::TGPKernel* kernel = f.form->Kernel();
  ASSERT_NE(kernel, nullptr);
  ASSERT_NE(f.form->Game(), nullptr);
  auto tick = [&] {
    f.host.clock.Advance(22);
    kernel->Tick();
  };
  // The logo runs out into the main panel, which goes as the menu's new game makes it go.
  auto active = [&] { return kernel->ActiveForm() != nullptr ? kernel->ActiveForm()->Name() : std::string(); };
  for (int i = 0; i < 3000 && active() != "MainPanel"; ++i) tick();
  ASSERT_EQ(active(), "MainPanel");
  kernel->HideControl("MainPanel");
  tick();
  kernel->Timer().SetInterval(50);
  kernel->DoCreateGames(f.host.ProgramFolder() + "Resource/Classic.lv");
  EXPECT_EQ(kernel->Timer().Interval(), static_cast<uint32_t>(f.form->Game()->Session().tuning.intervalTimer));
  f.form->Game()->Flow().StartLevel(0, true);  // without the opening message
  tick();
  ASSERT_EQ(kernel->State(), gp::kStatePlay) << active();
  gp::TGPObject* paddle = gp::KernelPaddle(kernel);
  ASSERT_NE(paddle, nullptr);
  EXPECT_FALSE(paddle->Held().empty());  // the ball waits on the paddle
}


// The real "Classic" set's first level stands still until the ball is launched: its bricks live
// on (their descriptions come from the set's companion archive), the paddle stands in its moving
// state, and a launch sends the ball off the paddle.
TEST(MainFormGame, TheFirstLevelWaitsForTheLaunchAndTheBallFliesOff) {
  Fixture f;
  for (const char* name : {"Classic.lv", "Classic.gpr"})
    fs::copy_file(std::string(GLENDRIX_RESOURCE_DIR) + "/" + name, f.host.ProgramFolder() + "Resource/" + name);
  f.form->FormCreate();
  f.form->FormShow();
  gp::TGPKernel* kernel = f.form->Kernel();
  ASSERT_NE(kernel, nullptr);
  auto tick = [&] {
    f.host.clock.Advance(22);
    kernel->Tick();
  };
  auto active = [&] { return kernel->ActiveForm() != nullptr ? kernel->ActiveForm()->Name() : std::string(); };
  for (int i = 0; i < 3000 && active() != "MainPanel"; ++i) tick();
  kernel->HideControl("MainPanel");
  tick();
  kernel->DoCreateGames(f.host.ProgramFolder() + "Resource/Classic.lv");
  f.form->Game()->Flow().StartLevel(0, true);
  gp::TGPObject* paddle = gp::KernelPaddle(kernel);
  ASSERT_NE(paddle, nullptr);
  ASSERT_NE(paddle->General(), nullptr);
  const gp::TGPNation* bricks = gp::FindNation(kernel, gp::kNationBricks);
  ASSERT_NE(bricks, nullptr);
  const size_t brickCount = bricks->Objects().Raw().size();
  for (int i = 0; i < 300; ++i) tick();
  EXPECT_EQ(kernel->State(), gp::kStatePlay) << active();
  EXPECT_EQ(bricks->Objects().Raw().size(), brickCount);
  EXPECT_EQ(paddle->AnimationCondition(), 4);
  ASSERT_EQ(paddle->Held().size(), 1u);
  gp::TGPObject* ball = paddle->Held()[0];
  const int x = ball->GetX(), y = ball->GetY();
  paddle->FireAndLaunch(true);
  EXPECT_TRUE(paddle->Held().empty());
  for (int i = 0; i < 20; ++i) tick();
  EXPECT_LT(ball->GetY(), y - 20);
  EXPECT_NE(ball->GetX(), x);
}

}  // namespace
}  // namespace glendrix
