#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

class Language;
class QAbstractItemModel;

// The fields of the print table, in order: name and size in characters. The
// six texts come from the grid's six columns in the same order.
struct CampoDados {
  const char* nome;
  int tamanho;
};
inline constexpr std::array<CampoDados, 6> kCamposDados{{
    {"Funcao", 20},
    {"Descricao", 100},
    {"Minimo", 25},
    {"Maximo", 25},
    {"Unidade", 20},
    {"Valor", 20},
}};

// One record of the print table: the six cells of a grid data row, each cut
// to its field, and `order`, the grid row it came from (from 1).
struct RegistroDados {
  std::array<QString, kCamposDados.size()> campos;
  std::int32_t order = 0;
};

// The text cut to at most `tamanho` characters, never between the two halves
// of a surrogate pair.
QString CortaCampo(const QString& texto, int tamanho);

// The print table (`cdsDados`): records kept in the order of their `order`.
class TabelaDados {
 public:
  void Esvazia() { registros_.clear(); }
  void Insere(const std::array<QString, kCamposDados.size()>& celulas, std::int32_t order);
  const std::vector<RegistroDados>& Registros() const { return registros_; }

 private:
  std::vector<RegistroDados> registros_;
};

// Empties the table and inserts every data row of the grid (rows 1 to the
// last; row 0 is the header), its six cells and its row number.
void PreencheTabela(TabelaDados& tabela, const QAbstractItemModel& grade);

// The report's parameters: named texts, kept in the order they were set; a
// parameter never set reads as the empty text.
class ParametrosRelatorio {
 public:
  void Define(const QString& nome, const QString& valor);
  QString Valor(const QString& nome) const;
  QStringList Nomes() const;

 private:
  std::vector<std::pair<QString, QString>> valores_;
};

// Parameter names the report reads.
namespace parametro {
inline constexpr const char* kLogoEmpresa = "lblLogoEmpresa";
inline constexpr const char* kInstrumento = "lblInstrumento";
inline constexpr const char* kReceitaNome = "lblReceitaNome";
inline constexpr const char* kPagina = "lblPagina";
inline constexpr const char* kData = "lblData";
inline constexpr const char* kDe = "lblDe";
inline constexpr const char* kInstrumentoLabel = "lblInstrumentoLabel";
inline constexpr const char* kReceitaLabel = "lblReceitaLabel";
// The column headings, in column order.
inline constexpr std::array<const char*, kCamposDados.size()> kTitulos{
    "lblFuncao", "lblDescricao", "lblMinimo", "lblMaximo", "lblUnidade", "lblValor"};
}  // namespace parametro

// The parameters whose texts the editor window's translation table gives,
// in the order they are set, with their keys.
struct ParametroTraduzido {
  const char* parametro;
  const char* chave;
};
inline constexpr std::array<ParametroTraduzido, 11> kParametrosTraduzidos{{
    {parametro::kPagina, "PAGINA"},
    {parametro::kData, "DATA"},
    {parametro::kDe, "DE"},
    {parametro::kInstrumentoLabel, "INSTRUMENTO"},
    {parametro::kReceitaLabel, "RECEITA"},
    {parametro::kTitulos[0], "FUNÇÃO"},
    {parametro::kTitulos[1], "DESCRIÇÃO"},
    {parametro::kTitulos[2], "MÍNIMO"},
    {parametro::kTitulos[3], "MÁXIMO"},
    {parametro::kTitulos[4], "UNIDADE"},
    {parametro::kTitulos[5], "VALOR"},
}};

// The logo parameter's value when there is no logo file.
inline constexpr const char* kSemLogo = "NULL";
inline constexpr const char* kArquivoLogo = "logo.bmp";

// What the editor window hands to the printing besides its grid.
struct DadosImpressao {
  QString nomeModelo;   // catalogue name of the model shown
  QString nomeReceita;  // the recipe's name as the window shows it
  QString pastaDados;   // the data folder, ending in "/"
  QDateTime agora;      // the print date and time
};

// The parameters of one run, set in the report's order: the logo file (looked
// for now), the model name, the texts of `idioma` and the recipe name.
ParametrosRelatorio MontaParametros(const Language& idioma, const DadosImpressao& dados);

// The print date and time as the page foot shows it: "yyyy-MM-dd HH:mm", on a
// 24-hour clock, whatever the system's locale.
QString TextoDataHora(const QDateTime& momento);
