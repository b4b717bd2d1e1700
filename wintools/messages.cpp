// MessageOut and PackMessage: printf-style text for the I/O window and the caller.
#include <QCoreApplication>
#include <cstdarg>
#include <cstdio>

#include "wintools/carvotools.h"
#include "wintools/io_window.h"

int MessageOut(const char* format, ...) {
  carvotools::IoState& io = carvotools::Io();
  if (!format || !io.output) return 0;
  va_list args;
  va_start(args, format);
  std::vsnprintf(io.output.get(), carvotools::kOutputBufferSize, format, args);
  va_end(args);
  if (QWidget* window = io.window) {
    IOWndCommandEvent text(ID_IOWND_OUTPUT, io.output.get());
    QCoreApplication::sendEvent(window, &text);
  }
  if (QWidget* window = io.window) {
    IOWndCommandEvent lineBreak(ID_IOWND_OUTPUT, "\r\n");
    QCoreApplication::sendEvent(window, &lineBreak);
  }
  return 1;
}

int PackMessage(char* out, const char* format, ...) {
  if (!out || !format) return 0;
  va_list args;
  va_start(args, format);
  std::vsprintf(out, format, args);
  va_end(args);
  return 1;
}
