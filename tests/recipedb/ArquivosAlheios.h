#pragma once
#include <QString>
#include <QStringList>

#include <functional>

// Recipe files as other programs, a cut power or a damaged disk leave them,
// made with the engine library itself.
namespace recipedb::test {

// Runs `comandos` in one transaction on the file in a process of its own,
// which ends inside the commit: with the journal written and synced, and
// the first page of the file overwritten. True when it ended there, leaving
// the journal beside the file.
bool MorreNoCommit(const QString& caminho, const QStringList& comandos);

// The same, but the process ends inside the commit before the file's first
// page is written: the journal is written and synced, the file keeps every
// page as it was.
bool MorreAntesDasPaginas(const QString& caminho, const QStringList& comandos);

// Appends to the rollback journal of the file `caminho` the record that
// names a super-journal, `nome`, as the engine writes it for a transaction
// over several files; true on success.
bool NomeiaSuperJournal(const QString& caminho, const QByteArray& nome);

// Makes at `caminho` a file of the recipe schema whose texts are UTF-16
// (little-endian), holding the rows of the recipe file `origem`; true on
// success.
bool CriaUtf16(const QString& caminho, const QString& origem);

// The statements that make the catalogue entry of `tabela` name the b-tree
// of `outra`, whose pages are then used twice.
QStringList RaizDeOutra(const QString& tabela, const QString& outra);

// Runs `acao` on this thread while a guard watches the named pipes
// `pipes`: when the action has not ended long after it should, the guard
// opens each pipe for writing and closes it again, so that an open or a
// read blocked on it ends. Whether the action ended without the guard.
bool SemTravar(const std::function<void()>& acao, const QStringList& pipes);

}  // namespace recipedb::test
