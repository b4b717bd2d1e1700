#include <SDL.h>
#include <gtest/gtest.h>

#include "framework/app/sdl_input.h"
#include "framework/widgets/widget.h"
#include "framework/widgets/widget_manager.h"
#include "test_app.h"

namespace {

using Vexa::InputKind;
using Vexa::InputRecord;

SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  return e;
}

std::vector<std::pair<InputKind, uint32_t>> Translate(const SDL_Event& e) {
  std::vector<std::pair<InputKind, uint32_t>> out;
  for (const InputRecord& r : Vexa::TranslateSdlEvent(e, 1).records) out.emplace_back(r.kind, r.wParam);
  return out;
}

TEST(SdlInput, KeysBecomeVirtualKeysAndTheCharactersWindowsWouldSend) {
  using V = std::vector<std::pair<InputKind, uint32_t>>;
  struct Case {
    const char* what;
    SDL_Event event;
    V records;
  } cases[] = {
      {"letter", Key(SDL_KEYDOWN, SDLK_a), V{{InputKind::KeyDown, 65}}},
      {"key up", Key(SDL_KEYUP, SDLK_LEFT), V{{InputKind::KeyUp, 37}}},
      {"backspace", Key(SDL_KEYDOWN, SDLK_BACKSPACE), V{{InputKind::KeyDown, 8}, {InputKind::Char, 8}}},
      {"tab", Key(SDL_KEYDOWN, SDLK_TAB), V{{InputKind::KeyDown, 9}, {InputKind::Char, 9}}},
      {"enter", Key(SDL_KEYDOWN, SDLK_RETURN), V{{InputKind::KeyDown, 13}, {InputKind::Char, 13}}},
      {"escape", Key(SDL_KEYDOWN, SDLK_ESCAPE), V{{InputKind::KeyDown, 27}, {InputKind::Char, 27}}},
      {"ctrl+c", Key(SDL_KEYDOWN, SDLK_c, KMOD_LCTRL), V{{InputKind::KeyDown, 67}, {InputKind::Char, 3}}},
      {"ctrl+v", Key(SDL_KEYDOWN, SDLK_v, KMOD_RCTRL), V{{InputKind::KeyDown, 86}, {InputKind::Char, 22}}},
      {"ctrl+x", Key(SDL_KEYDOWN, SDLK_x, KMOD_LCTRL), V{{InputKind::KeyDown, 88}, {InputKind::Char, 24}}},
      {"ctrl+z", Key(SDL_KEYDOWN, SDLK_z, KMOD_LCTRL), V{{InputKind::KeyDown, 90}, {InputKind::Char, 26}}},
      {"shift", Key(SDL_KEYDOWN, SDLK_RSHIFT), V{{InputKind::KeyDown, 16}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Translate(c.event), c.records) << c.what;

  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "é€");
  EXPECT_EQ(Translate(text), (V{{InputKind::Char, 0xE9}, {InputKind::Char, 0x80}})) << "code page 1252";

  auto altEnter = Vexa::TranslateSdlEvent(Key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT), 1);
  EXPECT_TRUE(altEnter.altEnter);
  EXPECT_TRUE(altEnter.records.empty()) << "Alt+Enter never reaches the widgets";
}

TEST(SdlInput, MouseAndWindowEvents) {
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 10;
  move.motion.y = 20;
  move.motion.state = SDL_BUTTON_RMASK;
  auto records = Vexa::TranslateSdlEvent(move, 1).records;
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].wParam, 0u) << "only the left button makes a move a drag";
  move.motion.state = SDL_BUTTON_LMASK;
  EXPECT_EQ(Vexa::TranslateSdlEvent(move, 1).records[0].wParam, InputRecord::kButtonLeft);

  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_RIGHT;
  press.button.clicks = 2;
  EXPECT_EQ(Vexa::TranslateSdlEvent(press, 1).records[0].kind, InputKind::RButtonDown);

  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.windowID = 1;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  EXPECT_EQ(Vexa::TranslateSdlEvent(close, 1).records[0].kind, InputKind::Close);
  close.window.windowID = 2;
  EXPECT_TRUE(Vexa::TranslateSdlEvent(close, 1).records.empty()) << "another window's event";
}

// Writes what the widget manager hands it.
class Recorder : public Vexa::Widget {
 public:
  void MouseDown(int x, int y, int clicks) override {
    Widget::MouseDown(x, y, clicks);
    log.push_back("down " + std::to_string(clicks));
  }
  void MouseMove(int, int) override { log.push_back("move"); }
  void MoveWhilePressed(int, int) override { log.push_back("drag"); }
  void KeyDown(int key) override { log.push_back("key " + std::to_string(key)); }
  void KeyChar(char c) override { log.push_back(std::string("char ") + c); }
  std::vector<std::string> log;
};

TEST(DrainInputQueue, RoutesRecordsToTheWidgets) {
  TempDir dir;
  TestApp app(dir.path());
  app.Init();
  app.LoopRunning() = true;
  Recorder widget;
  widget.Resize(0, 0, 100, 100);
  app.GetWidgetManager()->AddWidget(&widget);
  app.GetWidgetManager()->SetFocus(&widget);
  auto queue = [&](InputKind kind, uint32_t wParam = 0, int x = 10, int y = 10) {
    InputRecord r;
    r.kind = kind;
    r.wParam = wParam;
    r.x = x;
    r.y = y;
    app.QueueInput(r);
  };
  queue(InputKind::RButtonDown);
  queue(InputKind::RButtonUp);
  queue(InputKind::MouseMove, 0);                         // right button held: a plain move
  queue(InputKind::MouseMove, InputRecord::kButtonLeft);  // left held: a drag, even without a press
  queue(InputKind::KeyDown, 16);
  queue(InputKind::Char, 'q');
  app.DrainInputQueue();
  EXPECT_EQ(widget.log, (std::vector<std::string>{"move", "down -1", "move", "move", "key 16", "char q"}));
  EXPECT_TRUE(app.GetWidgetManager()->IsKeyDown(16));

  queue(InputKind::ActivateApp, 0);
  app.Active() = false;
  app.DrainInputQueue();
  EXPECT_FALSE(app.GetWidgetManager()->IsKeyDown(16)) << "no stuck Shift after the focus went away";

  queue(InputKind::Close);
  app.DrainInputQueue();
  EXPECT_TRUE(app.IsShutDown());
  app.GetWidgetManager()->RemoveWidget(&widget);
}

}  // namespace
