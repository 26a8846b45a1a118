// Creating the recipe database: a program killed at any point of the creation
// leaves a folder in which the next start has a working database, and a file
// without any table is taken as a new database.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "tests/recipedb/RecipeDbFixture.h"

namespace recipedb::test {
namespace {

// An engine file layer in front of the system's, which counts the file
// operations that change something on disk (open, write, truncate, sync,
// close, delete) and kills the process at the chosen one. The kill points are
// therefore the engine's own steps, the same in every run.
class Operacoes {
 public:
  // Counts from zero; kills the process at operation `matarEm` (0: never).
  static void Instala(long matarEm) {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "operacoes_contadas";
    vfs_.szOsFile = static_cast<int>(sizeof(Arquivo)) + real_->szOsFile;
    vfs_.xOpen = Open;
    vfs_.xDelete = Delete;
    matarEm_ = matarEm;
    tipos_.clear();
    sqlite3_vfs_register(&vfs_, 1);
  }
  static void Remove() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
  }
  // One letter per counted operation, in their order.
  static const std::string& Tipos() { return tipos_; }

 private:
  struct Arquivo {
    sqlite3_file base;
    sqlite3_file* real;
  };

  static void Passo(char tipo) {
    tipos_ += tipo;
    if (static_cast<long>(tipos_.size()) == matarEm_) std::raise(SIGKILL);
  }
  static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<Arquivo*>(f)->real; }

  static int Open(sqlite3_vfs*, const char* nome, sqlite3_file* f, int flags, int* saida) {
    Passo('O');
    auto* a = reinterpret_cast<Arquivo*>(f);
    a->real = reinterpret_cast<sqlite3_file*>(a + 1);
    const int rc = real_->xOpen(real_, nome, a->real, flags, saida);
    a->base.pMethods = a->real->pMethods ? &kMetodos : nullptr;
    return rc;
  }
  static int Delete(sqlite3_vfs*, const char* nome, int sync) {
    Passo('D');
    return real_->xDelete(real_, nome, sync);
  }
  static int Close(sqlite3_file* f) {
    Passo('C');
    return Real(f)->pMethods->xClose(Real(f));
  }
  static int Read(sqlite3_file* f, void* dados, int n, sqlite3_int64 pos) {
    return Real(f)->pMethods->xRead(Real(f), dados, n, pos);
  }
  static int Write(sqlite3_file* f, const void* dados, int n, sqlite3_int64 pos) {
    Passo('W');
    return Real(f)->pMethods->xWrite(Real(f), dados, n, pos);
  }
  static int Truncate(sqlite3_file* f, sqlite3_int64 tamanho) {
    Passo('T');
    return Real(f)->pMethods->xTruncate(Real(f), tamanho);
  }
  // A kill loses nothing that was written, synced or not: the sync itself is
  // left out, which keeps the many creations of the tests fast.
  static int Sync(sqlite3_file*, int) {
    Passo('S');
    return SQLITE_OK;
  }
  static int FileSize(sqlite3_file* f, sqlite3_int64* tamanho) {
    return Real(f)->pMethods->xFileSize(Real(f), tamanho);
  }
  static int Lock(sqlite3_file* f, int nivel) { return Real(f)->pMethods->xLock(Real(f), nivel); }
  static int Unlock(sqlite3_file* f, int nivel) { return Real(f)->pMethods->xUnlock(Real(f), nivel); }
  static int CheckReservedLock(sqlite3_file* f, int* saida) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), saida);
  }
  static int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
  }
  static int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
  static int DeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
  }

  // Version 1: no shared memory and no memory mapping, as the rollback
  // journal needs none.
  static constexpr sqlite3_io_methods kMetodos = {1,
                                                  Close,
                                                  Read,
                                                  Write,
                                                  Truncate,
                                                  Sync,
                                                  FileSize,
                                                  Lock,
                                                  Unlock,
                                                  CheckReservedLock,
                                                  FileControl,
                                                  SectorSize,
                                                  DeviceCharacteristics,
                                                  nullptr,
                                                  nullptr,
                                                  nullptr,
                                                  nullptr,
                                                  nullptr,
                                                  nullptr};

  static inline sqlite3_vfs* real_ = nullptr;
  static inline sqlite3_vfs vfs_{};
  static inline long matarEm_ = 0;
  static inline std::string tipos_;
};

// The operations of one undisturbed creation in the folder.
std::string OperacoesDaCriacao(const QString& pasta) {
  Operacoes::Instala(0);
  {
    ClManipulaDadosRec db(pasta, "receitas.cfg");
    EXPECT_TRUE(db.AbreBanco());
  }
  Operacoes::Remove();
  return Operacoes::Tipos();
}

// The opens, closes and deletes, between which the files change from one
// state to the next, and the first and the middle write of each long run of
// writes (the pages of the commit): the creation is cut short before, inside
// and after each of its steps. Left out: the last operation (the close of a
// creation that is over), a close right before the delete of the same file
// (the files are the same before either), and the syncs (a kill loses nothing
// that was written).
std::vector<long> PontosDeMorte(const std::string& tipos) {
  std::vector<long> pontos;
  for (std::size_t i = 0; i + 1 < tipos.size(); ++i) {
    const bool fechaParaApagar = tipos[i] == 'C' && tipos[i + 1] == 'D';
    if (tipos[i] == 'O' || tipos[i] == 'D' || (tipos[i] == 'C' && !fechaParaApagar))
      pontos.push_back(static_cast<long>(i + 1));
    if (tipos[i] != 'W' || (i > 0 && tipos[i - 1] == 'W')) continue;
    const std::size_t fim = std::min(tipos.find_first_not_of('W', i), tipos.size());
    if (fim - i < 3) continue;
    pontos.push_back(static_cast<long>(i + 1));
    pontos.push_back(static_cast<long>((i + fim) / 2 + 1));
  }
  return pontos;
}

class CriacaoTest : public RecipeDbTest {
 protected:
  // The folder of one kill point.
  QString PastaDoPonto(long ponto) const { return Pasta() + QStringLiteral("k%1/").arg(ponto); }

  // Starts the program once per point, each in its own folder and its own
  // child process, all at once; each child is killed at its point of the
  // creation. `prepara` readies a folder first.
  void CriaEMorre(const std::vector<long>& pontos, const std::function<void(const QString&)>& prepara) {
    std::vector<pid_t> filhos;
    for (long ponto : pontos) {
      ASSERT_TRUE(QDir().mkpath(PastaDoPonto(ponto)));
      prepara(PastaDoPonto(ponto));
    }
    for (long ponto : pontos) {
      const pid_t filho = fork();
      ASSERT_GE(filho, 0);
      if (filho == 0) {
        Operacoes::Instala(ponto);
        {
          ClManipulaDadosRec db(PastaDoPonto(ponto), "receitas.cfg");
          db.AbreBanco();
        }
        std::_Exit(0);  // not killed: the point lies past the creation
      }
      filhos.push_back(filho);
    }
    for (std::size_t k = 0; k < filhos.size(); ++k) {
      int estado = 0;
      ASSERT_EQ(waitpid(filhos[k], &estado, 0), filhos[k]);
      EXPECT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL)
          << "point " << pontos[k] << ": " << estado;
    }
  }

  // The next start: the database opens with the whole schema and keeps
  // recipes in its first and its last table, and nothing of the cut creation
  // is left beside it.
  void EsperaBancoQueFunciona(long ponto) {
    SCOPED_TRACE(ponto);
    const QString pasta = PastaDoPonto(ponto);
    ClManipulaDadosRec db(pasta, "receitas.cfg");
    ASSERT_TRUE(db.AbreBanco()) << db.GetErro().toStdString();
    DadosRec_qm101plus rec;
    rec.setpoint = 42;
    ASSERT_TRUE(db.Salva_qm101plus("depois", 0, rec)) << db.GetErro().toStdString();
    DadosRec_qm101plus lido;
    ASSERT_TRUE(db.Carrega_qm101plus(db.GetIdPorNome("depois"), lido));
    EXPECT_EQ(lido.setpoint, 42);
    DadosRec_qm172 ultima;
    ultima.codigoModelo = 118;
    EXPECT_TRUE(db.Salva_qm172("a última tabela", 0, ultima)) << db.GetErro().toStdString();
    // A lock file may stay from a kill between the rename and the unlock;
    // nothing else of the creation does.
    QStringList restos = QDir(pasta).entryList(QDir::Files);
    restos.removeAll("receitas.cfg.lock");
    EXPECT_EQ(restos, QStringList{"receitas.cfg"});
    EXPECT_TRUE(Mostrados().isEmpty());
  }

  void VerificaPontos(const QString& medida, const std::function<void(const QString&)>& prepara) {
    ASSERT_TRUE(QDir().mkpath(medida));
    prepara(medida);
    const std::string tipos = OperacoesDaCriacao(medida);
    const std::vector<long> pontos = PontosDeMorte(tipos);
    ASSERT_GE(pontos.size(), 5u) << tipos;
    CriaEMorre(pontos, prepara);
    for (long ponto : pontos) EsperaBancoQueFunciona(ponto);
  }
};

TEST_F(CriacaoTest, KilledAtAnyPointTheNextStartHasAWorkingDatabase) {
  VerificaPontos(Pasta() + "medida/", [](const QString&) {});
}

// A file that an older program left empty when it was killed: the schema is
// created in it, in one transaction, and a kill during that leaves it as it was.
TEST_F(CriacaoTest, EmptyFileKilledWhileItGetsTheSchemaWorksAtTheNextStart) {
  VerificaPontos(Pasta() + "medida/", [](const QString& pasta) {
    QFile arquivo(pasta + "receitas.cfg");
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  });
}

struct CasoSemTabelas {
  const char* nome;
  QStringList comandos;
};

TEST_F(CriacaoTest, ExistingFileWithoutAnyTableIsTakenAsNew) {
  const CasoSemTabelas casos[] = {
      {"vazio.cfg", {}},
      {"pragma.cfg", {"PRAGMA user_version = 7"}},
      {"desfeito.cfg", {"create table x (a)", "drop table x"}},
  };
  for (const CasoSemTabelas& caso : casos) {
    SCOPED_TRACE(caso.nome);
    {
      QFile arquivo(Caminho(caso.nome));
      ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    }
    if (!caso.comandos.isEmpty()) {
      RawDb raw(Caminho(caso.nome));
      for (const QString& comando : caso.comandos) ASSERT_TRUE(raw.Exec(comando));
    }
    auto db = Abre(caso.nome);
    EXPECT_TRUE(db->Salva_qm101plus("nova", 0, DadosRec_qm101plus{}));
    RawDb raw(Caminho(caso.nome));
    EXPECT_EQ(raw.Value("select count(*) as c from sqlite_master where type='table'"), "106");
  }
  EXPECT_TRUE(Mostrados().isEmpty());
}

TEST_F(CriacaoTest, FileThatIsNoDatabaseIsNotOpenedNorTouched) {
  {
    QFile arquivo(Caminho("texto.cfg"));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(QByteArray(4096, 'x'));
  }
  ClManipulaDadosRec db(Pasta(), "texto.cfg");
  EXPECT_FALSE(db.AbreBanco());
  EXPECT_FALSE(db.Aberto());
  EXPECT_TRUE(db.GetErroDetalhe().contains("file is not a database")) << db.GetErroDetalhe().toStdString();
  QFile arquivo(Caminho("texto.cfg"));
  ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
  EXPECT_EQ(arquivo.readAll(), QByteArray(4096, 'x'));
}

}  // namespace
}  // namespace recipedb::test
