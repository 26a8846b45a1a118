// Block -> grid -> block for every model code 2 to 63 (the racks included)
// and every combination of option indexes its boxes can hold.
#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <cstring>
#include <random>
#include <set>
#include <vector>

#include "catalogue/ImagemReceita.h"
#include "catalogue/OpcoesModelo.h"
#include "grid/copias/Copias2a63.h"
#include "recipedb/Receita.h"
#include "tests/grid/Copia2a63Apoio.h"

namespace {

using copia::Classe;

bool Decimal(Classe c) {
  return c == Classe::F || c == Classe::T || c == Classe::P || c == Classe::A || c == Classe::K ||
         c == Classe::KF || c == Classe::D || c == Classe::C;
}

// A value its row can show and read back: times of day for the time rows,
// and away from the ends of the range where a whole-unit pattern rounds.
std::int64_t ValorDaLinha(Classe c, std::mt19937& g) {
  switch (c) {
    case Classe::M:
      return std::uniform_int_distribution<int>(0, 1439)(g);
    case Classe::M10:
      return std::uniform_int_distribution<int>(0, 143)(g);
    case Classe::L:
      return std::uniform_int_distribution<std::int32_t>()(g);
    case Classe::K:
    case Classe::KF:
      if (g() % 4 == 0) return 6969;
      [[fallthrough]];
    default:
      if (Decimal(c) && c != Classe::F) return std::uniform_int_distribution<int>(-32000, 32000)(g);
      return std::uniform_int_distribution<int>(-32768, 32767)(g);
  }
}

std::int64_t LeCampo(std::span<const std::byte> registro, const copia::LinhaCopia& l) {
  if (l.classe == Classe::L) {
    std::int32_t v;
    std::memcpy(&v, registro.data() + l.campo, sizeof v);
    return v;
  }
  std::int16_t v;
  std::memcpy(&v, registro.data() + l.campo, sizeof v);
  return l.classe == Classe::U ? static_cast<std::uint16_t>(v) : v;
}

void GravaCampo(std::span<std::byte> registro, const copia::LinhaCopia& l, std::int64_t valor) {
  if (l.classe == Classe::L) {
    const auto v = static_cast<std::int32_t>(valor);
    std::memcpy(registro.data() + l.campo, &v, sizeof v);
  } else {
    const auto v = static_cast<std::int16_t>(valor);
    std::memcpy(registro.data() + l.campo, &v, sizeof v);
  }
}

// The image's byte offsets of every field a layout binds.
std::set<std::size_t> BytesLigados(const ImagemReceita& imagem, const std::vector<copia::Secao>& secoes) {
  const auto* base = reinterpret_cast<const std::byte*>(&imagem);
  std::set<std::size_t> bytes;
  for (const copia::Secao& s : secoes) {
    for (const copia::LinhaCopia& l : s.linhas) {
      const std::size_t largura = l.classe == Classe::L ? 4 : 2;
      for (std::size_t b = 0; b < largura; ++b)
        bytes.insert(static_cast<std::size_t>(s.registro.data() - base) + l.campo + b);
    }
  }
  return bytes;
}

class Copia2a63IdaVolta : public Copia2a63Fixture {};

TEST_F(Copia2a63IdaVolta, CadaModeloECombinacaoDeOpcoesVoltaAoBloco) {
  for (const int modelo : ModelosDaFaixa()) {
    for (const Opcoes& k : PreparaCaixas(modelo)) {
      SCOPED_TRACE(testing::Message()
                   << "model " << modelo << " options " << k[0] << "," << k[1] << "," << k[2]);
      CopiaFixture::Seleciona(k);
      const int linhas = LinhasDoModelo(modelo, k);
      MontaGradeSimples(*controles, linhas);
      // Random everywhere, then a first save puts the trailing members of these options in place.
      std::mt19937 g(
          static_cast<std::uint32_t>(modelo * 1000 + (k[0] + 1) * 100 + (k[1] + 1) * 10 + k[2] + 1));
      auto bytes = std::as_writable_bytes(std::span(imagem.get(), 1));
      for (std::byte& b : bytes) b = static_cast<std::byte>(g());
      for (int r = 1; r <= linhas; ++r) grade.SetCell(StringGridModel::kColunaValor, r, "0");
      ASSERT_EQ(controles->SalvaValores(modelo), 0);

      const std::vector<copia::Secao> lidas = SecoesDaCopia(*controles, modelo, true);
      int quantas = 0;
      for (const copia::Secao& s : lidas) {
        quantas += static_cast<int>(s.linhas.size());
        for (const copia::LinhaCopia& l : s.linhas) GravaCampo(s.registro, l, ValorDaLinha(l.classe, g));
      }
      ASSERT_EQ(quantas, linhas);
      const std::vector<std::byte> original(bytes.begin(), bytes.end());

      // Shown in the layout the block's members say, which must be the one it is read back in.
      const std::vector<copia::Secao> mostradas = SecoesDaCopia(*controles, modelo, false);
      const std::set<std::size_t> ligadosMostrados = BytesLigados(*imagem, mostradas);
      const std::set<std::size_t> ligadosLidos = BytesLigados(*imagem, lidas);
      ASSERT_EQ(ligadosMostrados, ligadosLidos);
      ASSERT_EQ(controles->CarregaValores(modelo), 0);
      QStringList textos;
      for (int r = 1; r <= linhas; ++r) textos << grade.Cell(StringGridModel::kColunaValor, r);
      ASSERT_EQ(controles->SalvaValores(modelo), 0);

      // Every byte the layout does not bind, inside and outside the block, is as it was.
      const std::set<std::size_t> ligados = BytesLigados(*imagem, lidas);
      for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (!ligados.contains(i)) {
          ASSERT_EQ(bytes[i], original[i]) << "byte " << i;
        }
      }
      // A field comes back as it was, or, under a whole-unit pattern, to the nearest whole unit.
      int linha = 1;
      const auto* antes = original.data();
      for (const copia::Secao& s : lidas) {
        const std::span<const std::byte> velho(antes + (s.registro.data() - bytes.data()), s.registro.size());
        for (const copia::LinhaCopia& l : s.linhas) {
          const std::int64_t era = LeCampo(velho, l);
          const std::int64_t ficou = LeCampo(s.registro, l);
          const QString& texto = textos[linha - 1];
          const bool inteiro = Decimal(l.classe) && !texto.contains('.') && texto != "6969";
          if (inteiro && l.classe != Classe::D && l.classe != Classe::C) {
            EXPECT_LE(std::abs(ficou - era), 5) << "row " << linha << " " << texto.toStdString();
            EXPECT_EQ(ficou % 10, 0) << "row " << linha;
          } else {
            EXPECT_EQ(ficou, era) << "row " << linha << " " << texto.toStdString();
          }
          ++linha;
        }
      }
      // Shown and read once more, nothing changes: the whole-unit display is stable.
      const std::vector<std::byte> primeira(bytes.begin(), bytes.end());
      ASSERT_EQ(controles->CarregaValores(modelo), 0);
      ASSERT_EQ(controles->SalvaValores(modelo), 0);
      EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), primeira.begin()));

      // The boxes come back from the stored members, for every choice a box can make.
      OpcoesModelo opcoes;
      modelos->GetOpcoes(modelo, opcoes);
      bool escolhidas = true;
      for (int i = 0; i < 3; ++i) escolhidas &= !opcoes.temOpcao[static_cast<std::size_t>(i)] || k[i] >= 0;
      if (escolhidas) {
        Receita receita;
        receita.modelo = modelo;
        modelos->LeOpcoes(opcoes, *imagem, receita);
        for (int i = 0; i < 3; ++i) {
          if (!opcoes.temOpcao[static_cast<std::size_t>(i)]) continue;
          EXPECT_EQ(opcoes.selecionado[static_cast<std::size_t>(i)], k[static_cast<std::size_t>(i)]) << "list " << i;
        }
      }
    }
  }
}

}  // namespace
