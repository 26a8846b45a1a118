// Save and load descriptions of the recipe tables of model codes 62 to 118.
#include "recipedb/Tabelas62a118.h"

#include <climits>

#include "components/TvqSqliteQuery.h"
#include "recipedb/ClManipulaDadosRec.h"

namespace recipedb {
namespace {

// Ties each recipe record layout to its SQLite table: a description names the table, its column
// list, the model code and the place of the type byte inside the record. Descricao62a118 searches
// kGenerations by model code and firmware version for the one description that fits, while
// Descricoes62a118 gathers the descriptions into a list. The load and save members of
// ClManipulaDadosRec pass a description and a record's address to shared table routines. Offsets
// are taken from one particular record type, so a description has to be paired with that type.
const TableDescription kTabela_qm139{
    .table = "receitas_qm139",
    .columns = kColunas_qm139,
    .deleteTable = "receitas_QM139",
    .selectTable = "receitas_QM139",
    .order = InsertOrder::Record,
    .model = 62,
    .type = HeaderType::Signed8,
    .typeOffset = offsetof(DadosRec_qm139, tipo),
};

// The type byte is unsigned here, where model 62 above declares it signed. The choice matters from
// 0x80 upwards: a byte of 0xFF is 255 as Unsigned8 but -1 as Signed8.
const TableDescription kTabela_qm140{
    .table = "receitas_qm140",
    .columns = kColunas_qm140,
    .deleteTable = "receitas_Qm140",
    .selectTable = "receitas_Qm140",
    .order = InsertOrder::Record,
    .model = 63,
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm140, tipo),
};

// The names given for deleting and selecting differ from .table only in letter case. SQLite
// ignores ASCII case in table names, so receitas_qm141 and receitas_Qm141 reach the same table.
const TableDescription kTabela_qm141{
    .table = "receitas_qm141",
    .columns = kColunas_qm141,
    .deleteTable = "receitas_Qm141",
    .selectTable = "receitas_Qm141",
    .order = InsertOrder::Record,
    .model = 64,
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm141, tipo),
};

// This is the one description here without a type or type offset, and it asks for
// HeaderLoad::Nothing. Code that walks the descriptions can't assume that a type member exists in
// the record.
const TableDescription kTabela_qm112V3{
    .table = "receitas_qm112V3",
    .columns = kColunas_qm112V3,
    .insertTable = "receitas_qm112v3",
    .deleteTable = "receitas_qm112v3",
    .selectTable = "receitas_qm112v3",
    .order = InsertOrder::Record,
    .model = 65,
    .headerLoad = HeaderLoad::Nothing,
};

// The insert order is Schema, as it also is for qm166 and qm166_eco, while the other descriptions
// use Record. Keep this in mind when copying a neighbouring block.
const TableDescription kTabela_qm142power{
    .table = "receitas_qm142power",
    .columns = kColunas_qm142power,
    .order = InsertOrder::Schema,
    .model = 66,
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm142power, tipo),
};

// The column list and the offsetof must name the same record. An offset left over from another
// record still compiles, because it is only a number, and would point at the wrong byte.
const TableDescription kTabela_qm502v4{
    .table = "receitas_qm502v4",
    .columns = kColunas_qm502v4,
    .insertTable = "receitas_QM502v4",
    .deleteTable = "receitas_QM502v4",
    .selectTable = "receitas_QM502v4",
    .order = InsertOrder::Record,
    .model = 67,
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm502v4, tipo),
};

// No .version is set for this table; Carrega_qm144 below fills in a missing firmware version in
// the loaded record itself.
const TableDescription kTabela_qm144{
    .table = "receitas_qm144",
    .columns = kColunas_qm144,
    .insertTable = "receitas_QM144",
    .deleteTable = "receitas_QM144",
    .selectTable = "receitas_QM144",
    .order = InsertOrder::Record,
    .model = 68,
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm144, tipo),
};

// The model code is stated twice, as .model here and as the row key in kGenerations. Both have to
// be 69, or a lookup by code would return a description that claims a different model.
const TableDescription kTabela_qm145{
    .table = "receitas_qm145",
    .columns = kColunas_qm145,
    .order = InsertOrder::Record,
    .model = 69,
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm145, tipo),
};

// Shares its table with the next description; only the column list and record differ. The table
// name therefore can't tell the layouts apart, and the version passed to Descricao62a118 decides:
// 2 or lower selects this one.
const TableDescription kTabela_qm146_VersaoAte2{
    .table = "receitas_qm146",
    .columns = kColunas_qm146_VersaoAte2,
    .deleteTable = "receitas_Qm146",
    .order = InsertOrder::Record,
    .model = 71,
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm146_VersaoAte2, tipo),
    .version = HeaderVersion::HighNibble,
};

// Takes over from version 3 for code 71. It works on the same SQLite table as the older layout, so
// a change to that table's columns has to be checked against both column lists.
const TableDescription kTabela_qm146_VersaoAcima2{
    .table = "receitas_qm146",
    .columns = kColunas_qm146_VersaoAcima2,
    .deleteTable = "receitas_Qm146",
    .selectTable = "receitas_Qm146",
    .order = InsertOrder::Record,
    .model = 71,
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm146_VersaoAcima2, tipo),
    .version = HeaderVersion::HighNibble,
};

const TableDescription kTabela_qm101log{
    .table = "receitas_qm101log",
    .columns = kColunas_qm101log,
    .order = InsertOrder::Record,
    .model = 72,
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm101log, tipo),
};

// Versions up to 9 of code 73 use this layout, and the newer one follows in the same table. The
// version sits in the high nibble of a byte, which can hold 0 to 15, so the split at 9 still
// leaves room for 10 to 15.
const TableDescription kTabela_qm140log_VersaoAte9{
    .table = "receitas_qm140log",
    .columns = kColunas_qm140log_VersaoAte9,
    .deleteTable = "receitas_Qm140log",
    .selectTable = "receitas_Qm140log",
    .order = InsertOrder::Record,
    .model = 73,
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm140log_VersaoAte9, tipo),
    .version = HeaderVersion::HighNibble,
};

// Chosen for code 73 from version 10 on: 10 fails the test against 9 in the first row and then
// passes the INT_MAX row.
const TableDescription kTabela_qm140log_VersaoAcima9{
    .table = "receitas_qm140log",
    .columns = kColunas_qm140log_VersaoAcima9,
    .deleteTable = "receitas_Qm140log",
    .selectTable = "receitas_Qm140log",
    .order = InsertOrder::Record,
    .model = 73,
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm140log_VersaoAcima9, tipo),
    .version = HeaderVersion::HighNibble,
};

const TableDescription kTabela_qm147{
    .table = "receitas_qm147",
    .columns = kColunas_qm147,
    .order = InsertOrder::Record,
    .model = 74,
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm147, tipo),
};

// Serves code 75 up to version 3. Unlike codes 71 and 73, the two generations have separate
// tables, so moving the limit in kGenerations would make lookups go to a table that does not hold
// the rows saved before.
const TableDescription kTabela_qm148{
    .table = "receitas_qm148",
    .columns = kColunas_qm148,
    .order = InsertOrder::Record,
    .model = 75,
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm148, tipo),
    .version = HeaderVersion::HighNibble,
};

// Covers version 4 and later of code 75, with the same model number as qm148 but its own table and
// record.
const TableDescription kTabela_qm148v4{
    .table = "receitas_qm148v4",
    .columns = kColunas_qm148v4,
    .order = InsertOrder::Record,
    .model = 75,
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm148v4, tipo),
    .version = HeaderVersion::HighNibble,
};

// Stands out of numeric order, which is harmless: lookups go through the rows of kGenerations and
// not through the order of these definitions.
const TableDescription kTabela_qm164{
    .table = "receitas_qm164",
    .columns = kColunas_qm164,
    .order = InsertOrder::Record,
    .model = 98,
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm164, tipo),
};

const TableDescription kTabela_qm149{
    .table = "receitas_qm149",
    .columns = kColunas_qm149,
    .order = InsertOrder::Record,
    .model = 76,
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm149, tipo),
};

const TableDescription kTabela_qm150{
    .table = "receitas_qm150",
    .columns = kColunas_qm150,
    .order = InsertOrder::Record,
    .model = 77,
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm150, tipo),
};

// The model code is not a constant here; .modelOffset points to the record member modelo that
// carries it. The record must therefore hold the right code itself.
const TableDescription kTabela_qm151{
    .table = "receitas_qm151",
    .columns = kColunas_qm151,
    .order = InsertOrder::Record,
    .modelOffset = offsetof(DadosRec_qm151, modelo),
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm151, tipo),
    .version = HeaderVersion::HighNibble,
};

const TableDescription kTabela_qm152{
    .table = "receitas_qm152",
    .columns = kColunas_qm152,
    .order = InsertOrder::Record,
    .model = 79,
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm152, tipo),
};

// From here on the type byte is the member status instead of tipo. The member name differs between
// records, so check it before reusing a block.
const TableDescription kTabela_qm153{
    .table = "receitas_qm153",
    .columns = kColunas_qm153,
    .order = InsertOrder::Record,
    .model = 80,
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm153, status),
    .version = HeaderVersion::HighNibble,
};

// Used for code 80 once the version passes 7, with a table of its own beside receitas_qm153.
const TableDescription kTabela_qm153v8{
    .table = "receitas_qm153v8",
    .columns = kColunas_qm153v8,
    .order = InsertOrder::Record,
    .model = 80,
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm153v8, status),
    .version = HeaderVersion::HighNibble,
};

const TableDescription kTabela_qm154{
    .table = "receitas_qm154",
    .columns = kColunas_qm154,
    .order = InsertOrder::Record,
    .model = 81,
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm154, status),
    .version = HeaderVersion::HighNibble,
};

// Belongs to code 82 and is no later generation of qm151, which is code 78. The member with the
// model code is also named differently, codigoModelo against modelo.
const TableDescription kTabela_qm151log{
    .table = "receitas_qm151log",
    .columns = kColunas_qm151log,
    .order = InsertOrder::Record,
    .modelOffset = offsetof(DadosRec_qm151log, codigoModelo),
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm151log, status),
};

// Only bit 0 of status is declared as the type, so the other bits must not be taken as part of it.
// For example, a status of 0x31 gives type 1, not 49.
const TableDescription kTabela_qm125{
    .table = "receitas_qm125",
    .columns = kColunas_qm125,
    .selectTable = "receitas_Qm125",
    .order = InsertOrder::Record,
    .modelOffset = offsetof(DadosRec_qm125, codigoModelo),
    .type = HeaderType::Bit0,
    .typeOffset = offsetof(DadosRec_qm125, status),
};

const TableDescription kTabela_qm155{
    .table = "receitas_qm155",
    .columns = kColunas_qm155,
    .order = InsertOrder::Record,
    .modelOffset = offsetof(DadosRec_qm155, codigoModelo),
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm155, status),
};

// The suffix is not the version limit: qm155 ends at version 1, so versions 2 and 3 of code 84
// already land here.
const TableDescription kTabela_qm155v4{
    .table = "receitas_qm155v4",
    .columns = kColunas_qm155v4,
    .order = InsertOrder::Record,
    .modelOffset = offsetof(DadosRec_qm155v4, codigoModelo),
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm155v4, status),
    .version = HeaderVersion::HighNibble,
};

const TableDescription kTabela_qm156{
    .table = "receitas_qm156",
    .columns = kColunas_qm156,
    .order = InsertOrder::Record,
    .modelOffset = offsetof(DadosRec_qm156, codigoModelo),
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm156, status),
};

// Code 85 switches to this layout right after version 1, so version 2 is stored here too despite
// the v3 in the name.
const TableDescription kTabela_qm156v3{
    .table = "receitas_qm156v3",
    .columns = kColunas_qm156v3,
    .order = InsertOrder::Record,
    .modelOffset = offsetof(DadosRec_qm156v3, codigoModelo),
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm156v3, status),
    .version = HeaderVersion::HighNibble,
};

const TableDescription kTabela_qm157{
    .table = "receitas_qm157",
    .columns = kColunas_qm157,
    .insertTable = "receitas_QM157",
    .deleteTable = "receitas_QM157",
    .selectTable = "receitas_QM157",
    .order = InsertOrder::Record,
    .modelOffset = offsetof(DadosRec_qm157, codigoModelo),
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm157, status),
};

// Like qm125, this record keeps its type in bit 0 of status; reading the whole byte would mix in
// the remaining bits.
const TableDescription kTabela_qm158{
    .table = "receitas_qm158",
    .columns = kColunas_qm158,
    .insertTable = "receitas_QM158",
    .deleteTable = "receitas_QM158",
    .selectTable = "receitas_QM158",
    .order = InsertOrder::Record,
    .modelOffset = offsetof(DadosRec_qm158, codigoModelo),
    .type = HeaderType::Bit0,
    .typeOffset = offsetof(DadosRec_qm158, status),
};

// Serves two model codes, 88 and 89. A constant .model could name only one of them, so the code
// has to come from codigoModelo in the record.
const TableDescription kTabela_qm159{
    .table = "receitas_qm159",
    .columns = kColunas_qm159,
    .insertTable = "receitas_Qm159",
    .deleteTable = "receitas_Qm159",
    .selectTable = "receitas_Qm159",
    .order = InsertOrder::Record,
    .modelOffset = offsetof(DadosRec_qm159, codigoModelo),
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm159, status),
};

// Holds code 90 up to version 3; version 4 and later go to receitas_qm160_v4, which is a different
// table and not a spelling variant.
const TableDescription kTabela_qm160{
    .table = "receitas_qm160",
    .columns = kColunas_qm160,
    .insertTable = "receitas_QM160",
    .deleteTable = "receitas_QM160",
    .selectTable = "receitas_QM160",
    .order = InsertOrder::Record,
    .modelOffset = offsetof(DadosRec_qm160, codigoModelo),
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm160, status),
    .version = HeaderVersion::HighNibble,
};

const TableDescription kTabela_qm160_v4{
    .table = "receitas_qm160_v4",
    .columns = kColunas_qm160_v4,
    .insertTable = "receitas_QM160_v4",
    .deleteTable = "receitas_QM160_v4",
    .selectTable = "receitas_QM160_v4",
    .order = InsertOrder::Record,
    .modelOffset = offsetof(DadosRec_qm160_v4, codigoModelo),
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm160_v4, status),
    .version = HeaderVersion::HighNibble,
};

const TableDescription kTabela_qm161{
    .table = "receitas_qm161",
    .columns = kColunas_qm161,
    .order = InsertOrder::Record,
    .modelOffset = offsetof(DadosRec_qm161, codigoModelo),
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm161, status),
};

const TableDescription kTabela_qm162{
    .table = "receitas_qm162",
    .columns = kColunas_qm162,
    .order = InsertOrder::Record,
    .modelOffset = offsetof(DadosRec_qm162, codigoModelo),
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm162, status),
};

const TableDescription kTabela_qm163{
    .table = "receitas_qm163",
    .columns = kColunas_qm163,
    .order = InsertOrder::Record,
    .modelOffset = offsetof(DadosRec_qm163, codigoModelo),
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm163, status),
    .version = HeaderVersion::HighNibble,
};

const TableDescription kTabela_qm165{
    .table = "receitas_qm165",
    .columns = kColunas_qm165,
    .order = InsertOrder::Record,
    .modelOffset = offsetof(DadosRec_qm165, codigoModelo),
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm165, status),
};

// Uses Schema order, unlike qm165 just above, although the two descriptions otherwise have the
// same shape.
const TableDescription kTabela_qm166{
    .table = "receitas_qm166",
    .columns = kColunas_qm166,
    .order = InsertOrder::Schema,
    .modelOffset = offsetof(DadosRec_qm166, codigoModelo),
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm166, status),
};

const TableDescription kTabela_qm167{
    .table = "receitas_qm167",
    .columns = kColunas_qm167,
    .order = InsertOrder::Record,
    .modelOffset = offsetof(DadosRec_qm167, codigoModelo),
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm167, status),
    .version = HeaderVersion::HighNibble,
};

// A model of its own, code 106, and not a variant chosen by version of code 100. It also declares
// a version in the high nibble, which qm165 does not.
const TableDescription kTabela_qm165_eco{
    .table = "receitas_qm165_eco",
    .columns = kColunas_qm165_eco,
    .order = InsertOrder::Record,
    .modelOffset = offsetof(DadosRec_qm165_eco, codigoModelo),
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm165_eco, status),
    .version = HeaderVersion::HighNibble,
};

// Combines Schema insert order with a version in the high nibble; qm166, code 101, has the first
// but not the second.
const TableDescription kTabela_qm166_eco{
    .table = "receitas_qm166_eco",
    .columns = kColunas_qm166_eco,
    .order = InsertOrder::Schema,
    .modelOffset = offsetof(DadosRec_qm166_eco, codigoModelo),
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm166_eco, status),
    .version = HeaderVersion::HighNibble,
};

const TableDescription kTabela_qm168_v2{
    .table = "receitas_qm168_v2",
    .columns = kColunas_qm168_v2,
    .order = InsertOrder::Record,
    .modelOffset = offsetof(DadosRec_qm168_v2, codigoModelo),
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm168_v2, status),
    .version = HeaderVersion::HighNibble,
};

const TableDescription kTabela_qm169{
    .table = "receitas_qm169",
    .columns = kColunas_qm169,
    .order = InsertOrder::Record,
    .modelOffset = offsetof(DadosRec_qm169, codigoModelo),
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm169, status),
    .version = HeaderVersion::HighNibble,
};

// Code 113 uses this table up to version 3 and receitas_qm169logv4 afterwards. Code 111 has the
// separate table receitas_qm169.
const TableDescription kTabela_qm169log{
    .table = "receitas_qm169log",
    .columns = kColunas_qm169log,
    .order = InsertOrder::Record,
    .modelOffset = offsetof(DadosRec_qm169log, codigoModelo),
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm169log, status),
    .version = HeaderVersion::HighNibble,
};

const TableDescription kTabela_qm169logv4{
    .table = "receitas_qm169logv4",
    .columns = kColunas_qm169logv4,
    .order = InsertOrder::Record,
    .modelOffset = offsetof(DadosRec_qm169logv4, codigoModelo),
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm169logv4, status),
    .version = HeaderVersion::HighNibble,
};

const TableDescription kTabela_qm170{
    .table = "receitas_qm170",
    .columns = kColunas_qm170,
    .order = InsertOrder::Record,
    .modelOffset = offsetof(DadosRec_qm170, codigoModelo),
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm170, status),
    .version = HeaderVersion::HighNibble,
};

// The suffix sets no limit: the single row for code 117 runs to INT_MAX, so version 5, for
// instance, also gets this layout.
const TableDescription kTabela_qm171_v1{
    .table = "receitas_qm171_v1",
    .columns = kColunas_qm171_v1,
    .order = InsertOrder::Record,
    .modelOffset = offsetof(DadosRec_qm171_v1, codigoModelo),
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm171_v1, status),
    .version = HeaderVersion::HighNibble,
};

const TableDescription kTabela_qm172{
    .table = "receitas_qm172",
    .columns = kColunas_qm172,
    .insertTable = "receitas_QM172",
    .deleteTable = "receitas_QM172",
    .selectTable = "receitas_QM172",
    .order = InsertOrder::Record,
    .modelOffset = offsetof(DadosRec_qm172, codigoModelo),
    .type = HeaderType::Unsigned8,
    .typeOffset = offsetof(DadosRec_qm172, status),
    .version = HeaderVersion::HighNibble,
};

// Which record holds a model code up to which firmware version; the rows of one
// code stand in rising order of version.
struct Generation {
  // Not a unique key: a code whose layout changed has one row for each generation.
  int modelo;
  // Highest version that still uses the layout, itself included. The last row of each code holds
  // INT_MAX, so a listed code matches whatever the version.
  int versaoMax;
  // Points to one of the constants above and owns nothing. Two rows may share a target, as those
  // for codes 88 and 89 do.
  const TableDescription* table;
};

// clang-format off
const Generation kGenerations[] = {
    {62, INT_MAX, &kTabela_qm139},
    {63, INT_MAX, &kTabela_qm140},
    {64, INT_MAX, &kTabela_qm141},
    {65, INT_MAX, &kTabela_qm112V3},
    {66, INT_MAX, &kTabela_qm142power},
    {67, INT_MAX, &kTabela_qm502v4},
    {68, INT_MAX, &kTabela_qm144},
    {69, INT_MAX, &kTabela_qm145},
    {71, 2, &kTabela_qm146_VersaoAte2},
    {71, INT_MAX, &kTabela_qm146_VersaoAcima2},
    {72, INT_MAX, &kTabela_qm101log},
    {73, 9, &kTabela_qm140log_VersaoAte9},
    {73, INT_MAX, &kTabela_qm140log_VersaoAcima9},
    {74, INT_MAX, &kTabela_qm147},
    {75, 3, &kTabela_qm148},
    {75, INT_MAX, &kTabela_qm148v4},
    {76, INT_MAX, &kTabela_qm149},
    {77, INT_MAX, &kTabela_qm150},
    {78, INT_MAX, &kTabela_qm151},
    {79, INT_MAX, &kTabela_qm152},
    {80, 7, &kTabela_qm153},
    {80, INT_MAX, &kTabela_qm153v8},
    {81, INT_MAX, &kTabela_qm154},
    {82, INT_MAX, &kTabela_qm151log},
    {83, INT_MAX, &kTabela_qm125},
    {84, 1, &kTabela_qm155},
    {84, INT_MAX, &kTabela_qm155v4},
    {85, 1, &kTabela_qm156},
    {85, INT_MAX, &kTabela_qm156v3},
    {86, INT_MAX, &kTabela_qm157},
    {87, INT_MAX, &kTabela_qm158},
    {88, INT_MAX, &kTabela_qm159},
    {89, INT_MAX, &kTabela_qm159},
    {90, 3, &kTabela_qm160},
    {90, INT_MAX, &kTabela_qm160_v4},
    {91, INT_MAX, &kTabela_qm161},
    {94, INT_MAX, &kTabela_qm162},
    {97, INT_MAX, &kTabela_qm163},
    {98, INT_MAX, &kTabela_qm164},
    {100, INT_MAX, &kTabela_qm165},
    {101, INT_MAX, &kTabela_qm166},
    {105, INT_MAX, &kTabela_qm167},
    {106, INT_MAX, &kTabela_qm165_eco},
    {107, INT_MAX, &kTabela_qm166_eco},
    {109, INT_MAX, &kTabela_qm168_v2},
    {111, INT_MAX, &kTabela_qm169},
    {113, 3, &kTabela_qm169log},
    {113, INT_MAX, &kTabela_qm169logv4},
    {116, INT_MAX, &kTabela_qm170},
    {117, INT_MAX, &kTabela_qm171_v1},
    {118, INT_MAX, &kTabela_qm172},
};
// clang-format on

}  // namespace

// The pointers refer to constants with static storage, so they stay valid after the vector is gone
// and must not be deleted. A new table needs an entry in this list and a row in kGenerations;
// neither follows from the other.
std::vector<const TableDescription*> Descricoes62a118() {
  // The table list is a macro that applies its argument to each entry; here that yields the
  // addresses that initialise the vector.
  std::vector<const TableDescription*> all{NEXILO_TABELAS_62A118(NEXILO_ENDERECO_DESCRICAO)};
  // Added by hand because qm144 has its own load and save members below instead of the generated
  // ones. It therefore comes last, so the position in the list says nothing about the model code.
  all.push_back(&kTabela_qm144);
  return all;
}

// Takes the first row that fits, which is why a code's rows must rise by version. For code 80,
// version 7 stops at qm153, and version 8 moves on to qm153v8. With the INT_MAX row placed first,
// qm153 would never be reached.
const TableDescription* Descricao62a118(int modelo, int versao) {
  for (const Generation& g : kGenerations) {
    // There is no lower bound, so version 0 or a negative one falls into the oldest generation of
    // its code.
    if (g.modelo == modelo && versao <= g.versaoMax) return g.table;
  }
  // Reached only for a code without any row, such as 70, 92 or 99; callers have to check for null
  // before using the result.
  return nullptr;
}

}  // namespace recipedb

// Expands the same table list as Descricoes62a118, this time to define the class members, so the
// two uses can't drift apart. It stands outside the namespace because the members belong to the
// global class ClManipulaDadosRec.
NEXILO_TABELAS_62A118(NEXILO_DEFINE_MEMBROS)

bool ClManipulaDadosRec::Salva_qm144(const QString& nome, int id, const DadosRec_qm144& rec) {
  // The typed parameter keeps the pairing right: the offsets in kTabela_qm144 were taken from
  // DadosRec_qm144, the record whose address is passed on.
  return SaveTable(recipedb::kTabela_qm144, nome, id, &rec);
}

// A header type without firmware version (bits 4 to 7 clear) loads as version 1;
// without a header row the type member is left alone.
bool ClManipulaDadosRec::Carrega_qm144(int id, DadosRec_qm144& rec) {
  // Starts as false so that the version step below is skipped unless LoadTable reports a header.
  bool headerRead = false;
  // A failed load returns at once, before the type byte is touched.
  if (!LoadTable(recipedb::kTabela_qm144, id, &rec, &headerRead)) return false;
  // The mask keeps the version bits only. A tipo of 0x03 gives 0 and becomes 0x13, type bits
  // unchanged, while 0x23 already carries version 2 and stays as it is. The cast is needed because
  // the OR is computed as int. Only the caller's record changes here, not the database row.
  if (headerRead && (rec.tipo & 0xF0) == 0) rec.tipo = static_cast<std::uint8_t>(rec.tipo | 0x10);
  return true;
}
