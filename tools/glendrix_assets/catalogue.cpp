#include "tools/glendrix_assets/catalogue.h"

#include <cstdio>

namespace glendrix_assets {

const char* const kStateNames[6] = {"Birth", "Quietness", "Work", "Move", "Attack", "Death"};

const std::vector<UnitClass>& Units() {
  static const std::vector<UnitClass> units = {
      // A new life's paddle and ball are born in state 1 and emerge (order 11): the paddle into its play
      // state, the held ball into state 2, which launches it with the ball's flight (order 4).
      {1, "Paddle", UnitArt::Paddle, 96, 18, 3, 1, 0x58a8ff, "", 6, 30, 1, 0, 0, 11, 0},
      {10, "Rocket", UnitArt::Rocket, 10, 22, 2, 1, 0xffa040, "", 12, 18, 0, 0, 6},
      {12, "Brick_Red", UnitArt::Brick, 64, 32, 1, 1, 0xe04848, "", 0, 0, 1, 50, 0},
      {13, "Brick_Orange", UnitArt::Brick, 64, 32, 1, 1, 0xf09030, "", 0, 0, 1, 60, 0},
      {14, "Brick_Yellow", UnitArt::Brick, 64, 32, 1, 1, 0xf0d840, "", 0, 0, 1, 70, 0},
      {15, "Brick_Green", UnitArt::Brick, 64, 32, 1, 1, 0x50c858, "", 0, 0, 1, 80, 0},
      {16, "Brick_Cyan", UnitArt::Brick, 64, 32, 2, 1, 0x40c8d8, "", 0, 0, 2, 100, 0},
      {17, "Brick_Blue", UnitArt::Brick, 64, 32, 2, 1, 0x4070e8, "", 0, 0, 2, 120, 0},
      {18, "Brick_Violet", UnitArt::Brick, 64, 32, 3, 1, 0xa058e0, "", 0, 0, 3, 150, 0},
      {19, "Brick_Silver", UnitArt::Brick, 64, 32, 4, 1, 0xb8c0cc, "", 0, 0, 4, 200, 0},
      {32, "Drifter_Orb", UnitArt::Drifter, 32, 32, 8, 1, 0xff70c0, "", 4, 8, 2, 300, 0},
      {33, "Drifter_Cube", UnitArt::Drifter, 32, 32, 8, 1, 0x70ffb0, "", 4, 9, 3, 400, 0},
      {34, "Drifter_Star", UnitArt::Drifter, 32, 32, 8, 1, 0xffe070, "", 5, 10, 4, 500, 0},
      {44, "Prize_Multiball", UnitArt::Prize, 40, 18, 4, 1, 0x40a0ff, "M", 3, 6, 1, 250, 0},
      {45, "Prize_Slow", UnitArt::Prize, 40, 18, 4, 1, 0x40d070, "S", 3, 6, 1, 150, 0},
      {46, "Prize_Wall", UnitArt::Prize, 40, 18, 4, 1, 0xd0a040, "W", 3, 6, 1, 150, 0},
      {47, "Prize_Sweep", UnitArt::Prize, 40, 18, 4, 1, 0xe05050, "X", 3, 6, 1, 200, 0},
      {48, "Prize_Power", UnitArt::Prize, 40, 18, 4, 1, 0xc060e0, "P", 3, 6, 1, 200, 0},
      {62, "Ball", UnitArt::Ball, 14, 14, 1, 3, 0xf0f4ff, "", 6, 20, 1, 0, 0, 11, 4},
      {112, "Brick_Stone", UnitArt::Stone, 64, 32, 1, 1, 0x808890, "", 0, 0, 256, 0, 0},
      {124, "Letter_G", UnitArt::Letter, 28, 28, 4, 1, 0xffd040, "G", 3, 6, 1, 500, 0},
      {125, "Letter_L", UnitArt::Letter, 28, 28, 4, 1, 0xffd040, "L", 3, 6, 1, 500, 0},
      {126, "Letter_E", UnitArt::Letter, 28, 28, 4, 1, 0xffd040, "E", 3, 6, 1, 500, 0},
      {127, "Letter_N", UnitArt::Letter, 28, 28, 4, 1, 0xffd040, "N", 3, 6, 1, 500, 0},
      {128, "Letter_D", UnitArt::Letter, 28, 28, 4, 1, 0xffd040, "D", 3, 6, 1, 500, 0},
      {129, "Letter_R", UnitArt::Letter, 28, 28, 4, 1, 0xffd040, "R", 3, 6, 1, 500, 0},
      {130, "Letter_X", UnitArt::Letter, 28, 28, 4, 1, 0xffd040, "X", 3, 6, 1, 500, 0},
  };
  return units;
}

const std::vector<WeaponClass>& Weapons() {
  static const std::vector<WeaponClass> weapons = {{8, "Fire_Alt", 10, 3, 20, 150}};
  return weapons;
}

const std::vector<EffectClass>& Effects() {
  static const std::vector<EffectClass> effects = {
      {1, "Hud_Text", EffectArt::Blank, 1, 1, 1, 0, ""},  // the HUD's text widgets draw no stamp
      {2, "Hud_NamePlate", EffectArt::NamePlate, 166, 50, 1, 0, ""},
      {3, "Fx_Flash", EffectArt::Flash, 48, 48, 6, 12, ""},
      {12, "Fx_Explosion", EffectArt::Explosion, 96, 96, 8, 24, ""},
      {16, "Fx_Wall", EffectArt::Wall, 96, 14, 4, 0, ""},  // 500 div 96 + 1 segments cover the 576-pixel field
      {17, "Hud_Gauge", EffectArt::Gauge, 170, 16, 10, 0, ""},
      {18, "Hud_Life", EffectArt::Life, 18, 18, 1, 0, ""},
      {19, "Hud_Letters", EffectArt::Letters, 22, 22, 7, 0, "GLENDRX"},
      {23, "Hud_Easy", EffectArt::Difficulty, 122, 40, 1, 0, "EASY"},
      {24, "Hud_Normal", EffectArt::Difficulty, 122, 40, 1, 0, "NORMAL"},
      {25, "Hud_Hard", EffectArt::Difficulty, 122, 40, 1, 0, "HARD"},
      {26, "Hud_Badge", EffectArt::Badge, 136, 18, 1, 0, "GLENDRIX"},
      {27, "Hud_ScorePlate", EffectArt::ScorePlate, 166, 24, 1, 0, ""},
  };
  return effects;
}

const std::vector<PanelClass>& Panels() {
  static const std::vector<PanelClass> panels = {
      {1, "Hud_Side", 592, 0, 208, 520},
      {2, "Hud_Lives", 592, 520, 208, 80},
      {3, "Hud_Top", 0, 0, 592, 24},
  };
  return panels;
}

const std::vector<ElementClass>& Elements() {
  static const std::vector<ElementClass> elements = {
      {1, "Back_Nebula", 0x1a1040, 0x060414},
      {2, "Back_Ocean", 0x08284a, 0x020a16},
      {3, "Back_Ember", 0x401408, 0x120402},
      {4, "Back_Forest", 0x0c3018, 0x020a04},
  };
  return elements;
}

const std::vector<CursorClass>& Cursors() {
  static const std::vector<CursorClass> cursors = {
      {1, "Arrow", "Cursor_Arrow", 1, 1},
      {2, "Hand", "Cursor_Hand", 8, 1},
  };
  return cursors;
}

const std::vector<FormPicture>& FormPictures() {
  static const std::vector<FormPicture> pictures = {
      // Screens and overlays.
      {"Form_Logo", PictureArt::Screen, 800, 600, "GLENDRIX", 0x3040a0},
      {"Form_Main", PictureArt::Screen, 800, 600, "GLENDRIX", 0x304080},
      {"Form_NewGames", PictureArt::Screen, 800, 600, "New game", 0x305070},
      {"Form_Options", PictureArt::Screen, 800, 600, "Options", 0x403070},
      {"Form_Help", PictureArt::Screen, 800, 600, "Help", 0x304060},
      {"Form_Load", PictureArt::Screen, 800, 600, "Load a game", 0x3a3060},
      {"Form_Credits", PictureArt::Screen, 800, 600, "Credits", 0x2a4060},
      {"Form_Message", PictureArt::Overlay, 480, 300, "", 0x283870},
      {"Form_Pause", PictureArt::Overlay, 360, 170, "PAUSE", 0x283870},
      {"Acr_MessageBox", PictureArt::Overlay, 433, 318, "", 0x283870},
      {"Acr_Panel_PreView", PictureArt::Slot, 260, 44, "", 0x101830},
      // Buttons: frames disabled, under the cursor, normal, pressed.
      {"Btn_NewGame", PictureArt::Button, 260, 44, "New game", 0x3868c8},
      {"Btn_LoadGame", PictureArt::Button, 260, 44, "Load game", 0x3868c8},
      {"Btn_Options", PictureArt::Button, 260, 44, "Options", 0x3868c8},
      {"Btn_Help", PictureArt::Button, 260, 44, "Help", 0x3868c8},
      {"Btn_Manual", PictureArt::Button, 260, 44, "Manual", 0x3868c8},
      {"Btn_Credits", PictureArt::Button, 260, 44, "Credits", 0x3868c8},
      {"Btn_About", PictureArt::Button, 260, 44, "About", 0x3868c8},
      {"Btn_HallOfGlory", PictureArt::Button, 260, 44, "Hall of glory", 0x3868c8},
      {"Btn_Update", PictureArt::Button, 260, 44, "Update", 0x3868c8},
      {"Btn_Exit", PictureArt::Button, 260, 44, "Exit", 0xc04848},
      {"Btn_Start", PictureArt::SmallButton, 160, 40, "Start", 0x38a060},
      {"Btn_Back", PictureArt::SmallButton, 160, 40, "Back", 0x3868c8},
      {"Btn_Ok", PictureArt::SmallButton, 160, 40, "OK", 0x38a060},
      {"Btn_Cancel", PictureArt::SmallButton, 160, 40, "Cancel", 0xc04848},
      {"Btn_Reset", PictureArt::SmallButton, 160, 40, "Defaults", 0x3868c8},
      {"Btn_Keys", PictureArt::SmallButton, 160, 40, "More", 0x3868c8},
      {"Btn_Continue", PictureArt::SmallButton, 160, 40, "Continue", 0x38a060},
      {"Btn_Message_Ok", PictureArt::SmallButton, 100, 36, "OK", 0x38a060},
      {"Btn_Message_Cancel", PictureArt::SmallButton, 100, 36, "Cancel", 0xc04848},
      {"Win_Button_Ok", PictureArt::SmallButton, 90, 34, "OK", 0x38a060},
      {"Win_Button_Cancel", PictureArt::SmallButton, 90, 34, "Cancel", 0xc04848},
      // Check boxes: disabled, under the cursor, normal, and ticked under the cursor and normal.
      {"Chk_Easy", PictureArt::CheckBox, 150, 30, "Easy", 0x50c070},
      {"Chk_Normal", PictureArt::CheckBox, 150, 30, "Normal", 0xe0c050},
      {"Chk_Hard", PictureArt::CheckBox, 150, 30, "Hard", 0xe05050},
      {"Chk_Sound", PictureArt::CheckBox, 220, 30, "Sound effects", 0x60a0ff},
      {"Chk_Music", PictureArt::CheckBox, 220, 30, "Music", 0x60a0ff},
      {"Chk_Mouse", PictureArt::CheckBox, 220, 30, "Mouse", 0x60a0ff},
      {"Chk_Joystick", PictureArt::CheckBox, 220, 30, "Joystick", 0x60a0ff},
      // Track bar segments: caps, middle and thumb in twelve frames.
      {"Trk_Volume", PictureArt::TrackBar, 24, 24, "", 0x60a0ff},
      // Message pictures by number.
      {"MessageImage_3", PictureArt::Icon, 96, 96, "GO", 0x40a0ff},  // every level's start
      {"MessageImage_8", PictureArt::Icon, 96, 96, "i", 0x60c0ff},
      {"MessageImage_9", PictureArt::Icon, 96, 96, "?", 0xe0c050},
      {"MessageImage_10", PictureArt::Icon, 96, 96, "?", 0xe05050},
      {"MessageImage_11", PictureArt::Icon, 96, 96, "!", 0xe05050},
      {"MessageImage_27", PictureArt::Icon, 96, 96, "+1", 0x50d070},
      // Medals 1..10 and ranks 1..19 by the names the game gives them.
      {"Score_stealer", PictureArt::Medal, 96, 96, "1", 0xf0c040},
      {"Crafty_paddle", PictureArt::Medal, 96, 96, "2", 0x58a8ff},
      {"Gilded_cannon-ball", PictureArt::Medal, 96, 96, "3", 0xe0b030},
      {"Fortunate_hunt", PictureArt::Medal, 96, 96, "4", 0x50c858},
      {"Thirst_for_life", PictureArt::Medal, 96, 96, "5", 0xe04848},
      {"Step_ahead", PictureArt::Medal, 96, 96, "6", 0x40c8d8},
      {"Famous_hunter", PictureArt::Medal, 96, 96, "7", 0xff70c0},
      {"Unique_fortune", PictureArt::Medal, 96, 96, "8", 0xa058e0},
      {"Clean_sheet", PictureArt::Medal, 96, 96, "9", 0xf0f4ff},
      {"Better_then_best", PictureArt::Medal, 96, 96, "10", 0xffd040},
      {"private", PictureArt::Rank, 96, 96, "1", 0x8090a0},
      {"corporal", PictureArt::Rank, 96, 96, "2", 0x8090a0},
      {"second_sergeant", PictureArt::Rank, 96, 96, "3", 0x8090a0},
      {"sergeant", PictureArt::Rank, 96, 96, "4", 0x8090a0},
      {"sergent-chief", PictureArt::Rank, 96, 96, "5", 0x8090a0},
      {"master_sergeant", PictureArt::Rank, 96, 96, "6", 0x8090a0},
      {"second_lieutenant", PictureArt::Rank, 96, 96, "7", 0xc0c8d0},
      {"first_lieutenant", PictureArt::Rank, 96, 96, "8", 0xc0c8d0},
      {"captain", PictureArt::Rank, 96, 96, "9", 0xc0c8d0},
      {"major", PictureArt::Rank, 96, 96, "10", 0xe0b030},
      {"lt_colonel", PictureArt::Rank, 96, 96, "11", 0xe0b030},
      {"colonel", PictureArt::Rank, 96, 96, "12", 0xe0b030},
      {"master_colonel", PictureArt::Rank, 96, 96, "13", 0xe0b030},
      {"brigadier_general", PictureArt::Rank, 96, 96, "14", 0xf0d060},
      {"major_general", PictureArt::Rank, 96, 96, "15", 0xf0d060},
      {"general", PictureArt::Rank, 96, 96, "16", 0xf0d060},
      {"general_of_the_rocket", PictureArt::Rank, 96, 96, "17", 0xffe080},
      {"marshal", PictureArt::Rank, 96, 96, "18", 0xffe080},
      {"generalissimo", PictureArt::Rank, 96, 96, "19", 0xfff0a0},
      // The empty saved-game slot.
      {"Save_Default", PictureArt::Plain, 160, 120, "empty", 0x202838},
  };
  return pictures;
}

namespace {
template <typename T>
std::vector<std::string> Padded(const std::vector<T>& table, const char* pattern) {
  int last = 0;
  for (const T& t : table) last = t.id > last ? t.id : last;
  std::vector<std::string> names;
  for (int id = 1; id <= last; ++id) {
    char fallback[32];
    std::snprintf(fallback, sizeof fallback, pattern, id);
    names.emplace_back(fallback);
    for (const T& t : table) {
      if (t.id == id) names.back() = t.name;
    }
  }
  return names;
}
}  // namespace

// Ids without art still get a name: class lists fill from their first entry, so a gap would
// move every later class.
std::vector<std::string> UnitNames() { return Padded(Units(), "Unit_%03d"); }
std::vector<std::string> EffectNames() { return Padded(Effects(), "Effect_%02d"); }

}  // namespace glendrix_assets
