// The crash viewer: started by the crash reporter of a program that has crashed (which waits for
// it), it names the functions of the stack trace, writes the report to "crash.txt" again, puts it
// on the clipboard and shows it in a window titled "Fatal Error!".
#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include <cstdlib>
#include <string>
#include <vector>

#include "framework/crash/viewer/crash_apology.h"
#include "framework/crash/viewer/crash_symbolizer.h"
#include "platform/files.h"

int main(int argc, char** argv) {
  std::string reportPath, support;
  pid_t pid = 0;
  std::vector<Vexa::CrashFrame> frames;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--report" && i + 1 < argc) reportPath = argv[++i];
    else if (arg == "--pid" && i + 1 < argc) pid = static_cast<pid_t>(std::atoi(argv[++i]));
    else if (arg == "--support" && i + 1 < argc) support = argv[++i];
    else if (Vexa::CrashFrame f; Vexa::ParseCrashFrame(arg, &f)) frames.push_back(f);
  }
  if (reportPath.empty()) return 2;
  auto raw = platform::ReadWholeFile(reportPath, 1u << 20);
  if (!raw) return 2;
  std::string report = pid > 0 ? Vexa::SymbolizeReport(*raw, pid, frames) : *raw;
  if (report != *raw) platform::WriteFileAtomically(reportPath, report);

  QApplication app(argc, argv);
  QApplication::clipboard()->setText(QString::fromStdString(report));

  QWidget window;
  window.setObjectName("SEHWindow");
  window.setWindowTitle("Fatal Error!");
  window.setGeometry(64, 64, 400, 300);
  window.setFixedSize(400, 300);

  auto* apology = new QPlainTextEdit(QString::fromStdString(Vexa::CrashApology(support)), &window);
  apology->setReadOnly(true);
  apology->setFrameShape(QFrame::NoFrame);
  apology->setGeometry(8, 8, 384, 70);
  QFont bold("Liberation Sans", 9);
  bold.setBold(true);
  apology->setFont(bold);

  auto* text = new QPlainTextEdit(QString::fromStdString(report), &window);
  text->setReadOnly(true);
  text->setLineWrapMode(QPlainTextEdit::NoWrap);
  text->setGeometry(8, 78, 384, 182);
  QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  mono.setPointSize(8);
  text->setFont(mono);

  auto* exit = new QPushButton("Exit", &window);
  exit->setDefault(true);
  exit->setGeometry(8, 268, 384, 24);
  QObject::connect(exit, &QPushButton::clicked, &window, &QWidget::close);

  if (std::getenv("GAMES_CRASH_VIEWER_NO_WAIT")) return 0;  // tests: everything but the window loop
  window.show();
  return app.exec();
}
