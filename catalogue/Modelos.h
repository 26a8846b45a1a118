#pragma once
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

#include "catalogue/ImagemReceita.h"
#include "catalogue/OpcoesModelo.h"
#include "recipedb/Receita.h"

class ClManipulaDadosRec;
class Language;
class QAbstractItemModel;
struct VarianteReceita;

// One row of the catalogue: -1 and an empty name for a free row.
struct LinhaCatalogo {
  int linha;
  std::int32_t codigo;
  QString nome;
};

// How a save that says its own database failure went.
struct Salvamento {
  bool salvo = false;
  // The database failed, and that was said already.
  bool falhaDoBancoDita = false;
};

// The model catalogue: which controller models exist, their names in the
// interface language, the program's recipe database, the load and save
// dispatch by model code and firmware version, the option lists of each model
// and the check of values typed into the parameter grid.
class Modelos {
 public:
  static constexpr int kLinhas = 201;
  static constexpr int kLinhasUsadas = 96;

  // Builds the catalogue on the data folder `pastaDados` (ending in a
  // separator). Raises TvqSqliteError when the SQLite engine cannot be loaded.
  // A database that can be neither opened nor created is told here, once,
  // through the global data module's error display, and leaves the catalogue
  // working on a closed database: BancoAberto is then false, the listing
  // yields nothing and every load and save fails, all without a further word.
  // A database that this user cannot write is told here as well, with why;
  // it stays open for reading.
  explicit Modelos(const QString& pastaDados);
  ~Modelos();
  Modelos(const Modelos&) = delete;
  Modelos& operator=(const Modelos&) = delete;

  void SetModelo(int linha, std::int32_t codigo, const QString& nome);
  LinhaCatalogo Linha(int linha) const;

  // Lookups: an unknown code gives the name of row 0, an unknown name the code
  // of row 0, an unknown code's row -1.
  QString GetNome(int codigo) const;
  int GetCodigo(const QString& nome) const;
  int GetIndice(int codigo) const;
  static bool ModeloCompativel(int codigo);
  static bool ReceitaCompativel(int codigo, int versao);
  static bool LinhaEditavel(int linha);

  bool BancoAberto() const;

  // The stored recipe headers, as ClManipulaDadosRec lists them: a header that
  // cannot be read is skipped and told once when the listing is over (given
  // `ilegivel`, delivered with why), and an engine error ends the listing with
  // its message.
  bool AbreListaReceitas();
  bool ProximaReceita(Receita& receita, QString* ilegivel = nullptr);
  QString GetErro() const;
  // Shows the pending message once, or else the database's last error.
  void MostraErro();

  // Load and save dispatch.
  bool CarregaReceita(OpcoesModelo& opcoes, ImagemReceita& imagem, Receita receita);
  bool SalvaReceita(int modelo, int versao, ImagemReceita& imagem, int id, const QString& nome);
  // The same, with the database's failure said once, at its end, however
  // many steps of the save it ended; the catalogue's own refusals stay
  // pending, for the caller to say.
  Salvamento SalvaDizendoFalha(int modelo, int versao, ImagemReceita& imagem, int id, const QString& nome);
  bool ValidaReceita(int modelo, const ImagemReceita& imagem);

  // Options and variants.
  void GetOpcoes(int modelo, OpcoesModelo& opcoes) const;
  void LeOpcoes(OpcoesModelo& opcoes, ImagemReceita& imagem, Receita receita) const;
  static int GetVersao(const OpcoesModelo& opcoes, const Receita& receita);
  static int GetOpcao(int indiceLista, const OpcoesModelo& opcoes, int modelo);

  // Whether `valor` may stand in the value column of row `linha` of the
  // parameter grid (model rows are grid rows, row 0 the header; column 2 the
  // minimum, 3 the maximum, 5 the value). Raises ErroConversao for a text that
  // is no number or time of the row's format.
  bool ValidaValor(const QAbstractItemModel& grid, int linha, int versao, std::uint8_t tipoValidacao,
                   const QString& valor, int modelo, const QString& titulo, bool preGravacao) const;

  // The translation of one of the catalogue's own keys.
  QString Traduz(const char* chave) const;

  std::unique_ptr<Language> idioma;
  std::unique_ptr<ClManipulaDadosRec> dados;
  std::array<std::int32_t, kLinhas> codigos{};
  std::array<QString, kLinhas> nomes;
  std::int32_t linhaVariavel = -1;
  QString mensagemPendente;

 private:
  void MontaCatalogo();
  bool MesmaGeracaoNaLeitura(const VarianteReceita& v, int modelo, const ImagemReceita& imagem, int id,
                             const QString& nome);
  // A warning in the global data module's message box.
  static void MostraAviso(const QString& texto, const QString& titulo);
};

// The device model codes, in the device's order.
inline constexpr std::array<std::int32_t, 45> ModelosDispositivo = {
    48, 54, 57, 58, 62, 63, 64, 65, 66, 67, 69, 71,  72,  73,  74,  75,  76,  77,  78,  80,  81,  82, 83,
    84, 85, 86, 87, 88, 89, 90, 91, 94, 97, 98, 100, 101, 105, 106, 107, 109, 111, 113, 116, 117, 118};
