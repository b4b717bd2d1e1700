// Drives the real forms under Qt's offscreen platform, with a fake clock and random numbers and
// the forms' timers on that clock: the splash, a hit and a miss, the shop, the end of phase 2,
// the record entry and the exit. The driver of the timers on the real clock is checked apart.
#include <QApplication>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>

#include "platform/files.h"
#include "temp_folder.h"
#include "ratgame/forms/form1.h"
#include "ratgame/forms/program.h"
#include "ratgame/forms/timer_driver.h"
#include "ratgame/tests/scripted_random.h"

namespace quirapo {
namespace {

class RecordingSounds final : public SoundPlayer {
 public:
  void Play(Sound sound) override { played.push_back(sound); }
  std::vector<Sound> played;
};

QWidget* TopLevel(const char* name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name && w->isVisible()) return w;
  return nullptr;
}

// Answers the modal boxes as they open, in order, from inside their event loops.
class ModalAnswers {
 public:
  ModalAnswers() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
  }
  void Then(std::function<void(QWidget*)> answer) { answers_.push_back(std::move(answer)); }
  std::vector<std::string> seen;
  size_t pending() const { return answers_.size(); }

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || answers_.empty() || modal == last_) return;
    last_ = modal;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) seen.push_back(box->windowTitle().toStdString() + " | " + box->text().toStdString());
    if (auto* input = qobject_cast<QInputDialog*>(modal)) seen.push_back(input->windowTitle().toStdString() + " | " + input->labelText().toStdString());
    auto answer = std::move(answers_.front());
    answers_.pop_front();
    answer(modal);
  }
  QTimer timer_;
  std::deque<std::function<void(QWidget*)>> answers_;
  QPointer<QWidget> last_;  // a box already answered, until it is gone
};

void ClickButton(QWidget* box, QMessageBox::StandardButton which) {
  static_cast<QMessageBox*>(box)->button(which)->click();
}

std::string Text(QWidget* parent, const char* name) {
  auto* label = parent->findChild<QLabel*>(name);
  if (label) return label->text().toStdString();
  auto* edit = parent->findChild<QLineEdit*>(name);
  return edit ? edit->text().toStdString() : "<missing " + std::string(name) + ">";
}

// Lets `ms` milliseconds of the fake clock pass, one at a time, serving the timers and the events.
void Pump(platform::FakeClock& clock, TimerSchedule& timers, uint32_t ms) {
  for (uint32_t i = 0; i < ms; ++i) {
    clock.Advance(1);
    timers.RunDue();
    QCoreApplication::processEvents();
  }
}

// The credits form's rat picture fills its 82 x 48 box; the rat is drawn inside it with a margin,
// so nothing is cut at the box's edges.
TEST(FormsTest, TheCreditsRatKeepsClearOfItsPicturesEdges) {
  const QImage rat(QString(QUIRAPO_PROGRAM_DIR) + "/Figuras/rato.png");
  ASSERT_EQ(rat.size(), QSize(82, 48));
  constexpr int kMargin = 2;
  int touching = 0, drawn = 0;
  for (int y = 0; y < rat.height(); ++y) {
    for (int x = 0; x < rat.width(); ++x) {
      const bool edge = x < kMargin || y < kMargin || x >= rat.width() - kMargin || y >= rat.height() - kMargin;
      const int alpha = qAlpha(rat.pixel(x, y));
      touching += edge && alpha != 0;
      drawn += alpha != 0;
    }
  }
  EXPECT_EQ(touching, 0);
  EXPECT_GT(drawn, 82 * 48 / 4) << "the rat still fills most of its picture";
}

TEST(FormsTest, SplashShotShopRecordAndExit) {
  int argc = 1;
  char name[] = "forms_test";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  TempFolder data;
  platform::FakeClock clock(50'000);
  TimerSchedule timers(clock);
  ScriptedRandom random;
  RecordingSounds sounds;
  platform::RecordingLauncher launcher({QUIRAPO_PROGRAM_DIR});
  Services services{clock, timers, random, sounds, launcher, QUIRAPO_PROGRAM_DIR, data / "highrat.dat", kWebPage};
  Program program(services);
  ModalAnswers answers;

  // The splash loads the main form at the first tick of its 80 ms timer and hands over at the second.
  program.Start();
  ASSERT_TRUE(TopLevel("Form4"));
  Pump(clock, timers, 79);
  EXPECT_FALSE(program.mainForm());
  Pump(clock, timers, 1);
  ASSERT_TRUE(program.mainForm());
  EXPECT_FALSE(program.mainForm()->isVisible());
  Pump(clock, timers, 80);
  ASSERT_TRUE(program.mainForm()->isVisible());
  EXPECT_FALSE(TopLevel("Form4"));
  Form1* form1 = program.mainForm();
  Game& game = form1->game();
  EXPECT_EQ(Text(form1, "Label1"), "180");
  EXPECT_EQ(platform::ReadWholeFile(data / "highrat.dat"), FormatRecords(RecordTable::Fresh()));

  // A hit on rat 1 where it stands, a miss on the ground, a click on a label that counts for nothing.
  game.mutableState().rats[0].left = 615;
  form1->Render();
  QTest::mouseClick(form1->findChild<QLabel*>("Image1"), Qt::LeftButton, {}, QPoint(20, 10));
  QTest::mouseClick(form1->findChild<QWidget*>("Form1Board"), Qt::RightButton, {}, QPoint(300, 340));
  QTest::mouseClick(form1->findChild<QLabel*>("Label10"), Qt::LeftButton);
  EXPECT_EQ(Text(form1, "Label11"), "13");
  EXPECT_EQ(Text(form1, "Label4"), "98");
  EXPECT_EQ(Text(form1, "Label2"), "1");
  EXPECT_EQ(sounds.played, (std::vector<Sound>{Sound::Bang, Sound::Ricochet}));

  // Help opens the page beside the program.
  form1->findChild<QAction*>("Mnconteudo")->trigger();
  ASSERT_EQ(launcher.Opened().size(), 1u);
  EXPECT_NE(launcher.Opened()[0].find("quirapo.html"), std::string::npos);

  // The phase-1 clock runs out: the shop opens over a disabled main form.
  clock.Advance(180'000);
  timers.RunDue();
  ASSERT_TRUE(TopLevel("Frmpassa"));
  QWidget* shop = TopLevel("Frmpassa");
  EXPECT_FALSE(form1->isEnabled());
  EXPECT_EQ(Text(shop, "Label9"), "13");
  EXPECT_EQ(Text(shop, "Label10"), "98");
  QWidget* up = shop->findChild<QLabel*>("Image1");
  QWidget* down = shop->findChild<QLabel*>("Image2");
  // Held, an arrow buys or sells one bullet every 10 ms; 13 reais buy 13 at most.
  QTest::mousePress(up, Qt::LeftButton);
  for (int bought = 1; bought <= 15; ++bought) {
    Pump(clock, timers, 10);
    EXPECT_EQ(Text(shop, "Text1"), std::to_string(std::min(bought, 13)));
  }
  QTest::mouseRelease(up, Qt::LeftButton);
  EXPECT_EQ(Text(shop, "Label9"), "0");
  EXPECT_EQ(Text(shop, "Label10"), "111");
  QTest::mousePress(down, Qt::LeftButton);
  Pump(clock, timers, 30);
  EXPECT_EQ(Text(shop, "Text1"), "10");
  QTest::mouseRelease(down, Qt::LeftButton);
  Pump(clock, timers, 50);
  EXPECT_EQ(Text(shop, "Text1"), "10");
  EXPECT_EQ(Text(shop, "Text2"), "10");
  // Phase 2 starts at Timer1's first tick after the shop, on the next system tick.
  QTest::mouseClick(shop->findChild<QPushButton*>("Command1"), Qt::LeftButton);
  EXPECT_EQ(game.state().phase, 2);
  EXPECT_EQ(game.state().background, Background::Outside);
  Pump(clock, timers, kSystemTickMs + Game::kTimerIntervalsMs[0]);
  EXPECT_EQ(game.state().background, Background::Inside);
  EXPECT_TRUE(form1->isEnabled());
  EXPECT_EQ(Text(form1, "Label11"), "3");
  EXPECT_EQ(Text(form1, "Label4"), "108");

  // Phase 2 runs out: the time-out box, the record prompt, and the records form with the entry.
  answers.Then([](QWidget* box) { ClickButton(box, QMessageBox::Ok); });
  answers.Then([](QWidget* box) {
    auto* input = static_cast<QInputDialog*>(box);
    input->setTextValue("Ana");
    input->accept();
  });
  clock.Advance(180'000);
  timers.RunDue();
  ASSERT_TRUE(TopLevel("Form2"));
  ASSERT_EQ(answers.seen.size(), 2u);
  EXPECT_EQ(answers.seen[0].rfind("Quirapo - Demonstração | Restaram ", 0), 0u);
  EXPECT_EQ(answers.seen[1], "Os 10 mais. | Parabéns, Voce esta entre os 10 melhores.\n\nInforme o seu Nome:\n");
  EXPECT_EQ(sounds.played.back(), Sound::Valeu);
  QWidget* records = TopLevel("Form2");
  EXPECT_EQ(Text(records, "Label1"), "Ana");
  EXPECT_EQ(Text(records, "Label11"), "3");
  EXPECT_EQ(Text(records, "Label2"), "");  // the table read from a fresh file: empty names until the next start
  EXPECT_NE(records->findChild<QLabel*>("Label1")->styleSheet().indexOf("yellow"), -1);
  EXPECT_EQ(ParseRecords(*platform::ReadWholeFile(data / "highrat.dat")).names[0], "Ana");
  EXPECT_EQ(game.state().phase, 1);
  EXPECT_EQ(Text(form1, "Label11"), "10");
  QTest::mouseClick(records->findChild<QPushButton*>("Command1"), Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([] { return TopLevel("Form2") == nullptr; }, 2000));
  EXPECT_TRUE(game.state().running);

  // Leaving: No keeps the game, Yes shows the credits; their link opens the web page.
  answers.Then([](QWidget* box) { ClickButton(box, QMessageBox::No); });
  form1->close();
  EXPECT_TRUE(form1->isVisible());
  answers.Then([](QWidget* box) { ClickButton(box, QMessageBox::Yes); });
  form1->close();
  EXPECT_FALSE(form1->isVisible());
  EXPECT_EQ(answers.seen.back(), "Sair | Deseja Sair para o Windows ?      \n");
  QWidget* credits = TopLevel("Form3");
  ASSERT_TRUE(credits);
  QTest::mouseClick(credits->findChild<QLabel*>("Label3"), Qt::LeftButton);
  EXPECT_EQ(launcher.Opened().back(), kWebPage);
  QTest::mouseClick(credits->findChild<QPushButton*>("Command1"), Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([] { return TopLevel("Form3") == nullptr; }, 2000));
  EXPECT_EQ(answers.pending(), 0u);
}

TEST(TimerDriverTest, ServesTheScheduleOnTheRealClock) {
  int argc = 1;
  char name[] = "forms_test";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  platform::SystemClock clock;
  TimerSchedule timers(clock);
  TimerDriver driver(timers);
  int exact = 0, ticked = 0;
  ScheduledTimer shop(timers, 10, TimerPace::Exact, [&] { ++exact; });
  ScheduledTimer rat(timers, 5, TimerPace::SystemTick, [&] { ++ticked; });
  shop.Start();
  rat.Start();
  EXPECT_TRUE(QTest::qWaitFor([&] { return exact >= 3 && ticked >= 2; }, 5000));
  shop.Stop();
  rat.Stop();
  int exactThen = exact, tickedThen = ticked;
  QTest::qWait(150);
  EXPECT_EQ(exact, exactThen);
  EXPECT_EQ(ticked, tickedThen);
}

}  // namespace
}  // namespace quirapo
