#pragma once
#include <QString>

#include <cstdint>
#include <optional>

// Number texts of the grid's cells, read exactly: '.' as the decimal
// separator whatever the locale, blanks around the number allowed.
namespace grid {

// The number times 10^casas, truncated toward zero, computed on the digits
// (2.3 with one place gives 23, never 22); nothing for a text that is no
// whole decimal number or does not fit 64 bits.
std::optional<std::int64_t> EscaladoTruncado(const QString& texto, int casas);
// The same; a text that is no number raises ErroConversao.
std::int64_t EscaladoEstrito(const QString& texto, int casas);
// The number; a text that is no number raises ErroConversao.
double NumeroEstrito(const QString& texto);
// An integer text, or 0 for anything else.
long InteiroTolerante(const QString& texto);
// An integer text; anything else raises ErroConversao.
std::int64_t InteiroEstrito(const QString& texto);
// The minutes of a time text ("hh:mm", or a plain number of minutes); a
// leading minus applies to the whole time.
std::int64_t MinutosDoTexto(const QString& texto);

}  // namespace grid
