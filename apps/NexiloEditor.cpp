#include <QApplication>

#include <cstdio>

#include "frame/CrashHandlers.h"
#include "frame/DialogMessageSink.h"
#include "platform/CrashReporter.h"
#include "platform/MessageSink.h"
#include "windows/EditorEntry.h"

// The recipe editor. Its command line is not read.
int main(int, char** argv) {
  const QString falta = FaltaTela(qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"),
                                  qEnvironmentVariable("QT_QPA_PLATFORM"));
  if (!falta.isEmpty()) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(falta));
    return 2;
  }
  // Only the program's name reaches Qt, so that no argument changes anything.
  int argumentos = 1;
  platform::ReportingApplication<QApplication> app(argumentos, argv);
  DialogMessageSink caixas;
  platform::setMessageSink(&caixas);
  InstalaCaixaRelatorio();
  platform::CrashReporter::instance().installSignalHandlers();
  const int resultado = ExecutaEditor(app);
  platform::setMessageSink(nullptr);
  return resultado;
}
