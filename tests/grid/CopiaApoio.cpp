/*
 * Builds what the copy tests run on: display records, a grid whose rows cycle through the display
 * kinds, field values that fit a record, and the option choices of a model. MontaGradeFalsa makes
 * its rows with Registro and hands the groups to the controls. PreparaCaixas has to fill the boxes
 * before Seleciona can pick one of the combinations it returned.
 */
#include "tests/grid/CopiaApoio.h"

#include <deque>
#include <memory>

#include "catalogue/Modelos.h"
#include "catalogue/TGrupo.h"
#include "grid/StringGridModel.h"

Funcao Registro(int tipo, int decimais, const char* codigo) {
  Funcao f{};
  f.codigo = codigo;
  f.decimais[0] = f.decimais[1] = static_cast<std::uint8_t>(decimais);
  f.tipoValor = static_cast<std::uint8_t>(tipo);
  f.idioma = 1;
  return f;
}

void MontaGradeFalsa(ManipulaControles& controles, const GradeFalsa& grade) {
  // Kinds and decimals in turn: plain numbers, the time kinds and the packed pairs.
  static const int kFormas[][2] = {{0, 0},  {1, 1},  {2, 2},  {14, 0}, {15, 0},
                                   {16, 0}, {17, 0}, {41, 0}, {3, 1}};
  // A deque leaves its strings where they are when it grows at the end, so earlier c_str()
  // pointers stay valid; a vector would move them.
  static std::deque<std::string> codigos;  // the records keep pointers to their codes
  controles.MontaCabecalho();
  controles.LimpaGrupos();
  int linha = 1;
  for (const int quantidade : grade.grupos) {
    std::vector<Funcao> tabela;
    for (int i = 0; i < quantidade; ++i, ++linha) {
      // Appended: g++ 12 warns on the literal + std::string&& it inlines here.
      std::string codigo = "R";
      codigo += std::to_string(linha);
      for (const auto& [l, c] : grade.codigos) {
        if (l == linha) codigo = c;
      }
      codigos.push_back(codigo);
      // Rows count from 1, so row 1 takes {1, 1} and row 9 is the first to take {0, 0}.
      const auto& forma = kFormas[linha % std::size(kFormas)];
      Funcao registro = Registro(forma[0], forma[1], codigos.back().c_str());
      for (const auto& [l, tipo] : grade.tipos) {
        if (l == linha) registro = Registro(tipo, 0, codigos.back().c_str());
      }
      tabela.push_back(registro);
    }
    auto grupo = std::make_unique<TGrupo>(tabela.data(), quantidade, 1);
    controles.grupos->push_back(grupo.release());  // LimpaGrupos deletes it
  }
  // Here linha is one past the last record, which equals the records plus the header row: groups
  // {2, 3} give 6.
  controles.grade->SetRowCount(linha);
}

std::int16_t ValorValido(const Funcao& registro, std::uint32_t semente) {
  // A fixed mix of the range's ends and spread values.
  semente = semente * 2654435761U + 12345U;
  // Seed 0 mixes to 12345: kind 14 gets 12345 % 1440 = 825, which is 13:45, and kind 15 gets 105.
  switch (registro.tipoValor) {
    case 14:
      return static_cast<std::int16_t>(semente % 1440);
    case 15:
      return static_cast<std::int16_t>(semente % 144);
    default:
      switch (semente % 7) {
        case 0:
          return -32768;
        case 1:
          return 32767;
        case 2:
          return 0;
        default:
          return static_cast<std::int16_t>(semente >> 8);
      }
  }
}

std::vector<Opcoes> CopiaFixture::PreparaCaixas(int modelo) {
  OpcoesModelo opcoes;
  modelos->GetOpcoes(modelo, opcoes);
  OptionBox* caixas[] = {&caixa0, &caixa1, &caixa2};
  // Starts from one combination without a choice and multiplies it box by box: lists of 2 and 3
  // items give 3 x 4 = 12.
  std::vector<Opcoes> todas{{-1, -1, -1}};
  for (std::size_t k = 0; k < 3; ++k) {
    // Cleared even when the model lacks this box, so that no items of an earlier model remain.
    caixas[k]->Limpa();
    if (!opcoes.temOpcao[k]) continue;
    caixas[k]->AdicionaItens(opcoes.opcoes[k]);
    std::vector<Opcoes> mais;
    for (const Opcoes& o : todas) {
      for (int i = -1; i < opcoes.opcoes[k].size(); ++i) {
        Opcoes n = o;
        n[k] = i;
        mais.push_back(n);
      }
    }
    todas = mais;
  }
  return todas;
}

void CopiaFixture::Seleciona(const Opcoes& o) {
  caixa0.SetIndice(o[0]);
  caixa1.SetIndice(o[1]);
  caixa2.SetIndice(o[2]);
}
