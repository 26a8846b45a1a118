/*
 * Turns the grid and the window's texts into what the report prints: records cut to their fields
 * and sorted by row, named parameters, and the date text. PreencheTabela feeds Insere row by row,
 * while MontaParametros feeds Define, which keeps one value for each name.
 */
#include "windows/printing/DadosRelatorio.h"

#include <QAbstractItemModel>
#include <QFileInfo>

#include <algorithm>

#include "frame/Language.h"

QString CortaCampo(const QString& texto, int tamanho) {
  if (tamanho <= 0) return {};
  if (texto.size() <= tamanho) return texto;
  qsizetype fim = tamanho;
  // Sizes count UTF-16 units. With a limit of 20 and a pair at indexes 19 and 20, the cut moves
  // back and 19 units stay.
  if (texto.at(fim - 1).isHighSurrogate()) --fim;
  return texto.left(fim);
}

void TabelaDados::Insere(const std::array<QString, kCamposDados.size()>& celulas, std::int32_t order) {
  RegistroDados registro;
  registro.order = order;
  for (std::size_t k = 0; k < kCamposDados.size(); ++k) {
    registro.campos[k] = CortaCampo(celulas[k], kCamposDados[k].tamanho);
  }
  // The search needs the records already sorted, which inserting at this place maintains. A record
  // with an order already present goes after its equals.
  const auto depois = std::upper_bound(registros_.begin(), registros_.end(), order,
                                       [](std::int32_t o, const RegistroDados& r) { return o < r.order; });
  registros_.insert(depois, std::move(registro));
}

void PreencheTabela(TabelaDados& tabela, const QAbstractItemModel& grade) {
  tabela.Esvazia();
  for (int r = 1; r < grade.rowCount(); ++r) {
    std::array<QString, kCamposDados.size()> celulas;
    for (std::size_t k = 0; k < celulas.size(); ++k) {
      celulas[k] = grade.index(r, static_cast<int>(k)).data(Qt::DisplayRole).toString();
    }
    tabela.Insere(celulas, r);
  }
}

void ParametrosRelatorio::Define(const QString& nome, const QString& valor) {
  for (auto& [n, v] : valores_) {
    // A name set again keeps its first place in the list and changes only its value.
    if (n == nome) {
      v = valor;
      return;
    }
  }
  valores_.emplace_back(nome, valor);
}

QString ParametrosRelatorio::Valor(const QString& nome) const {
  for (const auto& [n, v] : valores_) {
    if (n == nome) return v;
  }
  // A caller cannot tell a name that was not set from one set to empty text.
  return {};
}

QStringList ParametrosRelatorio::Nomes() const {
  QStringList nomes;
  for (const auto& par : valores_) nomes << par.first;
  return nomes;
}

ParametrosRelatorio MontaParametros(const Language& idioma, const DadosImpressao& dados) {
  ParametrosRelatorio p;
  const QString logo = dados.pastaDados + kArquivoLogo;
  p.Define(parametro::kLogoEmpresa, QFileInfo(logo).isFile() ? logo : QString(kSemLogo));
  p.Define(parametro::kInstrumento, dados.nomeModelo);
  for (const ParametroTraduzido& t : kParametrosTraduzidos) {
    p.Define(t.parametro, idioma.Lookup(QString::fromUtf8(t.chave)));
  }
  p.Define(parametro::kReceitaNome, dados.nomeReceita);
  return p;
}

QString TextoDataHora(const QDateTime& momento) {
  const QDate d = momento.date();
  const QTime t = momento.time();
  // Pads to two digits, so 5 March 2024 at 7:09 gives "2024-03-05 07:09".
  const auto dois = [](int n) { return QString::number(n).rightJustified(2, u'0'); };
  return QString::number(d.year()).rightJustified(4, u'0') + u'-' + dois(d.month()) + u'-' + dois(d.day()) +
         u' ' + dois(t.hour()) + u':' + dois(t.minute());
}
