// Whether a value may stand in a row of the parameter grid: limits by format,
// the rules of single models, the warnings and the texts that are refused.
#include <gtest/gtest.h>

#include <QDir>
#include <QLocale>
#include <QProcess>
#include <QTableWidget>

#include <clocale>
#include <memory>
#include <optional>

#include "catalogue/Modelos.h"
#include "catalogue/TextoValor.h"
#include "frame/TdmGlobal.h"
#include "platform/MessageSink.h"
#include "tests/support/TempDir.h"

namespace {

// Puts a decimal-comma locale in place for the C library and for Qt while it
// lives; the C part is made from the system's locale sources when none is
// installed.
class LocaleVirgula {
 public:
  // The name of the C locale is copied into a string because later setlocale calls may overwrite
  // the buffer it points to.
  explicit LocaleVirgula(const TempDir& dir) : qtAntes_(QLocale()), cAntes_(std::setlocale(LC_ALL, nullptr)) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The first installed name wins and nothing has to be made. The names differ in spelling
    // because systems list the same locale in different ways.
    for (const char* nome : {"de_DE.UTF-8", "pt_BR.UTF-8", "de_DE.utf8"}) {
      if (std::setlocale(LC_ALL, nome) != nullptr) return;
    }
    const QString pasta = dir.file("locales");
    QDir().mkpath(pasta);
    // localedef ends with 1 when it only had warnings and still wrote the locale, so just higher
    // codes give up. If the program can't be started, execute returns a negative number and the
    // code goes on; setlocale then finds no such locale and changes nothing, which Ativo() shows.
    if (QProcess::execute("localedef", {"-i", "de_DE", "-f", "UTF-8", pasta + "/de_DE.UTF-8"}) > 1) return;
    qputenv("LOCPATH", pasta.toLocal8Bit());
    std::setlocale(LC_ALL, "de_DE.UTF-8");
  }
  // Both settings are global to the process, so later tests would read and print numbers with a
  // comma if they were not put back.
  ~LocaleVirgula() {
    std::setlocale(LC_ALL, cAntes_.c_str());
    qunsetenv("LOCPATH");
    QLocale::setDefault(qtAntes_);
  }
  // Asks the C library itself, since the constructor doesn't report whether any of its attempts
  // worked.
  static bool Ativo() { return std::localeconv()->decimal_point[0] == ','; }

 private:
  QLocale qtAntes_;
  std::string cAntes_;
};

// Every test gets a new fixture, so grid cells, recorded warnings and the interface language don't
// carry over from one test to the next.
class ValidaValorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Modelos takes the data folder from global, so global must exist first; it is made by its
    // member initialiser, before SetUp runs.
    modelos = std::make_unique<Modelos>(global->pastaDados);
    // The cells used below reach column 5 and row 33, both counted from 0, so the grid must not be
    // made smaller than that.
    grid.setColumnCount(6);
    grid.setRowCount(40);
  }

  // Column 2 holds the minimum, 3 the maximum and 5 the value now in the row. The grid owns the
  // items and deletes the one it replaces, so a row can be filled again and again.
  void Linha(int linha, const QString& minimo, const QString& maximo, const QString& valor = {}) {
    grid.setItem(linha, 2, new QTableWidgetItem(minimo));
    grid.setItem(linha, 3, new QTableWidgetItem(maximo));
    grid.setItem(linha, 5, new QTableWidgetItem(valor));
  }

  // The order of the arguments differs from that of ValidaValor, where the row and version come
  // first and the model after the text. As they are plain integers, a swap would compile without
  // complaint. Leaving preGravacao false stands for an entry in the grid.
  bool Valida(int modelo, int linha, std::uint8_t formato, const QString& valor, int versao = -1,
              bool preGravacao = false) {
    return modelos->ValidaValor(*grid.model(), linha, versao, formato, valor, modelo, "Editor", preGravacao);
  }

  // The warning shown since the last call, "" for none.
  QString Aviso() {
    // Only the last message is returned, but all are dropped, so the next call reports only what
    // came after this one. Caption and kind are checked here for every warning; the caption is the
    // one Valida passes on.
    if (sink.messages.empty()) return {};
    const platform::Message m = sink.messages.back();
    sink.messages.clear();
    EXPECT_EQ(m.caption, "Editor");
    EXPECT_EQ(m.kind, platform::MessageKind::Warning);
    return m.text;
  }

  TempDir dir;
  // Records the warnings in a list instead of showing them, which is what lets Aviso() read them.
  platform::ScopedRecordingSink sink;
  std::unique_ptr<TdmGlobal> global = std::make_unique<TdmGlobal>();
  std::unique_ptr<Modelos> modelos;
  QTableWidget grid;
};

const char* const kForaDosLimites = "Valor fora dos limites";

// One call of Valida with the limits of its row. Times are compared as numbers: in format 16,
// 48:30 is 2910 minutes and a plain 90 is 90 minutes, too few for a minimum of 02:00, which is
// 120. In format 6 the digits form one number, so 9.59 is 959 and lies below 10:00, which is 1000.
// For model 72, 1005 passes a maximum of 1000 on row 27, as both hold 100 whole tens, while 1010
// on row 29 holds 101.
struct Caso {
  int modelo;
  int linha;
  std::uint8_t formato;
  const char* minimo;
  const char* maximo;
  const char* valor;
  bool aceito;
  const char* aviso;  // nullptr: none
};

// clang-format off
const Caso kCasos[] = {
    // Limits by format; the limits are inclusive.
    {2, 1, 3, "-50", "50", "-50", true, nullptr},
    {2, 1, 3, "-50", "50", "50", true, nullptr},
    {2, 1, 3, "-50", "50", "51", false, kForaDosLimites},
    {2, 1, 1, "-5.5", "10.0", "-5.5", true, nullptr},
    {2, 1, 1, "-5.5", "10.0", "-5.6", false, kForaDosLimites},
    {2, 1, 4, "0.00", "2.50", "2.50", true, nullptr},
    {2, 1, 4, "0.00", "2.50", "2.51", false, kForaDosLimites},
    {2, 1, 9, "0.0", "99.9", " 12.5 ", true, nullptr},
    {2, 1, 3, "1 min", "20 min", "20", true, nullptr},  // the limits' leading numbers
    {2, 1, 3, "", "", "0", true, nullptr},
    // On/off rows: 0 and 1, whatever the limit cells say.
    {2, 1, 0, "5", "9", "1", true, nullptr},
    {2, 1, 0, "5", "9", "0", true, nullptr},
    {2, 1, 0, "-9", "9", "2", false, kForaDosLimites},
    // Times of day and hours in minutes.
    {2, 1, 5, "00:00", "23:59", "23.59", true, nullptr},
    {2, 1, 5, "01:00", "23:59", "00.59", false, kForaDosLimites},
    {2, 1, 16, "00:00", "24:00", "24.00", true, nullptr},
    {2, 1, 16, "00:00", "24:00", "24.01", false, kForaDosLimites},
    {2, 1, 16, "00:00", "99:00", "48:30", true, nullptr},
    {2, 1, 16, "00:00", "99:00", "90", true, nullptr},  // minutes
    {2, 1, 16, "02:00", "99:00", "90", false, kForaDosLimites},
    {2, 1, 16, "00:00", "01:00", "61", false, kForaDosLimites},
    // Four-digit times as one number.
    {2, 1, 6, "00:00", "99:59", "99.59", true, nullptr},
    {2, 1, 6, "00:00", "50:00", "50.01", false, kForaDosLimites},
    {2, 1, 6, "10:00", "50:00", "9.59", false, kForaDosLimites},
    {2, 1, 5, "00:00", "23:59", "12.1", true, nullptr},  // 12:01, as HoraParaMinutos reads it
    {2, 1, 16, "00:00", "99:00", "12.1", true, nullptr},
    {2, 1, 7, "00:00", "12:30", "12.30", true, nullptr},
    {2, 1, 7, "00:00", "12:30", "12.31", false, kForaDosLimites},
    {2, 1, 8, "00:00", "59:99", "59.99", true, nullptr},
    // Model 13 takes whole numbers only.
    {13, 1, 1, "-10.0", "10.0", "3.5", false, "O valor deve ser um número inteiro"},
    {13, 1, 1, "-10.0", "10.0", "3", true, nullptr},
    {13, 1, 1, "-10.0", "10.0", "-3.5", true, nullptr},
    {13, 1, 1, "-10.0", "10.0", "30", false, kForaDosLimites},
    // Model 28, row 2: multiples of 5.
    {28, 2, 3, "0", "100", "25", true, nullptr},
    {28, 2, 3, "0", "100", "27", false, "Valor deve ser múltiplo de 5!"},
    {28, 3, 3, "0", "100", "27", true, nullptr},
    {28, 2, 1, "0", "100", "25.9", true, nullptr},
    // Model 72: forbidden values on rows 26, 28 and 30; tens on rows 27, 29 and 31.
    {72, 26, 3, "0", "20", "6", true, nullptr},
    {72, 26, 3, "0", "20", "8", true, nullptr},
    {72, 26, 3, "0", "20", "5", false, "Valores permitidos são: 1, 2, 3, 4, 6, 8 e 12"},
    {72, 28, 3, "0", "20", "7", false, "Valores permitidos são: 1, 2, 3, 4, 6, 8 e 12"},
    {72, 30, 3, "0", "20", "9", false, "Valores permitidos são: 1, 2, 3, 4, 6, 8 e 12"},
    {72, 26, 3, "0", "20", "10", false, "Valores permitidos são: 1, 2, 3, 4, 6, 8 e 12"},
    {72, 26, 1, "0", "20", "11.5", false, "Valores permitidos são: 1, 2, 3, 4, 6, 8 e 12"},
    {72, 27, 3, "0", "1000", "1005", true, nullptr},
    {72, 29, 3, "0", "1000", "1010", false, kForaDosLimites},
    {72, 25, 3, "0", "1000", "1005", false, kForaDosLimites},
    // Model 62: rows that are never edited are refused without a warning.
    {62, 10, 3, "0", "100", "5", false, nullptr},
    {62, 5, 3, "0", "100", "5", true, nullptr},
    {62, 5, 3, "0", "100", "500", false, kForaDosLimites},
    // Rows that the recipe's firmware version leaves out, in the entry only.
    {84, 29, 3, "0", "100", "5", false, nullptr},
    {84, 33, 3, "0", "100", "5", true, nullptr},
    {86, 30, 3, "0", "100", "5", false, nullptr},
};
// clang-format on

TEST_F(ValidaValorTest, CasesByFormatAndModel) {
  for (const Caso& c : kCasos) {
    Linha(c.linha, c.minimo, c.maximo);
    // Version 1 is given for the whole table because the rows of models 84 and 86 depend on it: at
    // version 1, row 29 of model 84 is refused and row 33 is not.
    EXPECT_EQ(Valida(c.modelo, c.linha, c.formato, c.valor, 1), c.aceito)
        << c.modelo << " row " << c.linha << " " << c.valor;
    // The expected texts contain accented letters, hence fromUtf8. Reading the warning in every
    // round also empties the list, so a warning can't be taken for that of the next case.
    EXPECT_EQ(Aviso(), c.aviso ? QString::fromUtf8(c.aviso) : QString()) << c.modelo << " " << c.valor;
  }
}

TEST_F(ValidaValorTest, SameCasesUnderADecimalCommaLocale) {
  LocaleVirgula locale(dir);
  // Without a comma locale the loop would only repeat the test above and prove nothing, so the
  // test is skipped; the destructor of locale still runs.
  if (!LocaleVirgula::Ativo()) GTEST_SKIP() << "no decimal-comma locale can be made here";
  for (const Caso& c : kCasos) {
    Linha(c.linha, c.minimo, c.maximo);
    EXPECT_EQ(Valida(c.modelo, c.linha, c.formato, c.valor, 1), c.aceito) << c.modelo << " " << c.valor;
    EXPECT_EQ(Aviso(), c.aviso ? QString::fromUtf8(c.aviso) : QString());
  }
  Linha(1, "0.0", "10.0");
  // The point stays the only decimal separator whatever the locale says, so a comma must raise and
  // not be read as 2.5 or cut to 2.
  EXPECT_THROW(Valida(2, 1, 1, "2,5"), ErroConversao);
}

struct VersaoCaso {
  int modelo;
  int linha;
  int versao;
  bool recusada;
};

// The value 5 lies well within 0 to 100, so only the version rule can refuse it.
TEST_F(ValidaValorTest, RowsRefusedByFirmwareVersionOnlyInTheEntry) {
  const VersaoCaso casos[] = {
      {84, 29, 1, true}, {84, 29, 2, false}, {84, 33, 3, true},  {84, 33, 2, false},
      {85, 27, 1, true}, {85, 27, 3, false}, {85, 29, 3, true},  {85, 29, 4, true},
      {86, 30, 1, true}, {86, 30, 9, true},  {90, 19, 1, true},  {90, 19, 2, false},
      {90, 20, 2, true}, {90, 17, 4, true},  {90, 17, 3, false}, {91, 19, 1, false},
  };
  for (const VersaoCaso& c : casos) {
    Linha(c.linha, "0", "100");
    EXPECT_EQ(Valida(c.modelo, c.linha, 3, "5", c.versao, false), !c.recusada) << c.modelo << " " << c.linha;
    // With preGravacao set, the same row and version must be accepted, even where the entry was
    // refused.
    EXPECT_TRUE(Valida(c.modelo, c.linha, 3, "5", c.versao, true)) << c.modelo << " " << c.linha;
    // One check covers both calls: a row left out by version is refused silently.
    EXPECT_EQ(Aviso(), "");
  }
  Linha(29, "0", "100");
  // preGravacao lifts the version rule but not the limits: 500 is over 100 and still gives the
  // warning.
  EXPECT_FALSE(Valida(84, 29, 3, "500", 1, true));
  EXPECT_EQ(Aviso(), kForaDosLimites);
}

// The marker is the 6969 in the value cell of the row being checked. It comes before both the
// limits and the reading of the text, since "abc" and "99.99" would otherwise raise.
TEST_F(ValidaValorTest, Model39MarkerLetsAnyTextPass) {
  Linha(4, "0", "10", "6969");
  EXPECT_TRUE(Valida(39, 4, 3, "500"));
  EXPECT_TRUE(Valida(39, 4, 3, "abc"));
  EXPECT_TRUE(Valida(39, 4, 5, "99.99"));
  // One less than the marker is an ordinary value, so the limits apply again.
  Linha(4, "0", "10", "6968");
  EXPECT_FALSE(Valida(39, 4, 3, "500"));
  Linha(4, "0", "10", "6969");
  // The same cell means nothing to model 38, so the exception is tied to the model.
  EXPECT_FALSE(Valida(38, 4, 3, "500"));
}

struct VizinhoCaso {
  const char* vizinho;
  const char* valor;
  bool aceito;
};

// A neighbour that is no integer reads as 0.
TEST_F(ValidaValorTest, Model46KeepsRows9And10Apart) {
  // With 20 in the other row, a value equal to it or exactly 3 away is refused (20, 17 and 23),
  // while 2 away passes (18 and 22). A 0 on either side turns the rule off: 3 passes beside 0, and
  // 0 passes beside 20. "20.5" is no integer and counts as 0, so 20 passes beside it. 99 fails by
  // the ordinary maximum of 50.
  const VizinhoCaso casos[] = {
      {"20", "17", false},  {"20", "20", false}, {"20", "23", false}, {"20", "18", true}, {"20", "22", true},
      {"0", "17", true},    {"0", "3", true},    {"20", "0", true},   {"x", "0", true},   {"20", "99", false},
      {"20.5", "20", true}, {"x", "3", true},    {"", "17", true},
  };
  // Both directions are tried, since each of the two rows must look at the other.
  for (int linha : {9, 10}) {
    for (const VizinhoCaso& c : casos) {
      Linha(linha, "0", "50");
      Linha(linha == 9 ? 10 : 9, "0", "50", c.vizinho);
      EXPECT_EQ(Valida(46, linha, 3, c.valor), c.aceito) << linha << " " << c.vizinho << " " << c.valor;
      EXPECT_EQ(Aviso(), c.aceito ? "" : kForaDosLimites);
    }
  }
}

struct ErroCaso {
  std::uint8_t formato;
  const char* minimo;
  const char* maximo;
  const char* valor;
  const char* erro;  // nullptr: any text
};

// A text that can't be read raises ErroConversao, unlike a readable value outside the limits,
// which returns false with a warning. What counts as readable depends on the format: a plain "12"
// raises in format 5 but would be minutes in format 16. An unreadable limit cell raises as well,
// as the "x" shows.
TEST_F(ValidaValorTest, TextsThatAreNoNumberOrTimeRaise) {
  const ErroCaso casos[] = {
      {3, "0", "100", "5-", nullptr},
      {3, "0", "100", "1:30", nullptr},
      {1, "0", "100", "", nullptr},
      {1, "0", "100", "abc", nullptr},
      {1, "0", "100", "1e2", nullptr},
      {4, "0", "100", "--1", nullptr},
      {9, "0", "100", "1.2.3", nullptr},
      {0, "0", "1", "x", nullptr},
      {3, "0", "100", "inf", nullptr},
      {6, "00:00", "99:59", "100.00", "Invalid value"},
      {6, "00:00", "99:59", "12.60", "Invalid value"},
      {8, "00:00", "59:99", "60.00", "Invalid value"},
      {8, "00:00", "59:99", "5.100", nullptr},
      {7, "00:00", "59:59", "12.60", nullptr},
      {5, "00:00", "23:59", "24.00", nullptr},
      {5, "00:00", "23:59", "12", nullptr},
      {5, "00:00", "23:59", "a.30", nullptr},
      {16, "00:00", "99:00", "1.75", nullptr},
      {16, "00:00", "99:00", "1x", nullptr},
      {16, "00:00", "99:00", "1.5.0", nullptr},
      // A four-digit time with one digit after the separator (12:01 or 12:10?).
      {6, "00:00", "99:59", "12.5", "'12:5' is not a valid number"},
      {7, "00:00", "59:59", "12:1", "'12:1' is not a valid time"},
      {8, "00:00", "59:99", "12:1", "'12:1' is not a valid number"},
      {6, "x", "99:59", "1.00", nullptr},
      {6, "00:00", "99:59", "-1.00", nullptr},
  };
  for (const ErroCaso& c : casos) {
    Linha(1, c.minimo, c.maximo);
    try {
      Valida(2, 1, c.formato, c.valor);
      // Reached only when Valida returned, whatever its result. The failure is not fatal, so the
      // remaining cases still run.
      ADD_FAILURE() << "accepted " << c.valor;
    } catch (const ErroConversao& e) {
      if (c.erro) {
        // Number 2 asks for the English text whatever the interface language is, and what() must
        // give the same. For "12.5" the message says '12:5', as the point has already become a
        // colon when the text is read.
        EXPECT_EQ(e.Texto(2), c.erro);
        EXPECT_STREQ(e.what(), c.erro);
      }
      EXPECT_FALSE(e.Texto().isEmpty());
    }
  }
  // An error must not also leave a warning behind, or the user would be told twice.
  EXPECT_TRUE(sink.messages.empty());
}

// The texts that are no number or time are told in the interface language;
// the English text is also the error's own.
TEST_F(ValidaValorTest, TextsThatAreNoNumberOrTimeAreToldInTheInterfaceLanguage) {
  const struct {
    std::uint8_t formato;
    const char* minimo;
    const char* maximo;
    const char* valor;
    const char* textos[4];
  } casos[] = {
      {3, "0", "100", "", {"'' não é um número válido", "'' is not a valid number", "'' no es un número válido",
               "'' n'est pas un nombre valide"}},
      {1, "0", "100", "-", {"'-' não é um número válido", "'-' is not a valid number", "'-' no es un número válido",
                "'-' n'est pas un nombre valide"}},
      {5, "00:00", "23:59", "12:75", {"'12:75' não é uma hora válida", "'12:75' is not a valid time", "'12:75' no es una hora válida",
                    "'12:75' n'est pas une heure valide"}},
      {6, "00:00", "99:59", "100.00", {"Valor inválido", "Invalid value", "Valor no válido", "Valeur non valide"}},
  };
  for (const auto& c : casos) {
    // Languages count from 1 and the array from 0: 1 is Portuguese, 2 English, 3 Spanish and 4
    // French.
    for (int idioma = 1; idioma <= 4; ++idioma) {
      SCOPED_TRACE(std::string(c.valor) + ", language " + std::to_string(idioma));
      // The language is set before the call that raises, and Modelos is not built again: the text
      // of an error follows the current setting.
      global->idioma = static_cast<std::uint8_t>(idioma);
      Linha(1, c.minimo, c.maximo);
      try {
        Valida(2, 1, c.formato, c.valor);
        ADD_FAILURE() << "accepted";
      } catch (const ErroConversao& e) {
        EXPECT_EQ(e.Texto(), QString::fromUtf8(c.textos[idioma - 1]));
        // what() stays English, entry 1 of the array, in all four languages.
        EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(c.textos[1]));
      }
    }
  }
}

TEST_F(ValidaValorTest, WarningsSpeakTheInterfaceLanguage) {
  global->idioma = 2;
  // Modelos is built anew after the language is set, so that it starts out with English; SetUp
  // made the first one before the change.
  modelos = std::make_unique<Modelos>(global->pastaDados);
  Linha(1, "0", "10");
  EXPECT_FALSE(Valida(2, 1, 3, "11"));
  EXPECT_EQ(Aviso(), "Value out of limits");
  // 1.5 lies between 0 and 10, so the refusal can only come from the whole-number rule of model
  // 13.
  EXPECT_FALSE(Valida(13, 1, 1, "1.5"));
  EXPECT_EQ(Aviso(), "The value must be integer");
}

// completo is the number if the entire text is one, apart from blanks around it, and empty
// otherwise. inicial is the number the text begins with, or 0 if there is none. So "12 s" gives no
// complete number but 12 as the leading one, and "1e3" gives 1, as exponents are not read.
struct NumeroCaso {
  const char* texto;
  std::optional<double> completo;
  double inicial;
};

TEST(TextoValor, WholeAndLeadingNumbers) {
  const NumeroCaso casos[] = {
      {"12", 12, 12},
      {"-1.5", -1.5, -1.5},
      {".5", 0.5, 0.5},
      {"5.", 5, 5},
      {" 7 ", 7, 7},
      {"5-", std::nullopt, 5},
      {"1:30", std::nullopt, 1},
      {"", std::nullopt, 0},
      {"-", std::nullopt, 0},
      {".", std::nullopt, 0},
      {"1e3", std::nullopt, 1},
      {"+4", std::nullopt, 4},
      {"12 s", std::nullopt, 12},
      {"nan", std::nullopt, 0},
      {"1,5", std::nullopt, 1},
      {"0.1", 0.1, 0.1},
  };
  for (const NumeroCaso& c : casos) {
    // The comparison is exact, without a tolerance, so "0.1" has to give the very same double as
    // the literal 0.1.
    EXPECT_EQ(catalogue::NumeroCompleto(c.texto), c.completo) << c.texto;
    EXPECT_EQ(catalogue::NumeroInicial(c.texto), c.inicial) << c.texto;
  }
  EXPECT_EQ(catalogue::InteiroCompleto("-20"), -20);
  // Even a decimal part of zero makes the text no integer, and a number too large for the result
  // gives nothing instead of a wrapped value.
  EXPECT_EQ(catalogue::InteiroCompleto("2.0"), std::nullopt);
  EXPECT_EQ(catalogue::InteiroCompleto("99999999999999999999999"), std::nullopt);
}

TEST(TextoValor, TimeTexts) {
  const auto h = catalogue::HoraCompleta("12:05");
  ASSERT_TRUE(h);
  EXPECT_EQ(h->alta, 12);
  EXPECT_EQ(h->baixa, 5);
  // HoraCompleta sets no limit of two digits for the hours and accepts a single digit after the
  // colon, which HoraQuatroDigitos refuses below.
  EXPECT_EQ(catalogue::HoraCompleta("100:5")->alta, 100);
  // Both readers want a colon with digits on both sides, at most two of them after it. "1.30"
  // fails because neither turns a point into a colon; that has to be done before the call.
  for (const char* t : {"12", ":30", "12:", "12:345", "1:3a", "a:30", "-1:30", "1:30:00", "1.30"}) {
    EXPECT_FALSE(catalogue::HoraCompleta(t)) << t;
    EXPECT_FALSE(catalogue::HoraQuatroDigitos(t)) << t;
  }
  EXPECT_EQ(catalogue::HoraQuatroDigitos(" 9:30 ")->alta, 9);
  // Despite the name, three digits before the colon are fine; what this reader insists on is
  // exactly two after it, so that 12:1 can't be taken for either 12:01 or 12:10.
  EXPECT_EQ(catalogue::HoraQuatroDigitos("100:05")->baixa, 5);
  for (const char* t : {"12:1", "100:5", "0:5", "12:1 "}) EXPECT_FALSE(catalogue::HoraQuatroDigitos(t)) << t;
}

}  // namespace
