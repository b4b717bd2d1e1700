#include "platform/qt_message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>

namespace platform {

MessageBoxResult QtMessageBox::Show(const MessageBoxRequest& request) {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app || QThread::currentThread() != app->thread()) return StderrMessageBox().Show(request);

  QMessageBox box;
  box.setWindowTitle(QString::fromUtf8(request.title));
  box.setText(QString::fromUtf8(request.text));
  switch (request.icon) {
    case MessageBoxIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageBoxIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageBoxIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case MessageBoxIcon::Question: box.setIcon(QMessageBox::Question); break;
  }
  switch (request.buttons) {
    case MessageBoxButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MessageBoxButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MessageBoxButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MessageBoxButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  switch (box.exec()) {
    case QMessageBox::Ok: return MessageBoxResult::Ok;
    case QMessageBox::Yes: return MessageBoxResult::Yes;
    case QMessageBox::No: return MessageBoxResult::No;
    default: return MessageBoxResult::Cancel;
  }
}

}  // namespace platform
