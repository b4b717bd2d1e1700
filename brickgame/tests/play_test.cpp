// The real "Classic" set played headless on the main form: the fake host and clock, the engine's
// seeded random numbers, and the paddle steered by the same key states a player holds.
#include <gtest/gtest.h>

#include <bitset>
#include <cstdlib>
#include <filesystem>

#include "brickgame/app/main_form.h"
#include "brickgame/tests/fake_host.h"
#include "engine/behaviour/shared_behaviour.h"
#include "engine/core/game_data.h"
#include "engine/draw/draw_device.h"
#include "engine/draw/surface.h"
#include "engine/data/bitmap.h"
#include "engine/objects/class_groups.h"
#include "engine/objects/game_object.h"
#include "engine/objects/general_object.h"
#include "engine/objects/kind_flags.h"
#include "engine/util/random.h"
#include "engine/widgets/interface_widget.h"
#include "engine/widgets/label.h"
#include "engine/widgets/text.h"
#include "engine/world/nation.h"
#include "platform/keys.h"
#include "tools/winqor_assets/canvas.h"

// The Training set's HUD installs system fonts: fontconfig keeps its own caches to the end.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace glendrix {
namespace {

namespace fs = std::filesystem;
using testing::FakeHost;

class PlayFixture {
 public:
  explicit PlayFixture(uint32_t seed) : random_(seed), scoped_(random_) {
    host.CopyBuiltResources({"Glendrix.gpr", "Classic.lv", "Classic.gpr", "Training.lv", "Training.gpr"});
    form = std::make_unique<TDlg_Glendrix>(host);
  }
  ~PlayFixture() { form.reset(); }

  gp::TGPKernel* Kernel() const { return form->Kernel(); }
  void Tick() {
    host.clock.Advance(22);
    Kernel()->Tick();
    ++ticks;
  }
  std::string ActiveForm() const {
    gp::TGPStructure* f = Kernel()->ActiveForm();
    return f != nullptr ? f->Name() : std::string();
  }
  // Logo, main panel, then the first level of the set.
  void StartClassic() { StartSet("Classic.lv"); }
  void StartSet(const std::string& set) {
    form->FormCreate();
    form->FormShow();
    ASSERT_NE(Kernel(), nullptr);
    for (int i = 0; i < 3000 && ActiveForm() != "MainPanel"; ++i) Tick();
    Kernel()->HideControl("MainPanel");
    Tick();
    Kernel()->DoCreateGames(host.ProgramFolder() + "Resource/" + set);
    form->Game()->Flow().StartLevel(0, true);
  }
  int Variable(gp::TGPField* field) const { return VariableValue(field); }
  int Level() const { return Variable(Kernel()->Variables().refs.fd_Level); }
  int Lives() const { return Variable(Kernel()->Variables().refs.fd_Life); }

  // Holds the arrow key that brings the paddle's centre under `targetX`, none within `slack`.
  void SteerTowards(int targetX, int slack) {
    gp::TGPObject* paddle = gp::KernelPaddle(Kernel());
    const int centre = paddle != nullptr ? paddle->GetX() + paddle->HalfWidth() : targetX;
    Press(platform::vk::Left, targetX < centre - slack);
    Press(platform::vk::Right, targetX > centre + slack);
  }
  // A key held or let go through the window's key events.
  void Press(int key, bool held) {
    if (held == held_[static_cast<size_t>(key)]) return;
    held_[static_cast<size_t>(key)] = held;
    if (held) {
      form->FormKeyDown(static_cast<uint16_t>(key), 0);
    } else {
      form->FormKeyUp(static_cast<uint16_t>(key));
    }
  }
  // Clicks the widget of the active form with the cursor, as a player does: the cursor over its
  // centre, the mouse button down, and the frames that draw it take the click.
  bool ClickOnActiveForm(const std::string& name) {
    Tick();  // a form takes its place on the screen when it first draws
    auto* widget = dynamic_cast<gp::TGPInterface*>(Find(Kernel()->ActiveForm(), name));
    if (widget == nullptr) return false;
    const gp::TPoint p = widget->GetScreenPos();
    Kernel()->SetMouseX(p.x + widget->PatternWidth() / 2);
    Kernel()->SetMouseY(p.y + widget->PatternHeight() / 2);
    Tick();
    form->DXDrawGPMouseDown();
    for (int i = 0; i < 3; ++i) Tick();
    form->FormMouseUp();
    return true;
  }
  static gp::TGPStructure* Find(gp::TGPStructure* s, const std::string& name) {
    if (s == nullptr) return nullptr;
    if (s->Name() == name) return s;
    for (int i = 0; i < s->GetChildCount(); ++i)
      if (gp::TGPStructure* found = Find(s->GetChild(i), name)) return found;
    return nullptr;
  }

  // The ball the paddle should go for: the lowest one still falling.
  gp::TGPObject* BallToFollow() const {
    gp::TGPNation* balls = gp::FindNation(Kernel(), gp::kNationBalls);
    if (balls == nullptr) return nullptr;
    gp::TGPObject* best = nullptr;
    for (gp::TGPObject* b : balls->Objects().Raw()) {
      if (b->Killed()) continue;
      if (best == nullptr || b->GetY() > best->GetY()) best = b;
    }
    return best;
  }

  // Writes the back buffer as a PNG into $GLENDRIX_SCREENSHOTS, when it is set.
  void Screenshot(const std::string& name) const {
    const char* folder = std::getenv("GLENDRIX_SCREENSHOTS");
    if (folder == nullptr || *folder == 0 || form->Draw() == nullptr || form->Draw()->BackSurface() == nullptr) return;
    const gp::Picture p = form->Draw()->BackSurface()->ToPicture();
    winqor_assets::Canvas canvas(p.width, p.height);
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) {
        const uint32_t c = p.At(x, y);
        canvas.At(x, y) = winqor_assets::Rgb8((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
      }
    fs::create_directories(folder);
    winqor_assets::WritePng((fs::path(folder) / (name + ".png")).string(), canvas);
  }

  FakeHost host;
  std::unique_ptr<TDlg_Glendrix> form;
  int ticks = 0;

 private:
  std::bitset<256> held_;
  gp::SeededRandom random_;
  gp::ScopedRandom scoped_;
};

// One step of play: a message on the screen is confirmed with its Ok button; a held ball is
// launched with Space; otherwise the paddle goes under the ball the player follows (or, when
// `miss`, away from it).
void PlayStep(PlayFixture& f, bool miss) {
  if (f.ActiveForm() == "MessageBox") {
    f.SteerTowards(0, 1000);
    f.Press(platform::vk::Space, false);
    ASSERT_TRUE(f.ClickOnActiveForm("Ok_Message"));
    return;
  }
  gp::TGPObject* paddle = gp::KernelPaddle(f.Kernel());
  const bool held = paddle != nullptr && !paddle->Held().empty();
  f.Press(platform::vk::Space, held && f.ticks % 8 == 0);
  gp::TGPObject* ball = f.BallToFollow();
  if (ball == nullptr || held) {
    f.SteerTowards(300, 6);
  } else if (miss) {
    f.SteerTowards(ball->GetX() < 288 ? 560 : 20, 6);
  } else {
    f.SteerTowards(ball->GetX() + ball->HalfWidth(), 6);
  }
  f.Tick();
}

// Space tapped for one step: the paddle's held ball leaves it, flying by its order 4, up and
// away (how steeply depends on where on the paddle it sat).
void LaunchAndExpectFlight(PlayFixture& f, gp::TGPObject* paddle, gp::TGPObject* ball) {
  f.Press(platform::vk::Space, true);
  f.Tick();
  f.Press(platform::vk::Space, false);
  EXPECT_TRUE(paddle->Held().empty());
  ASSERT_NE(ball->CurrentOrder(), nullptr);
  EXPECT_EQ(ball->CurrentOrder()->kind, 4);
  const int x = ball->GetX(), y = ball->GetY();
  for (int i = 0; i < 10; ++i) f.Tick();
  EXPECT_LT(ball->GetY(), y) << "the launched ball does not fly";
  EXPECT_GT(std::abs(ball->GetX() - x) + (y - ball->GetY()), 20) << "the launched ball does not fly";
}

int Score(PlayFixture& f) { return f.Variable(f.Kernel()->Variables().refs.fd_Count); }

TEST(PlayThrough, TheFirstLevelIsClearedTheNextStandsAndTheGameEndsWhenTheLivesRunOut) {
  PlayFixture f(6);
  f.StartClassic();
  gp::TGPKernel* kernel = f.Kernel();
  ASSERT_EQ(kernel->State(), gp::kStatePlay);
  ASSERT_EQ(f.Level(), 0);
  const gp::TGPNation* bricks = gp::FindNation(kernel, gp::kNationBricks);
  ASSERT_NE(bricks, nullptr);
  const size_t firstBricks = bricks->Objects().Raw().size();
  EXPECT_GT(firstBricks, 20u);
  for (int i = 0; i < 20; ++i) f.Tick();
  f.Screenshot("level_1_start");

  // The first level: every brick breaks, the score grows, and no life is lost.
  size_t mostPrizes = 0, mostBalls = 0;
  bool wallShown = false;
  while (f.ticks < 40000 && f.Level() == 0) {
    PlayStep(f, false);
    if (f.ticks == 1200) f.Screenshot("level_1_play");
    const size_t balls = gp::FindNation(kernel, gp::kNationBalls)->Objects().Raw().size();
    if (mostBalls < 3 && balls >= 3) f.Screenshot("level_1_multiball");
    mostBalls = std::max(mostBalls, balls);
    mostPrizes = std::max(mostPrizes, gp::FindNation(kernel, gp::kNationPrizes)->Objects().Raw().size());
    if (!wallShown && gp::MapHasKind(kernel, gp::kKindBottomWall) && gp::BehaviourState().bottomWallCounter > 20) {
      wallShown = true;
      f.Screenshot("level_1_wall");
    }
  }
  ASSERT_EQ(f.Level(), 1) << "the first level was not cleared in " << f.ticks << " steps";
  EXPECT_EQ(f.Lives(), 5);
  EXPECT_GT(Score(f), 0);
  // On the way bricks dropped prizes (which of them are caught depends on the play).
  EXPECT_GT(mostPrizes, 0u);

  // The next level stands: its message, then play with a ball held on the paddle.
  for (int i = 0; i < 5 && f.ActiveForm() != "MessageBox"; ++i) f.Tick();
  f.Tick();
  f.Screenshot("level_2_message");
  ASSERT_TRUE(f.ClickOnActiveForm("Ok_Message"));
  EXPECT_EQ(f.ActiveForm(), "");
  EXPECT_EQ(kernel->State(), gp::kStatePlay);
  EXPECT_EQ(f.Level(), 1);
  EXPECT_GT(bricks->Objects().Raw().size(), 0u);
  gp::TGPObject* paddle = gp::KernelPaddle(kernel);
  ASSERT_NE(paddle, nullptr);
  EXPECT_EQ(paddle->Held().size(), 1u);
  for (int i = 0; i < 200; ++i) PlayStep(f, false);
  f.Screenshot("level_2_play");

  // Nobody catches the ball any more: each lost ball costs a life and a new one comes held on
  // a new paddle, until the last life ends the game and the main panel returns.
  int lives = f.Lives();
  int newLives = 0;
  const int start = f.ticks;
  while (f.ticks - start < 60000 && f.form->Game()->Session().gameRunning) {
    PlayStep(f, true);
    if (f.Lives() < lives) {
      lives = f.Lives();
      if (lives > 0) {
        // The countdown, then the new life's paddle and ball.
        for (int i = 0; i < 120 && kernel->State() != gp::kStatePlay; ++i) f.Tick();
        paddle = gp::KernelPaddle(kernel);
        ASSERT_NE(paddle, nullptr);
        for (int i = 0; i < 30; ++i) f.Tick();
        EXPECT_EQ(paddle->AnimationCondition(), 4) << "the new paddle is not in play";
        ASSERT_EQ(paddle->Held().size(), 1u);
        gp::TGPObject* ball = paddle->Held()[0];
        // The held ball slides with the paddle and leaves it when launched.
        const int x = ball->GetX();
        const int away = paddle->GetX() + paddle->HalfWidth() < 288 ? 560 : 20;
        for (int i = 0; i < 10; ++i) {
          f.SteerTowards(away, 0);
          f.Tick();
        }
        EXPECT_NE(ball->GetX(), x) << "the held ball does not follow the paddle";
        f.SteerTowards(0, 1000);
        LaunchAndExpectFlight(f, paddle, ball);
        ++newLives;
      }
    }
  }
  EXPECT_FALSE(f.form->Game()->Session().gameRunning) << "the game did not end";
  EXPECT_LE(f.Lives(), 0);
  EXPECT_EQ(newLives, 4);
  for (int i = 0; i < 50; ++i) f.Tick();
  EXPECT_EQ(f.ActiveForm(), "MainPanel");
  f.Screenshot("main_panel");
}

// In play every pixel of the screen is drawn each frame: the field, the wall beside it and the
// HUD panels leave no strip where an earlier screen (the menu) would show through; and the HUD's
// texts show, in the built-in layout ("Classic") and in a described one ("Training").
TEST(PlayThrough, EveryPixelOfTheScreenIsDrawnInPlayAndTheHudTextsShow) {
  for (const char* set : {"Classic.lv", "Training.lv"}) {
    PlayFixture f(3);
    f.StartSet(set);
    for (int i = 0; i < 5; ++i) f.Tick();
    gp::TDirectDrawSurface* back = f.form->Draw()->BackSurface();
    ASSERT_NE(back, nullptr);
    back->Fill(back->ColorMatch(gp::RGBColor(255, 0, 255)));
    f.Tick();
    f.Screenshot(std::string(set) == "Classic.lv" ? "hud_classic" : "hud_training");
    const gp::Picture p = back->ToPicture();
    int left = 0;
    for (uint32_t pixel : p.pixels) left += pixel == 0xFF00FF ? 1 : 0;
    EXPECT_EQ(left, 0) << set;
    // The player's name in its plate (not covered by the plate's stamp) and the score in its box.
    auto bright = [&](int x0, int y0, int x1, int y1) {
      int n = 0;
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
          const uint32_t c = p.At(x, y);
          n += ((c >> 16) & 0xFF) > 160 || ((c >> 8) & 0xFF) > 160 ? 1 : 0;
        }
      return n;
    };
    EXPECT_GT(bright(620, 55, 780, 95), 50) << set << ": no player's name";
    EXPECT_GT(bright(640, 185, 772, 205), 10) << set << ": no score";
  }
}

// A lost ball: after the countdown a new paddle is born and comes into play, and its held ball
// slides with it and flies when launched (the new life's birth states emerge into play).
TEST(PlayThrough, ANewLifeBringsAPaddleInPlayWithABallThatFollowsAndLaunches) {
  PlayFixture f(7);
  f.StartClassic();
  gp::TGPKernel* kernel = f.Kernel();
  f.form->Game()->Rules().BallLost();
  EXPECT_EQ(f.Lives(), 4);
  EXPECT_EQ(kernel->State(), gp::kStateCountdown);
  for (int i = 0; i < 120 && kernel->State() != gp::kStatePlay; ++i) f.Tick();
  ASSERT_EQ(kernel->State(), gp::kStatePlay);
  for (int i = 0; i < 30; ++i) f.Tick();
  gp::TGPObject* paddle = gp::KernelPaddle(kernel);
  ASSERT_NE(paddle, nullptr);
  EXPECT_EQ(paddle->AnimationCondition(), 4);
  ASSERT_EQ(paddle->Held().size(), 1u);
  gp::TGPObject* ball = paddle->Held()[0];
  EXPECT_EQ(ball->AnimationCondition(), 2);
  const int paddleX = paddle->GetX(), ballX = ball->GetX();
  for (int i = 0; i < 15; ++i) {
    f.SteerTowards(0, 0);
    f.Tick();
  }
  f.SteerTowards(0, 1000);
  EXPECT_LT(paddle->GetX(), paddleX);
  EXPECT_LT(ball->GetX(), ballX);
  LaunchAndExpectFlight(f, paddle, ball);
}

// A paddle that catches (kind flag 8, a prize's effect) holds the ball it meets; launched again,
// the ball flies off (its held state starts the ball's flight).
TEST(PlayThrough, ACaughtBallIsHeldAndFliesAgainWhenLaunched) {
  PlayFixture f(9);
  f.StartClassic();
  gp::TGPKernel* kernel = f.Kernel();
  gp::TGPObject* paddle = gp::KernelPaddle(kernel);
  ASSERT_NE(paddle, nullptr);
  gp::TGPObject* ball = paddle->Held().at(0);
  f.Press(platform::vk::Space, true);
  f.Tick();
  f.Press(platform::vk::Space, false);
  ASSERT_TRUE(paddle->Held().empty());
  paddle->SetKind(gp::kKindCatch);
  for (int i = 0; i < 3000 && paddle->Held().empty(); ++i) {
    f.SteerTowards(ball->GetX() + ball->HalfWidth(), 4);
    f.Tick();
  }
  ASSERT_EQ(paddle->Held().size(), 1u) << "the ball was not caught";
  EXPECT_EQ(paddle->Held()[0], ball);
  EXPECT_EQ(ball->AnimationCondition(), 2);
  f.SteerTowards(0, 1000);
  for (int i = 0; i < 10; ++i) f.Tick();
  EXPECT_LE(ball->GetY(), paddle->GetY());
  LaunchAndExpectFlight(f, paddle, ball);
}

// The message of the next level closes with its Ok button, clicked with the cursor, and play
// goes on.
TEST(PlayThrough, TheNextLevelsMessageClosesWithItsOkButton) {
  PlayFixture f(11);
  f.StartClassic();
  gp::TGPKernel* kernel = f.Kernel();
  for (int i = 0; i < 20; ++i) f.Tick();
  f.form->Game()->Rules().LevelCleared();
  for (int i = 0; i < 5 && f.ActiveForm() != "MessageBox"; ++i) f.Tick();
  ASSERT_EQ(f.ActiveForm(), "MessageBox");
  EXPECT_EQ(f.Level(), 1);
  EXPECT_EQ(kernel->State(), gp::kStateFormsOverGame);
  ASSERT_TRUE(f.ClickOnActiveForm("Ok_Message"));
  EXPECT_EQ(f.ActiveForm(), "");
  EXPECT_EQ(kernel->State(), gp::kStatePlay);
}

// The special weapon: with its gauge full, Shift fires a volley of rockets through the weapon
// pool; five shots in a level earn the medal of the gilded cannon-ball when the level is done.
TEST(PlayThrough, SpecialWeaponShotsAreFiredFromAFullGaugeAndCountForTheMedal) {
  PlayFixture f(5);
  f.StartClassic();
  f.form->Game()->Flow().StartLevel(1, true);  // the first level gives no bonus
  gp::TGPKernel* kernel = f.Kernel();
  // A weapon fires at most once in its class's delay (150 steps for the rockets); charging the
  // gauge takes 600, so in play the delay never holds a shot back.
  const int delay = 160;
  for (int i = 0; i < delay; ++i) f.Tick();
  const gp::TGPGeneralObject* paddle = gp::KernelPaddle(kernel)->General();
  ASSERT_EQ(paddle->WeaponAt(paddle->CurrentWeapon), 8);  // the special weapon
  gp::TGPField* gauge = kernel->Variables().refs.fd_Count_1;
  const int maximum = f.form->Game()->Session().level.gaugeMax;
  auto rockets = [&] {
    int n = 0;
    for (int key : {gp::kNationPaddle, gp::kNationSpecial})
      if (gp::TGPNation* nation = gp::FindNation(kernel, key))
        for (gp::TGPObject* o : nation->Objects().Raw()) n += o->ClassId() == 10 && !o->Killed() ? 1 : 0;
    return n;
  };
  for (int shot = 1; shot <= 5; ++shot) {
    gauge->SetValue(maximum - 1);
    gp::BehaviourState().ballReturned = true;
    f.Press(platform::vk::Shift, true);
    f.Tick();
    EXPECT_EQ(f.Variable(gauge), maximum);
    f.Tick();
    EXPECT_EQ(f.Variable(gauge), 0);
    f.Press(platform::vk::Shift, false);
    EXPECT_GT(rockets(), 0) << "shot " << shot;
    EXPECT_EQ(f.form->Game()->Session().stats.specialShotsThisLevel, shot);
    for (int i = 0; i < delay; ++i) f.Tick();
  }
  f.form->Game()->Rules().LevelCleared();
  for (int i = 0; i < 5 && f.ActiveForm() != "MessageBox"; ++i) f.Tick();
  f.Tick();
  f.Screenshot("medal_message");
  auto* text = dynamic_cast<gp::TGPLabel*>(PlayFixture::Find(kernel->ActiveForm(), "Ed_Text"));
  ASSERT_NE(text, nullptr);
  EXPECT_NE(text->Text().find("Gilded cannon-ball"), std::string::npos) << text->Text();
  EXPECT_EQ(f.form->Game()->Session().stats.specialShotsThisLevel, 0);
}

}  // namespace
}  // namespace glendrix
