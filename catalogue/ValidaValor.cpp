// Whether a value text may stand in the value column of one row of the
// parameter grid.
#include <QAbstractItemModel>

#include <cmath>

#include "catalogue/Funcao.h"
#include "catalogue/Modelos.h"
#include "catalogue/TextoValor.h"

namespace {

constexpr int kColunaMinimo = 2;
constexpr int kColunaMaximo = 3;
constexpr int kColunaValor = 5;
constexpr QChar kSeparadorHora = QLatin1Char(':');

using namespace formato;

QString Celula(const QAbstractItemModel& grid, int linha, int coluna) {
  return grid.index(linha, coluna).data().toString();
}

bool FormatoHoraMinuto(std::uint8_t formato) {
  return formato == kHoraMinuto99 || formato == kMinutoSegundo || formato == kMinutoCentesimo;
}

[[noreturn]] void ValorInvalido() {
  throw ErroConversao(ErroConversao::Tipo::Invalido, {});
}

[[noreturn]] void NaoEhNumero(const QString& texto) {
  throw ErroConversao(ErroConversao::Tipo::Numero, texto);
}

[[noreturn]] void NaoEhHora(const QString& texto) {
  throw ErroConversao(ErroConversao::Tipo::Hora, texto);
}

// The limit texts are the grid's own: times in minutes, four-digit times as
// one number ("99:59" is 9959), else the leading number of the text.
double Limite(std::uint8_t formato, const QString& texto) {
  if (formato == kHoraDoDia || formato == kHoras) return HoraParaMinutos(texto.toStdString());
  if (!FormatoHoraMinuto(formato)) return catalogue::NumeroInicial(texto);
  if (const auto partes = catalogue::HoraCompleta(texto))
    return static_cast<double>(partes->alta * 100 + partes->baixa);
  if (const auto inteiro = catalogue::InteiroCompleto(texto)) return static_cast<double>(*inteiro);
  NaoEhNumero(texto);
}

// Hours and minutes (or minutes and seconds) within their bounds, as one number
// or in minutes; a text that is no time raises. Hours without a limit also
// take a bare number of minutes ("90" is 01:30). The four-digit formats want
// two digits after the separator: read as one number, "12:1" would be 01:21.
double ValorHora(std::uint8_t formato, const QString& texto) {
  if (formato == kHoras && !texto.contains(kSeparadorHora)) {
    const auto minutos = catalogue::InteiroCompleto(texto);
    if (!minutos) NaoEhHora(texto);
    return static_cast<double>(*minutos);
  }
  const auto partes =
      FormatoHoraMinuto(formato) ? catalogue::HoraQuatroDigitos(texto) : catalogue::HoraCompleta(texto);
  if (!partes) {
    if (formato == kHoraMinuto99 || formato == kMinutoCentesimo) NaoEhNumero(texto);
    NaoEhHora(texto);
  }
  const long a = partes->alta;
  const long b = partes->baixa;
  switch (formato) {
    case kHoraDoDia:
      if (a > 23 || b > 59) NaoEhHora(texto);
      return static_cast<double>(a * 60 + b);
    case kHoras:
      if (b > 59) NaoEhHora(texto);
      return static_cast<double>(a * 60 + b);
    case kHoraMinuto99:
      if (a > 99 || b > 59) ValorInvalido();
      break;
    case kMinutoSegundo:
      if (a > 59 || b > 59) NaoEhHora(texto);
      break;
    default:
      if (a > 59 || b > 99) ValorInvalido();
      break;
  }
  return static_cast<double>(a * 100 + b);
}

double Valor(std::uint8_t formato, const QString& valor) {
  if (formato == kHoraDoDia || formato == kHoras || FormatoHoraMinuto(formato)) {
    return ValorHora(formato, QString(valor).replace(QLatin1Char('.'), kSeparadorHora));
  }
  const auto numero = catalogue::NumeroCompleto(valor);
  if (!numero) NaoEhNumero(valor);
  return *numero;
}

struct Limites {
  double minimo;
  double maximo;
  bool Contem(double v) const { return v >= minimo && v <= maximo; }
};

Limites LeLimites(const QAbstractItemModel& grid, int linha, std::uint8_t formato) {
  if (formato == kLigaDesliga) return {0, 1};
  return {Limite(formato, Celula(grid, linha, kColunaMinimo)),
          Limite(formato, Celula(grid, linha, kColunaMaximo))};
}

// Model code 46: rows 9 and 10 must stay more than 3 apart unless the other is
// 0. A neighbour that is no integer reads as 0, so an entry never fails on a
// cell it does not edit.
bool ConflitaComVizinho(const QAbstractItemModel& grid, int linha, double valor) {
  if (linha != 9 && linha != 10) return false;
  const long vizinho =
      catalogue::InteiroCompleto(Celula(grid, linha == 9 ? 10 : 9, kColunaValor)).value_or(0);
  const double v = static_cast<double>(vizinho);
  return vizinho != 0 && (valor == v || valor == v + 3 || valor == v - 3);
}

bool ValorProibidoQm101log(int linha, double valor) {
  if (linha != 26 && linha != 28 && linha != 30) return false;
  const double t = std::trunc(valor);
  return t == 5 || t == 7 || t == 9 || t == 10 || t == 11;
}

// Rows that the firmware version of the recipe leaves out of the entry.
bool LinhaForaDaVersao(int modelo, int linha, int versao) {
  switch (modelo) {
    case 84:
      return (linha == 29 && versao == 1) || (linha == 33 && versao >= 3);
    case 85:
      return (linha == 27 && versao == 1) || (linha == 29 && versao >= 3);
    case 86:
      return linha == 30;
    case 90:
      return (linha == 19 && versao == 1) || (linha == 20 && versao == 2) || (linha == 17 && versao == 4);
    default:
      return false;
  }
}

}  // namespace

bool Modelos::ValidaValor(const QAbstractItemModel& grid, int linha, int versao, std::uint8_t tipoValidacao,
                          const QString& valor, int modelo, const QString& titulo, bool preGravacao) const {
  const Limites limites = LeLimites(grid, linha, tipoValidacao);
  if (modelo == 39 && Celula(grid, linha, kColunaValor) == QLatin1String("6969")) return true;
  // Rows of 62 that take no entry are not checked before a save: refusing
  // them would refuse every save of the model.
  if (modelo == 62 && !LinhaEditavel(linha)) return preGravacao;
  double v = Valor(tipoValidacao, valor);
  const auto recusa = [this, &titulo](const char* chave) {
    MostraAviso(Traduz(chave), titulo);
    return false;
  };
  if (modelo == 13 && v > std::trunc(v)) return recusa("VALOR_INTEIRO");
  if (modelo == 46 && v != 0 && (!limites.Contem(v) || ConflitaComVizinho(grid, linha, v))) {
    return recusa("VALOR_FORA_LIMITES");
  }
  if (modelo == 28 && linha == 2 && std::fmod(std::trunc(v), 5.0) != 0) return recusa("VALOR_NAO_MULTIPLO");
  if (modelo == 72 && ValorProibidoQm101log(linha, v)) return recusa("QM101_VALOR_NAO_PERMITIDO");
  if (modelo == 72 && (linha == 27 || linha == 29 || linha == 31)) v = std::trunc(v / 10) * 10;
  if (!preGravacao && LinhaForaDaVersao(modelo, linha, versao)) return false;
  if (!limites.Contem(v)) return recusa("VALOR_FORA_LIMITES");
  return true;
}
