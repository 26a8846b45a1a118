// Recipes that cannot be what their header says: a new recipe whose record
// names a model code of another table, and a header without its row.
#include <functional>

#include "tests/recipedb/RecipeDbFixture.h"

namespace recipedb::test {
namespace {

class AusentesTest : public RecipeDbTest {
 protected:
  AusentesTest() : db(Abre()), raw(Caminho()) {}
  QString Contagem(const QString& table) {
    db->GetIdPorNome(QStringLiteral("\x01"));  // ends the object's last read
    return raw.Value(QStringLiteral("select count(*) as c from %1").arg(table));
  }
  std::unique_ptr<ClManipulaDadosRec> db;
  RawDb raw;
};

struct CasoModelo {
  const char* table;
  int modelo;
  bool aceito;
  std::function<bool(ClManipulaDadosRec&, int modelo)> salva;
};

template <typename Rec>
std::function<bool(ClManipulaDadosRec&, int)> Salva(bool (ClManipulaDadosRec::*membro)(const QString&, int,
                                                                                       const Rec&),
                                                    std::int32_t Rec::*modelo) {
  return [membro, modelo](ClManipulaDadosRec& db, int codigo) {
    Rec rec{};
    rec.*modelo = codigo;
    return (db.*membro)(QStringLiteral("nova %1").arg(codigo), 0, rec);
  };
}

// The header's model code comes from the record for these tables: one that is
// not among its table's codes (0 when nobody set it) would make a recipe that
// can be neither loaded nor deleted by its table. It is refused with its error
// shown; the table's own codes pass (53 is the second code of its model, 84 a
// code split by firmware version).
TEST_F(AusentesTest, NewRecipeWhoseModelIsNotOfItsTableIsRefused) {
  const auto qm105 = Salva(&ClManipulaDadosRec::Salva_qm105, &DadosRec_qm105::modelo);
  const auto qm103super = Salva(&ClManipulaDadosRec::Salva_qm103super, &DadosRec_qm103super::modelo);
  const auto qm127 = Salva(&ClManipulaDadosRec::Salva_qm127, &DadosRec_qm127::modelo);
  const auto qm155 = Salva(&ClManipulaDadosRec::Salva_qm155, &DadosRec_qm155::codigoModelo);
  const auto qm117 = Salva(&ClManipulaDadosRec::Salva_qm117, &DadosRec_qm117::modelo);
  const CasoModelo casos[] = {
      {"receitas_qm105", 0, false, qm105},           {"receitas_qm105", 12, false, qm105},
      {"receitas_qm105", 10, true, qm105},           {"receitas_qm105", 21, true, qm105},
      {"receitas_qm127", 0, false, qm127},           {"receitas_qm127", 51, false, qm127},
      {"receitas_qm127", 45, true, qm127},           {"receitas_qm155", 85, false, qm155},
      {"receitas_qm155", 84, true, qm155},           {"receitas_qm117", 0, false, qm117},
      {"receitas_qm117", 29, true, qm117},           {"receitas_qm103super", 53, true, qm103super},
      {"receitas_qm103super", 5, false, qm103super},
  };
  QStringList gravados;
  for (const CasoModelo& c : casos) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.table).arg(c.modelo).toStdString());
    sink.messages.clear();
    EXPECT_EQ(c.salva(*db, c.modelo), c.aceito);
    if (c.aceito) {
      gravados << QString::number(c.modelo);
      EXPECT_TRUE(Mostrados().isEmpty());
      continue;
    }
    EXPECT_EQ(db->GetErro(),
              QStringLiteral("O código de modelo %1 não pertence à tabela %2").arg(c.modelo).arg(c.table));
    EXPECT_EQ(Mostrados().size(), 1);
  }
  EXPECT_EQ(raw.Column("select modelo as c from receitas order by id"), gravados);
  EXPECT_EQ(Contagem("receitas_qm105"), "2");
  EXPECT_EQ(Contagem("receitas_qm127"), "1");
}

// Replacing a recipe's row writes no header: its model member plays no part.
TEST_F(AusentesTest, ReplaceIgnoresTheRecordsModel) {
  DadosRec_qm105 rec{};
  rec.modelo = 20;
  ASSERT_TRUE(db->Salva_qm105("receita", 0, rec));
  rec.modelo = 0;
  EXPECT_TRUE(db->Salva_qm105("", 1, rec));
  EXPECT_EQ(raw.Value("select modelo as c from receitas"), "20");
}

struct CasoAusente {
  const char* descricao;
  int modelo;
  std::function<bool(ClManipulaDadosRec&, int id)> carrega;
};

template <typename Rec>
std::function<bool(ClManipulaDadosRec&, int)> Carrega(bool (ClManipulaDadosRec::*membro)(int, Rec&)) {
  return [membro](ClManipulaDadosRec& db, int id) {
    Rec rec{};
    return (db.*membro)(id, rec);
  };
}

// A header whose row is missing from its table (the updater replaced the
// table, or the file was edited) loads as not found through every kind of load
// member, shows nothing, and can be deleted.
TEST_F(AusentesTest, HeaderWithoutItsRowIsNotFoundByEveryKindOfLoad) {
  const CasoAusente casos[] = {
      {"engine", 2, Carrega(&ClManipulaDadosRec::Carrega_qm101plus)},
      {"engine with the header's type", 6, Carrega(&ClManipulaDadosRec::Carrega_qm101clock)},
      {"type read after the row", 31, Carrega(&ClManipulaDadosRec::Carrega_qm119)},
      {"header read before the row", 36, Carrega(&ClManipulaDadosRec::Carrega_qm103super)},
      {"load that shows nothing", 56, Carrega(&ClManipulaDadosRec::Carrega_qm134)},
      {"rack", 45, Carrega(&ClManipulaDadosRec::Carrega_qm127)},
      {"version in the type", 68, Carrega(&ClManipulaDadosRec::Carrega_qm144)},
      {"codes 80 to 118", 84, Carrega(&ClManipulaDadosRec::Carrega_qm155)},
  };
  int id = 0;
  for (const CasoAusente& c : casos) {
    SCOPED_TRACE(c.descricao);
    ++id;
    ASSERT_TRUE(
        raw.Exec(QStringLiteral("insert into receitas (id, nome, modelo, tipo) values (%1, 'r%1', %2, 0)")
                     .arg(id)
                     .arg(c.modelo)));
    EXPECT_FALSE(c.carrega(*db, id));
    EXPECT_EQ(db->GetErro(), QStringLiteral("Preset ID '%1' not found").arg(id));
    EXPECT_TRUE(Mostrados().isEmpty());
    EXPECT_TRUE(db->ApagaReceita(id));
  }
  EXPECT_EQ(Contagem("receitas"), "0");
}

}  // namespace
}  // namespace recipedb::test
