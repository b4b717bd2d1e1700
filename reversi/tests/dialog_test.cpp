// The main dialog under the offscreen platform: double-clicks, the lists, the computer's moves,
// the end of a game and its messages. Message boxes are recorded instead of shown.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "reversi/tests/board_diagram.h"
#include "reversi/ui/about_dialog.h"
#include "reversi/ui/reversi_dialog.h"

namespace pendrio {
namespace {

const std::string kFolder = PENDRIO_FOLDER;
const std::string kSite = "https://carvo-team.example/pendrio/";

struct Shown {
  std::string text;
  bool duringPaint;
};

class RecordingBoxes final : public platform::MessageBoxBackend {
 public:
  RecordingBoxes(std::vector<Shown>& shown, QWidget*& board) : shown_(shown), board_(board) {}
  platform::MessageBoxResult Show(const platform::MessageBoxRequest& request) override {
    shown_.push_back({request.text, board_ && board_->testAttribute(Qt::WA_WState_InPaintEvent)});
    return platform::MessageBoxResult::Ok;
  }

 private:
  std::vector<Shown>& shown_;
  QWidget*& board_;
};

class Pendrio : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetMessageBoxBackend(std::make_unique<RecordingBoxes>(shown_, board_));
    DialogSetup setup;
    setup.folder = kFolder;
    setup.webSite = kSite;
    setup.startTimer = false;  // the tests deliver the ticks
    dialog_ = std::make_unique<ReversiDialog>(setup, launcher_);
    board_ = dialog_->findChild<QWidget*>("board");
    dialog_->show();
    Settle();
  }
  void TearDown() override {
    dialog_.reset();
    board_ = nullptr;
    platform::SetMessageBoxBackend(nullptr);
  }

  // Runs the queued steps (the end-of-game test, the computer's answer) until none is left.
  static void Settle() {
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }
  ReversiGame& Game() { return dialog_->Game(); }
  void DoubleClick(int x, int y) { QTest::mouseDClick(board_, Qt::LeftButton, {}, QPoint(x, y)); }
  void DoubleClickCell(int cell) { DoubleClick(cell % 8 * 50 + 30, cell / 8 * 50 + 30); }
  QComboBox* List(const char* name) { return dialog_->findChild<QComboBox*>(name); }
  QWidget* Control(const char* name) { return dialog_->findChild<QWidget*>(name); }
  QString Text(const char* name) { return dialog_->findChild<QLabel*>(name)->text(); }
  void Players(int white, int black) {
    List("white")->setCurrentIndex(white);
    List("black")->setCurrentIndex(black);
    Settle();
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const Shown& s : shown_) texts.push_back(s.text);
    return texts;
  }
  int Discs() const { return static_cast<int>(std::count_if(dialog_->Game().Board().begin(), dialog_->Game().Board().end(), [](DiscColor c) { return c != kEmpty; })); }

  std::vector<Shown> shown_;
  QWidget* board_ = nullptr;
  platform::RecordingLauncher launcher_{{kFolder}};
  std::unique_ptr<ReversiDialog> dialog_;
};

ReversiBoard StartBoard() {
  ReversiBoard board;
  ResetBoard(board);
  return board;
}

TEST(CellAt, TheBoardsEdges) {
  struct Case {
    int x, y, cell;
  };
  for (Case c : {Case{9, 100, -1}, Case{409, 100, -1}, Case{100, 9, -1}, Case{100, 409, -1}, Case{10, 10, 0},
                 Case{58, 58, 0}, Case{59, 10, 1}, Case{408, 10, 7}, Case{10, 59, 8}, Case{10, 408, 56},
                 Case{408, 408, 63}, Case{159, 109, 19}, Case{208, 158, 19}, Case{-5, 50, -1}, Case{500, 50, -1}}) {
    EXPECT_EQ(CellAt(c.x, c.y), c.cell) << c.x << "," << c.y;
  }
}

TEST_F(Pendrio, StartsAsHumanWhiteAgainstPcBlackAtLevelOne) {
  EXPECT_EQ(dialog_->windowTitle(), "Pendrio 1.0 - by Carvo Team");
  EXPECT_EQ(Game().Mode(), PlayMode::HumanPc);
  EXPECT_EQ(Game().SideToMove(), kWhite);
  EXPECT_EQ(Game().Level(), 1);
  EXPECT_EQ(List("white")->currentText(), "Human");
  EXPECT_EQ(List("black")->currentText(), "PC");
  EXPECT_EQ(List("level")->currentText(), "Level 1");
  EXPECT_EQ(Text("whiteCount"), "2");
  EXPECT_EQ(Text("blackCount"), "2");
  EXPECT_TRUE(Control("whiteTurn")->isVisible());
  EXPECT_FALSE(Control("blackTurn")->isVisible());
  EXPECT_TRUE(Control("leave")->isEnabled());
  EXPECT_TRUE(Control("level")->isEnabled());
  EXPECT_TRUE(shown_.empty());  // every picture was there
}

TEST_F(Pendrio, DoubleClickOnCell19PlaysItAndThePcAnswers) {
  DoubleClick(159, 109);
  EXPECT_EQ(Game().Board()[19], kWhite);
  EXPECT_EQ(Game().Board()[27], kWhite);
  Settle();
  EXPECT_EQ(Game().SideToMove(), kWhite);  // Black has answered
  EXPECT_EQ(Discs(), 6);
  int black = 0, white = 0;
  CountDiscs(Game().Board(), white, black);
  EXPECT_EQ(Text("whiteCount").toInt(), white);
  EXPECT_EQ(Text("blackCount").toInt(), black);
  EXPECT_TRUE(shown_.empty());
}

TEST_F(Pendrio, DoubleClicksOnTheEdgeOrOutsideDoNothing) {
  for (QPoint p : {QPoint(9, 100), QPoint(409, 100), QPoint(100, 9), QPoint(100, 409), QPoint(415, 415)}) {
    DoubleClick(p.x(), p.y());
  }
  Settle();
  EXPECT_TRUE(shown_.empty());
  EXPECT_EQ(Game().Board(), StartBoard());
  DoubleClick(408, 408);  // cell 63: on the board, and illegal
  EXPECT_EQ(Messages(), std::vector<std::string>{"Unlegal place. Select another one!"});
}

TEST_F(Pendrio, UnlegalPlaceChangesNothing) {
  DoubleClickCell(27);  // occupied
  DoubleClickCell(0);   // turns nothing
  DoubleClickCell(19);  // legal: the PC's answer is queued...
  const ReversiBoard afterMove = Game().Board();
  DoubleClickCell(26);  // ...so it is not White's turn yet
  EXPECT_EQ(Messages(), std::vector<std::string>(3, "Unlegal place. Select another one!"));
  EXPECT_EQ(Game().Board(), afterMove);
  Settle();
  EXPECT_EQ(Game().SideToMove(), kWhite);
}

TEST_F(Pendrio, ThePlayerListsChooseTheMode) {
  struct Case {
    int white, black;
    PlayMode mode;
    DiscColor clickable;
    bool leave, level;
    int discs;
  };
  // From the start, White to move each time; White's list changes first. The PC moves at once
  // for the side to move when it takes it over: PC for White plays White's first move, and
  // then PC for Black too plays Black's answer.
  for (Case c : {Case{kHuman, kHuman, PlayMode::HumanHuman, kWhite, true, false, 4},
                 Case{kHuman, kPc, PlayMode::HumanPc, kWhite, true, true, 4},
                 Case{kPc, kHuman, PlayMode::HumanPc, kBlack, true, true, 5},
                 Case{kPc, kPc, PlayMode::PcPc, kEmpty, false, true, 6}}) {
    SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.clickable);
    Players(kHuman, kHuman);
    QTest::mouseClick(dialog_->findChild<QPushButton*>("newGame"), Qt::LeftButton);
    Settle();
    Players(c.white, c.black);
    EXPECT_EQ(Game().Mode(), c.mode);
    EXPECT_EQ(Game().ClickableSide(), c.clickable);
    EXPECT_EQ(Control("leave")->isEnabled(), c.leave);
    EXPECT_EQ(Control("level")->isEnabled(), c.level);
    EXPECT_EQ(Discs(), c.discs);
  }
  EXPECT_TRUE(shown_.empty());
  Players(kPc, kHuman);
  EXPECT_TRUE(Control("level")->isEnabled());
  List("level")->setCurrentIndex(3);
  EXPECT_EQ(Game().Level(), 4);
}

TEST_F(Pendrio, HumanPlaysBlackAndNewGameLetsThePcOpen) {
  Players(kPc, kHuman);
  Settle();
  EXPECT_EQ(Game().SideToMove(), kBlack);
  QTest::mouseClick(dialog_->findChild<QPushButton*>("newGame"), Qt::LeftButton);
  Settle();
  EXPECT_EQ(Discs(), 5);
  EXPECT_EQ(Game().Board()[19], kWhite);  // cell 19, as from the start at every level
  EXPECT_EQ(Game().SideToMove(), kBlack);
}

// Positions White finishes with its move at cell 63 (or cell 61, 2), and the message then shown.
struct Ending {
  const char* name;
  std::vector<std::string> rows;
  int move;
  const char* message;
};

const std::vector<Ending>& Endings() {
  static const std::vector<Ending> endings = {
      {"full board, White ahead",
       {"WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "WBBBBBB."}, 63,
       "The winner is: White!"},
      {"full board, Black ahead",
       {"BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "WWWWWWWW", "WWWWWWWW", "WBBBBBB."}, 63,
       "The winner is: Black!"},
      {"full board, equal",
       {"BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WBBBBBB."}, 63,
       "Null contest. Both white and black win!"},
      {"Black wiped out", {"WB......", "........", "........", "........", "........", "........", "........", "........"}, 2,
       "The winner is: White!"},
      {"neither can move, Black ahead",
       {"BBBB....", "........", "........", "........", "........", "........", "........", "...WB..."}, 61,
       "The winner is: Black!"},
  };
  return endings;
}

TEST_F(Pendrio, EachEndOfGameShowsOneMessageOutsidePainting) {
  for (const Ending& e : Endings()) {
    SCOPED_TRACE(e.name);
    shown_.clear();
    Game().LoadPosition(Diagram(e.rows), kWhite);
    Settle();
    ASSERT_TRUE(shown_.empty());
    DoubleClickCell(e.move);
    Settle();
    ASSERT_EQ(Messages(), std::vector<std::string>{e.message});
    EXPECT_FALSE(shown_[0].duringPaint);
    EXPECT_EQ(Game().SideToMove(), kEmpty);
    EXPECT_FALSE(Control("whiteTurn")->isVisible());
    EXPECT_FALSE(Control("blackTurn")->isVisible());
    // A finished game takes no input until New Game.
    DoubleClickCell(0);
    QTest::mouseClick(dialog_->findChild<QPushButton*>("leave"), Qt::LeftButton);
    Settle();
    EXPECT_EQ(Messages().back(), "Unlegal place. Select another one!");
    EXPECT_EQ(Game().SideToMove(), kEmpty);
  }
}

TEST_F(Pendrio, BlackWipingOutWhiteWinsAndNewGameGivesWhiteTheFirstMove) {
  Players(kHuman, kHuman);
  Game().LoadPosition(Diagram({"BW......", "........", "........", "........", "........", "........", "........", "........"}), kBlack);
  DoubleClickCell(2);
  Settle();
  EXPECT_EQ(Messages(), std::vector<std::string>{"The winner is: Black!"});
  QTest::mouseClick(dialog_->findChild<QPushButton*>("newGame"), Qt::LeftButton);
  Settle();
  EXPECT_EQ(Game().SideToMove(), kWhite);
  DoubleClickCell(19);
  EXPECT_EQ(Game().Board()[19], kWhite);
  Settle();
  EXPECT_EQ(Game().SideToMove(), kBlack);  // nobody answers for Black in this mode
  EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(Pendrio, ThePcPassesWhenItHasNoMove) {
  // After White takes cell 2 Black cannot move, while White still can (cell 23).
  Game().LoadPosition(Diagram({"WB.....W", ".......B", "........", "........", "........", "........", "........", "........"}), kWhite);
  Settle();
  DoubleClickCell(2);
  Settle();
  EXPECT_EQ(Messages(), std::vector<std::string>{"I leave this turn. Your turn now!"});
  EXPECT_FALSE(shown_[0].duringPaint);
  EXPECT_EQ(Game().SideToMove(), kWhite);
  DoubleClickCell(23);
  Settle();
  EXPECT_EQ(Messages().back(), "The winner is: White!");
}

TEST_F(Pendrio, AHumanWithoutAMoveGoesOnOnlyWithLeave) {
  Game().LoadPosition(Diagram({"BW......", "........", "........", "........", "........", "........", "........", "........"}), kWhite);
  Settle();
  DoubleClickCell(2);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Unlegal place. Select another one!"});
  QTest::mouseClick(dialog_->findChild<QPushButton*>("leave"), Qt::LeftButton);
  Settle();
  EXPECT_EQ(Game().Board()[2], kBlack);  // the PC took its move
  EXPECT_EQ(Messages().back(), "The winner is: Black!");
}

TEST_F(Pendrio, ComputerAgainstComputerPlaysOnAndStartsAgainSilently) {
  Players(kPc, kPc);
  EXPECT_EQ(Discs(), 5);  // one move at once
  int most = 0;
  int restarts = 0;
  for (int tick = 0; tick < 300 && restarts < 2; ++tick) {
    const int before = Discs();
    dialog_->OnTimer();
    Settle();
    most = std::max(most, before);
    if (Discs() < before) ++restarts;
  }
  EXPECT_EQ(restarts, 2);
  EXPECT_GT(most, 20);
  EXPECT_TRUE(shown_.empty());
  EXPECT_FALSE(Control("leave")->isEnabled());
}

TEST_F(Pendrio, ComputerAgainstComputerAfterAFinishedGameStartsPlay) {
  Game().LoadPosition(Diagram({"WB......", "........", "........", "........", "........", "........", "........", "........"}), kWhite);
  DoubleClickCell(2);
  Settle();
  ASSERT_EQ(Game().SideToMove(), kEmpty);
  Players(kPc, kPc);
  EXPECT_EQ(Discs(), 5);  // a new game with White's first move made
  EXPECT_EQ(Game().SideToMove(), kBlack);
  dialog_->OnTimer();
  Settle();
  EXPECT_EQ(Discs(), 6);
}

TEST_F(Pendrio, CursorsFollowTheSideAndTheCell) {
  EXPECT_EQ(Game().CursorAt(300, 415), BoardCursor::WhiteToMove);  // beside the cells
  EXPECT_EQ(Game().CursorAt(159, 109), BoardCursor::WhiteToMove);  // cell 19, legal
  EXPECT_EQ(Game().CursorAt(20, 20), BoardCursor::IllegalCell);
  Players(kHuman, kHuman);
  Game().LoadPosition(StartBoard(), kBlack);
  EXPECT_EQ(Game().CursorAt(230, 110), BoardCursor::BlackToMove);  // cell 20
  EXPECT_EQ(Game().CursorAt(159, 109), BoardCursor::IllegalCell);
  Players(kPc, kPc);
  EXPECT_EQ(Game().CursorAt(20, 20), BoardCursor::NoHumanInput);
}

TEST_F(Pendrio, HelpOpensThePagesFileThroughTheLauncher) {
  QTest::mouseClick(dialog_->findChild<QPushButton*>("help"), Qt::LeftButton);
  ASSERT_EQ(launcher_.Opened().size(), 1u);
  EXPECT_EQ(launcher_.Opened()[0], kFolder + "/pendrio.html");
  EXPECT_TRUE(shown_.empty());

  platform::RecordingLauncher elsewhere({"/nonexistent"});
  DialogSetup setup;
  setup.folder = kFolder;
  setup.startTimer = false;
  ReversiDialog other(setup, elsewhere);
  other.OnHelp();
  ASSERT_EQ(elsewhere.Refused().size(), 1u);
  EXPECT_EQ(Messages().back(), "Cannot open the help file " + kFolder + "/pendrio.html");
}

TEST_F(Pendrio, TheAboutDialogOpensTheWebSiteFromTheSetting) {
  Pictures pictures = LoadPictures(kFolder);
  AboutDialog about(pictures, launcher_, kSite, nullptr);
  EXPECT_EQ(about.windowTitle(), "About Pendrio 1.0");
  QTest::mouseClick(about.findChild<QPushButton*>("webSite"), Qt::LeftButton);
  EXPECT_EQ(launcher_.Opened(), std::vector<std::string>{kSite});

  AboutDialog bad(pictures, launcher_, "javascript:alert(1)", nullptr);
  bad.OnWebSite();
  EXPECT_EQ(launcher_.Refused(), std::vector<std::string>{"javascript:alert(1)"});
  EXPECT_EQ(Messages().back(), "Cannot open the web site javascript:alert(1)");
}

TEST(WebSiteAddress, TheSettingOrTheMakersPage) {
  char pattern[] = "/tmp/pendrio-settings-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  platform::SettingsStore settings(pattern, kSettingsKey);
  EXPECT_EQ(WebSiteAddress(settings), kDefaultWebSite);
  ASSERT_TRUE(settings.WriteString("WebSite", "https://mirror.example/pendrio"));
  EXPECT_EQ(WebSiteAddress(settings), "https://mirror.example/pendrio");
  std::filesystem::remove_all(pattern);
}

}  // namespace
}  // namespace pendrio
