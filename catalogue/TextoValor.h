#pragma once
#include <QString>

#include <optional>
#include <stdexcept>

// A text of the parameter grid that is no number or time of its row's format.
// what() says it in English; Texto() in the program's language.
class ErroConversao : public std::runtime_error {
 public:
  enum class Tipo { Numero, Inteiro, Hora, ForaDaFaixa, Invalido };
  ErroConversao(Tipo tipo, const QString& valor);
  QString Texto() const;
  // 1 Portuguese, 2 English, 3 Spanish, 4 French.
  QString Texto(int idioma) const;

 private:
  Tipo tipo_;
  QString valor_;
};

namespace catalogue {

// Hours (or minutes) and minutes (or seconds) of a time text "h:m".
struct PartesHora {
  long alta;
  long baixa;
};

// A whole decimal number, '.' as separator, blanks around it allowed: "-1.5",
// "3", ".5". Anything else ("5-", "1:30", "1e3", "") gives nothing.
std::optional<double> NumeroCompleto(const QString& texto);
// A whole integer in the same form.
std::optional<long> InteiroCompleto(const QString& texto);
// The leading decimal number of a text, 0 when it has none ("12 s" gives 12).
double NumeroInicial(const QString& texto);
// Digits, one time separator, one or two digits: "12:30", "0:5".
std::optional<PartesHora> HoraCompleta(const QString& texto);
// A time of the four-digit formats: digits, one time separator, exactly two
// digits. "12:1" is no such time: it could mean 12:01 or 12:10.
std::optional<PartesHora> HoraQuatroDigitos(const QString& texto);

}  // namespace catalogue
