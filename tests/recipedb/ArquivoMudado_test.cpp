// A recipe file that changes under the recipe database object's connection:
// the kind of the failure says what became of the file, and its text names
// the file.
#include <QFile>

#include <cstdio>
#include <functional>
#include <utility>

#include "tests/recipedb/RecipeDbFixture.h"

namespace recipedb::test {
namespace {

class ArquivoMudadoTest : public RecipeDbTest {
 protected:
  // The file mudado.rec with the recipes r1 to r40, opened as one from
  // elsewhere (for writing with `gravar`), its errors kept, not shown.
  std::unique_ptr<ClManipulaDadosRec> AbreMudado(bool gravar) {
    QFile::remove(Caminho(kNome));
    {
      ClManipulaDadosRec feito(Pasta(), kNome);
      EXPECT_TRUE(feito.AbreBanco()) << feito.GetErro().toStdString();
      for (int i = 1; i <= 40; ++i) {
        DadosRec_qm101plus rec{};
        rec.setpoint = static_cast<std::int16_t>(i);
        EXPECT_TRUE(feito.Salva_qm101plus(QStringLiteral("r%1").arg(i), 0, rec)) << feito.GetErro().toStdString();
      }
    }
    auto db = std::make_unique<ClManipulaDadosRec>(Pasta(), kNome);
    EXPECT_TRUE(db->AbreExistente(gravar)) << db->GetErro().toStdString();
    db->CalaErros(true);
    return db;
  }

  static constexpr const char* kNome = "mudado.rec";
};

// Read after another program cut it short or wrote over it in place.
TEST_F(ArquivoMudadoTest, AFileChangedUnderAReadIsSaidToHaveChanged) {
  const QString caminho = Caminho(kNome);
  const std::pair<const char*, std::function<void()>> mudancas[] = {
      {"cut short", [&] { ASSERT_TRUE(QFile::resize(caminho, 8192)); }},
      {"written over",
       [&] {
         QFile f(caminho);
         ASSERT_TRUE(f.open(QIODevice::ReadWrite));
         ASSERT_GT(f.write(QByteArray(f.size(), 'x')), 0);
       }},
  };
  for (const auto& [mudanca, muda] : mudancas) {
    SCOPED_TRACE(mudanca);
    auto db = AbreMudado(false);
    muda();
    DadosRec_qm101plus lido{};
    EXPECT_FALSE(db->Carrega_qm101plus(40, lido));
    const Falha falha = db->UltimaFalha();
    EXPECT_EQ(falha.tipo, Falha::Tipo::Mudou) << falha.texto.toStdString();
    EXPECT_TRUE(falha.texto.contains(caminho)) << falha.texto.toStdString();
    EXPECT_FALSE(falha.detalhe.isEmpty()) << "the engine's finding goes to the error report";
  }
}

// Written after it was moved away from its name.
TEST_F(ArquivoMudadoTest, AFileMovedBeforeAWriteIsSaidToHaveMoved) {
  const QString caminho = Caminho(kNome);
  auto db = AbreMudado(true);
  ASSERT_TRUE(QFile::rename(caminho, caminho + QStringLiteral(".movido")));
  EXPECT_FALSE(db->Salva_qm101plus(QStringLiteral("nova"), 0, DadosRec_qm101plus{}));
  const Falha falha = db->UltimaFalha();
  EXPECT_EQ(falha.tipo, Falha::Tipo::Movido) << falha.texto.toStdString();
  EXPECT_TRUE(falha.texto.contains(caminho)) << falha.texto.toStdString();
}

// Moved, deleted or replaced by another file after the transaction's first
// write, which the engine no longer refuses: the commit is refused and the
// transaction undone, the file that the name leads to now left as it is.
TEST_F(ArquivoMudadoTest, AFileThatChangesPlaceAfterTheFirstWriteIsNotCommitted) {
  const QString caminho = Caminho(kNome);
  const QString outro = Caminho(QStringLiteral("outro.rec"));
  const std::pair<const char*, std::function<void()>> mudancas[] = {
      {"moved", [&] { ASSERT_TRUE(QFile::rename(caminho, caminho + QStringLiteral(".movido"))); }},
      {"deleted", [&] { ASSERT_TRUE(QFile::remove(caminho)); }},
      {"replaced", [&] { ASSERT_EQ(std::rename(QFile::encodeName(outro), QFile::encodeName(caminho)), 0); }},
  };
  for (const auto& [mudanca, muda] : mudancas) {
    SCOPED_TRACE(mudanca);
    QFile::remove(caminho + QStringLiteral(".movido"));
    QFile::remove(outro);
    {
      QFile f(outro);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      ASSERT_GT(f.write("de outro programa"), 0);
    }
    auto db = AbreMudado(true);
    QByteArray noNome;
    EXPECT_FALSE(db->EmUmaTransacao([&] {
      EXPECT_TRUE(db->Salva_qm101plus(QStringLiteral("primeira"), 0, DadosRec_qm101plus{}));
      muda();
      QFile noCaminho(caminho);
      if (noCaminho.open(QIODevice::ReadOnly)) noNome = noCaminho.readAll();
      return db->Salva_qm101plus(QStringLiteral("segunda"), 0, DadosRec_qm101plus{});
    }));
    const Falha falha = db->UltimaFalha();
    EXPECT_EQ(falha.tipo, Falha::Tipo::Movido) << falha.texto.toStdString();
    EXPECT_TRUE(falha.texto.contains(caminho)) << falha.texto.toStdString();
    QFile noCaminho(caminho);
    EXPECT_EQ(noCaminho.open(QIODevice::ReadOnly) ? noCaminho.readAll() : QByteArray(), noNome);
    db.reset();
    if (QFile::exists(caminho + QStringLiteral(".movido"))) {
      ClManipulaDadosRec movido(Pasta(), QString::fromLatin1(kNome) + QStringLiteral(".movido"));
      ASSERT_TRUE(movido.AbreExistente()) << movido.GetErro().toStdString();
      EXPECT_EQ(movido.GetIdPorNome(QStringLiteral("primeira")), 0) << "the moved file was written";
    }
  }
}

}  // namespace
}  // namespace recipedb::test
