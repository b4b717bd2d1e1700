#include "ratgame/game.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "temp_folder.h"
#include "ratgame/tests/fake_host.h"
#include "ratgame/tests/scripted_random.h"

namespace quirapo {
namespace {

class GameTest : public ::testing::Test {
 protected:
  GameTest() : clock(5'000'000), game(clock, random, host, RecordsFile(dir / "highrat.dat")) { game.Load(); }

  GameState& s() { return game.mutableState(); }
  void Second() {
    clock.Advance(1000);
    game.GeralTick();
  }
  // Ends phase 1 on the clock, leaves the shop and runs the Timer1 tick that starts phase 2.
  void ToPhase2(int entered) {
    s().enteredCount = entered;
    clock.Advance(180'000);
    game.GeralTick();
    game.LeaveShop();
    game.Timer1Tick();
  }

  TempFolder dir;
  platform::FakeClock clock;
  ScriptedRandom random;
  FakeHost host;
  Game game;
};

TEST_F(GameTest, PhaseOneStart) {
  const GameState& st = game.state();
  EXPECT_EQ(st.phase, 1);
  EXPECT_TRUE(st.running);
  EXPECT_TRUE(st.gameTimersOn);
  EXPECT_FALSE(st.bonusTimerOn);
  EXPECT_EQ(st.money, 10);
  EXPECT_EQ(st.ammo, 100);
  EXPECT_EQ(st.label1, "180");
  EXPECT_EQ(st.label2, "0");
  EXPECT_EQ(st.label3, "0");
  EXPECT_EQ(st.label4, "100");
  EXPECT_EQ(st.label11, "10");
  EXPECT_TRUE(st.enteredVisible);
  EXPECT_FALSE(st.image3Visible);
  EXPECT_EQ(st.background, Background::Outside);
  EXPECT_EQ(st.picture1.left, 0);
  EXPECT_EQ(st.picture1.top, 3300);
  EXPECT_EQ(st.picture1.width, 2350);
  EXPECT_EQ(st.picture2.left, 7250);
  EXPECT_EQ(st.picture2.width, 1890);
  for (const Rat& rat : st.rats) {
    EXPECT_EQ(rat.state, 1);
    EXPECT_EQ(rat.left, 615);
    EXPECT_EQ(rat.top, 0);
    EXPECT_EQ(rat.speed, 40);
    EXPECT_EQ(rat.picture, RatPicture::Vivo);
  }
  EXPECT_TRUE(st.recordsLoaded);
  EXPECT_EQ(platform::ReadWholeFile(dir / "highrat.dat"), FormatRecords(RecordTable::Fresh()));
}

TEST_F(GameTest, RunningRatsMoveAndRatOneEntersAtTheRight) {
  s().rats[0].decided = s().rats[1].decided = true;
  game.Rat1TimerTick();
  game.Rat2TimerTick();
  EXPECT_EQ(game.state().rats[0].left, 655);
  EXPECT_EQ(game.state().rats[1].left, 655);
  // 2350 is the strip's width: the step that passes it ends the run.
  while (game.state().rats[0].state == 1) game.Rat1TimerTick();
  EXPECT_EQ(game.state().rats[0].left, 2375);
  EXPECT_EQ(game.state().enteredCount, 1);
  EXPECT_EQ(game.state().label3, "1");
}

// One step of a rat from a given position, with the one random draw of 600 it may take.
struct StepCase {
  const char* what;
  int rat;
  int phase;
  int state;
  int left;
  bool decided;
  int draw;  // 0: no draw expected
  int wantState;
  int wantLeft;
  RatPicture wantPicture;
  bool wantPaused;
  int wantAfterPause;
  int wantEntered;
};

TEST_F(GameTest, RatStepTable) {
  using P = RatPicture;
  // Rat 1's strip is 2350 wide: inside from the right turn is left < 1735, near the right entry
  // 1735 < left < 2145. Running right, "partly in" is -410 < left < 0.
  const StepCase cases[] = {
      {"right, partly in, r 4 backs out", 0, 1, 1, -449, false, 4, 2, -409, P::Vivo, false, 0, 0},
      {"right, at -410 exactly no turn", 0, 1, 1, -450, false, 4, 1, -410, P::Vivo, false, 0, 0},
      {"right, partly in, r 5 no turn", 0, 1, 1, -449, false, 5, 1, -409, P::Vivo, false, 0, 0},
      {"right, partly in, r 2 backs out and pauses", 0, 1, 1, -449, false, 2, 2, -409, P::Vivo, true, 0, 0},
      {"right, at 0 exactly neither", 0, 1, 1, -40, false, 7, 1, 0, P::Vivo, false, 0, 0},
      {"right, inside, r 6 turns to volta", 0, 1, 1, 100, false, 6, 2, 140, P::Volta, false, 0, 0},
      {"right, inside, r 7 pauses then volta", 0, 1, 1, 100, false, 7, 2, 140, P::Vivo, true, 1, 0},
      {"right, inside, r 9 turns", 0, 1, 1, 100, false, 9, 2, 140, P::Volta, false, 0, 0},
      {"right, inside, r 10 no turn", 0, 1, 1, 100, false, 10, 1, 140, P::Vivo, false, 0, 0},
      {"right, inside, r 4 no turn", 0, 1, 1, 100, false, 4, 1, 140, P::Vivo, false, 0, 0},
      {"right, decided draws nothing", 0, 1, 1, 100, true, 0, 1, 140, P::Vivo, false, 0, 0},
      {"left, near entry, r 3 backs out", 0, 1, 2, 2184, false, 3, 1, 2144, P::Volta, false, 0, 0},
      {"left, at 2145 exactly no turn", 0, 1, 2, 2185, false, 3, 2, 2145, P::Volta, false, 0, 0},
      {"left, at 1735 exactly neither", 0, 1, 2, 1775, false, 3, 2, 1735, P::Volta, false, 0, 0},
      {"left, near entry, r 2 pauses", 0, 1, 2, 1776, false, 2, 1, 1736, P::Volta, true, 0, 0},
      {"left, inside, r 8 turns to vivo", 0, 1, 2, 1774, false, 8, 1, 1734, P::Vivo, false, 0, 0},
      {"left, inside, r 7 pauses then vivo", 0, 1, 2, 1774, false, 7, 1, 1734, P::Volta, true, 2, 0},
      {"rat 1 out at the right enters", 0, 1, 1, 2311, true, 0, 0, 2351, P::Vivo, false, 0, 1},
      {"rat 1 at the right edge stays", 0, 1, 1, 2310, true, 0, 1, 2350, P::Vivo, false, 0, 0},
      {"rat 1 out at the left does not enter", 0, 1, 2, -576, true, 0, 0, -616, P::Volta, false, 0, 0},
      {"rat 2 out at the left enters", 1, 1, 2, -576, true, 0, 0, -616, P::Volta, false, 0, 1},
      {"rat 2 at the left edge stays", 1, 1, 2, -575, true, 0, 2, -615, P::Volta, false, 0, 0},
      {"rat 2 out at the right does not enter", 1, 1, 1, 1851, true, 0, 0, 1891, P::Vivo, false, 0, 0},
      {"phase 2 counts nobody", 0, 2, 1, 2311, true, 0, 0, 2351, P::Vivo, false, 0, 0},
  };
  for (const StepCase& c : cases) {
    game.NewGame();
    s().phase = c.phase;
    s().enteredCount = 0;
    Rat& rat = s().rats[c.rat];
    rat.state = c.state;
    rat.left = c.left;
    rat.decided = c.decided;
    rat.paused = false;
    rat.pictureAfterPause = 0;
    rat.picture = c.state == 1 ? RatPicture::Vivo : RatPicture::Volta;
    int drawsBefore = random.draws();
    if (c.draw) random.PushDraw(600, c.draw);
    if (c.rat == 0) game.Rat1TimerTick();
    else game.Rat2TimerTick();
    EXPECT_EQ(random.draws() - drawsBefore, c.draw ? 1 : 0) << c.what;
    EXPECT_EQ(rat.state, c.wantState) << c.what;
    EXPECT_EQ(rat.left, c.wantLeft) << c.what;
    EXPECT_EQ(rat.picture, c.wantPicture) << c.what;
    EXPECT_EQ(rat.paused, c.wantPaused) << c.what;
    EXPECT_EQ(rat.pictureAfterPause, c.wantAfterPause) << c.what;
    EXPECT_EQ(rat.decided, c.decided || c.wantState != c.state) << c.what;
    EXPECT_EQ(game.state().enteredCount, c.wantEntered) << c.what;
  }
}

TEST_F(GameTest, PausedRatStandsUntilTheFirstSecondTickAfterATenth) {
  Rat& rat = s().rats[0];
  rat.left = 100;
  rat.decided = false;
  random.PushDraw(600, 7);
  game.Rat1TimerTick();
  ASSERT_TRUE(rat.paused);
  game.Rat1TimerTick();
  EXPECT_EQ(rat.left, 140);
  clock.Advance(99);
  game.GeralTick();
  EXPECT_TRUE(rat.paused);
  clock.Advance(1);
  game.GeralTick();
  EXPECT_FALSE(rat.paused);
  EXPECT_EQ(rat.picture, RatPicture::Volta);
  EXPECT_EQ(rat.pictureAfterPause, 0);
  game.Rat1TimerTick();
  EXPECT_EQ(rat.left, 100);
}

TEST_F(GameTest, HitRatShowsDeadPictureForThreeTenthsThenIsRearmedOffScreen) {
  Rat& rat = s().rats[1];
  s().rats[1].state = 2;
  game.ClickRat(1);
  EXPECT_EQ(rat.picture, RatPicture::MortoVolta);
  EXPECT_EQ(rat.state, 0);
  EXPECT_FALSE(rat.alive);
  int left = rat.left;
  clock.Advance(299);
  game.Rat2TimerTick();
  EXPECT_EQ(rat.left, left);
  EXPECT_FALSE(rat.alive);
  clock.Advance(1);
  game.Rat2TimerTick();
  EXPECT_TRUE(rat.alive);
  EXPECT_EQ(rat.left, -615);
  EXPECT_EQ(rat.picture, RatPicture::Vivo);
}

TEST_F(GameTest, PhaseOneSpawnTable) {
  struct Case {
    const char* what;
    int rat1State, rat2State;
    std::vector<std::pair<int, int>> draws;  // (n, result) in order
    int wantRat1, wantRat2;
  };
  const Case cases[] = {
      {"coin 2: rat 1 starts", 0, 0, {{2, 2}, {3, 1}}, 1, 0},
      {"coin 2: rat 1 misses, rat 2 starts", 0, 0, {{2, 2}, {3, 3}, {3, 2}}, 0, 2},
      {"coin 1: rat 2 first", 0, 0, {{2, 1}, {3, 2}}, 0, 2},
      {"coin 1: rat 2 misses, rat 1 starts", 0, 0, {{2, 1}, {3, 1}, {3, 1}}, 1, 0},
      {"rat 2 waits while rat 1 runs", 1, 0, {{2, 1}}, 1, 0},
      {"rat 1 starts while rat 2 runs", 0, 2, {{2, 1}, {3, 1}}, 1, 2},
      {"nobody starts", 0, 0, {{2, 2}, {3, 2}, {3, 1}}, 0, 0},
  };
  for (const Case& c : cases) {
    game.NewGame();
    s().rats[0].state = c.rat1State;
    s().rats[1].state = c.rat2State;
    s().rats[0].left = s().rats[1].left = 500;
    int drawsBefore = random.draws();
    for (auto [n, r] : c.draws) random.PushDraw(n, r);
    Second();
    EXPECT_EQ(random.draws() - drawsBefore, static_cast<int>(c.draws.size())) << c.what;
    EXPECT_EQ(random.pending(), 0u) << c.what;
    EXPECT_EQ(game.state().rats[0].state, c.wantRat1) << c.what;
    EXPECT_EQ(game.state().rats[1].state, c.wantRat2) << c.what;
    if (c.wantRat1 && !c.rat1State) {
      EXPECT_EQ(game.state().rats[0].left, -615) << c.what;
      EXPECT_EQ(game.state().rats[0].picture, RatPicture::Vivo) << c.what;
    }
    if (c.wantRat2 && !c.rat2State) {
      EXPECT_EQ(game.state().rats[1].left, 1890) << c.what;
      EXPECT_EQ(game.state().rats[1].picture, RatPicture::Volta) << c.what;
    }
  }
}

TEST_F(GameTest, ClockCountsDownAndOpensTheShopAtZero) {
  Second();
  EXPECT_EQ(game.state().label1, "179");
  clock.Advance(178'500);
  game.GeralTick();
  EXPECT_EQ(game.state().label1, "0");
  EXPECT_EQ(host.shopShown, 1);
  EXPECT_FALSE(game.state().running);
  EXPECT_FALSE(game.state().gameTimersOn);
  EXPECT_FALSE(game.state().form1Enabled);
  ASSERT_TRUE(game.shop().has_value());
  EXPECT_EQ(game.shop()->balance(), 10);
  // Nothing moves and no click counts while the shop is open.
  int left = game.state().rats[0].left;
  game.Timer1Tick();
  game.ClickMiss();
  game.TogglePause();
  EXPECT_EQ(game.state().rats[0].left, left);
  EXPECT_EQ(game.state().ammo, 100);
  EXPECT_FALSE(game.state().pauseVisible);
}

TEST_F(GameTest, ClockIsMonotonicAcrossTheWrapOfTheTickCounter) {
  clock.Set(0xFFFFFFFFu - 500);
  game.NewGame();
  clock.Advance(2000);
  game.GeralTick();
  EXPECT_EQ(game.state().label1, "178");
  EXPECT_EQ(host.shopShown, 0);
}

TEST_F(GameTest, ShopSellsBulletsAndItsTimerStartsPhaseTwo) {
  s().rats[0].left = 800;
  s().rats[1].left = 900;
  s().enteredCount = 4;
  s().money = 12;
  clock.Advance(180'000);
  game.GeralTick();
  ASSERT_TRUE(game.shop());
  game.shop()->Press(+1);
  for (int i = 0; i < 20; ++i) game.ShopTick();
  game.LeaveShop();
  EXPECT_FALSE(game.shop());
  EXPECT_EQ(game.state().money, 0);
  EXPECT_EQ(game.state().ammo, 112);
  EXPECT_TRUE(game.state().form1Enabled);
  EXPECT_TRUE(game.state().gameTimersOn);
  EXPECT_TRUE(game.state().phase2Pending);
  EXPECT_EQ(game.state().background, Background::Outside);

  game.Timer1Tick();  // starts phase 2 and nothing else
  const GameState& st = game.state();
  EXPECT_EQ(st.phase, 2);
  EXPECT_FALSE(st.phase2Pending);
  EXPECT_EQ(st.background, Background::Inside);
  EXPECT_TRUE(st.image3Visible);
  EXPECT_FALSE(st.enteredVisible);
  EXPECT_EQ(st.label1, "180");
  EXPECT_EQ(st.label2, "0/4");
  EXPECT_EQ(st.label4, "112");
  EXPECT_EQ(st.label11, "0");
  EXPECT_EQ(st.picture1.left, 360);
  EXPECT_EQ(st.picture1.top, 3080);
  EXPECT_EQ(st.picture1.width, 1575);
  EXPECT_EQ(st.picture2.left, 3960);
  EXPECT_EQ(st.picture2.top, 2700);
  EXPECT_EQ(st.picture2.height, 2295);
  EXPECT_EQ(st.rats[0].left, 800);  // the rats keep their places
  EXPECT_EQ(st.rats[1].left, 900);
  EXPECT_EQ(st.rats[0].state, 1);
}

TEST_F(GameTest, PhaseTwoSpawnsAndMovesTheHole) {
  ToPhase2(3);
  // Rat 1 idle, r 1: the hole moves (draw of 2 gives 1) and rat 1 runs right.
  s().rats[0].state = 0;
  s().rats[1].state = 1;
  random.PushDraw(9, 1);
  random.PushDraw(2, 1);
  Second();
  EXPECT_EQ(game.state().picture1.left, 7560);
  EXPECT_EQ(game.state().picture1.top, 3400);
  EXPECT_EQ(game.state().picture1.width, 1740);
  EXPECT_EQ(game.state().holeToggle, 1);
  EXPECT_EQ(game.state().rats[0].state, 1);
  EXPECT_EQ(game.state().rats[0].left, -615);

  // r 2: rat 1 runs left from the strip's width before the hole moves back.
  s().rats[0].state = 0;
  random.PushDraw(9, 2);
  random.PushDraw(2, 2);
  Second();
  EXPECT_EQ(game.state().rats[0].state, 2);
  EXPECT_EQ(game.state().rats[0].left, 1740);
  EXPECT_EQ(game.state().rats[0].picture, RatPicture::Volta);
  EXPECT_EQ(game.state().picture1.left, 360);
  EXPECT_EQ(game.state().holeToggle, 2);

  // The toggle only moves with the matching draw.
  s().rats[0].state = 0;
  random.PushDraw(9, 1);
  random.PushDraw(2, 2);
  Second();
  EXPECT_EQ(game.state().picture1.left, 360);

  // Rat 2 starts regardless of rat 1: r 2 runs left, row 1 at the top.
  s().rats[1].state = 0;
  random.PushDraw(6, 2);
  random.PushDraw(3, 1);
  Second();
  EXPECT_EQ(game.state().rats[1].state, 2);
  EXPECT_EQ(game.state().rats[1].top, 100);
  EXPECT_EQ(game.state().rats[1].left, 1485);
  s().rats[1].state = 0;
  random.PushDraw(6, 1);
  random.PushDraw(3, 3);
  Second();
  EXPECT_EQ(game.state().rats[1].state, 1);
  EXPECT_EQ(game.state().rats[1].top, 2040);
  s().rats[1].state = 0;
  random.PushDraw(6, 3);
  Second();
  EXPECT_EQ(game.state().rats[1].state, 0);
}

TEST_F(GameTest, HitsAndMisses) {
  s().rats[0].state = 1;
  game.ClickRat(0);
  game.ClickRat(0);  // the dead picture still counts within 0.3 s
  game.ClickMiss();
  const GameState& st = game.state();
  EXPECT_EQ(st.money, 16);
  EXPECT_EQ(st.ammo, 97);
  EXPECT_EQ(st.hits, 2);
  EXPECT_EQ(st.label2, "2");
  EXPECT_EQ(st.label11, "16");
  EXPECT_EQ(st.label4, "97");
  EXPECT_EQ(st.rats[0].picture, RatPicture::MortoVolta);  // the second hit found it idle
  EXPECT_EQ(host.sounds, (std::vector<Sound>{Sound::Bang, Sound::Bang, Sound::Ricochet}));
}

TEST_F(GameTest, LastBulletEndsTheGameWithTimersStoppedUnderTheBox) {
  s().ammo = 1;
  s().money = 0;  // no record
  bool timersOnUnderBox = true;
  host.duringMessage = [&] {
    timersOnUnderBox = game.state().gameTimersOn;
    game.ClickMiss();  // nothing may count under the box
    game.GeralTick();
  };
  game.ClickMiss();
  EXPECT_FALSE(timersOnUnderBox);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0], "Quirapo - Demonstração | Infelismente você ficou sem munição.  ok?");
  EXPECT_EQ(host.sounds, std::vector<Sound>{Sound::Ricochet});
  EXPECT_TRUE(host.prompts.empty());
  EXPECT_EQ(game.state().phase, 1);
  EXPECT_EQ(game.state().ammo, 100);
  EXPECT_TRUE(game.state().gameTimersOn);
  EXPECT_TRUE(game.state().running);
}

TEST_F(GameTest, ClickingNothingWhileNotRunning) {
  game.TogglePause();
  game.ClickRat(0);
  game.ClickMiss();
  EXPECT_EQ(game.state().ammo, 100);
  EXPECT_TRUE(host.sounds.empty());
}

TEST_F(GameTest, ClearingPhaseTwoWithTheLastBulletRunsTheBonusCount) {
  ToPhase2(2);
  s().ammo = 2;
  s().money = 0;
  game.ClickRat(0);
  EXPECT_EQ(game.state().label2, "1/2");
  clock.Advance(143'000);
  game.GeralTick();
  ASSERT_EQ(game.state().label1, "37");
  s().rats[1].state = 2;
  game.ClickRat(1);
  EXPECT_EQ(game.state().label2, "2/2");
  EXPECT_EQ(game.state().ammo, 0);
  EXPECT_FALSE(game.state().running);
  EXPECT_FALSE(game.state().gameTimersOn);
  EXPECT_TRUE(game.state().bonusTimerOn);
  EXPECT_EQ(game.state().bonusInterval, 100);
  EXPECT_TRUE(host.messages.empty());

  long money = game.state().money;  // 6
  std::vector<std::string> shown;
  for (int i = 0; i < 9; ++i) {
    game.BonusTick();
    shown.push_back(game.state().label1);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"32", "27", "22", "17", "12", "7", "2", "1", "0"}));
  EXPECT_EQ(game.state().money, money + 37);
  EXPECT_TRUE(host.messages.empty());
  host.names.push_back("Ana");
  game.BonusTick();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0], "Quirapo | Parabéns, você concluiu a fase do game Quirapo");
  EXPECT_FALSE(game.state().bonusTimerOn);
  EXPECT_EQ(game.records().names[0], "Ana");
  EXPECT_EQ(game.records().scores[0], 43);
  EXPECT_EQ(game.state().phase, 1);
  EXPECT_EQ(game.state().money, 10);
}

TEST_F(GameTest, PhaseTwoTimeOutWithNoRatEnteredShowsZeroMinusTheHits) {
  ToPhase2(0);
  s().money = 0;
  game.ClickRat(0);
  game.ClickRat(1);
  clock.Advance(180'000);
  game.GeralTick();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0], "Quirapo - Demonstração | Restaram -2 ratos na casa");
  EXPECT_EQ(game.state().phase, 1);
}

TEST_F(GameTest, NewGameOrPauseDuringTheBonusCountCannotRestartPlayOrAddMoney) {
  ToPhase2(1);
  game.ClickRat(0);
  ASSERT_TRUE(game.state().bonusTimerOn);
  game.TogglePause();
  EXPECT_FALSE(game.state().gameTimersOn);
  EXPECT_FALSE(game.state().running);
  EXPECT_FALSE(game.state().pauseVisible);
  game.OpenRecords();
  game.RecordsClosed();
  EXPECT_FALSE(game.state().gameTimersOn);

  game.NewGame();
  EXPECT_FALSE(game.state().bonusTimerOn);
  game.BonusTick();
  EXPECT_EQ(game.state().money, 10);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(GameTest, PauseKeepsTheClockAndNewGameEndsThePause) {
  clock.Advance(10'000);
  game.TogglePause();
  EXPECT_TRUE(game.state().pauseVisible);
  EXPECT_FALSE(game.state().gameTimersOn);
  clock.Advance(30'000);
  game.TogglePause();
  EXPECT_FALSE(game.state().pauseVisible);
  EXPECT_TRUE(game.state().running);
  clock.Advance(500);
  game.GeralTick();
  EXPECT_EQ(game.state().label1, "169");

  game.TogglePause();
  game.NewGame();
  EXPECT_FALSE(game.state().pauseVisible);
  EXPECT_FALSE(game.state().paused);
  EXPECT_TRUE(game.state().running);
  game.TogglePause();  // pauses the new game, does not "resume" it
  EXPECT_TRUE(game.state().pauseVisible);
}

TEST_F(GameTest, ClosingTheRecordsFormRestartsThePhaseClock) {
  clock.Advance(160'000);
  game.GeralTick();
  ASSERT_EQ(game.state().label1, "20");
  game.OpenRecords();
  EXPECT_EQ(host.recordsShown, 1);
  EXPECT_EQ(game.state().recordHighlight, 0);
  game.RecordsClosed();
  clock.Advance(1000);
  game.GeralTick();
  EXPECT_EQ(game.state().label1, "179");

  // Also from a pause: play goes on, the label stays.
  game.TogglePause();
  game.RecordsClosed();
  EXPECT_TRUE(game.state().running);
  EXPECT_TRUE(game.state().gameTimersOn);
  EXPECT_TRUE(game.state().pauseVisible);
}

TEST_F(GameTest, ClosingTheRecordsFormDuringTheShopDoesNotRestartPlay) {
  game.OpenRecords();
  clock.Advance(180'000);
  game.GeralTick();
  ASSERT_TRUE(game.shop());
  game.RecordsClosed();
  EXPECT_FALSE(game.state().running);
  EXPECT_FALSE(game.state().gameTimersOn);
}

TEST_F(GameTest, TopTenEntry) {
  RecordTable table;
  table.names = {"a", "b", "c", "d", "", "", "", "", "", ""};
  table.scores = {50, 40, 40, 30, 0, 0, 0, 0, 0, 0};
  RecordsFile(dir / "highrat.dat").Save(table);
  Game fresh(clock, random, host, RecordsFile(dir / "highrat.dat"));
  fresh.Load();

  struct Case {
    const char* what;
    long money;
    const char* answer;
    int wantPlace;  // 0: nothing entered
    bool wantPrompt;
  };
  const Case cases[] = {
      {"not above any score", 0, "x", 0, false},
      {"empty answer", 40, "", 0, true},
      {"below both 40s", 40, "Eva", 4, true},
  };
  for (const Case& c : cases) {
    host.sounds.clear();
    host.prompts.clear();
    host.recordsShown = 0;
    std::string before = *platform::ReadWholeFile(dir / "highrat.dat");
    host.names = {c.answer};
    fresh.mutableState().money = c.money;
    fresh.mutableState().ammo = 1;
    fresh.ClickMiss();
    EXPECT_EQ(host.prompts.size(), c.wantPrompt ? 1u : 0u) << c.what;
    EXPECT_EQ(host.sounds.back() == Sound::Valeu, c.wantPrompt) << c.what;
    EXPECT_EQ(fresh.state().phase, 1) << c.what;
    EXPECT_TRUE(fresh.state().running) << c.what;
    if (!c.wantPlace) {
      EXPECT_EQ(*platform::ReadWholeFile(dir / "highrat.dat"), before) << c.what;
      EXPECT_EQ(host.recordsShown, 0) << c.what;
      continue;
    }
    EXPECT_EQ(host.prompts[0],
              "Os 10 mais. | Parabéns, Voce esta entre os 10 melhores.\r\rInforme o seu Nome:\r");
    EXPECT_EQ(host.recordsShown, 1);
    EXPECT_EQ(fresh.state().recordHighlight, c.wantPlace);
    EXPECT_EQ(fresh.records().names[3], "Eva");
    EXPECT_EQ(fresh.records().names[4], "d");
    EXPECT_EQ(fresh.records().scores[3], 40);
    EXPECT_EQ(ParseRecords(*platform::ReadWholeFile(dir / "highrat.dat")), fresh.records());
  }
}

}  // namespace
}  // namespace quirapo
