/*
 * Runs the table generator as a separate program on small tab-separated inputs and checks what it
 * leaves behind. A test joins the header line with rows and hands them to one helper, which writes
 * them into a temporary folder, starts the program on them and returns its exit code, error text
 * and generated source. One test looks for the exact records that blank cells must turn into, the
 * other expects exit code 1 and a given message for each faulty input. The generator has to be
 * built and lie in the program folder before these tests run.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <string>
#include <vector>

#include "platform/DynamicLibrary.h"
#include "tests/support/TempDir.h"

// The generator that turns the tables' data into code refuses data that would
// make a record inconsistent, and says where; blank cells get placeholders.
namespace {

// Sixteen columns in the order in which the cells of a row are read below. The two string pieces
// join at compile time, so the twelfth name is default_1.
const char* const kCabecalho =
    "table\tcode\tword\tkind\tdecimals\tminimum\tmaximum\tdefault\tdecimals_1\tminimum_1\tmaximum_1\tdefault_"
    "1\tpt\ten\tes\tfr\n";

struct Resultado {
  int codigo;
  QString erros;
  QString unidade;  // the generated code of the unit
};

Resultado Gera(const TempDir& pasta, const QByteArray& dados) {
  QFile arquivo(pasta.file("Teste.tsv"));
  // The non-fatal form is needed here: ASSERT_TRUE returns without a value and doesn't compile in
  // a function that has a result.
  EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.write(dados);
  // Closing flushes the buffered rows to disk before the other process reads them.
  arquivo.close();
  QProcess gerador;
  gerador.start(QString::fromStdString(platform::programFolder() + "catalogue_tablegen"),
                {pasta.file("saida"), arquivo.fileName()});
  EXPECT_TRUE(gerador.waitForFinished(60000));
  QFile codigo(pasta.file("saida/Teste.cpp"));
  // A unit that can't be opened gives an empty text and no failure here, because the refused
  // inputs pass through this helper too; the caller judges the run by its exit code.
  const QString gerado = codigo.open(QIODevice::ReadOnly) ? QString::fromUtf8(codigo.readAll()) : QString();
  return {gerador.exitCode(), QString::fromUtf8(gerador.readAllStandardError()), gerado};
}

// A row of FuncoesModelo9 coded F01: the cells from `word` on, the rest blank.
QByteArray Linha(std::vector<std::string> celulas) {
  // Table and code fill two of the sixteen columns, so fourteen remain: index 0 is word, 3
  // minimum, 6 decimals_1, and 10 to 13 are the texts. Cells past the fourteenth would be cut off,
  // so a row of the wrong length has to be written out by hand.
  celulas.resize(14);
  std::string linha = "FuncoesModelo9\tF01";
  for (const std::string& celula : celulas) linha += "\t" + celula;
  return QByteArray::fromStdString(linha + "\n");
}

}  // namespace

TEST(GeradorDeTabelas, BlankCellsGetThePlaceholders) {
  TempDir pasta;
  // The decimals scale the limits of the 16-bit word: 32767 becomes 3276.7 with one decimal and
  // 327.67 with two. Kinds 14 and 5 have narrower limits of their own, up to 1439 and 1. In the
  // seventh row the words minimum and maximum stand for the limits, so the defaults come out as
  // -5.0 and 3276.7.
  const QByteArray dados = QByteArray(kCabecalho) + Linha({}) + Linha({"", "1", "1", "", "", "", "0"}) +
                           Linha({"unsigned", "", "0"}) + Linha({"", "14"}) + Linha({"", "5"}) +
                           Linha({"", "", "2", "-1.5"}) +
                           Linha({"", "1", "1", "-5.0", "", "minimum", "", "", "", "maximum"}) +
                           QByteArray("FuncoesModelo9\t\" t\"\t\t\t\t\t\t\t\t\t\t\tP\tE\tS\t____fran____\n");
  const Resultado r = Gera(pasta, dados);
  ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
  const char* const esperados[] = {
      R"({"F01", {-32768.0, 0.0}, {32767.0, 0.0}, {0.0, 0.0}, {0, 0}, 0,)",
      R"({"F01", {-3276.8, -32768.0}, {3276.7, 32767.0}, {0.0, 0.0}, {1, 0}, 1,)",
      R"({"F01", {0.0, 0.0}, {65535.0, 0.0}, {0.0, 0.0}, {0, 0}, 0,)",
      R"({"F01", {0.0, 0.0}, {1439.0, 0.0}, {0.0, 0.0}, {0, 0}, 14,)",
      R"({"F01", {0.0, 0.0}, {1.0, 0.0}, {0.0, 0.0}, {0, 0}, 5,)",
      R"({"F01", {-1.50, 0.0}, {327.67, 0.0}, {0.00, 0.0}, {2, 0}, 0,)",
      R"({"F01", {-5.0, -3276.8}, {3276.7, 3276.7}, {-5.0, 3276.7}, {1, 1}, 1,)",
      R"({" t", {-32768.0, 0.0}, {32767.0, 0.0}, {0.0, 0.0}, {0, 0}, 0,)",
      R"(const TabelaFuncoes FuncoesModelo9 = {"FuncoesModelo9", "Teste", kFuncoesModelo9, 8};)"};
  // The records are compared as text, so the printed decimals count as well: -1.5 with two
  // decimals must appear as -1.50.
  for (const char* esperado : esperados) EXPECT_TRUE(r.unidade.contains(esperado)) << esperado;
  QFile textos(pasta.file("saida/Languagesfuncoes.cpp"));
  ASSERT_TRUE(textos.open(QIODevice::ReadOnly));
  EXPECT_TRUE(textos.readAll().contains(R"({"P", "E", "S", "____fran____"})"));
}

TEST(GeradorDeTabelas, RefusesDataThatMakesNoConsistentRecord) {
  const struct {
    QByteArray dados;
    const char* mensagem;
  } casos[] = {
      {"table\tcode\n", "Teste.tsv:1: the first line must name the columns"},
      {kCabecalho + Linha({"", "", "", "1", "2", "3"}),
       "Teste.tsv:2: minimum <= default <= maximum does not hold"},
      {kCabecalho + Linha({"", "", "1", "", "4000"}),
       "Teste.tsv:2: the limits do not fit the stored 16-bit word"},
      {kCabecalho + Linha({"unsigned", "", "", "-1"}), "the limits do not fit the stored 16-bit word"},
      {kCabecalho + Linha({"", "", "1", "0.25"}), "\"0.25\" has more than 1 decimals"},
      {kCabecalho + Linha({"", "43"}), "kind must be a whole number from 0 to 42"},
      {kCabecalho + Linha({"", "", "5"}), "decimals must be a whole number from 0 to 4"},
      {kCabecalho + Linha({"", "", "", "1,5"}), "not a number: \"1,5\""},
      {kCabecalho + QByteArray("FuncoesModelo9\tF01\t\t\t\t\t\t\t\t\t\t\t\t\t\n"),
       "a row has 16 cells, this one 15"},
      {kCabecalho + Linha({"short"}), "word must be signed, unsigned or blank"},
      {kCabecalho + Linha({"", "", "", "", "", "", "", "", "", "", "", "Temp\xe9rature"}),
       "Teste.tsv:2: the text is not UTF-8"},
      {kCabecalho + Linha({}) + "FuncoesModelo8\tF01\t\t\t\t\t\t\t\t\t\t\t\t\t\t\n" + Linha({}),
       "Teste.tsv:4: the rows of FuncoesModelo9 must follow each other"},
      {kCabecalho + QByteArray("Modelo9\tF01\t\t\t\t\t\t\t\t\t\t\t\t\t\t\n"),
       "a table is named FuncoesModelo<code>"},
  };
  for (const auto& c : casos) {
    TempDir pasta;
    const Resultado r = Gera(pasta, c.dados);
    EXPECT_EQ(r.codigo, 1) << c.mensagem;
    EXPECT_TRUE(r.erros.contains(c.mensagem)) << r.erros.toStdString() << " lacks " << c.mensagem;
  }
}
