// The exception log, the settings, the region, the message box and the system information.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "brickgame/app/exception_log.h"
#include "brickgame/app/game_settings.h"
#include "brickgame/app/message_box.h"
#include "brickgame/app/overlay.h"
#include "engine/draw/draw_device.h"
#include "brickgame/app/region.h"
#include "brickgame/app/system_info.h"
#include "brickgame/tests/fake_host.h"
#include "engine/data/resource.h"
#include "platform/files.h"
#include "temp_folder.h"

namespace glendrix {
namespace {

std::string Read(const std::string& path) { return platform::ReadWholeFile(path).value_or("<none>"); }

TEST(ExceptionLog, AppendsExactLines) {
  TempFolder dir;
  TExceptionLog log(dir / "Exception.Log");
  log.Log("EMainForm", "The archive is missing.");
  log.Log("CalculationOfBonus", "Rank=20");
  EXPECT_EQ(Read(dir / "Exception.Log"),
            "Class EMainForm with message 'The archive is missing.'.\r\n"
            "Class CalculationOfBonus with message 'Rank=20'.\r\n");
}

TEST(ExceptionLog, AnOldLogOf2MbGetsOneMoreLineAndIsEmptiedAtTheSecondWrite) {
  TempFolder dir;
  const std::string path = dir / "Exception.Log";
  const std::string old(2 * 1048576, 'x');
  ASSERT_TRUE(platform::WriteFileAtomically(path, old));
  TExceptionLog log(path);
  log.Log("A", "first");
  EXPECT_EQ(Read(path), old + "Class A with message 'first'.\r\n");
  log.Log("B", "second");
  EXPECT_EQ(Read(path), "Class B with message 'second'.\r\n");
  log.Log("C", "third");
  EXPECT_EQ(Read(path), "Class B with message 'second'.\r\nClass C with message 'third'.\r\n");
}

TEST(ExceptionLog, AFailingWriteSilencesTheLog) {
  TempFolder dir;
  TExceptionLog log(dir / "missing-folder/Exception.Log");
  log.Log("A", "lost");
  EXPECT_FALSE(log.Enabled());
  std::filesystem::create_directories(dir / "missing-folder");
  log.Log("A", "still lost");
  EXPECT_FALSE(std::filesystem::exists(dir / "missing-folder/Exception.Log"));
}

TEST(GameSettings, DefaultsRangesAndTheUpdateDate) {
  TempFolder dir;
  auto store = OpenGameStore(dir.path(), "Carvo Games", "Glendrix");
  TGameSettings s = ReadGameSettings(*store);
  EXPECT_EQ(s.playAVI, 1);
  EXPECT_EQ(s.checkInternet, 0);
  EXPECT_TRUE(s.bif.empty());
  store->WriteNumber("InsertTopList", 256);  // outside a byte: the default
  store->WriteNumber("AutoUpDate", 3);
  store->WriteNumber("CheckInternet", 1);
  store->WriteString("DateLastUpData", "2026-02-30");  // not a date
  s = ReadGameSettings(*store);
  EXPECT_EQ(s.insertTopList, 0);
  EXPECT_EQ(s.autoUpDate, 3);
  EXPECT_TRUE(s.dateLastUpdate.empty());
  store->WriteString("DateLastUpData", "2024-02-29");
  EXPECT_EQ(ReadGameSettings(*store).dateLastUpdate, "2024-02-29");
  s.language = "419";
  ASSERT_TRUE(WriteGameSettings(*store, s, "2026-12-24"));
  EXPECT_EQ(store->ReadString("DateLastUpData").value_or(""), "2026-12-24");
  EXPECT_EQ(store->ReadString("Language").value_or(""), "419");
  EXPECT_TRUE(std::filesystem::exists(dir / "Carvo Games/Glendrix.conf"));
}

TEST(GameSettings, WithoutAutoUpdateTheDateIsNeitherReadNorWritten) {
  TempFolder dir;
  auto store = OpenGameStore(dir.path(), "Carvo Games", "Glendrix");
  store->WriteNumber("CheckInternet", 1);
  store->WriteNumber("AutoUpDate", 0);
  store->WriteString("DateLastUpData", "2020-01-01");
  TGameSettings s = ReadGameSettings(*store);
  EXPECT_TRUE(s.dateLastUpdate.empty());
  WriteGameSettings(*store, s, "2026-12-24");
  EXPECT_EQ(store->ReadString("DateLastUpData").value_or(""), "2020-01-01");
}

TEST(Language, TheChoiceAndTheCharacterSets) {
  EXPECT_EQ(ChooseLanguage("419", "", ""), "419");
  EXPECT_EQ(ChooseLanguage("419", "407", ""), "407");
  EXPECT_EQ(ChooseLanguage("419", "407", "40C"), "40C");
  EXPECT_EQ(ChooseLanguage("419", "407", "40c"), "407");  // the switch's value is upper-cased by FindSwitch
  EXPECT_EQ(ChooseLanguage("411", "", ""), "409");
  EXPECT_EQ(ChooseLanguage("409", "XYZ", ""), "409");
  EXPECT_EQ(CharsetForLanguage("407", 0), 238);
  EXPECT_EQ(CharsetForLanguage("409", 0), 1);
  EXPECT_EQ(CharsetForLanguage("419", 0), 204);
  EXPECT_EQ(CharsetForLanguage("40C", 7), 7);
}

gp::Picture Pic(const std::vector<std::string>& rows) {
  gp::Picture p;
  p.height = static_cast<int>(rows.size());
  p.width = static_cast<int>(rows[0].size());
  for (const auto& r : rows)
    for (char c : r) p.pixels.push_back(c == '#' ? 0xFF123456u : 0x00FF00FFu);
  return p;
}

TEST(Region, RunsOfEveryRowAndHolesWhereTheKeyColourRecurs) {
  const gp::Picture p = Pic({".....", ".###.", ".#.#.", "....."});
  const auto region = BuildRegion(p, p.At(1, 1) ^ 0xFF000000u, TRegionMode::kEqual);  // alpha is ignored
  EXPECT_EQ(region, (std::vector<gp::TRect>{{1, 1, 4, 2}, {1, 2, 2, 3}, {3, 2, 4, 3}}));
  const auto outside = BuildRegion(p, p.At(1, 1), TRegionMode::kDifferent);
  EXPECT_EQ(outside.size(), 7u);  // rows 0 and 3 whole, row 1 two ends, row 2 three pieces
  EXPECT_TRUE(RegionContains(outside, 2, 2));  // the hole inside the frame
  EXPECT_FALSE(RegionContains(outside, 1, 1));
  EXPECT_EQ(RegionBounds(region), (gp::TRect{1, 1, 4, 3}));
  EXPECT_TRUE(BuildRegion(gp::Picture{}, 0, TRegionMode::kDifferent).empty());
}

TEST(Region, ARowWithMoreThan2000RunsIsOneRegion) {
  gp::Picture p;
  p.width = 5000;
  p.height = 2;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 5000; ++x) p.pixels.push_back(x % 2 == 0 ? 1u : 0u);
  const auto region = BuildRegion(p, 0, TRegionMode::kDifferent);
  ASSERT_EQ(region.size(), 5000u);
  EXPECT_EQ(region[2499], (gp::TRect{4998, 0, 4999, 1}));
  EXPECT_EQ(region[2500], (gp::TRect{0, 1, 1, 2}));
}

TEST(MessageBox, ButtonsLayoutAndResults) {
  TDlg_GPMessage box;
  EnableButtons(box, 1);
  EXPECT_TRUE(box.DB_Ok.enabled && box.DB_Cancel.enabled);
  EnableButtons(box, 0);
  EXPECT_TRUE(box.DB_Ok.enabled && !box.DB_Cancel.enabled);
  EnableButtons(box, -1);
  EXPECT_FALSE(box.DB_Ok.enabled || box.DB_Cancel.enabled);

  TMsgPos pos{};
  auto put = [&pos](int tag, int l, int t, int w, int h) {
    pos[tag * 4] = l, pos[tag * 4 + 1] = t, pos[tag * 4 + 2] = w, pos[tag * 4 + 3] = h;
  };
  put(3, 228, 262, 90, 34);
  put(4, 326, 262, 90, 34);
  put(5, 1, 1, 1, 1);
  box.ApplyLayout(pos);
  EXPECT_EQ(box.DB_Ok.bounds, (gp::TRect{228, 262, 318, 296}));
  EXPECT_EQ(box.VelkoraUrlLabel.bounds, (gp::TRect{264, 218, 443, 238}));  // hidden: keeps its place
  EXPECT_EQ(box.MessageTitle.bounds, (gp::TRect{0, 0, 0, 0}));

  box.background = Pic({"#####", "#####"});
  box.width = 460;
  box.left = 100;
  box.top = 50;
  EnableButtons(box, 0);
  EXPECT_FALSE(box.PressAt(100 + 330, 50 + 270));  // Cancel is disabled
  EXPECT_TRUE(box.PressAt(100 + 230, 50 + 270));
  EXPECT_EQ(box.result, kResultOk);
  box.result = kResultNone;
  EXPECT_FALSE(box.Key(27));
  EXPECT_TRUE(box.Key(13));
  // A shape makes presses outside it do nothing.
  box.region = {gp::TRect{0, 0, 10, 10}};
  box.result = kResultNone;
  EXPECT_FALSE(box.PressAt(100 + 230, 50 + 270));
}

TEST(MessageBox, WithoutItsPictureNothingIsShownAndMessage13StillEnds) {
  testing::FakeHost host;
  TDlg_GPMessage box;
  EXPECT_EQ(ShowGPMessage(box, host, "", "text", nullptr, 1, 3, 13), kResultNone);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"cursor shown", "terminate"}));
  EXPECT_EQ(box.title, "Message");
}

TEST(MessageBox, TheGameArchiveGivesItsPictureShapeAndLayout) {
  testing::FakeHost host;
  gp::TGPResource archive(std::string(GLENDRIX_RESOURCE_DIR) + "/Glendrix.gpr", gp::fm::OpenRead);
  TDlg_GPMessage box;
  host.modalResult = kResultCancel;
  EXPECT_EQ(ShowGPMessage(box, host, "Quit?", "Really?", &archive, 1, 10, 10), kResultCancel);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"cursor hidden", "modal Quit?", "cursor shown"}));
  EXPECT_FALSE(box.background.Empty());
  EXPECT_EQ(box.width, box.background.width);
  EXPECT_FALSE(box.region.empty());
  EXPECT_EQ(box.left, (800 - box.width) / 2);
  EXPECT_EQ(box.DB_Ok.bounds, (gp::TRect{228, 262, 318, 296}));  // from "MsgPos"
  EXPECT_FALSE(box.textCentred);
  EXPECT_EQ(ShowGPMessage(box, host, "About", "", &archive, 0, -1, 15), kResultCancel);
  EXPECT_TRUE(box.textCentred);
  EXPECT_TRUE(box.MessageImage.picture.Empty());
}

TEST(MessageBox, IsDrawnOverTheGameInsideItsShape) {
  testing::FakeHost host;
  gp::TGPDraw draw;
  draw.SetUpDevice(&host.form, 800, 600);
  draw.Clear(0);
  TDlg_GPMessage box;
  box.background = Pic({"#####", "#...#", "#####"});
  box.ApplyRegion();
  box.left = 10;
  box.top = 20;
  box.DB_Cancel.visible = false;
  DrawMessageBox(draw, box);
  gp::TDirectDrawSurface& back = *draw.BackSurface();
  const uint32_t frame = back.Format().FromRgb(0x123456);
  EXPECT_EQ(back.Pixel(10, 20), frame);
  EXPECT_EQ(back.Pixel(14, 22), frame);
  EXPECT_EQ(back.Pixel(12, 21), 0u);  // the key colour inside is a hole: the game shows through
  EXPECT_EQ(back.Pixel(15, 20), 0u);
  // A button without its picture is framed where it lies.
  EXPECT_NE(back.Pixel(10 + box.DB_Ok.bounds.left, 20 + box.DB_Ok.bounds.top), 0u);

  // A button's sheet: four frames as wide as the button, corners in the key colour; enabled
  // shows the third, disabled the first.
  gp::Picture sheet;
  sheet.width = 4 * 8;
  sheet.height = 4;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 32; ++x) sheet.pixels.push_back(x % 8 == 0 && y == 0 ? 0u : 0x100000u * (x / 8 + 1));
  box.DB_Ok.picture = sheet;
  box.DB_Ok.bounds = gp::TRect{100, 100, 108, 104};
  draw.Clear(0);
  DrawMessageBox(draw, box);
  EXPECT_EQ(back.Pixel(10 + 101, 20 + 101), back.Format().FromRgb(0x300000));
  EXPECT_EQ(back.Pixel(10 + 100, 20 + 100), 0u);  // the keyed corner leaves what is below
  box.DB_Ok.enabled = false;
  DrawMessageBox(draw, box);
  EXPECT_EQ(back.Pixel(10 + 101, 20 + 101), back.Format().FromRgb(0x100000));
}

const char* const kCpuInfo =
    "processor\t: 0\nvendor_id\t: GenuineIntel\ncpu family\t: 6\nmodel\t\t: 154\nmodel name\t: Some CPU\n"
    "stepping\t: 3\ncpu MHz\t\t: 2400.000\n\nprocessor\t: 1\ncpu MHz\t\t: 2300.000\n";
const char* const kMemInfo =
    "MemTotal:       65852340 kB\nMemFree:         1000000 kB\nMemAvailable:   32926170 kB\n"
    "SwapTotal:       2097148 kB\nSwapFree:        2097148 kB\n";

SystemSources Sources(const std::string& locale) {
  SystemSources s;
  s.kernelRelease = [] { return std::string("6.1.0-18-amd64"); };
  s.kernelVersion = [] { return std::string("#1 SMP"); };
  s.machine = [] { return std::string("x86_64"); };
  s.cpuInfo = [] { return std::string(kCpuInfo); };
  s.memInfo = [] { return std::string(kMemInfo); };
  s.locale = [locale] { return locale; };
  return s;
}

TEST(SystemInformation, ProcessorAndMemoryFromProc) {
  SystemInfoRecord r;
  GetSystemInformation(sysinfo::kAll, r, Sources("en_US.UTF-8"));
  EXPECT_EQ(r.osVersion, "6.1 (0.#1 SMP)");
  EXPECT_EQ(r.platform, "Unknow");
  EXPECT_EQ(r.processorCount, 2);
  EXPECT_EQ(r.processorType, 586);
  EXPECT_EQ(r.processorName, " Pentium");
  EXPECT_EQ(r.processorLevel, "Level 6  Rev. 154.3");
  EXPECT_DOUBLE_EQ(r.speed, 2400.0);
  // 64 GB: well above the 15 MB the game needs, the share computed without overflow.
  EXPECT_EQ(r.physicalTotal, 65852340ull * 1024);
  EXPECT_EQ(r.physicalUsedPercent, 50);
  EXPECT_EQ(r.pageFileUsedPercent, 0);
  EXPECT_TRUE(r.registeredOwner.empty());
  EXPECT_EQ(UsedPercent(0, 0), 0);
  EXPECT_EQ(UsedPercent(uint64_t{1} << 40, uint64_t{1} << 38), 75);
}

TEST(SystemInformation, AProcessorWithoutAClockInCpuinfoTakesItsCpufreqMaximum) {
  SystemSources s = Sources("C");
  s.machine = [] { return std::string("aarch64"); };
  s.cpuInfo = [] { return std::string("processor\t: 0\nBogoMIPS\t: 48.00\n"); };
  s.maxFrequency = [] { return std::string("1800000\n"); };
  SystemInfoRecord r;
  GetSystemInformation(sysinfo::kProcessor, r, s);
  EXPECT_DOUBLE_EQ(r.speed, 1800.0);
  EXPECT_EQ(r.processorCount, 1);
  EXPECT_EQ(r.processorType, 586);
  EXPECT_EQ(r.processorArchitecture, 12);
  EXPECT_EQ(r.processorName, "");
}

TEST(SystemInformation, TheLanguageOfTheLocale) {
  struct Case {
    const char* locale;
    const char* code;
    const char* id;
  } cases[] = {{"en_US.UTF-8", "409", "0409"}, {"ru_RU.UTF-8", "419", "0419"}, {"fr_FR", "40C", "040c"},
               {"fr_CA.UTF-8", "C0C", "0c0c"}, {"de_DE@euro", "407", "0407"}, {"C", "409", "0409"},
               {"", "409", "0409"},            {"ja_JP.UTF-8", "411", "0411"}};
  for (const Case& c : cases) {
    SystemInfoRecord r;
    GetSystemInformation(sysinfo::kLanguage, r, Sources(c.locale));
    EXPECT_EQ(r.languageCode, c.code) << c.locale;
    EXPECT_EQ(r.systemDefaultLanguageId, c.id) << c.locale;
  }
}

}  // namespace
}  // namespace glendrix
