#include "windows/mainwindow/xcb/FilaDoQt.h"

#include <QFlags>
#include <QtGlobal>

#include <cstring>

#include "platform/DynamicLibrary.h"

namespace {

// The interface as Qt GUI declares it:
//   static bool QX11Info::peekEventQueue(PeekerCallback peeker, void* peekerData,
//                                        PeekOptions option, qint32 peekerId);
// PeekOptions are the flags of an enumeration whose 0 is the default.
enum class ModoDeOlhar { Padrao = 0 };
using PeekEventQueue = bool (*)(ProcuraNaFila, void*, QFlags<ModoDeOlhar>, qint32);

PeekEventQueue DoQtGui() {
  static platform::DynamicLibrary gui;
  static const PeekEventQueue achada = [] {
    PeekEventQueue f = nullptr;
    if (gui.attach(NEXILO_QT_GUI)) gui.bind(f, NEXILO_QT_FILA_SIMBOLO, NEXILO_QT_FILA_VERSAO);
    return f;
  }();
  return achada;
}

bool Olha(ProcuraNaFila procura, void* dados) {
  return DoQtGui()(procura, dados, ModoDeOlhar::Padrao, -1);
}

}  // namespace

OlhaNaFila OlharNaFilaDoQt(const char* versaoDoQt) {
  if (versaoDoQt == nullptr || std::strcmp(versaoDoQt, QT_VERSION_STR) != 0) return nullptr;
  return DoQtGui() != nullptr ? &Olha : nullptr;
}
