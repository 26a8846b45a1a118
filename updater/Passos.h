#pragma once
#include <QString>

#include "updater/Migracao.h"

namespace updater {

// The caption of every message box of the updater.
inline constexpr const char* kTituloAplicacao = "Data Updater";

// Shows one message of a migration step; the next statement or step goes on.
void MostraMensagem(const QString& texto);

// The migration steps. Each loads the engine, opens one database file, brings
// it to the current schema and closes it again; a missing engine raises the
// wrapper's error. `pasta` ends in a separator.
void AtualizaBancoDados(const QString& arquivo, const Contexto& contexto);
void AtualizaCliente(const QString& pasta, const Contexto& contexto);
void AtualizaConfiguracao(const QString& pasta, const Contexto& contexto);
void AtualizaReceitas(const QString& arquivo, const Contexto& contexto);
void AtualizaUsuarios(const QString& arquivo, const Contexto& contexto);

}  // namespace updater
