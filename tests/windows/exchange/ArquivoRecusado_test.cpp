// Files from elsewhere that the export and the import refuse before any row,
// each with its message and without a byte changed (nor one of any other
// file), and files they use once the engine finished what was left of their
// last write.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <iterator>
#include <map>
#include <string_view>

#include "tests/recipedb/ArquivosAlheios.h"
#include "tests/support/OutroUsuario.h"
#include "tests/windows/ExchangeFixture.h"
#include "windows/exchange/TabelaImportacao.h"
#include "windows/exchange/TfrmExportar.h"
#include "windows/exchange/TfrmImportar.h"

namespace exchange::test {
namespace {

using recipedb::test::ComOutroNomeELogPorLink;
using recipedb::test::CopiaComLog;
using recipedb::test::CriaUtf16;
using recipedb::test::Diferentes;
using recipedb::test::EstadoDaPasta;
using recipedb::test::MorreAntesDasPaginas;
using recipedb::test::MorreNoCommit;
using recipedb::test::NomeiaSuperJournal;
using recipedb::test::RaizDeOutra;
using recipedb::test::SemTravar;

// The files that a cut write's journal names as its super-journal.
constexpr int kNomeados = 3;

class ArquivoRecusadoTest : public ExchangeTest {
 protected:
  ArquivoRecusadoTest() { Grava(Programa(), "minha", 77); }

  // A recipe file with the recipes a and b (setpoints 1 and 2); its path.
  QString ArquivoAB(const QString& nome) {
    auto arquivo = Arquivo(nome);
    Grava(*arquivo, "a", 1);
    Grava(*arquivo, "b", 2);
    return Caminho(nome);
  }

  // The export of the program's recipe "minha" into `caminho`: the dialog's
  // result (-1 while it stays open).
  int Exporta(const QString& caminho) {
    TfrmExportar d;
    d.CarregaReceitas();
    d.bsSkinCheckListBox->item(0)->setCheckState(Qt::Checked);
    arquivos.push_back(caminho);
    d.show();
    d.setResult(-1);
    QTest::mouseClick(d.btExportar, Qt::LeftButton);
    return d.result();
  }

  // The names the import dialog lists from `caminho`.
  QStringList Lista(const QString& caminho) {
    TfrmImportar d;
    d.SetArquivo(caminho);
    QStringList nomes;
    for (int linha = 0; linha < d.cdsDados2->Quantidade(); ++linha) nomes << (*d.cdsDados2)[linha].nome;
    return nomes;
  }

  // A copy of a file with the recipes a and b in write-ahead-log mode, with
  // nothing pending, in the folder "alheia"; its path.
  QString EmLogNaPastaAlheia() {
    const QString pasta = Caminho(QStringLiteral("alheia"));
    EXPECT_TRUE(QDir().mkpath(pasta));
    const QString origem = ArquivoAB(QStringLiteral("wal.rec"));
    {
      RawDb raw(origem);
      EXPECT_TRUE(raw.Exec(QStringLiteral("pragma journal_mode = wal")));
    }
    const QString caminho = pasta + QStringLiteral("/wal.rec");
    EXPECT_TRUE(QFile::copy(origem, caminho));
    return caminho;
  }

  // A recipe file with the recipes a and b and 298 more (several pages of
  // each table); its path.
  QString ArquivoDeMuitas(const QString& nome) {
    auto arquivo = Arquivo(nome);
    Grava(*arquivo, "a", 1);
    Grava(*arquivo, "b", 2);
    EXPECT_TRUE(arquivo->EmUmaTransacao([&] {
      for (int i = 0; i < 298; ++i) {
        DadosRec_qm101plus rec;
        rec.modelo = 2;
        rec.setpoint = static_cast<std::int16_t>(i);
        if (!arquivo->Salva_qm101plus(QStringLiteral("r%1").arg(i), 0, rec)) return false;
      }
      return true;
    })) << arquivo->GetErro().toStdString();
    return Caminho(nome);
  }

  // What the log beside a copy of a file in write-ahead-log mode holds:
  // nothing (an empty log), a commit not yet in the file, or commits that
  // the file holds too.
  enum class Log { Vazio, Pendente, NoArquivo };
  // A copy at `caminho` of a file with the recipes a and b in
  // write-ahead-log mode, with its log; a commit sets both setpoints to 3.
  // Whether it was made.
  bool ComLog(const QString& caminho, Log log) {
    const QString origem = ArquivoAB(QStringLiteral("origem%1.rec").arg(++arquivos_));
    const QString muda = QStringLiteral("update receitas_qm101plus set setpoint = 3");
    if (log == Log::Pendente) return CopiaComLog(origem, caminho, {muda});
    if (log == Log::NoArquivo)
      return CopiaComLog(origem, caminho, {muda, QStringLiteral("pragma wal_checkpoint(passive)")});
    // The mode is in the file's header once the connection that set it
    // closed (its close writes its log into the file).
    if (!RawDb(origem).Exec(QStringLiteral("pragma journal_mode = wal"))) return false;
    QFile vazio(caminho + QStringLiteral("-wal"));
    return QFile::copy(origem, caminho) && vazio.open(QIODevice::WriteOnly);
  }

  // Every file of the test's folder, the program's database among them,
  // each as it lies; the per-user settings, where the dialogs keep the
  // folder they used last, left out.
  std::map<QString, recipedb::test::Estado> Arquivos() const {
    auto estados = EstadoDaPasta(dir.path());
    std::erase_if(estados, [](const auto& estado) { return estado.first.startsWith(QStringLiteral("config")); });
    return estados;
  }

  // What `acao` showed and changed, run while SemTravar watches `pipes`:
  // whether it ended without the guard, its messages one after the other,
  // and the files it changed (see Diferentes).
  struct Desfecho {
    bool semTravar = false;
    std::string mostrados;
    std::string mudados;
  };
  Desfecho Executa(const std::function<void()>& acao, const QStringList& pipes) {
    const auto antes = Arquivos();
    sink.messages.clear();
    Desfecho desfecho;
    desfecho.semTravar = SemTravar(acao, pipes);
    desfecho.mostrados = Mostrados().join('\n').toStdString();
    desfecho.mudados = Diferentes(antes, Arquivos());
    return desfecho;
  }

  QString Invalido(const QString& caminho, const QString& motivo) const {
    return QStringLiteral("O arquivo não é um arquivo de receitas válido:\n") + caminho + QLatin1Char('\n') + motivo;
  }

  static QString SemTabela() {
    return QStringLiteral("O arquivo não tem a tabela receitas, que todo arquivo de receitas tem: está vazio ou é o "
                          "banco de dados de outro programa.");
  }

  struct Caso {
    const char* nome;
    // Makes the file; its path.
    std::function<QString()> faz;
    // The one message of its refusal; given the path.
    std::function<QString(const QString&)> mensagem;
  };

  std::vector<Caso> Casos() {
    const auto naoEArquivo = [](const QString& caminho) {
      return QStringLiteral("\"%1\" não é um arquivo comum: é uma pasta, um pipe nomeado, um dispositivo ou um link "
                            "para um deles.")
          .arg(QDir::toNativeSeparators(caminho));
    };
    return {
        {"a named pipe", [this] { return fifo; }, naoEArquivo},
        {"a link to a named pipe",
         [this] {
           const QString link = Caminho(QStringLiteral("link%1.rec").arg(++arquivos_));
           EXPECT_TRUE(QFile::link(fifo, link));
           return link;
         },
         naoEArquivo},
        {"a folder",
         [this] {
           const QString pasta = Caminho(QStringLiteral("pasta%1.rec").arg(++arquivos_));
           EXPECT_TRUE(QDir().mkpath(pasta));
           return pasta;
         },
         naoEArquivo},
        {"a file of UTF-16 texts",
         [this] {
           const QString caminho = Caminho(QStringLiteral("utf16_%1.rec").arg(++arquivos_));
           EXPECT_TRUE(CriaUtf16(caminho, ArquivoAB(QStringLiteral("origem%1.rec").arg(arquivos_))));
           return caminho;
         },
         [this](const QString& caminho) {
           return Invalido(caminho, QStringLiteral("O arquivo guarda os seus textos em UTF-16le; um arquivo de "
                                                   "receitas os guarda em UTF-8."));
         }},
        {"a file that is no database",
         [this] {
           const QString caminho = Caminho(QStringLiteral("texto%1.rec").arg(++arquivos_));
           QFile arquivo(caminho);
           EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
           arquivo.write(QByteArray(4096, 'x'));
           return caminho;
         },
         [this](const QString& caminho) {
           return Invalido(caminho, QStringLiteral("O conteúdo do arquivo não é um banco de dados SQLite, o formato "
                                                   "dos arquivos de receitas."));
         }},
        {"an empty file",
         [this] {
           const QString caminho = Caminho(QStringLiteral("vazio%1.rec").arg(++arquivos_));
           QFile arquivo(caminho);
           EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
           return caminho;
         },
         [this](const QString& caminho) { return Invalido(caminho, SemTabela()); }},
        {"another program's database",
         [this] {
           const QString caminho = Caminho(QStringLiteral("outro%1.rec").arg(++arquivos_));
           RawDb raw(caminho);
           EXPECT_TRUE(raw.Exec(QStringLiteral("create table clientes (id integer primary key, nome text)")));
           return caminho;
         },
         [this](const QString& caminho) { return Invalido(caminho, SemTabela()); }},
        {"a file whose catalogue's page is damaged",
         [this] {
           const QString caminho = ArquivoAB(QStringLiteral("catalogo%1.rec").arg(++arquivos_));
           QFile arquivo(caminho);
           EXPECT_TRUE(arquivo.open(QIODevice::ReadWrite));
           // The first page's cell pointers, past the file's header.
           arquivo.seek(108);
           arquivo.write(QByteArray(64, '\xff'));
           return caminho;
         },
         [this](const QString& caminho) {
           return Invalido(caminho, QStringLiteral("O arquivo está danificado: a sua estrutura tem páginas ou "
                                                   "registros fora do lugar."));
         }},
        {"a recipe table on the header table's pages",
         [this] {
           const QString caminho = ArquivoAB(QStringLiteral("paginas%1.rec").arg(++arquivos_));
           RawDb raw(caminho);
           for (const QString& comando : RaizDeOutra(QStringLiteral("receitas_qm105"), QStringLiteral("receitas")))
             EXPECT_TRUE(raw.Exec(comando));
           return caminho;
         },
         [this](const QString& caminho) {
           // In the program's words: the engine's finding goes to the error report.
           return Invalido(caminho, QStringLiteral("O arquivo está danificado: a sua estrutura tem páginas ou "
                                                   "registros fora do lugar."));
         }},
    };
  }

  void SetUp() override {
    fifo = Caminho(QStringLiteral("fifo.rec"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
  }

  QString fifo;
  int arquivos_ = 0;
};

// Refused at once, with one message, the dialog left open for another
// choice, and neither file changed.
TEST_F(ArquivoRecusadoTest, TheExportRefusesAnOddTargetAtOnceAndChangesNothing) {
  const QByteArray programa = Conteudo(CaminhoPrograma());
  for (const Caso& caso : Casos()) {
    SCOPED_TRACE(caso.nome);
    const QString caminho = caso.faz();
    const QByteArray antes = QFileInfo(caminho).isFile() ? Conteudo(caminho) : QByteArray();
    sink.messages.clear();
    int resultado = 0;
    EXPECT_TRUE(SemTravar([&] { resultado = Exporta(caminho); }, {fifo}));
    EXPECT_EQ(resultado, -1);
    ASSERT_EQ(Mostrados().size(), 1) << Mostrados().join('\n').toStdString();
    EXPECT_EQ(Mostrados()[0].toStdString(), caso.mensagem(caminho).toStdString());
    if (!antes.isEmpty()) {
      EXPECT_EQ(Conteudo(caminho), antes);
    }
    EXPECT_EQ(Conteudo(CaminhoPrograma()), programa);
  }
}

// The import refuses the same files before listing any recipe.
TEST_F(ArquivoRecusadoTest, TheImportRefusesAnOddFileBeforeListingIt) {
  for (const Caso& caso : Casos()) {
    SCOPED_TRACE(caso.nome);
    const QString caminho = caso.faz();
    sink.messages.clear();
    QStringList nomes{QStringLiteral("<none yet>")};
    EXPECT_TRUE(SemTravar([&] { nomes = Lista(caminho); }, {fifo}));
    EXPECT_EQ(nomes, QStringList{});
    ASSERT_EQ(Mostrados().size(), 1) << Mostrados().join('\n').toStdString();
    EXPECT_EQ(Mostrados()[0].toStdString(), caso.mensagem(caminho).toStdString());
  }
}

// A damaged file's refusal is in the program's words in each language; the
// engine's English finding goes to the error report only.
TEST_F(ArquivoRecusadoTest, ADamagedFilesFindingGoesToTheErrorReportOnly) {
  const QString caminho = ArquivoAB(QStringLiteral("paginas.rec"));
  {
    RawDb raw(caminho);
    for (const QString& comando : RaizDeOutra(QStringLiteral("receitas_qm105"), QStringLiteral("receitas")))
      ASSERT_TRUE(raw.Exec(comando));
  }
  for (int idioma = 1; idioma <= 4; ++idioma) {
    SCOPED_TRACE(idioma);
    global->idioma = idioma;
    sink.messages.clear();
    EXPECT_EQ(Lista(caminho), QStringList{});
    ASSERT_EQ(Mostrados().size(), 1);
    EXPECT_FALSE(Mostrados()[0].contains(QStringLiteral("reference to page"))) << Mostrados()[0].toStdString();
    EXPECT_EQ(global->PendingDetail(), QStringLiteral("2nd reference to page 2"));
  }
  global->idioma = 1;
}

// A code of the engine's that the program has no word for (the open of a
// file this user may not read) is told in the program's words; the
// engine's finding goes to the error report only.
TEST_F(ArquivoRecusadoTest, AnEngineCodeWithoutAWordGoesToTheErrorReportOnly) {
  const QString caminho = ArquivoAB(QStringLiteral("fechado.rec"));
  ASSERT_TRUE(DefineModo(dir.path(), 0755));
  ASSERT_TRUE(DefineModo(caminho, 0600));
  QStringList nomes{QStringLiteral("<none yet>")};
  {
    ComoOutroUsuario outro;
    ASSERT_TRUE(outro.Efetivo());
    nomes = Lista(caminho);
  }
  EXPECT_EQ(nomes, QStringList{});
  EXPECT_EQ(Mostrados().join('\n').toStdString(),
            QStringLiteral("O motor de banco de dados não pôde usar o arquivo \"%1\" (código 14).")
                .arg(QDir::toNativeSeparators(caminho))
                .toStdString());
  EXPECT_EQ(global->PendingDetail(), QStringLiteral("unable to open database file"));
}

// A path that names nothing, here a link whose file is gone, is said so in
// the program's words, naming the path.
TEST_F(ArquivoRecusadoTest, TheImportNamesAFileThatIsNotThere) {
  const QString link = Caminho(QStringLiteral("sumiu.rec"));
  ASSERT_TRUE(QFile::link(Caminho(QStringLiteral("nada.rec")), link));
  EXPECT_EQ(Lista(link), QStringList{});
  EXPECT_EQ(Mostrados(), QStringList{QStringLiteral("O arquivo \"%1\" não existe, ou é um link para um arquivo que "
                                                    "não existe.")
                                         .arg(QDir::toNativeSeparators(link))});
}

// An export killed inside its commit left the file's journal hot: the next
// import lists the recipes the file held before, and the next export adds
// to them.
TEST_F(ArquivoRecusadoTest, AFileWhoseExportWasCutInsideItsCommitIsUsedAsItWasBefore) {
  const QString lido = ArquivoAB(QStringLiteral("lido.rec"));
  const QString alvo = ArquivoAB(QStringLiteral("alvo.rec"));
  for (const QString& caminho : {lido, alvo}) {
    ASSERT_TRUE(MorreNoCommit(caminho, {QStringLiteral("delete from receitas_qm101plus"),
                                        QStringLiteral("delete from receitas")}));
  }
  EXPECT_EQ(Lista(lido), (QStringList{"a", "b"}));
  EXPECT_EQ(Exporta(alvo), QDialog::Accepted);
  EXPECT_EQ(Cabecalhos(alvo), (QStringList{"1:a:2", "2:b:2", "3:minha:2"}));
  EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
}

// A journal of a writer killed inside its commit, after pages of the file
// reached it, naming another file as the super-journal of its transaction
// (the program's own database, a file of the user's, a named pipe): the
// write deleted many rows, whose pages the engine freed, or changed values
// only. The import and the export refuse the file in the program's words,
// naming it, neither waits, and every file keeps its bytes and its mode,
// the file's journal and the named file included. A case for each file
// named, so that each stays short.
class SuperJournalTest : public ArquivoRecusadoTest, public ::testing::WithParamInterface<int> {};

TEST_P(SuperJournalTest, AJournalThatNamesAnotherFileIsRefusedAndEveryFileLeftAsItWas) {
  const QString notas = Caminho(QStringLiteral("notas.txt"));
  {
    QFile arquivo(notas);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("as notas do técnico\n");
  }
  const std::pair<const char*, QString> todos[] = {
      {"the program's database", CaminhoPrograma()}, {"a file of the user's", notas}, {"a named pipe", fifo}};
  static_assert(std::size(todos) == kNomeados);
  const auto nomeados = {todos[GetParam()]};
  const std::pair<const char*, QStringList> escritas[] = {
      {"a delete of many rows",
       {QStringLiteral("delete from receitas_qm101plus where id > 2"),
        QStringLiteral("delete from receitas where id > 2")}},
      {"an update of values only", {QStringLiteral("update receitas_qm101plus set setpoint = setpoint + 1000")}},
  };
  const auto texto = [](const QString& caminho) {
    return QStringLiteral("O arquivo \"%1\" não pode ser usado: a sua última gravação foi interrompida dentro de uma "
                          "transação sobre vários arquivos, que este programa não conclui. O arquivo e o seu journal "
                          "ficam como estão.")
        .arg(QDir::toNativeSeparators(caminho));
  };
  for (const auto& [descricao, nomeado] : nomeados) {
    for (const auto& [escrita, comandos] : escritas) {
      SCOPED_TRACE(testing::Message() << descricao << ", " << escrita);
      const QString lido = ArquivoDeMuitas(QStringLiteral("lido%1.rec").arg(++arquivos_));
      const QString alvo = ArquivoDeMuitas(QStringLiteral("alvo%1.rec").arg(arquivos_));
      for (const QString& caminho : {lido, alvo}) {
        ASSERT_TRUE(MorreNoCommit(caminho, comandos, 3));
        ASSERT_TRUE(NomeiaSuperJournal(caminho, QFile::encodeName(nomeado)));
      }
      QStringList nomes{QStringLiteral("<none yet>")};
      int resultado = 0;
      const Desfecho desfecho = Executa(
          [&] {
            nomes = Lista(lido);
            resultado = Exporta(alvo);
          },
          {fifo});
      EXPECT_TRUE(desfecho.semTravar);
      EXPECT_EQ(nomes, QStringList{});
      EXPECT_EQ(resultado, -1);
      EXPECT_EQ(desfecho.mostrados, (QStringList{texto(lido), texto(alvo)}.join('\n').toStdString()));
      EXPECT_EQ(desfecho.mudados, "");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Nomeados, SuperJournalTest, ::testing::Range(0, kNomeados));

// A file from elsewhere, or its journal, log or shared memory, that is no
// file of its own: with other names (hard links), the program's own
// database, a symbolic link, a named pipe or a folder. The export refuses
// it in the program's words, naming the file and what lies beside it (a
// journal or log with other names with the way out: a copy of the file with
// it), never in the engine's nor as a folder this user cannot write; the import
// too, or, where the log holds nothing, reads the file as it lies without
// the name beside it. Every file keeps its bytes and its mode: a file of
// the user's and the program's database reached through another name
// included. The import's case (false) and the export's (true) apart, so that
// each stays short.
class ProprioTest : public ArquivoRecusadoTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ProprioTest, AFileOrAFileBesideItThatIsNotOfItsOwnIsRefusedInWords) {
  const QString notas = Caminho(QStringLiteral("notas.txt"));
  {
    QFile arquivo(notas);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("as notas do técnico\n");
  }
  ASSERT_TRUE(DefineModo(notas, 0600));
  const auto ligaA = [](const QString& alvo) {
    return [alvo](const QString& nome) {
      return link(QFile::encodeName(alvo).constData(), QFile::encodeName(nome).constData()) == 0;
    };
  };
  const auto atalhoPara = [](const QString& alvo) {
    return [alvo](const QString& nome) { return QFile::link(alvo, nome); };
  };
  const auto fila = [](const QString& nome) { return mkfifo(QFile::encodeName(nome).constData(), 0644) == 0; };
  const auto pasta = [](const QString& nome) { return QDir().mkpath(nome); };
  // The file in rollback-journal mode (where the file itself is put at its
  // name, a journal of a cut write beside it that the engine would play
  // back into the file it opens), in write-ahead-log mode, or so with a log
  // that holds a change not yet in the file, or with an empty log.
  enum class Modo { Journal, Log, LogPendente, LogVazio };
  struct Caso {
    const char* nome;
    Modo modo;
    // The name beside the file ("" the file itself) and what is put there.
    const char* sufixo;
    std::function<bool(const QString&)> faz;
    // What it is, as the message says it.
    const char* oQueE;
    // Whether the import reads the file as it lies, the log holding nothing.
    bool lido;
  };
  const char* const outrosNomes = "tem outros nomes (é um link físico de outro arquivo)";
  const char* const doPrograma = "é o banco de dados de receitas deste programa";
  const char* const umLink = "é um link simbólico";
  const char* const umPipe = "é um pipe nomeado";
  const char* const umaPasta = "é uma pasta";
  const Caso casos[] = {
      {"a shared memory that is a file of the user's", Modo::LogPendente, "-shm", ligaA(notas), outrosNomes, false},
      {"a shared memory that is a file of the user's, beside an empty log", Modo::LogVazio, "-shm", ligaA(notas),
       outrosNomes, true},
      {"a log that is a file of the user's", Modo::Log, "-wal", ligaA(notas), outrosNomes, false},
      {"a journal that is a file of the user's", Modo::Journal, "-journal", ligaA(notas), outrosNomes, false},
      {"a log that is the program's database", Modo::Log, "-wal", ligaA(CaminhoPrograma()), doPrograma, false},
      {"the file, a hard link of the program's database, with a journal", Modo::Journal, "", ligaA(CaminhoPrograma()),
       doPrograma, false},
      {"the file, a symbolic link to the program's database", Modo::Journal, "", atalhoPara(CaminhoPrograma()),
       doPrograma, false},
      {"a journal that is a symbolic link", Modo::Journal, "-journal", atalhoPara(notas), umLink, false},
      {"a journal that is a named pipe", Modo::Journal, "-journal", fila, umPipe, false},
      {"a journal that is a folder", Modo::Journal, "-journal", pasta, umaPasta, false},
      {"a log that is a symbolic link", Modo::Log, "-wal", atalhoPara(notas), umLink, false},
      {"a log that is a folder", Modo::Log, "-wal", pasta, umaPasta, false},
      {"a log that is a named pipe", Modo::Log, "-wal", fila, umPipe, true},
      {"a shared memory that is a symbolic link", Modo::LogPendente, "-shm", atalhoPara(notas), umLink, false},
      {"a shared memory that is a named pipe", Modo::LogPendente, "-shm", fila, umPipe, false},
      {"a shared memory that is a folder", Modo::LogPendente, "-shm", pasta, umaPasta, false},
      // Beside no log: only the export's connection, the one that writes,
      // makes a log, and leaves none.
      {"a shared memory that is a file of the user's, beside no log", Modo::Log, "-shm", ligaA(notas), outrosNomes,
       true},
      {"a shared memory that is a symbolic link, beside no log", Modo::Log, "-shm", atalhoPara(notas), umLink, true},
      {"a shared memory that is a named pipe, beside no log", Modo::Log, "-shm", fila, umPipe, true},
      {"a shared memory that is a folder, beside no log", Modo::Log, "-shm", pasta, umaPasta, true},
  };
  for (const Caso& caso : casos) {
    for (const bool exporta : {GetParam()}) {
      SCOPED_TRACE(testing::Message() << caso.nome << (exporta ? ", by export" : ", by import"));
      const QString caminho = Caminho(QStringLiteral("proprio%1.rec").arg(++arquivos_));
      if (caso.modo == Modo::LogPendente || caso.modo == Modo::LogVazio) {
        ASSERT_TRUE(ComLog(caminho, caso.modo == Modo::LogPendente ? Log::Pendente : Log::Vazio));
      } else if (*caso.sufixo != '\0') {
        ASSERT_TRUE(QFile::rename(ArquivoAB(QStringLiteral("feito%1.rec").arg(arquivos_)), caminho));
        RawDb raw(caminho);
        ASSERT_TRUE(caso.modo == Modo::Journal || raw.Exec(QStringLiteral("pragma journal_mode = wal")));
      } else {
        // The journal holds pages of the program's database as they were
        // before its last recipe.
        const QString copia = Caminho(QStringLiteral("copia%1.cfg").arg(arquivos_));
        ASSERT_TRUE(QFile::copy(CaminhoPrograma(), copia));
        Grava(Programa(), QStringLiteral("depois%1").arg(arquivos_), 5);
        ASSERT_TRUE(MorreNoCommit(copia, {QStringLiteral("delete from receitas")}));
        ASSERT_TRUE(QFile::rename(copia + QStringLiteral("-journal"), caminho + QStringLiteral("-journal")));
      }
      ASSERT_TRUE(caso.faz(caminho + QString::fromLatin1(caso.sufixo)));
      const QString lado = QDir::toNativeSeparators(caminho + QString::fromLatin1(caso.sufixo));
      // A journal or log with other names is left behind by a copy of the
      // file with it.
      const bool copiavel = caso.oQueE == outrosNomes && std::string_view(caso.sufixo) != "-shm";
      const QString texto =
          *caso.sufixo == '\0'
              ? QStringLiteral("O arquivo \"%1\" não pode ser usado, pois %2.")
                    .arg(QDir::toNativeSeparators(caminho), QString::fromUtf8(caso.oQueE))
          : copiavel ? QStringLiteral("O arquivo \"%1\" não pode ser usado, pois \"%2\", ao seu lado, tem outros nomes "
                                      "(é um link físico de outro arquivo), que mudariam com ele. Copie o arquivo junto "
                                      "com \"%2\" para outra pasta, com os mesmos nomes, e use a cópia.")
                           .arg(QDir::toNativeSeparators(caminho), lado)
                     : QStringLiteral("O arquivo \"%1\" não pode ser usado, pois \"%2\", ao seu lado, %3.")
                           .arg(QDir::toNativeSeparators(caminho), lado, QString::fromUtf8(caso.oQueE));
      QStringList nomes{QStringLiteral("<none yet>")};
      int resultado = 0;
      const Desfecho desfecho = Executa(
          [&] {
            if (exporta) {
              resultado = Exporta(caminho);
            } else {
              nomes = Lista(caminho);
            }
          },
          {fifo, caminho + QString::fromLatin1(caso.sufixo)});
      EXPECT_TRUE(desfecho.semTravar);
      if (exporta) {
        EXPECT_EQ(resultado, -1);
      } else {
        EXPECT_EQ(nomes, (caso.lido ? QStringList{"a", "b"} : QStringList{}));
      }
      EXPECT_EQ(desfecho.mostrados, (exporta || !caso.lido ? texto : QString()).toStdString());
      EXPECT_EQ(desfecho.mudados, "");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Copias, ProprioTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Exportacao" : "Importacao");
                         });

// A backup that copies by hard links (`cp -al`) leaves each recipe file
// with two names. The import brings in the recipes of such a file where
// nothing beside it is left to finish in it, reading it without a write and
// making nothing beside it (a log whose commits the file holds leaves
// nothing); where a cut write is left in its journal or a change in its log
// (a log beside a file in rollback-journal mode too), it refuses it, saying
// to copy the file with that one. The export into it is refused, saying to
// copy it, with that one where there is one. Both names keep their bytes and
// their links. Done as told, the copy holds the file's recipes as the engine
// finishes them, and takes the export.
TEST_F(ArquivoRecusadoTest, AFileOfAHardLinkBackupIsImportedWhereNothingIsLeftToFinishInIt) {
  const QString origem = Caminho(QStringLiteral("origem"));
  const QString copia = Caminho(QStringLiteral("copia"));
  ASSERT_TRUE(QDir().mkpath(origem));
  enum class Modo { Journal, Log, LogVazio, LogPendente, LogNoArquivo, JournalComLog, Cortado };
  struct Caso {
    const char* nome;
    Modo modo;
    // The name beside the file whose write is left to finish; none when
    // the file is read.
    const char* pendente;
    // The setpoints of a and b as the engine finishes the file.
    std::pair<int, int> setpoints;
  };
  const Caso casos[] = {
      {"in rollback-journal mode", Modo::Journal, nullptr, {1, 2}},
      {"in write-ahead-log mode without a log", Modo::Log, nullptr, {1, 2}},
      {"with an empty log", Modo::LogVazio, nullptr, {1, 2}},
      {"with a log that holds a change", Modo::LogPendente, "-wal", {3, 3}},
      {"with a log whose change the file holds", Modo::LogNoArquivo, nullptr, {3, 3}},
      {"in rollback-journal mode with a log that holds a change", Modo::JournalComLog, "-wal", {3, 3}},
      {"with the journal of a cut write", Modo::Cortado, "-journal", {1, 2}},
  };
  for (int i = 0; i < std::ssize(casos); ++i) {
    const QString nome = QStringLiteral("r%1.rec").arg(i);
    const QString caminho = origem + QLatin1Char('/') + nome;
    const Modo modo = casos[i].modo;
    if (modo == Modo::LogVazio || modo == Modo::LogPendente || modo == Modo::LogNoArquivo) {
      ASSERT_TRUE(ComLog(caminho, modo == Modo::LogVazio      ? Log::Vazio
                                  : modo == Modo::LogPendente ? Log::Pendente
                                                              : Log::NoArquivo));
      continue;
    }
    ASSERT_TRUE(QFile::rename(ArquivoAB(nome), caminho));
    if (modo == Modo::Log) {
      ASSERT_TRUE(RawDb(caminho).Exec(QStringLiteral("pragma journal_mode = wal")));
    }
    if (modo == Modo::JournalComLog) {
      // The log of the same file, made in write-ahead-log mode.
      const QString irmao = Caminho(QStringLiteral("irmao.rec"));
      ASSERT_TRUE(QFile::copy(caminho, Caminho(QStringLiteral("antes.rec"))));
      ASSERT_TRUE(CopiaComLog(Caminho(QStringLiteral("antes.rec")), irmao,
                              {QStringLiteral("update receitas_qm101plus set setpoint = 3")}));
      ASSERT_TRUE(QFile::rename(irmao + QStringLiteral("-wal"), caminho + QStringLiteral("-wal")));
    }
    if (modo == Modo::Cortado) {
      ASSERT_TRUE(MorreNoCommit(caminho, {QStringLiteral("delete from receitas")}));
    }
  }
  ASSERT_EQ(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-al"), origem, copia}), 0);
  const auto estado = [&] {
    auto estados = EstadoDaPasta(origem);
    estados.merge(EstadoDaPasta(copia));
    return estados;
  };
  const auto ligacoes = [&] {
    QStringList vistas;
    for (const QString& nome : QDir(copia).entryList(QDir::Files)) {
      struct stat info {};
      EXPECT_EQ(stat(QFile::encodeName(copia + QLatin1Char('/') + nome).constData(), &info), 0);
      vistas << nome + QLatin1Char(':') + QString::number(info.st_nlink);
    }
    return vistas;
  };
  const auto antes = estado();
  const QStringList ligadas = ligacoes();
  for (const QString& vista : ligadas) EXPECT_TRUE(vista.endsWith(QStringLiteral(":2"))) << vista.toStdString();
  for (int i = 0; i < std::ssize(casos); ++i) {
    SCOPED_TRACE(casos[i].nome);
    const QString nome = QStringLiteral("r%1.rec").arg(i);
    const QString caminho = copia + QLatin1Char('/') + nome;
    const QString arquivo = QDir::toNativeSeparators(caminho);
    const QString aoLado = QDir::toNativeSeparators(caminho + QString::fromLatin1(casos[i].pendente));
    sink.messages.clear();
    // An import replaces a recipe of the same name under a new identifier.
    const QStringList programa = Cabecalhos(CaminhoPrograma());
    {
      TfrmImportar d;
      d.SetArquivo(caminho);
      for (int linha = 0; linha < d.cdsDados2->Quantidade(); ++linha) d.cdsDados2->SetCheck(linha, true);
      d.show();
      QTest::mouseClick(d.btnImportar, Qt::LeftButton);
    }
    if (casos[i].pendente) {
      EXPECT_EQ(Mostrados().join('\n').toStdString(),
                QStringLiteral("O arquivo \"%1\" não pode ser lido como está: tem outros nomes (é um link físico "
                               "de outro arquivo), e \"%2\", ao seu lado, guarda uma gravação que precisa antes ser "
                               "concluída no arquivo, o que o mudaria também nos outros nomes. Copie o arquivo junto "
                               "com \"%2\" para outra pasta, com os mesmos nomes, e use a cópia.")
                    .arg(arquivo, aoLado)
                    .toStdString());
      EXPECT_EQ(Cabecalhos(CaminhoPrograma()), programa);
    } else {
      EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
      EXPECT_NE(Cabecalhos(CaminhoPrograma()), programa);
      EXPECT_EQ(Setpoint(Programa(), QStringLiteral("a")), casos[i].setpoints.first);
      EXPECT_EQ(Setpoint(Programa(), QStringLiteral("b")), casos[i].setpoints.second);
    }
    sink.messages.clear();
    EXPECT_EQ(ExportaUma(QStringLiteral("minha"), QStringLiteral("copia/") + nome), -1);
    EXPECT_EQ(Mostrados().join('\n').toStdString(),
              (casos[i].pendente
                   ? QStringLiteral("O arquivo \"%1\" não pode ser gravado, pois tem outros nomes (é um link físico "
                                    "de outro arquivo), que mudariam com ele, e \"%2\", ao seu lado, guarda uma "
                                    "gravação que precisa antes ser concluída no arquivo. Copie o arquivo junto com "
                                    "\"%2\" para outra pasta, com os mesmos nomes, e use a cópia.")
                         .arg(arquivo, aoLado)
                   : QStringLiteral("O arquivo \"%1\" não pode ser gravado, pois tem outros nomes (é um link físico "
                                    "de outro arquivo), que mudariam com ele. Copie o arquivo e use a cópia.")
                         .arg(arquivo))
                  .toStdString());
    EXPECT_EQ(Diferentes(antes, estado()), "");
    EXPECT_EQ(ligacoes(), ligadas);
    // The way out, as the message tells it.
    const QString saida = QStringLiteral("saida%1/").arg(i);
    ASSERT_TRUE(QDir().mkpath(Caminho(saida)));
    QStringList copiados{QString()};
    if (casos[i].pendente) copiados << QString::fromLatin1(casos[i].pendente);
    for (const QString& sufixo : copiados) ASSERT_TRUE(QFile::copy(caminho + sufixo, Caminho(saida + nome) + sufixo));
    sink.messages.clear();
    EXPECT_EQ(ExportaUma(QStringLiteral("minha"), saida + nome), QDialog::Accepted);
    EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
    auto saido = Arquivo(saida + nome);
    EXPECT_EQ(Setpoint(*saido, QStringLiteral("a")), casos[i].setpoints.first);
    EXPECT_EQ(Setpoint(*saido, QStringLiteral("b")), casos[i].setpoints.second);
    EXPECT_EQ(Setpoint(*saido, QStringLiteral("minha")), 77);
  }
}

// A backup made by hard links whose log is a symbolic link to a log in
// another folder that holds a commit, imported as a person does: the import
// refuses the file, in words that name the log the link leads to and the
// name to give it; done as the words say (the file copied into another
// folder keeping its name, that log beside the copy under that name), the
// copy lists and imports the recipes as the commit left them. The backup's
// names, the link and the log keep their bytes.
TEST_F(ArquivoRecusadoTest, TheWayOutThatTheWordsTellForALogReachedThroughALinkImportsItsCommit) {
  const QString caminho = Caminho(QStringLiteral("ligado.rec"));
  ASSERT_TRUE(QDir().mkpath(Caminho(QStringLiteral("logs"))));
  const QString log = Caminho(QStringLiteral("logs/ligado.log"));
  ASSERT_TRUE(ComOutroNomeELogPorLink(
      ArquivoAB(QStringLiteral("origem.rec")), caminho, log,
      {QStringLiteral("update receitas_qm101plus set setpoint = setpoint + 10"),
       QStringLiteral(
           "delete from receitas_qm101plus where id in (select id from receitas where nome = 'b')"),
       QStringLiteral("delete from receitas where nome = 'b'")}));
  const QString nomes[] = {caminho, caminho + QStringLiteral("-wal"), caminho + QStringLiteral(".outro"),
                           log};
  std::map<QString, recipedb::test::Estado> antes;
  for (const QString& nome : nomes) antes[nome] = recipedb::test::EstadoDe(nome);

  respostas.push_back([](QDialog& d) {
    auto& importar = static_cast<TfrmImportar&>(d);
    EXPECT_EQ(importar.cdsDados2->Quantidade(), 0);
    EXPECT_FALSE(importar.btnImportar->isEnabled());
    return Clica([](QDialog& dialogo) { return static_cast<TfrmImportar&>(dialogo).btnCancelar; })(d);
  });
  EXPECT_FALSE(ExecutaImportacao(nullptr, caminho));
  ASSERT_EQ(Mostrados().size(), 1);
  // The quoted names of the words: the file, the link beside it, the log it
  // leads to (twice: what it is, then what to copy) and the name to give it.
  QStringList citados;
  for (auto trecho = QRegularExpression(QStringLiteral("\"([^\"]+)\"")).globalMatch(Mostrados().first());
       trecho.hasNext();)
    citados << trecho.next().captured(1);
  const QString logReal = QDir::toNativeSeparators(QFileInfo(log).canonicalFilePath());
  const QStringList esperados{QDir::toNativeSeparators(caminho),
                              QDir::toNativeSeparators(caminho + QStringLiteral("-wal")), logReal, logReal,
                              QStringLiteral("ligado.rec-wal")};
  ASSERT_EQ(citados.join(QLatin1Char('|')).toStdString(), esperados.join(QLatin1Char('|')).toStdString())
      << Mostrados().first().toStdString();

  const QString pasta = Caminho(QStringLiteral("saida"));
  ASSERT_TRUE(QDir().mkpath(pasta));
  const QString copia = pasta + QLatin1Char('/') + QFileInfo(caminho).fileName();
  ASSERT_TRUE(QFile::copy(caminho, copia));
  ASSERT_TRUE(QFile::copy(QDir::fromNativeSeparators(citados[3]), pasta + QLatin1Char('/') + citados[4]));
  sink.messages.clear();
  respostas.push_back([](QDialog& d) {
    auto& importar = static_cast<TfrmImportar&>(d);
    QStringList listados;
    for (int linha = 0; linha < importar.cdsDados2->Quantidade(); ++linha) {
      listados << (*importar.cdsDados2)[linha].nome;
      importar.cdsDados2->SetCheck(linha, true);
    }
    EXPECT_EQ(listados, QStringList{QStringLiteral("a")});
    QTest::mouseClick(importar.btnImportar, Qt::LeftButton);
    return d.result();
  });
  EXPECT_TRUE(ExecutaImportacao(nullptr, copia));
  EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
  EXPECT_EQ(Setpoint(Programa(), QStringLiteral("a")), 11);
  EXPECT_EQ(Setpoint(Programa(), QStringLiteral("b")), -1000);
  EXPECT_EQ(Setpoint(Programa(), QStringLiteral("minha")), 77);
  for (const QString& nome : nomes)
    EXPECT_EQ(recipedb::test::EstadoDe(nome), antes[nome]) << nome.toStdString();
}

// A cut write that this user cannot finish is told as such, in its own
// words, not as a file that is no recipe file; the file keeps every byte.
TEST_F(ArquivoRecusadoTest, ACutWriteThisUserCannotFinishIsToldInItsOwnWords) {
  const QString pasta = Caminho(QStringLiteral("alheia"));
  ASSERT_TRUE(QDir().mkpath(pasta));
  const QString caminho = pasta + QStringLiteral("/cortado.rec");
  ASSERT_TRUE(QFile::rename(ArquivoAB(QStringLiteral("cortado.rec")), caminho));
  ASSERT_TRUE(MorreNoCommit(caminho, {QStringLiteral("delete from receitas")}));
  ASSERT_TRUE(DefineModo(caminho + QStringLiteral("-journal"), 0644));
  ASSERT_TRUE(DefineModo(dir.path(), 0755));
  ASSERT_TRUE(DefineModo(pasta, 0555));
  const QByteArray antes = Conteudo(caminho);
  QStringList nomes;
  {
    ComoOutroUsuario outro;
    ASSERT_TRUE(outro.Efetivo());
    nomes = Lista(caminho);
  }
  ASSERT_TRUE(DefineModo(pasta, 0755));
  EXPECT_EQ(nomes, QStringList{});
  EXPECT_EQ(Mostrados(), QStringList{QStringLiteral("A última gravação do arquivo \"%1\" foi interrompida e precisa "
                                                    "ser concluída por um usuário que possa gravar o arquivo e a sua "
                                                    "pasta; até lá, as receitas não podem ser lidas.")
                                         .arg(QDir::toNativeSeparators(caminho))});
  EXPECT_EQ(Conteudo(caminho), antes);
}

// In a folder this user cannot write, a file in write-ahead-log mode with
// nothing pending is listed whole, with no message.
TEST_F(ArquivoRecusadoTest, AFileInLogModeInAFolderThisUserCannotWriteIsListed) {
  const QString caminho = EmLogNaPastaAlheia();
  const QString pasta = QFileInfo(caminho).absolutePath();
  QFile vazio(caminho + QStringLiteral("-wal"));
  ASSERT_TRUE(vazio.open(QIODevice::WriteOnly));
  vazio.close();
  ASSERT_TRUE(DefineModo(dir.path(), 0755));
  ASSERT_TRUE(DefineModo(pasta, 0555));
  QStringList nomes;
  {
    ComoOutroUsuario outro;
    ASSERT_TRUE(outro.Efetivo());
    nomes = Lista(caminho);
  }
  ASSERT_TRUE(DefineModo(pasta, 0755));
  EXPECT_EQ(nomes, (QStringList{"a", "b"}));
  EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
}

// An export into a file in write-ahead-log mode, with nothing pending, in a
// folder this user cannot write: the write needs the log beside it, and the
// refusal says that this user can only read the file, naming the folder.
TEST_F(ArquivoRecusadoTest, AnExportIntoAFileInLogModeInAFolderThisUserCannotWriteSaysSo) {
  const QString caminho = EmLogNaPastaAlheia();
  const QString pasta = QFileInfo(caminho).absolutePath();
  ASSERT_TRUE(DefineModo(caminho, 0666));
  ASSERT_TRUE(DefineModo(dir.path(), 0755));
  ASSERT_TRUE(DefineModo(pasta, 0555));
  const QByteArray antes = Conteudo(caminho);
  int resultado = 0;
  {
    ComoOutroUsuario outro;
    ASSERT_TRUE(outro.Efetivo());
    resultado = Exporta(caminho);
  }
  ASSERT_TRUE(DefineModo(pasta, 0755));
  EXPECT_EQ(resultado, -1);
  const QFileInfo info(pasta);
  const QString dono = info.owner().isEmpty() ? QString::number(info.ownerId()) : info.owner();
  EXPECT_EQ(Mostrados().join('\n').toStdString(),
            QStringLiteral("Não foi possível gravar no banco de dados \"%1\": este usuário só pode lê-lo.\n"
                           "A pasta \"%2\" pertence ao usuário %3 e tem as permissões r-xr-xr-x: este "
                           "usuário não pode criar nela o arquivo de journal do banco de dados.")
                .arg(QDir::toNativeSeparators(caminho), QDir::toNativeSeparators(pasta), dono)
                .toStdString());
  EXPECT_EQ(Conteudo(caminho), antes);
}

// Reading a file in write-ahead-log mode without a log beside it leaves
// nothing beside it; an export into it writes through its log as ever.
TEST_F(ArquivoRecusadoTest, TheImportOfAFileInLogModeLeavesNothingBesideIt) {
  const QString caminho = ArquivoAB(QStringLiteral("wal.rec"));
  {
    RawDb raw(caminho);
    ASSERT_TRUE(raw.Exec(QStringLiteral("pragma journal_mode = wal")));
  }
  const auto aoLado = [&] {
    return QDir(dir.path()).entryList({QStringLiteral("wal.rec-*")}, QDir::AllEntries | QDir::Hidden);
  };
  ASSERT_EQ(aoLado(), QStringList{});
  {
    TfrmImportar d;
    d.SetArquivo(caminho);
    EXPECT_EQ(d.cdsDados2->Quantidade(), 2);
    EXPECT_EQ(aoLado(), QStringList{});
  }
  EXPECT_EQ(Exporta(caminho), QDialog::Accepted);
  EXPECT_EQ(Cabecalhos(caminho), (QStringList{"1:a:2", "2:b:2", "3:minha:2"}));
  EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
  EXPECT_EQ(aoLado(), QStringList{});
}

}  // namespace
}  // namespace exchange::test
