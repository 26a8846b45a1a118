#pragma once
// How a recipe table is described, so that one engine (ClManipulaDadosRec::SaveTable
// and ClManipulaDadosRec::LoadTable) runs the save and load of every table.
//
// Adding a table `receitas_<sufixo>`:
//  1. Record: in the header of your model-code range (Tabelas2a61.h, Tabelas62a118.h)
//     write the member list in record order as an X-macro and make the struct:
//
//       #define NEXILO_DADOSREC_qm101plus(X)
//         X(R, reservado1) X(R, reservado2) X(P, offset) ... X(P, setpoint)
//         X(W8, livre1) X(W32, livre2) ... X(I32, modelo)
//     (one logical line, continued with backslashes, between "// clang-format off"
//     and "// clang-format on": the formatter does not keep such lists stable)
//       NEXILO_REGISTRO(qm101plus)
//
//     This defines `DadosRec_qm101plus` (a plain standard-layout struct, every member
//     zero) and `kColunas_qm101plus`, the stored columns with their member offsets.
//     Entry kinds (the member name is the column name unless told):
//       P(m)              signed 16-bit column
//       PU(m)             unsigned 16-bit column (written 0..65535)
//       PL(m)             signed 32-bit column (written and read whole)
//       PX10(m)           signed 16-bit column stored as ten times the member
//       PN(m, "s", "l")   signed 16-bit column spelt "s" by the insert and "l" by the
//                         load; nullptr leaves the column out of that statement
//       K("col", v)       column without member: the insert writes v, the load skips it
//       R(m) / W8(m) / WU8(m) / W32(m)
//                         members no table stores (16-bit, 8-bit, unsigned 8-bit, 32-bit)
//       I32(m) / I8(m) / U8(m)
//                         the tail members such as `modelo`, `tipo`, `status`
//  2. Description: in your range's .cpp, inside namespace recipedb, a
//     `const TableDescription kTabela_<sufixo>`
//     with the table name, the columns, the statement spellings that differ, the
//     insert order (schema order unless InsertOrder::Record) and the header values
//     (see the fields below and kTabela_qm101plus in Tabelas2a61.cpp).
//  3. Members: add `X(<sufixo>)` to your range's list macro (NEXILO_TABELAS_2A61 or
//     NEXILO_TABELAS_62A118); that declares and defines Salva_<sufixo> and
//     Carrega_<sufixo> on ClManipulaDadosRec. Irregular members (racks) are declared
//     in your range's NEXILO_MEMBROS_PROPRIOS_* macro and written by hand on top of
//     the engine's pieces (BeginSave, InsertRow with an ExtraKey for a sub-row key,
//     SelectRow, ReadColumns, ReadHeader, CommitSave, FailStatement, FailLoad).
//  4. The tables of the list macro are in Descricoes*() of the range, which the
//     tests check against the schema; add there the descriptions of hand-written
//     members too (rack sub-tables and the like).
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace recipedb {

enum class Width : std::uint8_t {
  S16,       // signed 16-bit member
  U16,       // unsigned 16-bit member
  S32,       // signed 32-bit member
  Constant,  // no member: the insert writes `value`
};

// One stored column of a record, in record order.
struct RecordColumn {
  const char* saveName;  // as the insert spells it; nullptr: not written
  const char* loadName;  // as the load asks for it; nullptr: not read
  std::uint32_t offset;  // of the member in the record
  Width width;
  std::int32_t value;  // Constant: the value written; otherwise the scale (1 or 10)
};

// Where the header's type comes from on a save, and how the load puts it back.
enum class HeaderType : std::uint8_t {
  None,       // no type: header `tipo` stays NULL, the load reads none
  Signed8,    // 8-bit member read as signed; load keeps the low 8 bits
  Unsigned8,  // 8-bit member read as unsigned; load keeps the low 8 bits
  Signed32,   // 32-bit member, whole
  Bit0,       // bit 0 of an 8-bit member; load sets only bit 0
  // 16-bit member, whole: the low byte is the type that every installation
  // reads (its load keeps the low 8 bits), the high byte what only this one does.
  Unsigned16,
};

enum class HeaderVersion : std::uint8_t {
  None,        // version -1: header `versao` stays NULL
  HighNibble,  // bits 4 to 7 of the 8-bit type member
};

// What the load reads from the header row after the table row.
enum class HeaderLoad : std::uint8_t {
  Type,          // "Tipo" into the type member (nothing when the type is None)
  Nothing,       // no header statement at all
  TypeAndModel,  // "Tipo" and then "Modelo" (whole) into the model member
};

enum class InsertOrder : std::uint8_t {
  Schema,  // the table's column order in the schema
  Record,  // the order of the record's column list
};

inline constexpr std::int32_t kNoMember = -1;

struct TableDescription {
  const char* table;  // the schema's name of the table
  std::span<const RecordColumn> columns;
  const char* insertTable = nullptr;  // spellings per statement; nullptr: `table`
  const char* deleteTable = nullptr;
  const char* selectTable = nullptr;
  InsertOrder order = InsertOrder::Schema;
  std::int32_t model = 0;                // header model code when modelOffset is kNoMember
  std::int32_t modelOffset = kNoMember;  // signed 32-bit model member
  HeaderType type = HeaderType::None;
  std::int32_t typeOffset = kNoMember;
  HeaderVersion version = HeaderVersion::None;
  HeaderLoad headerLoad = HeaderLoad::Type;

  const char* InsertTable() const { return insertTable ? insertTable : table; }
  const char* DeleteTable() const { return deleteTable ? deleteTable : table; }
  const char* SelectTable() const { return selectTable ? selectTable : table; }
};

}  // namespace recipedb

// X-macro machinery behind NEXILO_REGISTRO: each entry kind gives a member and a column.
#define NEXILO_MEMBRO(kind, ...) NEXILO_MEMBRO_##kind(__VA_ARGS__)
#define NEXILO_MEMBRO_P(m) std::int16_t m = 0;
#define NEXILO_MEMBRO_PU(m) std::uint16_t m = 0;
#define NEXILO_MEMBRO_PL(m) std::int32_t m = 0;
#define NEXILO_MEMBRO_PX10(m) std::int16_t m = 0;
#define NEXILO_MEMBRO_PN(m, s, l) std::int16_t m = 0;
#define NEXILO_MEMBRO_K(c, v)
#define NEXILO_MEMBRO_R(m) std::int16_t m = 0;
#define NEXILO_MEMBRO_W8(m) std::int8_t m = 0;
#define NEXILO_MEMBRO_WU8(m) std::uint8_t m = 0;
#define NEXILO_MEMBRO_W32(m) std::int32_t m = 0;
#define NEXILO_MEMBRO_I32(m) std::int32_t m = 0;
#define NEXILO_MEMBRO_I8(m) std::int8_t m = 0;
#define NEXILO_MEMBRO_U8(m) std::uint8_t m = 0;
#define NEXILO_MEMBRO_U16(m) std::uint16_t m = 0;

#define NEXILO_COLUNA(kind, ...) NEXILO_COLUNA_##kind(__VA_ARGS__)
#define NEXILO_COLUNA_WITH(m, s, l, w, v) \
  ::recipedb::RecordColumn{s, l, static_cast<std::uint32_t>(offsetof(Rec, m)), ::recipedb::Width::w, v},
#define NEXILO_COLUNA_P(m) NEXILO_COLUNA_WITH(m, #m, #m, S16, 1)
#define NEXILO_COLUNA_PU(m) NEXILO_COLUNA_WITH(m, #m, #m, U16, 1)
#define NEXILO_COLUNA_PL(m) NEXILO_COLUNA_WITH(m, #m, #m, S32, 1)
#define NEXILO_COLUNA_PX10(m) NEXILO_COLUNA_WITH(m, #m, #m, S16, 10)
#define NEXILO_COLUNA_PN(m, s, l) NEXILO_COLUNA_WITH(m, s, l, S16, 1)
#define NEXILO_COLUNA_K(c, v) ::recipedb::RecordColumn{c, nullptr, 0, ::recipedb::Width::Constant, v},
#define NEXILO_COLUNA_R(m)
#define NEXILO_COLUNA_W8(m)
#define NEXILO_COLUNA_WU8(m)
#define NEXILO_COLUNA_W32(m)
#define NEXILO_COLUNA_I32(m)
#define NEXILO_COLUNA_I8(m)
#define NEXILO_COLUNA_U8(m)
#define NEXILO_COLUNA_U16(m)

// Defines struct DadosRec_<sufixo> and its stored columns kColunas_<sufixo> from the
// X-macro NEXILO_DADOSREC_<sufixo>.
#define NEXILO_REGISTRO(sufixo)                                                                \
  struct DadosRec_##sufixo {                                                                   \
    NEXILO_DADOSREC_##sufixo(NEXILO_MEMBRO)                                                    \
  };                                                                                           \
  inline constexpr auto kColunas_##sufixo = [] {                                               \
    using Rec = DadosRec_##sufixo;                                                             \
    return std::to_array<::recipedb::RecordColumn>({NEXILO_DADOSREC_##sufixo(NEXILO_COLUNA)}); \
  }();

// Declares and defines the save and load members of a described table.
#define NEXILO_DECLARA_MEMBROS(sufixo)                                            \
  bool Salva_##sufixo(const QString& nome, int id, const DadosRec_##sufixo& rec); \
  bool Carrega_##sufixo(int id, DadosRec_##sufixo& rec);
#define NEXILO_DEFINE_MEMBROS(sufixo)                                                                  \
  bool ClManipulaDadosRec::Salva_##sufixo(const QString& nome, int id, const DadosRec_##sufixo& rec) { \
    return SaveTable(::recipedb::kTabela_##sufixo, nome, id, &rec);                                    \
  }                                                                                                    \
  bool ClManipulaDadosRec::Carrega_##sufixo(int id, DadosRec_##sufixo& rec) {                          \
    return LoadTable(::recipedb::kTabela_##sufixo, id, &rec);                                          \
  }
#define NEXILO_ENDERECO_DESCRICAO(sufixo) &kTabela_##sufixo,
