#include "reversi/ui/reversi_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "platform/message_box.h"
#include "reversi/ui/about_dialog.h"
#include "reversi/ui/board_widget.h"
#include "reversi/ui/dialog_units.h"

namespace pendrio {
namespace {

constexpr char kHelpFile[] = "pendrio.html";

QLabel* Text(const char* text, QRect where, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(where);
  return label;
}

QPushButton* Button(const char* name, const char* text, QRect where, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setGeometry(where);
  button->setAutoDefault(false);
  return button;
}

QComboBox* List(const char* name, QStringList items, QRect where, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->addItems(items);
  list->setGeometry(where);
  return list;
}

QLabel* Picture(const char* name, const QPixmap& pixmap, QPoint at, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setPixmap(pixmap);
  label->setAlignment(Qt::AlignCenter);
  label->setGeometry(QRect(at, QSize(52, 52)));
  return label;
}

}  // namespace

std::string MessageTitle() { return QCoreApplication::applicationName().toStdString(); }

ReversiDialog::ReversiDialog(DialogSetup setup, platform::Launcher& launcher, QWidget* parent)
    : QDialog(parent),
      setup_(std::move(setup)),
      launcher_(launcher),
      pictures_(LoadPictures(setup_.folder)), game_(*this) {
  setObjectName("pendrio");
  setWindowTitle("Pendrio 1.0 - by Carvo Team");
  setWindowIcon(pictures_.icon);
  setFixedSize(Dlu(0, 0, 370, 266).size());

  board_ = new BoardWidget(game_, pictures_, this);
  board_->move(0, 0);
  auto* newGame = Button("newGame", "New Game", Dlu(290, 2, 70, 14), this);
  leave_ = Button("leave", "Leave", Dlu(290, 16, 70, 14), this);
  Text("Difficulty level", Dlu(290, 37, 70, 9), this);
  level_ = List("level", {"Level 1", "Level 2", "Level 3", "Level 4", "Level 5"}, Dlu(290, 47, 70, 14), this);
  Text("White", Dlu(290, 67, 40, 9), this);
  whiteCount_ = Text("", Dlu(333, 67, 27, 9), this);
  white_ = List("white", {"Human", "PC"}, Dlu(290, 78, 70, 14), this);
  Text("Black", Dlu(290, 98, 40, 9), this);
  blackCount_ = Text("", Dlu(333, 98, 27, 9), this);
  black_ = List("black", {"Human", "PC"}, Dlu(290, 109, 70, 14), this);
  whiteCount_->setObjectName("whiteCount");
  blackCount_->setObjectName("blackCount");
  whiteCount_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  blackCount_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Text("Shift", Dlu(313, 129, 30, 9), this);
  whiteTurn_ = Picture("whiteTurn", pictures_.white, Dlu(307, 142, 0, 0).topLeft(), this);
  blackTurn_ = Picture("blackTurn", pictures_.black, Dlu(307, 142, 0, 0).topLeft(), this);
  auto* logo = new QLabel(this);
  logo->setObjectName("logo");
  logo->setPixmap(pictures_.logo);
  logo->setGeometry(QRect(Dlu(306, 185, 0, 0).topLeft(), QSize(57, 31)));
  auto* help = Button("help", "&?", Dlu(290, 215, 70, 14), this);
  auto* info = Button("info", "Info", Dlu(290, 229, 70, 14), this);
  auto* exit = Button("exit", "Exit", Dlu(290, 243, 70, 14), this);
  exit->setDefault(true);

  game_.Start();
  level_->setCurrentIndex(0);
  white_->setCurrentIndex(kHuman);
  black_->setCurrentIndex(kPc);

  connect(newGame, &QPushButton::clicked, this, [this] { game_.OnNewGame(); });
  connect(leave_, &QPushButton::clicked, this, [this] { game_.OnLeave(); });
  connect(level_, &QComboBox::currentIndexChanged, this, [this](int index) { game_.OnSelChangeLevel(index); });
  for (QComboBox* list : {white_, black_}) {
    connect(list, &QComboBox::currentIndexChanged, this, [this] {
      game_.OnSelChangePlayers(white_->currentIndex(), black_->currentIndex());
      UpdateCursor();
    });
  }
  connect(help, &QPushButton::clicked, this, [this] { OnHelp(); });
  connect(info, &QPushButton::clicked, this, [this] { OnInfo(); });
  connect(exit, &QPushButton::clicked, this, &QDialog::accept);
  connect(&timer_, &QTimer::timeout, this, [this] { OnTimer(); });
  if (setup_.startTimer) timer_.start(1000);

  if (!pictures_.missing.isEmpty()) {
    Post([this] {
      ShowMessage("Some pictures could not be read from " + setup_.folder + ": " + pictures_.missing.toStdString());
    });
  }
}

ReversiDialog::~ReversiDialog() = default;

void ReversiDialog::OnHelp() {
  const std::string path = QDir(QString::fromStdString(setup_.folder)).filePath(kHelpFile).toStdString();
  if (!launcher_.Open(path)) ShowMessage("Cannot open the help file " + path);
}

void ReversiDialog::OnInfo() {
  AboutDialog about(pictures_, launcher_, setup_.webSite, this);
  about.exec();
}

void ReversiDialog::contextMenuEvent(QContextMenuEvent* event) {
  // Stands in for the window menu's entry of the About dialog.
  QMenu menu(this);
  menu.addAction("Infor&mazioni su Pendrio", this, [this] { OnInfo(); });
  menu.exec(event->globalPos());
}

void ReversiDialog::RepaintBoard() { board_->repaint(0, 0, 410, 410); }

void ReversiDialog::ShowCounts(int white, int black) {
  whiteCount_->setText(QString::number(white));
  blackCount_->setText(QString::number(black));
}

void ReversiDialog::ShowSideToMove(DiscColor side) {
  whiteTurn_->setVisible(side == kWhite);
  blackTurn_->setVisible(side == kBlack);
  UpdateCursor();
}

void ReversiDialog::ShowMessage(const std::string& text) { platform::ShowMessageBox(MessageTitle(), text); }

void ReversiDialog::SetLeaveEnabled(bool enabled) { leave_->setEnabled(enabled); }

void ReversiDialog::SetLevelListEnabled(bool enabled) { level_->setEnabled(enabled); }

void ReversiDialog::Post(std::function<void()> step) {
  QMetaObject::invokeMethod(this, std::move(step), Qt::QueuedConnection);
}

void ReversiDialog::UpdateCursor() {
  setCursor(pictures_.Cursor(game_.CursorAt(-1, -1)));
  board_->UpdateCursor();
}

}  // namespace pendrio
