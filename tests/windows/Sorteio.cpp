/*
 * Enumerates option selections and draws values in whole steps of a row's last decimal, taking
 * their text from the row itself.
 */
#include "tests/windows/Sorteio.h"

#include <algorithm>
#include <cmath>

#include "catalogue/Funcao.h"
#include "catalogue/Modelos.h"

namespace windowtest {

std::vector<Opcoes> TodasAsSelecoes(const Modelos& modelos, int modelo) {
  OpcoesModelo lista;
  modelos.GetOpcoes(modelo, lista);
  std::vector<Opcoes> todas{{-1, -1, -1}};
  for (std::size_t k = 0; k < OpcoesModelo::kListas; ++k) {
    if (!lista.temOpcao[k]) continue;
    std::vector<Opcoes> mais;
    // Each list multiplies the selections by its size plus one, for -1: lists of 3 and 2 options
    // give 4 * 3 = 12.
    for (const Opcoes& o : todas) {
      for (int i = -1; i < static_cast<int>(lista.opcoes[k].size()); ++i) {
        Opcoes n = o;
        n[k] = i;
        mais.push_back(n);
      }
    }
    todas = std::move(mais);
  }
  return todas;
}

std::optional<double> ValorSorteado(const Funcao& f, std::mt19937& aleatorio) {
  const double escala = std::pow(10.0, f.GetDecimais());
  // The 1e-6 absorbs rounding: 0.07 * 100 comes out just above 7, and ceil alone would give 8,
  // losing the limit itself.
  const auto de = static_cast<long>(std::ceil(f.GetMinimo() * escala - 1e-6));
  const auto ate = static_cast<long>(std::floor(f.GetMaximo() * escala + 1e-6));
  if (ate < de) return std::nullopt;
  // The edges, where sign and scaling faults show, come up one draw in four.
  long sorteado = 0;
  switch (std::uniform_int_distribution<int>(0, 7)(aleatorio)) {
    case 0:
      sorteado = de;
      break;
    case 1:
      sorteado = ate;
      break;
    default:
      sorteado = std::uniform_int_distribution<long>(de, ate)(aleatorio);
      break;
  }
  return static_cast<double>(sorteado) / escala;
}

QString TextoDoValor(Funcao& f, double valor) {
  const double padrao = f.GetPadrao();
  f.SetPadrao(valor);
  const QString texto = QString::fromStdString(f.PadraoTexto());
  // PadraoTexto shows only the row's default, so the value is lent to it and the old default put
  // back; callers find the row unchanged.
  f.SetPadrao(padrao);
  return texto;
}

QString TextoSorteado(Funcao& f, std::mt19937& aleatorio) {
  const std::optional<double> valor = ValorSorteado(f, aleatorio);
  return valor ? TextoDoValor(f, *valor) : QString();
}

}  // namespace windowtest
