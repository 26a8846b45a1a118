#include "windows/exchange/CancelaNaPausa.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>

#include "windows/placement/LugarNoServidor.h"
#include "windows/xcb/ConexaoDoQt.h"

namespace {

// However busy the machine, the server answers well within this.
constexpr int kRespostaMs = 5000;

// The key code the server gives Esc; 0 when none.
xcb_keycode_t CodigoDoEsc(xcb_connection_t* c) {
  constexpr xcb_keysym_t kEscape = 0xff1b;
  const xcb_setup_t* setup = xcb_get_setup(c);
  const auto quantos = static_cast<uint8_t>(setup->max_keycode - setup->min_keycode + 1);
  xcb_get_keyboard_mapping_reply_t* r =
      xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, setup->min_keycode, quantos), nullptr);
  xcb_keycode_t codigo = 0;
  if (r != nullptr) {
    const xcb_keysym_t* simbolos = xcb_get_keyboard_mapping_keysyms(r);
    const int total = xcb_get_keyboard_mapping_keysyms_length(r);
    for (int i = 0; i < total && codigo == 0 && r->keysyms_per_keycode > 0; ++i) {
      if (simbolos[i] == kEscape) codigo = static_cast<xcb_keycode_t>(setup->min_keycode + i / r->keysyms_per_keycode);
    }
  }
  std::free(r);
  return codigo;
}

// The opcode of the input extension, whose events Qt takes the mouse's
// buttons from where the server has it; 0 when it has not.
uint8_t OpcodeDoXi2(xcb_connection_t* c) {
  constexpr char kNome[] = "XInputExtension";
  xcb_query_extension_reply_t* r =
      xcb_query_extension_reply(c, xcb_query_extension(c, sizeof kNome - 1, kNome), nullptr);
  const uint8_t opcode = r != nullptr && r->present ? r->major_opcode : 0;
  std::free(r);
  return opcode;
}

struct Clique {
  bool pressao;
  xcb_timestamp_t hora;
  std::uint32_t botao;
  QPoint raiz;
};

// A press or a release of a mouse button, as the server tells it: a core
// event, or one of the input extension (XI2 device event, as xcb lays it
// out: its full sequence number inserted after the first 32 bytes).
std::optional<Clique> CliqueDe(const xcb_generic_event_t& evento, uint8_t xi2) {
  const int tipo = evento.response_type & 0x7f;
  if (tipo == XCB_BUTTON_PRESS || tipo == XCB_BUTTON_RELEASE) {
    // A press and a release have the same layout.
    const auto& b = reinterpret_cast<const xcb_button_press_event_t&>(evento);
    return Clique{tipo == XCB_BUTTON_PRESS, b.time, b.detail, QPoint(b.root_x, b.root_y)};
  }
  const auto& generico = reinterpret_cast<const xcb_ge_generic_event_t&>(evento);
  constexpr std::uint16_t kXiButtonPress = 4;
  constexpr std::uint16_t kXiButtonRelease = 5;
  if (tipo != XCB_GE_GENERIC || xi2 == 0 || generico.extension != xi2 ||
      (generico.event_type != kXiButtonPress && generico.event_type != kXiButtonRelease))
    return std::nullopt;
  const auto* bytes = reinterpret_cast<const unsigned char*>(&evento);
  const auto campo = [bytes](std::size_t deslocamento) {
    std::uint32_t valor = 0;
    std::memcpy(&valor, bytes + deslocamento, sizeof valor);
    return valor;
  };
  // Root coordinates in 16.16 fixed point.
  const auto raiz = [&campo](std::size_t deslocamento) { return static_cast<std::int32_t>(campo(deslocamento)) >> 16; };
  return Clique{generico.event_type == kXiButtonPress, campo(12), campo(16), QPoint(raiz(36), raiz(40))};
}

// Where the Cancel is on the screen, in the server's pixels: a window that
// scales has devicePixelRatio of them to each of Qt's. An empty place where
// the server does not know the box.
QRect LugarDoCancelar(QWidget& caixa, const QWidget& cancelar) {
  const std::optional<QRect> lugar = LugarNoServidor(*caixa.windowHandle());
  if (!lugar) return {};
  const qreal razao = caixa.windowHandle()->devicePixelRatio();
  const QRectF local(QPointF(cancelar.mapTo(&caixa, QPoint(0, 0))) * razao, QSizeF(cancelar.size()) * razao);
  return local.toAlignedRect().translated(lugar->topLeft());
}

// Reads the person's input from the server before Qt routes it. While the box
// shows, it notes where the left button is down; in a pause it takes the
// input given before the box went. The moment the box went is the server's
// time of an empty append to a property of the box's window, which the
// server stamps once it has hidden the box.
class Ouvinte : public QObject, public QAbstractNativeEventFilter {
 public:
  Ouvinte(xcb_connection_t* c, QWidget& caixa, const QWidget& cancelar)
      : c(c), caixa(caixa), botaoCancelar(cancelar), janela(static_cast<xcb_window_t>(caixa.winId())),
        esc(CodigoDoEsc(c)), xi2(OpcodeDoXi2(c)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~Ouvinte() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
  Ouvinte(const Ouvinte&) = delete;
  Ouvinte& operator=(const Ouvinte&) = delete;

  void Pausa(std::function<void()> funcao) {
    cancelar = LugarDoCancelar(caixa, botaoCancelar);
    aoCancelar = std::move(funcao);
    fim.reset();
    semResposta = false;
    cancelada = false;
    emPausa = true;
    // Taken while the box showed, so given before it went.
    const std::optional<QPoint> pressionado = std::exchange(pressao, std::nullopt);
    caixa.hide();
    if (pressionado && cancelar.contains(*pressionado)) Cancela();
    MarcaFim();
  }

  void Retoma() {
    emPausa = false;
    aoCancelar = {};
  }

  bool nativeEventFilter(const QByteArray& tipo, void* mensagem, qintptr*) override {
    if (tipo != "xcb_generic_event_t") return false;
    const auto* evento = static_cast<const xcb_generic_event_t*>(mensagem);
    if (!emPausa) {
      Anota(*evento);
      return false;
    }
    const int tipoX = evento->response_type & 0x7f;
    if (tipoX == XCB_PROPERTY_NOTIFY) {
      const auto* mudanca = static_cast<const xcb_property_notify_event_t*>(mensagem);
      if (mudanca->window == janela && mudanca->atom == marca && !fim) {
        fim = mudanca->time;
        if (esperando != nullptr) esperando->quit();
      }
      return false;
    }
    if (tipoX == XCB_KEY_PRESS || tipoX == XCB_KEY_RELEASE) {
      const auto* tecla = static_cast<const xcb_key_press_event_t*>(mensagem);
      if (!AntesDoFim(tecla->time)) return false;
      // Esc on the box, which had the keys then.
      if (tipoX == XCB_KEY_PRESS && tecla->event == janela && tecla->detail == esc) Cancela();
      return true;
    }
    const std::optional<Clique> clique = CliqueDe(*evento, xi2);
    if (!clique) return false;
    // Given after the box went: the person's click on what shows now.
    if (!AntesDoFim(clique->hora)) return false;
    if (clique->pressao && clique->botao == XCB_BUTTON_INDEX_1 && cancelar.contains(clique->raiz)) Cancela();
    // Given while the box was modal over the program: nothing else takes it,
    // as the box would have let nothing else take it then.
    return true;
  }

 private:
  // Where the left button went down, until its release.
  void Anota(const xcb_generic_event_t& evento) {
    const std::optional<Clique> clique = CliqueDe(evento, xi2);
    if (!clique || clique->botao != XCB_BUTTON_INDEX_1) return;
    pressao = clique->pressao ? std::optional<QPoint>(clique->raiz) : std::nullopt;
  }

  // Asks the server for the time of now, the box hidden, and takes the
  // events until it comes: the input that was waiting comes before it.
  void MarcaFim() {
    marca = Atomo(c, "_NEXILO_FIM_DA_CAIXA");
    xcb_change_property(c, XCB_PROP_MODE_APPEND, janela, marca, XCB_ATOM_INTEGER, 32, 0, nullptr);
    xcb_flush(c);
    QEventLoop espera;
    esperando = &espera;
    QTimer::singleShot(kRespostaMs, &espera, &QEventLoop::quit);
    if (!fim) espera.exec();
    esperando = nullptr;
    semResposta = !fim;
  }

  // Whether the server's `hora` came before the box went; all of the input
  // read before the server told when it went did. The server's clock counts
  // milliseconds: input of the very millisecond the box went was meant for
  // it, as no person can have seen it go by then.
  bool AntesDoFim(xcb_timestamp_t hora) const {
    if (!fim) return !semResposta;
    return static_cast<std::int32_t>(hora - *fim) <= 0;
  }

  void Cancela() {
    if (cancelada || !aoCancelar) return;
    cancelada = true;
    aoCancelar();
  }

  xcb_connection_t* c;
  QWidget& caixa;
  const QWidget& botaoCancelar;
  xcb_window_t janela;
  xcb_keycode_t esc;
  uint8_t xi2;
  // Where the left button went down while the box showed, its release not
  // come yet.
  std::optional<QPoint> pressao;
  // A pause's: the Cancel's place then, what a Cancel does, when the box went.
  bool emPausa = false;
  QRect cancelar;
  std::function<void()> aoCancelar;
  xcb_atom_t marca = XCB_ATOM_NONE;
  std::optional<xcb_timestamp_t> fim;
  QEventLoop* esperando = nullptr;
  bool semResposta = false;
  bool cancelada = false;
};

}  // namespace

CancelaNaPausa::CancelaNaPausa(QWidget& caixa_, const QWidget& cancelar) : caixa(caixa_) {
  xcb_connection_t* c = ConexaoDoQt();
  if (c == nullptr || caixa.windowHandle() == nullptr || !cancelar.isVisible()) return;
  ouvinte = std::make_unique<Ouvinte>(c, caixa, cancelar);
}

void CancelaNaPausa::Pausa(std::function<void()> aoCancelar) {
  if (ouvinte == nullptr) {
    caixa.hide();
    return;
  }
  static_cast<Ouvinte&>(*ouvinte).Pausa(std::move(aoCancelar));
}

void CancelaNaPausa::Retoma() {
  if (ouvinte != nullptr) static_cast<Ouvinte&>(*ouvinte).Retoma();
}
