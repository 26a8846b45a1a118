/*
 * Keeps an editable copy of a constant parameter table and finds, adjusts and removes its records.
 * The other constructors lead to the one with table, count, caption and language, which checks and
 * copies the table before it sets the language. Searches, changes and removals go by `quantidade`,
 * not by the size of the vector, which stays the same when records are removed.
 */
#include "catalogue/TGrupo.h"

#include <stdexcept>

namespace {

// Codes are compared with ASCII letters folded, whatever the process locale.
bool IgualSemCaixa(const char* a, const std::string& b) {
  std::size_t i = 0;
  for (; a[i] != '\0' && i < b.size(); ++i) {
    const char x = a[i] >= 'a' && a[i] <= 'z' ? a[i] - 32 : a[i];
    const char y = b[i] >= 'a' && b[i] <= 'z' ? b[i] - 32 : b[i];
    if (x != y) return false;
  }
  // Both texts must have ended, or "F1" would match "F10".
  return a[i] == '\0' && i == b.size();
}

std::vector<Funcao> Copia(const Funcao* tabela, int quantidade) {
  // A null table is accepted only with a count of 0, which gives an empty group.
  if (quantidade < 0 || (tabela == nullptr && quantidade > 0))
    throw std::runtime_error("Invalid range value: " + std::to_string(quantidade));
  return std::vector<Funcao>(tabela, tabela + quantidade);
}

}  // namespace

TGrupo::TGrupo(const Funcao* tabela, int quantidade, std::int8_t idioma)
    : TGrupo(tabela, quantidade, "", idioma) {}

TGrupo::TGrupo(const Funcao* tabela, int quantidade, const std::string& legenda, std::int8_t idioma)
    : alocados(quantidade), legenda(legenda), funcoes(Copia(tabela, quantidade)), quantidade(quantidade) {
  SetIdioma(idioma);
}

TGrupo::TGrupo(const TabelaFuncoes& tabela, std::int8_t idioma)
    : TGrupo(tabela.funcoes, tabela.quantidade, "", idioma) {}

TGrupo::TGrupo(const TabelaFuncoes& tabela, const std::string& legenda, std::int8_t idioma)
    : TGrupo(tabela.funcoes, tabela.quantidade, legenda, idioma) {}

int TGrupo::IndiceFuncao(const std::string& codigo) const {
  for (int i = 0; i < quantidade; ++i)
    if (IgualSemCaixa(funcoes[i].codigo, codigo)) return i;
  return -1;
}

Funcao* TGrupo::GetFuncao(const std::string& codigo) {
  const int indice = IndiceFuncao(codigo);
  if (indice < 0) throw std::runtime_error("Invalid function code: '" + codigo + "'");
  return &funcoes[indice];
}

void TGrupo::SetUnidade(std::uint8_t tipoValor, std::int8_t unidade) {
  if (unidade == -1) unidade = 0;  // an option box without selection
  if (unidade < 0 || unidade > 1) throw std::runtime_error("Invalid range value: " + std::to_string(unidade));
  for (Funcao& funcao : EmUso())
    if (funcao.tipoValor == tipoValor) funcao.unidade = unidade;
}

void TGrupo::SetIdioma(std::int8_t idioma) {
  if (idioma < 0) throw std::runtime_error("Invalid range value: " + std::to_string(idioma));
  for (Funcao& funcao : EmUso()) funcao.idioma = idioma;
}

void TGrupo::RemoveIndice(int indice, bool renumera) {
  if (indice < 0 || indice >= quantidade)
    throw std::runtime_error("Invalid function index: '" + std::to_string(indice) + "'");
  for (int p = indice; p < quantidade - 1; ++p) {
    // With `renumera` the codes stay with their positions while the contents move up: removing
    // index 0 of A, B, C leaves the contents of B and C under the codes A and B.
    const char* codigo = funcoes[p].codigo;
    funcoes[p] = funcoes[p + 1];
    if (renumera) funcoes[p].codigo = codigo;
  }
  --quantidade;
}

void TGrupo::RemoveFuncao(const std::string& codigo, bool renumera) {
  // An unknown code arrives as -1, which RemoveIndice refuses, so the error names the index and
  // not the code.
  RemoveIndice(IndiceFuncao(codigo), renumera);
}
