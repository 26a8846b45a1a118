// The follower's rule, once: a shown window is where the window system
// reports it. Each report is taken in as it comes and a program resize is
// asked for where Qt has the window; the follower answers neither. Its own
// placement goes to the window manager once as the window shows and once
// more when it is fitted with the real frame.
//
// Each exception below answers a report or a resize that may not stand as
// it came: most were sent before what the program or the window manager did
// since (a busy machine sends them late, and Qt's next request would take the
// window back there). The exceptions are tried in the order of their table; the first
// that holds gives the answer, save those that only note what the report
// tells and let the rows after them be tried. Beside each row stand the
// cases that fail without it: quoted, the rows of the table of reports in
// tests/windows/placement/RespostaAoRelato_test.cpp; "on X", the window
// manager's case in tests/xserver that the row was made for.
#include "windows/placement/RespostaAoRelato.h"

#include <span>

#include "windows/placement/EncaixeNaTela.h"

namespace {

// A placement the answer missed is asked once more; a manager that answers
// again with a place of its own (a tiling one, size increments, a drag begun
// meanwhile) has the last word.
std::optional<QRect> DeNovo(Seguimento& s, const QRect& resposta, const QRect& pedido) {
  if (!s.repetida) {
    s.repetida = true;
    return pedido;
  }
  s.aCaminho = false;
  s.ida.reset();
  s.pretendida = resposta.topLeft();
  return std::nullopt;
}

// Where the server has the client area, when a person can take the window
// from there: the window manager passes a window through other places while
// it frames it.
std::optional<QRect> Alcancavel(const Seguimento& s, const Relato& r) {
  if (s.aEnquadrar || !r.emoldurada || !r.normal || !r.servidor) return std::nullopt;
  if (!TituloVisivel(r.servidor->marginsAdded(r.margens), r.margens.top(), r.areas)) return std::nullopt;
  return r.servidor;
}

// The client area `real` for a request of Qt's at `r.cliente`, noting the
// place Qt asked for as one taken away from.
std::optional<QRect> Desvia(Seguimento& s, const Relato& r, const QRect& real) {
  if (real.topLeft() == r.cliente.topLeft()) return std::nullopt;
  s.extraviados.append(r.cliente.topLeft());
  return QRect(real.topLeft(), r.cliente.size());
}

QRect Moldura(const Relato& r) {
  return r.cliente.marginsAdded(r.margens);
}

// The client area of `r`'s size at the program's place.
QRect NoLugarDoPrograma(const Seguimento& s, const Relato& r) {
  return QRect(s.pretendida + QPoint(r.margens.left(), r.margens.top()), r.cliente.size());
}

// A place Qt asked for that the follower took the window away from, in a
// report of a framed window.
bool Extraviado(const Seguimento& s, const Relato& r) {
  return r.emoldurada && s.extraviados.contains(r.cliente.topLeft());
}

// One exception to the rule: when `vale` holds, `faz` gives the answer and
// moves the state on; a row that `segue` only moves the state on, and the
// rows after it are tried.
using Resposta = std::optional<QRect>;
struct Excecao {
  bool (*vale)(const Seguimento& s, const Relato& r);
  Resposta (*faz)(Seguimento& s, const Relato& r);
  bool segue = false;
};

// A report of the window's place (Responde).
const Excecao kAoRelato[] = {
    // Maximised, full screen or minimised: the manager's, and the placement's
    // round trip ends.
    // Case: "maximised during the round trip: the manager's"; "Qt's request
    // of the origin taken last, while maximised: the manager's".
    {[](const Seguimento&, const Relato& r) { return !r.normal; },
     [](Seguimento& s, const Relato&) -> Resposta {
       s.aCaminho = false;
       s.ida.reset();
       return std::nullopt;
     }},
    // Seen framed at the program's place as it shows: it has arrived.
    // Case: "seen at its place: the round trip ends".
    {[](const Seguimento& s, const Relato& r) {
       return s.aCaminho && r.emoldurada && Moldura(r).topLeft() == s.pretendida;
     },
     [](Seguimento& s, const Relato&) -> Resposta {
       s.aCaminho = false;
       return std::nullopt;
     },
     true},
    // Not yet seen at its place, reported framed where the title bar hides
    // (the origin Qt makes a window at, taken back to by Qt's own request
    // from a late report): the placement is asked once more.
    // Case: "at the origin before it was seen at its place: Qt's own
    // request, asked again"; "no server to ask: a report at the origin on
    // its way is asked again"; on X, Molduras.ALateReportAtTheOriginIsAskedAgainAtEveryShowing.
    {[](const Seguimento& s, const Relato& r) {
       return s.aCaminho && r.emoldurada && !TituloVisivel(Moldura(r), r.margens.top(), r.areas);
     },
     [](Seguimento& s, const Relato& r) -> Resposta {
       const QRect pedido(s.pretendida, Moldura(r).size());
       return DeNovo(s, Moldura(r), Enquadrada(pedido, r.margens, Encaixe::SeCede, r.areas));
     }},
    // The fit with the real frame arrives: its round trip ends.
    // Case: "the program's placement arrives: its round trip ends".
    {[](const Seguimento& s, const Relato& r) { return s.ida && r.cliente == *s.ida; },
     [](Seguimento& s, const Relato&) -> Resposta {
       s.ida.reset();
       return std::nullopt;
     }},
    // Another place while the fit is on its way: from before it, asked once
    // more; a second answer of another place is the manager's own.
    // Case: "a manager's own geometry: asked again once"; "a manager's own
    // geometry after the repeat: it stands"; RespostaAoRelatoIdaEVolta.EndsAfterOneRepeat.
    {[](const Seguimento& s, const Relato&) { return s.ida.has_value(); },
     [](Seguimento& s, const Relato& r) -> Resposta {
       return DeNovo(s, Moldura(r), s.ida->marginsAdded(r.margens));
     }},
    // Confirmed by the server with the title bar hidden at a place Qt asked
    // for and the follower took the window away from: the manager took Qt's
    // request after the follower's, and the window goes back to the
    // program's place, once for each such request.
    // Case: "Qt's request of the origin taken last, which the server
    // confirms: back at the program's place";
    // RespostaAoRelatoExtraviada.BackOnceForEachOfQtsRequests; on X,
    // Molduras.AResizeAtALateReportsOriginTakenLastByTheManagerComesBackWhole.
    {[](const Seguimento& s, const Relato& r) {
       return !Alcancavel(s, r) && r.servidor == r.cliente && !s.aEnquadrar && Extraviado(s, r);
     },
     [](Seguimento& s, const Relato& r) -> Resposta {
       s.extraviados.removeOne(r.cliente.topLeft());
       return QRect(s.pretendida, Moldura(r).size());
     }},
    // A place the server does not confirm, while a person can take the
    // window from where the server has it: the window is put there.
    // Case: "a late report that shows the title, the server elsewhere: the
    // server's place"; "a late report that hides the title, the server
    // elsewhere: the server's place"; "on its way, the title shown
    // elsewhere, the server at the place: the server's place".
    {[](const Seguimento& s, const Relato& r) {
       const std::optional<QRect> real = Alcancavel(s, r);
       return real && *real != r.cliente;
     },
     [](Seguimento& s, const Relato& r) -> Resposta { return Alcancavel(s, r)->marginsAdded(r.margens); }},
};

// A resize by the program at the place Qt has the window (Redimensiona).
const Excecao kAoRedimensionar[] = {
    // Maximised, full screen or minimised: the manager's.
    // Case: "a program resize before the fit while maximised: the manager's".
    {[](const Seguimento&, const Relato& r) { return !r.normal; },
     [](Seguimento&, const Relato&) -> Resposta { return std::nullopt; }},
    // Before the fit Qt's place may be a late report's (the origin, read
    // while the manager reparents the window): at the program's place.
    // Case: "a program resize before the fit at a late report's origin: at
    // the program's place"; "a program resize before the frame shows, at the
    // frame's place: inside the frame"; on X,
    // Molduras.AResizeAfterALateReportAtTheOriginBeforeTheFitLeavesTheWindowWhole.
    {[](const Seguimento& s, const Relato&) { return s.aEnquadrar; },
     [](Seguimento& s, const Relato& r) -> Resposta { return Desvia(s, r, NoLugarDoPrograma(s, r)); }},
    // Where the server has it, while a person can take it from there.
    // Case: "a program resize after a late report: where the server has
    // it"; RespostaAoRelatoExtraviada.BackOnceForEachOfQtsRequests.
    {[](const Seguimento& s, const Relato& r) { return Alcancavel(s, r).has_value(); },
     [](Seguimento& s, const Relato& r) -> Resposta { return Desvia(s, r, *Alcancavel(s, r)); }},
    // At a place Qt asked for and the follower took the window away from,
    // which the server has with the title bar hidden: at the program's place.
    // Case: "a program resize at Qt's origin the server confirms: at the
    // program's place"; on X,
    // Molduras.AResizeAtALateReportsOriginTakenLastByTheManagerComesBackWhole.
    {[](const Seguimento& s, const Relato& r) { return Extraviado(s, r); },
     [](Seguimento& s, const Relato& r) -> Resposta { return Desvia(s, r, NoLugarDoPrograma(s, r)); }},
};

// The answer of the first exception of `tabela` that holds; the rule's
// (none) when none does.
Resposta Excecoes(std::span<const Excecao> tabela, Seguimento& s, const Relato& r) {
  for (const Excecao& e : tabela) {
    if (!e.vale(s, r)) continue;
    const Resposta resposta = e.faz(s, r);
    if (!e.segue) return resposta;
  }
  return std::nullopt;
}

}  // namespace

void Mostra(Seguimento& s) {
  s.extraviados.clear();
  s.ida.reset();
  s.aCaminho = true;
  s.repetida = false;
}

void PedeLugar(Seguimento& s, const QRect& cliente) {
  s.ida = cliente;
  s.repetida = false;
}

std::optional<QRect> Responde(Seguimento& s, const Relato& r) {
  return Excecoes(kAoRelato, s, r);
}

std::optional<QRect> Redimensiona(Seguimento& s, const Relato& r) {
  return Excecoes(kAoRedimensionar, s, r);
}
