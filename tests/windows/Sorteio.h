#pragma once
// Option selections and values drawn inside a grid row's limits, for the
// property tests.
#include <QString>

#include <optional>
#include <random>
#include <vector>

#include "grid/ManipulaControles.h"

struct Funcao;
class Modelos;

namespace windowtest {

// Every selection of the option boxes the model has, none (-1) included.
std::vector<Opcoes> TodasAsSelecoes(const Modelos& modelos, int modelo);

// A value between the row's limits at the row's decimals, anywhere from one
// limit to the other, the limits themselves often; nothing when the limits
// hold no value.
std::optional<double> ValorSorteado(const Funcao& f, std::mt19937& aleatorio);

// The text the row shows for a value: its own text for the value once it is
// its default.
QString TextoDoValor(Funcao& f, double valor);

// Both at once; empty when the limits hold no value.
QString TextoSorteado(Funcao& f, std::mt19937& aleatorio);

}  // namespace windowtest
