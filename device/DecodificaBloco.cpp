/*
 * Checks a received block against the slot header and writes its words into the model's record
 * inside a recipe image. DecodificaBloco finds the layout entry by block index or version and
 * takes the plan made for it. Copia then moves the words, GravaTrailer adds model, type and
 * status, and code 53 gets a last correction. All checks come before the first write, so a refused
 * block leaves image and header as they were.
 */
#include "device/DecodificaBloco.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "catalogue/ImagemReceita.h"
#include "catalogue/VarianteReceita.h"
#include "device/LayoutBloco.h"
#include "device/PlanoBloco.h"
#include "frame/Geral.h"

namespace codec {
namespace {

constexpr int kModeloGuardadoComo36 = 53;
constexpr int kModeloEndereco = 54;
constexpr std::uint8_t kDecimaisInteiros = 1;  // the device holds the scaled members in whole units
constexpr int kFator = 10;

// Members of code 53 kept in whole units only while the auxiliary output's
// mode is 1 or less.
constexpr const char* kModoAuxiliar = "AuxMode";
constexpr const char* kEscaladosDoAuxiliar[] = {"Setpoint3", "AuxInf", "AuxSup", "AuxDifer"};

// The prefix is the command, the block number for code 67 only, and last the word count.
std::size_t Prefixo(int modelo) {
  return modelo == kModeloTresBlocos ? 3 : 2;
}

// The cast makes the word signed, so 0xFFF6 is read as -10.
std::int16_t Palavra(const BlocoTransferencia& b, std::size_t p) {
  return static_cast<std::int16_t>(MontaWord(b[p], b[p + 1]));
}

// Copying bytes avoids any alignment demand on the offset; the offset plus the size of T must lie
// within the record.
template <class T>
void Grava(std::span<std::byte> registro, std::uint32_t offset, T valor) {
  std::memcpy(registro.data() + offset, &valor, sizeof valor);
}

template <class T>
T Le(std::span<std::byte> registro, std::uint32_t offset) {
  T valor{};
  std::memcpy(&valor, registro.data() + offset, sizeof valor);
  return valor;
}

void Copia(const PlanoBloco& plano, const BlocoTransferencia& b, int fator, std::span<std::byte> registro) {
  // Zeroing comes first, so that a step writing the same member still wins.
  for (std::uint32_t z : plano.zerados) Grava<std::int16_t>(registro, z, 0);
  for (const Passo& p : plano.passos) {
    // The sum is added after scaling and is not scaled itself: a word of 25 with factor 10 and
    // soma 5 gives 255.
    const std::int32_t valor = Palavra(b, p.posicao) * (p.escalado ? fator : 1) + p.soma;
    if (p.largura == recipedb::Width::S32)
      Grava<std::int32_t>(registro, p.offset, valor);
    else
      Grava<std::int16_t>(registro, p.offset, static_cast<std::int16_t>(valor));  // the low 16 bits
  }
}

std::uint8_t ValorDaFonte(const CampoStatus& c, const CabecalhoSlot& cab, const BlocoTransferencia& b,
                          std::uint8_t anterior) {
  switch (c.fonte) {
    case Fonte::Zero:
      return 0;
    case Fonte::Um:
      return 0xFF;
    case Fonte::Decimais:
      return cab[CabecalhoSlot::Decimais];
    case Fonte::Variante:
      return cab[CabecalhoSlot::Variante];
    case Fonte::Versao:
      return cab[CabecalhoSlot::Versao];
    case Fonte::ByteBloco:
      return b[c.byteBloco];
    case Fonte::Mantido:
      // Shifted down by the field's own position, because Status shifts it up again; with bitFonte
      // 0 the old bits land where they were.
      return static_cast<std::uint8_t>(anterior >> c.bit);
  }
  return 0;
}

std::uint8_t Status(std::span<const CampoStatus> campos, const CabecalhoSlot& cab,
                    const BlocoTransferencia& b, std::uint8_t anterior) {
  // Built from zero, so a bit that no field covers ends up 0, and old bits survive only through
  // Mantido. A two-bit field at bit 3 with source value 2 contributes 16.
  unsigned status = 0;
  for (const CampoStatus& c : campos) {
    const unsigned mascara = (1u << c.bits) - 1;
    status |= ((ValorDaFonte(c, cab, b, anterior) >> c.bitFonte) & mascara) << c.bit;
  }
  return static_cast<std::uint8_t>(status);
}

void GravaTrailer(const LayoutModelo& modelo, const EntradaLayout& e, const RegistroDispositivo& r,
                  const CabecalhoSlot& cab, const BlocoTransferencia& b, std::span<std::byte> registro) {
  const int codigo = cab[CabecalhoSlot::Modelo];
  Grava<std::int32_t>(registro, static_cast<std::uint32_t>(r.modelo),
                      modelo.modeloGravado ? modelo.modeloGravado : codigo);
  if (r.tipo != kSemMembro) {
    // Code 54 keeps the decimals flag byte there, which its table stores as the recipe's type.
    const std::int32_t tipo = codigo == kModeloEndereco ? cab[CabecalhoSlot::Decimais] : 0;
    Grava<std::int32_t>(registro, static_cast<std::uint32_t>(r.tipo), tipo);
  }
  if (r.status == kSemMembro || modelo.status.empty() || !e.status) return;
  const auto offset = static_cast<std::uint32_t>(r.status);
  Grava<std::uint8_t>(registro, offset, Status(modelo.status, cab, b, Le<std::uint8_t>(registro, offset)));
}

// Code 53 keeps the auxiliary output's limits in whole units only for the
// modes that measure temperature.
void EscalaAuxiliar(const RegistroDispositivo& r, const CabecalhoSlot& cab, std::span<std::byte> registro) {
  if (cab[CabecalhoSlot::Decimais] != kDecimaisInteiros) return;
  std::uint32_t offset = 0;
  recipedb::Width largura{};
  // Reads the mode from the record, so Copia must have run before. A missing mode member or a mode
  // above 1 leaves the limits unscaled.
  if (!Membro(r, kModoAuxiliar, offset, largura) || Le<std::int16_t>(registro, offset) > 1) return;
  for (const char* nome : kEscaladosDoAuxiliar) {
    if (!Membro(r, nome, offset, largura)) continue;
    Grava<std::int16_t>(registro, offset,
                        static_cast<std::int16_t>(Le<std::int16_t>(registro, offset) * kFator));
  }
}

}  // namespace

std::uint8_t ComandoDosBlocos(const CabecalhoSlot& cabecalho) {
  return cabecalho.VariosBlocos() ? kCmdBloco : kCmdBlocoUnico;
}

std::size_t TamanhoDeclarado(const BlocoTransferencia& bloco, int modelo) {
  const std::size_t prefixo = Prefixo(modelo);
  // The count is the prefix's last byte: 20 words behind a two-byte prefix make 42 bytes.
  return prefixo + 2u * bloco[prefixo - 1];
}

bool BlocoInteiro(const BlocoTransferencia& bloco, const CabecalhoSlot& cabecalho, int indice, int bytes) {
  const int modelo = cabecalho[CabecalhoSlot::Modelo];
  // Tested first, since the checks below read the prefix bytes and a shorter reply would not have
  // filled them.
  if (bytes < static_cast<int>(Prefixo(modelo)) || bytes > static_cast<int>(BlocoTransferencia::kTamanho))
    return false;
  if (bloco[0] != ComandoDosBlocos(cabecalho)) return false;
  if (modelo == kModeloTresBlocos && bloco[1] != indice) return false;
  // A longer reply is accepted, because a device may fill up its reply behind the declared words.
  return static_cast<std::size_t>(bytes) >= TamanhoDeclarado(bloco, modelo);
}

bool DecodificaBloco(const BlocoTransferencia& bloco, CabecalhoSlot& cabecalho, ImagemReceita& imagem,
                     int byteCount, int indice) {
  const int codigo = cabecalho[CabecalhoSlot::Modelo];
  const LayoutModelo* modelo = LayoutDoModelo(codigo);
  if (!modelo || indice < 0) return false;
  const int seletor =
      modelo->seletor == Seletor::Bloco ? std::min(indice, 255) : cabecalho[CabecalhoSlot::Versao];
  const EntradaLayout* entrada = EntradaDe(*modelo, seletor);
  if (!entrada) return false;
  const PlanoBloco& plano = PlanoDe(*entrada);
  if (!plano.Valido() || byteCount < entrada->minimoBytes ||
      !BlocoInteiro(bloco, cabecalho, indice, byteCount))
    return false;
  // Bytes behind the block's declared words are not the recipe's, whatever the reply brought.
  if (plano.fim > TamanhoDeclarado(bloco, codigo)) return false;

  const std::span<std::byte> registro = plano.variante->bloco(imagem);
  // With byte 6 at 1, the steps marked as scaled are multiplied by ten, so a word of 25 is stored
  // as 250.
  const int fator = cabecalho[CabecalhoSlot::Decimais] == kDecimaisInteiros ? kFator : 1;
  Copia(plano, bloco, fator, registro);
  GravaTrailer(*modelo, *entrada, *plano.registro, cabecalho, bloco, registro);
  if (codigo == kModeloGuardadoComo36) {
    EscalaAuxiliar(*plano.registro, cabecalho, registro);
    // Changed last, because the block check and GravaTrailer take the model code from this same
    // header.
    cabecalho[CabecalhoSlot::Modelo] = 36;
  }
  return true;
}

}  // namespace codec
