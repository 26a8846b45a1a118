#pragma once
#include <QString>

namespace recipedb {

// Why a file could not be opened, or a statement on it failed, as a value:
// the kind that the windows tell apart, the engine's extended result code
// (0 where the engine gave no answer), the text the user reads and, where
// that text is the program's word for an engine's finding, the finding
// itself for the error report.
struct Falha {
  enum class Tipo {
    Nenhuma,
    // Nothing at the path.
    Ausente,
    // Something other than a regular file: a folder, a named pipe, a device.
    NaoEArquivo,
    // Another program holds it locked beyond the wait.
    EmUso,
    // The disk that holds it has no room for what a connection writes in
    // it or beside it.
    DiscoCheio,
    // Its last write was cut short and this user cannot finish it.
    GravacaoInterrompida,
    // Changes of its write-ahead log that this user cannot read.
    LogPendente,
    // The engine could not read it: no database, or one it finds malformed.
    Ilegivel,
    // Its structure fails the engine's check, or its contents a bound.
    Danificado,
    // Its texts are kept in another encoding than a recipe file's.
    OutraCodificacao,
    // Its catalogue holds what the recipe schema does not.
    CatalogoAlheio,
    // It lacks the header table that every recipe file has: an empty file,
    // or another program's database.
    SemCabecalho,
    // This user can read it but not write it, or not make the journal or
    // log that a write needs beside it.
    SomenteLeitura,
    // The engine cannot open it isolated, or cannot connect at all.
    SemConexao,
    // A statement failed; the text is the engine's reason.
    Comando,
    // It was moved, deleted or replaced while it was written.
    Movido,
    // It was cut short or rewritten by another program while it was read.
    Mudou,
    // Its journal was left by a write cut inside a transaction over several
    // files: the journal is kept, and the file is not used.
    GravacaoEmVarios,
    // It, or its journal, log or shared memory, is no file of its own: a
    // link, a named pipe, a folder, a file with other names (to be written,
    // or with a write left beside it to finish), the program's own database.
    NaoProprio,
    // The engine answered a code that the program has no word for; the
    // engine's finding is the detail.
    CodigoDesconhecido,
  };
  Tipo tipo = Tipo::Nenhuma;
  int codigo = 0;
  QString texto;
  QString detalhe;
  explicit operator bool() const { return tipo != Tipo::Nenhuma; }
};

}  // namespace recipedb
