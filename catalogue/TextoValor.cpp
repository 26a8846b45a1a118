/*
 * Reads numbers and times out of grid texts and words the error for texts that are neither. The
 * parsers trim the text, check its form and only then convert it; they report failure as an empty
 * optional and leave raising ErroConversao to the caller. The exception keeps its kind and the
 * text, so Texto can word it in the language of the moment while what() stays English.
 */
#include "catalogue/TextoValor.h"

#include <charconv>
#include <iterator>
#include <string>

#include "frame/Language.h"
#include "frame/TdmGlobal.h"

namespace {

// clang-format off
const LinhaTraducao kTextosConversao[] = {
    {"Numero", "'%1' não é um número válido", "'%1' is not a valid number", "'%1' no es un número válido",
     "'%1' n'est pas un nombre valide"},
    {"Inteiro", "'%1' não é um número inteiro válido", "'%1' is not a valid integer value",
     "'%1' no es un número entero válido", "'%1' n'est pas un nombre entier valide"},
    {"Hora", "'%1' não é uma hora válida", "'%1' is not a valid time", "'%1' no es una hora válida",
     "'%1' n'est pas une heure valide"},
    {"ForaDaFaixa", "'%1' está fora da faixa", "'%1' is out of range", "'%1' está fuera del rango",
     "'%1' est hors limites"},
    {"Invalido", "Valor inválido", "Invalid value", "Valor no válido", "Valeur non valide"},
};
// clang-format on

constexpr int kIngles = 2;

QString TextoConversao(ErroConversao::Tipo tipo, const QString& valor, int idioma) {
  // The kind is the row index, so the enumerators and the rows of kTextosConversao must keep the
  // same order.
  const LinhaTraducao& linha = kTextosConversao[static_cast<int>(tipo)];
  const QString modelo = QString::fromUtf8(linha.Coluna(IdiomaValido(idioma)));
  return tipo == ErroConversao::Tipo::Invalido ? modelo : modelo.arg(valor);
}

}  // namespace

ErroConversao::ErroConversao(Tipo tipo, const QString& valor)
    : std::runtime_error(TextoConversao(tipo, valor, kIngles).toStdString()), tipo_(tipo), valor_(valor) {}

QString ErroConversao::Texto() const {
  // Portuguese when there is no global data module to ask.
  return Texto(dmGlobal != nullptr ? dmGlobal->idioma : 1);
}

QString ErroConversao::Texto(int idioma) const {
  return TextoConversao(tipo_, valor_, idioma);
}

namespace catalogue {

namespace {

// An empty range counts as digits, so callers check separately that there is one.
bool Digitos(const std::string& s, std::size_t inicio, std::size_t fim) {
  for (std::size_t i = inicio; i < fim; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
  }
  return true;
}

// "-"? digits ("." digits?)? or "-"? "." digits
bool FormaDecimal(const std::string& s) {
  const std::size_t inicio = !s.empty() && s[0] == '-' ? 1 : 0;
  const std::size_t ponto = s.find('.', inicio);
  const std::size_t fimInteiro = ponto == std::string::npos ? s.size() : ponto;
  const bool temInteiro = fimInteiro > inicio;
  const bool temFracao = ponto != std::string::npos && ponto + 1 < s.size();
  // At least one side of the point needs a digit, which refuses "-" and "." but lets "5." through.
  // The digit check also stops "1e3" and "inf", which from_chars would take for a double.
  return (temInteiro || temFracao) && Digitos(s, inicio, fimInteiro) &&
         (ponto == std::string::npos || Digitos(s, ponto + 1, s.size()));
}

template <class T>
std::optional<T> Converte(const std::string& s) {
  T valor{};
  const auto [fim, erro] = std::from_chars(s.data(), s.data() + s.size(), valor);
  // from_chars stops quietly at the first character it cannot use, hence the test for the end. A
  // number too large for the type gives nothing as well.
  if (erro != std::errc() || fim != s.data() + s.size()) return std::nullopt;
  return valor;
}

}  // namespace

std::optional<double> NumeroCompleto(const QString& texto) {
  const std::string s = texto.trimmed().toStdString();
  if (!FormaDecimal(s)) return std::nullopt;
  return Converte<double>(s);
}

std::optional<long> InteiroCompleto(const QString& texto) {
  const std::string s = texto.trimmed().toStdString();
  // The point is refused here because FormaDecimal accepts "5.".
  if (s.find('.') != std::string::npos || !FormaDecimal(s)) return std::nullopt;
  return Converte<long>(s);
}

// Cuts the text at the first character that cannot continue a number, a second point included:
// "12.5.3" gives 12.5. A leading '+' is dropped first, since FormaDecimal knows only '-'.
double NumeroInicial(const QString& texto) {
  std::string s = texto.trimmed().toStdString();
  if (!s.empty() && s[0] == '+') s.erase(0, 1);
  std::size_t fim = !s.empty() && s[0] == '-' ? 1 : 0;
  bool ponto = false;
  for (; fim < s.size(); ++fim) {
    const bool digito = s[fim] >= '0' && s[fim] <= '9';
    if (!digito && (s[fim] != '.' || ponto)) break;
    ponto = ponto || s[fim] == '.';
  }
  return NumeroCompleto(QString::fromStdString(s.substr(0, fim))).value_or(0.0);
}

std::optional<PartesHora> HoraCompleta(const QString& texto) {
  const std::string s = texto.trimmed().toStdString();
  const std::size_t sep = s.find(':');
  if (sep == std::string::npos || sep == 0 || s.size() - sep - 1 < 1 || s.size() - sep - 1 > 2)
    return std::nullopt;
  if (!Digitos(s, 0, sep) || !Digitos(s, sep + 1, s.size())) return std::nullopt;
  const auto alta = Converte<long>(s.substr(0, sep));
  const auto baixa = Converte<long>(s.substr(sep + 1));
  if (!alta || !baixa) return std::nullopt;
  return PartesHora{*alta, *baixa};
}

std::optional<PartesHora> HoraQuatroDigitos(const QString& texto) {
  const QString aparado = texto.trimmed();
  // The separator must be third from the end. A two-character text without one passes too, as -1
  // equals 2 - 3, and is then refused by HoraCompleta.
  if (aparado.indexOf(QLatin1Char(':')) != aparado.size() - 3) return std::nullopt;
  return HoraCompleta(aparado);
}

}  // namespace catalogue
