// Every window of the program, framed by a real window manager: its whole
// frame, title bar included, inside the free area of the screen, at the same
// place each time it shows, and the stored placement never hides a title bar.
#include <QAbstractNativeEventFilter>
#include <QDeadlineTimer>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QProgressBar>
#include <QProgressDialog>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>
#include <poll.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <cstring>
#include <optional>
#include <vector>

#include "frame/DialogMessageSink.h"
#include "frame/IniFile.h"
#include "tests/windows/TextosCortados.h"
#include "tests/windows/TfrmMainFormFixture.h"
#include "tests/xserver/XPerson.h"
#include "tests/xserver/XServer.h"
#include "windows/DialogoArquivo.h"
#include "windows/editor/TSelectModelo.h"
#include "windows/exchange/ProgressoCopia.h"
#include "windows/mainwindow/TSobreNexilo.h"
#include "windows/mainwindow/TfrmNexilo.h"
#include "windows/mainwindow/TfrmNexiloReceitas.h"
#include "windows/placement/MoldurasNaTela.h"
#include "windows/xcb/ConexaoDoQt.h"
#include "windows/printing/PrintDialogs.h"

namespace windowtest {
namespace {

constexpr int kPequeno = 100;  // a one-table recipe
constexpr int kRack = 67;      // the 200-row rack
constexpr int kEsperaMs = 20000;

// The frame of a window as the X server and the window manager have it: the
// client window's place on the root and the manager's _NET_FRAME_EXTENTS.
class FramesOnX {
 public:
  FramesOnX() : c_(xcb_connect(nullptr, nullptr)) {
    const char nome[] = "_NET_FRAME_EXTENTS";
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, std::strlen(nome), nome), nullptr);
    if (r) extents_ = r->atom;
    std::free(r);
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
  }
  ~FramesOnX() { xcb_disconnect(c_); }

  // A report that the window's client area is at `cliente`, sent to the
  // program as the window manager sends its own.
  void Relata(xcb_window_t janela, const QRect& cliente) const {
    xcb_configure_notify_event_t e{};
    e.response_type = XCB_CONFIGURE_NOTIFY;
    e.event = janela;
    e.window = janela;
    e.x = static_cast<int16_t>(cliente.x());
    e.y = static_cast<int16_t>(cliente.y());
    e.width = static_cast<uint16_t>(cliente.width());
    e.height = static_cast<uint16_t>(cliente.height());
    xcb_send_event(c_, 0, janela, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&e));
    xcb_flush(c_);
  }
  FramesOnX(const FramesOnX&) = delete;
  FramesOnX& operator=(const FramesOnX&) = delete;

  // As a pager asks the window manager: the client area moved to `onde`,
  // its size kept (static gravity: the position is the client area's).
  void MovePeloPager(xcb_window_t janela, const QPoint& onde) const {
    constexpr uint32_t kEstatica = 10, kXY = (1u << 8) | (1u << 9), kPager = 2u << 12;
    Pede(janela, "_NET_MOVERESIZE_WINDOW",
         {kEstatica | kXY | kPager, static_cast<uint32_t>(onde.x()), static_cast<uint32_t>(onde.y())});
  }

  // As the program asks the window manager: the client area moved to
  // `onde`, its size kept.
  void PedeComoOPrograma(xcb_window_t janela, const QPoint& onde) const {
    const uint32_t xy[] = {static_cast<uint32_t>(onde.x()), static_cast<uint32_t>(onde.y())};
    xcb_configure_window(c_, janela, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, xy);
    xcb_flush(c_);
  }

  // The window's state on the server normal, as the window manager writes
  // it, while the manager keeps the window as it is.
  void EstadoNormal(xcb_window_t janela) const {
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, janela, Atomo("_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 0, nullptr);
    xcb_flush(c_);
  }

  // As a task bar asks the window manager: the window minimised, or back
  // from the task bar and active.
  void Minimiza(xcb_window_t janela) const { Pede(janela, "WM_CHANGE_STATE", {3}); }
  void Ativa(xcb_window_t janela) const { Pede(janela, "_NET_ACTIVE_WINDOW", {2}); }

  // A panel along the screen's right or bottom edge, `espessura` across,
  // that keeps the windows off its part of the screen; none when 0.
  enum class Borda { Direita, Baixo };
  void Painel(int espessura, const QSize& tela, Borda borda = Borda::Direita) {
    if (painel_ != 0) xcb_destroy_window(c_, painel_);
    painel_ = 0;
    if (espessura > 0) {
      const bool direita = borda == Borda::Direita;
      const QRect faixa = direita ? QRect(tela.width() - espessura, 0, espessura, tela.height())
                                  : QRect(0, tela.height() - espessura, tela.width(), espessura);
      painel_ = xcb_generate_id(c_);
      xcb_create_window(c_, XCB_COPY_FROM_PARENT, painel_, root_, static_cast<int16_t>(faixa.x()),
                        static_cast<int16_t>(faixa.y()), static_cast<uint16_t>(faixa.width()),
                        static_cast<uint16_t>(faixa.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                        XCB_COPY_FROM_PARENT, 0, nullptr);
      const xcb_atom_t tipo = Atomo("_NET_WM_WINDOW_TYPE_DOCK");
      xcb_change_property(c_, XCB_PROP_MODE_REPLACE, painel_, Atomo("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32,
                          1, &tipo);
      // left, right, top, bottom, then each strip's extent along its edge
      uint32_t reserva[12] = {};
      const auto e = static_cast<uint32_t>(espessura);
      if (direita) {
        reserva[1] = e;
        reserva[7] = static_cast<uint32_t>(tela.height() - 1);
      } else {
        reserva[3] = e;
        reserva[11] = static_cast<uint32_t>(tela.width() - 1);
      }
      xcb_change_property(c_, XCB_PROP_MODE_REPLACE, painel_, Atomo("_NET_WM_STRUT_PARTIAL"),
                          XCB_ATOM_CARDINAL, 32, 12, reserva);
      xcb_map_window(c_, painel_);
    }
    xcb_flush(c_);
  }

  // Where the manager puts the frame of a plain X client that asks for
  // `moldura` (its client area inside `m`), the position its frame's
  // (north-west gravity) and given by the user: a window manager's own rule
  // on any client's place, read once the client is framed.
  std::optional<QRect> OndePoe(const QRect& moldura, const QMargins& m) const {
    const QRect cliente = moldura.marginsRemoved(m);
    const xcb_window_t janela = xcb_generate_id(c_);
    const uint32_t eventos = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, janela, root_, static_cast<int16_t>(moldura.x()),
                      static_cast<int16_t>(moldura.y()), static_cast<uint16_t>(cliente.width()),
                      static_cast<uint16_t>(cliente.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                      XCB_CW_EVENT_MASK, &eventos);
    // WM_NORMAL_HINTS: USPosition, USSize and PWinGravity; north-west.
    uint32_t dicas[18] = {};
    dicas[0] = 1u | 2u | 512u;
    dicas[1] = static_cast<uint32_t>(moldura.x());
    dicas[2] = static_cast<uint32_t>(moldura.y());
    dicas[3] = static_cast<uint32_t>(cliente.width());
    dicas[4] = static_cast<uint32_t>(cliente.height());
    dicas[17] = XCB_GRAVITY_NORTH_WEST;
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, janela, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, 18,
                        dicas);
    xcb_map_window(c_, janela);
    xcb_flush(c_);
    bool mapeada = false;
    const QDeadlineTimer prazo(kEsperaMs);
    while (!mapeada && !prazo.hasExpired()) {
      pollfd p{xcb_get_file_descriptor(c_), POLLIN, 0};
      poll(&p, 1, static_cast<int>(std::max<qint64>(prazo.remainingTime(), 0)));
      while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
        mapeada = mapeada || (e->response_type & 0x7f) == XCB_MAP_NOTIFY;
        std::free(e);
      }
    }
    std::optional<QRect> onde = mapeada ? Frame(janela) : std::nullopt;
    xcb_destroy_window(c_, janela);
    xcb_flush(c_);
    return onde;
  }

  // The frame as soon as the manager publishes it; none if it never does.
  std::optional<QRect> FramePublicado(xcb_window_t janela) const {
    uint32_t eventos = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c_, janela, XCB_CW_EVENT_MASK, &eventos);
    // Read after the watch is on: a later publication comes as an event.
    std::optional<QRect> moldura = Frame(janela);
    const QDeadlineTimer prazo(kEsperaMs);
    while (!moldura && !prazo.hasExpired()) {
      pollfd p{xcb_get_file_descriptor(c_), POLLIN, 0};
      poll(&p, 1, static_cast<int>(std::max<qint64>(prazo.remainingTime(), 0)));
      bool mudou = false;
      while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
        mudou = mudou || (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
        std::free(e);
      }
      if (mudou) moldura = Frame(janela);
    }
    eventos = XCB_EVENT_MASK_NO_EVENT;
    xcb_change_window_attributes(c_, janela, XCB_CW_EVENT_MASK, &eventos);
    xcb_flush(c_);
    return moldura;
  }

  // None until the manager has framed the window.
  std::optional<QRect> Frame(xcb_window_t janela) const {
    xcb_get_property_reply_t* p = xcb_get_property_reply(
        c_, xcb_get_property(c_, 0, janela, extents_, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    std::optional<QRect> moldura;
    if (p && xcb_get_property_value_length(p) == 16) {
      const auto* e = static_cast<const uint32_t*>(xcb_get_property_value(p));
      if (const std::optional<QRect> cliente = Cliente(janela))
        moldura = cliente->adjusted(-int(e[0]), -int(e[2]), int(e[1]), int(e[3]));
    }
    std::free(p);
    return moldura;
  }

  // The window's client area on the root.
  std::optional<QRect> Cliente(xcb_window_t janela) const {
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, janela), nullptr);
    xcb_translate_coordinates_reply_t* t =
        xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, janela, root_, 0, 0), nullptr);
    std::optional<QRect> cliente;
    if (g && t) cliente = QRect(t->dst_x, t->dst_y, g->width, g->height);
    std::free(g);
    std::free(t);
    return cliente;
  }

 private:
  xcb_atom_t Atomo(const char* nome) const {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, std::strlen(nome), nome), nullptr);
    const xcb_atom_t atomo = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(r);
    return atomo;
  }
  void Pede(xcb_window_t janela, const char* tipo, std::initializer_list<uint32_t> valores) const {
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = janela;
    m.type = Atomo(tipo);
    std::copy(valores.begin(), valores.end(), m.data.data32);
    xcb_send_event(c_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&m));
    xcb_flush(c_);
  }

  xcb_connection_t* c_;
  xcb_atom_t extents_ = XCB_ATOM_NONE;
  xcb_window_t root_ = 0;
  xcb_window_t painel_ = 0;
};

// Whether the program has read a report the test sent: a manager's report
// of the window's geometry.
class RelatoLido : public QAbstractNativeEventFilter {
 public:
  RelatoLido(xcb_window_t janela, const QRect& relato) : janela_(janela), relato_(relato) {
    qApp->installNativeEventFilter(this);
  }
  ~RelatoLido() override { qApp->removeNativeEventFilter(this); }
  RelatoLido(const RelatoLido&) = delete;
  RelatoLido& operator=(const RelatoLido&) = delete;
  bool lido() const { return lido_; }

  bool nativeEventFilter(const QByteArray&, void* mensagem, qintptr*) override {
    const auto* e = static_cast<const xcb_configure_notify_event_t*>(mensagem);
    if (e->response_type == (XCB_CONFIGURE_NOTIFY | 0x80) && e->window == janela_ &&
        QRect(e->x, e->y, e->width, e->height) == relato_)
      lido_ = true;
    return false;
  }

 private:
  xcb_window_t janela_;
  QRect relato_;
  bool lido_ = false;
};

class Molduras : public EditorFixture {
 protected:
  IniFile Ini() { return IniFile(dir.file("data/Brivant/Telvix/")); }
  static QRect Livre() { return QGuiApplication::primaryScreen()->availableGeometry(); }

  // The window's frame once the manager has framed and exposed it and the
  // program has seen and handled the manager's last configure: the frame Qt
  // knows is the one on the server. (QWindow's, not the widget's: the widget learns its
  // frame only from the next move or resize after the manager tells it.)
  QRect Emoldurada(QWidget& janela) {
    QRect moldura;
    const bool pronta = QTest::qWaitFor(
        [&] {
          const QWindow* nativa = janela.windowHandle();
          if (!janela.isVisible() || !nativa || !nativa->isExposed()) return false;
          const std::optional<QRect> noX = x_.Frame(static_cast<xcb_window_t>(janela.winId()));
          if (!noX || *noX == janela.geometry() || *noX != nativa->frameGeometry()) return false;
          // ...and the program has taken in every report of the server.
          if (QtWindowEventsQueued() != 0 || janela.geometry() != nativa->geometry()) return false;
          moldura = *noX;
          return true;
        },
        kEsperaMs);
    EXPECT_TRUE(pronta) << janela.metaObject()->className() << " never settled in its frame";
    return moldura;
  }

  static std::string Texto(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
  }

  // The window shown again settles in the frame it had, `moldura`.
  void DeVoltaA(QWidget& janela, const QRect& moldura) {
    QRect denovo;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (denovo = Emoldurada(janela)) == moldura; }, kEsperaMs))
        << "shown again at " << Texto(denovo) << ", first at " << Texto(moldura);
  }

  // The whole frame inside the screen's free area; answers the frame.
  QRect Inteira(QWidget& janela, const std::string& oque) {
    const QRect moldura = Emoldurada(janela);
    EXPECT_TRUE(Livre().contains(moldura))
        << oque << ": frame " << moldura.x() << "," << moldura.y() << " " << moldura.width() << "x"
        << moldura.height() << " on a free area of " << Livre().width() << "x" << Livre().height();
    return moldura;
  }

  // Shows the modal dialog twice through `abre`, over `dono` active: each
  // time whole, the second at the first's place; with `textos`, its texts
  // whole too (Qt's own dialogs lay out their lists as they please).
  void DuasVezes(const std::string& oque, QWidget& dono, const std::function<void()>& abre,
                 bool textos = false) {
    std::vector<QRect> molduras;
    for (int vez = 0; vez < 2; ++vez) {
      dono.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&dono)) << oque;
      OnModal([&](QWidget& dialogo) {
        molduras.push_back(Inteira(dialogo, oque));
        const std::vector<TextoCortado> cortes =
            textos ? TextosCortados(dialogo) : std::vector<TextoCortado>{};
        EXPECT_TRUE(cortes.empty()) << oque << ":\n" << Descreve(cortes).toStdString();
        static_cast<QDialog&>(dialogo).reject();
      });
      abre();
    }
    ASSERT_EQ(molduras.size(), 2u) << oque;
    EXPECT_EQ(molduras[1].topLeft(), molduras[0].topLeft()) << oque << " shown again elsewhere";
  }

  // The window's place as Config.cfg keeps it: its title bar on the screen.
  void VerificaGravado(const char* secao) {
    IniFile ini = Ini();
    const QPoint canto(ini.ReadInteger(secao, "Left"), ini.ReadInteger(secao, "Top"));
    EXPECT_TRUE(Livre().contains(canto)) << secao << " stored at " << canto.x() << "," << canto.y();
  }
  void FechaEVerificaGravado() {
    Window().close();
    VerificaGravado("Vexo");
  }

  // The main window with no device read to come while a test works its
  // windows: the read's box (no device answers in time on a busy machine)
  // would stand over them, and the placement does not depend on it.
  void Start() {
    MainWindowFixture::Start();
    Window().timerVexo->stop();
  }

  void Reinicia() {
    TearDown();
    Plug();
    Start();
  }

  // The main window closed, the placement in Config.cfg replaced by these
  // values, and the program started again.
  void ReiniciaCom(const std::vector<std::pair<const char*, int>>& valores) {
    Window().close();
    IniFile ini = Ini();
    for (const auto& [chave, valor] : valores) ini.WriteInteger("Vexo", chave, valor);
    Reinicia();
  }

  // The window's frame once the manager has put it at `onde` and the
  // program has taken that in.
  QRect Em(QWidget& janela, const QPoint& onde, const std::string& oque) {
    const bool chegou = QTest::qWaitFor(
        [&] {
          const std::optional<QRect> noX = x_.Frame(static_cast<xcb_window_t>(janela.winId()));
          return noX && noX->topLeft() == onde;
        },
        kEsperaMs);
    const QRect agora = x_.Frame(static_cast<xcb_window_t>(janela.winId())).value_or(QRect());
    EXPECT_TRUE(chegou) << oque << ": never at " << onde.x() << "," << onde.y() << " but at " << agora.x()
                        << "," << agora.y();
    const QRect moldura = Emoldurada(janela);
    EXPECT_EQ(moldura.topLeft(), onde) << oque << ": the program moved it";
    return moldura;
  }

  // Whether the window manager has the window maximised, and the program knows.
  bool Maximizada(QWidget& janela) {
    return QTest::qWaitFor([&] { return janela.isMaximized() && Emoldurada(janela) == Livre(); }, kEsperaMs);
  }

  // A point on the window's title bar, `daEsquerda` from the frame's left.
  static QPoint Titulo(const QWidget& janela, const QRect& moldura, int daEsquerda) {
    return {moldura.left() + daEsquerda, moldura.top() + janela.windowHandle()->frameMargins().top() / 2};
  }

  // The window stays at `moldura` for two seconds and through the showing of
  // another dialog: the program never moves it again.
  void Fica(QWidget& janela, const QRect& moldura, const std::string& oque) {
    QTest::qWait(2000);
    QDialog outro;
    outro.setWindowTitle(QStringLiteral("outro"));
    outro.resize(300, 200);
    outro.show();
    Emoldurada(outro);
    outro.hide();
    EXPECT_EQ(Emoldurada(janela), moldura) << oque << ": moved after the person put it there";
  }

  // The main window stored maximised with the normal place and size it had
  // on a larger screen (900x700, past the free area's right edge), for a frame
  // of margins `m`: the values, the client area restored on this screen's
  // free area (no smaller than the window's minimum, which gives way to the
  // free area) and its frame, whole on the free area.
  struct DeTelaMaior {
    std::vector<std::pair<const char*, int>> guardado;
    QRect normal;
    QRect esperado;
  };
  static DeTelaMaior DeUmaTelaMaior(const QMargins& m) {
    const QSize tamanho(900, 700);
    const QPoint lugar(Livre().right() + 77, Livre().bottom() + 1 - 128);
    const QSize normal = tamanho.expandedTo(QSize(TfrmNexilo::kLarguraMinima, TfrmNexilo::kAlturaMinima))
                             .boundedTo(Livre().size().shrunkBy(m));
    const QSize moldura = normal.grownBy(m);
    const QPoint esperado(Livre().right() + 1 - moldura.width(),
                          std::min(lugar.y(), Livre().bottom() + 1 - moldura.height()));
    return {{{"WindowState", 2},
             {"Left", lugar.x()},
             {"Top", lugar.y()},
             {"Width", tamanho.width()},
             {"Height", tamanho.height()}},
            QRect(esperado + QPoint(m.left(), m.top()), normal),
            QRect(esperado, moldura)};
  }

  FramesOnX x_;
};

TEST_F(Molduras, TheMainWindowIsWholeOnTheFirstStartsAndTheSecondAtTheSamePlace) {
  Start();
  const QRect primeira = Inteira(Window(), "first start, empty data folder");
  FechaEVerificaGravado();
  Reinicia();
  EXPECT_EQ(Inteira(Window(), "second start").topLeft(), primeira.topLeft());

  // A database that is there already, without Config.cfg.
  Store(kPequeno, 0, "Camara fria");
  Window().close();
  ASSERT_TRUE(QFile::remove(dir.file("data/Brivant/Telvix/Config.cfg")));
  Reinicia();
  const QRect semConfig = Inteira(Window(), "first start with a database and no Config.cfg");
  FechaEVerificaGravado();
  Reinicia();
  EXPECT_EQ(Inteira(Window(), "start after that").topLeft(), semConfig.topLeft());
  FechaEVerificaGravado();
}

TEST_F(Molduras, AStoredPlaceThatHidesTheTitleBarComesBackOnTheScreen) {
  Start();
  ReiniciaCom({{"Top", -20}, {"Left", -1}});
  Inteira(Window(), "stored at -1,-20");
  FechaEVerificaGravado();
}

// A stored place is where the person left the window: kept as long as its
// title bar shows, partly off the screen included; only a size larger than
// the free area gives way. The next start keeps it again.
TEST_F(Molduras, TheStoredPlaceIsKeptWhileItsTitleShows) {
  Start();
  Emoldurada(Window());
  const QMargins m = Window().windowHandle()->frameMargins();
  const int largura = std::min(TfrmNexilo::kLarguraMinima, Livre().width() - m.left() - m.right());
  const int molduraLargura = largura + m.left() + m.right();
  struct Caso {
    const char* nome;
    QPoint onde;
  };
  const Caso casos[] = {
      {"inside the screen", Livre().topLeft() + QPoint(40, 30)},
      {"92 px of its title showing on the left", Livre().topLeft() + QPoint(92 - molduraLargura, 30)},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // Taller than the free area.
    ReiniciaCom({{"WindowState", 0},
                 {"Left", caso.onde.x()},
                 {"Top", caso.onde.y()},
                 {"Width", largura},
                 {"Height", Livre().height()}});
    IniFile ini = Ini();
    const QRect moldura = Em(Window(), caso.onde, "stored there");
    EXPECT_EQ(moldura.width(), molduraLargura) << "a width the free area takes is kept";
    EXPECT_EQ(moldura.bottom(), Livre().bottom()) << "the height fitted to the free area from its place";
    Window().close();
    EXPECT_EQ(QPoint(ini.ReadInteger("Vexo", "Left"), ini.ReadInteger("Vexo", "Top")), caso.onde);
    Reinicia();
    EXPECT_EQ(Em(Window(), caso.onde, "the start after").size(), moldura.size());
  }
}

// A size stored larger than the free area gives way from the stored place:
// each window keeps that place, its frame reaching to the free area's far
// edges, the main window and the editor alike.
TEST_F(Molduras, AWindowStoredLargerThanTheFreeAreaKeepsItsPlace) {
  Start();
  const QPoint onde = Livre().topLeft() + QPoint(40, 30);
  const QSize grande = Livre().size() + QSize(200, 150);
  const std::vector<std::pair<const char*, int>> valores{
      {"Left", onde.x()}, {"Top", onde.y()}, {"Width", grande.width()}, {"Height", grande.height()}};
  Window().close();
  IniFile ini = Ini();
  for (const char* secao : {"Vexo", "Main"}) {
    for (const auto& [chave, valor] : valores) ini.WriteInteger(secao, chave, valor);
  }
  ini.WriteInteger("Vexo", "WindowState", 0);
  Reinicia();
  TfrmMainForm& editor = Novo(kPequeno);
  for (QWidget* janela : {static_cast<QWidget*>(&Window()), static_cast<QWidget*>(&editor)}) {
    SCOPED_TRACE(janela->metaObject()->className());
    const QRect moldura = Em(*janela, onde, "stored larger than the free area");
    EXPECT_EQ(moldura.bottomRight(), Livre().bottomRight()) << "the frame short of the far edges or past them";
  }
}

// The editor applies a stored value only when it is 0 or more; along the
// other side it opens at a place of its own, and that place is on the free
// area, never under a panel along that edge. The stored one is kept, and the
// editor shown again is at the same place.
TEST_F(Molduras, TheEditorsOwnPlaceForAStoredValueBelowZeroIsOnTheFreeArea) {
  struct Caso {
    const char* nome;
    int esquerda;  // the stored Left; from the free area's left edge when not below 0
    int topo;      // the stored Top; from the free area's top edge when not below 0
  };
  const Caso casos[] = {
      {"left of the screen, its title showing", -400, 30},
      {"left of the screen, the title's visible part under a panel there", -690, 30},
      {"above the screen", 40, -20},
  };
  Start();
  IniFile ini = Ini();
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const int esquerda = caso.esquerda < 0 ? caso.esquerda : Livre().left() + caso.esquerda;
    const int topo = caso.topo < 0 ? caso.topo : Livre().top() + caso.topo;
    Window().close();
    ini.WriteInteger("Main", "Left", esquerda);
    ini.WriteInteger("Main", "Top", topo);
    Reinicia();
    TfrmMainForm& editor = Novo(kPequeno);
    const QRect moldura = Emoldurada(editor);
    // Along each side: the stored value, or the frame from edge to edge on the free area.
    const auto lado = [&](int guardado, int inicio, int fim, int livreInicio, int livreFim, const char* qual) {
      if (guardado >= 0) {
        EXPECT_EQ(inicio, guardado) << "the stored " << qual << " was not kept";
      } else {
        EXPECT_TRUE(inicio >= livreInicio && fim <= livreFim)
            << qual << ": the frame from " << inicio << " to " << fim << " on a free area from " << livreInicio
            << " to " << livreFim;
      }
    };
    lado(esquerda, moldura.left(), moldura.right(), Livre().left(), Livre().right(), "Left");
    lado(topo, moldura.top(), moldura.bottom(), Livre().top(), Livre().bottom(), "Top");
    editor.hide();
    editor.show();
    // The manager may map it first at the size the program asks and fit it
    // to the free area at once after.
    DeVoltaA(editor, moldura);
    editor.hide();
  }
}

// The editor stored low enough that its designed height gives way to the
// free area below its place, shown again: the reports of its hiding (the
// window no longer exposed, put back at the origin) may reach the program
// only after the new showing, before the window manager frames it, and its
// layout may ask for room then. The room is still the one at its place, not
// at the origin: it keeps its size and comes back to its frame.
TEST_F(Molduras, TheEditorShownAgainKeepsItsSizeThroughALateReportAtTheOrigin) {
  Start();
  Window().close();
  IniFile ini = Ini();
  ini.WriteInteger("Main", "Left", Livre().left() + 40);
  ini.WriteInteger("Main", "Top", Livre().bottom() + 1 - Livre().height() * 6 / 10);
  ini.WriteInteger("Main", "Height", Livre().height() + 100);
  Reinicia();
  TfrmMainForm& editor = Novo(kPequeno);
  const QRect moldura = Emoldurada(editor);
  const QSize tamanho = editor.size();
  ASSERT_LT(tamanho.height(), TfrmMainForm::kAlturaMinima) << "the designed height did not give way";
  editor.hide();
  editor.show();
  QtReportHidden(*editor.windowHandle(), QRect({0, 0}, tamanho));
  QEvent layout(QEvent::LayoutRequest);
  QCoreApplication::sendEvent(&editor, &layout);
  EXPECT_EQ(editor.height(), tamanho.height()) << "the layout took the room at the origin";
  DeVoltaA(editor, moldura);
}

// Hidden and shown again at once, a window still counts as exposed until the
// report of its hiding comes: a report of its place meanwhile is not its
// framing. The window manager maps it anew after that, a frame past the
// free area's edge at a place of its own, and the program puts it back at
// its place, as at its first showing.
TEST_F(Molduras, AWindowShownAgainAtOnceIsFittedOnceTheManagerHasShownItAgain) {
  Start();
  Window().close();
  IniFile ini = Ini();
  ini.WriteInteger("Main", "Left", Livre().left() + 40);
  ini.WriteInteger("Main", "Top", Livre().bottom() + 1 - 680);
  Reinicia();
  TfrmMainForm& editor = Novo(kPequeno);
  const QRect moldura = Emoldurada(editor);
  if (moldura.bottom() <= Livre().bottom()) GTEST_SKIP() << "the editor's frame fits the free area's height";
  const QRect cliente = editor.geometry();
  editor.hide();
  QtReportGeometry(*editor.windowHandle(), cliente.translated(0, -9));
  editor.show();
  QtReportGeometry(*editor.windowHandle(), cliente);
  DeVoltaA(editor, moldura);
}

// A main window that starts maximised is the screen's free area, its frame
// included; restored, it has the stored normal place and size, which its
// next close keeps.
TEST_F(Molduras, AMaximisedStartIsTheFreeAreaAndRestoresToTheStoredPlaceAndSize) {
  Start();
  Emoldurada(Window());
  const QMargins m = Window().windowHandle()->frameMargins();
  const QSize normal(std::min(TfrmNexilo::kLarguraMinima, Livre().width() - m.left() - m.right()),
                     std::min(TfrmNexilo::kAlturaMinima, Livre().height() - m.top() - m.bottom()));
  const QPoint onde = Livre().bottomRight() + QPoint(1, 1) - QPoint(normal.width() + m.left() + m.right(),
                                                                    normal.height() + m.top() + m.bottom());
  ReiniciaCom({{"WindowState", 2},
               {"Left", onde.x()},
               {"Top", onde.y()},
               {"Width", normal.width()},
               {"Height", normal.height()}});
  IniFile ini = Ini();
  ASSERT_TRUE(Maximizada(Window())) << "not maximised within the free area: frame "
                                    << Emoldurada(Window()).width() << "x" << Emoldurada(Window()).height();
  XPerson pessoa;
  ASSERT_TRUE(pessoa.ok()) << pessoa.error().toStdString();
  ASSERT_TRUE(pessoa.DoubleClick(Titulo(Window(), Livre(), Livre().width() / 2)));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Window().isMaximized(); }, kEsperaMs)) << "not restored";
  Em(Window(), onde, "restored");
  EXPECT_EQ(Window().size(), normal);
  Window().close();
  EXPECT_EQ(ini.ReadInteger("Vexo", "WindowState"), 0);
  EXPECT_EQ(QSize(ini.ReadInteger("Vexo", "Width"), ini.ReadInteger("Vexo", "Height")), normal);
  EXPECT_EQ(QPoint(ini.ReadInteger("Vexo", "Left"), ini.ReadInteger("Vexo", "Top")), onde);
}

// A maximised start whose normal place came from a larger screen (past the
// free area's right edge): restored, the frame is whole on the free area to
// the pixel, and that place is stored. Again at each start from that place.
TEST_F(Molduras, AMaximisedStartFromALargerScreensPlaceRestoresWholeToThePixel) {
  Start();
  Emoldurada(Window());
  const DeTelaMaior caso = DeUmaTelaMaior(Window().windowHandle()->frameMargins());
  XPerson pessoa;
  ASSERT_TRUE(pessoa.ok()) << pessoa.error().toStdString();
  IniFile ini = Ini();
  for (int vez = 0; vez < 3; ++vez) {
    SCOPED_TRACE(vez);
    ReiniciaCom(caso.guardado);
    ASSERT_TRUE(Maximizada(Window())) << "not maximised at the start";
    ASSERT_TRUE(pessoa.DoubleClick(Titulo(Window(), Livre(), Livre().width() / 2)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Window().isMaximized(); }, kEsperaMs)) << "not restored";
    Em(Window(), caso.esperado.topLeft(), "restored");
    EXPECT_EQ(Window().size(), caso.normal.size());
    Window().close();
    EXPECT_EQ(QPoint(ini.ReadInteger("Vexo", "Left"), ini.ReadInteger("Vexo", "Top")), caso.esperado.topLeft())
        << "stored";
  }
}

// Brought back from maximised, the window may for a moment be read with the
// maximised frame: the window manager moves it into its normal frame first
// and publishes that frame's extents after. The manager's normal state and
// the report of the normal place read then, the extents still the maximised
// ones, neither move the window nor change the place it stores.
TEST_F(Molduras, ARestoreReadBeforeTheManagersNormalFrameMovesNothing) {
  Start();
  Emoldurada(Window());
  const QMargins m = Window().windowHandle()->frameMargins();
  const DeTelaMaior caso = DeUmaTelaMaior(m);
  ReiniciaCom(caso.guardado);
  ASSERT_TRUE(Maximizada(Window())) << "not maximised at the start";
  ASSERT_NE(Window().windowHandle()->frameMargins(), m) << "the maximised frame is the normal one: nothing to tell";
  const auto id = static_cast<xcb_window_t>(Window().winId());
  x_.EstadoNormal(id);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Window().isMaximized(); }, kEsperaMs)) << "the state never came";
  RelatoLido lido(id, caso.normal);
  x_.Relata(id, caso.normal);
  ASSERT_TRUE(QTest::qWaitFor([&] { return lido.lido() && QtWindowEventsQueued() == 0; }, kEsperaMs))
      << "the report never came";
  EXPECT_EQ(Window().geometry(), caso.normal) << "moved by the maximised frame";
  Window().close();
  IniFile ini = Ini();
  EXPECT_EQ(QPoint(ini.ReadInteger("Vexo", "Left"), ini.ReadInteger("Vexo", "Top")), caso.esperado.topLeft());
}

// Brought onto the screen from a place no screen shows, the whole frame
// comes inside the free area, not only the client area.
TEST_F(Molduras, AStoredPlaceOffEveryScreenComesWholeFrameAndAll) {
  Start();
  ReiniciaCom({{"Left", 5000}, {"Top", 5000}});
  Inteira(Window(), "stored at 5000,5000");
  FechaEVerificaGravado();
}

TEST_F(Molduras, TheEditorIsWholeForASmallRecipeAndTheRack) {
  Start();
  for (int modelo : {kPequeno, kRack}) {
    SCOPED_TRACE(modelo);
    TfrmMainForm& editor = Novo(modelo);
    const QRect primeira = Inteira(editor, "editor");
    editor.FormClose();
    VerificaGravado("Main");
    editor.hide();
    editor.show();
    EXPECT_EQ(Inteira(editor, "editor shown again").topLeft(), primeira.topLeft());
    editor.hide();
  }
}

// Quick data entry: each refused value's box, one right after the other,
// shows whole, over the editor (modal, as the program runs it).
TEST_F(Molduras, TheEditorsBoxesDuringQuickDataEntryAreWhole) {
  Start();
  TfrmMainForm& editor = Novo(kPequeno);
  editor.hide();
  editor.setWindowModality(Qt::ApplicationModal);
  editor.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
  DialogMessageSink caixas;
  platform::setMessageSink(&caixas);
  constexpr int kCaixas = 24;
  int vistas = 0;
  for (int vez = 0; vez < kCaixas; ++vez) {
    // The editor is modal too: the box is the message box that shows.
    auto* espera = new QTimer(&editor);
    espera->setInterval(0);
    QObject::connect(espera, &QTimer::timeout, [&, espera, vez] {
      QMessageBox* caixa = nullptr;
      for (QWidget* janela : QApplication::topLevelWidgets()) {
        if (janela->isVisible() && qobject_cast<QMessageBox*>(janela))
          caixa = static_cast<QMessageBox*>(janela);
      }
      if (!caixa) return;
      espera->stop();
      espera->deleteLater();
      Inteira(*caixa, "box " + std::to_string(vez));
      EXPECT_EQ(caixa->parentWidget(), &editor) << "box " << vez;
      const std::vector<TextoCortado> cortes = TextosCortados(*caixa);
      EXPECT_TRUE(cortes.empty()) << Descreve(cortes).toStdString();
      ++vistas;
      caixa->accept();
    });
    espera->start();
    Digita(1 + vez % 3, vez % 2 ? "" : "99999");
  }
  platform::setMessageSink(&sink);
  EXPECT_EQ(vistas, kCaixas);
}

// On a busy machine the server's reports of a window come late: one from
// before its placement or from before its fit to the screen. Neither may
// leave the window elsewhere than the program put it, nor larger than the
// screen. (A window too tall for the screen is fitted and comes whole on it.)
TEST_F(Molduras, ALateReportNeitherMovesNorGrowsAWindow) {
  struct Caso {
    const char* nome;
    std::function<QRect(const QRect& cliente)> relato;  // from where the window is
  };
  const Caso casos[] = {
      {"a place that hides the title bar",
       [](const QRect& c) {
         return QRect({0, 0}, c.size());
       }},
      {"the size from before the fit",
       [](const QRect& c) { return QRect(c.topLeft(), QSize(c.width(), Livre().height() + 40)); }},
  };
  Start();
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    QWidget janela;
    janela.setWindowTitle(QString::fromUtf8(caso.nome));
    janela.resize(420, Livre().height() + 40);  // fitted when it shows
    janela.move(130, 60);
    janela.show();
    const QRect antes = Inteira(janela, "first showing");
    QWindow& nativa = *janela.windowHandle();
    const auto id = static_cast<xcb_window_t>(janela.winId());
    const QRect relato = caso.relato(nativa.geometry());
    RelatoLido lido(id, relato);
    x_.Relata(id, relato);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lido.lido(); }, kEsperaMs)) << "the report never came";
    EXPECT_EQ(Inteira(janela, "after the report"), antes);
  }
}

// The program resizes the window as it shows, before the window manager has
// framed it (installed before the follower's, it acts after the follower's
// own handling): the placement stays on its way past the fit to the screen,
// until the window is seen at its place.
class RedimensionaAoMostrar : public QObject {
 public:
  explicit RedimensionaAoMostrar(QWidget& janela) : janela_(janela) {
    janela.windowHandle()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() == QEvent::Show) janela_.resize(janela_.width() + 10, janela_.height());
    return false;
  }

 private:
  QWidget& janela_;
};

// As the window manager exposes the framed window, before the follower's fit
// (installed after the follower's, it acts first): the program wants the
// frame where the manager put it, so that the fit leaves the window there.
class OndeFoiEmoldurada : public QObject {
 public:
  OndeFoiEmoldurada(QWidget& janela, const FramesOnX& x) : janela_(janela), x_(x) {
    janela.windowHandle()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() != QEvent::Expose || !janela_.windowHandle()->isExposed()) return false;
    if (const std::optional<QRect> moldura = x_.Frame(static_cast<xcb_window_t>(janela_.winId())))
      LugarPedido(janela_, moldura->topLeft());
    return false;
  }

 private:
  QWidget& janela_;
  const FramesOnX& x_;
};

// A late report at the origin while the window's placement is on its way is
// asked against once more at every showing, not only while the repeat of an
// earlier showing is unused: shown again, the window stays at its place.
TEST_F(Molduras, ALateReportAtTheOriginIsAskedAgainAtEveryShowing) {
  Start();
  QWidget janela;
  janela.setWindowTitle(QStringLiteral("shown again"));
  janela.resize(400, 300);
  janela.move(300, 200);
  const auto id = static_cast<xcb_window_t>(janela.winId());
  RedimensionaAoMostrar redimensiona(janela);
  janela.show();
  Inteira(janela, "first showing");
  janela.hide();
  OndeFoiEmoldurada ondeFoi(janela, x_);
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    janela.show();
    const QRect antes = Inteira(janela, "shown again");
    const QRect relato({0, 0}, janela.size());
    RelatoLido lido(id, relato);
    x_.Relata(id, relato);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lido.lido(); }, kEsperaMs)) << "the report never came";
    EXPECT_EQ(Inteira(janela, "after a late report at the origin"), antes);
    janela.hide();
  }
}

// As the first news that the window manager shows the window it framed
// reaches the program (its map, which Qt takes as the window's exposure, or
// an exposure), before Qt takes it in (and so before the follower's fit): from
// then on the manager gets no time, as on a busy machine, and the program
// takes a late report at the origin, sizes the window twice after it (as a
// message box does after each report: narrower, then back to its width),
// then the manager's report of the place it framed the window at. Qt's
// requests of those sizes reach the manager after the fit.
class RedimensionadaAposRelatoTardio : public QAbstractNativeEventFilter {
 public:
  RedimensionadaAposRelatoTardio(QWidget& janela, const FramesOnX& x) : janela_(janela), x_(x) {
    qApp->installNativeEventFilter(this);
  }
  ~RedimensionadaAposRelatoTardio() override {
    qApp->removeNativeEventFilter(this);
    SoltaOGerente();
  }
  RedimensionadaAposRelatoTardio(const RedimensionadaAposRelatoTardio&) = delete;
  RedimensionadaAposRelatoTardio& operator=(const RedimensionadaAposRelatoTardio&) = delete;

  // Shows the window, 400x300 well inside the free area.
  void Mostra(const QString& titulo) {
    janela_.setWindowTitle(titulo);
    janela_.resize(400, 300);
    janela_.move(QGuiApplication::primaryScreen()->availableGeometry().topLeft() + QPoint(150, 100));
    janela_.show();
  }
  // Where the manager framed the window, once the program has taken it all.
  const std::optional<QRect>& Moldura() const { return moldura_; }
  // The manager let go, and back once it has handled the requests.
  bool SoltaOGerente() {
    XServer* servidor = XServer::Running();
    return servidor && servidor->LetWindowManagerGo();
  }

  bool nativeEventFilter(const QByteArray&, void* mensagem, qintptr*) override {
    const auto id = static_cast<xcb_window_t>(janela_.internalWinId());
    if (exposta_ || id == XCB_WINDOW_NONE || Mostrada(*static_cast<const xcb_generic_event_t*>(mensagem)) != id)
      return false;
    // The manager may publish the frame only after it shows the window.
    exposta_ = true;
    const std::optional<QRect> moldura = x_.FramePublicado(id);
    const std::optional<QRect> cliente = x_.Cliente(id);
    if (!moldura || !cliente) {
      ADD_FAILURE() << "the window manager never published the frame";
      return false;
    }
    XServer* servidor = XServer::Running();
    if (!servidor || !servidor->HoldWindowManager()) {
      ADD_FAILURE() << "the window manager is not held: " << (servidor ? servidor->error().toStdString() : "");
      return false;
    }
    QWindow& nativa = *janela_.windowHandle();
    QtReportGeometry(nativa, QRect({0, 0}, cliente->size()));
    janela_.resize(cliente->width() - 10, cliente->height());
    janela_.resize(cliente->size());
    QtReportGeometry(nativa, *cliente);
    moldura_ = moldura;
    return false;
  }

 private:
  // The window the event tells shown: mapped or exposed.
  static xcb_window_t Mostrada(const xcb_generic_event_t& e) {
    switch (e.response_type & 0x7f) {
      case XCB_MAP_NOTIFY:
        return reinterpret_cast<const xcb_map_notify_event_t&>(e).window;
      case XCB_EXPOSE:
        return reinterpret_cast<const xcb_expose_event_t&>(e).window;
      default:
        return XCB_WINDOW_NONE;
    }
  }

  QWidget& janela_;
  const FramesOnX& x_;
  bool exposta_ = false;
  std::optional<QRect> moldura_;
};

// The program sizes a window after a late report at the origin, before the
// window manager's report of its framing comes and before the fit; the
// manager takes Qt's requests only after the fit. The window stays where
// the manager framed it, whole.
TEST_F(Molduras, AResizeAfterALateReportAtTheOriginBeforeTheFitLeavesTheWindowWhole) {
  Start();
  QDialog janela;
  RedimensionadaAposRelatoTardio tardio(janela, x_);
  tardio.Mostra(QStringLiteral("resized after a late report"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return tardio.Moldura().has_value(); }, kEsperaMs)) << "never framed";
  ASSERT_TRUE(tardio.SoltaOGerente()) << XServer::Running()->error().toStdString();
  // The manager has handled Qt's requests, the program not yet the reports
  // of them: the window never went elsewhere, not even for a moment.
  const std::optional<QRect> tomadas = x_.Frame(static_cast<xcb_window_t>(janela.winId()));
  EXPECT_EQ(Texto(tomadas.value_or(QRect())), Texto(*tardio.Moldura())) << "the window went elsewhere";
  EXPECT_EQ(Inteira(janela, "after the window manager took the requests"), *tardio.Moldura());
}

// The program sizes a window after a late report at the origin, before the
// fit; the follower's request of its place follows Qt's of the origin. A
// busy manager takes the program's requests, then one at the origin last
// (Qt's, as it was seen to do), after the reports of the window's place have
// told the follower it is there. The window comes back to its place, whole.
TEST_F(Molduras, AResizeAtALateReportsOriginTakenLastByTheManagerComesBackWhole) {
  Start();
  QDialog janela;
  RedimensionadaAposRelatoTardio tardio(janela, x_);
  tardio.Mostra(QStringLiteral("taken to the origin last"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return tardio.Moldura().has_value() && !MolduraPedida(janela); }, kEsperaMs))
      << "never fitted";
  // The reports of the program's requests of its place come first.
  QWindow& nativa = *janela.windowHandle();
  const QRect cliente = nativa.geometry();
  QtReportGeometry(nativa, QRect(cliente.topLeft(), cliente.size() - QSize(10, 0)));
  QtReportGeometry(nativa, cliente);
  const auto id = static_cast<xcb_window_t>(janela.winId());
  // Every request the program made (the follower's among them) reaches the
  // server ahead of the origin's: Qt sends its requests at its own time.
  xcb_connection_t* programa = ConexaoDoQt();
  std::free(xcb_get_input_focus_reply(programa, xcb_get_input_focus(programa), nullptr));
  x_.PedeComoOPrograma(id, {0, 0});
  ASSERT_TRUE(tardio.SoltaOGerente()) << XServer::Running()->error().toStdString();
  const std::optional<QRect> naOrigem = x_.Cliente(id);
  ASSERT_EQ(Texto(naOrigem.value_or(QRect())), Texto(QRect({0, 0}, cliente.size()))) << "not taken to the origin";
  EXPECT_EQ(Inteira(janela, "after the manager took the origin last"), *tardio.Moldura());
}

// A size stored larger than the free area, and the window resized by the
// program as it shows, so that the stored size is not taken again when the
// real frame comes: the frame reaches from the stored place to the free
// area's far edges, not past them by the program's resize nor, where the
// window manager does not tell the frame before the window shows, by the
// frame itself.
TEST_F(Molduras, AStoredSizeLargerThanTheFreeAreaEndsAtTheFarEdgesWhenResizedAsItShows) {
  Start();
  const QPoint onde = Livre().topLeft() + QPoint(40, 30);
  const QSize grande = Livre().size() + QSize(200, 150);
  Window().close();
  IniFile ini = Ini();
  for (const auto& [chave, valor] : std::vector<std::pair<const char*, int>>{
           {"Left", onde.x()}, {"Top", onde.y()}, {"Width", grande.width()}, {"Height", grande.height()}})
    ini.WriteInteger("Main", chave, valor);
  Reinicia();
  TfrmMainForm& editor = Editor();
  editor.winId();
  RedimensionaAoMostrar redimensiona(editor);
  editor.nomeModeloEscolhido = Nome(kPequeno);
  editor.SetModo(TfrmMainForm::kModoNovo);
  editor.show();
  const QRect moldura = Em(editor, onde, "stored larger than the free area");
  EXPECT_EQ(moldura.bottomRight(), Livre().bottomRight())
      << "the frame ends at " << moldura.right() << "," << moldura.bottom() << ", the free area at "
      << Livre().right() << "," << Livre().bottom();
}

TEST_F(Molduras, EveryDialogIsWholeAndComesBackAtItsPlace) {
  Start();
  Emoldurada(Window());
  DuasVezes("model chooser", Window(), [&] {
    if (!SelectModelo) new TSelectModelo(&Window());
    SelectModelo->exec();
  });
  DuasVezes("about box", Window(), [&] { Window().btnSobreClick(); });
  DuasVezes("slot chooser", Window(), [&] {
    TfrmNexiloReceitas escolha(&Window());
    escolha.exec();
  });
  DuasVezes("open file dialog", Window(), [&] {
    EscolheArquivo(&Window(), ModoArquivo::Abrir, {"Abrir", dir.path(), "Receitas|*.rec", {}, false});
  });
  DuasVezes("save file dialog", Window(), [&] {
    EscolheArquivo(&Window(), ModoArquivo::Salvar, {"Salvar", dir.path(), "PDF|*.pdf", "Camara.pdf", true});
  });
  TfrmMainForm& editor = Novo(kPequeno);
  Emoldurada(editor);
  DuasVezes("print options", editor, [&] { QtPrintDialogs().EscolheDestino(&editor); });
  const platform::MessageKind tipos[] = {platform::MessageKind::Information, platform::MessageKind::Warning,
                                         platform::MessageKind::Error, platform::MessageKind::Confirmation};
  for (platform::MessageKind tipo : tipos) {
    DuasVezes(
        "message box " + std::to_string(static_cast<int>(tipo)), editor,
        [&] {
          DialogMessageSink().show({tipo,
                                    editor.windowTitle(),
                                    "Os valores alterados não foram salvos. Descartar?",
                                    platform::Ok | platform::Cancel,
                                    {}});
        },
        true);
  }
}

TEST_F(Molduras, TheProgressBoxIsWhole) {
  Start();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
  const int antes = ProgressoCopia::DefineEspera(0);
  {
    QProgressBar barra;
    ProgressoCopia progresso(Window(), barra, 10);
    auto* caixa = Window().findChild<QProgressDialog*>();
    ASSERT_NE(caixa, nullptr);
    caixa->show();
    Inteira(*caixa, "progress box");
  }
  ProgressoCopia::DefineEspera(antes);
}

// Before a window first shows, the program knows the frame the window manager
// will give it, a main window and a dialog alike (asked of the manager: no
// other window of the program shows to tell).
TEST_F(Molduras, TheFrameIsKnownBeforeTheFirstShowing) {
  for (const Qt::WindowType tipo : {Qt::Window, Qt::Dialog}) {
    SCOPED_TRACE(tipo);
    QWidget janela(nullptr, tipo);
    janela.setWindowTitle(QStringLiteral("antes"));
    janela.resize(300, 200);
    const QMargins antes = MargensNormais(janela);
    janela.show();
    const QRect moldura = Emoldurada(janela);
    const QRect cliente = janela.windowHandle()->geometry();
    EXPECT_EQ(antes, QMargins(cliente.left() - moldura.left(), cliente.top() - moldura.top(),
                              moldura.right() - cliente.right(), moldura.bottom() - cliente.bottom()));
  }
}

// A window a person left at the bottom of the free area with its title bar
// showing there, whole or in part (the title as high as the window manager
// draws it): a panel that comes over that edge brings it whole onto the free
// area; when the panel goes again, it stays.
TEST_F(Molduras, ATitleAtTheBottomThatAPanelCoversComesBackWhole) {
  Start();
  XPerson pessoa;
  ASSERT_TRUE(pessoa.ok()) << pessoa.error().toStdString();
  const QRect tela = QGuiApplication::primaryScreen()->geometry();
  const int reservado = tela.bottom() - Livre().bottom();  // the desktop's own panel, if any
  struct Caso {
    const char* nome;
    int escondidas;  // rows of the title bar below the free area
  };
  const Caso casos[] = {{"whole title", 0}, {"title partly showing", 4}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    QWidget janela;
    janela.setWindowTitle(QString::fromUtf8(caso.nome));
    janela.resize(400, 300);
    janela.move(Livre().topLeft() + QPoint(100, 60));
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    const auto id = static_cast<xcb_window_t>(janela.winId());
    const QRect antes = Inteira(janela, "first showing");
    const int titulo = janela.windowHandle()->frameMargins().top();
    const QPoint onde(antes.left(), Livre().bottom() + 1 - titulo + caso.escondidas);
    const QPoint pega = Titulo(janela, antes, 60);
    ASSERT_TRUE(pessoa.Drag(pega, pega + onde - antes.topLeft()));
    Em(janela, onde, "dragged to the bottom");
    const int painel = reservado + titulo + 20;
    x_.Painel(painel, tela.size(), FramesOnX::Borda::Baixo);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Livre().bottom() == tela.bottom() - painel; }, kEsperaMs))
        << "the screen's free area never shrank";
    EXPECT_TRUE(QTest::qWaitFor([&] { return Livre().contains(*x_.Frame(id)); }, kEsperaMs))
        << "the window never came back onto the free area: frame at " << x_.Frame(id)->y();
    const QRect dentro = Inteira(janela, "after the panel came");
    x_.Painel(0, tela.size());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Livre().bottom() == tela.bottom() - reservado; }, kEsperaMs));
    Fica(janela, dentro, "after the panel went");
  }
}

// Nothing stored drifts: started maximised or not, again and again, and
// restored, the main window has the stored normal place and size, and each
// close stores them as they were.
TEST_F(Molduras, NothingStoredDriftsOverStartsMaximisedOrNot) {
  Start();
  Emoldurada(Window());
  const QMargins m = Window().windowHandle()->frameMargins();
  const QSize normal(std::min(TfrmNexilo::kLarguraMinima, Livre().width() - m.left() - m.right()),
                     std::min(TfrmNexilo::kAlturaMinima, Livre().height() - m.top() - m.bottom()));
  const QSize moldura = normal.grownBy(m);
  const QPoint onde = Livre().topLeft() + QPoint(Livre().width() - moldura.width(), Livre().height() - moldura.height()) / 2;
  const std::vector<std::pair<const char*, int>> guardado{
      {"Left", onde.x()}, {"Top", onde.y()}, {"Width", normal.width()}, {"Height", normal.height()}};
  XPerson pessoa;
  ASSERT_TRUE(pessoa.ok()) << pessoa.error().toStdString();
  IniFile ini = Ini();
  // Also with another window of the program showing, framed, as the main
  // window starts: its frame is known before the main window's is.
  for (const bool outra : {false, true}) {
    SCOPED_TRACE(outra ? "another window showing" : "no other window");
    QWidget janela;
    if (outra) {
      janela.setWindowTitle(QStringLiteral("outra"));
      janela.resize(200, 100);
      janela.move(Livre().bottomLeft() - QPoint(0, 200));
      janela.show();
      Emoldurada(janela);
    }
    bool primeira = true;
    for (int estado : {2, 2, 0, 2, 0}) {
      SCOPED_TRACE(estado);
      if (primeira) {
        std::vector<std::pair<const char*, int>> valores = guardado;
        valores.emplace_back("WindowState", estado);
        ReiniciaCom(valores);
        primeira = false;
      } else {
        ini.WriteInteger("Vexo", "WindowState", estado);
        Reinicia();
      }
      if (estado == 2) {
        ASSERT_TRUE(Maximizada(Window())) << "not maximised at the start";
        ASSERT_TRUE(pessoa.DoubleClick(Titulo(Window(), Livre(), Livre().width() / 2)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Window().isMaximized(); }, kEsperaMs)) << "not restored";
      }
      const QRect aberta = Em(Window(), onde, estado == 2 ? "restored" : "opened");
      EXPECT_EQ(Window().size(), normal) << "frame " << aberta.width() << "x" << aberta.height();
      Window().close();
      for (const auto& [chave, valor] : guardado) EXPECT_EQ(ini.ReadInteger("Vexo", chave), valor) << chave;
    }
  }
}

// The main window stored with its frame's top near the free area's bottom
// edge opens where the window manager puts any window that asks for that
// frame (openbox keeps a tenth of a frame's height on the free area when a
// client places itself; only a person may put it lower), at the stored place
// where it grants it; and its stored place never drifts over the starts.
TEST_F(Molduras, AStoredPlaceNearTheBottomNeverDrifts) {
  Start();
  Emoldurada(Window());
  const QMargins m = Window().windowHandle()->frameMargins();
  const QSize normal(std::min(TfrmNexilo::kLarguraMinima, Livre().width() - m.left() - m.right()),
                     std::min(TfrmNexilo::kAlturaMinima, Livre().height() - m.top() - m.bottom()));
  const QPoint onde(Livre().left() + 40, Livre().bottom() + 1 - 70);
  const std::optional<QRect> dada = x_.OndePoe(QRect(onde, normal.grownBy(m)), m);
  ASSERT_TRUE(dada) << "a plain client never showed";
  ReiniciaCom({{"WindowState", 0},
               {"Left", onde.x()},
               {"Top", onde.y()},
               {"Width", normal.width()},
               {"Height", normal.height()}});
  IniFile ini = Ini();
  const auto id = [&] { return static_cast<xcb_window_t>(Window().winId()); };
  for (int vez = 0; vez < 3; ++vez) {
    SCOPED_TRACE(vez);
    EXPECT_TRUE(QTest::qWaitFor([&] { return x_.Frame(id()).value_or(QRect()).topLeft() == dada->topLeft(); },
                                kEsperaMs))
        << "opened at " << x_.Frame(id()).value_or(QRect()).y() << ", a plain client at " << dada->y();
    Window().close();
    EXPECT_EQ(QPoint(ini.ReadInteger("Vexo", "Left"), ini.ReadInteger("Vexo", "Top")), onde);
    EXPECT_EQ(QSize(ini.ReadInteger("Vexo", "Width"), ini.ReadInteger("Vexo", "Height")), normal);
    Reinicia();
  }
}

// Once a window shows, the person and the window manager own it. Written
// for the test server's usual screen: the small screens' runs keep to the
// frame cases above.
class JanelaDaPessoa : public Molduras {};

// A main window stored maximised opens maximised; the window manager brings
// it back to the stored normal place; closed while maximised only the state
// is written, and it opens maximised again.
TEST_F(JanelaDaPessoa, TheMainWindowStoredMaximisedOpensMaximisedAndKeepsItsNormalPlace) {
  Start();
  ReiniciaCom({{"WindowState", 2}, {"Left", 200}, {"Top", 150}, {"Width", 900}, {"Height", 750}});
  IniFile ini = Ini();
  ASSERT_TRUE(Maximizada(Window())) << "not maximised at the start";
  XPerson pessoa;
  ASSERT_TRUE(pessoa.ok()) << pessoa.error().toStdString();
  ASSERT_TRUE(pessoa.DoubleClick(Titulo(Window(), Livre(), Livre().width() / 2)));
  const QRect normal = Em(Window(), {200, 150}, "restored");
  EXPECT_EQ(Window().size(), QSize(900, 750));
  EXPECT_FALSE(Window().isMaximized());
  ASSERT_TRUE(pessoa.DoubleClick(Titulo(Window(), normal, normal.width() / 2)));
  ASSERT_TRUE(Maximizada(Window())) << "not maximised again";
  Window().close();
  for (const auto& [chave, valor] : std::vector<std::pair<const char*, int>>{
           {"WindowState", 2}, {"Left", 200}, {"Top", 150}, {"Width", 900}, {"Height", 750}})
    EXPECT_EQ(ini.ReadInteger("Vexo", chave), valor) << chave;
  Reinicia();
  EXPECT_TRUE(Maximizada(Window())) << "not maximised at the second start";
}

// The editor closed while maximised stores its normal frame's place, the
// same at every such close.
TEST_F(JanelaDaPessoa, TheEditorClosedMaximisedStoresItsNormalPlace) {
  Start();
  XPerson pessoa;
  ASSERT_TRUE(pessoa.ok()) << pessoa.error().toStdString();
  TfrmMainForm& editor = Novo(kPequeno);
  const QRect normal = Emoldurada(editor);
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    ASSERT_TRUE(pessoa.DoubleClick(Titulo(editor, normal, 60)));
    ASSERT_TRUE(Maximizada(editor)) << "not maximised";
    editor.FormClose();
    IniFile ini = Ini();
    EXPECT_EQ(QPoint(ini.ReadInteger("Main", "Left"), ini.ReadInteger("Main", "Top")), normal.topLeft());
    ASSERT_TRUE(pessoa.DoubleClick(Titulo(editor, Livre(), 60)));
    Em(editor, normal.topLeft(), "restored");
  }
}

// A pager moves a window so that its client area is at the screen's origin,
// its title bar above the screen: the window stays there.
TEST_F(JanelaDaPessoa, APagersMoveToTheOriginStands) {
  Start();
  QWidget janela;
  janela.setWindowTitle(QStringLiteral("pager"));
  janela.resize(400, 300);
  janela.move(300, 200);
  janela.show();
  Inteira(janela, "first showing");
  const QMargins m = janela.windowHandle()->frameMargins();
  x_.MovePeloPager(static_cast<xcb_window_t>(janela.winId()), {0, 0});
  const QRect moldura = Em(janela, QPoint(-m.left(), -m.top()), "moved by the pager");
  Fica(janela, moldura, "moved by the pager");
}

// Wherever a person puts a window, partly off the screen included, it stays
// there: through the title, with Alt anywhere on it, or with the keys.
TEST_F(JanelaDaPessoa, APersonsMoveIsNeverUndone) {
  enum class Como { Titulo, Alt, Teclas };
  struct Caso {
    const char* nome;
    Como como;
    int daEsquerda;  // where the title or window is taken; from the right when negative
    std::function<QPoint(const QRect& moldura)> onde;  // the frame's new place
  };
  const int direita = Livre().right() + 1;
  const Caso casos[] = {
      {"title dragged until 31 px of it show", Como::Titulo, 15,
       [=](const QRect& m) { return QPoint(direita - 31, m.top()); }},
      {"title dragged until 10 px of it show", Como::Titulo, 5,
       [=](const QRect& m) { return QPoint(direita - 10, m.top() + 80); }},
      {"title dragged inside the screen", Como::Titulo, 100,
       [](const QRect& m) { return m.topLeft() + QPoint(350, 250); }},
      {"Alt drag until 20 px show on the left", Como::Alt, -10,
       [](const QRect& m) { return QPoint(20 - m.width(), m.top() + 100); }},
      {"moved with the keys past the right edge", Como::Teclas, 0, [](const QRect&) { return QPoint(); }},
  };
  Start();
  XPerson pessoa;
  ASSERT_TRUE(pessoa.ok()) << pessoa.error().toStdString();
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    QWidget janela;
    janela.setWindowTitle(QString::fromUtf8(caso.nome));
    janela.resize(400, 300);
    janela.move(caso.como == Como::Teclas ? QPoint(direita - 420, 200) : QPoint(300, 200));
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    const QRect antes = Inteira(janela, "first showing");
    QRect depois;
    if (caso.como == Como::Teclas) {
      ASSERT_TRUE(pessoa.MoveWithKeys(100));
      ASSERT_TRUE(QTest::qWaitFor(
          [&] { return x_.Frame(static_cast<xcb_window_t>(janela.winId()))->left() > antes.left(); },
          kEsperaMs));
      depois = Emoldurada(janela);
      EXPECT_GT(depois.left(), Livre().right() - 50)
          << "the keys left its title on the screen: " << depois.left();
    } else {
      const int x = caso.daEsquerda >= 0 ? caso.daEsquerda : antes.width() + caso.daEsquerda;
      const QPoint pega =
          caso.como == Como::Titulo ? Titulo(janela, antes, x) : antes.topLeft() + QPoint(x, 150);
      const QPoint onde = caso.onde(antes);
      ASSERT_TRUE(pessoa.Drag(pega, pega + onde - antes.topLeft(), caso.como == Como::Alt));
      depois = Em(janela, onde, "after the move");
    }
    EXPECT_EQ(depois.size(), antes.size());
    Fica(janela, depois, caso.nome);
  }
}

// The window manager maximises, restores and minimises the main window and
// the editor as the person asks; the program moves neither.
TEST_F(JanelaDaPessoa, MaximisingAndMinimisingLeaveTheWindowsWhereThePersonHasThem) {
  Start();
  XPerson pessoa;
  ASSERT_TRUE(pessoa.ok()) << pessoa.error().toStdString();
  TfrmMainForm& editor = Novo(kPequeno);
  for (QWidget* janela : {static_cast<QWidget*>(&Window()), static_cast<QWidget*>(&editor)}) {
    SCOPED_TRACE(janela->metaObject()->className());
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela));
    const QRect antes = Emoldurada(*janela);
    const auto id = static_cast<xcb_window_t>(janela->winId());
    ASSERT_TRUE(pessoa.DoubleClick(Titulo(*janela, antes, 60)));
    ASSERT_TRUE(Maximizada(*janela)) << "not maximised";
    Fica(*janela, Livre(), "maximised");
    ASSERT_TRUE(pessoa.DoubleClick(Titulo(*janela, Livre(), 60)));
    EXPECT_EQ(Em(*janela, antes.topLeft(), "restored"), antes);
    EXPECT_FALSE(janela->isMaximized());
    x_.Minimiza(id);
    ASSERT_TRUE(QTest::qWaitFor([&] { return janela->isMinimized(); }, kEsperaMs)) << "not minimised";
    x_.Ativa(id);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !janela->isMinimized() && janela->windowHandle()->isExposed(); },
                                kEsperaMs));
    EXPECT_EQ(Em(*janela, antes.topLeft(), "back from the task bar"), antes);
    Fica(*janela, antes, "back from the task bar");
  }
}

// The free area shrinks under a window near its far edge (a panel comes):
// the window comes back whole; when the panel goes, it stays.
TEST_F(JanelaDaPessoa, AWindowTheScreenNoLongerShowsComesBackWhole) {
  Start();
  const QRect tela = QGuiApplication::primaryScreen()->geometry();
  QWidget janela;
  janela.setWindowTitle(QStringLiteral("perto da borda"));
  janela.resize(400, 300);
  janela.move(tela.width() - 450, 200);
  janela.show();
  Inteira(janela, "first showing");
  const int painel = 500;
  x_.Painel(painel, tela.size());
  ASSERT_TRUE(QTest::qWaitFor([&] { return Livre().width() == tela.width() - painel; }, kEsperaMs))
      << "the screen's free area never shrank";
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return Livre().contains(*x_.Frame(static_cast<xcb_window_t>(janela.winId()))); }, kEsperaMs))
      << "the window never came back onto the free area";
  const QRect dentro = Inteira(janela, "after the panel came");
  x_.Painel(0, tela.size());
  ASSERT_TRUE(QTest::qWaitFor([&] { return Livre().width() == tela.width(); }, kEsperaMs));
  Fica(janela, dentro, "after the panel went");
}

// A window a person left with 31 px of its title on the screen, less than
// a person can take: a 1-pixel dock along that edge leaves 30 px and the
// title as out of reach as before; the window stays.
TEST_F(JanelaDaPessoa, AScreenChangeThatTakesNoTitleAwayMovesNothing) {
  Start();
  XPerson pessoa;
  ASSERT_TRUE(pessoa.ok()) << pessoa.error().toStdString();
  const QRect tela = QGuiApplication::primaryScreen()->geometry();
  QWidget janela;
  janela.setWindowTitle(QStringLiteral("31 px"));
  janela.resize(400, 300);
  janela.move(300, 200);
  janela.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
  const QRect antes = Inteira(janela, "first showing");
  const QPoint pega = Titulo(janela, antes, 15);
  const QPoint onde(Livre().right() + 1 - 31, antes.top());
  ASSERT_TRUE(pessoa.Drag(pega, pega + onde - antes.topLeft()));
  const QRect arrastada = Em(janela, onde, "after the drag");
  x_.Painel(1, tela.size());
  ASSERT_TRUE(QTest::qWaitFor([&] { return Livre().width() == tela.width() - 1; }, kEsperaMs))
      << "the screen's free area never shrank";
  Fica(janela, arrastada, "after a 1-pixel dock came");
  x_.Painel(0, tela.size());
  ASSERT_TRUE(QTest::qWaitFor([&] { return Livre().width() == tela.width(); }, kEsperaMs));
}

}  // namespace
}  // namespace windowtest
