#pragma once
#include <QString>

#include <utility>

// What the value entry needs of the edit box it filters: its text, the part
// of it that is selected, and selecting all of it. The view adapts its line
// edit; tests use PlainValueBox.
class ValueBox {
 public:
  virtual ~ValueBox() = default;
  virtual QString Texto() const = 0;
  virtual QString TextoSelecionado() const = 0;
  virtual void SelecionaTudo() = 0;
};

// An edit box without a widget.
class PlainValueBox : public ValueBox {
 public:
  PlainValueBox() = default;
  explicit PlainValueBox(QString texto, QString selecionado = {})
      : texto(std::move(texto)), selecionado(std::move(selecionado)) {}

  QString Texto() const override { return texto; }
  QString TextoSelecionado() const override { return selecionado; }
  void SelecionaTudo() override { selecionado = texto; }

  QString texto;
  QString selecionado;
};
