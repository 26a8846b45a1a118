#pragma once
#include <QByteArray>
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

// A step started as RodaEmProcessoProprio starts it that runs alongside
// the test, which talks with it in lines: the step reads the test's on its
// standard input and writes its own on its standard output.
class PassoEmCurso {
 public:
  PassoEmCurso(const char* nome, const QStringList& argumentos);
  // Closes the step's input and waits for its end.
  ~PassoEmCurso();
  PassoEmCurso(const PassoEmCurso&) = delete;
  PassoEmCurso& operator=(const PassoEmCurso&) = delete;

  // A line to the step; false where it could not be written.
  bool Diz(const QByteArray& linha);
  // Waits for the step's next line, answered without its end; empty once
  // the step closed its output.
  QByteArray Ouve();
  // Closes the step's input and waits for its end: its exit code, -1 where
  // it did not start or did not exit by itself.
  int Fim();

 private:
  int pid = -1;
  int entrada = -1;
  int saida = -1;
  QByteArray lido;
  int codigo = -1;
};

// In main, first of all: where this process was started for a step, runs it
// and answers its exit code.
std::optional<int> PassoPedido(int argc, char** argv);
