#include "recipedb/VersoesDoArquivo.h"

#include <algorithm>
#include <string>

#include "components/TvqSqliteQuery.h"
#include "components/TvqSqliteServer.h"
#include "recipedb/RegistroDeEscritas.h"

namespace recipedb {

namespace {

// The tables' and columns' names are matched as the engine matches them, in
// lower case.
QString NomeDasLinhas(const QString& tabela, const QString& coluna) {
  return (tabela + QLatin1Char(' ') + coluna).toLower();
}

std::string NomeDasChaves(const char* tabela, const char* coluna) {
  std::string nome = QByteArray(tabela).toLower().toStdString();
  if (coluna) nome.append(1, ' ').append(QByteArray(coluna).toLower().toStdString());
  return nome;
}

}  // namespace

VersoesDoArquivo::VersoesDoArquivo(TvqSqliteServer& servidor) : servidor(servidor) {}

// The read of EmUmaLeitura outlives a connection, as its transaction does.
void VersoesDoArquivo::Recomeca(TvqSqliteQuery& novaPrincipal, TvqSqliteQuery& novaLinhas) {
  memoria = {};
  principal = &novaPrincipal;
  linhas = &novaLinhas;
}

std::optional<std::int64_t> VersoesDoArquivo::VersaoDoConteudo(TvqSqliteQuery& query) {
  return InteiroDoPragma(query, QStringLiteral("data_version"));
}

// A failure that ended the read's transaction lets the file change again.
std::optional<std::int64_t> VersoesDoArquivo::VersaoDaLeitura() const {
  if (!versaoDaLeitura || !servidor.EmTransacao()) return std::nullopt;
  return versaoDaLeitura;
}

void VersoesDoArquivo::ComecaLeitura(std::int64_t versao) {
  versaoDaLeitura = versao;
}

void VersoesDoArquivo::TerminaLeitura() {
  versaoDaLeitura.reset();
}

// Every commit to the file, this connection's or another's, changes the
// version the read sees (VersaoDosDados): while it stays, the contents' stays
// too, and the statement that asks for it is not run again for each row.
std::optional<std::int64_t> VersoesDoArquivo::VersaoNaLeitura() {
  if (const std::optional<std::int64_t> fixa = VersaoDaLeitura()) return fixa;
  std::uint32_t daLeitura = 0;
  const bool sabida = servidor.VersaoDosDados(daLeitura);
  std::optional<MemoriaDoArquivo::VersaoVista>& vista = memoria.versaoNaLeitura;
  if (sabida && vista && vista->daLeitura == daLeitura) return vista->doConteudo;
  vista.reset();
  const std::optional<std::int64_t> versao = VersaoDoConteudo(*linhas);
  if (sabida && versao) vista = MemoriaDoArquivo::VersaoVista{daLeitura, *versao};
  return versao;
}

// Outside a transaction another program may commit before any statement.
std::optional<std::int64_t> VersoesDoArquivo::VersaoNaTransacao(TvqSqliteQuery& query) {
  if (const std::optional<std::int64_t> fixa = VersaoDaLeitura()) return fixa;
  if (!principal || !principal->InTransaction()) return VersaoDoConteudo(query);
  const std::uint64_t transacao = principal->Transacoes();
  std::optional<MemoriaDoArquivo::VersaoDaTransacao>& vista = memoria.versaoNaTransacao;
  if (vista && vista->transacao == transacao) return vista->versao;
  vista.reset();
  const std::optional<std::int64_t> versao = VersaoDoConteudo(query);
  if (versao) vista = MemoriaDoArquivo::VersaoDaTransacao{transacao, *versao};
  return versao;
}

// The version is asked while the row just selected keeps the read open, so
// the keys read now are those of the same contents. Inside a transaction of
// this connection nothing is read nor proved: the keys read would count rows
// that its undoing takes away.
std::optional<bool> VersoesDoArquivo::Repetida(const char* tabela, const char* coluna, Chave chave,
                                               const LeChaves& le) {
  if (!linhas || principal->InTransaction()) return std::nullopt;
  const std::optional<std::int64_t> versao = VersaoNaLeitura();
  if (!versao) return std::nullopt;
  MemoriaDoArquivo::ChavesRepetidas& chaves = memoria.repetidas[NomeDasChaves(tabela, coluna)];
  if (!chaves.vistas || chaves.versao != *versao) {
    // A single load steps on: reading every repeated key would cost it more.
    chaves = {*versao, true, false, false, {}, {}};
    return std::nullopt;
  }
  if (!chaves.lidas) {
    chaves.lidas = true;
    chaves.incertas.clear();
    chaves.provam = le(chaves.chaves);
  }
  if (!chaves.provam || chaves.incertas.contains(chave.first)) return std::nullopt;
  return std::binary_search(chaves.chaves.begin(), chaves.chaves.end(), chave);
}

void VersoesDoArquivo::ChaveInserida(const QString& tabela, std::int32_t id) {
  const std::string nome = tabela.toLower().toStdString();
  for (auto& [chave, daTabela] : memoria.repetidas) {
    if (chave == nome || chave.rfind(nome + ' ', 0) == 0) daTabela.incertas.insert(id);
  }
}

// Only another's commit makes them stale: this connection's own rows always
// have their header, which a new identifier reads anyway.
bool VersoesDoArquivo::IdsValem(std::int64_t versao) const {
  return memoria.idsDasTabelas.lidos && memoria.idsDasTabelas.versao == versao;
}

void VersoesDoArquivo::GuardaIds(std::int64_t versao, QStringList tabelas, std::int64_t maior) {
  memoria.idsDasTabelas = {true, versao, std::move(tabelas), maior};
}

const LinhasPorChave* VersoesDoArquivo::Lugares(const QString& tabela, const QString& coluna,
                                                const std::function<bool()>& indexada, const LeLugares& le) {
  if (!linhas) return nullptr;
  const QString nome = NomeDasLinhas(tabela, coluna);
  // Where an index finds the key the statement goes as it is, whatever the
  // version: a file that loses the index meanwhile only has its table read.
  // Reading the version there would cost a read of its own per statement.
  if (const auto vista = memoria.linhas.find(nome); vista != memoria.linhas.end() && vista->second.indexada)
    return nullptr;
  const std::optional<std::int64_t> versao = VersaoNaTransacao(*linhas);
  if (!versao) return nullptr;
  std::map<QString, MemoriaDoArquivo::Lugares>& lugares = memoria.linhas;
  if (*versao != memoria.versaoDasLinhas) {
    lugares.clear();
    memoria.versaoDasLinhas = *versao;
  }
  if (principal->Desfeitos() != memoria.desfeitosVistos) {
    memoria.desfeitosVistos = principal->Desfeitos();
    std::erase_if(lugares, [](const auto& l) { return l.second.naTransacao; });
  }
  auto achadas = lugares.find(nome);
  if (achadas == lugares.end()) {
    // The first statement reads the table once, as reading the places would:
    // a single recipe of a large file is read without them.
    MemoriaDoArquivo::Lugares novos;
    novos.indexada = indexada();
    lugares.emplace(nome, std::move(novos));
    return nullptr;
  }
  MemoriaDoArquivo::Lugares& daTabela = achadas->second;
  if (daTabela.indexada) return nullptr;
  if (!daTabela.lidos) {
    daTabela.lidos = true;
    daTabela.naTransacao = principal->InTransaction();
    daTabela.linhas.emplace();
    if (!le(*daTabela.linhas)) daTabela.linhas.reset();
  }
  return daTabela.linhas ? &*daTabela.linhas : nullptr;
}

const LinhasPorChave* VersoesDoArquivo::LugaresLidos(const QString& tabela, const QString& coluna) const {
  if (!linhas || principal->InTransaction() || memoria.versaoDasLinhas < 0 ||
      principal->Desfeitos() != memoria.desfeitosVistos)
    return nullptr;
  const auto vista = memoria.linhas.find(NomeDasLinhas(tabela, coluna));
  if (vista == memoria.linhas.end() || vista->second.indexada || !vista->second.lidos || !vista->second.linhas)
    return nullptr;
  return &*vista->second.linhas;
}

bool VersoesDoArquivo::LugaresValem() {
  const std::optional<std::int64_t> versao = VersaoNaLeitura();
  return versao && *versao == memoria.versaoDasLinhas;
}

void VersoesDoArquivo::LinhaInserida(const QString& tabela,
                                     std::initializer_list<std::pair<QString, QByteArray>> chaves) {
  std::int64_t linha = 0;
  const bool sabida = servidor.UltimaLinhaInserida(linha);
  const QString prefixo = NomeDasLinhas(tabela, QString());
  std::map<QString, MemoriaDoArquivo::Lugares>& lugares = memoria.linhas;
  for (auto it = lugares.lower_bound(prefixo); it != lugares.end() && it->first.startsWith(prefixo);) {
    const auto chave = std::find_if(chaves.begin(), chaves.end(), [&](const auto& c) {
      return NomeDasLinhas(tabela, c.first) == it->first;
    });
    if (chave == chaves.end()) {
      it = lugares.erase(it);
      continue;
    }
    std::optional<LinhasPorChave>& daColuna = it->second.linhas;
    if (daColuna && sabida) daColuna->Poe(chave->second, linha);
    if (daColuna && !sabida) daColuna->PoeSemLugar(chave->second);
    ++it;
  }
}

}  // namespace recipedb
