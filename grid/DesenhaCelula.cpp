// Which rows a model draws as not applicable under its options or a mode
// value, and two record changes of the dependent-limit rules.
#include <algorithm>
#include <array>
#include <climits>

#include "catalogue/Funcao.h"
#include "catalogue/Modelos.h"
#include "grid/ManipulaControles.h"
#include "grid/StringGridModel.h"
#include "grid/TextoGrade.h"

namespace {

constexpr int kMarcador39 = 6969;

enum class Teste : std::uint8_t { Sempre, Igual, Maior };

// Rows painted when option box `caixa` passes the test against `valor`
// (-1, no selection, is neither equal to nor greater than 0).
struct LinhasPorOpcao {
  int modelo;
  int caixa;
  Teste teste;
  int valor;
  std::array<int, 9> linhas;  // 0 ends the list
};

// clang-format off
constexpr LinhasPorOpcao kLinhasPorOpcao[] = {
    {84, 1, Teste::Igual, 0, {29}},
    {84, 1, Teste::Maior, 0, {33}},
    {85, 1, Teste::Igual, 0, {27}},
    {85, 1, Teste::Maior, 0, {29}},
    {86, 0, Teste::Sempre, 0, {30}},
    {90, 1, Teste::Igual, 0, {19}},
    {90, 1, Teste::Igual, 1, {20}},
    {90, 1, Teste::Igual, 3, {17}},
    {116, 0, Teste::Sempre, 0, {1, 3, 4, 5, 12, 13, 73, 80, 81}},
    {116, 1, Teste::Igual, 0, {82}},
};
// clang-format on

bool Passa(const LinhasPorOpcao& l, const Opcoes& opcoes) {
  const int opcao = opcoes[static_cast<std::size_t>(l.caixa)];
  switch (l.teste) {
    case Teste::Sempre:
      return true;
    case Teste::Igual:
      return opcao == l.valor;
    case Teste::Maior:
      return opcao > l.valor;
  }
  return false;
}

bool InaplicavelPorOpcao(int modelo, const Opcoes& opcoes, int linha) {
  return std::any_of(std::begin(kLinhasPorOpcao), std::end(kLinhasPorOpcao), [&](const LinhasPorOpcao& l) {
    return l.modelo == modelo && Passa(l, opcoes) &&
           std::find(l.linhas.begin(), l.linhas.end(), linha) != l.linhas.end();
  });
}

// Code 75: the rows of the two modes not chosen in the VALOR of row 1, by
// whether option 0 is 0.
struct Faixa {
  int de;
  int ate;
};
constexpr int kAoFim = INT_MAX;

struct Modo75 {
  bool opcao0Zero;
  int modo;
  std::array<Faixa, 3> faixas;  // {0, 0} ends the list
};

// clang-format off
constexpr Modo75 kModos75[] = {
    {true, 0, {{{13, 31}, {33, kAoFim}}}},
    {true, 1, {{{2, 12}, {21, kAoFim}}}},
    {true, 2, {{{2, 20}, {32, 32}, {34, kAoFim}}}},
    {false, 0, {{{13, 33}, {35, kAoFim}}}},
    {false, 1, {{{2, 12}, {23, kAoFim}}}},
    {false, 2, {{{2, 22}, {34, 34}, {36, kAoFim}}}},
};
// clang-format on

bool InaplicavelQm148(const Opcoes& opcoes, const StringGridModel& grade, int linha) {
  if (linha < 2) return false;
  const long modo = grid::InteiroTolerante(grade.Cell(StringGridModel::kColunaValor, 1));
  for (const Modo75& m : kModos75) {
    if (m.opcao0Zero != (opcoes[0] == 0) || m.modo != modo) continue;
    return std::any_of(m.faixas.begin(), m.faixas.end(),
                       [linha](const Faixa& f) { return f.de > 0 && linha >= f.de && linha <= f.ate; });
  }
  return false;
}

// The time bases of a record: value kind and maximum.
struct BaseTempo {
  std::uint8_t tipoValor;
  double maximo;
};
constexpr BaseTempo kBasesTempo[] = {{18, 5999.0}, {17, 5959.0}, {16, 9959.0}};

// Full scale of the pressure transducer ranges 1 to 5, psi and bar.
struct Escala {
  double psi;
  double bar;
};
constexpr Escala kEscalas[] = {{100, 6.9}, {200, 13.8}, {300, 20.7}, {400, 27.6}, {500, 34.4}};
constexpr double kEscalaForaDaFaixa = 500;

}  // namespace

AspectoCelula AspectoDaCelula(int modelo, const Opcoes& opcoes, const StringGridModel& grade, int coluna,
                              int linha) {
  if (linha <= 0) return AspectoCelula::Normal;
  bool inaplicavel = false;
  switch (modelo) {
    case 39:
      if (grade.Cell(StringGridModel::kColunaValor, linha) != QString::number(kMarcador39))
        return AspectoCelula::Normal;
      return coluna == StringGridModel::kColunaValor ? AspectoCelula::Marcador : AspectoCelula::Inaplicavel;
    case 62:
      inaplicavel = !Modelos::LinhaEditavel(linha);
      break;
    case 75:
      inaplicavel = InaplicavelQm148(opcoes, grade, linha);
      break;
    default:
      inaplicavel = InaplicavelPorOpcao(modelo, opcoes, linha);
      break;
  }
  return inaplicavel ? AspectoCelula::Inaplicavel : AspectoCelula::Normal;
}

AspectoCelula ManipulaControles::DesenhaCelula(int coluna, int modelo, int linha) const {
  return AspectoDaCelula(modelo, OpcoesAtuais(), *grade, coluna, linha);
}

void ManipulaControles::AjustaBaseTempo(int indice, Funcao* funcao, int linha) {
  if (funcao == nullptr) return;
  if (indice >= 0 && indice < static_cast<int>(std::size(kBasesTempo))) {
    const BaseTempo& base = kBasesTempo[indice];
    funcao->tipoValor = base.tipoValor;
    funcao->SetMaximo(base.maximo);
  }
  PreencheLinha(grade, funcao, linha);
}

QString ManipulaControles::FundoEscala(int faixa, int unidade) const {
  double valor = kEscalaForaDaFaixa;
  if (faixa >= 1 && faixa <= static_cast<int>(std::size(kEscalas))) {
    const Escala& e = kEscalas[faixa - 1];
    valor = unidade == 0 ? e.psi : e.bar;
  }
  return QString::fromStdString(FormataNumero(valor, Opcao(0) == 1 ? 1 : 0));
}
