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
// state moves on with the report. The follower's rule is stated at the head
// of RespostaAoRelato.cpp, its exceptions are the rows of a table there, each
// beside the case that needs it.
std::optional<QRect> Responde(Seguimento& s, const Relato& r);

// The program resized the shown window where Qt thinks it is (`r.cliente`,
// the client area Qt asked for): the client area it gets instead, if any, as
// the table of resizes there says; Qt's place is then noted as one taken
// away from.
std::optional<QRect> Redimensiona(Seguimento& s, const Relato& r);
