#pragma once
// What the exchange benchmarks of other files use of exchange_bench's program.
#include <QByteArray>

#include <map>
#include <string>

// Starts the program again on a database of these contents.
void ReiniciaPrograma(const QByteArray& conteudo);

// Prints the ratios of the benchmarks of growth, from the mean CPU time of
// each run by its name ("Caso/argument").
void ImprimeEscala(const std::map<std::string, double>& cpu);
