/*
 * Copies numeric fields between a block of bytes and the value column of the grid, driven by a
 * list of field offsets and row classes. Each class is turned into a conversion, neighbouring
 * fields with the same conversion are grouped into one run, and the run is handed to the
 * ManipulaControles object, while 32-bit fields are converted here one row at a time. The section
 * functions place several lists one below the other from row 1. They check the offsets and rows of
 * all sections before the first copy, so a layout that does not fit changes neither grid nor
 * block.
 */
#include "grid/copias/CopiaLinhas.h"

#include <QString>

#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

#include "catalogue/TextoValor.h"
#include "grid/ManipulaControles.h"
#include "grid/MotorCopia.h"
#include "grid/StringGridModel.h"
#include "grid/TextoGrade.h"

namespace copia {

namespace {

// The value a row of model 39 holds for a parameter its catalogue row does not use.
constexpr std::int16_t kMarcador = 6969;

bool Iguais(const Conversao& a, const Conversao& b) {
  return a.mostra == b.mostra && a.le == b.le && a.escala == b.escala && a.casas == b.casas;
}

Conversao Decimal(bool inteira, const Formatos& f) {
  // Both patterns keep escala 1 and the same way of reading; only the number of decimals shown
  // differs. A stored 45 thus stays a count of tenths under the whole pattern too.
  return {Mostra::Escala, f.decimos ? Le::Decimos : Le::Escalado, 1,
          static_cast<std::int8_t>(inteira ? 0 : 1)};
}

// The conversion of a class that does not look at the value or the text.
Conversao Fixa(Classe classe, const Formatos& f) {
  switch (classe) {
    case Classe::I:
    case Classe::L:
      return kInteiro;
    case Classe::U:
      return kSemSinal;
    case Classe::F:
    case Classe::KF:
      return Decimal(false, f);
    case Classe::T:
    case Classe::K:
      return Decimal(f.temperaturaInteira, f);
    case Classe::P:
      return Decimal(f.pressaoInteira, f);
    case Classe::A:
      return Decimal(f.auxiliarInteira, f);
    case Classe::H:
      return {Mostra::Escala, Le::Escalado, 2, 2};
    case Classe::M:
      return {Mostra::Minutos, Le::Minutos};
    case Classe::M10:
      return {Mostra::MinutosX10, Le::MinutosX01};
    case Classe::D:
      // Here the scale itself changes: a stored 45 stands for 4.5 with divide set and for 45
      // without it, whereas Decimal treats it as tenths in both patterns.
      return f.divide ? Conversao{Mostra::Escala, Le::Escalado, 1, 1}
                      : Conversao{Mostra::Escala, Le::Escalado, 0, 0};
    case Classe::C:
      return f.comDecimal ? Decimal(false, f) : kInteiro;
  }
  throw std::logic_error("Unknown row class");
}

// A marker row shows and reads the marker as an integer, anything else by its class.
bool Marcador(Classe classe) {
  return classe == Classe::K || classe == Classe::KF;
}

void VerificaLimites(const ManipulaControles& controles, std::span<std::byte> bloco,
                     std::span<const LinhaCopia> linhas, int primeiraLinha) {
  for (const LinhaCopia& l : linhas) {
    const std::size_t largura = l.classe == Classe::L ? sizeof(std::int32_t) : sizeof(std::int16_t);
    // Palavra views the bytes as 16-bit words, so an odd offset is refused. The width is added
    // first: an L field at offset 6 needs a block of at least 10 bytes.
    if (l.campo % sizeof(std::int16_t) != 0 || l.campo + largura > bloco.size())
      throw std::logic_error("A row's field lies outside its block");
  }
  const int ultima = primeiraLinha + static_cast<int>(linhas.size()) - 1;
  // Row 0 is refused, and the last row must be below RowCount: 22 rows from row 1 need a count of
  // at least 23. An empty list has no last row to test.
  if (primeiraLinha < 1 || (!linhas.empty() && ultima >= controles.grade->RowCount()))
    throw std::logic_error("Rows " + std::to_string(primeiraLinha) + " to " + std::to_string(ultima) +
                           " are not all rows of the grid");
}

std::int16_t* Palavra(std::span<std::byte> bloco, std::uint32_t campo) {
  return reinterpret_cast<std::int16_t*>(bloco.data() + campo);
}

std::int32_t LePalavraDupla(std::span<std::byte> bloco, std::uint32_t campo) {
  // Copied bytewise because VerificaLimites establishes an even offset only, not the alignment of
  // a 32-bit integer.
  std::int32_t v = 0;
  std::memcpy(&v, bloco.data() + campo, sizeof v);
  return v;
}

std::int32_t InteiroDe32Bits(const QString& texto) {
  const std::int64_t v = grid::InteiroEstrito(texto);
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
    throw ErroConversao(ErroConversao::Tipo::ForaDaFaixa, texto);
  return static_cast<std::int32_t>(v);
}

// Runs rows [i, fim) through `passo` in runs of consecutive fields of one conversion.
template <class Conversor, class Passo>
void PorTrechos(std::span<const LinhaCopia> linhas, Conversor conversao, Passo passo) {
  std::size_t i = 0;
  while (i < linhas.size()) {
    const Conversao c = conversao(i);
    std::size_t fim = i + 1;
    while (linhas[i].classe != Classe::L && fim < linhas.size() && linhas[fim].classe != Classe::L &&
           linhas[fim].campo == linhas[fim - 1].campo + sizeof(std::int16_t) && Iguais(conversao(fim), c))
      ++fim;
    passo(i, fim, c);
    i = fim;
  }
}

}  // namespace

void CarregaLinhas(ManipulaControles& controles, std::span<std::byte> bloco,
                   std::span<const LinhaCopia> linhas, int primeiraLinha, const Formatos& formatos) {
  VerificaLimites(controles, bloco, linhas, primeiraLinha);
  const auto conversao = [&](std::size_t i) {
    const LinhaCopia& l = linhas[i];
    if (Marcador(l.classe) && *Palavra(bloco, l.campo) == kMarcador) return kInteiro;
    return Fixa(l.classe, formatos);
  };
  PorTrechos(linhas, conversao, [&](std::size_t i, std::size_t fim, const Conversao& c) {
    const int linha = primeiraLinha + static_cast<int>(i);
    if (linhas[i].classe == Classe::L) {
      controles.RegistroDaLinha(linha);
      controles.grade->SetCell(StringGridModel::kColunaValor, linha,
                               QString::number(LePalavraDupla(bloco, linhas[i].campo)));
      return;
    }
    controles.CarregaBloco(std::span<const std::int16_t>(Palavra(bloco, linhas[i].campo), fim - i), linha, c);
  });
}

void SalvaLinhas(ManipulaControles& controles, std::span<std::byte> bloco, std::span<const LinhaCopia> linhas,
                 int primeiraLinha, const Formatos& formatos) {
  VerificaLimites(controles, bloco, linhas, primeiraLinha);
  const auto texto = [&](std::size_t i) {
    return controles.grade->Cell(StringGridModel::kColunaValor, primeiraLinha + static_cast<int>(i));
  };
  // While reading back, the block still holds the old value, so the marker is recognised by the
  // cell's text: 6969 in a K row is stored as 6969, not read as tenths.
  const auto conversao = [&](std::size_t i) {
    const LinhaCopia& l = linhas[i];
    // The marker travels through the text alone.
    if (Marcador(l.classe) && texto(i) == QString::number(kMarcador)) return kInteiro;
    return Fixa(l.classe, formatos);
  };
  PorTrechos(linhas, conversao, [&](std::size_t i, std::size_t fim, const Conversao& c) {
    const int linha = primeiraLinha + static_cast<int>(i);
    if (linhas[i].classe == Classe::L) {
      controles.RegistroDaLinha(linha);
      const std::int32_t v = InteiroDe32Bits(texto(i));
      std::memcpy(bloco.data() + linhas[i].campo, &v, sizeof v);
      return;
    }
    controles.SalvaBloco(std::span<std::int16_t>(Palavra(bloco, linhas[i].campo), fim - i), linha, c);
  });
}

namespace {

// Checks every section first, so that a layout the grid does not hold writes nothing.
template <class Copia>
void PorSecoes(const ManipulaControles& controles, std::span<const Secao> secoes, Copia copia) {
  int linha = 1;
  for (const Secao& s : secoes) {
    // The sections share one running row number: after a first section of 5 rows the second is
    // checked from row 6.
    VerificaLimites(controles, s.registro, s.linhas, linha);
    linha += static_cast<int>(s.linhas.size());
  }
  linha = 1;
  for (const Secao& s : secoes) {
    copia(s, linha);
    linha += static_cast<int>(s.linhas.size());
  }
}

}  // namespace

void CarregaSecoes(ManipulaControles& controles, std::span<const Secao> secoes, const Formatos& formatos) {
  PorSecoes(controles, secoes, [&](const Secao& s, int linha) {
    CarregaLinhas(controles, s.registro, s.linhas, linha, formatos);
  });
}

void SalvaSecoes(ManipulaControles& controles, std::span<const Secao> secoes, const Formatos& formatos) {
  PorSecoes(controles, secoes, [&](const Secao& s, int linha) {
    SalvaLinhas(controles, s.registro, s.linhas, linha, formatos);
  });
}

}  // namespace copia
