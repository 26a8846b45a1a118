// The value entry of the grid and the check of every value before a save.
#include "catalogue/Funcao.h"
#include "catalogue/Modelos.h"
#include "catalogue/TGrupo.h"
#include "catalogue/TextoValor.h"
#include "frame/Formata.h"
#include "frame/TdmGlobal.h"
#include "grid/ManipulaControles.h"
#include "grid/StringGridModel.h"
#include "grid/TextoGrade.h"
#include "grid/ValueBox.h"

namespace {

// EditaValor confirms the entry on this key; every other key goes through Filtra.
constexpr QChar kEnter(13);
constexpr QChar kRetrocesso(8);
constexpr QChar kSeparadorHora(':');
constexpr QChar kSeparadorDecimal('.');

using namespace formato;

// '-' and '.' may stand once in the text; a selection that holds one may be overtyped.
bool Unico(QChar tecla, const ValueBox& caixa) {
  return !caixa.Texto().contains(tecla) || caixa.TextoSelecionado().contains(tecla);
}

// Judges a key by itself, not by its place in the text, so "1-2" or "9::3" can be typed and is
// left to the check on Enter. The null character tells the caller to drop the key.
QChar Filtra(QChar tecla, const ValueBox& caixa) {
  if (tecla == '-' || tecla == '.') return Unico(tecla, caixa) ? tecla : QChar(0);
  if ((tecla >= '0' && tecla <= '9') || tecla == kRetrocesso || tecla == kSeparadorHora) return tecla;
  return QChar(0);
}

// A typed comma is already a point by now, so "9,30" and "9.30" both become "9:30".
QString ComSeparadorHora(QString texto) {
  return texto.replace(kSeparadorDecimal, kSeparadorHora);
}

// Hours and minutes (or minutes and seconds) as four digits with the separator
// before the last two: "9:30" gives 09:30, as the check read it.
QString QuatroDigitos(const QString& texto) {
  QString digitos;
  if (const auto partes = catalogue::HoraQuatroDigitos(texto)) {
    // 9 and 30 join to 930, which is padded to "0930" before the separator goes in.
    digitos = PreencheNumero(static_cast<std::int32_t>(partes->alta * 100 + partes->baixa), 4, true, '0');
  } else {
    // When no two parts can be read, the text keeps its own characters: only the separator is
    // dropped before the padding.
    digitos = PreencheTexto(QString(texto).remove(kSeparadorHora), 4, true, '0');
  }
  // The place is counted from the end, so a text longer than four characters is also split before
  // its last two.
  return digitos.insert(digitos.size() - 2, kSeparadorHora);
}

}  // namespace

// Picks the form by validation kind, and for the other kinds by the decimals of the record on the
// current row. It therefore suits only a text meant for that row. It runs before anything is
// written, so a conversion error leaves the cell as it was.
QString ManipulaControles::ReformataValor(const QString& texto, std::uint8_t tipoValidacao) const {
  switch (tipoValidacao) {
    case kInteiro:
      return QString::number(grid::EscaladoTruncado(texto, 0).value_or(0));
    case kHoraDoDia:
      return QString::fromStdString(
          FormataMinutos(HoraParaMinutos(ComSeparadorHora(texto).toStdString()), formatoHora));
    case kHoraMinuto99:
    case kMinutoSegundo:
    case kMinutoCentesimo:
      return QuatroDigitos(ComSeparadorHora(texto));
    case kDecimo:
      return QString::fromStdString(FormataDecimo(static_cast<int>(grid::EscaladoEstrito(texto, 1))));
    case kHoras:
      return QString::fromStdString(
          FormataHoraMinuto(HoraParaMinutos(ComSeparadorHora(texto).toStdString())));
    default:
      break;
  }
  // Grid row 0 is the header while records count from 0, so row 1 shows record 0.
  const Funcao* funcao = FuncaoDaLinha(grade->Row() - 1);
  if (funcao == nullptr) return texto;
  const int decimais = funcao->GetDecimais();
  // Only 0 to 2 decimals are formatted; a record with any other number keeps the text as typed.
  if (decimais < 0 || decimais > 2) return texto;
  return QString::fromStdString(FormataNumero(grid::NumeroEstrito(texto), decimais));
}

void ManipulaControles::EditaValor(ValueBox& caixa, QChar& tecla, const QString& titulo, int modelo,
                                   std::uint8_t tipoValidacao) {
  // This has to come before the filter, which knows only the point as decimal separator.
  if (tecla == ',') tecla = kSeparadorDecimal;
  if (tecla != kEnter) {
    tecla = Filtra(tecla, caixa);
    return;
  }
  ConfirmaValor(caixa, titulo, modelo, tipoValidacao);
}

// The text is checked as typed, then reformatted, and only then written, so a failure in the first
// two steps never reaches the grid.
bool ManipulaControles::ConfirmaValor(ValueBox& caixa, const QString& titulo, int modelo,
                                      std::uint8_t tipoValidacao) {
  const int linha = grade->Row();
  // Row 0 is the header and takes no value; such an entry is refused without a message.
  if (linha < 1 || linha >= grade->RowCount()) {
    caixa.SelecionaTudo();
    return false;
  }
  QString valor;
  try {
    const int versao = GetVersao(modelo);
    if (!modelos.ValidaValor(*grade, linha, versao, tipoValidacao, caixa.Texto(), modelo, titulo, false)) {
      caixa.SelecionaTudo();
      return false;
    }
    valor = ReformataValor(caixa.Texto(), tipoValidacao);
  } catch (const ErroConversao& e) {
    TdmGlobal::ExibeExcecao(e.Texto(), titulo);
    caixa.SelecionaTudo();
    return false;
  }
  // The rules read the grid itself, so the new value must be in its cell before they run. The old
  // text is kept to undo that.
  const QString anterior = grade->Cell(StringGridModel::kColunaValor, linha);
  grade->SetCell(StringGridModel::kColunaValor, linha, valor);
  const bool aceito = AjustaLimites(modelo);
  if (!aceito) {
    // The rules could not read the grid with this value: the entry is refused.
    grade->SetCell(StringGridModel::kColunaValor, linha, anterior);
    // Rules that ran before the failing one may have set limits from the refused value; a second
    // run derives them from the restored one.
    AjustaLimites(modelo);
  }
  caixa.SelecionaTudo();
  return aceito;
}

// `linha` counts on across the groups and null groups take no row, the same counting as in
// FuncaoDaLinha.
bool ManipulaControles::ValidaValores(const ListaGrupos& grupos, int modelo, const QString& titulo) {
  const int versao = GetVersao(modelo);
  int linha = 1;
  for (TGrupo* grupo : grupos) {
    if (grupo == nullptr) continue;
    for (const Funcao& funcao : grupo->EmUso()) {
      // Records past the last grid row have no cell to check, so the check ends here as passed.
      if (linha >= grade->RowCount()) return true;
      bool aceito = false;
      try {
        aceito = modelos.ValidaValor(*grade, linha, versao, funcao.TipoValidacao(),
                                     grade->Cell(StringGridModel::kColunaValor, linha), modelo, titulo, true);
      } catch (const ErroConversao& e) {
        // `aceito` is still false here, so an unreadable cell stops the check like a refused
        // value.
        TdmGlobal::ExibeExcecao(e.Texto(), titulo);
      }
      if (!aceito) {
        grade->SetRow(linha);
        return false;
      }
      ++linha;
    }
  }
  return true;
}
