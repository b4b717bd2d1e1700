#pragma once
// The game's modal message box, drawn over the game window: a skinned picture ("Acr_MessageBox"
// of the main archive) whose shape is its stored region or the region built from its key colour,
// a title, a text, an optional picture and the Ok and Cancel buttons, placed by the "MsgPos"
// layout record by each control's Tag.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/data/bitmap.h"
#include "engine/util/geometry.h"

namespace gp {
class TGPResource;
}

namespace glendrix {

// Modal results.
inline constexpr int kResultNone = 0;
inline constexpr int kResultOk = 1;
inline constexpr int kResultCancel = 2;

// "MsgPos": 13 entries by Tag, each Left, Top, Width, Height.
inline constexpr int kMsgPosEntries = 13;
using TMsgPos = std::array<int32_t, kMsgPosEntries * 4>;

struct TMessageControl {
  std::string name;
  int tag = 0;
  gp::TRect bounds;  // left, top, right, bottom
  bool visible = true;
  bool enabled = true;
  gp::Picture picture;  // buttons and the message picture
};

class TDlg_GPMessage {
 public:
  // The form's own layout before "MsgPos" is applied (client area 433 x 318).
  TDlg_GPMessage();

  TMessageControl MessageImage, MessageText, MessageTitle, DB_Ok, DB_Cancel, VelkoraUrlLabel;
  std::string title, text;
  bool textCentred = false;
  int messageNumber = 0;
  gp::Picture background;
  std::vector<gp::TRect> region;  // the window's shape, in the form's coordinates
  int width = 433, height = 318;
  int left = 0, top = 0;  // on the game's screen (centred when shown)
  int result = kResultNone;
  bool firstUse = true;

  std::vector<TMessageControl*> Controls();
  // Every visible control with a Tag 0..12 takes its bounds from the record.
  void ApplyLayout(const TMsgPos& pos);
  // The form takes its picture's size and shape.
  void ApplyRegion();
  // Centres the form on a screen of that size.
  void Centre(int screenWidth, int screenHeight);

  // Input while it is shown: a press at a screen position (the enabled button under it closes
  // the box with its result; presses outside the shape do nothing), and keys (Enter is Ok,
  // Esc is Cancel, each when its button is enabled). True when the box closed.
  bool PressAt(int x, int y);
  bool Key(int virtualKey);
};

// What ShowGPMessage needs of the program: the modal loop and the game's cursor.
class IMessageBoxHost {
 public:
  virtual ~IMessageBoxHost() = default;
  // Shows the box until it closes (its result set); the game's timer hand-over is served
  // meanwhile.
  virtual void RunModal(TDlg_GPMessage& box) = 0;
  virtual void ShowGameCursor(bool shown) = 0;
  // The program ends (message 13 closes the game after its box).
  virtual void Terminate() = 0;
  virtual int ScreenWidth() const { return 800; }
  virtual int ScreenHeight() const { return 600; }
};

// `buttons`: -1 no button, bit 0 set Ok and Cancel, else Ok only. `image` < 0: no picture, else
// "MessageImage_<image>". The box is made on first use and kept in `box`. Returns the result (0
// when there is no background picture, then nothing is shown).
int ShowGPMessage(TDlg_GPMessage& box, IMessageBoxHost& host, const std::string& title, const std::string& text,
                  gp::TGPResource* archive, int buttons, int image, int messageNumber);

// The Ok and Cancel of the buttons argument.
void EnableButtons(TDlg_GPMessage& box, int buttons);

}  // namespace glendrix
