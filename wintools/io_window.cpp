#include "wintools/io_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QTextBlock>
#include <cstdio>
#include <cstring>
#include <vector>

#include "wintools/carvotools.h"

namespace carvotools {
namespace {

constexpr char kEchoFormat[] = "I/O window: Il comando immesso e':\r\n %s\r\n";
constexpr char kAborted[] = "** Aborted **\r\n";

// Counts the I/O window's handlers on the stack, so that a CIOWnd destroyed from inside one
// (an owner quitting on a typed command) does not delete the window under our feet.
class Handling {
 public:
  Handling() { ++Io().handling; }
  ~Handling() { --Io().handling; }
  Handling(const Handling&) = delete;
  Handling& operator=(const Handling&) = delete;
};

// At most `limit` bytes of `text`, not cutting a UTF-8 sequence in two.
QByteArray CutUtf8(QByteArray text, int limit) {
  if (text.size() <= limit) return text;
  int end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.truncate(end);
  return text;
}

}  // namespace

IoState& Io() {
  static IoState state;
  return state;
}

IoWindow::IoWindow(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint), edit_(new QPlainTextEdit(this)) {
  setObjectName("IO_window");
  setWindowTitle("I/O window");
  setAttribute(Qt::WA_DeleteOnClose, false);
  resize(300, 500);
  QPalette background = palette();
  background.setColor(QPalette::Window, Qt::white);
  setPalette(background);
  setAutoFillBackground(true);

  edit_->setLineWrapMode(QPlainTextEdit::NoWrap);
  edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  edit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont font("Arial");
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(12);
  font.setWeight(QFont::Normal);
  edit_->setFont(font);
  edit_->installEventFilter(this);
  setFocusProxy(edit_);
}

void IoWindow::InsertAtCaret(const char* text) {
  QString converted = QString::fromUtf8(text);
  converted.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  converted.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QTextCursor cursor = edit_->textCursor();
  cursor.insertText(converted);
  edit_->setTextCursor(cursor);
}

void IoWindow::customEvent(QEvent* event) {
  if (event->type() != IOWndCommandEvent::kType) return QWidget::customEvent(event);
  const auto* command = static_cast<IOWndCommandEvent*>(event);
  if (command->Id() != ID_IOWND_OUTPUT || !command->Text()) return;
  Handling handling;
  InsertAtCaret(command->Text());
}

void IoWindow::closeEvent(QCloseEvent* event) {
  // The close box only hides the window; the CIOWnd that created it destroys it.
  event->ignore();
  hide();
}

void IoWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  edit_->setGeometry(rect());
}

bool IoWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_ && event->type() == QEvent::KeyPress) {
    Handling handling;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) OnEnter();
    else if (key == Qt::Key_Escape) InsertAtCaret(kAborted);
  }
  return false;  // the key goes on to the edit field as usual
}

void IoWindow::OnEnter() {
  IoState& io = Io();
  const QByteArray line = CutUtf8(edit_->document()->lastBlock().text().toUtf8(), kInputBufferSize - 1);
  InsertAtCaret("\r\n");
  std::vector<char> echo(sizeof kEchoFormat + static_cast<size_t>(line.size()));
  std::snprintf(echo.data(), echo.size(), kEchoFormat, line.constData());
  InsertAtCaret(echo.data());
  if (!io.input) return;  // no CIOWnd alive any more: nobody to tell
  std::memcpy(io.input.get(), line.constData(), static_cast<size_t>(line.size()));
  io.input[static_cast<size_t>(line.size())] = '\0';
  if (QWidget* owner = io.owner) {
    IOWndCommandEvent command(ID_IOWND_INPUT, io.input.get());
    QCoreApplication::sendEvent(owner, &command);
  }
}

}  // namespace carvotools

using carvotools::Io;
using carvotools::IoState;

namespace {

// The object's window when it is still the live I/O window; null once it is gone.
QWidget* LiveWindow(QWidget* handle) {
  QWidget* live = Io().window.data();
  return handle && handle == live ? live : nullptr;
}

}  // namespace

CIOWnd::CIOWnd() : m_hWnd(nullptr), m_reserved32(0), m_reserved16(0) {
  IoState& io = Io();
  if (io.alive++ == 0) {
    io.input = std::make_unique<char[]>(carvotools::kInputBufferSize);
    io.output = std::make_unique<char[]>(carvotools::kOutputBufferSize);
  }
}

CIOWnd::CIOWnd(const CIOWnd& other)
    : m_hWnd(other.m_hWnd), m_reserved32(other.m_reserved32), m_reserved16(other.m_reserved16) {
  ++Io().alive;
}

CIOWnd::~CIOWnd() {
  IoState& io = Io();
  if (QWidget* window = LiveWindow(m_hWnd)) {
    io.window = nullptr;
    if (io.handling > 0) {
      window->hide();
      window->deleteLater();
    } else {
      delete window;
    }
  }
  if (--io.alive == 0) {
    io.input.reset();
    io.output.reset();
  }
}

CIOWnd& CIOWnd::operator=(const CIOWnd& other) {
  m_hWnd = other.m_hWnd;
  m_reserved32 = other.m_reserved32;
  m_reserved16 = other.m_reserved16;
  return *this;
}

int CIOWnd::Create(QWidget* owner) {
  if (!owner) return 0;
  IoState& io = Io();
  io.owner = owner;
  if (io.classRegistered) return 0;
  io.classRegistered = true;
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return 0;
  auto* window = new carvotools::IoWindow(owner);
  io.window = window;
  m_hWnd = window;
  return 1;
}

void CIOWnd::Show(int show) {
  if (QWidget* window = LiveWindow(m_hWnd)) {
    if (show == 1) window->show();
    else window->hide();
  }
}

QWidget* CIOWnd::GetHandle() const { return LiveWindow(m_hWnd); }
