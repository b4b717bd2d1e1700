#pragma once
// The game's screens and their controls: the title screen, the frame around the board with its
// panel, the main-screen buttons, the level textures and the bars.
#include "tools/winqor_assets/canvas.h"
#include "tools/winqor_assets/text.h"

namespace winqor_assets {

struct Fonts {
  FontFace* bold;       // DejaVu Sans Bold
  FontFace* condensed;  // DejaVu Sans Condensed Bold
};

enum class ButtonLook { kNormal, kPressed, kChosen };

// The main-screen buttons by their place on the frame.
enum class MainButton { kNewGame, kNormalMode, kTimedMode, kOptions, kQuit };

Canvas MakeTitleScreen(const Fonts& fonts);
Canvas MakeTitleBar();                    // the loading bar, 340 x 24
Canvas MakeFrame(const Fonts& fonts);     // 640 x 480, open over the board
Canvas MakeButtonFace(const Fonts& fonts, MainButton button, ButtonLook look);
Canvas MakeHintButton(const Fonts& fonts, bool lit);  // 53 x 73
Canvas MakeTimerBar();                    // the bonus bar, 340 x 25, white (tinted by the game)
Canvas MakeCheckerTextures();             // five pairs of 51 x 51 tiles, light (tinted by the game)

}  // namespace winqor_assets
