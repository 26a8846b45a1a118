/*
 * Converts cell texts with the catalogue's parsers: the strict forms raise ErroConversao where the
 * tolerant ones give nothing or 0. EscaladoTruncado uses its parser only as a check and builds the
 * result from the characters, so no binary fraction can shift a digit.
 */
#include "grid/TextoGrade.h"

#include "catalogue/Funcao.h"
#include "catalogue/TextoValor.h"

namespace grid {

namespace {

[[noreturn]] void NaoEhNumero(const QString& texto) {
  throw ErroConversao(ErroConversao::Tipo::Numero, texto);
}

}  // namespace

std::optional<std::int64_t> EscaladoTruncado(const QString& texto, int casas) {
  if (casas < 0 || !catalogue::NumeroCompleto(texto)) return std::nullopt;
  const QString t = texto.trimmed();
  const bool negativo = t.startsWith('-');
  const int ponto = t.indexOf('.');
  // The sign is kept apart, so "-0.5" with one place gathers 5 and ends as -5, although its whole
  // part is 0.
  const QString inteira = t.mid(negativo ? 1 : 0, ponto < 0 ? -1 : ponto - (negativo ? 1 : 0));
  const QString fracao = ponto < 0 ? QString() : t.mid(ponto + 1);
  std::int64_t valor = 0;
  const auto acrescenta = [&valor](int digito) {
    return !__builtin_mul_overflow(valor, 10, &valor) && !__builtin_add_overflow(valor, digito, &valor);
  };
  for (QChar c : inteira) {
    if (!acrescenta(c.digitValue())) return std::nullopt;
  }
  // Missing places count as 0 and extra ones are dropped: with two places "2.3" gives 230 and
  // "2.399" gives 239.
  for (int i = 0; i < casas; ++i) {
    if (!acrescenta(i < fracao.size() ? fracao[i].digitValue() : 0)) return std::nullopt;
  }
  return negativo ? -valor : valor;
}

std::int64_t EscaladoEstrito(const QString& texto, int casas) {
  const auto valor = EscaladoTruncado(texto, casas);
  // A number too large for 64 bits ends here too, with the same error.
  if (!valor) NaoEhNumero(texto);
  return *valor;
}

double NumeroEstrito(const QString& texto) {
  const auto valor = catalogue::NumeroCompleto(texto);
  if (!valor) NaoEhNumero(texto);
  return *valor;
}

long InteiroTolerante(const QString& texto) {
  return catalogue::InteiroCompleto(texto).value_or(0);
}

std::int64_t InteiroEstrito(const QString& texto) {
  const auto valor = catalogue::InteiroCompleto(texto);
  if (!valor) throw ErroConversao(ErroConversao::Tipo::Inteiro, texto);
  return *valor;
}

std::int64_t MinutosDoTexto(const QString& texto) {
  const QString t = texto.trimmed();
  // The minus is taken off before the conversion and put on the result, so "-01:30" gives -90.
  if (t.startsWith('-') && t.contains(QLatin1Char(':')))
    return -static_cast<std::int64_t>(HoraParaMinutos(t.mid(1).toStdString()));
  return HoraParaMinutos(t.toStdString());
}

}  // namespace grid
