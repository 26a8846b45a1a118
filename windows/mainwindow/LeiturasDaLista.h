#pragma once
#include <QHash>
#include <QSet>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

#include "recipedb/ClManipulaDadosRec.h"
#include "recipedb/Receita.h"

class Modelos;
struct ImagemReceita;

// What the PC list shows of a stored recipe that only its load tells.
struct LeituraDaLista {
  // The version its options give; below 1 none shows.
  int versao = 0;
  // Why it cannot be read; empty when it can.
  QString motivo;
  // Nothing of it loads (its header cannot be read, or no layout reads its
  // model): no editor opens on it.
  bool semEditor = false;

  bool operator==(const LeituraDaLista&) const = default;
};

// The loads of the PC list's fills. A recipe is loaded at the first fill that
// lists it and again only once its rows may have changed: this program wrote
// or deleted it, or another connection or program wrote to the file. A load
// that was refused is tried again at every fill, since another program's
// lock held for a moment refuses it as well.
class LeiturasDaLista {
 public:
  LeiturasDaLista();
  ~LeiturasDaLista();
  LeiturasDaLista(const LeiturasDaLista&) = delete;
  LeiturasDaLista& operator=(const LeiturasDaLista&) = delete;

  // Begins a fill on the catalogue's database. What this program wrote
  // since the last fill, with the recipes whose load was refused then among
  // the recipes written; none when any recipe may have changed.
  std::optional<ClManipulaDadosRec::Escritas> Comeca(Modelos& modelos);
  // What the list shows of a listed header (with the model code it is
  // listed under); `cabecalhoIlegivel` says why the header cannot be read,
  // empty when it can.
  LeituraDaLista Le(const Receita& receita, const QString& cabecalhoIlegivel);

 private:
  Modelos* modelos_ = nullptr;
  std::unique_ptr<ImagemReceita> imagem_;
  // The file's contents when what is kept was read; none while nothing may
  // be kept past the fill.
  std::optional<ClManipulaDadosRec::Marca> marca_;
  // By identifier. A recipe no longer listed keeps its entry: its
  // identifier comes back only with a write, which takes the entry away.
  QHash<std::int32_t, LeituraDaLista> guardadas_;
  // The recipes whose load this fill refused.
  QSet<std::int32_t> recusadas_;
};
