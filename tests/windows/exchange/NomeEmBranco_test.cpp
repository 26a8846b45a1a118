// A name of blanks is no name: the import list, the export's new name and
// the copy itself refuse it as they refuse an empty one.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <memory>

#include "catalogue/ImagemReceita.h"
#include "tests/windows/ExchangeFixture.h"
#include "tests/windows/NomesEmBranco.h"
#include "windows/exchange/CopiaReceita.h"
#include "windows/exchange/TabelaImportacao.h"
#include "windows/exchange/TfrmEditarNome.h"
#include "windows/exchange/TfrmImportar.h"

namespace exchange::test {
namespace {

using windowtest::NomesEmBranco;

class NomeEmBrancoTest : public ExchangeTest {
 protected:
  NomeEmBrancoTest() {
    auto arquivo = Arquivo("arquivo.rec");
    Grava(*arquivo, "a", 1);
    Grava(*arquivo, "b", 2);
    Grava(Programa(), "b", 50);
  }

  std::unique_ptr<TfrmImportar> Importar() {
    auto d = std::make_unique<TfrmImportar>();
    d->SetArquivo(Caminho("arquivo.rec"));
    d->show();
    d->setResult(-1);
    return d;
  }
};

// Each place that takes a name, given a name of blanks: it is refused, and
// nothing is stored.
TEST_F(NomeEmBrancoTest, EveryPlaceThatTakesANameRefusesOneOfBlanks) {
  const QString existe = QStringLiteral("Já existe uma receita com o mesmo nome");
  const QString falha = QStringLiteral("Ocorreu alguma falha. Detalhes abaixo da receita.");
  struct Lugar {
    const char* nome;
    std::function<void(const QString& nome)> tenta;
  };
  const Lugar lugares[] = {
      {"the import list, for each action",
       [&](const QString& nome) {
         for (const char* acao : {"ADICIONAR", "RENOMEAR", "SOBRESCREVER"}) {
           SCOPED_TRACE(acao);
           auto d = Importar();
           d->cdsDados2->SetCheck(1, true);
           d->cdsDados2->SetAcao(1, d->Acao(acao));
           d->cdsDados2->SetNome(1, nome);
           sink.messages.clear();
           QTest::mouseClick(d->btnImportar, Qt::LeftButton);
           EXPECT_EQ(d->result(), -1);
           EXPECT_EQ((*d->cdsDados2)[1].status.toStdString(), existe.toStdString());
           EXPECT_EQ(Mostrados(), QStringList{falha});
         }
       }},
      {"the export's new name",
       [&](const QString& nome) {
         auto alvo = Arquivo("arquivo.rec");
         TfrmEditarNome d;
         d.SetDestino(alvo.get());
         d.SetNome(QStringLiteral("b"));
         d.show();
         d.setResult(-1);
         d.bsSkinEdit->setText(nome);
         QTest::mouseClick(d.TButton, Qt::LeftButton);
         EXPECT_EQ(d.Label->text().toStdString(), "Insira um novo nome para a receita");
         EXPECT_TRUE(d.isVisible());
         EXPECT_TRUE(d.GetNovoNome().isEmpty());
       }},
      {"the copy into a file",
       [&](const QString& nome) {
         auto alvo = Arquivo("arquivo.rec");
         auto imagem = std::make_unique<ImagemReceita>();
         const Receita receita{0, QStringLiteral("b"), 2, -1};
         EXPECT_FALSE(SalvaPorModelo(*alvo, receita, nome, *imagem));
       }},
  };
  for (const Lugar& lugar : lugares) {
    SCOPED_TRACE(lugar.nome);
    for (const QString& nome : NomesEmBranco()) {
      SCOPED_TRACE(nome.toStdString());
      lugar.tenta(nome);
      EXPECT_EQ(Cabecalhos(CaminhoPrograma()), QStringList{"1:b:2"});
      EXPECT_EQ(Cabecalhos(Caminho("arquivo.rec")), (QStringList{"1:a:2", "2:b:2"}));
    }
  }
}

// The name cell opens its edit when it becomes current, its text selected:
// a Space typed then replaces the name with a blank. Committed, the row
// cannot be imported under it.
TEST_F(NomeEmBrancoTest, ASpaceTypedOnANameCellIsNoName) {
  auto d = Importar();
  d->cdsDados2->SetCheck(0, true);
  d->bsSkinDBCtrlGrid->setCurrentIndex(d->cdsDados2->index(0, TabelaImportacao::Nome));
  auto* editor = d->bsSkinDBCtrlGrid->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  ASSERT_EQ(editor->selectedText().toStdString(), "a");
  QTest::keyClick(editor, Qt::Key_Space);
  QTest::keyClick(editor, Qt::Key_Return);
  // The delegate commits the edit through a queued call.
  QCoreApplication::sendPostedEvents();
  ASSERT_EQ((*d->cdsDados2)[0].nome.toStdString(), " ");
  QTest::mouseClick(d->btnImportar, Qt::LeftButton);
  EXPECT_EQ(d->result(), -1);
  EXPECT_EQ((*d->cdsDados2)[0].status.toStdString(), "Já existe uma receita com o mesmo nome");
  EXPECT_EQ(Cabecalhos(CaminhoPrograma()), QStringList{"1:b:2"});
}

}  // namespace
}  // namespace exchange::test
