/*
 * Builds a model's grid as a user would, edits one cell, runs the dependent-limit rules and finds
 * which cells changed. Monta must come first, because it remembers the model code that Entra later
 * hands to the rules. ConfereCopias joins the steps: it takes the texts before and after an entry
 * and compares the changed cells with the expected ones.
 */
#include "tests/grid/RegrasFixture.h"

#include <algorithm>

#include "catalogue/Modelos.h"
#include "catalogue/OpcoesModelo.h"

// A negative option keeps whatever MostraOpcoes left selected. Only with semSelecao is it passed
// on to clear the box, and then only for options the model has.
void RegrasFixture::Monta(int modelo, Opcoes opcoes, bool semSelecao) {
  modelo_ = modelo;
  OpcoesModelo lista;
  modelos->GetOpcoes(modelo, lista);
  controles->MostraOpcoes(true, 3, rotulo, lista);
  OptionBox* caixas[] = {&caixa0, &caixa1, &caixa2};
  for (std::size_t k = 0; k < 3; ++k) {
    if (opcoes[k] >= 0 || (semSelecao && lista.temOpcao[k])) caixas[k]->SetIndice(opcoes[k]);
  }
  controles->MontaGrid(modelo, 0);
}

// Starts at row 1 to pass the header, which leaves 0 free to mean not found. The first match wins,
// and spaces around the code are ignored.
int RegrasFixture::LinhaDe(const char* codigo) const {
  for (int linha = 1; linha < grade.RowCount(); ++linha) {
    QString mostrado = grade.Cell(StringGridModel::kColunaFuncao, linha);
    if (mostrado == QString::fromUtf8(codigo) || mostrado.trimmed() == QString::fromUtf8(codigo).trimmed())
      return linha;
  }
  return 0;
}

// The row must be current before the rules run, since some of them act only for the row being
// edited.
bool RegrasFixture::Entra(int linha, const QString& valor) {
  grade.SetCell(StringGridModel::kColunaValor, linha, valor);
  grade.SetRow(linha);
  return controles->AjustaLimites(modelo_);
}

// Goes row by row, an order that Mudadas relies on to turn an index back into a column and a row.
QStringList RegrasFixture::Textos() const {
  QStringList textos;
  for (int l = 0; l < grade.RowCount(); ++l)
    for (int c = 0; c < StringGridModel::kColunas; ++c) textos << grade.Cell(c, l);
  return textos;
}

std::vector<Casa> RegrasFixture::Mudadas(const QStringList& antes, const QStringList& depois) const {
  std::vector<Casa> mudadas;
  for (int i = 0; i < std::min(antes.size(), depois.size()); ++i) {
    if (antes[i] != depois[i])
      mudadas.emplace_back(i % StringGridModel::kColunas, i / StringGridModel::kColunas);
  }
  return mudadas;
}

void RegrasFixture::ConfereCopias(const std::vector<CasoCopia>& casos) {
  const QString marca = QStringLiteral("77.7");
  for (const CasoCopia& caso : casos) {
    Monta(caso.modelo, caso.opcoes);
    const int linha = caso.origem.codigo != nullptr ? LinhaDe(caso.origem.codigo) : caso.origem.linha;
    SCOPED_TRACE(QStringLiteral("code %1, options %2 %3 %4, row %5")
                     .arg(caso.modelo)
                     .arg(caso.opcoes[0])
                     .arg(caso.opcoes[1])
                     .arg(caso.opcoes[2])
                     .arg(linha)
                     .toStdString());
    // This leaves only the helper, so the remaining cases are skipped while the calling test goes
    // on.
    ASSERT_GT(linha, 0);
    const QStringList antes = Textos();
    EXPECT_TRUE(Entra(linha, marca));
    std::vector<Casa> esperadas = caso.alvos;
    esperadas.push_back(Val(linha));
    std::sort(esperadas.begin(), esperadas.end());
    std::vector<Casa> mudadas = Mudadas(antes, Textos());
    std::sort(mudadas.begin(), mudadas.end());
    EXPECT_EQ(mudadas, esperadas);
    for (const Casa& c : caso.alvos) EXPECT_EQ(Texto(c), marca) << c.first << "," << c.second;
  }
}
