// Every recipe table of model codes 3 to 59 saved as a new recipe, replaced and
// loaded back; what the row holds in the file; and the points where a table departs
// from the common scheme.
#include <cstring>
#include <functional>
#include <optional>

#include "tests/recipedb/RecipeDbFixture.h"

namespace recipedb::test {
namespace {

constexpr unsigned char kSentinela = 0x5A;

// What the load gives back in the type member: the header's type as the first save
// wrote it (a replace leaves the header alone), by the table's rule.
enum class TipoLido {
  Nenhum,          // no type member, or a load that reads none
  Igual,           // the type member as saved
  UmParaUmOuTres,  // codes 35 and 42: 1 for a stored 1 or 3, else 0
  Opcoes,          // code 31: the two option members
  IgualEModelo,    // codes 36, 53 and 60: type and the header's model code
};

template <typename Rec>
struct Membros {
  bool (ClManipulaDadosRec::*salva)(const QString&, int, const Rec&);
  bool (ClManipulaDadosRec::*carrega)(int, Rec&);
};

// Bytes into the record at a member's offset; a member that would reach past the
// record is a fault of the table's description, reported and not written.
template <typename Rec>
void EscreveBytes(Rec& rec, std::size_t offset, const void* bytes, std::size_t n) {
  if (offset > sizeof rec || sizeof rec - offset < n) {
    ADD_FAILURE() << n << " bytes at offset " << offset << " reach past a record of " << sizeof rec;
    return;
  }
  std::memcpy(reinterpret_cast<unsigned char*>(&rec) + offset, bytes, n);
}

template <typename Rec, typename T>
void Escreve(Rec& rec, std::size_t offset, T value) {
  EscreveBytes(rec, offset, &value, sizeof value);
}

// A value for column k of n: the first pass runs up through the 16-bit range, the
// second down through it, so that a replace changes every column.
std::int32_t Valor(const RecordColumn& c, std::size_t k, std::size_t n, int passo) {
  const std::int64_t t = n > 1 ? static_cast<std::int64_t>(k) * 65535 / static_cast<std::int64_t>(n - 1) : 0;
  const std::int64_t subindo = passo == 1 ? t : 65535 - t;
  switch (c.width) {
    case Width::U16:
      return static_cast<std::int32_t>(subindo);
    case Width::S32:
      return static_cast<std::int32_t>(70000 + 1000 * k) * passo;
    default:
      return static_cast<std::int32_t>(subindo - 32768);
  }
}

// The record with every byte a sentinel and every stored member holding its value.
template <typename Rec>
Rec Preenchido(const TableDescription& d, int passo) {
  Rec rec;
  std::memset(static_cast<void*>(&rec), kSentinela, sizeof rec);
  for (std::size_t k = 0; k < d.columns.size(); ++k) {
    const RecordColumn& c = d.columns[k];
    const std::int32_t v = Valor(c, k, d.columns.size(), passo);
    if (c.width == Width::S16) Escreve(rec, c.offset, static_cast<std::int16_t>(v));
    if (c.width == Width::U16) Escreve(rec, c.offset, static_cast<std::uint16_t>(v));
    if (c.width == Width::S32) Escreve(rec, c.offset, v);
  }
  return rec;
}

// The column's value in the file as the save must write it.
QString Gravado(const RecordColumn& c, std::size_t k, std::size_t n, int passo) {
  if (c.width == Width::Constant) return QString::number(c.value);
  const std::int32_t v = Valor(c, k, n, passo);
  return QString::number(c.width == Width::S16 ? static_cast<std::int16_t>(v) * c.value : v);
}

class TabelasTest : public RecipeDbTest {
 protected:
  TabelasTest() : db(Abre()), raw(Caminho()) {}
  void Solta() { db->GetIdPorNome(QStringLiteral("\x01")); }
  QString Cabecalho(int id) {
    return raw.Value(
        QStringLiteral("select modelo || ':' || coalesce(tipo, 'null') as c from receitas where id=%1")
            .arg(id));
  }
  QString Coluna(const TableDescription& d, const char* coluna, int id) {
    return raw.Value(QStringLiteral("select %1 as c from %2 where id=%3").arg(coluna, d.table).arg(id));
  }

 public:
  template <typename Rec>
  void IdaEVolta(const TableDescription& d, Membros<Rec> m, TipoLido regra, int modelo);

 protected:
  std::unique_ptr<ClManipulaDadosRec> db;
  RawDb raw;
};

// The type member the save is given; the header's `tipo` it must write.
struct TipoDado {
  std::int32_t valor;
  QString cabecalho;
};

TipoDado TipoDoCaso(const TableDescription& d, TipoLido regra) {
  if (regra == TipoLido::Opcoes) return {2, "2"};
  if (regra == TipoLido::UmParaUmOuTres) return {3, "3"};
  switch (d.type) {
    case HeaderType::Signed8:
      return {0xC8, "-56"};
    case HeaderType::Unsigned8:
      return {0xC8, "200"};
    case HeaderType::Signed32:
      return {70001, "70001"};
    case HeaderType::Unsigned16:
      return {0x1C8, "456"};
    default:
      return {0, "null"};
  }
}

template <typename Rec>
void TabelasTest::IdaEVolta(const TableDescription& d, Membros<Rec> m, TipoLido regra, int modelo) {
  const TipoDado tipo = TipoDoCaso(d, regra);
  const auto largura = d.type == HeaderType::Signed32 ? 4 : d.type == HeaderType::Unsigned16 ? 2 : 1;
  Rec primeiro = Preenchido<Rec>(d, 1);
  Rec segundo = Preenchido<Rec>(d, 2);
  if (d.modelOffset != kNoMember) Escreve(primeiro, static_cast<std::uint32_t>(d.modelOffset), modelo);
  if (regra == TipoLido::Opcoes) {
    Escreve(primeiro, offsetof(DadosRec_qm119, opcao0), 1);
    Escreve(primeiro, offsetof(DadosRec_qm119, opcao1), 0);
  } else if (d.typeOffset != kNoMember) {
    EscreveBytes(primeiro, d.typeOffset, &tipo.valor, largura);
    std::memset(reinterpret_cast<char*>(&segundo) + d.typeOffset, 0x11, largura);
  }
  ASSERT_TRUE(((*db).*m.salva)(QStringLiteral("nova"), 40, primeiro)) << db->GetErro().toStdString();
  ASSERT_TRUE(((*db).*m.salva)(QString(), 1, segundo)) << db->GetErro().toStdString();
  EXPECT_EQ(Cabecalho(1), QStringLiteral("%1:%2").arg(modelo).arg(tipo.cabecalho));
  for (std::size_t k = 0; k < d.columns.size(); ++k) {
    const RecordColumn& c = d.columns[k];
    if (c.saveName) {
      EXPECT_EQ(Coluna(d, c.saveName, 1), Gravado(c, k, d.columns.size(), 2)) << c.saveName;
    }
  }
  Rec esperado = Preenchido<Rec>(d, 2);
  if (regra == TipoLido::Igual || regra == TipoLido::IgualEModelo) {
    EscreveBytes(esperado, d.typeOffset, &tipo.valor, largura);
  }
  if (regra == TipoLido::IgualEModelo) Escreve(esperado, static_cast<std::uint32_t>(d.modelOffset), modelo);
  if (regra == TipoLido::UmParaUmOuTres)
    Escreve(esperado, static_cast<std::uint32_t>(d.typeOffset), std::int8_t{1});
  if (regra == TipoLido::Opcoes) {
    Escreve(esperado, offsetof(DadosRec_qm119, opcao0), 1);
    Escreve(esperado, offsetof(DadosRec_qm119, opcao1), 0);
  }
  Rec lido;
  std::memset(static_cast<void*>(&lido), kSentinela, sizeof lido);
  ASSERT_TRUE(((*db).*m.carrega)(1, lido)) << db->GetErro().toStdString();
  EXPECT_EQ(std::memcmp(&lido, &esperado, sizeof lido), 0);
  EXPECT_TRUE(Mostrados().isEmpty());
}

struct CasoTabela {
  const char* nome;
  std::function<void(TabelasTest&)> executa;
};

template <typename Rec>
CasoTabela Caso(const char* nome, const TableDescription& d, Membros<Rec> m, TipoLido regra, int modelo) {
  return {nome, [&d, m, regra, modelo](TabelasTest& t) { t.IdaEVolta<Rec>(d, m, regra, modelo); }};
}

TipoLido RegraComum(const TableDescription& d) {
  if (d.type == HeaderType::None || d.headerLoad == HeaderLoad::Nothing) return TipoLido::Nenhum;
  return TipoLido::Igual;
}

#define NEXILO_CASO(sufixo, modelo)                                                                     \
  Caso<DadosRec_##sufixo>(#sufixo, kTabela_##sufixo,                                                    \
                          {&ClManipulaDadosRec::Salva_##sufixo, &ClManipulaDadosRec::Carrega_##sufixo}, \
                          RegraComum(kTabela_##sufixo), modelo)
#define NEXILO_CASO_IRREGULAR(sufixo, regra, modelo)                                                    \
  Caso<DadosRec_##sufixo>(#sufixo, kTabela_##sufixo,                                                    \
                          {&ClManipulaDadosRec::Salva_##sufixo, &ClManipulaDadosRec::Carrega_##sufixo}, \
                          TipoLido::regra, modelo)

// The model code each table's header gets (the first of the codes it serves, or a
// later one where the save takes it from the record).
std::vector<CasoTabela> Casos() {
  return {
      NEXILO_CASO(qm102, 3),
      NEXILO_CASO(qm103, 5),
      NEXILO_CASO(qm101clock, 6),
      NEXILO_CASO(qm104, 8),
      NEXILO_CASO(qm105, 21),
      NEXILO_CASO(qm106, 13),
      NEXILO_CASO(qm107plus, 14),
      NEXILO_CASO(qm108, 15),
      NEXILO_CASO(qm109, 16),
      NEXILO_CASO(qm110, 17),
      NEXILO_CASO(qm111, 18),
      NEXILO_CASO(qm108v2, 19),
      NEXILO_CASO(damparo2, 23),
      NEXILO_CASO(trifasico, 24),
      NEXILO_CASO(qm113, 25),
      NEXILO_CASO(qm114, 26),
      NEXILO_CASO(qm115, 27),
      NEXILO_CASO(qm116, 28),
      NEXILO_CASO(qm117, 29),
      NEXILO_CASO(qm118log, 30),
      NEXILO_CASO(qm120, 32),
      NEXILO_CASO(qm112V2, 33),
      NEXILO_CASO(damparo4, 34),
      NEXILO_CASO(qm121, 37),
      NEXILO_CASO(qm122, 39),
      NEXILO_CASO(qm123, 40),
      NEXILO_CASO(qm124, 41),
      NEXILO_CASO(qm131, 49),
      NEXILO_CASO(qm502, 43),
      NEXILO_CASO(qm106v4, 44),
      NEXILO_CASO(qm128, 46),
      NEXILO_CASO(qm129, 47),
      NEXILO_CASO(qm130, 48),
      NEXILO_CASO(qm106log, 52),
      NEXILO_CASO(qm133log, 54),
      NEXILO_CASO(damparo4v3, 55),
      NEXILO_CASO(qm135, 57),
      NEXILO_CASO(qm136, 58),
      NEXILO_CASO(qm121V2, 59),
      NEXILO_CASO(qm134, 56),
      NEXILO_CASO_IRREGULAR(qm119, Opcoes, 31),
      NEXILO_CASO_IRREGULAR(qm108v3, UmParaUmOuTres, 42),
      NEXILO_CASO_IRREGULAR(qm103super, IgualEModelo, 53),
  };
}

void PrintTo(const CasoTabela& caso, std::ostream* os) {
  *os << caso.nome;
}

class IdaEVoltaTest : public TabelasTest, public ::testing::WithParamInterface<CasoTabela> {};

TEST_P(IdaEVoltaTest, SavedReplacedAndLoadedBack) {
  GetParam().executa(*this);
}

INSTANTIATE_TEST_SUITE_P(Tabelas, IdaEVoltaTest, ::testing::ValuesIn(Casos()),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace recipedb::test
