#include "windows/mainwindow/xcb/FechamentoNoXcb.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDeadlineTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <utility>

#include "windows/mainwindow/xcb/FilaDoQt.h"
#include "windows/xcb/ConexaoDoQt.h"

// Taking the events with the person's input held back
// (QEventLoop::ExcludeUserInputEvents) holds the close back too: Qt counts
// the window manager's close as input. What such a turn held back is out of
// the look's sight (FilaDoQt.h) until input runs again.

namespace {

// The close is in the queue already when the events run: one turn takes it.
constexpr int kTomadaMs = 5000;

// What the server tells of the window manager's close, and which generic
// events are the input extension's (the pointer's, where Qt uses it).
struct Servidor {
  xcb_atom_t protocolos = XCB_ATOM_NONE;
  xcb_atom_t fechar = XCB_ATOM_NONE;
  int extensaoEntrada = -1;
};

const Servidor& DoServidor(xcb_connection_t* c) {
  static const Servidor servidor = [c] {
    Servidor s{Atomo(c, "WM_PROTOCOLS"), Atomo(c, "WM_DELETE_WINDOW"), -1};
    const char nome[] = "XInputExtension";
    xcb_query_extension_reply_t* r =
        xcb_query_extension_reply(c, xcb_query_extension(c, sizeof nome - 1, nome), nullptr);
    if (r != nullptr && r->present) s.extensaoEntrada = r->major_opcode;
    std::free(r);
    return s;
  }();
  return servidor;
}

const xcb_client_message_event_t* Fechamento(const xcb_generic_event_t& e, const Servidor& s) {
  if ((e.response_type & 0x7f) != XCB_CLIENT_MESSAGE) return nullptr;
  const auto& m = reinterpret_cast<const xcb_client_message_event_t&>(e);
  return m.format == 32 && m.type == s.protocolos && m.data.data32[0] == s.fechar ? &m : nullptr;
}

bool FechamentoDe(const xcb_generic_event_t& e, const Servidor& s, xcb_window_t janela) {
  const xcb_client_message_event_t* m = Fechamento(e, s);
  return m != nullptr && m->window == janela;
}

// The events Qt itself counts as the person's input.
bool Entrada(const xcb_generic_event_t& e, const Servidor& s) {
  switch (e.response_type & 0x7f) {
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE:
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE:
    case XCB_MOTION_NOTIFY:
    case XCB_ENTER_NOTIFY:
    case XCB_LEAVE_NOTIFY:
      return true;
    case XCB_GE_GENERIC:
      return reinterpret_cast<const xcb_ge_generic_event_t&>(e).extension == s.extensaoEntrada;
    default:
      return Fechamento(e, s) != nullptr;
  }
}

// Sees, while it lives, the server's answer to an empty append to a
// property of the window: the events the server sent before it have all
// been taken by then.
class VoltaDoServidor : public QAbstractNativeEventFilter {
 public:
  VoltaDoServidor(xcb_connection_t* c, xcb_window_t janela_) : janela(janela_), marca(Atomo(c, "_NEXILO_VOLTA")) {
    QCoreApplication::instance()->installNativeEventFilter(this);
    xcb_change_property(c, XCB_PROP_MODE_APPEND, janela, marca, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(c);
  }
  ~VoltaDoServidor() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
  VoltaDoServidor(const VoltaDoServidor&) = delete;
  VoltaDoServidor& operator=(const VoltaDoServidor&) = delete;

  bool nativeEventFilter(const QByteArray& tipo, void* mensagem, qintptr*) override {
    const auto& e = *static_cast<const xcb_generic_event_t*>(mensagem);
    if (tipo != "xcb_generic_event_t" || (e.response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto& mudanca = reinterpret_cast<const xcb_property_notify_event_t&>(e);
    if (mudanca.window == janela && mudanca.atom == marca) voltou = true;
    return false;
  }

  const xcb_window_t janela;
  const xcb_atom_t marca;
  bool voltou = false;
};

struct Procura {
  const Servidor* servidor;
  xcb_window_t janela;
};

// Watches the server's events, while it lives, for the window manager's
// close of the window: `aoFechar` answers whether it goes no further. With
// `semEntrada`, the person's input goes no further either.
class VigiaDoFechamento : public QAbstractNativeEventFilter {
 public:
  VigiaDoFechamento(const Servidor& servidor, xcb_window_t janela, std::function<bool()> aoFechar,
                    bool semEntrada)
      : servidor_(servidor), janela_(janela), aoFechar_(std::move(aoFechar)), semEntrada_(semEntrada) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~VigiaDoFechamento() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
  VigiaDoFechamento(const VigiaDoFechamento&) = delete;
  VigiaDoFechamento& operator=(const VigiaDoFechamento&) = delete;

  bool nativeEventFilter(const QByteArray& tipo, void* mensagem, qintptr*) override {
    if (tipo != "xcb_generic_event_t") return false;
    const auto& e = *static_cast<const xcb_generic_event_t*>(mensagem);
    if (FechamentoDe(e, servidor_, janela_)) return aoFechar_();
    return semEntrada_ && Entrada(e, servidor_);
  }

 private:
  const Servidor& servidor_;
  xcb_window_t janela_;
  std::function<bool()> aoFechar_;
  bool semEntrada_;
};

}  // namespace

std::unique_ptr<QAbstractNativeEventFilter> DesviaFechamentoNoXcb(WId janela,
                                                                  std::function<void()> aoFechar) {
  xcb_connection_t* c = ConexaoDoQt();
  if (c == nullptr) return nullptr;
  return std::make_unique<VigiaDoFechamento>(
      DoServidor(c), static_cast<xcb_window_t>(janela),
      [aoFechar = std::move(aoFechar)] {
        aoFechar();
        return true;
      },
      false);
}

bool FechamentoPedidoNoXcb(WId janela, const char* versaoDoQt) {
  const OlhaNaFila olha = OlharNaFilaDoQt(versaoDoQt);
  xcb_connection_t* c = ConexaoDoQt();
  if (olha == nullptr || c == nullptr) return false;
  Procura procura{&DoServidor(c), static_cast<xcb_window_t>(janela)};
  return olha(
      [](xcb_generic_event_t* e, void* dados) {
        const auto* p = static_cast<const Procura*>(dados);
        return FechamentoDe(*e, *p->servidor, p->janela);
      },
      &procura);
}

// The server's answer comes after whatever it sent before; taking it with
// the input let through takes what a turn without input held back too.
void TomaEntradaRetidaNoXcb(WId janela) {
  xcb_connection_t* c = ConexaoDoQt();
  if (c == nullptr || janela == 0) return;
  const VigiaDoFechamento vigia(
      DoServidor(c), static_cast<xcb_window_t>(janela), [] { return false; }, true);
  const VoltaDoServidor volta(c, static_cast<xcb_window_t>(janela));
  const QDeadlineTimer prazo(kTomadaMs);
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  } while (!volta.voltou && !prazo.hasExpired());
}

void TomaSoOFechamentoNoXcb(WId janela) {
  xcb_connection_t* c = ConexaoDoQt();
  if (c == nullptr) return;
  bool tomado = false;
  const VigiaDoFechamento vigia(
      DoServidor(c), static_cast<xcb_window_t>(janela),
      [&tomado] {
        tomado = true;
        return false;
      },
      true);
  const QDeadlineTimer prazo(kTomadaMs);
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  } while (!tomado && !prazo.hasExpired());
}
