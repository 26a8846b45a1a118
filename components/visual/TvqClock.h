#pragma once
#include <QWidget>

#include "components/TDateTime.h"
#include "components/visual/ClockFace.h"

// An analogue clock face: a filled dial, twelve hour dots and three hands
// showing the time of day of Hora. It has no timer of its own: the owner sets
// Hora, and each assignment redraws the face. The other lengths, pen widths
// and colours take effect at the next drawing.
class TvqClock : public QWidget {
  Q_OBJECT

 public:
  explicit TvqClock(QWidget* owner = nullptr);

  TDateTime Hora() const { return hora_; }
  // Redraws, also for an unchanged time.
  void setHora(TDateTime value);
  int CompRaio() const { return face_.CompRaio; }
  // The control becomes 2r x 2r with the centre at (r, r); hand lengths stay.
  void setCompRaio(int r);
  // The radius and the hand lengths in proportion; pen widths stay.
  void AjustaTamanho(int r);
  // Sets Hora to the current time of day.
  void ShowCurrentTime();

  // The geometry and colours, read and changed in place; a change shows at
  // the next drawing.
  ClockSettings& Face() { return face_; }
  const ClockSettings& Face() const { return face_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ClockSettings face_;
  TDateTime hora_ = 0;
};
