#include "ratgame/forms/form1.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>

#include "platform/names.h"
#include "platform/qt_message_box.h"
#include "ratgame/forms/form2.h"
#include "ratgame/forms/form3.h"
#include "ratgame/forms/frmpassa.h"

namespace quirapo {

namespace {
constexpr int kBoardWidth = 633;   // the client area of a 9615 x 6270 twips form
constexpr int kBoardHeight = 365;

QString FromCarriageReturns(const std::string& text) {
  return QString::fromStdString(text).replace('\r', '\n');
}

void SetText(QLabel* label, const std::string& text) {
  QString value = QString::fromStdString(text);
  if (label->text() != value) label->setText(value);
}
}  // namespace

// The form's own surface: the background picture at its top left; a press on it is a miss.
class Board final : public QWidget {
 public:
  explicit Board(QWidget* parent) : QWidget(parent) {
    setObjectName("Form1Board");
    setFixedSize(kBoardWidth, kBoardHeight);
  }
  void SetBackground(const QPixmap& pixmap) {
    background_ = pixmap;
    update();
  }
  std::function<void()> onPress;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.drawPixmap(0, 0, background_);
  }
  void mousePressEvent(QMouseEvent* event) override {
    event->accept();
    if (onPress) onPress();
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }

 private:
  QPixmap background_;
};

Form1::Form1(Services& services)
    : services_(services),
      game_(services.clock, services.random, *this, RecordsFile(services.recordsPath)),
      timers_(services.timers, game_, [this] { Render(); }) {
  setObjectName("Form1");
  setWindowTitle("Quirapo");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  const std::string& folder = services_.programFolder;
  QSize ratSize(Px(Rat::kWidth), Px(Rat::kHeight));
  outside_ = LoadPicture(folder, "fora.png", {kBoardWidth, kBoardHeight});
  inside_ = LoadPicture(folder, "dentro.png", {kBoardWidth, kBoardHeight});
  hole_ = LoadPicture(folder, "buraco.png", {Px(1740), Px(255)});
  vivo_ = LoadPicture(folder, "vivo.png", ratSize);
  volta_ = LoadPicture(folder, "volta.png", ratSize);
  morto_ = LoadPicture(folder, "morto.png", ratSize);
  mortovolta_ = LoadPicture(folder, "mortovolta.png", ratSize);
  setWindowIcon(LoadPicture(folder, "quirapo.png"));

  BuildBoard();
  BuildMenus();
  game_.Load();
  Render();
}

Form1::~Form1() {
  timers_.StopForGood();
  delete shop_.data();
  delete records_.data();
  delete credits_.data();
}

void Form1::BuildBoard() {
  board_ = new Board(this);
  setCentralWidget(board_);
  board_->onPress = [this] {
    game_.ClickMiss();
    Render();
  };
  QPixmap cursor = LoadPicture(services_.programFolder, "mira.png");
  if (!cursor.isNull()) board_->setCursor(QCursor(cursor, cursor.width() / 2, cursor.height() / 2));

  const char* pictureNames[2] = {"Picture1", "Picture2"};
  const char* ratNames[2] = {"Image1", "Image2"};
  for (int i = 0; i < 2; ++i) {
    MouseLabel* strip = new MouseLabel(board_, pictureNames[i]);
    strip->setAutoFillBackground(true);
    QPalette palette = strip->palette();
    palette.setColor(QPalette::Window, Qt::black);
    strip->setPalette(palette);
    strip->setScaledContents(true);
    strip->onPress = board_->onPress;
    pictures_[i] = strip;
  }
  image3_ = new MouseLabel(pictures_[1], "Image3");
  image3_->setGeometry(PxRect(0, 360, 1500, 1620));
  image3_->setPixmap(LoadPicture(services_.programFolder, "image3.png"));
  image3_->setScaledContents(true);
  image3_->onPress = board_->onPress;
  for (int i = 0; i < 2; ++i) {
    MouseLabel* rat = new MouseLabel(pictures_[i], ratNames[i]);
    rat->onPress = [this, i] {
      game_.ClickRat(i);
      Render();
    };
    rats_[i] = rat;
  }

  QFont caption("Times New Roman");
  caption.setPointSizeF(14.25);
  caption.setBold(true);
  QFont value("Times New Roman");
  value.setPointSizeF(18);
  value.setBold(true);
  auto make = [this](const char* name, const QString& text, const QFont& font, int x, int y) {
    MouseLabel* label = TextLabel(board_, name, text);
    label->setFont(font);
    label->setStyleSheet("color: white; background: transparent;");
    label->move(x, y);
    label->resize(120, 30);
    return label;
  };
  make("Label10", "Prêmio", caption, 12, 4);
  make("Label12", "R$", caption, 12, 30)->resize(30, 30);
  label11_ = make("Label11", "0", value, 44, 28);
  make("Label5", "Munição", caption, 140, 4);
  label4_ = make("Label4", "100", value, 140, 28);
  label6_ = make("Label6", "Entraram", caption, 266, 4);
  label3_ = make("Label3", "0", value, 266, 28);
  make("Label7", "Acertos", caption, 392, 4);
  label2_ = make("Label2", "0", value, 392, 28);
  make("Label8", "Tempo", caption, 518, 4);
  label1_ = make("Label1", "180", value, 518, 28);
  QFont pause("Times New Roman");
  pause.setPointSizeF(27.75);
  pause.setBold(true);
  label9_ = TextLabel(board_, "Label9", "Pause");
  label9_->setFont(pause);
  label9_->setStyleSheet("color: black; background: transparent;");
  label9_->setGeometry(250, 110, 140, 50);
  label9_->hide();
}

void Form1::BuildMenus() {
  QMenu* jogo = menuBar()->addMenu("&Jogo");
  jogo->setObjectName("mnjogo");
  QAction* novo = jogo->addAction("&Novo", QKeySequence(Qt::Key_F2), this, [this] {
    game_.NewGame();
    Render();
  });
  novo->setObjectName("mnnovo");
  QAction* recordsAction = jogo->addAction("&Records", QKeySequence(Qt::Key_F3), this, [this] {
    game_.OpenRecords();
    Render();
  });
  recordsAction->setObjectName("MnRecords");
  jogo->addSeparator()->setObjectName("Separa");
  QAction* sair = jogo->addAction("&Sair", QKeySequence(Qt::CTRL | Qt::Key_Q), this, [this] { close(); });
  sair->setObjectName("Mnsair");

  QMenu* ajuda = menuBar()->addMenu("&Ajuda");
  ajuda->setObjectName("MnAjuda");
  ajuda->addAction("&Conteudo", QKeySequence(Qt::Key_F1), this, [this] { OpenHelp(); })->setObjectName("Mnconteudo");
  ajuda->addAction("&Sobre", this, [this] { ShowCredits(); })->setObjectName("MnSobre");

  QAction* pause = menuBar()->addAction("&Pause");
  pause->setObjectName("Mnpause");
  connect(pause, &QAction::triggered, this, [this] {
    game_.TogglePause();
    Render();
  });
}

void Form1::ShowAsLoaded() {
  QScreen* screen = QGuiApplication::primaryScreen();
  QSize room = screen ? screen->availableGeometry().size() : QSize();
  if (room.width() >= Px(12000) && room.height() >= Px(9000)) {
    adjustSize();
    setFixedSize(size());
    CentreOnScreen(this);
    showNormal();
  } else {
    showMaximized();
  }
}

const QPixmap& Form1::RatPixmap(RatPicture picture) const {
  switch (picture) {
    case RatPicture::Vivo: return vivo_;
    case RatPicture::Volta: return volta_;
    case RatPicture::Morto: return morto_;
    case RatPicture::MortoVolta: return mortovolta_;
  }
  return vivo_;
}

void Form1::Render() {
  const GameState& s = game_.state();
  int background = static_cast<int>(s.background);
  if (background != shownBackground_) {
    shownBackground_ = background;
    board_->SetBackground(s.background == Background::Outside ? outside_ : inside_);
    pictures_[0]->setPixmap(s.background == Background::Inside ? hole_ : QPixmap());
  }
  const Box* boxes[2] = {&s.picture1, &s.picture2};
  for (int i = 0; i < 2; ++i) {
    QRect strip = PxRect(boxes[i]->left, boxes[i]->top, boxes[i]->width, boxes[i]->height);
    if (pictures_[i]->geometry() != strip) pictures_[i]->setGeometry(strip);
    pictures_[i]->setVisible(boxes[i]->visible);
    const Rat& rat = s.rats[i];
    QRect place = PxRect(rat.left, rat.top, Rat::kWidth, Rat::kHeight);
    if (rats_[i]->geometry() != place) rats_[i]->setGeometry(place);
    if (shownPicture_[i] != static_cast<int>(rat.picture)) {
      shownPicture_[i] = static_cast<int>(rat.picture);
      rats_[i]->setPixmap(RatPixmap(rat.picture));
    }
  }
  image3_->setVisible(s.image3Visible);
  SetText(label1_, s.label1);
  SetText(label2_, s.label2);
  SetText(label3_, s.label3);
  SetText(label4_, s.label4);
  SetText(label11_, s.label11);
  label3_->setVisible(s.enteredVisible);
  label6_->setVisible(s.enteredVisible);
  label9_->setVisible(s.pauseVisible);
  if (isEnabled() != s.form1Enabled) setEnabled(s.form1Enabled);
}

void Form1::TimersChanged() { timers_.Follow(); }

void Form1::PlaySound(Sound sound) { services_.sounds.Play(sound); }

void Form1::ShowMessage(const std::string& title, const std::string& text) {
  Render();
  platform::QtMessageBox().Show({title, text, platform::MessageBoxIcon::Information, platform::MessageBoxButtons::Ok});
}

std::string Form1::AskName(const std::string& title, const std::string& prompt) {
  Render();
  QInputDialog box(this);
  box.setObjectName("InputBox");
  box.setInputMode(QInputDialog::TextInput);
  box.setWindowTitle(QString::fromStdString(title));
  box.setLabelText(FromCarriageReturns(prompt));
  box.setTextValue(QString());
  if (box.exec() != QDialog::Accepted) return {};
  return box.textValue().toStdString();
}

void Form1::ShowShop() {
  Render();
  if (!game_.shop()) return;
  shop_ = new Frmpassa(game_, services_, [this] { Render(); });
  shop_->show();
}

void Form1::ShowRecords() {
  Render();
  if (!records_) {
    records_ = new Form2(game_, [this] {
      game_.RecordsClosed();
      Render();
    });
  }
  records_->Fill();
  records_->show();
  records_->raise();
  records_->activateWindow();
}

void Form1::ShowCredits() {
  if (!credits_) credits_ = new Form3(services_);
  credits_->show();
  credits_->raise();
}

void Form1::OpenHelp() {
  // The help page opens in the system's viewer; a failure is not reported.
  services_.launcher.Open(platform::ResolveName(services_.programFolder, "quirapo.html"));
}

void Form1::closeEvent(QCloseEvent* event) {
  QMessageBox box(QMessageBox::Question, "Sair", "Deseja Sair para o Windows ?      \n",
                  QMessageBox::Yes | QMessageBox::No, this);
  box.setObjectName("Sair");
  box.setDefaultButton(QMessageBox::No);
  if (box.exec() != QMessageBox::Yes) {
    event->ignore();
    return;
  }
  timers_.StopForGood();
  ShowCredits();
  event->accept();
}

}  // namespace quirapo
