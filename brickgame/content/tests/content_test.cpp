// The packed archives hold every name the game looks up, spelled as it spells them, and what
// the names point at reads back through the engine's own readers.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "engine/data/animation.h"
#include "engine/data/bitmap.h"
#include "engine/data/class_lists.h"
#include "engine/data/data_stream.h"
#include "engine/data/level_stream.h"
#include "engine/data/resource.h"
#include "engine/data/wav.h"
#include "engine/music/midi_file.h"
#include "engine/objects/general_object.h"
#include "engine/reflect/component_stream.h"
#include "engine/sound/register_sound.h"
#include "engine/weapons/weapon_structure.h"
#include "platform/files.h"

namespace {

const std::string kResource = GLENDRIX_RESOURCE_DIR;
const char* const kLanguages[] = {"407", "409", "419", "40C"};
const char* const kStates[] = {"Birth", "Quietness", "Work", "Move", "Attack", "Death"};

std::unique_ptr<gp::TGPResource> Open(const std::string& name) {
  auto archive = std::make_unique<gp::TGPResource>(kResource + "/" + name, gp::fm::OpenRead);
  EXPECT_EQ(archive->Status(), 0) << name;
  return archive;
}

bool Has(gp::TGPResource& archive, const std::string& collection, const std::string& item) {
  gp::TGPHashCollection* c = archive.GetCollection(collection);
  return c && c->Find(item) != nullptr;
}

// The lines of the description text behind the interface header.
std::vector<std::string> DescriptionLines(gp::TGPResource& archive) {
  EXPECT_TRUE(archive.SeekItem("Forms", "GPInterface"));
  gp::TLevelHeader header;
  archive.ReadBuffer(header.bytes.data(), gp::kLevelHeaderSize);
  EXPECT_EQ(header.Signature(), "ZQK");
  EXPECT_EQ(header.Version(), 1);
  archive.ReadInt32();
  std::string rest(static_cast<size_t>(archive.Remaining()), '\0');
  archive.ReadBuffer(rest.data(), static_cast<int64_t>(rest.size()));
  std::vector<std::string> lines;
  std::istringstream in(rest);
  int depth = 0;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The description ends with its last widget; the archive's next item follows.
    if (depth == 0 && line.rfind("object ", 0) != 0) break;
    if (line.rfind("object ", 0) == 0) ++depth;
    if (line == "end") --depth;
    lines.push_back(line);
  }
  return lines;
}

TEST(GlendrixContent, TheMainArchiveHoldsEveryTextInFourLanguages) {
  auto archive = Open("Glendrix.gpr");
  std::vector<std::string> names = {"Subject", "Player", "Difficulty", "TL_MsgSubject", "Title_Key", "Count", "Level"};
  for (int n : {3, 4, 7, 8, 9, 10, 26, 27}) {
    names.push_back("Message_" + std::to_string(n));
    names.push_back("Title_Message_" + std::to_string(n));
  }
  names.push_back("Title_Message_15");
  for (int n = 1; n <= 10; ++n) names.push_back("Medal_" + std::to_string(n));
  for (int n = 1; n <= 19; ++n) names.push_back("Rank_" + std::to_string(n));
  for (const char* language : kLanguages) {
    for (const auto& name : names) {
      EXPECT_FALSE(archive->ReadString("Strings", name + "_" + language).empty()) << name << "_" << language;
    }
    // The help panel fills 16 rows from the key titles.
    std::string titles = archive->ReadString("Strings", std::string("Title_Key_") + language);
    EXPECT_EQ(std::count(titles.begin(), titles.end(), '\n'), 16) << language;
  }
  // Russian is stored in code page 1251, German in 1250 (its character set is 238), French in 1252.
  EXPECT_EQ(archive->ReadString("Strings", "Player_419"), "\xc8\xe3\xf0\xee\xea");
  EXPECT_EQ(archive->ReadString("Strings", "Title_Message_4_407"), "N\xe4" "chster Level");
  EXPECT_NE(archive->ReadString("Strings", "Message_7_407").find("\x84%s\x93"), std::string::npos);
  EXPECT_EQ(archive->ReadString("Strings", "Difficulty_40C"), "Difficult\xe9");
  ASSERT_TRUE(archive->SeekItem("Strings", "PixSetGP"));
  gp::ClassLists lists;
  EXPECT_EQ(gp::LoadClassLists("", archive.get(), lists), 0);
  EXPECT_EQ(lists.cursors[0], "Arrow");
  EXPECT_TRUE(Has(*archive, "Cursors", "Arrow"));
  EXPECT_TRUE(Has(*archive, "BMP_Cursors", "Cursor_Arrow"));
}

TEST(GlendrixContent, EveryFormAndWidgetIsDescribedWithItsPictures) {
  auto archive = Open("Glendrix.gpr");
  std::vector<std::string> lines = DescriptionLines(*archive);
  // The description in the archive is the source's, line by line.
  auto source = platform::ReadWholeFile(GLENDRIX_FORMS_SOURCE);
  ASSERT_TRUE(source);
  EXPECT_NE(source->find(lines.back()), std::string::npos);
  std::set<std::string> named, classes;
  std::set<std::string> pictures;
  // The main form's published handlers that menus may name; any other name binds nothing.
  const std::set<std::string> handlers = {
      "On_Link_About_Show", "On_Link_CallBackMain", "On_Link_Credits_Create", "On_Link_Credits_Show",
      "On_Link_DXKeyDown", "On_Link_Difficulty_CheckBox", "On_Link_Enter_Button", "On_Link_Enter_ImageLoad",
      "On_Link_Enter_ImageSave", "On_Link_Exit_Button", "On_Link_Glendrix_Exit", "On_Link_Help", "On_Link_HelpHTML",
      "On_Link_KeyDown_SetKey", "On_Link_LoadSave_Show", "On_Link_Load_Games", "On_Link_Load_Show",
      "On_Link_Logo_Hide", "On_Link_Logo_Key", "On_Link_Logo_Show", "On_Link_MainPanel_Show",
      "On_Link_MainPanel_ShowLocalTopList", "On_Link_Main_DXKey_Cancel", "On_Link_Main_DXKey_Ok",
      "On_Link_Message_DXKey_Ok", "On_Link_NewGame_DXKey_Ok", "On_Link_NewGame_Hide", "On_Link_NewGame_Show",
      "On_Link_OnClick_Concel", "On_Link_OnClick_Halt", "On_Link_OnClick_LoadSave", "On_Link_OnClick_Option",
      "On_Link_OnClick_StartNewGame", "On_Link_OnClick_Tema", "On_Link_OptionGrid_Click", "On_Link_OptionGrid_Exit",
      "On_Link_OptionPanel_Hide", "On_Link_OptionPanel_MIDI_Value", "On_Link_OptionPanel_Ok",
      "On_Link_OptionPanel_Reset", "On_Link_OptionPanel_Show", "On_Link_OptionPanel_Wav_Value",
      "On_Link_Option_DXKey_Ok", "On_Link_Option_Option_Show", "On_Link_Save_Games", "On_Link_ShowHelp",
      "On_Link_Updata_Show", "On_Link_cWav_cMIDI_Button"};
  int depth = 0, forms = 0, formsWithCursor = 0;
  for (const auto& line : lines) {
    if (line.rfind("object ", 0) == 0) {
      ++depth;
      if (depth == 1) ++forms;
    }
    if (line == "end") --depth;
    if (depth == 1 && line.rfind("Cursor=", 0) == 0) ++formsWithCursor;
    size_t equals = line.find('=');
    if (line.rfind("On", 0) == 0 && equals != std::string::npos) {
      EXPECT_TRUE(handlers.count(line.substr(equals + 1))) << line;
    }
    if (line.rfind("Name=", 0) == 0) named.insert(line.substr(5));
    if (line.rfind("object ", 0) == 0) classes.insert(line.substr(line.find(':') + 1));
    if (line.rfind("Paint='", 0) == 0) pictures.insert(line.substr(7, line.size() - 8));
  }
  EXPECT_EQ(depth, 0);
  EXPECT_EQ(forms, 9);
  EXPECT_EQ(formsWithCursor, forms);
  for (const char* name :
       {"Logo", "MainPanel", "NewGames", "OptionPanel", "Help", "Load_Games", "Credits", "MessageBox", "Pause",
        "BT_NewGames", "TB_Updata", "BT_Hall_of_glory", "TB_Start_NewGame", "L_CurrentSubject", "Lb_Subject",
        "Lb_Player", "Lb_Difficulty", "TL_MsgSubject", "Ed_User_Name", "CB_Difficulty_1", "CB_Difficulty_2",
        "CB_Difficulty_3", "Im_PreViewSubject", "CG_ListSubject", "Acr_Panel_PreView", "lb_Message_PreView",
        "CB_cWav", "CB_cMIDI", "CB_cMouse", "CB_cJoystick", "TB_WavValue", "TB_MIDIValue", "TB_Start_Option",
        "TB_Option_Option", "CG_KeyAssigns", "TB_Cancel_Help", "CG_KeyHelp", "CG_ExpanKeyHelp", "TB_Cancel_Load",
        "TB_Credits_Cancel", "L_Name_PRG", "L_Version_PRG", "L_Copyright_PRG", "TGrid_Credits", "Ed_Text",
        "Ed_Title", "Image_Message", "Ok_Message", "Cancel_Message"})
    EXPECT_TRUE(named.count(name)) << name;
  for (int n = 1; n <= 6; ++n) {
    for (const char* prefix : {"Im_Load_", "Lb_Load_", "Lb_Load_Count_", "Lb_Load_Level_"})
      EXPECT_TRUE(named.count(prefix + std::to_string(n))) << prefix << n;
  }
  for (const auto& c : classes) {
    EXPECT_TRUE(c == "TGPForm" || c == "TGPLabel" || c == "TGPButton" || c == "TGPCheckBox" || c == "TGPTrackBar" ||
                c == "TGPCustomGrid" || c == "TGPEdit" || c == "TGPImage")
        << c;
  }
  pictures.insert({"Acr_MessageBox", "Win_Button_Ok", "Win_Button_Cancel", "Save_Default", "Score_stealer",
                   "Better_then_best", "private", "generalissimo", "MessageImage_3", "MessageImage_9",
                   "MessageImage_27"});
  for (const auto& p : pictures) {
    std::unique_ptr<gp::TGPBitmap> bitmap;
    EXPECT_EQ(archive->ReadBitmap("BMP", p, bitmap), 0) << p;
  }
}

// Each widget's picture holds the frames its class draws, each of the widget's pattern size:
// buttons four (disabled, under the cursor, normal, pressed), check boxes five, track bars twelve
// segments, forms and images one.
TEST(GlendrixContent, WidgetPicturesHoldTheFramesTheirWidgetsDraw) {
  auto archive = Open("Glendrix.gpr");
  struct Widget {
    std::string type, paint;
    int width = 0, height = 0;
  };
  std::vector<Widget> widgets;
  std::vector<size_t> open;
  for (const auto& line : DescriptionLines(*archive)) {
    if (line.rfind("object ", 0) == 0) {
      open.push_back(widgets.size());
      widgets.push_back({line.substr(line.find(':') + 1), "", 0, 0});
    } else if (line == "end") {
      open.pop_back();
    } else if (!open.empty()) {
      Widget& w = widgets[open.back()];
      if (line.rfind("Paint='", 0) == 0) w.paint = line.substr(7, line.size() - 8);
      if (line.rfind("PatternWidth=", 0) == 0) w.width = std::stoi(line.substr(13));
      if (line.rfind("PatternHeight=", 0) == 0) w.height = std::stoi(line.substr(14));
    }
  }
  const std::map<std::string, int> frames = {{"TGPButton", 4}, {"TGPCheckBox", 5}, {"TGPTrackBar", 12},
                                             {"TGPForm", 1}, {"TGPImage", 1}};
  int checked = 0;
  for (const Widget& w : widgets) {
    if (w.paint.empty() || !frames.count(w.type)) continue;
    std::unique_ptr<gp::TGPBitmap> picture;
    ASSERT_EQ(archive->ReadBitmap("BMP", w.paint, picture), 0) << w.paint;
    EXPECT_EQ(picture->Width(), w.width * frames.at(w.type)) << w.paint;
    EXPECT_EQ(picture->Height(), w.height) << w.paint;
    ++checked;
  }
  EXPECT_GT(checked, 40);
}

TEST(GlendrixContent, TheSoundListNamesSoundsOfBothArchives) {
  auto main = Open("Glendrix.gpr");
  auto level = Open("Classic.gpr");
  // The sound registry reads the list as the game will.
  gp::TDXRegisterSound registry(nullptr);
  registry.LoadSoundList(main.get());
  ASSERT_TRUE(registry.Enabled());
  EXPECT_EQ(registry.Bases()[0], 10);  // the paddle's group
  EXPECT_EQ(registry.Bases()[6], 0);   // the interface: the buttons post sounds 0 and 1
  const std::vector<std::string>& lines = registry.SoundList();
  ASSERT_GE(lines.size(), 67u);  // the balls' base 60 and their Death event 6
  int named = 0;
  for (size_t n = 0; n < lines.size(); ++n) {
    if (lines[n].empty()) continue;
    ++named;
    EXPECT_TRUE(Has(*level, "Wav", lines[n])) << n << " " << lines[n];
    if (n < 10) {
      EXPECT_TRUE(Has(*main, "Wav", lines[n])) << lines[n];
    }
  }
  EXPECT_GE(named, 15);
}

TEST(GlendrixContent, TheConfigurationRecordsReadAtFullSize) {
  auto archive = Open("Glendrix.gpr");
  ASSERT_TRUE(archive->SeekItem("Cfg", "DataStream"));
  gp::TDataStream data("", archive.get(), gp::GameDataSignature(), gp::fm::OpenRead);
  const std::pair<const char*, int32_t> records[] = {
      {"GPCfg", 40}, {"KeyAssignList", 432}, {"KeyChange_Mouse", 36}, {"KeyChange_Joystick", 36}};
  for (const auto& [name, size] : records) {
    ASSERT_TRUE(archive->SeekItem("Cfg", name)) << name;
    gp::TRecordHead head;
    std::vector<uint8_t> buffer(static_cast<size_t>(size));
    EXPECT_EQ(data.ReadHead(head), size) << name;
    EXPECT_EQ(data.ReadData(buffer.data(), size), size) << name;
    if (std::string(name) == "KeyAssignList") {
      EXPECT_EQ(buffer[4 * 3 * 4], 32);  // button 1: Space
    }
  }
  EXPECT_FALSE(data.Failed());
  uint8_t layout[208];
  EXPECT_TRUE(archive->ReadRecord("Cfg", "MsgPos", sizeof layout, layout));
  EXPECT_EQ(layout[16], 150);  // the text's Left
}

// Checks a level set: its type, preview, header, twenty levels or more, and that its companion
// archive holds everything the levels name.
void CheckLevelSet(const std::string& base, int32_t type) {
  SCOPED_TRACE(base);
  auto set = Open(base + ".lv");
  EXPECT_EQ(set->ReadInteger("Default", "TypeIG"), type);
  std::unique_ptr<gp::TGPBitmap> preview;
  EXPECT_EQ(set->ReadBitmap("PreView_Level", base, preview), 0);
  ASSERT_TRUE(set->SeekItem("Subjects", "Subject"));
  gp::TLevelHeader header = gp::TLevelHeader::Make("ZQK", 0, "");
  gp::TLevelStream levels("", set.get(), header, gp::fm::OpenRead);
  ASSERT_EQ(levels.Status(), 0);
  EXPECT_LE(header.Caption().size(), 20u);
  EXPECT_EQ(header.CompanionArchive(), base + ".gpr");
  EXPECT_EQ(levels.Interface().width, 576);
  // A described HUD names at least one widget for every panel.
  if (levels.Interface().hudFlag) {
    std::vector<std::string> hud;
    ASSERT_TRUE(set->SeekItem("Strings", "Script_Interface"));
    gp::ReadStringListText(*set, hud);
    for (const auto& panel : levels.Interface().panels) {
      std::string owner = "OwnerClass=" + std::to_string(panel.classId) + ",";
      EXPECT_TRUE(std::any_of(hud.begin(), hud.end(), [&](const std::string& line) {
        return line.rfind(";", 0) != 0 && line.find(".Create(") != std::string::npos && line.find(owner) != std::string::npos;
      })) << panel.classId;
    }
  }
  ASSERT_GE(levels.GetLevelCount(), 20);

  auto level = Open(header.CompanionArchive());
  EXPECT_EQ(level->ReadInteger("Default", "TLC"), levels.GetLevelCount() - 1);
  ASSERT_TRUE(level->SeekItem("Strings", "PixSetGP"));
  gp::ClassLists lists;
  ASSERT_EQ(gp::LoadClassLists("", level.get(), lists), 0);
  std::vector<std::string> music;
  ASSERT_TRUE(level->SeekItem("Strings", "MIDI_List"));
  gp::ReadStringListText(*level, music);
  ASSERT_FALSE(music.empty());
  for (const auto& piece : music) EXPECT_TRUE(platform::ReadWholeFile(kResource + "/MIDI/" + piece)) << piece;
  for (const auto& panel : levels.Interface().panels) {
    EXPECT_TRUE(Has(*level, "Classes_Interface", gp::ClassName(lists.interfaces, panel.classId))) << panel.classId;
  }
  for (int effect : {2, 3, 12, 16, 17, 18, 19, 23, 24, 25, 26, 27}) {
    std::string name = gp::ClassName(lists.effects, effect);
    EXPECT_TRUE(Has(*level, "Classes_Effects", name) && Has(*level, "BMP_Effects", name)) << effect;
  }

  std::set<int32_t> classes;
  for (int32_t slot = 0; slot < levels.GetLevelCount(); ++slot) {
    auto l = levels.ReadLevel(slot);
    EXPECT_FALSE(l->name.empty());
    EXPECT_EQ(l->paddleLineHeight, 490);
    EXPECT_GE(l->ballLimit, 2);
    ASSERT_FALSE(l->elements.empty());
    EXPECT_TRUE(Has(*level, "Classes_MapElement", gp::ClassName(lists.elements, l->elements[0].a))) << slot;
    std::map<int32_t, std::set<int32_t>> strengths;
    for (auto& nation : l->nations.nations) {
      for (int32_t i = 0; i < nation.GetCount(); ++i) {
        classes.insert(nation.Item(i).classId);
        strengths[nation.key].insert(nation.Item(i).Toughness);
      }
    }
    EXPECT_EQ(l->nations.FindOrAdd(3).Item(0).classId, 1) << slot;
    // The paddle carries the special weapon, whose rockets are class 10.
    EXPECT_EQ(l->nations.FindOrAdd(3).Item(0).IDWeapon, "8") << slot;
    EXPECT_EQ(l->nations.FindOrAdd(4).Item(0).classId, 62) << slot;
    EXPECT_GE(l->nations.FindOrAdd(1).GetCount(), 5) << slot;
    EXPECT_GE(l->nations.FindOrAdd(2).GetCount(), 3) << slot;
    EXPECT_GE(strengths[0].size(), 2u) << slot;
    // Objects are placed on the map's 64-pixel cells: one brick a cell, clear of the paddle, and
    // the ball in the bottom row so that it starts held on the paddle (below the map's height - 100).
    std::set<std::pair<int32_t, int32_t>> cells;
    gp::TStructurNation& bricks = l->nations.FindOrAdd(0);
    for (int32_t i = 0; i < bricks.GetCount(); ++i) {
      const gp::TGPGObj& b = bricks.Item(i);
      EXPECT_EQ(b.x % 64 + b.y % 64, 0) << slot << ": " << b.x << "," << b.y;
      EXPECT_LE(b.y, 384) << slot;
      EXPECT_TRUE(cells.insert({b.x / 64, b.y / 64}).second) << slot << ": " << b.x << "," << b.y;
    }
    EXPECT_GT(l->nations.FindOrAdd(4).Item(0).y & ~63, 576 - 100) << slot;
  }
  EXPECT_TRUE(Has(*level, "Classes_Weapons", "Fire_Alt"));
  classes.insert(10);
  for (int32_t id : classes) {
    std::string name = gp::ClassName(lists.units, id);
    ASSERT_FALSE(name.empty()) << id;
    EXPECT_TRUE(Has(*level, "Classes_Unit", name)) << name;
    EXPECT_TRUE(Has(*level, "GeneralObject_Unit", name)) << name;
    for (const char* state : kStates) EXPECT_TRUE(Has(*level, "BMP_Unit", name + "_" + state)) << name << state;
  }
}

TEST(GlendrixContent, TheLevelSetsHaveTwentyLevelsAndEverythingTheyUse) {
  CheckLevelSet("Classic", 677787);  // the built-in HUD
  CheckLevelSet("Training", 979797);
}

// Every sound is PCM the WAV reader accepts, and every MIDI piece is a whole standard MIDI file.
TEST(GlendrixContent, SoundsAndMusicAreReadable) {
  for (const char* name : {"Glendrix.gpr", "Classic.gpr"}) {
    auto archive = Open(name);
    gp::TGPHashCollection* sounds = archive->GetCollection("Wav");
    ASSERT_NE(sounds, nullptr) << name;
    for (int32_t i = 0; i < sounds->Count(); ++i) {
      ASSERT_TRUE(archive->SeekItem("Wav", sounds->Item(i).name));
      gp::WaveReader reader;
      EXPECT_TRUE(gp::OpenWave(archive.get(), reader)) << sounds->Item(i).name;
      EXPECT_EQ(reader.format.formatTag, 1);
      EXPECT_GT(reader.dataSize, 0) << sounds->Item(i).name;
    }
  }
  auto level = Open("Classic.gpr");
  std::vector<std::string> pieces = {"Glendrix_Logo.mid"};
  ASSERT_TRUE(level->SeekItem("Strings", "MIDI_List"));
  gp::ReadStringListText(*level, pieces);
  for (const auto& piece : pieces) {
    gp::TMidiSong song = gp::ReadMidiFile(kResource + "/MIDI/" + piece);
    EXPECT_GT(song.durationMs, 2000) << piece;
    auto bytes = platform::ReadWholeFile(kResource + "/MIDI/" + piece);
    ASSERT_TRUE(bytes) << piece;
    auto big = [&](size_t at, int n) {
      uint32_t v = 0;
      for (int k = 0; k < n; ++k) v = v << 8 | static_cast<uint8_t>((*bytes)[at + static_cast<size_t>(k)]);
      return v;
    };
    ASSERT_GE(bytes->size(), 14u);
    EXPECT_EQ(bytes->substr(0, 4), "MThd");
    uint32_t tracks = big(10, 2);
    size_t at = 14;
    for (uint32_t t = 0; t < tracks && at + 8 <= bytes->size(); ++t) {
      EXPECT_EQ(bytes->substr(at, 4), "MTrk") << piece;
      size_t length = big(at + 4, 4);
      // Every track ends with the end-of-track event.
      EXPECT_EQ(bytes->substr(at + 8 + length - 3, 3), std::string("\xff\x2f\x00", 3)) << piece;
      at += 8 + length;
    }
    EXPECT_EQ(at, bytes->size()) << piece;
  }
}

// Every description reads through the engine's animation lists, and its sheet holds the frames
// it names.
TEST(GlendrixContent, DescriptionsReadBackAndMatchTheirSheets) {
  gp::RegisterAnimationClasses();
  auto main = Open("Glendrix.gpr");
  auto level = Open("Classic.gpr");
  ASSERT_TRUE(level->SeekItem("Strings", "PixSetGP"));
  gp::ClassLists lists;
  ASSERT_EQ(gp::LoadClassLists("", level.get(), lists), 0);
  gp::AnimationLists animations;
  animations.classLists = &lists;
  gp::AnimationSource source{level.get(), main.get()};
  auto sheet = [](gp::TGPResource& archive, const std::string& collection, const std::string& item) {
    std::unique_ptr<gp::TGPBitmap> picture;
    EXPECT_EQ(archive.ReadBitmap(collection, item, picture), 0) << item;
    return picture ? std::make_pair(picture->Width(), picture->Height()) : std::make_pair(0, 0);
  };
  int units = 0;
  for (int id = 1; id <= 166; ++id) {
    if (!Has(*level, "Classes_Unit", gp::ClassName(lists.units, id))) continue;
    ++units;
    gp::TStructureSlide* set = animations.FindObjectAnimations(&source, id);
    ASSERT_NE(set, nullptr) << id;
    for (int c = 0; c < gp::kSlidesPerObject; ++c) {
      const gp::TOneSlide& s = set->slides[static_cast<size_t>(c)];
      EXPECT_EQ(s.IDName, id);
      EXPECT_EQ(s.IDCondition, c + 1);
      EXPECT_EQ(s.IDSlide, gp::ClassName(lists.units, id) + "_" + kStates[c]);
      auto [w, h] = sheet(*level, "BMP_Unit", s.IDSlide);
      EXPECT_EQ(w, s.PatternWidth * s.LinesWidth) << s.IDSlide;
      EXPECT_EQ(h, s.PatternHeight * s.LinesHeight) << s.IDSlide;
    }
  }
  EXPECT_GE(units, 20);
  // The general descriptions apply to the engine's own class.
  gp::TGPHashCollection* general = level->GetCollection("GeneralObject_Unit");
  ASSERT_NE(general, nullptr);
  for (int32_t i = 0; i < general->Count(); ++i) {
    ASSERT_TRUE(level->SeekItem("GeneralObject_Unit", general->Item(i).name));
    gp::TGPGeneralObject description;
    gp::reflect::ReadComponent(*level, description);
    EXPECT_GE(description.MaxSpeed, description.MinSpeed) << general->Item(i).name;
    EXPECT_GT(description.MaxDamage, 0) << general->Item(i).name;
  }
  for (int id : {2, 3, 12, 16, 17, 18, 19, 23, 24, 25, 26, 27}) {
    gp::TOneEffects* e = animations.FindEffect(&source, id);
    ASSERT_NE(e, nullptr) << id;
    auto [w, h] = sheet(*level, "BMP_Effects", e->IDClasse);
    EXPECT_EQ(w, e->PatternWidth * e->LinesWidth) << e->IDClasse;
    EXPECT_EQ(h, e->PatternHeight) << e->IDClasse;
  }
  for (int id = 1; id <= 3; ++id) {
    gp::TOneInterface* panel = animations.FindInterfacePanel(&source, id);
    ASSERT_NE(panel, nullptr) << id;
    EXPECT_EQ(sheet(*level, "BMP_Interface", panel->IDClasse), std::make_pair(panel->PatternWidth, panel->PatternHeight));
    EXPECT_LE(panel->Left + panel->PatternWidth, 800);
  }
  for (int id = 1; id <= 4; ++id) {
    gp::TElementSlide* element = animations.FindElementAnimation(&source, id);
    ASSERT_NE(element, nullptr) << id;
    // The field (576 pixels) and the wall right of it, up to the side panel.
    EXPECT_EQ(sheet(*level, "BMP_MapElement", element->slide.IDSlide).first, 592);
  }
  // The special weapon fires a spread of rockets, a class with a description of its own.
  ASSERT_TRUE(level->SeekItem("Classes_Weapons", "Fire_Alt"));
  gp::TGPWeaponStructure weapon;
  gp::reflect::ReadComponent(*level, weapon);
  EXPECT_EQ(weapon.IDFlyType, 0);
  EXPECT_GE(weapon.NumberOfStems, 2);
  EXPECT_NE(animations.FindObjectAnimations(&source, weapon.IDFlyClass), nullptr);
  gp::TOneCursor* cursor = animations.FindCursor(&source, 1);
  ASSERT_NE(cursor, nullptr);
  EXPECT_EQ(sheet(*main, "BMP_Cursors", cursor->IDClasse), std::make_pair(32, 32));
}

}  // namespace
