#pragma once
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "updater/Migracao.h"

class Language;

namespace updater {

// The command-line words that select migrations.
enum Palavra : unsigned { Nenhuma = 0, Ostrel = 1u << 0, Cliente = 1u << 1, Servidor = 1u << 2 };

// The first argument that equals "SERVER" or "CLIENT" (trimmed, any case)
// chooses the mode; without one the mode is server.
bool ModoCliente(const QStringList& argumentos);

// Every word that occurs anywhere in the arguments, in any case.
unsigned PalavrasSelecionadas(const QStringList& argumentos);

// The package key: "Lang" and "DbPath" are taken together, and only when "Lang"
// is an integer. A language outside 1 to 4 reads as 1.
struct ChavePacote {
  int idioma = 1;
  QString pastaBanco;
};
ChavePacote LeChavePacote();

// The folder whose databases are migrated first, ending in a separator.
QString PastaDados(bool cliente, const QString& pastaBanco);

// The numbered data databases to migrate, highest first: the scan stops at the
// third missing number, and at most three files are taken.
std::vector<int> NumerosDados(const std::function<bool(int)>& existe);

// One run over the folders, with the words and language it was given.
class Execucao {
 public:
  Execucao(const QStringList& argumentos, const QString& pastaPrograma, const Language& idioma,
           const QString& pastaDados, const QString& bibliotecaMotor);

  // The folders in their order: the data folder and the program's folder (the
  // virtual-store copy of the package folder does not exist here).
  QStringList Pastas() const;
  // Runs the selected steps on every folder that exists. An error that leaves
  // a step (the engine library missing) ends the run.
  void Executa() const;
  void ExecutaPasta(const QString& pasta) const;

 private:
  QString Arquivo(const QString& pasta, const char* chave, const QString& sufixo) const;
  void ExecutaDadosNumerados(const QString& pasta) const;

  unsigned palavras_;
  Contexto contexto_;
  const Language& idioma_;
  QString pastaDados_;
};

}  // namespace updater
