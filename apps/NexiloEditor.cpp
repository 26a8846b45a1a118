#include <QApplication>

#include <cstdio>

#include "frame/CrashHandlers.h"
#include "frame/DialogMessageSink.h"
#include "platform/CrashReporter.h"
#include "platform/MessageSink.h"
#include "windows/EditorEntry.h"

// The recipe editor. Its command line is not read.
int main(int argc, char** argv) {
  const QString falta = FaltaTela(qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"),
                                  qEnvironmentVariable("QT_QPA_PLATFORM"));
  if (!falta.isEmpty()) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(falta));
    return 2;
  }
  platform::ReportingApplication<QApplication> app(argc, argv);
  DialogMessageSink caixas;
  platform::setMessageSink(&caixas);
  InstalaCaixaRelatorio();
  platform::CrashReporter::instance().installSignalHandlers();
  const int resultado = ExecutaEditor(app);
  platform::setMessageSink(nullptr);
  return resultado;
}
