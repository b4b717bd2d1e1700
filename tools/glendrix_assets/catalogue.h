#pragma once
// The brick game's art tables: every class the archives name, with the size and frames of its
// pictures, and the pictures of the menus. The generator draws from these tables and writes the
// archive sources that list them, so a name is spelled in one place only.
#include <string>
#include <vector>

namespace glendrix_assets {

// Sound numbers are a group's base plus the event number; the bases, in the order the game's
// sound callback reads them: paddle, wanderers, paddle attachments, prizes, bricks, balls, interface.
inline constexpr int kSoundBases[7] = {10, 20, 30, 40, 50, 60, 0};

enum class UnitArt { Paddle, Brick, Stone, Ball, Prize, Letter, Drifter, Rocket };

struct UnitClass {
  int id;              // object class id, 1..166
  const char* name;    // its class name: item names of the level archive
  UnitArt art;
  int width, height;   // frame size
  int frames;          // frames in a row
  int rows;            // rows of frames
  unsigned colour;     // 0xRRGGBB
  const char* mark;    // letter or symbol drawn on prizes
  int minSpeed, maxSpeed, toughness, price;
  int defaultOrder;    // order kind its animations start (0: none; projectiles need their own)
  // The birth state's own order (11: it emerges into its play state when its frames have run)
  // and the order a held object flies with once launched from its held state (2).
  int birthOrder = 0;
  int heldOrder = 0;
};

enum class EffectArt { Blank, Flash, Explosion, Wall, Gauge, Life, Letters, NamePlate, ScorePlate, Difficulty, Badge };

struct EffectClass {
  int id;            // effect class id, 1..35
  const char* name;  // its class name and its sheet's name
  EffectArt art;
  int width, height, frames;
  int lifeTicks;     // TimeLifes
  const char* text;  // the words on a difficulty badge
};

struct PanelClass {
  int id;  // HUD panel class id, 1..120
  const char* name;
  int left, top, width, height;
};

struct ElementClass {
  int id;  // map element class id, 1..17
  const char* name;
  unsigned top, bottom;  // gradient of the background
};

struct CursorClass {
  int id;  // cursor class id, 1..20
  const char* name;
  const char* sheet;
  int hotX, hotY;
};

enum class PictureArt { Screen, Overlay, Button, SmallButton, CheckBox, TrackBar, Icon, Medal, Rank, Slot, Plain };

// A picture of the main archive's "BMP" collection (widget pictures by their Paint name).
struct FormPicture {
  const char* name;
  PictureArt art;
  int width, height;  // one frame
  const char* text;   // caption, title or symbol
  unsigned colour;
};

// A weapon class of "Classes_Weapons": the paddle's special weapon fires a spread of rockets.
struct WeaponClass {
  int id;            // weapon class id, 1..8
  const char* name;  // the engine's name of that class id
  int projectileClass, stems, spacing, delayTicks;
};

const std::vector<UnitClass>& Units();
const std::vector<WeaponClass>& Weapons();
const std::vector<EffectClass>& Effects();
const std::vector<PanelClass>& Panels();
const std::vector<ElementClass>& Elements();
const std::vector<CursorClass>& Cursors();
const std::vector<FormPicture>& FormPictures();

// The animation state names of object sheets, by IDCondition 1..6.
extern const char* const kStateNames[6];

// The name list of a class kind padded so that every id up to the largest used has a name.
std::vector<std::string> UnitNames();
std::vector<std::string> EffectNames();

}  // namespace glendrix_assets
