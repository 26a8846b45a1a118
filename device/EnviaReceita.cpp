// The send of a recipe to a slot of the device: its header, then one data
// block per parameter group, built from the grid's VALOR column.
#include "catalogue/TGrupo.h"
#include "device/CodificaBloco.h"
#include "device/ManipulaDadosVexo.h"

namespace {

// The groups of a send and the grid row each starts on.
struct GrupoDoEnvio {
  TGrupo* grupo;
  int bloco;
  int primeiraLinha;
};

std::vector<GrupoDoEnvio> GruposDoEnvio(const std::vector<TGrupo*>* grupos) {
  std::vector<GrupoDoEnvio> lista;
  if (grupos == nullptr) return lista;
  int linha = 1;
  for (std::size_t i = 0; i < grupos->size(); ++i) {
    TGrupo* g = (*grupos)[i];
    if (g == nullptr) continue;
    lista.push_back({g, static_cast<int>(i), linha});
    linha += g->quantidade;
  }
  if (lista.size() == 1) lista.front().bloco = codec::kBlocoUnico;
  return lista;
}

}  // namespace

int ManipulaDadosVexo::EnviaReceita(const StringGridModel& grid, const CabecalhoSlot& header, int variant) {
  LimpaBuffer();
  const CabecalhoSlot enviado = codec::CabecalhoDeEnvio(header);
  if (enviado[CabecalhoSlot::ComprimentoExtra] > 0 && !AceitaComprimentoEstendido()) return -1;

  // Every block is built before anything is written, so that a recipe the
  // device cannot hold, or a cell that is no number, leaves the slot as it
  // was; the blocks written are those built.
  const std::vector<GrupoDoEnvio> lista = GruposDoEnvio(grupos);
  std::vector<codec::BlocoEnvio> blocos;
  for (const GrupoDoEnvio& g : lista)
    blocos.push_back(codec::CodificaBloco(header, g.bloco, variant, *g.grupo, *lista.front().grupo, grid,
                                          g.primeiraLinha));

  if (!Envia(enviado.FormaFio(), false)) {
    Falha();
    return -2;
  }
  LimpaBuffer();
  for (const codec::BlocoEnvio& b : blocos) {
    if (EscreveBloco(b) != 0) return -2;
  }
  return 0;
}

int ManipulaDadosVexo::EnviaBloco(const StringGridModel& grid, const CabecalhoSlot& header, int blockNumber,
                                  int variant, int firstRow, TGrupo& group) {
  TGrupo* primeiro = GetGrupo();
  return EscreveBloco(codec::CodificaBloco(header, blockNumber, variant, group, primeiro ? *primeiro : group,
                                           grid, firstRow));
}

int ManipulaDadosVexo::EscreveBloco(const codec::BlocoEnvio& b) {
  buffer[0] = b.comando;
  if (b.numero >= 0) {
    buffer[1] = static_cast<std::uint8_t>(b.numero);
    buffer[2] = static_cast<std::uint8_t>(b.palavras);
  } else {
    buffer[1] = static_cast<std::uint8_t>(b.palavras);
  }
  for (const codec::PalavraEnvio& p : b.itens) {
    if (p.linha != codec::kNaoEscrita) GravaWord(p.posicao, p.valor);
  }
  if (!Envia({buffer.bytes.begin(), buffer.bytes.begin() + static_cast<std::ptrdiff_t>(b.tamanho)})) {
    Falha();
    return -2;
  }
  return 0;
}

void ManipulaDadosVexo::GravaWord(std::size_t position, std::uint16_t value) {
  buffer.bytes.at(position) = static_cast<std::uint8_t>(value >> 8);
  buffer.bytes.at(position + 1) = static_cast<std::uint8_t>(value & 0xFF);
}

void ManipulaDadosVexo::GravaValor(std::size_t position, Funcao funcao, double value) {
  GravaWord(position, codec::PalavraDoValor(funcao, value));
}
