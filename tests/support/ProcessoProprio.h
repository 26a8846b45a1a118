#pragma once
#include <QStringList>

#include <optional>

// A step of a test that runs as another program would: in a process of its
// own, started anew from this test program. A process forked from one
// whose threads run (the windows', a file check's, the sanitizer's) may
// stop in a lock that one of them held at the fork, and never end.
using PassoProprio = int (*)(const QStringList& argumentos);

// Registers `passo` under `nome` (at the start of the program, before main).
bool RegistraPassoProprio(const char* nome, PassoProprio passo);

// Runs the step `nome` with `argumentos` in a new process of this program,
// waiting for its end: its exit code, -1 where it could not start or did not
// exit by itself.
int RodaEmProcessoProprio(const char* nome, const QStringList& argumentos);

// In main, first of all: where this process was started for a step, runs it
// and answers its exit code.
std::optional<int> PassoPedido(int argc, char** argv);
