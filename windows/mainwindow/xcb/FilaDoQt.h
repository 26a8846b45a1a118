#pragma once
// Qt keeps the X server's events it has not taken yet in a queue of its own,
// which only Qt's private interface lets one look into without taking them:
// QX11Info::peekEventQueue of Qt GUI, under the symbol and version the build
// names. Qt keeps no compatibility for its private interface between
// versions, so the program does not bind it when it links: the look finds it
// at run time in the Qt GUI library running, and only where the running Qt
// is the version the program was built against. After an update of Qt the
// look is absent until the program is built again.
#include <xcb/xcb.h>

// True for the event looked for.
using ProcuraNaFila = bool (*)(xcb_generic_event_t* evento, void* dados);
// Whether an event that the search takes waits in the queue, not yet taken.
using OlhaNaFila = bool (*)(ProcuraNaFila procura, void* dados);

// The look where the Qt running is of version versaoDoQt; nullptr where that
// is not the version built against, or Qt GUI lacks the interface.
OlhaNaFila OlharNaFilaDoQt(const char* versaoDoQt);
