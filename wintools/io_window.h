#pragma once
// The I/O window behind CIOWnd and the state the library keeps for it (one set per process).
#include <QPlainTextEdit>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace carvotools {

constexpr int kInputBufferSize = 2000;
constexpr int kOutputBufferSize = 5000;

class IoWindow final : public QWidget {
 public:
  explicit IoWindow(QWidget* owner);

 protected:
  void customEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void InsertAtCaret(const char* text);
  void OnEnter();
  QPlainTextEdit* edit_;
};

struct IoState {
  QPointer<QWidget> owner;       // receiver of typed lines, set by the latest Create
  QPointer<IoWindow> window;     // the one I/O window of the process
  bool classRegistered = false;  // only the first Create of a process gets a window
  int alive = 0;                 // CIOWnd objects alive; the buffers exist while it is above 0
  std::unique_ptr<char[]> input;
  std::unique_ptr<char[]> output;
  int handling = 0;  // depth of the I/O window's own handlers on the stack
};

IoState& Io();

}  // namespace carvotools
