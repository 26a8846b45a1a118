#pragma once
#include <QString>
#include <QStringList>

#include <functional>
#include <span>
#include <vector>

class TvqSqliteQuery;

namespace updater {

// What a made statement may read besides the database.
struct Contexto {
  QString pastaPrograma;    // the program's own folder, ending in a separator
  QString bibliotecaMotor;  // the SQLite engine library, loaded by name
};

using Gerador = QString (*)(TvqSqliteQuery&, const Contexto&);

// One statement of a change list: a fixed text, the create statement of a
// recipe table or a trigger of the recipe schema (by name), the removal of
// such a trigger, or a text made from what the database holds while the
// probes run.
struct Comando {
  enum class Origem { Texto, TabelaReceita, GatilhoReceita, RemoveGatilhoReceita, Gerado };
  Origem origem = Origem::Texto;
  const char* texto = nullptr;
  Gerador gerador = nullptr;

  Comando(const char* t) : texto(t) {}  // NOLINT: fixed texts read as data
  Comando(Origem o, const char* t) : origem(o), texto(t) {}
  explicit Comando(Gerador g) : origem(Origem::Gerado), gerador(g) {}

  QString Texto(TvqSqliteQuery& consulta, const Contexto& contexto) const;
};

inline Comando CriaTabela(const char* nome) {
  return {Comando::Origem::TabelaReceita, nome};
}
inline Comando CriaGatilho(const char* nome) {
  return {Comando::Origem::GatilhoReceita, nome};
}
inline Comando RemoveGatilho(const char* nome) {
  return {Comando::Origem::RemoveGatilhoReceita, nome};
}

struct Sonda;

// What one outcome of a probe adds: its statements, then those of its
// further probes, then the statements that must follow them.
struct Ramo {
  std::vector<Comando> comandos = {};
  std::vector<Sonda> sondas = {};
  std::vector<Comando> depois = {};
};

// A statement run for its success alone: it fails when the table or column it
// names is missing.
struct Sonda {
  QString texto;
  Ramo seFalha = {};
  Ramo seSucesso = {};
};

// Runs the probes in order and collects the statements their outcomes choose.
QStringList ColetaComandos(TvqSqliteQuery& consulta, std::span<const Sonda> sondas,
                           const Contexto& contexto = {});

// Runs the statements in order; a failing one is handed to `falhou` and the
// next one runs.
void ExecutaComandos(TvqSqliteQuery& consulta, const QStringList& comandos,
                     const std::function<void(const QString&)>& falhou);

// The create statement of a table (the header table included) and a trigger
// of the recipe schema.
QString CriacaoTabelaReceita(const char* nome);
QString GatilhoReceita(const char* nome);

}  // namespace updater
