/*
 * A native event filter reads key presses and releases from Qt's xcb connection and hands each to
 * TeclaNoServidor. It consumes nothing, so Qt still delivers them as usual.
 */
#include "windows/keys/xcb/TeclasDoXcb.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QObject>

#include <xcb/xproto.h>

#include "windows/keys/TeclasDeOutraJanela.h"

namespace {

class TeclasDoXcb : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit TeclasDoXcb(QObject* dono) : QObject(dono) { QCoreApplication::instance()->installNativeEventFilter(this); }
  ~TeclasDoXcb() override {
    // The instance is already null when the owner is destroyed as the application's child.
    if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->removeNativeEventFilter(this);
  }
  TeclasDoXcb(const TeclasDoXcb&) = delete;
  TeclasDoXcb& operator=(const TeclasDoXcb&) = delete;

  bool nativeEventFilter(const QByteArray& tipo, void* mensagem, qintptr*) override {
    // The message may be cast to an xcb event only under this type name.
    if (tipo != "xcb_generic_event_t") return false;
    const auto* evento = static_cast<const xcb_generic_event_t*>(mensagem);
    // The top bit marks events sent by another client; masked off, 0x82 reads as 2, a key press.
    const int tipoX = evento->response_type & 0x7f;
    if (tipoX != XCB_KEY_PRESS && tipoX != XCB_KEY_RELEASE) return false;
    // A press and a release have the same layout.
    const auto* tecla = static_cast<const xcb_key_press_event_t*>(mensagem);
    TeclaNoServidor(tipoX == XCB_KEY_PRESS ? QEvent::KeyPress : QEvent::KeyRelease, tecla->detail, tecla->time,
                    tecla->event);
    return false;
  }
};

}  // namespace

void LeTeclasDoXcb(QObject* dono) {
  new TeclasDoXcb(dono);
}
