#pragma once
// libcarvotools: a timed welcome picture, printf-style messages and the I/O window.
//
// Window-system handles are the Qt objects that stand for them: the application object for the
// instance, a pixmap for a bitmap, a widget for a window. Everything runs on the GUI thread and
// relies on its event loop.
#include <QEvent>
#include <cstdint>

class QCoreApplication;
class QPixmap;
class QWidget;

#define CARVOTOOLS_API __attribute__((visibility("default")))

// Shows `bitmap` (owned by the library from the call on) centred on the screen for `seconds`
// (3 when not positive), or, without a bitmap, the picture "WelcomeBitmap.bmp" of the program
// `instance` stands for (its own folder). A further call first ends the popup still shown.
CARVOTOOLS_API void CreateWelcomeBitmap(QCoreApplication* instance, int seconds, QPixmap* bitmap);

// Formats into the 5000-byte output buffer (longer text is cut) and sends it, then "\r\n", to
// the I/O window. 0 without a format or while no CIOWnd exists, else 1.
CARVOTOOLS_API int MessageOut(const char* format, ...) __attribute__((format(printf, 1, 2)));

// sprintf into the caller's buffer, which must be large enough. 0 when either pointer is null.
CARVOTOOLS_API int PackMessage(char* out, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The command identifiers of the I/O window protocol.
constexpr unsigned ID_IOWND_INPUT = 0xBFFE;   // to the owner: the line typed before Enter
constexpr unsigned ID_IOWND_OUTPUT = 0xBFFF;  // to the I/O window: text to insert at the caret

// The protocol's command, sent synchronously with QCoreApplication::sendEvent. Owners see it in
// customEvent(); the text stays valid only during the call.
class IOWndCommandEvent final : public QEvent {
 public:
  static constexpr QEvent::Type kType = static_cast<QEvent::Type>(0xBF00);
  IOWndCommandEvent(unsigned id, const char* text) : QEvent(kType), id_(id), text_(text) {}
  IOWndCommandEvent* clone() const override { return new IOWndCommandEvent(*this); }
  unsigned Id() const { return id_; }
  const char* Text() const { return text_; }

 private:
  IOWndCommandEvent(const IOWndCommandEvent&) = default;
  unsigned id_;
  const char* text_;
};

// The top-most "I/O window": a multi-line edit field that shows text sent to it and hands every
// line typed before Enter to the owner as ID_IOWND_INPUT.
class CARVOTOOLS_API CIOWnd {
 public:
  CIOWnd();
  CIOWnd(const CIOWnd& other);
  virtual ~CIOWnd();
  CIOWnd& operator=(const CIOWnd& other);

  // 1 when the (hidden) window was created for `owner`, else 0. The window class is registered
  // once per process, so only the first Create of a process succeeds.
  int Create(QWidget* owner);
  // 1 shows the window, any other value hides it.
  void Show(int show);
  QWidget* GetHandle() const;

 private:
  QWidget* m_hWnd;
  int32_t m_reserved32;
  int16_t m_reserved16;
};
