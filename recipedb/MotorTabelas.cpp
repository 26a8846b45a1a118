// The one save and load engine behind every described recipe table.
#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

#include "components/TvqCreateSql.h"
#include "components/TvqSqliteQuery.h"
#include "components/TvqSqliteServer.h"
#include "recipedb/ClManipulaDadosRec.h"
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

// A loaded value goes into its member: a 16-bit member keeps the low 16 bits (a
// scaled column is divided first, cut toward zero).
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
    auto position = [schema](const RecordColumn* c) {
      const int index = schema->ColumnIndex(c->saveName);
      return index < 0 ? INT32_MAX : index;
    };
    std::stable_sort(order.begin(), order.end(), [&position](const RecordColumn* a, const RecordColumn* b) {
      return position(a) < position(b);
    });
  }
  return order;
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
  if (!Aberto()) return false;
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
  return consulta->BeginTransaction() || FailStatement();
}

bool ClManipulaDadosRec::CommitSave() {
  if (emLote) return consulta->InTransaction();
  return consulta->Commit() || FailStatement();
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
  return false;
}

void ClManipulaDadosRec::EndRead() {
  consulta->Finalize();
}

bool ClManipulaDadosRec::InsertRow(const TableDescription& table, std::int32_t id, const void* rec,
                                   const ExtraKey* key) {
  sql->Insert(QString::fromLatin1(table.InsertTable()));
  sql->AddIntValue(kId, id);
  if (key) sql->AddIntValue(QString::fromLatin1(key->column), key->value);
  for (const RecordColumn* column : InsertOrder(table)) {
    sql->AddIntValue(QString::fromLatin1(column->saveName), StoredValue(*column, rec));
  }
  return consulta->Exec(sql->GetSql());
}

bool ClManipulaDadosRec::SelectRow(const QString& table, std::int32_t id, const ExtraKey* key) {
  sql->Select(table);
  sql->WhereInt(kId, QStringLiteral("="), id);
  if (key)
    sql->AddIntCondition(QStringLiteral("and"), QString::fromLatin1(key->column), QStringLiteral("="),
                         key->value);
  return consulta->Exec(sql->GetSql());
}

bool ClManipulaDadosRec::DeleteRow(const QString& table, std::int32_t id) {
  sql->Delete(table);
  sql->WhereInt(kId, QStringLiteral("="), id);
  return consulta->Exec(sql->GetSql());
}

ClManipulaDadosRec::Leitura ClManipulaDadosRec::ReadRow(const TableDescription& table, std::int32_t id,
                                                        void* rec, const ExtraKey* key) {
  if (!SelectRow(QString::fromLatin1(table.SelectTable()), id, key)) return Leitura::Falhou;
  if (consulta->Eof()) {
    erroDetalhe = QString::fromLatin1(table.SelectTable());  // where the row is missing
    return Leitura::Ausente;
  }
  return ReadColumns(table, rec) ? Leitura::Lida : Leitura::Falhou;
}

void ClManipulaDadosRec::ClearColumns(const TableDescription& table, void* rec) {
  for (const RecordColumn& column : table.columns) {
    if (column.loadName) StoreValue(column, rec, 0);
  }
}

bool ClManipulaDadosRec::ReadColumns(const TableDescription& table, void* rec) {
  if (consulta->Eof()) return true;
  for (const RecordColumn& column : table.columns) {
    if (!column.loadName) continue;
    int value = 0;
    if (!consulta->FieldAsInteger(QString::fromLatin1(column.loadName), value)) return false;
    StoreValue(column, rec, value);
  }
  return true;
}

bool ClManipulaDadosRec::ReadHeader(const TableDescription& table, std::int32_t id, void* rec, bool* lida) {
  if (lida) *lida = false;
  if (table.headerLoad == HeaderLoad::Nothing || table.type == HeaderType::None) return true;
  if (!SelectRow(kReceitas, id)) return false;
  if (consulta->Eof()) return true;
  if (lida) *lida = true;
  int tipo = 0;
  if (!consulta->FieldAsInteger(QStringLiteral("Tipo"), tipo)) return false;
  StoreType(table, rec, tipo);
  if (table.headerLoad != HeaderLoad::TypeAndModel) return true;
  int modelo = 0;
  if (!consulta->FieldAsInteger(QStringLiteral("Modelo"), modelo)) return false;
  WriteMember(rec, table.modelOffset, static_cast<std::int32_t>(modelo));
  return true;
}
