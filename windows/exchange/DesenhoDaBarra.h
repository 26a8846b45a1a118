#pragma once
#include <QObject>

#include <cstdint>

class QEvent;
class QProgressBar;

// What a bar of a copy's progress shows on screen: the count within a pixel,
// at every step of the copy. Qt draws a bar told a value only once its filled
// part has moved by a chunk of the style (or its text by a percent), and
// otherwise when the event loop turns, which a busy copy seldom lets it do:
// the bar is drawn here at once wherever its filled part moves by a pixel
// from what it drew last, with the count of that moment.
class DesenhoDaBarra : public QObject {
 public:
  explicit DesenhoDaBarra(QProgressBar& barra);
  ~DesenhoDaBarra() override;
  DesenhoDaBarra(const DesenhoDaBarra&) = delete;
  DesenhoDaBarra& operator=(const DesenhoDaBarra&) = delete;

  // The bar is told `contagem` where its filled part moves by a pixel from
  // what it holds, and drawn at once where that part moves by a pixel from
  // what it drew last.
  void Mostra(int contagem);
  // Drawn now with `contagem`, however little it moved.
  void Desenha(int contagem);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // The pixels of the bar that `valor` fills.
  std::int64_t Preenchido(int valor) const;

  QProgressBar& barra;
  // The value the bar drew last, as its drawings tell it.
  int desenhado;
};
