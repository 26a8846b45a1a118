// Mutation test of the import: damaged recipe files (cut short, bytes flipped,
// tables dropped, values of the wrong type) never crash the import, and a
// refused import shows a message and leaves the program's database as it was.
#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QTest>

#include <random>

#include "catalogue/ImagemReceita.h"
#include "recipedb/EsquemaReceitas.h"
#include "tests/windows/ExchangeFixture.h"
#include "windows/exchange/TabelaImportacao.h"
#include "windows/exchange/TfrmImportar.h"

namespace exchange::test {
namespace {

enum Mutacao { Corte, Inversao, TabelaApagada, TipoErrado, NumMutacoes };
// Mutants of each kind in one case; the cases, each with a seed of its own, run
// side by side.
constexpr int kPorMutacao = 3;
constexpr int kCasos = 4;

class ImportaMutacaoTest : public ExchangeTest, public ::testing::WithParamInterface<int> {
 protected:
  ImportaMutacaoTest() {
    auto arquivo = Arquivo("base.rec");
    auto imagem = std::make_unique<ImagemReceita>();
    Grava(*arquivo, "um", 12, 3);
    imagem->qm127.modelo = 45;
    imagem->qm127.DigMode1 = 4;
    imagem->qm127.tipo = 0x04;
    EXPECT_TRUE(arquivo->Salva_qm127("rack", 0, imagem->qm127));
    imagem->qm146_VersaoAcima2.tipo = 0x31;
    imagem->qm146_VersaoAcima2.Offset = -7;
    EXPECT_TRUE(arquivo->Salva_qm146_VersaoAcima2("v3", 0, imagem->qm146_VersaoAcima2));
    imagem->qm105.modelo = 20;
    imagem->qm105.setpoint = 100;
    EXPECT_TRUE(arquivo->Salva_qm105("vinte", 0, imagem->qm105));
    arquivo.reset();
    QFile base(Caminho("base.rec"));
    EXPECT_TRUE(base.open(QIODevice::ReadOnly));
    bytes = base.readAll();
    // The tables the base file's recipes have rows in.
    RawDb raw(Caminho("base.rec"));
    for (const recipedb::SchemaTable& t : recipedb::RecipeTables()) {
      const QString nome = QString::fromLatin1(t.name);
      if (raw.Value("select count(*) as c from " + nome).toInt() == 0) continue;
      QStringList colunas;
      for (const recipedb::SchemaColumn& c : t.columns) colunas << QString::fromLatin1(c.name);
      tabelas.push_back({nome, colunas});
    }
    tabelas.push_back({"receitas", {"id", "nome", "modelo", "tipo", "versao"}});
    Grava(Programa(), "minha", 77);
  }

  static QByteArray Conteudo(const QString& caminho) {
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  }

  void Escreve(const QByteArray& conteudo) {
    QFile::remove(Caminho("mutante.rec-journal"));
    QFile f(Caminho("mutante.rec"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(conteudo);
  }

  template <class T>
  T Sorteia(T de, T ate) {
    return std::uniform_int_distribution<T>(de, ate)(aleatorio);
  }

  // Writes the mutant of this kind; answers what was done.
  std::string Muta(Mutacao tipo) {
    QByteArray conteudo = bytes;
    switch (tipo) {
      case Corte: {
        const auto tamanho = Sorteia<qsizetype>(0, conteudo.size() - 1);
        conteudo.truncate(tamanho);
        Escreve(conteudo);
        return "cut at " + std::to_string(tamanho);
      }
      case Inversao: {
        std::string feito = "flipped";
        for (int n = Sorteia(1, 8); n > 0; --n) {
          const auto posicao = Sorteia<qsizetype>(0, conteudo.size() - 1);
          conteudo[posicao] = static_cast<char>(conteudo[posicao] ^ (1 << Sorteia(0, 7)));
          feito += ' ';  // apart: g++ 12 warns on " " + std::string&& inlined here
          feito += std::to_string(posicao);
        }
        Escreve(conteudo);
        return feito;
      }
      case TabelaApagada: {
        Escreve(conteudo);
        const auto& t = tabelas[Sorteia<std::size_t>(0, tabelas.size() - 1)];
        RawDb raw(Caminho("mutante.rec"));
        EXPECT_TRUE(raw.Exec("drop table " + t.nome));
        return "dropped " + t.nome.toStdString();
      }
      case TipoErrado:
      case NumMutacoes:
        break;
    }
    static const char* const kValores[] = {"'abc'", "1.5", "99999999999", "x'00ff'", "NULL", "''", "'12abc'"};
    Escreve(conteudo);
    const auto& t = tabelas[Sorteia<std::size_t>(0, tabelas.size() - 1)];
    const QString coluna = t.colunas[Sorteia<qsizetype>(0, t.colunas.size() - 1)];
    const char* valor = kValores[Sorteia<std::size_t>(0, std::size(kValores) - 1)];
    RawDb raw(Caminho("mutante.rec"));
    // The file's own constraints do not hold a damaged file back.
    raw.Exec("PRAGMA ignore_check_constraints = 1");
    raw.Exec(QStringLiteral("update %1 set %2 = %3").arg(t.nome, coluna, QString::fromLatin1(valor)));
    return "set " + t.nome.toStdString() + "." + coluna.toStdString() + " = " + valor;
  }

  struct Tabela {
    QString nome;
    QStringList colunas;
  };
  QByteArray bytes;
  std::vector<Tabela> tabelas;
  std::mt19937 aleatorio{7331u + static_cast<unsigned>(GetParam())};
};

TEST_P(ImportaMutacaoTest, DamagedFilesChangeNothingAndSaySo) {
  // Without a commit the program's file keeps every byte.
  const QByteArray original = Conteudo(CaminhoPrograma());
  int recusados[NumMutacoes] = {};
  for (int i = 0; i < NumMutacoes * kPorMutacao; ++i) {
    const auto tipo = static_cast<Mutacao>(i % NumMutacoes);
    const std::string mutacao = Muta(tipo);
    SCOPED_TRACE(mutacao);
    sink.messages.clear();
    int marcadas = 0;
    bool importou = false;
    {
      TfrmImportar d;
      d.SetArquivo(Caminho("mutante.rec"));
      d.setResult(-1);
      marcadas = d.cdsDados2->Quantidade();
      for (int linha = 0; linha < marcadas; ++linha) d.cdsDados2->SetCheck(linha, true);
      if (d.btnImportar->isEnabled()) QTest::mouseClick(d.btnImportar, Qt::LeftButton);
      importou = d.result() == TfrmImportar::kImportado;
    }
    if (!importou) {
      ++recusados[tipo];
      EXPECT_FALSE(sink.messages.empty());
      ASSERT_EQ(Conteudo(CaminhoPrograma()), original);
      continue;
    }
    // Taken whole: the program's recipe is still there, and each imported
    // recipe came with its header. Then the program starts again on its
    // database as it was.
    const QStringList cabecalhos = Cabecalhos(CaminhoPrograma());
    EXPECT_EQ(cabecalhos.size(), 1 + marcadas);
    EXPECT_EQ(cabecalhos.value(0), "1:minha:2");
    EXPECT_EQ(Setpoint(Programa(), "minha"), 77);
    udm.reset();
    QFile programa(CaminhoPrograma());
    ASSERT_TRUE(programa.open(QIODevice::WriteOnly | QIODevice::Truncate));
    programa.write(original);
    programa.close();
    udm = std::make_unique<TUdmNexilo>();
  }
  EXPECT_EQ(recusados[Corte], kPorMutacao);
  EXPECT_EQ(recusados[TabelaApagada], kPorMutacao);
}

INSTANTIATE_TEST_SUITE_P(Sementes, ImportaMutacaoTest, ::testing::Range(0, kCasos));

}  // namespace
}  // namespace exchange::test
