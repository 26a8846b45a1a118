// The opening of a file from elsewhere step by step: each step answers the
// kind of its refusal with the engine's code and the text, and a file that
// passes a step is left connected for the next.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

#include "components/TvqSqliteQuery.h"
#include "components/TvqSqliteServer.h"
#include "recipedb/AberturaAlheia.h"
#include "tests/recipedb/ArquivosAlheios.h"
#include "tests/recipedb/RecipeDbFixture.h"

namespace recipedb::test {
namespace {

using Tipo = Falha::Tipo;

// What the opening of a file with other names says of a write left beside
// it to finish (%2 names the journal or log), to read it and to write it.
const char* const kOutrosNomesPendente[] = {
    "O arquivo \"%1\" não pode ser lido como está: tem outros nomes (é um link físico de outro arquivo), e "
    "\"%2\", ao seu lado, guarda uma gravação que precisa antes ser concluída no arquivo, o que o mudaria também "
    "nos outros nomes. Copie o arquivo junto com \"%2\" para outra pasta, com os mesmos nomes, e use a cópia.",
    "The file \"%1\" cannot be read as it lies: it has other names (it is a hard link of another file), and "
    "\"%2\" beside it holds a write that must first be finished in the file, which would change it under its "
    "other names too. Copy the file together with \"%2\" into another folder, keeping their names, and use the "
    "copy.",
    "El archivo \"%1\" no se puede leer tal como está: tiene otros nombres (es un enlace físico de otro archivo), "
    "y \"%2\", a su lado, guarda una escritura que antes debe concluirse en el archivo, lo que lo cambiaría "
    "también en sus otros nombres. Copie el archivo junto con \"%2\" a otra carpeta, con los mismos nombres, y "
    "use la copia.",
    "Le fichier \"%1\" ne peut pas être lu tel quel : il a d'autres noms (c'est un lien physique vers un autre "
    "fichier), et \"%2\", à côté de lui, contient une écriture qui doit d'abord être terminée dans le fichier, "
    "ce qui le changerait aussi sous ses autres noms. Copiez le fichier avec \"%2\" dans un autre dossier, en "
    "gardant leurs noms, et utilisez la copie.",
};
const char* const kOutrosNomesGravacaoPendente[] = {
    "O arquivo \"%1\" não pode ser gravado, pois tem outros nomes (é um link físico de outro arquivo), que mudariam "
    "com ele, e \"%2\", ao seu lado, guarda uma gravação que precisa antes ser concluída no arquivo. Copie o arquivo "
    "junto com \"%2\" para outra pasta, com os mesmos nomes, e use a cópia.",
    "The file \"%1\" cannot be written: it has other names (it is a hard link of another file), which would change "
    "with it, and \"%2\" beside it holds a write that must first be finished in the file. Copy the file together "
    "with \"%2\" into another folder, keeping their names, and use the copy.",
    "El archivo \"%1\" no se puede escribir, pues tiene otros nombres (es un enlace físico de otro archivo), que "
    "cambiarían con él, y \"%2\", a su lado, guarda una escritura que antes debe concluirse en el archivo. Copie el "
    "archivo junto con \"%2\" a otra carpeta, con los mismos nombres, y use la copia.",
    "Le fichier \"%1\" ne peut pas être écrit : il a d'autres noms (c'est un lien physique vers un autre fichier), "
    "qui changeraient avec lui, et \"%2\", à côté de lui, contient une écriture qui doit d'abord être terminée dans "
    "le fichier. Copiez le fichier avec \"%2\" dans un autre dossier, en gardant leurs noms, et utilisez la copie.",
};

class AberturaAlheiaTest : public RecipeDbTest {
 protected:
  // A recipe file of the program with the recipe "um", then `comandos` run
  // on it from outside; its path.
  QString Arquivo(const QStringList& comandos = {}) {
    const QString nome = QStringLiteral("passo%1.rec").arg(++arquivos_);
    {
      auto db = Abre(nome);
      EXPECT_TRUE(db->Salva_qm101plus(QStringLiteral("um"), 1, DadosRec_qm101plus{}));
    }
    RawDb raw(Caminho(nome));
    for (const QString& comando : comandos) EXPECT_TRUE(raw.Exec(comando)) << comando.toStdString();
    return Caminho(nome);
  }

  TvqSqliteServer servidor;
  int arquivos_ = 0;
};

TEST_F(AberturaAlheiaTest, ThePathMustLeadToARegularFile) {
  const QString fifo = Caminho(QStringLiteral("fifo.rec"));
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
  const QString arquivo = Arquivo();
  ASSERT_TRUE(QFile::link(arquivo, Caminho(QStringLiteral("link.rec"))));
  const std::pair<QString, Tipo> casos[] = {
      {arquivo, Tipo::Nenhuma},
      {Caminho(QStringLiteral("link.rec")), Tipo::Nenhuma},
      {Caminho(QStringLiteral("ausente.rec")), Tipo::Ausente},
      {fifo, Tipo::NaoEArquivo},
      {dir.path(), Tipo::NaoEArquivo},
  };
  for (const auto& [caminho, tipo] : casos) {
    SCOPED_TRACE(caminho.toStdString());
    EXPECT_EQ(AberturaAlheia(servidor, caminho, 1).ConfereCaminho().tipo, tipo);
    EXPECT_FALSE(servidor.IsConnected());
  }
}

// The program's own database is no file from elsewhere however it is
// reached, while the program has it open; a file with other names (hard
// links) is theirs too: it is read, never written. Each refusal comes
// before any connection, in the program's words naming the file.
TEST_F(AberturaAlheiaTest, ThePathMustLeadToAFileOfItsOwn) {
  const QString ligado = Arquivo();
  const QString outroNome = Caminho(QStringLiteral("outro_nome.rec"));
  ASSERT_EQ(link(QFile::encodeName(ligado).constData(), QFile::encodeName(outroNome).constData()), 0);
  auto programa = std::make_unique<ClManipulaDadosRec>(Pasta(), QStringLiteral("programa.cfg"));
  ASSERT_TRUE(programa->AbreBanco()) << programa->GetErro().toStdString();
  const QString atalho = Caminho(QStringLiteral("atalho.rec"));
  ASSERT_TRUE(QFile::link(Caminho(QStringLiteral("programa.cfg")), atalho));
  const char* const outrosNomes[] = {
      "O arquivo \"%1\" não pode ser gravado, pois tem outros nomes (é um link físico de outro arquivo), que "
      "mudariam com ele. Copie o arquivo e use a cópia.",
      "The file \"%1\" cannot be written: it has other names (it is a hard link of another file), which would "
      "change with it. Copy the file and use the copy.",
      "El archivo \"%1\" no se puede escribir, pues tiene otros nombres (es un enlace físico de otro archivo), que "
      "cambiarían con él. Copie el archivo y use la copia.",
      "Le fichier \"%1\" ne peut pas être écrit : il a d'autres noms (c'est un lien physique vers un autre "
      "fichier), qui changeraient avec lui. Copiez le fichier et utilisez la copie.",
  };
  const char* const doPrograma[] = {
      "O arquivo \"%1\" não pode ser usado, pois é o banco de dados de receitas deste programa.",
      "The file \"%1\" cannot be used: it is this program's preset database.",
      "El archivo \"%1\" no se puede usar, pues es la base de datos de recetas de este programa.",
      "Le fichier \"%1\" ne peut pas être utilisé : il est la base de données de recettes de ce programme.",
  };
  using Uso = AberturaAlheia::Uso;
  struct Caso {
    QString caminho;
    Uso uso;
    // The refusal's texts; none when it is opened.
    const char* const* textos;
  };
  const Caso casos[] = {
      {ligado, Uso::Leitura, nullptr},
      {outroNome, Uso::Leitura, nullptr},
      {ligado, Uso::Gravacao, outrosNomes},
      {outroNome, Uso::Gravacao, outrosNomes},
      {Caminho(QStringLiteral("programa.cfg")), Uso::Leitura, doPrograma},
      {Caminho(QStringLiteral("programa.cfg")), Uso::Gravacao, doPrograma},
      {atalho, Uso::Leitura, doPrograma},
      {atalho, Uso::Gravacao, doPrograma},
  };
  for (int idioma = 1; idioma <= 4; ++idioma) {
    for (const Caso& caso : casos) {
      SCOPED_TRACE(testing::Message() << idioma << " " << caso.caminho.toStdString()
                                      << (caso.uso == Uso::Gravacao ? ", for writing" : ", for reading"));
      const Falha falha = AberturaAlheia(servidor, caso.caminho, idioma).Abre(caso.uso);
      EXPECT_EQ(falha.tipo, caso.textos ? Tipo::NaoProprio : Tipo::Nenhuma);
      EXPECT_EQ(falha.texto.toStdString(),
                caso.textos ? QString::fromUtf8(caso.textos[idioma - 1])
                                  .arg(QDir::toNativeSeparators(caso.caminho))
                                  .toStdString()
                            : std::string());
      EXPECT_EQ(servidor.IsConnected(), !caso.textos);
      EXPECT_EQ(servidor.SomenteLeitura(), !caso.textos);
      servidor.Disconnect();
    }
  }
  programa.reset();
  EXPECT_FALSE(AberturaAlheia(servidor, atalho, 1).Abre(AberturaAlheia::Uso::Leitura));
}

// A file with other names whose last write was cut inside its commit is
// not rolled back: that would change it under its other names too. It is
// refused naming its journal, saying to copy the two; both names keep
// every byte.
TEST_F(AberturaAlheiaTest, AFileWithOtherNamesAndACutWriteIsRefusedNamingItsJournal) {
  const QString caminho = Arquivo();
  ASSERT_TRUE(MorreNoCommit(caminho, {QStringLiteral("delete from receitas")}));
  const QString outroNome = Caminho(QStringLiteral("outro_nome.rec"));
  ASSERT_EQ(link(QFile::encodeName(caminho).constData(), QFile::encodeName(outroNome).constData()), 0);
  const auto antes = EstadoDaPasta(Pasta());
  for (int idioma = 1; idioma <= 4; ++idioma) {
    SCOPED_TRACE(idioma);
    const Falha falha = AberturaAlheia(servidor, caminho, idioma).Abre(AberturaAlheia::Uso::Leitura);
    EXPECT_EQ(falha.tipo, Tipo::NaoProprio);
    EXPECT_EQ(falha.texto.toStdString(),
              QString::fromUtf8(kOutrosNomesPendente[idioma - 1])
                  .arg(QDir::toNativeSeparators(caminho),
                       QDir::toNativeSeparators(caminho + QStringLiteral("-journal")))
                  .toStdString());
    EXPECT_FALSE(servidor.IsConnected());
  }
  EXPECT_EQ(Diferentes(antes, EstadoDaPasta(Pasta())), "");
}

// A file with other names is read where nothing beside it is left to
// finish in it, as the files themselves prove: a log whose commits the file
// already holds leaves nothing. Where a cut write's journal or a log holding
// changes lies beside it (a log beside a file in rollback-journal mode
// too: the engine reads a file through any log beside it), it is refused,
// to read as to write, naming that journal or log, which a copy must take
// along. Nothing is made beside it, and every name keeps its bytes.
TEST_F(AberturaAlheiaTest, AFileWithOtherNamesIsReadOrRefusedByWhatLiesBesideIt) {
  const QString comLog = Caminho(QStringLiteral("com_log.rec"));
  ASSERT_TRUE(CopiaComLog(Arquivo(), comLog, {QStringLiteral("delete from receitas")}));
  const QString logNoArquivo = Caminho(QStringLiteral("log_no_arquivo.rec"));
  ASSERT_TRUE(CopiaComLog(Arquivo(), logNoArquivo,
                          {QStringLiteral("delete from receitas"), QStringLiteral("pragma wal_checkpoint(passive)")}));
  // A log of the same file put beside it while its header says
  // rollback-journal mode.
  const QString logAoLado = Arquivo();
  const QString emLog = Caminho(QStringLiteral("em_log.rec"));
  ASSERT_TRUE(QFile::copy(logAoLado, Caminho(QStringLiteral("origem.rec"))));
  ASSERT_TRUE(CopiaComLog(Caminho(QStringLiteral("origem.rec")), emLog, {QStringLiteral("delete from receitas")}));
  ASSERT_TRUE(QFile::rename(emLog + QStringLiteral("-wal"), logAoLado + QStringLiteral("-wal")));
  const QString cortado = Arquivo();
  ASSERT_TRUE(MorreNoCommit(cortado, {QStringLiteral("delete from receitas")}));
  // A finished journal: the persist mode leaves it with its header zeroed.
  const QString persistido =
      Arquivo({QStringLiteral("pragma journal_mode = persist"), QStringLiteral("delete from receitas")});
  ASSERT_GT(QFile(persistido + QStringLiteral("-journal")).size(), 0);
  struct Caso {
    const char* nome;
    QString caminho;
    // The name beside it named by the refusals; none where it is read.
    const char* aoLado;
  };
  const Caso casos[] = {
      {"a log holding a commit", comLog, "-wal"},
      {"a log whose commits the file holds", logNoArquivo, nullptr},
      {"a log beside a file in rollback-journal mode", logAoLado, "-wal"},
      {"the journal of a cut write", cortado, "-journal"},
      {"the journal the persist mode left after a commit", persistido, nullptr},
  };
  for (const Caso& caso : casos) {
    const QString outroNome = caso.caminho + QStringLiteral(".outro");
    ASSERT_EQ(link(QFile::encodeName(caso.caminho).constData(), QFile::encodeName(outroNome).constData()), 0);
  }
  const auto antes = EstadoDaPasta(Pasta());
  for (int idioma = 1; idioma <= 4; ++idioma) {
    for (const Caso& caso : casos) {
      SCOPED_TRACE(testing::Message() << caso.nome << ", language " << idioma);
      const QString arquivo = QDir::toNativeSeparators(caso.caminho);
      const QString lado = QDir::toNativeSeparators(caso.caminho + QString::fromLatin1(caso.aoLado));
      const Falha leitura = AberturaAlheia(servidor, caso.caminho, idioma).Abre(AberturaAlheia::Uso::Leitura);
      EXPECT_EQ(leitura.tipo, caso.aoLado ? Tipo::NaoProprio : Tipo::Nenhuma) << leitura.texto.toStdString();
      EXPECT_EQ(leitura.texto.toStdString(),
                caso.aoLado ? QString::fromUtf8(kOutrosNomesPendente[idioma - 1]).arg(arquivo, lado).toStdString()
                            : std::string());
      EXPECT_EQ(servidor.IsConnected(), !caso.aoLado);
      if (servidor.IsConnected()) {
        TvqSqliteQuery query(&servidor);
        ASSERT_TRUE(query.Exec(QStringLiteral("select count(*) as n from receitas")));
        EXPECT_EQ(query.FieldAsInteger(QStringLiteral("n")), 0);
      }
      servidor.Disconnect();
      const Falha gravacao = AberturaAlheia(servidor, caso.caminho, idioma).Abre(AberturaAlheia::Uso::Gravacao);
      EXPECT_EQ(gravacao.tipo, Tipo::NaoProprio);
      if (caso.aoLado) {
        EXPECT_EQ(gravacao.texto.toStdString(),
                  QString::fromUtf8(kOutrosNomesGravacaoPendente[idioma - 1]).arg(arquivo, lado).toStdString());
      }
      EXPECT_FALSE(servidor.IsConnected());
    }
  }
  EXPECT_EQ(Diferentes(antes, EstadoDaPasta(Pasta())), "");
}

// A file with other names whose cut write's journal names a super-journal
// (a transaction over several files) is told as a file of one name is, to
// read it as to write it: a copy of the file with its journal is refused
// so too. Every name keeps its bytes.
TEST_F(AberturaAlheiaTest, AFileWithOtherNamesWhoseJournalNamesASuperJournalIsToldAsAFileOfOneName) {
  const QString caminho = Arquivo();
  ASSERT_TRUE(MorreNoCommit(caminho, {QStringLiteral("delete from receitas")}));
  ASSERT_TRUE(NomeiaSuperJournal(caminho, QFile::encodeName(Caminho(QStringLiteral("outro.rec-mj1")))));
  ASSERT_EQ(link(QFile::encodeName(caminho).constData(),
                 QFile::encodeName(caminho + QStringLiteral(".outro")).constData()),
            0);
  ASSERT_TRUE(QDir().mkpath(Caminho(QStringLiteral("copia"))));
  const QString copia = Caminho(QStringLiteral("copia/copia.rec"));
  for (const QString& sufixo : {QString(), QStringLiteral("-journal")})
    ASSERT_TRUE(QFile::copy(caminho + sufixo, copia + sufixo));
  const char* const emVarios[] = {
      "O arquivo \"%1\" não pode ser usado: a sua última gravação foi interrompida dentro de uma transação "
      "sobre "
      "vários arquivos, que este programa não conclui. O arquivo e o seu journal ficam como estão.",
      "The file \"%1\" cannot be used: its last write was cut inside a transaction over several files, which "
      "this "
      "program does not finish. The file and its journal are left as they are.",
      "El archivo \"%1\" no se puede usar: su última escritura fue interrumpida dentro de una transacción "
      "sobre "
      "varios archivos, que este programa no concluye. El archivo y su journal quedan como están.",
      "Le fichier \"%1\" ne peut pas être utilisé : sa dernière écriture a été interrompue au cours d'une "
      "transaction sur plusieurs fichiers, que ce programme ne termine pas. Le fichier et son journal "
      "restent tels "
      "quels.",
  };
  using Uso = AberturaAlheia::Uso;
  const std::pair<QString, Uso> casos[] = {
      {caminho, Uso::Leitura}, {caminho, Uso::Gravacao}, {copia, Uso::Leitura}, {copia, Uso::Gravacao}};
  const auto antes = EstadoDaPasta(Pasta());
  for (int idioma = 1; idioma <= 4; ++idioma) {
    for (const auto& [arquivo, uso] : casos) {
      SCOPED_TRACE(testing::Message()
                   << arquivo.toStdString() << (uso == Uso::Gravacao ? ", for writing" : ", for reading")
                   << ", language " << idioma);
      const Falha falha = AberturaAlheia(servidor, arquivo, idioma).Abre(uso);
      EXPECT_EQ(falha.tipo, Tipo::GravacaoEmVarios) << falha.texto.toStdString();
      EXPECT_EQ(falha.texto.toStdString(),
                QString::fromUtf8(emVarios[idioma - 1]).arg(QDir::toNativeSeparators(arquivo)).toStdString());
      EXPECT_FALSE(servidor.IsConnected());
    }
  }
  EXPECT_EQ(Diferentes(antes, EstadoDaPasta(Pasta())), "");
}

// A file with other names whose log is a symbolic link to a log that holds
// a commit: the engine reads the file through the link, and a copy of the
// file alone lacks the commit. It is refused, to read it as to write it,
// naming the link and the log it leads to, with the way out that keeps the
// commit: the file copied into another folder, the log beside the copy
// under the log's name. Done as told, the copy is read with the commit and
// taken for writing. Every name keeps its bytes.
TEST_F(AberturaAlheiaTest, AFileWithOtherNamesWhoseLogIsALinkIsRefusedWithTheCopyThatKeepsItsCommit) {
  const QString caminho = Caminho(QStringLiteral("ligado.rec"));
  ASSERT_TRUE(QDir().mkpath(Caminho(QStringLiteral("logs"))));
  const QString log = Caminho(QStringLiteral("logs/ligado.log"));
  ASSERT_TRUE(ComOutroNomeELogPorLink(Arquivo(), caminho, log, {QStringLiteral("delete from receitas")}));
  const char* const lido[] = {
      "O arquivo \"%1\" não pode ser lido como está: tem outros nomes (é um link físico de outro arquivo), e "
      "\"%2\", "
      "ao seu lado, é um link simbólico para \"%3\", que guarda uma gravação que precisa antes ser concluída "
      "no "
      "arquivo, o que o mudaria também nos outros nomes. Copie o arquivo para outra pasta, com o mesmo nome, "
      "e "
      "\"%3\" para junto da cópia, com o nome \"%4\", e use a cópia.",
      "The file \"%1\" cannot be read as it lies: it has other names (it is a hard link of another file), "
      "and \"%2\" "
      "beside it is a symbolic link to \"%3\", which holds a write that must first be finished in the file, "
      "which "
      "would change it under its other names too. Copy the file into another folder, keeping its name, and "
      "\"%3\" "
      "beside the copy under the name \"%4\", and use the copy.",
      "El archivo \"%1\" no se puede leer tal como está: tiene otros nombres (es un enlace físico de otro "
      "archivo), "
      "y \"%2\", a su lado, es un enlace simbólico a \"%3\", que guarda una escritura que antes debe "
      "concluirse en "
      "el archivo, lo que lo cambiaría también en sus otros nombres. Copie el archivo a otra carpeta, con el "
      "mismo "
      "nombre, y \"%3\" junto a la copia, con el nombre \"%4\", y use la copia.",
      "Le fichier \"%1\" ne peut pas être lu tel quel : il a d'autres noms (c'est un lien physique vers un "
      "autre "
      "fichier), et \"%2\", à côté de lui, est un lien symbolique vers \"%3\", qui contient une écriture qui "
      "doit "
      "d'abord être terminée dans le fichier, ce qui le changerait aussi sous ses autres noms. Copiez le "
      "fichier "
      "dans un autre dossier, en gardant son nom, et \"%3\" à côté de la copie, sous le nom \"%4\", et "
      "utilisez la "
      "copie.",
  };
  const char* const gravado[] = {
      "O arquivo \"%1\" não pode ser gravado, pois tem outros nomes (é um link físico de outro arquivo), que "
      "mudariam "
      "com ele, e \"%2\", ao seu lado, é um link simbólico para \"%3\", que guarda uma gravação que precisa "
      "antes "
      "ser concluída no arquivo. Copie o arquivo para outra pasta, com o mesmo nome, e \"%3\" para junto da "
      "cópia, "
      "com o nome \"%4\", e use a cópia.",
      "The file \"%1\" cannot be written: it has other names (it is a hard link of another file), which "
      "would change "
      "with it, and \"%2\" beside it is a symbolic link to \"%3\", which holds a write that must first be "
      "finished "
      "in the file. Copy the file into another folder, keeping its name, and \"%3\" beside the copy under "
      "the name "
      "\"%4\", and use the copy.",
      "El archivo \"%1\" no se puede escribir, pues tiene otros nombres (es un enlace físico de otro "
      "archivo), que "
      "cambiarían con él, y \"%2\", a su lado, es un enlace simbólico a \"%3\", que guarda una escritura que "
      "antes "
      "debe concluirse en el archivo. Copie el archivo a otra carpeta, con el mismo nombre, y \"%3\" junto a "
      "la "
      "copia, con el nombre \"%4\", y use la copia.",
      "Le fichier \"%1\" ne peut pas être écrit : il a d'autres noms (c'est un lien physique vers un autre "
      "fichier), qui changeraient avec lui, et \"%2\", à côté de lui, est un lien symbolique vers \"%3\", "
      "qui "
      "contient une écriture qui doit d'abord être terminée dans le fichier. Copiez le fichier dans un autre "
      "dossier, en gardant son nom, et \"%3\" à côté de la copie, sous le nom \"%4\", et utilisez la copie.",
  };
  using Uso = AberturaAlheia::Uso;
  const auto antes = EstadoDaPasta(Pasta());
  for (int idioma = 1; idioma <= 4; ++idioma) {
    for (const auto& [uso, textos] : {std::pair{Uso::Leitura, lido}, std::pair{Uso::Gravacao, gravado}}) {
      SCOPED_TRACE(testing::Message()
                   << (uso == Uso::Gravacao ? "for writing" : "for reading") << ", language " << idioma);
      const Falha falha = AberturaAlheia(servidor, caminho, idioma).Abre(uso);
      EXPECT_EQ(falha.tipo, Tipo::NaoProprio);
      EXPECT_EQ(falha.texto.toStdString(),
                QString::fromUtf8(textos[idioma - 1])
                    .arg(QDir::toNativeSeparators(caminho),
                         QDir::toNativeSeparators(caminho + QStringLiteral("-wal")),
                         QDir::toNativeSeparators(QFileInfo(log).canonicalFilePath()),
                         QStringLiteral("ligado.rec-wal"))
                    .toStdString());
      EXPECT_FALSE(servidor.IsConnected());
    }
  }
  EXPECT_EQ(Diferentes(antes, EstadoDaPasta(Pasta())), "");
  // The file alone holds the recipe that the commit deleted; the way out, as
  // the words tell it, holds none.
  const std::pair<const char*, bool> copias[] = {{"so", false}, {"saida", true}};
  for (const auto& [pasta, comLog] : copias) {
    SCOPED_TRACE(pasta);
    ASSERT_TRUE(QDir().mkpath(Caminho(QString::fromLatin1(pasta))));
    const QString copia = Caminho(QString::fromLatin1(pasta) + QStringLiteral("/ligado.rec"));
    ASSERT_TRUE(QFile::copy(caminho, copia));
    if (comLog) {
      ASSERT_TRUE(QFile::copy(log, copia + QStringLiteral("-wal")));
    }
    const Falha falha = AberturaAlheia(servidor, copia, 1).Abre(Uso::Leitura);
    ASSERT_FALSE(falha) << falha.texto.toStdString();
    {
      TvqSqliteQuery query(&servidor);
      ASSERT_TRUE(query.Exec(QStringLiteral("select count(*) as n from receitas")));
      EXPECT_EQ(query.FieldAsInteger(QStringLiteral("n")), comLog ? 0 : 1);
    }
    servidor.Disconnect();
    if (comLog) {
      const Falha gravacao = AberturaAlheia(servidor, copia, 1).Abre(Uso::Gravacao);
      EXPECT_FALSE(gravacao) << gravacao.texto.toStdString();
      servidor.Disconnect();
    }
  }
}

TEST_F(AberturaAlheiaTest, TheReadConnectionRollsBackACutWriteAndLeavesTheFileConnected) {
  const QString caminho = Arquivo();
  ASSERT_TRUE(MorreNoCommit(caminho, {QStringLiteral("delete from receitas")}));
  AberturaAlheia abertura(servidor, caminho, 1);
  const Falha falha = abertura.ConectaParaLer();
  EXPECT_FALSE(falha) << falha.texto.toStdString();
  EXPECT_TRUE(servidor.IsConnected());
  EXPECT_TRUE(servidor.SomenteLeitura());
  EXPECT_FALSE(QFile::exists(caminho + QStringLiteral("-journal")));
}

// Each check of a connected file alone: a file that another check refuses
// passes this one.
TEST_F(AberturaAlheiaTest, EachCheckRefusesWhatItChecksAlone) {
  using Passo = Falha (AberturaAlheia::*)();
  const QString utf16 = Caminho(QStringLiteral("utf16.rec"));
  ASSERT_TRUE(CriaUtf16(utf16, Arquivo()));
  const QString vista = Arquivo({QStringLiteral("create view outra as select 1")});
  const QString paginas = Arquivo(RaizDeOutra(QStringLiteral("receitas_qm105"), QStringLiteral("receitas")));
  struct Caso {
    const char* passo;
    Passo conferencia;
    QString caminho;
    Tipo tipo;
  };
  const Caso casos[] = {
      {"encoding", &AberturaAlheia::ConfereCodificacao, utf16, Tipo::OutraCodificacao},
      {"encoding", &AberturaAlheia::ConfereCodificacao, vista, Tipo::Nenhuma},
      {"catalogue", &AberturaAlheia::ConfereCatalogo, vista, Tipo::CatalogoAlheio},
      {"catalogue", &AberturaAlheia::ConfereCatalogo, paginas, Tipo::Nenhuma},
      {"structure", &AberturaAlheia::ConfereEstrutura, paginas, Tipo::Danificado},
      {"structure", &AberturaAlheia::ConfereEstrutura, vista, Tipo::Nenhuma},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(testing::Message() << caso.passo << " of " << caso.caminho.toStdString());
    AberturaAlheia abertura(servidor, caso.caminho, 1);
    ASSERT_FALSE(abertura.ConectaParaLer());
    const Falha falha = (abertura.*caso.conferencia)();
    EXPECT_EQ(falha.tipo, caso.tipo) << falha.texto.toStdString();
    servidor.Disconnect();
  }
}

// A file removed after its check is not made again: the step answers that
// it is missing, and nothing appears at the path.
TEST_F(AberturaAlheiaTest, TheWriteConnectionNeverCreatesTheFile) {
  const QString caminho = Arquivo();
  AberturaAlheia abertura(servidor, caminho, 1);
  ASSERT_FALSE(abertura.ConectaParaLer());
  ASSERT_TRUE(QFile::remove(caminho));
  EXPECT_EQ(abertura.ConectaParaGravar().tipo, Tipo::Ausente);
  EXPECT_FALSE(QFile::exists(caminho));
  EXPECT_FALSE(servidor.IsConnected());
}

// A file put in place of the one that passed every check on the connection
// for reading (as a sync client or a second export does) is checked again
// on the connection that writes, and refused there; the server is left
// disconnected.
TEST_F(AberturaAlheiaTest, TheWriteConnectionChecksTheFileItWrites) {
  struct Caso {
    const char* nome;
    std::function<QString()> faz;
    Tipo tipo;
  };
  const Caso casos[] = {
      {"a view", [&] { return Arquivo({QStringLiteral("create view outra as select 1")}); }, Tipo::CatalogoAlheio},
      {"a trigger",
       [&] { return Arquivo({QStringLiteral("create trigger t after insert on receitas begin select 1; end")}); },
       Tipo::CatalogoAlheio},
      {"UTF-16 texts",
       [&] {
         const QString utf16 = Caminho(QStringLiteral("utf16_%1.rec").arg(++arquivos_));
         EXPECT_TRUE(CriaUtf16(utf16, Arquivo()));
         return utf16;
       },
       Tipo::OutraCodificacao},
      {"pages used twice",
       [&] { return Arquivo(RaizDeOutra(QStringLiteral("receitas"), QStringLiteral("receitas_qm101plus"))); },
       Tipo::Danificado},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const QString caminho = Arquivo();
    AberturaAlheia abertura(servidor, caminho, 1);
    ASSERT_FALSE(abertura.ConectaParaLer());
    ASSERT_FALSE(abertura.Confere());
    const QString substituto = caso.faz();
    ASSERT_EQ(std::rename(QFile::encodeName(substituto).constData(), QFile::encodeName(caminho).constData()), 0);
    const Falha falha = abertura.ConectaParaGravar();
    EXPECT_EQ(falha.tipo, caso.tipo) << falha.texto.toStdString();
    EXPECT_FALSE(servidor.IsConnected());
  }
}

// The whole opening answers the kind of the first step that refused, and
// leaves the server connected only to a file that passed every step.
TEST_F(AberturaAlheiaTest, TheOpeningAnswersTheKindOfTheFirstRefusal) {
  const QString utf16 = Caminho(QStringLiteral("utf16.rec"));
  ASSERT_TRUE(CriaUtf16(utf16, Arquivo()));
  const QString texto = Caminho(QStringLiteral("texto.rec"));
  QFile arquivo(texto);
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.write(QByteArray(4096, 'x'));
  arquivo.close();
  RawDb outro(Arquivo());
  const QString bloqueado = Caminho(QStringLiteral("passo%1.rec").arg(arquivos_));
  ASSERT_TRUE(outro.Exec(QStringLiteral("begin exclusive")));
  const std::pair<QString, Tipo> casos[] = {
      {Arquivo(), Tipo::Nenhuma},
      {dir.path(), Tipo::NaoEArquivo},
      {texto, Tipo::Ilegivel},
      {bloqueado, Tipo::EmUso},
      {utf16, Tipo::OutraCodificacao},
      {Arquivo({QStringLiteral("create trigger t after insert on receitas begin select 1; end")}),
       Tipo::CatalogoAlheio},
      {Arquivo(RaizDeOutra(QStringLiteral("receitas"), QStringLiteral("receitas_qm101plus"))), Tipo::Danificado},
  };
  for (const auto& [caminho, tipo] : casos) {
    for (const auto uso : {AberturaAlheia::Uso::Leitura, AberturaAlheia::Uso::Gravacao}) {
      SCOPED_TRACE(caminho.toStdString());
      const Falha falha = AberturaAlheia(servidor, caminho, 1).Abre(uso);
      EXPECT_EQ(falha.tipo, tipo) << falha.texto.toStdString();
      EXPECT_EQ(servidor.IsConnected(), tipo == Tipo::Nenhuma);
      EXPECT_EQ(servidor.SomenteLeitura(), tipo == Tipo::Nenhuma && uso == AberturaAlheia::Uso::Leitura);
      servidor.Disconnect();
    }
  }
}

}  // namespace
}  // namespace recipedb::test
