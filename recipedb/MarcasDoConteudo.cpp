// What a reader of the open file may keep: the version of its contents and
// the recipes this object wrote.
#include <algorithm>

#include "components/TvqSqliteQuery.h"
#include "components/TvqSqliteServer.h"
#include "recipedb/ClManipulaDadosRec.h"

std::optional<std::int64_t> ClManipulaDadosRec::VersaoDoConteudo(TvqSqliteQuery& query) {
  const QString coluna = QStringLiteral("data_version");
  std::int64_t versao = 0;
  const bool lida = query.Exec(QStringLiteral("pragma ") + coluna) &&
                    query.FieldAsStoredInteger(coluna, versao) == TvqSqliteQuery::Inteiro::Valor;
  query.Finalize();
  if (!lida) return std::nullopt;
  return versao;
}

// Every commit to the file, this connection's or another's, changes the
// version the read sees (VersaoDosDados): while it stays, the contents' stays
// too, and the statement that asks for it is not run again for each row.
std::optional<std::int64_t> ClManipulaDadosRec::VersaoNaLeitura() {
  std::uint32_t daLeitura = 0;
  const bool sabida = servidor->VersaoDosDados(daLeitura);
  if (sabida && versaoNaLeitura && versaoNaLeitura->daLeitura == daLeitura) return versaoNaLeitura->doConteudo;
  versaoNaLeitura.reset();
  const std::optional<std::int64_t> versao = VersaoDoConteudo(*consultaLinhas);
  if (sabida && versao) versaoNaLeitura = VersaoVista{daLeitura, *versao};
  return versao;
}

// Outside a transaction another program may commit before any statement.
std::optional<std::int64_t> ClManipulaDadosRec::VersaoNaTransacao(TvqSqliteQuery& query) {
  if (!consulta || !consulta->InTransaction()) return VersaoDoConteudo(query);
  const std::uint64_t transacao = consulta->Transacoes();
  if (versaoNaTransacao && versaoNaTransacao->transacao == transacao) return versaoNaTransacao->versao;
  versaoNaTransacao.reset();
  const std::optional<std::int64_t> versao = VersaoDoConteudo(query);
  if (versao) versaoNaTransacao = VersaoDaTransacao{transacao, *versao};
  return versao;
}

void ClManipulaDadosRec::Escreve(std::int32_t id, bool cabecalho) {
  escritas.push_back({id, cabecalho});
}

std::optional<ClManipulaDadosRec::Marca> ClManipulaDadosRec::MarcaDoConteudo() {
  if (!Aberto() || !consultaLinhas || consulta->InTransaction()) return std::nullopt;
  const std::optional<std::int64_t> versao = VersaoDoConteudo(*consultaLinhas);
  if (!versao) return std::nullopt;
  return Marca{conexoes, *versao, escritas.size()};
}

std::optional<ClManipulaDadosRec::Escritas> ClManipulaDadosRec::EscritasEntre(const Marca& antes,
                                                                             const Marca& depois) const {
  if (antes.conexao != depois.conexao || depois.conexao != conexoes || antes.versao != depois.versao ||
      antes.escritas > depois.escritas || depois.escritas > escritas.size())
    return std::nullopt;
  Escritas entre;
  for (std::size_t i = antes.escritas; i < depois.escritas; ++i) {
    entre.receitas.push_back(escritas[i].id);
    entre.cabecalhos = entre.cabecalhos || escritas[i].cabecalho;
  }
  std::vector<std::int32_t>& ids = entre.receitas;
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return entre;
}
