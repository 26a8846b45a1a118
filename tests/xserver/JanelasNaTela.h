#pragma once
// What the real-X key tests share: which window has the server's keyboard,
// which windows showed, and the closing of whatever a key left open.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWindow>

class QWidget;

namespace windowtest {

// A bound far above any load, for every wait on the real server.
inline constexpr int kEsperaMs = 20000;

// The widget's class; empty for none.
QString Classe(const QWidget* w);

// Whether the server gives the window's own native window the keys: Qt
// calls a dialog active as soon as its parent has the focus.
bool TemOTeclado(const QWidget* janela);

// The native window of the program's window on top, where a key held
// across an opening or a closing ends: an open list or menu, else the top
// modal window, else the active window; 0 while it has none yet.
WId JanelaNoTopo();

// The windows that show while it lives, by class, in order; progress boxes
// left out (IsProgressBox).
class JanelasMostradas : public QObject {
 public:
  JanelasMostradas();
  QStringList classes;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
};

// Once started, closes every modal window, those the program opens next
// too, so that a window wrongly opened does not wait for a person: a message
// box by its Cancel, a dialog rejected. A progress box ends with its work.
class FechaTudo {
 public:
  FechaTudo();
  void Comeca() { timer_.start(); }
  void Para() { timer_.stop(); }

 private:
  QTimer timer_;
};

}  // namespace windowtest
