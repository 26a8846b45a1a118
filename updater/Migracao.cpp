/*
 * Turns probe lists into SQL statements and runs them in two separate passes. Collecting executes
 * the probes but only gathers the statements they choose, so a probe sees the database as it was
 * before its own list changed anything. Running then executes the gathered texts in order.
 */
#include "updater/Migracao.h"

#include <stdexcept>

#include "components/TvqSqliteQuery.h"
#include "recipedb/EsquemaReceitas.h"

namespace updater {

namespace {

// Walks the probes; the statements of an outcome come before those of the
// probes below it.
struct Coleta {
  TvqSqliteQuery& consulta;
  const Contexto& contexto;
  QStringList saida;

  void Sonda(const updater::Sonda& sonda) {
    // Only success or failure counts; rows are never read, so an empty table still takes the
    // success branch.
    const bool existe = consulta.Exec(sonda.texto);
    Ramo(existe ? sonda.seSucesso : sonda.seFalha);
  }
  void Ramo(const updater::Ramo& ramo) {
    for (const Comando& comando : ramo.comandos) saida << comando.Texto(consulta, contexto);
    // Recursion keeps the order depth-first: comandos A, a nested probe yielding B and depois C
    // give A, B, C.
    for (const updater::Sonda& sonda : ramo.sondas) Sonda(sonda);
    for (const Comando& comando : ramo.depois) saida << comando.Texto(consulta, contexto);
  }
};

}  // namespace

QString Comando::Texto(TvqSqliteQuery& consulta, const Contexto& contexto) const {
  switch (origem) {
    case Origem::TabelaReceita:
      return CriacaoTabelaReceita(texto);
    case Origem::GatilhoReceita:
      return GatilhoReceita(texto);
    case Origem::RemoveGatilhoReceita:
      return QStringLiteral("DROP TRIGGER IF EXISTS ") + QString::fromLatin1(texto);
    case Origem::Gerado:
      // The generator runs during collection, before any gathered statement has been executed.
      return gerador(consulta, contexto);
    case Origem::Texto:
      break;
  }
  return QString::fromUtf8(texto);
}

QStringList ColetaComandos(TvqSqliteQuery& consulta, std::span<const Sonda> sondas,
                           const Contexto& contexto) {
  Coleta coleta{consulta, contexto, {}};
  for (const Sonda& sonda : sondas) coleta.Sonda(sonda);
  return coleta.saida;
}

void ExecutaComandos(TvqSqliteQuery& consulta, const QStringList& comandos,
                     const std::function<void(const QString&)>& falhou) {
  for (const QString& comando : comandos) {
    // The callback runs before the next statement, so it can still read this failure's error from
    // the query.
    if (!consulta.Exec(comando)) falhou(comando);
  }
}

namespace {

// The schema's statement that begins with `inicio`.
QString ComandoDoEsquema(const QString& inicio, const char* nome) {
  for (const QString& comando : EsquemaReceitas()) {
    if (comando.startsWith(inicio)) return comando;
  }
  throw std::logic_error(std::string("not in the recipe schema: ") + nome);
}

}  // namespace

QString CriacaoTabelaReceita(const char* nome) {
  if (const recipedb::SchemaTable* tabela = recipedb::FindRecipeTable(nome)) return tabela->CreateStatement();
  // The closing " (" makes the name match whole: "abc" does not find "create table abcd (".
  return ComandoDoEsquema(QStringLiteral("create table %1 (").arg(QString::fromLatin1(nome)), nome);
}

QString GatilhoReceita(const char* nome) {
  return ComandoDoEsquema(QStringLiteral("create trigger %1 ").arg(QString::fromLatin1(nome)), nome);
}

}  // namespace updater
