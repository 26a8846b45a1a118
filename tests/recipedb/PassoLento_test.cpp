// A file from elsewhere on a slow medium: each step on it is bounded by the
// engine's own work, and the time it waits for a read is no part of it.
#include <QFileInfo>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <functional>
#include <mutex>
#include <string_view>
#include <thread>

#include "components/ConfinedVfs.h"
#include "tests/recipedb/RecipeDbFixture.h"

namespace recipedb::test {
namespace {

constexpr std::int64_t kPrazoMs = 50;
constexpr int kOutras = 300;

std::int64_t TrabalhoMs() {
  timespec agora{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &agora);
  return std::int64_t{agora.tv_sec} * 1000 + agora.tv_nsec / 1'000'000;
}

// A medium that answers once another thread has worked `ms` milliseconds of
// its own: at least that long passes meanwhile, however busy the machine.
void EsperaOutroTrabalhar(std::int64_t ms) {
  std::thread([ms] {
    const std::int64_t fim = TrabalhoMs() + ms;
    while (TrabalhoMs() < fim) {
    }
  }).join();
}

class PassoLentoTest : public RecipeDbTest {
 protected:
  // The recipe "um" and enough others that the check's steps run long
  // enough for the engine to look at their time after its reads.
  PassoLentoTest() : prazoAnterior(ClManipulaDadosRec::DefinePrazoDoPasso(kPrazoMs)) {
    auto db = Abre(QStringLiteral("lento.rec"));
    DadosRec_qm101plus rec{};
    rec.setpoint = 12;
    EXPECT_TRUE(db->Salva_qm101plus(QStringLiteral("um"), 1, rec)) << db->GetErroDetalhe().toStdString();
    EXPECT_TRUE(db->EmUmaTransacao([&] {
      for (int i = 0; i < kOutras; ++i) {
        if (!db->Salva_qm101plus(QStringLiteral("outra%1").arg(i), 1, rec)) return false;
      }
      return true;
    })) << db->GetErroDetalhe().toStdString();
  }
  ~PassoLentoTest() override {
    ConfinedVfs::SetReadHook(std::move(ganchoAnterior));
    ClManipulaDadosRec::DefinePrazoDoPasso(prazoAnterior);
  }

  // `espera` runs at the first read of the file's last page, which the
  // structure's check reads first; the reads are counted.
  void UltimaPaginaLenta(std::function<void()> espera) {
    const std::int64_t tamanho = QFileInfo(Caminho(QStringLiteral("lento.rec"))).size();
    ganchoAnterior = ConfinedVfs::SetReadHook(
        [this, tamanho, espera = std::move(espera)](const char* nome, std::int64_t lugar, int bytes) {
          if (nome == nullptr || !std::string_view(nome).ends_with("/lento.rec")) return;
          ++leituras;
          if (lugar + bytes < tamanho || lenta) return;
          lenta = true;
          leiturasAntes = leituras;
          espera();
        });
  }

  std::int64_t prazoAnterior;
  ConfinedVfs::ReadHook ganchoAnterior;
  std::atomic<bool> lenta = false;
  std::atomic<int> leituras = 0;
  int leiturasAntes = 0;
};

TEST_F(PassoLentoTest, AReadThatWaitsPastTheStepsBoundIsNoDamage) {
  UltimaPaginaLenta([] { EsperaOutroTrabalhar(2 * kPrazoMs); });
  ClManipulaDadosRec db(Pasta(), QStringLiteral("lento.rec"));
  ASSERT_TRUE(db.AbreExistente()) << db.GetErro().toStdString();
  EXPECT_TRUE(lenta);
  ASSERT_TRUE(db.AbreListaReceitas());
  Receita receita;
  ASSERT_TRUE(db.ProximaReceita(receita));
  EXPECT_EQ(receita.nome, QStringLiteral("um"));
  DadosRec_qm101plus lido{};
  ASSERT_TRUE(db.Carrega_qm101plus(receita.id, lido)) << db.GetErro().toStdString();
  EXPECT_EQ(lido.setpoint, 12);
}

// Interrupted from another thread while a read of the check waits, the
// opening reads no more of the file and fails, the file at fault.
TEST_F(PassoLentoTest, AnInterruptStopsTheChecksAtTheReadInHand) {
  std::mutex trava;
  std::condition_variable mudou;
  bool esperando = false;
  bool solta = false;
  UltimaPaginaLenta([&] {
    std::unique_lock<std::mutex> lock(trava);
    esperando = true;
    mudou.notify_all();
    mudou.wait(lock, [&] { return solta; });
  });
  ClManipulaDadosRec db(Pasta(), QStringLiteral("lento.rec"));
  bool aberta = true;
  std::thread abertura([&] { aberta = db.AbreExistente(); });
  {
    std::unique_lock<std::mutex> lock(trava);
    mudou.wait(lock, [&] { return esperando; });
    EXPECT_TRUE(db.Interrompe());
    solta = true;
    mudou.notify_all();
  }
  abertura.join();
  EXPECT_FALSE(aberta);
  EXPECT_EQ(db.UltimaFalha().tipo, Falha::Tipo::Danificado);
  EXPECT_EQ(TvqSqliteCode::primary(db.UltimaFalha().codigo), TvqSqliteCode::Interrupt);
  EXPECT_FALSE(db.Aberto());
  EXPECT_EQ(leituras, leiturasAntes);
}

}  // namespace
}  // namespace recipedb::test
