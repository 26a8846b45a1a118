// Opening and creating recipe databases, the error fields and the header table.
#include <QDir>
#include <QFile>
#include <functional>

#include "platform/Cp1252.h"
#include "tests/recipedb/RecipeDbFixture.h"

namespace recipedb::test {
namespace {

// Exercises ClManipulaDadosRec on real SQLite files in the test folder, checking what it reports
// against what a second, raw connection finds in the same file. The first tests open, create and
// refuse databases; the rest insert headers into the receitas table, look them up by name or
// identifier and list them. A listing is opened with AbreListaReceitas and drained with
// ProximaReceita until it returns false; ListaInterrompida then tells an error from a normal end.
// Failures are followed through the object's error text and detail, the messages shown and the
// detail pending in the shared global object.
const QString kSqlFalhou = QStringLiteral("Não foi possível executar comando Sql.");

using AberturaTest = RecipeDbTest;

TEST_F(AberturaTest, NewFileIsCreatedWithTheSchemaAndLeftOpen) {
  auto db = Abre(QStringLiteral("novo.rec"));
  EXPECT_TRUE(db->Aberto());
  EXPECT_EQ(db->Arquivo(), Pasta() + "novo.rec");
  RawDb raw(Caminho("novo.rec"));
  // Pins the size of the created schema: adding or dropping a table there means changing this
  // number too.
  EXPECT_EQ(raw.Value("select count(*) as c from sqlite_master where type='table'"), "106");
}

TEST_F(AberturaTest, ExistingFileOpensUnchanged) {
  {
    // The inner scope closes this connection before the object under test opens the file.
    RawDb raw(Caminho("velho.rec"));
    ASSERT_TRUE(
        raw.Exec("create table receitas (id smallint not null, nome varchar(200) not null, modelo "
                 "smallint not null, tipo smallint, versao smallint, constraint receitas_pk primary key "
                 "(id))"));
    ASSERT_TRUE(raw.Exec("insert into receitas values (4, 'antiga', 2, null, null)"));
  }
  auto db = Abre(QStringLiteral("velho.rec"));
  Receita r;
  ASSERT_TRUE(db->GetReceitaPorId(4, r));
  EXPECT_EQ(r.nome, "antiga");
  RawDb raw(Caminho("velho.rec"));
  // The two entries are the table and the index SQLite makes by itself for its primary key. Had
  // opening added any of the schema to an existing file, the count would be higher.
  EXPECT_EQ(raw.Value("select count(*) as c from sqlite_master"), "2");
}

TEST_F(AberturaTest, FolderThatDoesNotExistFailsWithTheConnectionError) {
  ClManipulaDadosRec db(Pasta() + "nao/existe/", "receitas.cfg");
  EXPECT_FALSE(db.AbreBanco());
  EXPECT_TRUE(db.GetErro().startsWith("Não foi possível estabelecer conexão com o banco de dados.\n"));
  EXPECT_FALSE(db.Aberto());
  // Opening does not make the missing folders either.
  EXPECT_FALSE(QFile::exists(Pasta() + "nao"));
  Receita r;
  EXPECT_FALSE(db.GetReceitaPorId(1, r));
  // On a database that is not open the answer is -1, distinct from the 0 that an open one gives
  // for an unknown name.
  EXPECT_EQ(db.GetIdPorNome("x"), -1);
}

// The journal cannot be made, so the first schema statement fails: the file the
// creation made (under its temporary name) is removed again and no transaction
// stays open.
TEST_F(AberturaTest, FileThatCreationCouldNotFillIsRemoved) {
  // SQLite names its rollback journal after the database file plus "-journal", so a folder of that
  // name blocks the journal of the temporary file falha.rec.novo.
  ASSERT_TRUE(QDir(Pasta()).mkdir("falha.rec.novo-journal"));
  ClManipulaDadosRec db(Pasta(), "falha.rec");
  EXPECT_FALSE(db.AbreBanco());
  EXPECT_EQ(db.GetErro(), kSqlFalhou);
  // The transaction's begin already meets the journal that cannot be made.
  EXPECT_TRUE(db.GetErroDetalhe().contains("unable to open database file")) << db.GetErroDetalhe().toStdString();
  EXPECT_FALSE(QFile::exists(Caminho("falha.rec")));
  EXPECT_FALSE(QFile::exists(Caminho("falha.rec.novo")));
  EXPECT_FALSE(db.Aberto());
  // A failed opening only fills the error fields; nothing is shown to the user by itself.
  EXPECT_TRUE(Mostrados().isEmpty());
}

TEST_F(AberturaTest, CreationOnAnExistingFileThatFailsKeepsTheFile) {
  {
    RawDb raw(Caminho("ocupado.rec"));
    // This table has the name of one in the schema, so creating the schema over the file must
    // fail.
    ASSERT_TRUE(raw.Exec("create table receitas (x)"));
  }
  ClManipulaDadosRec db(Pasta(), "ocupado.rec");
  EXPECT_FALSE(db.CriaBanco(Caminho("ocupado.rec")));
  EXPECT_EQ(db.GetErro(), kSqlFalhou);
  EXPECT_TRUE(QFile::exists(Caminho("ocupado.rec")));
  RawDb raw(Caminho("ocupado.rec"));
  // Only the table made above remains: the failed creation leaves none of its own tables in a file
  // that was already there.
  EXPECT_EQ(raw.Value("select count(*) as c from sqlite_master"), "1");
}

TEST_F(AberturaTest, ErrorIsShownWithItsDetailWhichIsThenForgotten) {
  auto db = Abre();
  DadosRec_qm101plus rec;
  // Dropping the table through another connection makes the load's select fail in the engine,
  // unlike a missing row, which is reported as not found.
  RawDb(Caminho()).Exec("drop table receitas_qm101plus");
  EXPECT_FALSE(db->Carrega_qm101plus(1, rec));
  EXPECT_EQ(db->GetErro(), kSqlFalhou);
  // The 42 characters are exactly the text up to "id=", so the comparison leaves out the
  // identifier and whatever the engine adds after it.
  EXPECT_EQ(global->PendingDetail().left(42), "Select * from receitas_qm101plus where id=");
  // By now the detail has moved from the object to the global's pending detail, so the object no
  // longer holds it.
  EXPECT_TRUE(db->GetErroDetalhe().isEmpty());
  db->MostraErro();
  EXPECT_EQ(Mostrados().size(), 2);
  // Once MostraErro has run no detail is pending, but the error text itself can still be read from
  // the object.
  EXPECT_TRUE(global->PendingDetail().isEmpty());
  EXPECT_EQ(db->GetErro(), kSqlFalhou);
}

// Gives each test a newly created database with an empty header table. Insere fills in the
// arguments most tests do not care about: model 2, and -1 for version and type, which stands for
// "not given". The new identifier comes back through id.
class CabecalhoTest : public RecipeDbTest {
 protected:
  CabecalhoTest() : db(Abre()) {}
  bool Insere(const QString& nome, std::int32_t& id, int modelo = 2, int versao = -1, int tipo = -1) {
    return db->InsereCabecalho(modelo, versao, tipo, id, nome);
  }
  std::unique_ptr<ClManipulaDadosRec> db;
};

TEST_F(CabecalhoTest, IdentifiersStartAtOneAndFollowTheHighest) {
  // The starting 99 shows that id is purely an output: the first recipe gets 1 whatever the caller
  // had there.
  std::int32_t id = 99;
  ASSERT_TRUE(Insere("a", id));
  EXPECT_EQ(id, 1);
  ASSERT_TRUE(Insere("b", id));
  EXPECT_EQ(id, 2);
  // Leaves identifiers 1 and 7, so the next one tells the highest plus one (8) from the row count
  // plus one (3).
  RawDb(Caminho()).Exec("update receitas set id=7 where id=2");
  ASSERT_TRUE(Insere("c", id));
  EXPECT_EQ(id, 8);
}

TEST_F(CabecalhoTest, TypeAndVersionAreStoredOnlyWhenGiven) {
  std::int32_t id = 0;
  ASSERT_TRUE(Insere("sem", id, 2, -1, -1));
  // Version comes before type in the arguments, while the query below prints type first: 4 and
  // 0x41 read back as "65/4".
  ASSERT_TRUE(Insere("com", id, 75, 4, 0x41));
  // Type 0 is a real value and is stored as 0; only -1 leaves the column null.
  ASSERT_TRUE(Insere("zero", id, 75, 5, 0));
  RawDb raw(Caminho());
  ASSERT_TRUE(raw.Exec("update receitas set versao=0 where id=3"));
  EXPECT_EQ(raw.Column("select coalesce(tipo, 'null') || '/' || coalesce(versao, 'null') as c from receitas "
                       "order by id"),
            QStringList({"null/null", "65/4", "0/0"}));
  // Both a null version (recipe 1) and a stored 0 (recipe 3) are read as -1, so callers see a
  // single value for "no version".
  const std::pair<int, int> versoes[] = {{1, -1}, {2, 4}, {3, -1}};
  for (const auto& [recipe, versao] : versoes) {
    Receita r;
    ASSERT_TRUE(db->GetReceitaPorId(recipe, r));
    EXPECT_EQ(r.versao, versao) << recipe;
  }
}

// A language index and the text expected for a duplicate name in it. Index 9 has no text of its
// own and must fall back to the Portuguese of index 1.
struct Idioma {
  int indice;
  const char* texto;
};

TEST_F(CabecalhoTest, DuplicateNameIsRefusedInTheUsersLanguage) {
  const Idioma idiomas[] = {{1, "Já existe uma receita com este nome"},
                            {2, "A preset with this name already exists"},
                            {3, "Ya existe una receta con este nombre"},
                            {4, "Il existe déjà une recette ayant ce nom"},
                            {9, "Já existe uma receita com este nome"}};
  std::int32_t id = 0;
  ASSERT_TRUE(Insere("igual", id));
  for (const Idioma& idioma : idiomas) {
    global->idioma = static_cast<std::uint8_t>(idioma.indice);
    // A new object is opened after each change of language, so the test does not depend on when an
    // object looks the language up.
    ClManipulaDadosRec outro(Pasta(), "receitas.cfg");
    ASSERT_TRUE(outro.AbreBanco());
    std::int32_t novo = 55;
    EXPECT_FALSE(outro.InsereCabecalho(2, -1, -1, novo, "igual"));
    EXPECT_EQ(outro.GetErro(), QString::fromUtf8(idioma.texto)) << idioma.indice;
    // A refused insertion leaves the caller's identifier as it was.
    EXPECT_EQ(novo, 55);
  }
  RawDb raw(Caminho());
  EXPECT_EQ(raw.Value("select count(*) as c from receitas"), "1");
  EXPECT_TRUE(Mostrados().isEmpty());
}

TEST_F(CabecalhoTest, NamesAreStoredSafelyAndComparedExactly) {
  // The position in this list gives the identifier, from 1 to 7, that the lookups below expect.
  // The names cover quotes, SQL text, characters inside and outside code page 1252, and names
  // differing only in case or a leading blank.
  const QString nomes[] = {
      "Joe's", "'; drop table receitas; --", "Câmara fria nº 2 – €", "日本", "igual", "IGUAL", " igual"};
  std::int32_t id = 0;
  for (const QString& nome : nomes) ASSERT_TRUE(Insere(nome, id)) << nome.toStdString();
  EXPECT_EQ(db->GetIdPorNome("Joe's"), 1);
  EXPECT_EQ(db->GetIdPorNome("'; drop table receitas; --"), 2);
  EXPECT_EQ(db->GetIdPorNome("Câmara fria nº 2 – €"), 3);
  EXPECT_EQ(db->GetIdPorNome("IGUAL"), 6);
  EXPECT_EQ(db->ExisteReceita("Igual"), 0);
  EXPECT_EQ(db->GetModeloPorNome("igual"), 2);
  // An unknown name gives 0, which is no valid identifier because they start at 1.
  EXPECT_EQ(db->GetIdPorNome("ninguem"), 0);
  Receita r;
  ASSERT_TRUE(db->GetReceitaPorId(3, r));
  EXPECT_EQ(r.nome, "Câmara fria nº 2 – €");
  ASSERT_TRUE(db->GetReceitaPorId(4, r));
  // Characters that code page 1252 lacks are stored as one question mark each, so the original
  // name cannot be recovered from the file.
  EXPECT_EQ(r.nome, "??");
  RawDb raw(Caminho());
  // Compares the raw bytes, since a round trip through the same object would also succeed if the
  // file held another encoding.
  EXPECT_EQ(raw.Value("select hex(nome) as c from receitas where id=3"),
            platform::toCp1252(u"Câmara fria nº 2 – €").toHex().toUpper());
}

TEST_F(CabecalhoTest, ListingDeliversEveryHeaderAndSurvivesOtherStatements) {
  Receita r;
  ASSERT_TRUE(db->AbreListaReceitas());
  // An empty table is no error: the listing opens and ends at its first call.
  EXPECT_FALSE(db->ProximaReceita(r));
  std::int32_t id = 0;
  for (const char* nome : {"um", "dois", "tres"}) ASSERT_TRUE(Insere(nome, id));
  ASSERT_TRUE(db->AbreListaReceitas());
  QStringList vistos;
  while (db->ProximaReceita(r)) {
    vistos << r.nome;
    // Runs another query on the same object between two steps of the listing, which must neither
    // end nor restart it.
    EXPECT_EQ(db->GetIdPorNome(r.nome), r.id);
  }
  EXPECT_EQ(vistos, QStringList({"um", "dois", "tres"}));
}

TEST_F(CabecalhoTest, UnknownIdentifierIsReported) {
  Receita r;
  r.nome = "intacto";
  EXPECT_FALSE(db->GetReceitaPorId(42, r));
  EXPECT_EQ(db->GetErro(), "Preset ID '42' not found");
  // On failure the caller's record keeps its previous contents.
  EXPECT_EQ(r.nome, "intacto");
}

TEST_F(CabecalhoTest, HeaderColumnThatIsNoIntegerFailsWithItsError) {
  std::int32_t id = 0;
  ASSERT_TRUE(Insere("texto", id));
  // SQLite keeps text that is no number even in a smallint column, so such a value can really be
  // in a file.
  RawDb(Caminho()).Exec("update receitas set modelo='abc' where id=1");
  Receita r;
  EXPECT_FALSE(db->GetReceitaPorId(1, r));
  EXPECT_TRUE(db->GetErro().contains("abc"));
}

// The headers the listing cannot read are left out and told once, together,
// when the listing is over; the others are all listed.
TEST_F(CabecalhoTest, ListingSkipsHeadersThatCannotBeReadAndTellsThemOnce) {
  std::int32_t id = 0;
  for (const char* nome : {"um", "dois", "tres", "quatro"}) ASSERT_TRUE(Insere(nome, id));
  {
    RawDb raw(Caminho());
    ASSERT_TRUE(raw.Exec("update receitas set modelo='abc' where id=1"));
    // An integer column also keeps 2.5 as a fraction, which gives a second kind of unreadable
    // header.
    ASSERT_TRUE(raw.Exec("update receitas set versao=2.5 where id=3"));
  }
  // The second pass shows that the count of skipped headers starts again with each listing: it
  // must say 2 once more, not 4.
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    sink.messages.clear();
    ASSERT_TRUE(db->AbreListaReceitas());
    QStringList vistos;
    Receita r;
    while (db->ProximaReceita(r)) vistos << r.nome;
    EXPECT_EQ(vistos, QStringList({"dois", "quatro"}));
    // Skipped headers do not count as an interruption; that is kept for a listing the engine could
    // not finish.
    EXPECT_FALSE(db->ListaInterrompida());
    ASSERT_EQ(Mostrados().size(), 1);
    // The message gives the number of headers left out but only the first one's reason: 'abc' from
    // recipe 1, not 2.5 from recipe 3.
    EXPECT_EQ(Mostrados()[0],
              "Receitas que não puderam ser lidas e ficaram fora da lista: 2\n'abc' não é um valor inteiro "
              "válido.");
    EXPECT_FALSE(db->ProximaReceita(r));
    EXPECT_EQ(Mostrados().size(), 1) << "told once";
  }
}

// Asked for them, the listing delivers the headers it cannot read with their
// identifier, name and reason, and has nothing left to tell at its end.
TEST_F(CabecalhoTest, ListingDeliversHeadersThatCannotBeReadWhenAsked) {
  std::int32_t id = 0;
  for (const char* nome : {"um", "dois", "tres"}) ASSERT_TRUE(Insere(nome, id));
  {
    RawDb raw(Caminho());
    ASSERT_TRUE(raw.Exec("update receitas set modelo='abc' where id=1"));
    ASSERT_TRUE(raw.Exec("update receitas set versao=2.5 where id=3"));
  }
  sink.messages.clear();
  ASSERT_TRUE(db->AbreListaReceitas());
  QStringList vistos;
  Receita r;
  QString ilegivel = QStringLiteral("antes");
  while (db->ProximaReceita(r, &ilegivel))
    vistos << QStringLiteral("%1 %2 %3").arg(r.id).arg(r.nome, ilegivel);
  // The entry for "dois" ends in a blank because its reason is empty: a readable header must clear
  // the reason left by the one before it.
  EXPECT_EQ(vistos, QStringList({"1 um 'abc' não é um valor inteiro válido", "2 dois ",
                                 "3 tres '2.5' não é um valor inteiro válido"}));
  EXPECT_FALSE(db->ListaInterrompida());
  EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
}

// A damaged page of the header table: the headers before it are listed, and
// the engine's error ends the listing as an error, not as its end.
TEST_F(AberturaTest, DamagedPageEndsTheListingWithTheEnginesError) {
  const QString caminho = Caminho("danificado.cfg");
  int paginas = 0;
  {
    RawDb raw(caminho);
    ASSERT_TRUE(
        raw.Exec("create table receitas (id smallint, nome varchar(200), modelo smallint, tipo smallint, "
                 "versao smallint)"));
    // One transaction around all the rows spares a commit to disk for each insertion.
    ASSERT_TRUE(raw.Exec("begin"));
    for (int i = 1; i <= 3000; ++i) {
      ASSERT_TRUE(raw.Exec(QStringLiteral("insert into receitas values (%1, 'receita %1 %2', 2, null, null)")
                               .arg(i)
                               .arg(QString(40, QLatin1Char('x')))));
    }
    ASSERT_TRUE(raw.Exec("commit"));
    paginas = raw.Value("select page_count as c from pragma_page_count()").toInt();
  }
  // Enough pages for the damaged one to lie well past the first rows and well before the last.
  ASSERT_GT(paginas, 40);
  {
    // One leaf page in the middle of the table's pages (the first two are
    // the schema and the table's root).
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadWrite));
    // Relies on pages of 4096 bytes, SQLite's default. With 50 pages, for example, the offset is
    // 25 * 4096 = 102400, the start of the 26th page.
    ASSERT_TRUE(arquivo.seek(qint64(paginas / 2) * 4096));
    // A page filled with this byte has no valid b-tree page type, so the engine reports corruption
    // when the listing reaches it.
    arquivo.write(QByteArray(4096, '\xA5'));
  }
  auto db = Abre("danificado.cfg");
  ASSERT_TRUE(db->AbreListaReceitas());
  int listadas = 0;
  Receita r;
  while (db->ProximaReceita(r)) ++listadas;
  EXPECT_GT(listadas, 0);
  EXPECT_LT(listadas, 3000);
  EXPECT_TRUE(db->ListaInterrompida());
  EXPECT_EQ(db->GetErro(), kSqlFalhou);
  ASSERT_EQ(Mostrados().size(), 1);
  // The 11 is SQLite's result code SQLITE_CORRUPT.
  EXPECT_TRUE(global->PendingDetail().startsWith("Select * from receitas; (11) \n"))
      << global->PendingDetail().toStdString();
  ASSERT_TRUE(db->AbreListaReceitas());
  EXPECT_TRUE(db->ProximaReceita(r));
  EXPECT_FALSE(db->ListaInterrompida()) << "a new listing starts afresh";
}

// Once a read has what it needs, no statement of the object keeps a read lock:
// another connection writes to the file at once, without waiting.
TEST_F(CabecalhoTest, ReadsLeaveTheFileFreeForAnotherWriter) {
  // The insertions below give identifiers 1 "um", 2 "carga", 3 "carga144" and 4 "texto", which the
  // cases refer to by number.
  std::int32_t id = 0;
  ASSERT_TRUE(Insere("um", id));
  ASSERT_TRUE(db->Salva_qm101plus("carga", 0, DadosRec_qm101plus{}));
  ASSERT_TRUE(db->Salva_qm144("carga144", 0, DadosRec_qm144{}));
  ASSERT_TRUE(Insere("texto", id));
  RawDb outro(Caminho());
  // A read, and whether it should succeed. Failing reads are included because they too must let go
  // of the file.
  struct Caso {
    const char* leitura;
    std::function<bool()> le;
    bool sucesso;
  };
  // The order matters: the listing counts four headers, so it runs before recipe 4 is spoiled and
  // before the last case inserts the fifth.
  const Caso casos[] = {
      {"load",
       [&] {
         DadosRec_qm101plus r{};
         return db->Carrega_qm101plus(2, r);
       },
       true},
      {"load with a header row",
       [&] {
         DadosRec_qm144 r{};
         return db->Carrega_qm144(3, r);
       },
       true},
      {"load without a row",
       [&] {
         DadosRec_qm101plus r{};
         return db->Carrega_qm101plus(99, r);
       },
       false},
      {"id by name", [&] { return db->GetIdPorNome("um") == 1; }, true},
      {"model by name", [&] { return db->GetModeloPorNome("um") == 2; }, true},
      {"existence", [&] { return db->ExisteReceita("um") == 1; }, true},
      {"absence", [&] { return db->ExisteReceita("nenhuma") == 0; }, true},
      {"listing to its end",
       [&] {
         Receita r;
         int vistos = 0;
         if (!db->AbreListaReceitas()) return false;
         while (db->ProximaReceita(r)) ++vistos;
         return vistos == 4;
       },
       true},
      {"header by id",
       [&] {
         Receita r;
         return db->GetReceitaPorId(1, r);
       },
       true},
      {"missing header",
       [&] {
         Receita r;
         return db->GetReceitaPorId(99, r);
       },
       false},
      {"header that is no integer",
       [&] {
         Receita r;
         // The other connection's own update must succeed here as well, so the false result
         // expected has to come from the header read.
         return outro.Exec("update receitas set modelo='abc' where id=4") && db->GetReceitaPorId(4, r);
       },
       false},
      {"new identifier",
       [&] {
         std::int32_t novo = 0;
         return Insere("novo", novo) && novo == 5;
       },
       true},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(c.le(), c.sucesso) << c.leitura;
    const std::int64_t antes = fakeClock.now;
    // Sets the column to its own value: this takes the write lock yet changes no data that later
    // cases read.
    EXPECT_TRUE(outro.Exec("update receitas set versao = versao where id = 1")) << c.leitura;
    // Waiting for a lock would move the fake clock, so an unchanged time shows that the write went
    // through at the first try.
    EXPECT_EQ(fakeClock.now, antes) << c.leitura << ": the writer had to wait";
  }
}

}  // namespace
}  // namespace recipedb::test
