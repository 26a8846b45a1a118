#pragma once
#include <QString>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/MulDiv.h"

class QObject;
class QTableView;

// A copy of whenTrue when the condition holds, else of whenFalse; the caller
// evaluates both.
template <typename T>
T IIF(bool condition, const T& whenTrue, const T& whenFalse) {
  return condition ? whenTrue : whenFalse;
}

// The application's title, the caption of its error boxes and crash reports;
// until it is set, the application's name. It is not Qt's display name, which
// window frames would append to every window's own caption.
QString TituloAplicacao();
void SetTituloAplicacao(const QString& titulo);

// A value of the running program's version ("FileVersion"); the empty text
// when the program lacks it.
QString LeInfoVersao(const QString& name);

// The high byte first, as the device sends its words: bits of high above the
// eighth are dropped.
std::uint16_t MontaWord(int high, std::uint8_t low);

// destination[n - 1 - i] := source[i]; the areas must not overlap.
std::uint8_t* InverteBytes(std::uint8_t* destination, const std::uint8_t* source, std::size_t n);

namespace detail {
QString formatPrintf(const char* format, ...);
}

// printf-style formatting of a (translated) format text. Numbers never follow
// the user's locale. Text arguments are passed as UTF-8 const char*.
template <typename... Args>
QString FormataTexto(const QString& format, Args... args) {
  static_assert(((std::is_arithmetic_v<Args> || std::is_same_v<Args, const char*>)&&...),
                "FormataTexto takes numbers and const char* texts");
  return detail::formatPrintf(format.toUtf8().constData(), args...);
}

using platform::MulDiv;

// Scales the fonts (and the heights the scaling rows name) of every widget
// that owner holds, from the last to the first, by num / den. With num and den
// both -1 the factor is the width of the screen's work area over 794.
void AjustaDpiControles(QObject* owner, int num, int den);

// Scales the grid's default row height and the width of each column.
void AjustaDpiGradeTexto(QTableView* grid, int num, int den);
