// The members of model codes 2 to 59 that depart from the engine's scheme: the
// composed type of code 31, the type rule of codes 35 and 42, the header read first
// for codes 36, 53 and 60, and the load of code 56 that shows nothing.
#include "components/TvqSqliteQuery.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "recipedb/OrdemColunas.h"

namespace recipedb {
namespace {

// The table rows alone: the header's type is read by the member itself.
const TableDescription kLinha_qm108v3{
    .table = "receitas_qm108v3", .columns = kColunas_qm108v3, .headerLoad = HeaderLoad::Nothing};

// The insert of codes 36, 53 and 60 names AuxEscala right after AuxMode.
constexpr auto kInsercao_qm103super = NaOrdem(
    kColunas_qm103super,
    std::to_array<const char*>(
        {"Setpoint1",   "Setpoint2",   "Setpoint3",     "StartupDelay", "ThermMode",    "ThermInf",
         "ThermSup",    "ThermDifer",  "ThermRet",      "HumidMode",    "HumidInf",     "HumidSup",
         "HumidDifer",  "HumidRet",    "HumidOn",       "HumidOff",     "AuxMode",      "AuxEscala",
         "AuxInf",      "AuxSup",      "AuxDifer",      "AuxRet",       "AuxOn",        "AuxOff",
         "AlrmTempInf", "AlrmTempSup", "AlrmUmidInf",   "AlrmUmidSup",  "RetardoAlrm",  "BuzzMode",
         "BuzzTempInf", "BuzzTempSup", "BuzzUmidInf",   "BuzzUmidSup",  "BuzzMaxTherm", "BuzzMaxHumid",
         "BuzzMaxAux",  "BuzzOn",      "BuzzOff",       "RetardoBuzz",  "StateOutAir",  "Indicacao",
         "OffsetTemp",  "OffsetUmid",  "TempoBloqueio", "ShutdownEn"}));

// Code 31 keeps its two option selections (each 0 or 1) as one type 0 to 3.
std::int32_t TipoQm119(const DadosRec_qm119& rec) {
  const bool validas = (rec.opcao0 == 0 || rec.opcao0 == 1) && (rec.opcao1 == 0 || rec.opcao1 == 1);
  return validas ? 2 * rec.opcao0 + rec.opcao1 : 0;
}

}  // namespace

const TableDescription kTabela_qm119{.table = "receitas_qm119", .columns = kColunas_qm119, .model = 31};
const TableDescription kTabela_qm108v3{.table = "receitas_qm108v3",
                                       .columns = kColunas_qm108v3,
                                       .modelOffset = offsetof(DadosRec_qm108v3, modelo),
                                       .type = HeaderType::Signed8,
                                       .typeOffset = offsetof(DadosRec_qm108v3, tipo)};
const TableDescription kTabela_qm103super{.table = "receitas_qm103super",
                                          .columns = kInsercao_qm103super,
                                          .order = InsertOrder::Record,
                                          .modelOffset = offsetof(DadosRec_qm103super, modelo),
                                          .type = HeaderType::Unsigned8,
                                          .typeOffset = offsetof(DadosRec_qm103super, tipo),
                                          .headerLoad = HeaderLoad::TypeAndModel};
const TableDescription kTabela_qm134{.table = "receitas_qm134",
                                     .columns = kColunas_qm134,
                                     .modelOffset = offsetof(DadosRec_qm134, modelo),
                                     .type = HeaderType::Signed8,
                                     .typeOffset = offsetof(DadosRec_qm134, tipo)};

}  // namespace recipedb

using recipedb::TableDescription;

// Begins a save: the transaction, then the delete of the row `id` (empty name) or
// the header of a new recipe, which gives `id`. False after the failure path.
bool ClManipulaDadosRec::IniciaGravacao(const TableDescription& table, const QString& nome, std::int32_t& id,
                                        std::int32_t modelo, std::int32_t tipo) {
  if (!Aberto() || !ReceitaDaGravacao(nome, id)) return false;
  if (!nome.isEmpty() && !ModeloDaTabela(table, modelo)) return false;
  if (!BeginSave()) return false;
  if (nome.isEmpty()) {
    return DeleteRow(QString::fromLatin1(table.DeleteTable()), id) || FailStatement();
  }
  return InsereCabecalhoDaGravacao(modelo, -1, tipo, id, nome);
}

// The header's "Tipo" of recipe `id`; nothing when the recipe has no header row.
bool ClManipulaDadosRec::LeTipoCabecalho(int id, std::optional<std::int32_t>& tipo) {
  if (!SelectRow(QStringLiteral("receitas"), id)) return false;
  if (consulta->Eof()) return true;
  std::int32_t valor = 0;
  if (!LeInteiro("receitas", "Tipo", {INT32_MIN, INT32_MAX, 1}, valor, true)) return false;
  tipo = valor;
  return true;
}

bool ClManipulaDadosRec::Salva_qm119(const QString& nome, int id, const DadosRec_qm119& rec) {
  std::int32_t rowId = id;
  return IniciaGravacao(recipedb::kTabela_qm119, nome, rowId, 31, recipedb::TipoQm119(rec)) &&
         (InsertRow(recipedb::kTabela_qm119, rowId, &rec) || FailStatement()) && CommitSave();
}

// A type 0 to 3 gives back both selections; any other leaves them as they were.
bool ClManipulaDadosRec::Carrega_qm119(int id, DadosRec_qm119& rec) {
  std::optional<std::int32_t> tipo;
  if (!LoadTable(recipedb::kTabela_qm119, id, &rec)) return false;
  if (!LeTipoCabecalho(id, tipo)) return FailLoad();
  if (tipo && *tipo >= 0 && *tipo <= 3) {
    rec.opcao0 = *tipo >> 1;
    rec.opcao1 = *tipo & 1;
  }
  return true;
}

bool ClManipulaDadosRec::Salva_qm108v3(const QString& nome, int id, const DadosRec_qm108v3& rec) {
  return SaveTable(recipedb::kTabela_qm108v3, nome, id, &rec);
}

// The type is the temperature unit: 1 for a stored 1 or 3, otherwise 0.
bool ClManipulaDadosRec::Carrega_qm108v3(int id, DadosRec_qm108v3& rec) {
  std::optional<std::int32_t> tipo;
  if (!LoadTable(recipedb::kLinha_qm108v3, id, &rec)) return false;
  if (!LeTipoCabecalho(id, tipo)) return FailLoad();
  if (tipo) rec.tipo = (*tipo == 1 || *tipo == 3) ? 1 : 0;
  return true;
}

bool ClManipulaDadosRec::Salva_qm103super(const QString& nome, int id, const DadosRec_qm103super& rec) {
  return SaveTable(recipedb::kTabela_qm103super, nome, id, &rec);
}

// The header first, so that the record learns which of its three models it holds
// even when the table has no row.
bool ClManipulaDadosRec::Carrega_qm103super(int id, DadosRec_qm103super& rec) {
  const TableDescription& table = recipedb::kTabela_qm103super;
  if (!Aberto()) return false;
  if (!ReadHeader(table, id, &rec)) return FailLoad();
  const Leitura linha = ReadRow(table, id, &rec);
  if (linha != Leitura::Lida) return FailRead(linha, id);
  EndRead();
  return true;
}

bool ClManipulaDadosRec::Salva_qm134(const QString& nome, int id, const DadosRec_qm134& rec) {
  return SaveTable(recipedb::kTabela_qm134, nome, id, &rec);
}

// Shows nothing: a failure leaves its text and detail in the object for the
// caller. The temperature unit that the save stored as the header's type comes
// back with the row, so that a recipe saved in Fahrenheit reopens in Fahrenheit.
bool ClManipulaDadosRec::Carrega_qm134(int id, DadosRec_qm134& rec) {
  if (!Aberto()) return false;
  Leitura linha = ReadRow(recipedb::kTabela_qm134, id, &rec);
  if (linha == Leitura::Ausente) return NotFound(id);
  if (linha == Leitura::Lida && !ReadHeader(recipedb::kTabela_qm134, id, &rec)) linha = Leitura::Falhou;
  if (linha == Leitura::Falhou) KeepQueryError(*consulta);
  EndRead();
  return linha == Leitura::Lida;
}
