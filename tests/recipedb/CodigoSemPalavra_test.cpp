// A statement of the checks of a file from elsewhere that the engine fails
// with a code the program has no word for: it is said in the program's
// words, naming the file and the code, as a refused opening is; the
// engine's own finding goes to the error report. A code that tells a full
// disk is said as a write into the file says it.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cerrno>
#include <cstdarg>
#include <memory>

#include <fcntl.h>

#include "tests/recipedb/RecipeDbFixture.h"
#include "tests/support/DiscoPequeno.h"

namespace recipedb::test {
namespace {

// While it lives, the write lock that a transaction takes on a database
// file (its reserved byte) fails as a lock the file system cannot take
// (EIO): the engine answers the statement with its code of a failed lock.
// Every other call runs as before.
class TravaQueFalha {
 public:
  TravaQueFalha() : unix_(sqlite3_vfs_find("unix")) {
    real_ = unix_->xGetSystemCall(unix_, "fcntl");
    unix_->xSetSystemCall(unix_, "fcntl", reinterpret_cast<sqlite3_syscall_ptr>(&Fcntl));
  }
  ~TravaQueFalha() { unix_->xSetSystemCall(unix_, "fcntl", real_); }
  TravaQueFalha(const TravaQueFalha&) = delete;
  TravaQueFalha& operator=(const TravaQueFalha&) = delete;

 private:
  static constexpr off_t kByteReservado = 0x40000001;

  static int Fcntl(int fd, int comando, ...) {
    va_list argumentos;
    va_start(argumentos, comando);
    void* argumento = va_arg(argumentos, void*);
    va_end(argumentos);
    if (comando == F_SETLK) {
      const auto* trava = static_cast<const struct flock*>(argumento);
      if (trava->l_type == F_WRLCK && trava->l_start == kByteReservado) {
        errno = EIO;
        return -1;
      }
    }
    return reinterpret_cast<int (*)(int, int, ...)>(real_)(fd, comando, argumento);
  }

  sqlite3_vfs* unix_;
  static inline sqlite3_syscall_ptr real_ = nullptr;
};

class CodigoSemPalavraTest : public RecipeDbTest {};

// Here the transaction that takes the file's write lock before the checks
// of the export's connection.
TEST_F(CodigoSemPalavraTest, ACheckStatementsCodeWithoutAWordIsToldInTheProgramsWords) {
  const char* const textos[] = {
      "O motor de banco de dados não pôde usar o arquivo \"%1\" (código 3850).",
      "The database engine could not use the file \"%1\" (code 3850).",
      "El motor de base de datos no pudo usar el archivo \"%1\" (código 3850).",
      "Le moteur de base de données n'a pas pu utiliser le fichier \"%1\" (code 3850).",
  };
  const QString nome = QStringLiteral("trava.rec");
  {
    ClManipulaDadosRec feito(Pasta(), nome);
    ASSERT_TRUE(feito.AbreBanco()) << feito.GetErro().toStdString();
  }
  for (int idioma = 1; idioma <= 4; ++idioma) {
    SCOPED_TRACE(idioma);
    global->idioma = idioma;
    auto db = std::make_unique<ClManipulaDadosRec>(Pasta(), nome);
    {
      const TravaQueFalha trava;
      EXPECT_FALSE(db->AbreExistente(true));
    }
    EXPECT_EQ(db->UltimaFalha().tipo, Falha::Tipo::CodigoDesconhecido);
    EXPECT_EQ(db->GetErro().toStdString(),
              QString::fromUtf8(textos[idioma - 1]).arg(QDir::toNativeSeparators(Caminho(nome))).toStdString());
    EXPECT_EQ(db->GetErroDetalhe(), QStringLiteral("disk I/O error"));
  }
  global->idioma = 1;
}

// A file in write-ahead-log mode with nothing beside it, on a disk that
// has room for no more than empty files: the connection that writes it
// cannot grow the shared memory of its log, and the opening says that the
// disk is full, naming the file, in the program's language.
TEST_F(CodigoSemPalavraTest, AFileInLogModeOnAFullDiskIsRefusedSayingTheDiskIsFull) {
  const char* const textos[] = {
      "Não foi possível gravar no banco de dados \"%1\": o disco está cheio.",
      "Could not write to the database \"%1\": the disk is full.",
      "No se pudo escribir en la base de datos \"%1\": el disco está lleno.",
      "Impossible d'écrire dans la base de données \"%1\" : le disque est plein.",
  };
  const QString nome = QStringLiteral("cheio.rec");
  {
    ClManipulaDadosRec feito(Pasta(), nome);
    ASSERT_TRUE(feito.AbreBanco()) << feito.GetErro().toStdString();
  }
  ASSERT_TRUE(RawDb(Caminho(nome)).Exec(QStringLiteral("pragma journal_mode = wal")));
  const QString pasta = Caminho(QStringLiteral("disco"));
  DiscoPequeno disco(pasta, static_cast<int>(QFileInfo(Caminho(nome)).size() / 1024) + 64);
  if (!disco.Montado()) GTEST_SKIP() << "no file system can be mounted here";
  const QString arquivo = pasta + QLatin1Char('/') + nome;
  ASSERT_TRUE(QFile::copy(Caminho(nome), arquivo));
  disco.Enche();
  for (int idioma = 1; idioma <= 4; ++idioma) {
    SCOPED_TRACE(idioma);
    global->idioma = idioma;
    auto db = std::make_unique<ClManipulaDadosRec>(pasta + QLatin1Char('/'), nome);
    EXPECT_FALSE(db->AbreExistente(true));
    EXPECT_EQ(db->UltimaFalha().tipo, Falha::Tipo::DiscoCheio);
    EXPECT_EQ(db->GetErro().toStdString(),
              QString::fromUtf8(textos[idioma - 1]).arg(QDir::toNativeSeparators(arquivo)).toStdString());
  }
  global->idioma = 1;
}

}  // namespace
}  // namespace recipedb::test
