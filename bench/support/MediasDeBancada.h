#pragma once
// The mean times of a benchmark program's cases, for the ratios it prints
// after its table.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

// Keeps the mean real and CPU time of each case run with repetitions, by its
// name ("Caso" or "Caso/argument").
class MediasDeBancada : public benchmark::ConsoleReporter {
 public:
  struct Media {
    double real;
    double cpu;
  };

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "mean") continue;
      std::string nome = run.run_name.function_name;
      if (!run.run_name.args.empty()) nome += "/" + run.run_name.args;
      medias[nome] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
    }
  }

  // Each case's mean at `muitas` recipes over the same at `poucas`.
  void ImprimeEscala(std::initializer_list<const char*> casos, int poucas, int muitas) const {
    for (const char* caso : casos) {
      const auto menor = medias.find(std::string(caso) + "/" + std::to_string(poucas));
      const auto maior = medias.find(std::string(caso) + "/" + std::to_string(muitas));
      if (menor == medias.end() || maior == medias.end()) continue;
      std::printf("%s: %d / %d recipes = %.2f (time), %.2f (CPU)\n", caso, muitas, poucas,
                  maior->second.real / menor->second.real, maior->second.cpu / menor->second.cpu);
    }
  }

  std::map<std::string, Media> medias;
};
