#pragma once
#include <QString>
#include <cstdint>

// Pads text with fill in front of it (left) or behind it until it is width
// characters long; a longer text comes back unchanged.
QString PreencheTexto(const QString& text, int width, bool left, QChar fill);

// The decimal text of value ("-" in front when negative), padded as above;
// the sign is padded like a digit (-5 in width 4 with "0" gives "00-5").
QString PreencheNumero(std::int32_t value, int width, bool left, QChar fill);
