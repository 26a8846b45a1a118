// The follower's answer to each report of a shown window, as data: the
// window's state, the report, where the X server has the window, and what
// the follower asks for in return.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "windows/placement/RespostaAoRelato.h"

namespace {

// A 1600x1000 screen; a 400x300 window framed with a title bar of 24 px,
// placed with its frame at 300,200.
const QList<QRect> kTela{QRect(0, 0, 1600, 1000)};
const QMargins kMargens(1, 24, 1, 1);
const QRect kCliente(301, 224, 400, 300);
const QRect kMoldura = kCliente.marginsAdded(kMargens);
const QRect kMaximizada(0, 19, 1600, 981);

enum class Evento { Relato, ProgramaRedimensiona };

struct Caso {
  const char* nome;
  Seguimento antes;
  Evento evento;
  QRect cliente;                  // the report's client area, or the one Qt asked for on a resize
  std::optional<QRect> servidor;  // where the server has the client area
  std::optional<QRect> resposta;  // the frame (client area on a resize) the follower asks for
  std::optional<QRect> idaDepois; // the placement still on its way after it
  bool normal = true;
  bool aCaminhoDepois = false;
  bool emoldurada = true;         // the report of a window the manager has framed and exposed
};

Seguimento NaIda(bool repetida = false) {
  Seguimento s;
  s.pretendida = kMoldura.topLeft();
  s.ida = kCliente;
  s.repetida = repetida;
  return s;
}

Seguimento ACaminho() {
  Seguimento s;
  s.pretendida = kMoldura.topLeft();
  s.aCaminho = true;
  return s;
}

Seguimento Assentada() {
  Seguimento s;
  s.pretendida = kMoldura.topLeft();
  return s;
}

Seguimento AntesDoEncaixe() {
  Seguimento s = Assentada();
  s.aEnquadrar = true;
  return s;
}

// Settled after Qt asked for the origin before the fit, and the follower
// took the window to its place.
Seguimento ExtraviadaNaOrigem() {
  Seguimento s = Assentada();
  s.extraviados = {QPoint(0, 0)};
  return s;
}

// Shown again after a showing whose placement used its one repeat.
Seguimento MostradaDeNovo() {
  Seguimento s = Assentada();
  s.repetida = true;
  Mostra(s);
  return s;
}

const QRect kNaOrigem(0, 0, 400, 300);               // the title bar above the screen
const QRect kAoLado = kCliente.translated(250, 0);   // the title bar on the screen
const QRect kIncrementos(301, 224, 396, 296);        // a manager's own size

const Caso kCasos[] = {
    {"the program's placement arrives: its round trip ends", NaIda(), Evento::Relato, kCliente, kCliente,
     std::nullopt, std::nullopt},
    {"a late report that hides the title during the round trip: asked again", NaIda(), Evento::Relato,
     kNaOrigem, kCliente, kMoldura, kCliente},
    {"a late report during the round trip that shows the title: asked again", NaIda(), Evento::Relato, kAoLado,
     kCliente, kMoldura, kCliente},
    {"a manager's own geometry: asked again once", NaIda(), Evento::Relato, kIncrementos, kIncrementos, kMoldura,
     kCliente},
    {"a manager's own geometry after the repeat: it stands", NaIda(true), Evento::Relato, kIncrementos,
     kIncrementos, std::nullopt, std::nullopt},
    {"maximised during the round trip: the manager's", NaIda(), Evento::Relato, kMaximizada, kMaximizada,
     std::nullopt, std::nullopt, false},
    {"a late report that shows the title, the server elsewhere: the server's place", Assentada(), Evento::Relato,
     kAoLado, kCliente, kMoldura, std::nullopt},
    {"a late report that hides the title, the server elsewhere: the server's place", Assentada(),
     Evento::Relato, kNaOrigem, kCliente, kMoldura, std::nullopt},
    {"a person's move, which the server confirms", Assentada(), Evento::Relato, kAoLado, kAoLado, std::nullopt,
     std::nullopt},
    {"at the origin before it was seen at its place: Qt's own request, asked again", ACaminho(),
     Evento::Relato, kNaOrigem, kNaOrigem, kMoldura, std::nullopt, true, true},
    {"seen at its place: the round trip ends", ACaminho(), Evento::Relato, kCliente, kCliente, std::nullopt,
     std::nullopt},
    {"a pager's move to the origin, which the server confirms", Assentada(), Evento::Relato, kNaOrigem,
     kNaOrigem, std::nullopt, std::nullopt},
    {"a place the server has with the title hidden is no place to go back to", Assentada(), Evento::Relato,
     kAoLado, kNaOrigem, std::nullopt, std::nullopt},
    {"before the fit the server's place is the manager's work in progress", AntesDoEncaixe(), Evento::Relato,
     kAoLado, kCliente, std::nullopt, std::nullopt},
    {"a program resize after a late report: where the server has it", Assentada(), Evento::ProgramaRedimensiona,
     QRect(kAoLado.topLeft(), QSize(500, 300)), kCliente, QRect(kCliente.topLeft(), QSize(500, 300)),
     std::nullopt},
    {"a program resize where the window is: nothing to mend", Assentada(), Evento::ProgramaRedimensiona,
     QRect(kCliente.topLeft(), QSize(500, 300)), kCliente, std::nullopt, std::nullopt},
    {"a program resize while maximised: the manager's", Assentada(), Evento::ProgramaRedimensiona,
     QRect(kAoLado.topLeft(), QSize(500, 300)), kCliente, std::nullopt, std::nullopt, false},
    {"an unframed report at the origin on its way is not weighed", ACaminho(), Evento::Relato, kNaOrigem,
     kCliente, std::nullopt, std::nullopt, true, true, false},
    {"an unframed report, the server elsewhere: no place to go back to yet", Assentada(), Evento::Relato,
     kAoLado, kCliente, std::nullopt, std::nullopt, true, false, false},
    {"a program resize of an unframed window: nothing to mend", Assentada(), Evento::ProgramaRedimensiona,
     QRect(kAoLado.topLeft(), QSize(500, 300)), kCliente, std::nullopt, std::nullopt, true, false, false},
    {"no server to ask: a late report that shows the title stands", Assentada(), Evento::Relato, kAoLado,
     std::nullopt, std::nullopt, std::nullopt},
    {"no server to ask: a report at the origin on its way is asked again", ACaminho(), Evento::Relato,
     kNaOrigem, std::nullopt, kMoldura, std::nullopt, true, true},
    {"no server to ask: a program resize is left as it is", Assentada(), Evento::ProgramaRedimensiona,
     QRect(kAoLado.topLeft(), QSize(500, 300)), std::nullopt, std::nullopt, std::nullopt},
    {"on its way, the title shown elsewhere where the server has it: the manager's place", ACaminho(),
     Evento::Relato, kAoLado, kAoLado, std::nullopt, std::nullopt, true, true},
    {"on its way, the title shown elsewhere, the server at the place: the server's place", ACaminho(),
     Evento::Relato, kAoLado, kCliente, kMoldura, std::nullopt, true, true},
    {"shown again after a used repeat: a report at the origin is asked again", MostradaDeNovo(),
     Evento::Relato, kNaOrigem, kCliente, kMoldura, std::nullopt, true, true},
    {"a program resize before the fit at a late report's origin: at the program's place", AntesDoEncaixe(),
     Evento::ProgramaRedimensiona, QRect(kNaOrigem.topLeft(), QSize(500, 300)), kCliente,
     QRect(kCliente.topLeft(), QSize(500, 300)), std::nullopt},
    {"a program resize before the fit at the program's place: nothing to mend", AntesDoEncaixe(),
     Evento::ProgramaRedimensiona, QRect(kCliente.topLeft(), QSize(500, 300)), kCliente, std::nullopt,
     std::nullopt},
    {"a program resize before the frame shows, at the frame's place: inside the frame", AntesDoEncaixe(),
     Evento::ProgramaRedimensiona, QRect(kMoldura.topLeft(), QSize(500, 300)), std::nullopt,
     QRect(kCliente.topLeft(), QSize(500, 300)), std::nullopt, true, false, false},
    {"a program resize before the fit while maximised: the manager's", AntesDoEncaixe(),
     Evento::ProgramaRedimensiona, QRect(kNaOrigem.topLeft(), QSize(500, 300)), kCliente, std::nullopt,
     std::nullopt, false},
    {"Qt's request of the origin taken last, which the server confirms: back at the program's place",
     ExtraviadaNaOrigem(), Evento::Relato, kNaOrigem, kNaOrigem, kMoldura, std::nullopt},
    {"Qt's request of the origin taken last, while maximised: the manager's", ExtraviadaNaOrigem(),
     Evento::Relato, kNaOrigem, kNaOrigem, std::nullopt, std::nullopt, false},
    {"a program resize at Qt's origin the server confirms: at the program's place", ExtraviadaNaOrigem(),
     Evento::ProgramaRedimensiona, QRect(kNaOrigem.topLeft(), QSize(500, 300)), kNaOrigem,
     QRect(kCliente.topLeft(), QSize(500, 300)), std::nullopt},
    {"Qt's request of the origin in an unframed report: not weighed", ExtraviadaNaOrigem(), Evento::Relato,
     kNaOrigem, kNaOrigem, std::nullopt, std::nullopt, true, false, false},
    {"a program resize of an unframed window at Qt's origin: nothing to mend", ExtraviadaNaOrigem(),
     Evento::ProgramaRedimensiona, kNaOrigem, kNaOrigem, std::nullopt, std::nullopt, true, false, false},
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

std::string Texto(const std::optional<QRect>& r) {
  if (!r) return "none";
  return std::to_string(r->x()) + "," + std::to_string(r->y()) + " " + std::to_string(r->width()) + "x" +
         std::to_string(r->height());
}

class RespostaAoRelato : public ::testing::TestWithParam<Caso> {};

TEST_P(RespostaAoRelato, AnswersAsThePlaceOfTheWindowWants) {
  const Caso& caso = GetParam();
  SCOPED_TRACE(caso.nome);
  Seguimento s = caso.antes;
  const Relato relato{caso.cliente, kMargens, caso.normal, caso.emoldurada, caso.servidor, kTela};
  const std::optional<QRect> resposta =
      caso.evento == Evento::Relato ? Responde(s, relato) : Redimensiona(s, relato);
  EXPECT_EQ(Texto(resposta), Texto(caso.resposta)) << "the answer";
  EXPECT_EQ(Texto(s.ida), Texto(caso.idaDepois)) << "the placement on its way after it";
  EXPECT_EQ(s.aCaminho, caso.aCaminhoDepois) << "not yet seen at its place after it";
}

INSTANTIATE_TEST_SUITE_P(Casos, RespostaAoRelato, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& info) {
                           return "caso" + std::to_string(info.index);
                         });

// A manager that answers every request with a geometry of its own: the
// placement is asked once more, then the manager's answer is the window's
// place and no report after it is answered.
TEST(RespostaAoRelatoIdaEVolta, EndsAfterOneRepeat) {
  Seguimento s = Assentada();
  PedeLugar(s, kCliente);
  const Relato proprio{kIncrementos, kMargens, true, true, kIncrementos, kTela};
  EXPECT_EQ(Texto(Responde(s, proprio)), Texto(kMoldura));
  EXPECT_EQ(Texto(Responde(s, proprio)), "none");
  EXPECT_EQ(s.pretendida, kIncrementos.marginsAdded(kMargens).topLeft());
  const Relato arrasto{kAoLado, kMargens, true, true, kAoLado, kTela};
  EXPECT_EQ(Texto(Responde(s, arrasto)), "none") << "a drag after it is pulled back";
}

// Each request of Qt's that the follower took the window away from brings
// the window back once: a pager's move to that place after it stands.
TEST(RespostaAoRelatoExtraviada, BackOnceForEachOfQtsRequests) {
  Seguimento s = Assentada();
  const Relato programa{kNaOrigem, kMargens, true, true, kCliente, kTela};
  EXPECT_EQ(Texto(Redimensiona(s, programa)), Texto(kCliente)) << "the program's resize at Qt's origin";
  const Relato tomado{kNaOrigem, kMargens, true, true, kNaOrigem, kTela};
  EXPECT_EQ(Texto(Responde(s, tomado)), Texto(kMoldura)) << "Qt's request taken last";
  EXPECT_EQ(Texto(Responde(s, tomado)), "none") << "a pager's move after it";
  Redimensiona(s, programa);
  Mostra(s);
  s.aCaminho = false;
  EXPECT_EQ(Texto(Responde(s, tomado)), "none") << "a pager's move once shown again";
}

}  // namespace
