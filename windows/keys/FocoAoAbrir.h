#pragma once

class QWidget;

// The control has the focus each time its window shows, drawn as Tab draws
// it: the user sees where Enter or Space goes before touching a key. A
// window's own first control is not drawn so by Qt until a key moves the
// focus.
void FocoAoAbrir(QWidget& controle);
