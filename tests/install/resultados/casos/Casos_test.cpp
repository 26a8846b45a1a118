// One case of each outcome, in the order the parts take them one by one.
#include <gtest/gtest.h>

TEST(Casos, Passa) {}

TEST(Casos, Pula) { GTEST_SKIP() << "a right this machine does not give"; }

TEST(Casos, Falha) { ADD_FAILURE() << "a fault"; }

// As a case that fails shows what a program it started printed.
TEST(Casos, FalhaMostrandoOutroPrograma) { ADD_FAILURE() << "[  SKIPPED ] Outro.Caso (0 ms)"; }
