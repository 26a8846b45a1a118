#pragma once
#include <climits>

#include "recipedb/ClManipulaDadosRec.h"

// Every generation of a recipe table, in the order of the recipe image: its
// suffix (record DadosRec_<sufixo>, members Salva_/Carrega_<sufixo> and image
// member <sufixo>), the highest firmware version it holds and the model codes
// it serves. A model split by firmware version lists its first generation
// first; a recipe belongs to the first row of its code whose highest version
// is not below the recipe's version.
// clang-format off
#define NEXILO_VARIANTES(X)                                                                          \
  X(S, qm101plus, kQualquerVersao, 2) X(N, qm102, kQualquerVersao, 3) X(N, qm103, kQualquerVersao, 5)         \
  X(N, qm101clock, kQualquerVersao, 6) X(N, qm104, kQualquerVersao, 8) X(N, qm105, kQualquerVersao, 10, 11, 20, 21) \
  X(N, qm106, kQualquerVersao, 12, 13) X(N, qm109, kQualquerVersao, 16) X(N, qm108, kQualquerVersao, 15)      \
  X(N, qm107plus, kQualquerVersao, 14) X(N, qm110, kQualquerVersao, 17) X(N, qm111, kQualquerVersao, 18)      \
  X(N, qm108v2, kQualquerVersao, 19) X(N, damparo2, kQualquerVersao, 23) X(N, trifasico, kQualquerVersao, 24) \
  X(N, qm113, kQualquerVersao, 25) X(N, qm114, kQualquerVersao, 26) X(N, qm115, kQualquerVersao, 27)          \
  X(N, qm116, kQualquerVersao, 28) X(N, qm117, kQualquerVersao, 29) X(N, qm118log, kQualquerVersao, 30)       \
  X(N, qm119, kQualquerVersao, 31) X(N, qm120, kQualquerVersao, 32) X(N, qm112V2, kQualquerVersao, 33)        \
  X(N, damparo4, kQualquerVersao, 34) X(N, qm108v3, kQualquerVersao, 35, 42) X(N, qm121, kQualquerVersao, 37) \
  X(N, qm124, kQualquerVersao, 41) X(N, qm122, kQualquerVersao, 39) X(N, qm123, kQualquerVersao, 40)          \
  X(N, qm131, kQualquerVersao, 49) X(N, qm502, kQualquerVersao, 43) X(N, qm106v4, kQualquerVersao, 44)        \
  X(N, qm127, kQualquerVersao, 45) X(N, qm138, kQualquerVersao, 61) X(N, qm128, kQualquerVersao, 46)          \
  X(N, qm129, kQualquerVersao, 47) X(N, qm130, kQualquerVersao, 48) X(N, qm132, kQualquerVersao, 51)          \
  X(N, qm106log, kQualquerVersao, 52) X(N, qm103super, kQualquerVersao, 36, 60)                            \
  X(N, qm133log, kQualquerVersao, 54) X(N, damparo4v3, kQualquerVersao, 55) X(N, qm134, kQualquerVersao, 56)  \
  X(N, qm135, kQualquerVersao, 57) X(N, qm136, kQualquerVersao, 58) X(N, qm121V2, kQualquerVersao, 59)        \
  X(N, qm139, kQualquerVersao, 62) X(N, qm140, kQualquerVersao, 63) X(N, qm141, kQualquerVersao, 64)          \
  X(N, qm112V3, kQualquerVersao, 65) X(N, qm142power, kQualquerVersao, 66) X(N, qm502v4, kQualquerVersao, 67) \
  X(N, qm144, kQualquerVersao, 68) X(N, qm145, kQualquerVersao, 69)                                        \
  X(N, qm146_VersaoAte2, 2, 71) X(N, qm146_VersaoAcima2, kQualquerVersao, 71)                              \
  X(N, qm101log, kQualquerVersao, 72)                                                                   \
  X(N, qm140log_VersaoAte9, 9, 73) X(N, qm140log_VersaoAcima9, kQualquerVersao, 73)                        \
  X(N, qm147, kQualquerVersao, 74) X(N, qm164, kQualquerVersao, 98)                                        \
  X(N, qm148, 3, 75) X(N, qm148v4, kQualquerVersao, 75)                                                    \
  X(N, qm149, kQualquerVersao, 76) X(N, qm150, kQualquerVersao, 77) X(N, qm151, kQualquerVersao, 78)          \
  X(N, qm152, kQualquerVersao, 79) X(N, qm153, 7, 80) X(N, qm153v8, kQualquerVersao, 80)                      \
  X(N, qm154, kQualquerVersao, 81) X(N, qm151log, kQualquerVersao, 82) X(N, qm125, kQualquerVersao, 83)       \
  X(N, qm158, kQualquerVersao, 87) X(N, qm159, kQualquerVersao, 88, 89) X(N, qm161, kQualquerVersao, 91)      \
  X(N, qm162, kQualquerVersao, 94) X(N, qm163, kQualquerVersao, 97) X(N, qm165, kQualquerVersao, 100)         \
  X(N, qm166, kQualquerVersao, 101) X(N, qm167, kQualquerVersao, 105) X(N, qm168_v2, kQualquerVersao, 109)    \
  X(N, qm155, 1, 84) X(N, qm155v4, kQualquerVersao, 84) X(N, qm156, 1, 85) X(N, qm156v3, kQualquerVersao, 85)    \
  X(N, qm157, kQualquerVersao, 86) X(N, qm160, 3, 90) X(N, qm160_v4, kQualquerVersao, 90)                     \
  X(N, qm165_eco, kQualquerVersao, 106) X(N, qm166_eco, kQualquerVersao, 107) X(N, qm169, kQualquerVersao, 111) \
  X(N, qm169log, 3, 113) X(N, qm169logv4, kQualquerVersao, 113) X(N, qm170, kQualquerVersao, 116)             \
  X(N, qm171_v1, kQualquerVersao, 117) X(N, qm172, kQualquerVersao, 118)
// clang-format on

inline constexpr int kQualquerVersao = INT_MAX;

// The in-memory image of one recipe of any model: one block per generation of
// a recipe table, each a record of that table, zero when the image is made.
struct ImagemReceita {
#define NEXILO_MEMBRO_IMAGEM_S(sufixo) DadosRec_##sufixo sufixo{};
#define NEXILO_MEMBRO_IMAGEM_N(sufixo)
#define NEXILO_MEMBRO_IMAGEM(pronto, sufixo, ...) NEXILO_MEMBRO_IMAGEM_##pronto(sufixo)
  NEXILO_VARIANTES(NEXILO_MEMBRO_IMAGEM)
#undef NEXILO_MEMBRO_IMAGEM
};
