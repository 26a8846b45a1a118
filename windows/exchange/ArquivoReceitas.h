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

// Why an opened recipe database object cannot serve as a recipe file: its
// header table does not answer (no header table, or one the engine cannot
// read). Empty when it can; otherwise "SEM_TABELA" for a missing table and
// the engine's own text for anything else. Nothing is shown.
QString ProblemaArquivoReceitas(ClManipulaDadosRec& dados);

// Texts that the export, the import and the main window's recipe list share,
// in the global language: "ARQUIVO_INVALIDO", "MODELO_NAO_SUPORTADO" (with %1
// the recipe's name and %2 its model code), "CABECALHO_ILEGIVEL" (%1 the
// name, %2 why the header cannot be read), "SEM_LINHA" (%1 the name, %2 the
// table, %3 the header's version), "SEM_LINHA_SEM_VERSAO" (the same for a
// header that keeps no version: %1 the name, %2 the table), "SEM_TABELA" (%1
// the table a file lacks) and "GERACAO_DIFERENTE" (%1 the name, %2 the
// header's version, %3 the version of the recipe's type).
QString TextoArquivo(const char* chave);

// Shows that the file at `caminho` is no recipe file, and why.
void MostraArquivoInvalido(const QString& caminho, const QString& motivo);

// Shows why the file at `caminho` was refused: by its text alone where
// that names the file (missing, in use by another program, a write of it cut
// short, not a regular file), otherwise as no recipe file, with the reason.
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
