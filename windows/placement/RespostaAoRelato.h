#pragma once
// What the follower of a shown window does with one report of the window's
// place from the window system: a choice made on data alone, so that each
// case can be put to it as it is.
#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>

#include <optional>

// The follower's knowledge of one window between its reports.
struct Seguimento {
  bool aEnquadrar = false;     // shown, not yet fitted with its real frame
  bool aCaminho = false;       // shown, not yet seen at its place
  bool repetida = false;       // the one repeat of the program's placement is made
  std::optional<QRect> ida;    // the client area of the program's placement on its way
  QPoint pretendida;           // where the program put the frame
  // The client places Qt asked for that the follower took the window away
  // from, once for each such request: the manager may still take it there.
  QList<QPoint> extraviados;
};

// One report, and what there is to weigh it against.
struct Relato {
  QRect cliente;                   // the client area the report gives
  QMargins margens;                // the window's frame now
  bool normal = true;              // neither maximised, full screen nor minimised
  bool emoldurada = true;          // framed by the window manager and exposed
  std::optional<QRect> servidor;   // the client area where the X server has it now
  QList<QRect> areas;              // the screens' free areas
};

// The window shows, again or for the first time: its placement starts its
// round trip anew, with its one repeat.
void Mostra(Seguimento& s);

// The program's placement starts its round trip to the window manager.
void PedeLugar(Seguimento& s, const QRect& cliente);

// The frame to put the window at in answer to the report, if any; the
// state moves on with the report.
//
// Until the window shows at the program's place, a report of another place
// that hides the title bar (the origin Qt makes a window at, taken back to
// by a request of Qt's own from a late report), and one that differs from
// the program's fit on its way, come from before it: the placement is asked
// once more. A second answer of another place is the window manager's own,
// and the window's place from then on.
// After that, a report the server does not confirm is answered with the
// place the window really has, as long as a person can take it from there;
// one it confirms (the person's move, the manager's, a pager's) stands,
// unless it hides the title bar at a place Qt asked for and the follower
// took the window away from: the manager took Qt's request after the
// follower's, and the window goes back to the program's place, once for
// each such request.
// A maximised, full-screen or minimised window is the manager's.
std::optional<QRect> Responde(Seguimento& s, const Relato& r);

// The program resized the shown window where Qt thinks it is (`r.cliente`,
// the client area Qt asked for): a late report may have left Qt's idea of
// the place elsewhere than the window, and Qt's request would take the
// window there. The client area it gets instead, if any: before the fit, at
// the program's placement inside the frame `r.margens`; after it, where the
// server really has it, or at the program's placement when Qt's place is
// one it asked for and was taken away from before and the server's place
// hides the title bar. Qt's place is then noted as one taken away from.
std::optional<QRect> Redimensiona(Seguimento& s, const Relato& r);
