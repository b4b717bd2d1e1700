// The main form's start-up, engine start, system messages and shutdown.
#include "brickgame/app/main_form.h"

#include <ctime>
#include <filesystem>

#include "brickgame/app/numbered_messages.h"
#include "engine/data/class_lists.h"
#include "engine/data/resource.h"
#include "engine/draw/draw_device.h"
#include "engine/draw/dx_form.h"
#include "engine/effects/phantom_pool.h"
#include "engine/interface/interfaces_stream.h"
#include "engine/music/gp_midi.h"
#include "engine/objects/class_groups.h"
#include "engine/registry/image_registry.h"
#include "engine/sound/direct_sound.h"
#include "engine/sound/register_sound.h"
#include "engine/util/constants.h"
#include "engine/util/format.h"
#include "engine/util/keys.h"
#include "engine/util/random.h"
#include "engine/weapons/weapon_pool.h"
#include "engine/widgets/registry_graphics.h"
#include "engine/widgets/widget_factory.h"
#include "engine/world/map.h"
#include "engine/world/mouse.h"
#include "engine/world/nation.h"
#include "platform/folders.h"

namespace glendrix {
namespace {

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// The version's major and minor numbers.
std::pair<int, int> MajorMinor(const gp::ComponentVersion& v) { return {v.numbers[0], v.numbers[1]}; }

const char* EngineLanguage(const std::string& code) {
  if (code == "419") return "RU";
  if (code == "407") return "DE";
  if (code == "40C") return "FR";
  return "EN";
}

}  // namespace

TDlg_Glendrix::TDlg_Glendrix(IGlendrixHost& host) : host_(host) { InstallNumberedMessages(); }

TDlg_Glendrix::~TDlg_Glendrix() {
  // Whatever FormDestroy left: the kernel first (it stops its timer and music).
  FreeKernel();
  archive_.reset();
  sound_.reset();
  draw_.reset();
}

std::string TDlg_Glendrix::GetMessageText(unsigned number) const {
  return number < static_cast<unsigned>(kMessageCount) ? MessageText(static_cast<int>(number)) : std::string();
}

void TDlg_Glendrix::ShowSystemMessage(int mode, unsigned number, const std::string& argument) {
  std::string caption = "Message";
  std::string text = "Error";
  if (number < static_cast<unsigned>(kMessageCount)) {
    caption = MessageCaption(static_cast<int>(number));
    text = gp::TryFormat(GetMessageText(number), {argument}).value_or("Error");
  }
  const bool timerWasOn = kernel_ && kernel_->Timer().Enabled();
  if (timerWasOn) kernel_->Timer().SetEnabled(false);
  host_.ShowMessage(caption, text);
  if (timerWasOn && kernel_) kernel_->Timer().SetEnabled(true);
  if (mode == kModeTerminate) {
    terminating_ = true;
    host_.Terminate();
  }
}

std::string TDlg_Glendrix::SettingsKey() const { return version_.companyName; }

void TDlg_Glendrix::FormCreate() {
  // 1-2: the log and the folders.
  terminating_ = false;
  log_.Reset();
  programFolder_ = host_.ProgramFolder();
  const std::string dataFolder = host_.DataFolder();
  log_.SetPath(dataFolder.empty() ? std::string() : platform::JoinPath(dataFolder, kExceptionLogName));
  gp::SetResourceFolders(programFolder_);
  settings_.dateLastUpdate.clear();
  // 3: the fine tables are built on first use; the music list is empty.
  musicList_.clear();
  // 4: the caption.
  haveVersion_ = gp::ReadVersionInfo("glendrix", nullptr, version_);
  if (haveVersion_) {
    caption_ = gp::TryFormat("%S ver %S", {version_.productName, version_.productVersion}).value_or(caption_);
  }
  // 5: one copy at a time; a second start wakes the first and ends.
  bool first = true;
  try {
    first = host_.CheckSingleInstance();
  } catch (...) {
    first = true;
  }
  if (!first) {
    terminating_ = true;
    host_.Terminate();
    return;
  }
  // 6: settings.
  ReadSettings();
  // 7: the view.
  draw_ = std::make_unique<gp::TGPDraw>();
  try {
    draw_->SetUpDevice(&host_.Form(), 800, 600);
  } catch (...) {
    ShowSystemMessage(kModeTerminate, msg::kDisplaySetUp, "");
    terminating_ = true;
    AppException(std::current_exception());
    return;
  }
  // 8: the system check.
  try {
    CheckSystem();
  } catch (...) {
    AppException(std::current_exception());
    return;
  }
  // 9: the start level.
  {
    const std::string value = gp::FindSwitchValue(StartLevelSwitch());
    try {
      if (!value.empty()) startLevel_ = gp::StrToInt(value);
    } catch (const gp::EConvertError&) {
      startLevel_ = 0;
    }
  }
  // 10.
  engineStarted_ = false;
  RecordInstallFolder(version_.companyName, version_.productName, programFolder_, version_.fileDescription);
  // 11.
  playerName_ = DefaultPlayerName().substr(0, 20);
  // 12: the archive.
  const std::string resource = gp::Folders().resource;
  archivePath_ = resource + MainArchiveName();
  if (!FileExists(archivePath_)) archivePath_ = resource + SecondArchiveName();
  if (!FileExists(archivePath_)) {
    ShowSystemMessage(kModeTerminate, msg::kArchiveMissing, "");
    settings_.bif.clear();
    AppException(std::make_exception_ptr(EMainForm(
        gp::TryFormat(GetMessageText(msg::kArchiveMissing), {std::filesystem::path(archivePath_).filename().string()})
            .value_or("Error"))));
    return;
  }
  // 13.
  settings_.bif = std::filesystem::path(archivePath_).filename().string();
  try {
    archive_ = std::make_unique<gp::TGPResource>(archivePath_, static_cast<uint16_t>(gp::fm::OpenReadWrite | 0x10));
    if (archive_->Status() != 0) throw EMainForm("bad archive");
  } catch (...) {
    archive_.reset();
    ShowSystemMessage(kModeTerminate, msg::kArchiveMissing, "");
    settings_.bif.clear();
    return;
  }
  // 14.
  ResetGameState();
  // 15: the class lists.
  gp::TGPHashCollection* strings = archive_->GetCollection("Strings");
  if (strings != nullptr && strings->Find("PixSetGP") != nullptr) {
    try {
      if (!archive_->SeekItem("Strings", "PixSetGP") || gp::LoadClassLists("", archive_.get()) != 0) {
        throw EFLReadHeder("class lists");
      }
    } catch (...) {
      ShowSystemMessage(kModeTerminate, msg::kClassListsUnreadable, "");
      terminating_ = true;
      AppException(std::make_exception_ptr(EFLReadHeder(GetMessageText(msg::kClassListsUnreadable))));
      return;
    }
  }
  // 16: F10 is taken by the window's key handler (there are no global hot keys here).
}

bool TDlg_Glendrix::CheckSystem() {
  settings_.playAVI = 0;
  auto fatal = [this](int number) {
    ShowSystemMessage(kModeTerminate, static_cast<unsigned>(number), "");
    throw EMainForm(GetMessageText(static_cast<unsigned>(number)));
  };
  const gp::ComponentVersion draw = gp::GetDirectDrawVersion();
  if (draw.text.empty()) fatal(msg::kDirectDrawMissing);
  if (MajorMinor(draw).first == 4 && MajorMinor(draw).second < 4) fatal(msg::kDirectDrawOld);
  const gp::ComponentVersion input = gp::GetDirectInputVersion();
  if (input.text.empty()) fatal(msg::kDirectInputMissing);
  if (MajorMinor(input).first == 4 && MajorMinor(input).second < 4) fatal(msg::kDirectInputOld);
  const gp::ComponentVersion sound = gp::GetDirectSoundVersion();
  directSoundVersion_ = sound.text;
  if (sound.text.empty()) fatal(msg::kDirectSoundMissing);
  if (MajorMinor(sound).first == 4) {
    const int minor = MajorMinor(sound).second;
    if (minor <= 3) fatal(msg::kDirectSoundOld);
    if (minor == 4) ShowSystemMessage(0, msg::kDirectSoundWarning4, "");
    if (minor == 5) ShowSystemMessage(0, msg::kDirectSoundWarning5, "");
  }
  systemInfo_ = host_.ReadSystemInfo(sysinfo::kAll);
  // The language: the system's, the stored one, the command line's.
  const auto [switchName, switchValue] = gp::FindSwitch("Lang");
  language_ = ChooseLanguage(systemInfo_.languageCode, settings_.language, switchName.empty() ? "" : switchValue);
  // French keeps the program's default character set (DEFAULT_CHARSET).
  languageChosen_ = true;
  charset_ = CharsetForLanguage(language_, kDefaultCharset);
  gp::SetGameCharset(charset_);
  gp::SetTextCodePage(language_ == "419" ? platform::CodePage::Cp1251 : platform::CodePage::Cp1252);
  gp::SetLanguageCode(EngineLanguage(language_));
  if (systemInfo_.physicalTotal < kMinimumMemory) fatal(msg::kTooLittleMemory);
  if (systemInfo_.processorType < 586) ShowSystemMessage(0, msg::kSlowProcessor, "");
  else if (systemInfo_.processorCount == 1 && systemInfo_.speed <= 166) ShowSystemMessage(0, msg::kSlowProcessor, "");
  if (draw_ && draw_->PixelFormat().BitCount() < 16) fatal(msg::kColourDepth);
  try {
    input_ = std::make_unique<SdlInputDevice>();
  } catch (...) {
    input_.reset();
  }
  return true;
}

void TDlg_Glendrix::RecordInstallFolder(const std::string& company, const std::string& product,
                                        const std::string& folder, const std::string& valueName) {
  auto store = OpenGameStore(host_.ConfigRoot(), company, product);
  if (!valueName.empty()) store->WriteString(valueName, folder);
  currentVersion_ = store->ReadString("CurrentVersion").value_or("");
}

void TDlg_Glendrix::ResetGameState() {
  stepCounter_ = 0;
  gp::Randomize(host_.Clock().NowMs());
  screenShotsEnabled_ = true;
}

void TDlg_Glendrix::FormShow() {
  if (!terminating_) StartEngine();
}

void TDlg_Glendrix::StartEngine() {
  if (engineStarted_ || !archive_) return;
  engineStarted_ = true;
  if (kernel_) {
    ShowSystemMessage(kModeTerminate, msg::kEngineStarted, "");
    throw EMainForm(GetMessageText(msg::kEngineStarted));
  }
  settings_.playAVI = 0;
  // 3: sound; the game goes on without it.
  try {
    sound_ = std::make_unique<gp::TDirectSound>(host_.Audio(), gp::ds::kFlag3D, gp::ds::kLevelNormal);
    sound_->Set3DMapping(400, 300, 0.0075, -0.01, 0, 0);
  } catch (...) {
    sound_.reset();
    AppException(std::current_exception());
  }
  // 4: the kernel with the game's world.
  gp::ObjectClasses().makeImageRegistry = gp::MakeImageRegistry;
  gp::TKernelDevices devices;
  devices.draw = draw_.get();
  devices.sound = sound_.get();
  devices.input = input_.get();
  devices.clock = &host_.Clock();
  devices.wakeMainLoop = host_.WakeMainLoop();
  devices.startTimerThread = host_.StartTimerThread();
  devices.intervalTimer = 22;
  kernel_ = std::make_unique<gp::TGPKernel>(devices);
  kernel_->Timer().SetInterval(22);
  widgetGraphics_ = std::make_unique<gp::TRegistryWidgetGraphics>(*kernel_);
  gp::SetWidgetGraphics(widgetGraphics_.get());
  kernel_->Timer().OnException = [this](std::exception_ptr error, gp::TGPTimer*) { AppException(error); };
  gp::InstallGameObjects(*kernel_);
  gp::InstallEffects(*kernel_);
  gp::InstallWeapons(*kernel_);
  kernel_->musicFolder = gp::Folders().music;
  // 5: the sound registry's callbacks.
  kernel_->RegisterSound().soundNumber = [this](int classId, int event) { return SoundBaseForClass(classId, event); };
  // 6.
  header_ = gp::TLevelHeader::Make("ZQK", 1, "");
  // 7.
  gp::TGPHashCollection* forms = archive_->GetCollection("Forms");
  if (forms == nullptr || forms->Find("GPInterface") == nullptr) {
    ShowSystemMessage(kModeTerminate, msg::kInterfaceMissing, "BIF");
    return;
  }
  try {
    gp::TWidgetFactory factory(*kernel_);
    if (!archive_->SeekItem("Forms", "GPInterface")) throw EMainForm("GPInterface");
    gp::TBaseInterfacesStream::Create({{}, archive_.get(), gp::fm::OpenRead}, {kernel_.get(), this, &factory, nullptr},
                                      header_);
    kernel_->gameArchive = archive_.get();
    kernel_->RegisterSound().LoadSoundList(archive_.get());
    auto map = std::make_unique<gp::TGPMap>(kernel_.get(), 64, 9, 9, 9, 9, 48, 34, false);
    gp::TGPMap* asMap = map.get();
    kernel_->AdoptMap(std::move(map), asMap);
    MakeGame();
    MakePanels();
    BindKernelEvents();
    gp::TSynthesiserFactory synthesiser = host_.Synthesiser();
    platform::AudioDevice* audio = &host_.Audio();
    gp::TGPKernel* kernel = kernel_.get();
    kernel_->SetMidiFactory([audio, synthesiser, kernel]() -> std::unique_ptr<gp::IMidiPlayer> {
      return std::make_unique<gp::TGPMidi>(*audio, synthesiser, [kernel](const std::string& n, const std::string& m) {
        kernel->LogEvent(n, m);
      });
    });
    kernel_->CreateMusic();
    kernel_->SetMusicLoop(true);
    kernel_->SetMusicAutoPlay(true);
    try {
      LoadKeyConfig(archive_.get());
    } catch (...) {
      AppException(std::current_exception());
    }
    ApplyDevices();
    kernel_->SetState(gp::kStateFormsOnly);
    auto cursor = std::make_unique<gp::TGPMouse>(kernel_.get(), 1);
    gp::TGPMouse* asCursor = cursor.get();
    kernel_->SetMouse(std::move(cursor), asCursor);
    asCursor->SetKind(0x80000);
    kernel_->displayLeft = draw_->GetDisplayLeft();
    kernel_->displayTop = draw_->GetDisplayTop();
    if (kernel_->FindChild("Logo") != nullptr) {
      kernel_->ClickControl("Logo", nullptr, 4);
    } else {
      ShowMainPanel(nullptr, 4);
    }
    kernel_->SetMouseX(400);
    kernel_->SetMouseY(300);
    gp::TGPField* difficulty = kernel_->Variables().AddField(nullptr, gp::TGPFieldType::ftInteger);
    difficulty->SetValue(int32_t{1});
    kernel_->Variables().refs.fd_Difficulty = difficulty;
    HideTaskbar();
    kernel_->Start();
  } catch (...) {
    ShowSystemMessage(kModeTerminate, msg::kInterfaceMissing, "BIF");
    AppException(std::current_exception());
  }
}

void TDlg_Glendrix::BindKernelEvents() {
  gp::TGPKernel& k = *kernel_;
  k.OnGPCreateGames = [this](gp::TGPStructure* s, const std::string& path) { KernelCreateGames(s, path); };
  k.OnDestroyGames = [this](gp::TGPStructure* s) { KernelDestroyGames(s); };
  k.OnGPNextLevel = [this](gp::TGPStructure* s) { KernelNextLevel(s); };
  k.OnGPLastLevel = [this](gp::TGPStructure* s) { KernelLastLevel(s); };
  k.OnGPNewLife = [this](gp::TGPStructure* s) { KernelNewLife(s); };
  k.OnGPEndLife = [this](gp::TGPStructure* s) { KernelEndLife(s); };
  k.OnGPSortNation = [this](gp::TListNation& n) { KernelSortNation(n); };
  k.OnGPMove = [this](gp::TGPStructure* s) { KernelMove(s); };
  k.OnCheckVelocity = [this](double& v, gp::TGPStructure* s, int xy) { KernelCheckVelocity(v, s, xy); };
  k.OnCondition = [this](gp::TGPStructure* s, uint8_t state) { KernelCondition(s, state); };
  k.OnDestroy = [](gp::TGPStructure*) {};
  k.OnInput = [this](gp::TGPStructure* s, gp::TDXInputStates& states) { KernelInput(s, states); };
  k.OnEventLog = [this](gp::TGPStructure* s, const std::string& c, const std::string& m) { LogException(s, c, m); };
  k.SetOnActivate([this](gp::TGPTimer*) { AppActivate(); });
  k.SetOnDeactivate([this](gp::TGPTimer*) { AppDeactivate(); });
}

void TDlg_Glendrix::FormActivate() {
  // The message box is drawn inside the game window and keeps the input while it is open.
}

void TDlg_Glendrix::FormDestroy() {
  ShowTaskbar();
  try {
    SaveKeyConfig();
  } catch (...) {
    AppException(std::current_exception());
  }
  WriteSettings();
  log_.FlushDroppedSoundPosts();
  FreeKernel();
  musicList_.clear();
  draw_.reset();
  input_.reset();
  sound_.reset();
  messageBox_.reset();
  archive_.reset();
}

void TDlg_Glendrix::FreeKernel() {
  // The widgets freed with the kernel draw nothing any more.
  if (widgetGraphics_) gp::SetWidgetGraphics(nullptr);
  widgetGraphics_.reset();
  // The level's objects go while the rules their events call still stand.
  // The HUD releasing its pictures with the kernel no longer reaches them either.
  if (kernel_) {
    kernel_->Nations().ResetAll();
    kernel_->OnPUSH = nullptr;
  }
  chosenGame_.reset();
  options_.reset();
  panels_.reset();
  saves_.reset();
  panelHost_ = nullptr;
  panelHostOwner_.reset();
  game_.reset();
  messages_.reset();
  rulesHost_.reset();
  kernel_.reset();
}

void TDlg_Glendrix::Close() {
  terminating_ = true;
  host_.Terminate();
}

int TDlg_Glendrix::SoundBaseForClass(int classId, int event) const {
  if (!kernel_) return event;
  const auto& bases = kernel_->RegisterSound().Bases();
  // The bases in the order of the list's head: paddle, wandering objects, shots (4-10, 70),
  // prizes, bricks, balls, the interface.
  int group = -1;
  if (classId == gp::kPaddleClass || classId == 2) group = 0;
  else if (gp::IsWanderingClass(classId)) group = 1;
  else if ((classId >= 4 && classId <= 10) || classId == 70) group = 2;
  else if (gp::IsPrizeClass(classId)) group = 3;
  else if (gp::IsBrickClass(classId) || gp::IsFixedBrickClass(classId)) group = 4;
  else if (gp::IsBallClass(classId)) group = 5;
  else if (classId == 200) group = 6;
  return group < 0 ? event : event + bases[static_cast<size_t>(group)];
}

void TDlg_Glendrix::RestoreSound(gp::TWaveCollectionItem& buffer) {
  if (!kernel_) return;
  gp::TGPResource* archive = kernel_->ResourceArchive();
  if (archive == nullptr) return;
  try {
    gp::TGPHashCollection* wav = archive->GetCollection("Wav");
    if (wav == nullptr || wav->Find(buffer.Name()) == nullptr) return;
    if (!archive->SeekItem("Wav", buffer.Name())) return;
    buffer.LoadFromStream(*archive);
    buffer.SetVolume(kernel_->RegisterSound().GetVolume());
  } catch (...) {
    // the sound stays silent
  }
}

}  // namespace glendrix
