#pragma once
#include <QString>

#include <optional>
#include <stdexcept>

// A text of the parameter grid that is no number or time of its row's format.
class ErroConversao : public std::runtime_error {
 public:
  explicit ErroConversao(const QString& texto) : std::runtime_error(texto.toStdString()) {}
  QString Texto() const { return QString::fromStdString(what()); }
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

}  // namespace catalogue
