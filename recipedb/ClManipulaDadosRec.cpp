#include "recipedb/ClManipulaDadosRec.h"

#include <QFile>

#include "components/TvqCreateSql.h"
#include "components/TvqSqliteQuery.h"
#include "components/TvqSqliteServer.h"
#include "frame/Language.h"
#include "frame/TdmGlobal.h"
#include "recipedb/EsquemaReceitas.h"

namespace {

// The object's own message table.
const LinhaTraducao kMensagens[] = {
    {"RECEITA_JÁ_EXISTE", "Já existe uma receita com este nome", "A preset with this name already exists",
     "Ya existe una receta con este nombre", "Il existe déjà une recette ayant ce nom"},
};

int IdiomaGlobal() {
  return dmGlobal ? dmGlobal->idioma : 1;
}

}  // namespace

ClManipulaDadosRec::ClManipulaDadosRec(const QString& pasta, const QString& nomeArquivo)
    : idioma(std::make_unique<Language>(kMensagens, IdiomaGlobal())),
      sql(std::make_unique<TvqCreateSql>()),
      servidor(std::make_unique<TvqSqliteServer>()),
      diretorio(pasta),
      arquivo(pasta + nomeArquivo) {}

// The queries go before the server closes the database, so that no statement of
// the listing is left prepared on the connection.
ClManipulaDadosRec::~ClManipulaDadosRec() {
  consulta.reset();
  consultaLista.reset();
  if (servidor->IsConnected()) servidor->Disconnect();
}

bool ClManipulaDadosRec::Aberto() const {
  return servidor->IsConnected() && consulta && consultaLista;
}

bool ClManipulaDadosRec::AbreBanco() {
  if (!QFile::exists(arquivo)) {
    if (!CriaBanco(arquivo)) return false;
  } else if (!servidor->Connect(arquivo)) {
    erro = servidor->GetLastError();
    return false;
  }
  consulta = std::make_unique<TvqSqliteQuery>(servidor.get());
  consultaLista = std::make_unique<TvqSqliteQuery>(servidor.get());
  return true;
}

bool ClManipulaDadosRec::CriaBanco(const QString& caminho) {
  const bool existia = QFile::exists(caminho);
  if (!servidor->Connect(caminho)) {
    erro = servidor->GetLastError();
    return false;
  }
  if (RunSchema()) return true;
  servidor->Disconnect();
  if (!existia) QFile::remove(caminho);
  return false;
}

// The whole schema in one transaction; every failure, BEGIN and COMMIT included,
// keeps its error and leaves no transaction open.
bool ClManipulaDadosRec::RunSchema() {
  TvqSqliteQuery query(servidor.get());
  bool ok = query.BeginTransaction();
  for (const QString& statement : EsquemaReceitas()) {
    if (!ok) break;
    ok = query.Exec(statement);
  }
  ok = ok && query.Commit();
  if (!ok) {
    KeepQueryError(query);
    query.Rollback();
  }
  return ok;
}

void ClManipulaDadosRec::MostraErro() {
  if (dmGlobal) dmGlobal->MostraErro(erro, erroDetalhe);
  erroDetalhe.clear();
}

void ClManipulaDadosRec::KeepQueryError(const TvqSqliteQuery& query) {
  erro = query.GetLastError();
  erroDetalhe = query.GetLastErrorDetail();
}

QString ClManipulaDadosRec::Traduz(const char* chave) const {
  return idioma->Lookup(QString::fromUtf8(chave));
}
