// The one save and load engine behind every described recipe table.
#include <algorithm>
#include <cstring>
#include <numeric>
#include <span>
#include <utility>
#include <vector>

#include "components/TvqCreateSql.h"
#include "components/TvqSqliteQuery.h"
#include "components/TvqSqliteServer.h"
#include "frame/Language.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "recipedb/ColunasMigradas.h"
#include "recipedb/EsquemaReceitas.h"
#include "recipedb/TabelasApaga.h"

using recipedb::HeaderLoad;
using recipedb::HeaderType;
using recipedb::HeaderVersion;
using recipedb::RecordColumn;
using recipedb::TableDescription;
using recipedb::Width;

namespace {

const QString kId = QStringLiteral("id");
const QString kReceitas = QStringLiteral("receitas");

template <typename T>
T ReadMember(const void* rec, std::int32_t offset) {
  T value;
  std::memcpy(&value, static_cast<const char*>(rec) + offset, sizeof value);
  return value;
}

template <typename T>
void WriteMember(void* rec, std::int32_t offset, T value) {
  std::memcpy(static_cast<char*>(rec) + offset, &value, sizeof value);
}

// The value the insert writes for a column: widened with its sign (an unsigned
// member without it), scaled where the column keeps a multiple.
std::int32_t StoredValue(const RecordColumn& column, const void* rec) {
  switch (column.width) {
    case Width::S16:
      return ReadMember<std::int16_t>(rec, column.offset) * column.value;
    case Width::U16:
      return ReadMember<std::uint16_t>(rec, column.offset);
    case Width::S32:
      return ReadMember<std::int32_t>(rec, column.offset);
    case Width::Constant:
      break;
  }
  return column.value;
}

// A loaded value goes into its member; the load checked that the member holds
// it exactly (a scaled column a multiple of its scale).
void StoreValue(const RecordColumn& column, void* rec, std::int32_t value) {
  switch (column.width) {
    case Width::S16:
      WriteMember(rec, column.offset, static_cast<std::int16_t>(value / column.value));
      break;
    case Width::U16:
      WriteMember(rec, column.offset, static_cast<std::uint16_t>(value));
      break;
    case Width::S32:
      WriteMember(rec, column.offset, value);
      break;
    case Width::Constant:
      break;
  }
}

// The columns in the order the insert names them.
std::vector<const RecordColumn*> InsertOrder(const TableDescription& table) {
  std::vector<const RecordColumn*> order;
  for (const RecordColumn& column : table.columns) {
    if (column.saveName) order.push_back(&column);
  }
  const recipedb::SchemaTable* schema = recipedb::FindRecipeTable(table.table);
  if (table.order == recipedb::InsertOrder::Schema && schema) {
    // Each column's place is looked up once, not at every comparison: the
    // lookup compares names, and an insert is built at every save.
    std::vector<std::pair<int, const RecordColumn*>> places;
    places.reserve(order.size());
    for (const RecordColumn* c : order) {
      const int index = schema->ColumnIndex(c->saveName);
      places.emplace_back(index < 0 ? INT32_MAX : index, c);
    }
    std::stable_sort(places.begin(), places.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < places.size(); ++i) order[i] = places[i].second;
  }
  return order;
}

// The values a column's member holds exactly, as stored.
ClManipulaDadosRec::Faixa FaixaDaColuna(const RecordColumn& column) {
  switch (column.width) {
    case Width::S16:
      return {INT16_MIN * std::int64_t{column.value}, INT16_MAX * std::int64_t{column.value}, column.value};
    case Width::U16:
      return {0, UINT16_MAX, 1};
    case Width::S32:
    case Width::Constant:
      break;
  }
  return {INT32_MIN, INT32_MAX, 1};
}

// The header's type: an 8-bit member holds a byte, stored with or without
// its sign; a wider member holds what its width does.
ClManipulaDadosRec::Faixa FaixaDoTipo(const TableDescription& table) {
  if (table.type == HeaderType::Signed32) return {INT32_MIN, INT32_MAX, 1};
  if (table.type == HeaderType::Unsigned16) return {0, UINT16_MAX, 1};
  return {INT8_MIN, UINT8_MAX, 1};
}

// The text with %1 to %4 replaced in one pass: a part that holds "%2" stays
// as it is, and a message need not name every part.
QString Preenche(const QString& modelo, std::span<const QString, 4> partes) {
  QString texto;
  for (qsizetype i = 0; i < modelo.size(); ++i) {
    const QChar c = modelo[i];
    if (c == QLatin1Char('%') && i + 1 < modelo.size() && modelo[i + 1] >= QLatin1Char('1') &&
        modelo[i + 1] <= QLatin1Char('4')) {
      texto += partes[static_cast<std::size_t>(modelo[++i].unicode() - '1')];
    } else {
      texto += c;
    }
  }
  return texto;
}

std::int32_t HeaderModel(const TableDescription& table, const void* rec) {
  return table.modelOffset == recipedb::kNoMember ? table.model
                                                  : ReadMember<std::int32_t>(rec, table.modelOffset);
}

std::int32_t HeaderTypeValue(const TableDescription& table, const void* rec) {
  switch (table.type) {
    case HeaderType::None:
      break;
    case HeaderType::Signed8:
      return ReadMember<std::int8_t>(rec, table.typeOffset);
    case HeaderType::Unsigned8:
      return ReadMember<std::uint8_t>(rec, table.typeOffset);
    case HeaderType::Signed32:
      return ReadMember<std::int32_t>(rec, table.typeOffset);
    case HeaderType::Bit0:
      return ReadMember<std::uint8_t>(rec, table.typeOffset) & 1;
    case HeaderType::Unsigned16:
      return ReadMember<std::uint16_t>(rec, table.typeOffset);
  }
  return -1;
}

std::int32_t HeaderVersionValue(const TableDescription& table, const void* rec) {
  if (table.version == HeaderVersion::None) return -1;
  return ReadMember<std::uint8_t>(rec, table.typeOffset) >> 4;
}

void StoreType(const TableDescription& table, void* rec, std::int32_t tipo) {
  switch (table.type) {
    case HeaderType::None:
      break;
    case HeaderType::Signed8:
    case HeaderType::Unsigned8:
      WriteMember(rec, table.typeOffset, static_cast<std::uint8_t>(tipo));
      break;
    case HeaderType::Signed32:
      WriteMember(rec, table.typeOffset, tipo);
      break;
    case HeaderType::Unsigned16:
      WriteMember(rec, table.typeOffset, static_cast<std::uint16_t>(tipo));
      break;
    case HeaderType::Bit0: {
      const auto kept = ReadMember<std::uint8_t>(rec, table.typeOffset) & 0xFE;
      WriteMember(rec, table.typeOffset, static_cast<std::uint8_t>(kept | (tipo & 1)));
      break;
    }
  }
}

}  // namespace

bool ClManipulaDadosRec::SaveTable(const TableDescription& table, const QString& nome, std::int32_t id,
                                   const void* rec) {
  if (!Aberto() || !ReceitaDaGravacao(nome, id)) return false;
  if (!nome.isEmpty() && !ModeloDaTabela(table, HeaderModel(table, rec))) return false;
  if (!BeginSave()) return false;
  std::int32_t rowId = id;
  if (nome.isEmpty()) {
    if (!DeleteRow(QString::fromLatin1(table.DeleteTable()), id)) return FailStatement();
  } else if (!InsereCabecalhoDaGravacao(HeaderModel(table, rec), HeaderVersionValue(table, rec),
                                        HeaderTypeValue(table, rec), rowId, nome)) {
    return false;
  }
  if (!InsertRow(table, rowId, rec)) return FailStatement();
  return CommitSave();
}

// Identifiers start at 1: a replace of identifier 0 (or below) names no
// recipe, and would store a row that nothing lists or loads.
bool ClManipulaDadosRec::ReceitaDaGravacao(const QString& nome, std::int32_t id) {
  if (!nome.isEmpty() || id > 0) return true;
  erro = QStringLiteral("Preset ID '%1' not found").arg(id);
  erroDetalhe.clear();
  MostraErro();
  return false;
}

bool ClManipulaDadosRec::ModeloDaTabela(const TableDescription& table, std::int32_t modelo) {
  if (recipedb::TabelaDoModeloEm(modelo, table.table)) return true;
  erro = Traduz("MODELO_FORA_DA_TABELA").arg(modelo).arg(QString::fromLatin1(table.table));
  erroDetalhe.clear();
  MostraErro();
  return false;
}

bool ClManipulaDadosRec::InsereCabecalhoDaGravacao(std::int32_t modelo, std::int32_t versao,
                                                   std::int32_t tipo, std::int32_t& id, const QString& nome) {
  bool nomeExistente = false;
  if (InsereCabecalho(modelo, versao, tipo, id, nome, &nomeExistente)) return true;
  if (!nomeExistente) return FailKept();
  consulta->Rollback();
  return false;
}

bool ClManipulaDadosRec::LoadTable(const TableDescription& table, std::int32_t id, void* rec,
                                   bool* cabecalhoLido) {
  if (cabecalhoLido) *cabecalhoLido = false;
  if (!Aberto()) return false;
  const Leitura linha = ReadRow(table, id, rec);
  if (linha != Leitura::Lida) return FailRead(linha, id);
  if (!ReadHeader(table, id, rec, cabecalhoLido)) return FailLoad();
  EndRead();
  return true;
}

// Inside a batch the transaction is the batch's; a step that failed has rolled
// it back, and the next one must not start a transaction of its own.
bool ClManipulaDadosRec::BeginSave() {
  if (emLote) return consulta->InTransaction();
  foraDoNome = false;
  logRetido = TvqSqliteQuery::FimDoLog::Vazio;
  return consulta->BeginTransaction() || FailStatement();
}

// The check before the commit leaves a moment until the commit's end in
// which another program may still move the file: the engine is asked
// again once it is done, when nothing can be undone any more, and once
// the commit is out of the file's log.
bool ClManipulaDadosRec::CommitSave() {
  if (emLote) return consulta->InTransaction();
  if (MudouDeLugar()) return FailKept();
  if (!consulta->Commit()) return FailStatement();
  if (alheio) logRetido = EsvaziaLog();
  foraDoNome = ForaDoNome();
  return true;
}

// After a commit to a file from elsewhere: in write-ahead-log mode the
// commit lies in the log at the file's name until a checkpoint copies it
// into the file, and the engine's close does that only while the name
// still leads to the file, and only for a connection that may write: a
// reader of another program that opened the file to read only leaves the
// log as it is at its close. Copied at once through the open file,
// wherever its name went, and the log emptied, the commit is in the file
// wherever another program moves it next, and no log left at the name
// holds it for the next file put there. A reader that still needs the log
// keeps the checkpoint from it: it is waited for as for a lock, and where
// it reads on, the log keeps the commit as the engine leaves it.
TvqSqliteQuery::FimDoLog ClManipulaDadosRec::EsvaziaLog() {
  TvqSqliteQuery checkpoint(servidor.get());
  const TvqSqliteQuery::FimDoLog fim = checkpoint.EsvaziaLog();
  textoDoLog = fim == TvqSqliteQuery::FimDoLog::Falhou ? TextoDaFalha(checkpoint) : QString();
  logDaConexao = fim;
  return fim;
}

TvqSqliteQuery::FimDoLog ClManipulaDadosRec::PassaLogAoArquivo() {
  if (!Aberto() || !alheio) return TvqSqliteQuery::FimDoLog::Vazio;
  if (consulta->InTransaction()) consulta->Rollback();
  logRetido = EsvaziaLog();
  return logRetido;
}

void ClManipulaDadosRec::DeixaLogNaoEsvaziado() {
  if (alheio && servidor->IsConnected() && logDaConexao != TvqSqliteQuery::FimDoLog::Vazio)
    servidor->DeixaLogAoFechar();
}

bool ClManipulaDadosRec::EmUmaTransacao(const std::function<bool()>& passos) {
  if (emLote) return passos();
  if (!Aberto() || !BeginSave()) return false;
  emLote = true;
  bool ok = false;
  try {
    ok = passos() && consulta->InTransaction();
  } catch (...) {
    emLote = false;
    consulta->Rollback();
    throw;
  }
  emLote = false;
  if (!ok) {
    consulta->Rollback();
    return false;
  }
  return CommitSave();
}

// "begin" alone takes no lock: the version is read at once, so that the
// contents are fixed from here, not from the first load.
bool ClManipulaDadosRec::EmUmaLeitura(const std::function<bool()>& leituras) {
  if (!Aberto()) return false;
  if (consulta->InTransaction() || versoes.EmLeitura()) return leituras();
  return semTrava ? LeSemTrava(leituras) : LeUmaVez(leituras);
}

// The engine keeps every page such a connection read since it opened:
// where the file changed since, a new connection reads it anew, whose
// opening checks the version it finds. An error of a read that proves
// nothing (a sound file taken for damaged) is never shown.
bool ClManipulaDadosRec::LeSemTrava(const std::function<bool()>& leituras) {
  const bool jaCalado = calado;
  const bool jaCalou = erroCalado;
  bool ok = false;
  bool calou = false;
  const auto le = [&] {
    // A new connection that reads under a lock proves its read by itself.
    if (!semTrava) {
      ok = LeUmaVez(leituras);
      calou = false;
      return;
    }
    CalaErros(true);
    ok = LeUmaVez(leituras);
    calou = erroCalado;
    calado = jaCalado;
    erroCalado = jaCalou;
  };
  using Fim = recipedb::LeituraSemTrava::Fim;
  switch (recipedb::LeituraSemTrava::Repete(le, [&] { return semTrava && semTrava->Mudou(); },
                                            [&] { return Reabre(); })) {
    case Fim::Lida:
      if (calou) MostraErro();
      return ok;
    case Fim::Mudou:
      GuardaDita(recipedb::LeituraSemTrava::MudouNaLeitura(arquivo, idioma->language()));
      break;
    case Fim::NaoReaberta:
      break;
  }
  MostraErro();
  return false;
}

// The statements of the old connection go before it closes.
bool ClManipulaDadosRec::Reabre() {
  consulta.reset();
  consultaLista.reset();
  consultaLinhas.reset();
  return AbreExistente();
}

bool ClManipulaDadosRec::LeUmaVez(const std::function<bool()>& leituras) {
  {
    TvqSqliteQuery inicio(servidor.get());
    std::optional<std::int64_t> versao;
    if (inicio.Exec(QStringLiteral("begin"))) versao = recipedb::VersoesDoArquivo::VersaoDoConteudo(inicio);
    if (!versao) {
      KeepQueryError(inicio);
      TerminaLeitura();
      MostraErro();
      return false;
    }
    versoes.ComecaLeitura(*versao);
  }
  bool ok = false;
  try {
    ok = leituras();
  } catch (...) {
    TerminaLeitura();
    throw;
  }
  TerminaLeitura();
  return ok;
}

// The read wrote nothing: its end only lets the file go.
void ClManipulaDadosRec::TerminaLeitura() {
  versoes.TerminaLeitura();
  if (!servidor->EmTransacao()) return;
  TvqSqliteQuery fim(servidor.get());
  if (!fim.Exec(QStringLiteral("commit"))) fim.Exec(QStringLiteral("rollback"));
}

bool ClManipulaDadosRec::EmUmPasso(const std::function<bool()>& passos) {
  if (!emLote) return EmUmaTransacao(passos);
  if (!consulta->InTransaction()) return false;
  if (!consulta->BeginStep()) return FailStatement();
  bool ok = false;
  try {
    ok = passos();
  } catch (...) {
    consulta->Rollback();
    consulta->EndStep();
    throw;
  }
  if (!ok) consulta->Rollback();
  const bool mantido = consulta->EndStep();
  if (ok && !consulta->InTransaction()) {
    // The step's end failed and took the transaction with it.
    KeepQueryError(*consulta);
    MostraErro();
  }
  return ok && mantido;
}

bool ClManipulaDadosRec::TransacaoAberta() const {
  return emLote && consulta->InTransaction();
}

bool ClManipulaDadosRec::FailStatement() {
  KeepQueryError(*consulta);
  return FailKept();
}

bool ClManipulaDadosRec::FailKept() {
  consulta->Rollback();
  MostraErro();
  return false;
}

bool ClManipulaDadosRec::FailLoad() {
  KeepQueryError(*consulta);
  EndRead();
  MostraErro();
  return false;
}

bool ClManipulaDadosRec::FailRead(Leitura leitura, std::int32_t id) {
  return leitura == Leitura::Falhou ? FailLoad() : NotFound(id);
}

// A recipe without its row is not found, as one without its header is; the
// caller decides whether to say so.
bool ClManipulaDadosRec::NotFound(std::int32_t id) {
  EndRead();
  erro = QStringLiteral("Preset ID '%1' not found").arg(id);
  naoEncontrada = true;
  return false;
}

void ClManipulaDadosRec::EndRead() {
  consulta->Finalize();
  recusada = false;
}

bool ClManipulaDadosRec::InsertRow(const TableDescription& table, std::int32_t id, const void* rec,
                                   const ExtraKey* key) {
  sql->Insert(QString::fromLatin1(table.InsertTable()));
  sql->AddIntValue(kId, id);
  if (key) sql->AddIntValue(QString::fromLatin1(key->column), key->value);
  for (const RecordColumn* column : InsertOrder(table)) {
    sql->AddIntValue(QString::fromLatin1(column->saveName), StoredValue(*column, rec));
  }
  versoes.ChaveInserida(QString::fromLatin1(table.InsertTable()), id);
  if (!consulta->Exec(sql->GetSql())) return false;
  versoes.LinhaInserida(QString::fromLatin1(table.InsertTable()), {{kId, QByteArray::number(id)}});
  return true;
}

bool ClManipulaDadosRec::SelectRow(const QString& table, std::int32_t id, const ExtraKey* key) {
  idLido = id;
  recusada = false;
  naoEncontrada = false;
  sql->Select(table);
  sql->WhereInt(kId, QStringLiteral("="), id);
  if (key)
    sql->AddIntCondition(QStringLiteral("and"), QString::fromLatin1(key->column), QStringLiteral("="),
                         key->value);
  const QString comando = sql->GetSql();
  const QByteArray chave = QByteArray::number(id);
  // A row found where the places lay is proved by its own read's version, not
  // by a read of the version before it; anything else goes as that read says.
  if (const QString nasLidas = SoNasLinhasLidas(comando, table, kId, chave); !nasLidas.isEmpty()) {
    if (!consulta->Exec(nasLidas)) return false;
    if (!consulta->Eof() && versoes.LugaresValem()) return true;
  }
  return consulta->Exec(SoNasLinhas(comando, table, kId, chave));
}

bool ClManipulaDadosRec::DeleteRow(const QString& table, std::int32_t id) {
  sql->Delete(table);
  sql->WhereInt(kId, QStringLiteral("="), id);
  return consulta->Exec(SoNasLinhas(sql->GetSql(), table, kId, QByteArray::number(id)));
}

ClManipulaDadosRec::Leitura ClManipulaDadosRec::ReadRow(const TableDescription& table, std::int32_t id,
                                                        void* rec, const ExtraKey* key) {
  if (!SelectRow(QString::fromLatin1(table.SelectTable()), id, key)) return Leitura::Falhou;
  if (consulta->Eof()) {
    erroDetalhe = QString::fromLatin1(table.SelectTable());  // where the row is missing
    return Leitura::Ausente;
  }
  const bool lida = ReadColumns(table, rec) && UnicaLinha(table.SelectTable(), key);
  return lida ? Leitura::Lida : Leitura::Falhou;
}

void ClManipulaDadosRec::ClearColumns(const TableDescription& table, void* rec) {
  for (const RecordColumn& column : table.columns) {
    if (column.loadName) StoreValue(column, rec, 0);
  }
}

// Every value must fit its member exactly: nothing is cut, wrapped or made up.
// Only a column that the updater adds to older files may be NULL or missing,
// and reads as 0 then.
bool ClManipulaDadosRec::ReadColumns(const TableDescription& table, void* rec) {
  if (consulta->Eof()) return true;
  for (const RecordColumn& column : table.columns) {
    if (!column.loadName) continue;
    std::int32_t value = 0;
    if (!LeInteiro(table.SelectTable(), column.loadName, FaixaDaColuna(column), value)) return false;
    StoreValue(column, rec, value);
  }
  return true;
}

bool ClManipulaDadosRec::LeInteiro(const char* tabela, const char* coluna, Faixa faixa, std::int32_t& valor,
                                   bool nuloVale0) {
  valor = 0;
  std::int64_t lido = 0;
  const QString nome = QString::fromLatin1(coluna);
  switch (consulta->FieldAsStoredInteger(nome, lido)) {
    case TvqSqliteQuery::Inteiro::Ausente:
      return recipedb::EhColunaMigrada(tabela, coluna) || Recusa("COLUNA_AUSENTE", tabela, coluna);
    case TvqSqliteQuery::Inteiro::Nulo:
      if (nuloVale0 || recipedb::EhColunaMigrada(tabela, coluna)) return true;
      break;
    case TvqSqliteQuery::Inteiro::Invalido:
      break;
    case TvqSqliteQuery::Inteiro::Valor:
      if (lido >= faixa.minimo && lido <= faixa.maximo && lido % faixa.passo == 0) {
        valor = static_cast<std::int32_t>(lido);
        return true;
      }
      break;
  }
  // Only a refusal shows the value, so only a refusal reads its text.
  QString mostrado;
  consulta->FieldAsStoredInteger(nome, lido, &mostrado);
  return Recusa("VALOR_FORA_DO_CAMPO", tabela, coluna, mostrado);
}

// A row read must be the only one of its key: of two, either could be taken.
// Stepping on to prove it reads to the end of a table that has no index on
// the key, once per recipe; so from the second load at one version of the
// file on, the table's repeated keys are read once and looked up instead.
bool ClManipulaDadosRec::UnicaLinha(const char* tabela, const ExtraKey* key) {
  const std::optional<bool> repetida =
      versoes.Repetida(tabela, key ? key->column : nullptr, {idLido, key ? key->value : 0},
                       [&](std::vector<recipedb::VersoesDoArquivo::Chave>& chaves) {
                         return LeChavesRepetidas(tabela, key, chaves);
                       });
  if (repetida) return !*repetida || Recusa("LINHAS_REPETIDAS", tabela);
  if (!consulta->Next()) return false;
  return consulta->Eof() || Recusa("LINHAS_REPETIDAS", tabela);
}

// The keys of the table that more than one row holds, sorted. A key that the
// select's "=" could match otherwise than as a plain integer (a text, a real)
// leaves the proof to stepping on: false, as when the statement fails. A NULL
// key matches no "=" and is left out.
bool ClManipulaDadosRec::LeChavesRepetidas(const char* tabela, const ExtraKey* key,
                                           std::vector<recipedb::VersoesDoArquivo::Chave>& chaves) {
  chaves.clear();
  const QString segunda = key ? QString::fromLatin1(key->column) : QStringLiteral("0");
  const QString grupo = key ? QStringLiteral("id, ") + segunda : kId;
  TvqSqliteQuery query(servidor.get());
  if (!query.Exec(QStringLiteral("select id as a, %2 as b, typeof(id) as ta, typeof(%2) as tb from %1 "
                                 "group by %3 having count(*) > 1")
                      .arg(QString::fromLatin1(tabela), segunda, grupo))) {
    return false;
  }
  const QString integer = QStringLiteral("integer");
  const QString null = QStringLiteral("null");
  while (!query.Eof()) {
    const QString ta = query.FieldAsString(QStringLiteral("ta"));
    const QString tb = query.FieldAsString(QStringLiteral("tb"));
    if (ta != null && tb != null) {
      if (ta != integer || tb != integer) return false;
      recipedb::VersoesDoArquivo::Chave chave;
      query.FieldAsStoredInteger(QStringLiteral("a"), chave.first);
      query.FieldAsStoredInteger(QStringLiteral("b"), chave.second);
      chaves.push_back(chave);
    }
    if (!query.Next()) return false;
  }
  std::sort(chaves.begin(), chaves.end());
  return true;
}

bool ClManipulaDadosRec::Recusa(const char* chave, const char* tabela, const char* coluna,
                                const QString& valor) {
  const QString partes[] = {NomeDaReceita(idLido), QString::fromLatin1(coluna ? coluna : ""),
                            QString::fromLatin1(tabela), valor};
  erro = Preenche(Traduz(chave), partes);
  erroDetalhe = QStringLiteral("%1 (id %2)").arg(QString::fromLatin1(tabela)).arg(idLido);
  recusada = true;
  return false;
}

// The read has ended: the refusal stays as the error, and what runs next on
// the query keeps its own.
bool ClManipulaDadosRec::RecusaSemLinha() {
  const QByteArray tabela = erroDetalhe.toLatin1();
  Recusa("LINHA_AUSENTE", tabela.constData());
  recusada = false;
  MostraErro();
  return false;
}

bool ClManipulaDadosRec::RecusaReceita(const QString& texto) {
  erro = texto;
  erroDetalhe.clear();
  return false;
}

// The name of the recipe a refusal is about, read with a statement of its own
// (the main query is in the middle of the recipe's rows); its identifier when
// the header cannot tell it.
QString ClManipulaDadosRec::NomeDaReceita(std::int32_t id) {
  TvqSqliteQuery query(servidor.get());
  sql->Select(kReceitas);
  sql->AddField(QStringLiteral("nome"));
  sql->WhereInt(kId, QStringLiteral("="), id);
  if (query.Exec(sql->GetSql()) && !query.Eof()) {
    const QString nome = query.FieldAsString(QStringLiteral("nome"));
    if (!nome.isEmpty()) return nome;
  }
  return QStringLiteral("ID %1").arg(id);
}

// The type (and model) of a header written by this program: a type that the
// header does not keep (NULL) reads as 0, as it always has.
bool ClManipulaDadosRec::ReadHeader(const TableDescription& table, std::int32_t id, void* rec, bool* lida) {
  if (lida) *lida = false;
  if (table.headerLoad == HeaderLoad::Nothing || table.type == HeaderType::None) return true;
  if (!SelectRow(kReceitas, id)) return false;
  if (consulta->Eof()) return true;
  std::int32_t tipo = 0;
  if (!LeInteiro("receitas", "Tipo", FaixaDoTipo(table), tipo, true)) return false;
  std::int32_t modelo = 0;
  if (table.headerLoad == HeaderLoad::TypeAndModel &&
      !LeInteiro("receitas", "Modelo", {INT32_MIN, INT32_MAX, 1}, modelo)) {
    return false;
  }
  if (!UnicaLinha("receitas")) return false;
  if (lida) *lida = true;
  StoreType(table, rec, tipo);
  if (table.headerLoad == HeaderLoad::TypeAndModel) WriteMember(rec, table.modelOffset, modelo);
  return true;
}

bool ClManipulaDadosRec::ContaLinhas(const char* tabela, std::int32_t id, std::int64_t& contadas) {
  sql->Select(QString::fromLatin1(tabela));
  sql->AddField(QStringLiteral("count(*) as linhas"));
  sql->WhereInt(kId, QStringLiteral("="), id);
  if (!consulta->Exec(SoNasLinhas(sql->GetSql(), QString::fromLatin1(tabela), kId, QByteArray::number(id))))
    return false;
  contadas = 0;
  return consulta->FieldAsStoredInteger(QStringLiteral("linhas"), contadas) == TvqSqliteQuery::Inteiro::Valor;
}
