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
  X(qm101plus, kQualquerVersao, 2) X(qm102, kQualquerVersao, 3) X(qm103, kQualquerVersao, 5)         \
  X(qm101clock, kQualquerVersao, 6) X(qm104, kQualquerVersao, 8) X(qm105, kQualquerVersao, 10, 11, 20, 21) \
  X(qm106, kQualquerVersao, 12, 13) X(qm109, kQualquerVersao, 16) X(qm108, kQualquerVersao, 15)      \
  X(qm107plus, kQualquerVersao, 14) X(qm110, kQualquerVersao, 17) X(qm111, kQualquerVersao, 18)      \
  X(qm108v2, kQualquerVersao, 19) X(damparo2, kQualquerVersao, 23) X(trifasico, kQualquerVersao, 24) \
  X(qm113, kQualquerVersao, 25) X(qm114, kQualquerVersao, 26) X(qm115, kQualquerVersao, 27)          \
  X(qm116, kQualquerVersao, 28) X(qm117, kQualquerVersao, 29) X(qm118log, kQualquerVersao, 30)       \
  X(qm119, kQualquerVersao, 31) X(qm120, kQualquerVersao, 32) X(qm112V2, kQualquerVersao, 33)        \
  X(damparo4, kQualquerVersao, 34) X(qm108v3, kQualquerVersao, 35, 42) X(qm121, kQualquerVersao, 37) \
  X(qm124, kQualquerVersao, 41) X(qm122, kQualquerVersao, 39) X(qm123, kQualquerVersao, 40)          \
  X(qm131, kQualquerVersao, 49) X(qm502, kQualquerVersao, 43) X(qm106v4, kQualquerVersao, 44)        \
  X(qm127, kQualquerVersao, 45) X(qm138, kQualquerVersao, 61) X(qm128, kQualquerVersao, 46)          \
  X(qm129, kQualquerVersao, 47) X(qm130, kQualquerVersao, 48) X(qm132, kQualquerVersao, 51)          \
  X(qm106log, kQualquerVersao, 52) X(qm103super, kQualquerVersao, 36, 60)                            \
  X(qm133log, kQualquerVersao, 54) X(damparo4v3, kQualquerVersao, 55) X(qm134, kQualquerVersao, 56)  \
  X(qm135, kQualquerVersao, 57) X(qm136, kQualquerVersao, 58) X(qm121V2, kQualquerVersao, 59)        \
  X(qm139, kQualquerVersao, 62) X(qm140, kQualquerVersao, 63) X(qm141, kQualquerVersao, 64)          \
  X(qm112V3, kQualquerVersao, 65) X(qm142power, kQualquerVersao, 66) X(qm502v4, kQualquerVersao, 67) \
  X(qm144, kQualquerVersao, 68) X(qm145, kQualquerVersao, 69)                                        \
  X(qm146_VersaoAte2, 2, 71) X(qm146_VersaoAcima2, kQualquerVersao, 71)                              \
  X(qm101log, kQualquerVersao, 72)                                                                   \
  X(qm140log_VersaoAte9, 9, 73) X(qm140log_VersaoAcima9, kQualquerVersao, 73)                        \
  X(qm147, kQualquerVersao, 74) X(qm164, kQualquerVersao, 98)                                        \
  X(qm148, 3, 75) X(qm148v4, kQualquerVersao, 75)                                                    \
  X(qm149, kQualquerVersao, 76) X(qm150, kQualquerVersao, 77) X(qm151, kQualquerVersao, 78)          \
  X(qm152, kQualquerVersao, 79) X(qm153, 7, 80) X(qm153v8, kQualquerVersao, 80)                      \
  X(qm154, kQualquerVersao, 81) X(qm151log, kQualquerVersao, 82) X(qm125, kQualquerVersao, 83)       \
  X(qm158, kQualquerVersao, 87) X(qm159, kQualquerVersao, 88, 89) X(qm161, kQualquerVersao, 91)      \
  X(qm162, kQualquerVersao, 94) X(qm163, kQualquerVersao, 97) X(qm165, kQualquerVersao, 100)         \
  X(qm166, kQualquerVersao, 101) X(qm167, kQualquerVersao, 105) X(qm168_v2, kQualquerVersao, 109)    \
  X(qm155, 1, 84) X(qm155v4, kQualquerVersao, 84) X(qm156, 1, 85) X(qm156v3, kQualquerVersao, 85)    \
  X(qm157, kQualquerVersao, 86) X(qm160, 3, 90) X(qm160_v4, kQualquerVersao, 90)                     \
  X(qm165_eco, kQualquerVersao, 106) X(qm166_eco, kQualquerVersao, 107) X(qm169, kQualquerVersao, 111) \
  X(qm169log, 3, 113) X(qm169logv4, kQualquerVersao, 113) X(qm170, kQualquerVersao, 116)             \
  X(qm171_v1, kQualquerVersao, 117) X(qm172, kQualquerVersao, 118)
// clang-format on

inline constexpr int kQualquerVersao = INT_MAX;

// The in-memory image of one recipe of any model: one block per generation of
// a recipe table, each a record of that table, zero when the image is made.
struct ImagemReceita {
#define NEXILO_MEMBRO_IMAGEM(sufixo, ...) DadosRec_##sufixo sufixo{};
  NEXILO_VARIANTES(NEXILO_MEMBRO_IMAGEM)
#undef NEXILO_MEMBRO_IMAGEM
};
