#pragma once
#include <functional>
#include <memory>

class QAbstractNativeEventFilter;
class QWidget;

// While it lives, the window manager's close of `janela` runs `aoFechar`
// and reaches the window no further: Qt drops the close of a window that a
// modal one blocks (a progress box over it), and the person's close would
// be lost. Where Qt runs on X, once the events run with the person's input
// (Qt counts the close as input); elsewhere the close goes as it would.
class FechamentoSobModal {
 public:
  FechamentoSobModal(QWidget& janela, std::function<void()> aoFechar);
  ~FechamentoSobModal();
  FechamentoSobModal(const FechamentoSobModal&) = delete;
  FechamentoSobModal& operator=(const FechamentoSobModal&) = delete;

  // Takes now a window manager's close of the window that Qt held back
  // with the person's input (events taken without input), running
  // `aoFechar`; the person's input held back is dropped. Nothing where Qt
  // does not run on X.
  void TomaRetido();

 private:
  QWidget& janela;
  std::unique_ptr<QAbstractNativeEventFilter> desvio;
};
