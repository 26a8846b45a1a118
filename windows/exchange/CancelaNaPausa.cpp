#include "windows/exchange/CancelaNaPausa.h"

#include <QObject>

CancelaNaPausa::~CancelaNaPausa() = default;

// Where Qt does not run on X (the library built without xcb), no click can
// come late from a server: hiding is all.
#if !NEXILO_XCB
#include <QWidget>

CancelaNaPausa::CancelaNaPausa(QWidget& caixa_, const QWidget&) : caixa(caixa_) {}

void CancelaNaPausa::Pausa(std::function<void()>) {
  caixa.hide();
}

void CancelaNaPausa::Retoma() {}
#endif
