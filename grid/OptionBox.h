#pragma once
#include <QObject>
#include <QStringList>

#include <functional>

// One option combo box of the editor, as plain state: its items, selected
// index (-1 for none), visibility and enablement. A view shows it and hands
// the user's choices back through Escolhe; the controller fills it.
//
// The owner is told once for every change of index, whether the user chose
// or code set it; setting the index it already has tells nothing. The owner's
// handler may raise: the caller of SetIndice or Escolhe gets the exception.
class OptionBox : public QObject {
  Q_OBJECT
 public:
  using Aviso = std::function<void()>;

  explicit OptionBox(QObject* parent = nullptr);

  const QStringList& Itens() const { return itens_; }
  int Indice() const { return indice_; }
  bool Visivel() const { return visivel_; }
  bool Habilitada() const { return habilitada_; }

  // No items, no selection.
  void Limpa();
  void AdicionaItens(const QStringList& itens);
  // An index outside the items selects nothing (-1).
  void SetIndice(int indice);
  // The user's choice in a view: the same as SetIndice.
  void Escolhe(int indice) { SetIndice(indice); }
  void SetVisivel(bool visivel);
  void SetHabilitada(bool habilitada);

  // The one handler told of index changes; an empty one tells no one.
  void SetDono(Aviso aviso) { dono_ = std::move(aviso); }

 signals:
  // Anything of the box changed: items, index, visibility or enablement.
  void changed();

 private:
  QStringList itens_;
  int indice_ = -1;
  bool visivel_ = false;
  bool habilitada_ = true;
  Aviso dono_;
};

// The label beside the option boxes: only whether it shows.
class LabelState : public QObject {
  Q_OBJECT
 public:
  explicit LabelState(QObject* parent = nullptr) : QObject(parent) {}
  bool Visivel() const { return visivel_; }
  void SetVisivel(bool visivel) {
    if (visivel == visivel_) return;
    visivel_ = visivel;
    emit changed();
  }

 signals:
  void changed();

 private:
  bool visivel_ = false;
};
