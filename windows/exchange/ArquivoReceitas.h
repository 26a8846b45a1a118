#pragma once
#include <QString>
#include <QStringList>

#include "recipedb/Falha.h"

class ClManipulaDadosRec;

// Recipe files (`*.rec`) as the export and the import meet them.

// The folder part of a file's path, ending in the path delimiter, and the
// file-name part.
QString PastaDoArquivo(const QString& caminho);
QString NomeDoArquivo(const QString& caminho);

// Why a recipe file that passed its opening cannot serve: its header table
// does not answer. None when it can; otherwise the failure of the lookup.
// Nothing is shown.
recipedb::Falha ProblemaArquivoReceitas(ClManipulaDadosRec& dados);

// Texts that the export, the import and the main window's recipe list share,
// in the global language: "ARQUIVO_INVALIDO", "MODELO_NAO_SUPORTADO" (with %1
// the recipe's name and %2 its model code), "CABECALHO_ILEGIVEL" (%1 the
// name, %2 why the header cannot be read), "SEM_LINHA" (%1 the name, %2 the
// table, %3 the header's version), "SEM_LINHA_SEM_VERSAO" (the same for a
// header that keeps no version: %1 the name, %2 the table) and
// "GERACAO_DIFERENTE" (%1 the name, %2 the header's version, %3 the version
// of the recipe's type).
QString TextoArquivo(const char* chave);

// Shows that the file at `caminho` is no recipe file, and why; `detalhe`
// (the reason by default) goes to the error report.
void MostraArquivoInvalido(const QString& caminho, const QString& motivo, const QString& detalhe = {});

// Shows why the file at `caminho` was refused: by its text alone where
// that names the file (missing, in use by another program, a write of it cut
// short, not a regular file, one this user may only read, a journal of a
// transaction over several files, it or a file beside it no file of its
// own, a code of the engine's that the program has no word for, another
// program's writes under every read of a sound file), otherwise
// as no recipe file, with the reason. The engine's own finding, where the text
// is the program's word for it, goes to the error report.
void MostraArquivoRecusado(const recipedb::Falha& recusa, const QString& caminho);
// Shows that a recipe's model code has no recipe table to copy it through.
void MostraModeloNaoSuportado(const QString& nome, int modelo);

// The reason of the last failure of `dados` in a word (see
// ClManipulaDadosRec::UltimaFalha).
QString MotivoDaFalha(const ClManipulaDadosRec& dados);
// The same for a recipe whose load failed, naming the recipe.
QString MotivoDaReceita(const ClManipulaDadosRec& dados, const QString& nome);
// Shows the refusals of a copy in one box: the first few as they are, the
// rest counted.
void MostraRecusadas(const QStringList& recusadas, const QString& titulo);
