/*
 * Keeps a constant table that ties the name suffix of a recipe record to its column list, to the
 * byte offsets of its type, model and status members, and to its unstored members. The macros
 * expand one suffix into the name, the column list and the struct, so that an entry cannot mix two
 * records. Code that fills a record asks for its entry by suffix and then works with offsets
 * alone, without knowing the struct. The table is not changed after it is built and lives as long
 * as the program, so the pointers handed out can be kept.
 */
#include "device/RegistroDispositivo.h"

#include <algorithm>
#include <cstddef>

#include "recipedb/ClManipulaDadosRec.h"

namespace codec {
namespace {

// Signed, although offsetof is not, because the same fields also hold kSemMembro, which is -1.
#define NEXILO_OFFSET(sufixo, membro) static_cast<std::int32_t>(offsetof(DadosRec_##sufixo, membro))
// The suffix is both turned into text and pasted into identifiers, so a misspelt one fails to
// compile. __VA_OPT__ adds the comma only when an unstored-member list follows; without one,
// avulsos takes its empty default.
#define REGISTRO(sufixo, tipo, modelo, status, ...)                                                \
  Registro(#sufixo, kColunas_##sufixo, NEXILO_OFFSET(sufixo, tipo), NEXILO_OFFSET(sufixo, modelo), \
           NEXILO_OFFSET(sufixo, status) __VA_OPT__(, ) __VA_ARGS__)
// The model comes straight after the suffix here; kSemMembro takes the place of the type offset.
#define REGISTRO_SEM_TIPO(sufixo, modelo, status)                                 \
  Registro(#sufixo, kColunas_##sufixo, kSemMembro, NEXILO_OFFSET(sufixo, modelo), \
           NEXILO_OFFSET(sufixo, status))
// In qm133log the member called tipo is passed as the 32-bit type, while in most other rows tipo
// is the status byte: the position in the row decides, not the member's name.
#define REGISTRO_SEM_STATUS(sufixo, tipo, modelo) \
  Registro(#sufixo, kColunas_##sufixo, NEXILO_OFFSET(sufixo, tipo), NEXILO_OFFSET(sufixo, modelo), kSemMembro)

// Only a span of avulsos is kept, so the array passed must outlive the table; the namespace-scope
// arrays below do.
constexpr RegistroDispositivo Registro(const char* sufixo, std::span<const recipedb::RecordColumn> colunas,
                                       std::int32_t tipo, std::int32_t modelo, std::int32_t status,
                                       std::span<const MembroAvulso> avulsos = {}) {
  // Follows the member order of RegistroDispositivo. The three offsets share one type, so the
  // compiler would not notice two of them swapped.
  return {sufixo, colunas, tipo, modelo, status, avulsos};
}

// The words of the code-66 and code-97 blocks that no table column stores
// keep the record's spare words: word 59 of the code-66 record, words 83 and
// 84 of the code-97 record.
constexpr std::uint32_t kPalavra = sizeof(std::int16_t);
constexpr MembroAvulso kAvulsos_qm142power[] = {{"livre[0]", offsetof(DadosRec_qm142power, livre)}};
// The second word starts kPalavra, that is 2 bytes, after the first.
constexpr MembroAvulso kAvulsos_qm163[] = {{"livre[0]", offsetof(DadosRec_qm163, livre)},
                                           {"livre[1]", offsetof(DadosRec_qm163, livre) + kPalavra}};

// The trailer: the 32-bit type member, the model member and the status byte.
const RegistroDispositivo kRegistros[] = {
    REGISTRO(qm130, livre2, modelo, tipo),
    REGISTRO(qm103super, livre2, modelo, tipo),
    REGISTRO_SEM_STATUS(qm133log, tipo, modelo),
    REGISTRO_SEM_TIPO(qm135, modelo, tipo),
    REGISTRO_SEM_TIPO(qm136, modelo, tipo),
    REGISTRO(qm139, livreBloco, modelo, tipo),
    REGISTRO(qm140, livreBloco, modelo, tipo),
    REGISTRO(qm141, livreBloco, modelo, tipo),
    REGISTRO_SEM_STATUS(qm112V3, livreBloco, modelo),
    REGISTRO(qm142power, livreBloco, modelo, tipo, kAvulsos_qm142power),
    REGISTRO(qm502v4, livreBloco, modelo, tipo),
    REGISTRO(qm145, livreBloco, modelo, tipo),
    REGISTRO(qm146_VersaoAte2, livreBloco, modelo, tipo),
    REGISTRO(qm146_VersaoAcima2, livreBloco, modelo, tipo),
    REGISTRO(qm101log, livreBloco, modelo, tipo),
    REGISTRO(qm140log_VersaoAte9, livreBloco, modelo, tipo),
    REGISTRO(qm140log_VersaoAcima9, livreBloco, modelo, tipo),
    REGISTRO(qm147, livreBloco, modelo, tipo),
    REGISTRO(qm148, livreBloco, modelo, tipo),
    REGISTRO(qm148v4, livreBloco, modelo, tipo),
    REGISTRO(qm149, livreBloco, modelo, tipo),
    REGISTRO(qm150, livreBloco, modelo, tipo),
    REGISTRO(qm151, livreBloco, modelo, tipo),
    REGISTRO(qm153, tipoBloco, codigoModelo, status),
    REGISTRO(qm153v8, tipoBloco, codigoModelo, status),
    REGISTRO(qm154, tipoBloco, codigoModelo, status),
    REGISTRO(qm151log, tipoBloco, codigoModelo, status),
    REGISTRO(qm125, tipoBloco, codigoModelo, status),
    REGISTRO(qm155, tipoBloco, codigoModelo, status),
    REGISTRO(qm155v4, tipoBloco, codigoModelo, status),
    REGISTRO(qm156, tipoBloco, codigoModelo, status),
    REGISTRO(qm156v3, tipoBloco, codigoModelo, status),
    REGISTRO(qm157, tipoBloco, codigoModelo, status),
    REGISTRO(qm158, tipoBloco, codigoModelo, status),
    REGISTRO(qm159, tipoBloco, codigoModelo, status),
    REGISTRO(qm160, tipoBloco, codigoModelo, status),
    REGISTRO(qm160_v4, tipoBloco, codigoModelo, status),
    REGISTRO(qm161, tipoBloco, codigoModelo, status),
    REGISTRO(qm162, tipoBloco, codigoModelo, status),
    REGISTRO(qm163, tipoBloco, codigoModelo, status, kAvulsos_qm163),
    REGISTRO(qm164, livreBloco, modelo, tipo),
    REGISTRO(qm165, tipoBloco, codigoModelo, status),
    REGISTRO(qm166, tipoBloco, codigoModelo, status),
    REGISTRO(qm167, tipoBloco, codigoModelo, status),
    REGISTRO(qm165_eco, tipoBloco, codigoModelo, status),
    REGISTRO(qm166_eco, tipoBloco, codigoModelo, status),
    REGISTRO(qm168_v2, tipoBloco, codigoModelo, status),
    REGISTRO(qm169, tipoBloco, codigoModelo, status),
    REGISTRO(qm169log, tipoBloco, codigoModelo, status),
    REGISTRO(qm169logv4, tipoBloco, codigoModelo, status),
    REGISTRO(qm170, tipoBloco, codigoModelo, status),
    REGISTRO(qm171_v1, tipoBloco, codigoModelo, status),
    REGISTRO(qm172, tipoBloco, codigoModelo, status),
};

#undef REGISTRO
#undef REGISTRO_SEM_TIPO
#undef REGISTRO_SEM_STATUS
#undef NEXILO_OFFSET

}  // namespace

// Scans the table in order and compares the whole text, case included: "qm148" does not find the
// row "qm148v4". An unknown suffix gives nullptr, which the caller must test before use.
const RegistroDispositivo* RegistroDe(std::string_view sufixo) {
  const auto* it = std::find_if(std::begin(kRegistros), std::end(kRegistros),
                                [sufixo](const RegistroDispositivo& r) { return sufixo == r.sufixo; });
  return it == std::end(kRegistros) ? nullptr : it;
}

}  // namespace codec
