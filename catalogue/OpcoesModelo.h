#pragma once
#include <QStringList>

#include <array>
#include <cstdint>

// A model's option lists (up to three combo boxes) with their default and
// selected entries; -1 in `selecionado` means none.
struct OpcoesModelo {
  static constexpr int kListas = 3;

  std::array<bool, kListas> temOpcao{};
  std::array<QStringList, kListas> opcoes;
  std::array<std::int32_t, kListas> padrao{};
  std::array<std::int32_t, kListas> selecionado{-1, -1, -1};
  // Lists of which one entry always holds (units, range, sensor, supply), as
  // opposed to versions and modes, which a recipe may leave unnamed.
  std::array<bool, kListas> sempreEscolhida{};

  // Back to no list at all, every selection -1.
  void Limpa() { *this = OpcoesModelo{}; }
};
