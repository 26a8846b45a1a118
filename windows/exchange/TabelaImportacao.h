#pragma once
#include <QAbstractTableModel>
#include <QString>

#include <cstdint>
#include <vector>

// The rows of the import dialog, one record per recipe of the file: a tick,
// the name to import it under, the action, a status line and the recipe's
// identifier, model code and version in the file. Texts are kept within their
// fields' widths.
class TabelaImportacao : public QAbstractTableModel {
  Q_OBJECT
 public:
  static constexpr int kLarguraNome = 50;
  static constexpr int kLarguraAcao = 20;
  static constexpr int kLarguraStatus = 50;

  enum Coluna { Check, Nome, Acao, Status, ID, Modelo, Versao, NumColunas };

  struct Registro {
    bool check = false;
    QString nome;
    QString acao;
    QString status;
    std::int32_t id = 0;
    std::int32_t modelo = 0;
    std::int32_t versao = -1;
    // The name as the file's header held it when listed (no column).
    QString nomeNoArquivo;
  };

  using QAbstractTableModel::QAbstractTableModel;

  void Esvazia();
  // Puts these records in place of the ones held, each cut to its fields.
  void Preenche(std::vector<Registro> novos);
  int Quantidade() const { return static_cast<int>(registros.size()); }
  const Registro& operator[](int linha) const { return registros[static_cast<std::size_t>(linha)]; }
  void SetCheck(int linha, bool valor);
  void SetNome(int linha, const QString& valor);
  void SetAcao(int linha, const QString& valor);
  void SetStatus(int linha, const QString& valor);

  int rowCount(const QModelIndex& pai = {}) const override;
  int columnCount(const QModelIndex& pai = {}) const override;
  QVariant data(const QModelIndex& indice, int papel) const override;
  bool setData(const QModelIndex& indice, const QVariant& valor, int papel) override;
  Qt::ItemFlags flags(const QModelIndex& indice) const override;

 private:
  template <typename Valor>
  void Muda(int linha, Valor Registro::*campo, Valor valor, Coluna coluna);

  std::vector<Registro> registros;
};
