// The slot header that the main window prepares for a send.
#include <algorithm>

#include "catalogue/Modelos.h"
#include "windows/mainwindow/TfrmNexiloEnvio.h"

namespace {

constexpr int kModeloAtual = 36;
constexpr int kModeloNoDispositivo = 53;  // the device knows 36 by this code

// A header byte that a model takes from one of its option lists instead:
// the list's selection plus `soma`.
struct ByteDaOpcao {
  int modelo;
  CabecalhoSlot::Byte byte;
  int lista;
  int soma;
};

constexpr ByteDaOpcao kBytesDaOpcao[] = {
    {48, CabecalhoSlot::Versao, 2, 1},   {69, CabecalhoSlot::Versao, 2, 1},
    {66, CabecalhoSlot::Versao, 1, 4},   {48, CabecalhoSlot::Variante, 1, 0},
    {69, CabecalhoSlot::Variante, 1, 0}, {78, CabecalhoSlot::Variante, 1, 0},
    {82, CabecalhoSlot::Variante, 1, 0},
};

// Code 77 folds its option list 1 into three variants.
constexpr int kModeloVarianteFaixas = 77;
int VarianteFaixas(int selecao) {
  if (selecao <= 3) return 0;
  return selecao == 4 ? 1 : 2;
}

}  // namespace

PreparoEnvio PreparaEnvio(const Receita& receita, const OpcoesModelo& opcoes) {
  const int modelo = receita.modelo;
  PreparoEnvio envio;
  CabecalhoSlot& c = envio.cabecalho;
  c[CabecalhoSlot::Modelo] =
      static_cast<std::uint8_t>(modelo == kModeloAtual ? kModeloNoDispositivo : modelo);
  c[CabecalhoSlot::Versao] = static_cast<std::uint8_t>(Modelos::GetVersao(opcoes, receita));
  c[CabecalhoSlot::Variante] = 0;
  c[CabecalhoSlot::Decimais] = static_cast<std::uint8_t>(Modelos::GetOpcao(0, opcoes, modelo));
  c[CabecalhoSlot::Slot] = 1;  // the slot itself travels with the slot name
  for (const ByteDaOpcao& b : kBytesDaOpcao)
    if (b.modelo == modelo)
      c[b.byte] = static_cast<std::uint8_t>(Modelos::GetOpcao(b.lista, opcoes, modelo) + b.soma);
  if (modelo == kModeloVarianteFaixas)
    c[CabecalhoSlot::Variante] =
        static_cast<std::uint8_t>(VarianteFaixas(Modelos::GetOpcao(1, opcoes, modelo)));
  envio.variante = Modelos::GetOpcao(1, opcoes, c[CabecalhoSlot::Modelo]);
  return envio;
}
