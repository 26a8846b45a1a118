// What a reader of the open file may keep: the version of its contents and
// the recipes this object's connection wrote.
#include "components/TvqSqliteQuery.h"
#include "components/TvqSqliteServer.h"
#include "recipedb/ClManipulaDadosRec.h"

std::optional<std::int64_t> ClManipulaDadosRec::VersaoDoConteudo(TvqSqliteQuery& query) {
  return recipedb::InteiroDoPragma(query, QStringLiteral("data_version"));
}

// A failure that ended the read's transaction lets the file change again.
std::optional<std::int64_t> ClManipulaDadosRec::VersaoDaLeitura() const {
  if (!versaoDaLeitura || !servidor->EmTransacao()) return std::nullopt;
  return versaoDaLeitura;
}

// Every commit to the file, this connection's or another's, changes the
// version the read sees (VersaoDosDados): while it stays, the contents' stays
// too, and the statement that asks for it is not run again for each row.
std::optional<std::int64_t> ClManipulaDadosRec::VersaoNaLeitura() {
  if (const std::optional<std::int64_t> fixa = VersaoDaLeitura()) return fixa;
  std::uint32_t daLeitura = 0;
  const bool sabida = servidor->VersaoDosDados(daLeitura);
  std::optional<recipedb::MemoriaDoArquivo::VersaoVista>& vista = memoria.versaoNaLeitura;
  if (sabida && vista && vista->daLeitura == daLeitura) return vista->doConteudo;
  vista.reset();
  const std::optional<std::int64_t> versao = VersaoDoConteudo(*consultaLinhas);
  if (sabida && versao) vista = recipedb::MemoriaDoArquivo::VersaoVista{daLeitura, *versao};
  return versao;
}

// Outside a transaction another program may commit before any statement.
std::optional<std::int64_t> ClManipulaDadosRec::VersaoNaTransacao(TvqSqliteQuery& query) {
  if (const std::optional<std::int64_t> fixa = VersaoDaLeitura()) return fixa;
  if (!consulta || !consulta->InTransaction()) return VersaoDoConteudo(query);
  const std::uint64_t transacao = consulta->Transacoes();
  auto& vista = memoria.versaoNaTransacao;
  if (vista && vista->transacao == transacao) return vista->versao;
  vista.reset();
  const std::optional<std::int64_t> versao = VersaoDoConteudo(query);
  if (versao) vista = recipedb::MemoriaDoArquivo::VersaoDaTransacao{transacao, *versao};
  return versao;
}

std::optional<ClManipulaDadosRec::Marca> ClManipulaDadosRec::MarcaDoConteudo() {
  if (!Aberto() || !consultaLinhas || consulta->InTransaction()) return std::nullopt;
  return registro->MarcaAgora(*consultaLinhas);
}

std::optional<ClManipulaDadosRec::Escritas> ClManipulaDadosRec::EscritasEntre(const Marca& antes,
                                                                              const Marca& depois) const {
  return registro->Entre(antes, depois);
}
