#include "device/FluxoRespostas.h"

#include <algorithm>

#include "device/TComUSB.h"

namespace {

constexpr std::uint8_t kApagado = 0xFF;
// The bytes of a reply that each of the device's reports carries.
constexpr std::size_t kBytesPorRelatorio = 6;
// What a probe reads at most ahead of its reply: the rest of the replies
// still owed, which are few.
constexpr std::size_t kLimiteSonda = 8 * BlocoTransferencia::kTamanho;

// The leading bytes by which a reply still owed is told: a slot name's
// reply by its command and slot, the others by their command.
std::vector<std::uint8_t> Assinatura(const std::vector<std::uint8_t>& comando) {
  const std::size_t n = !comando.empty() && comando[0] == FluxoRespostas::kCmdNomeSlot ? 2 : 1;
  return {comando.begin(), comando.begin() + static_cast<std::ptrdiff_t>(std::min(n, comando.size()))};
}

// A name field as the device keeps it: erased memory, or a text up to its
// first zero byte and, after it, zeros or erased memory.
bool CampoDeTexto(const std::uint8_t* campo, std::size_t tamanho) {
  const std::uint8_t* fim = campo + tamanho;
  if (std::all_of(campo, fim, [](std::uint8_t b) { return b == kApagado; })) return true;
  const std::uint8_t* zero = std::find(campo, fim, 0);
  if (zero == fim) return true;
  const auto depois = [zero, fim](std::uint8_t v) {
    return std::all_of(zero + 1, fim, [v](std::uint8_t b) { return b == v; });
  };
  return depois(0) || depois(kApagado);
}

}  // namespace

void FluxoRespostas::Conectado(std::vector<std::uint8_t> parametros, int copiasParametros,
                               const Memoria& memoria) {
  parametros_ = std::move(parametros);
  copiasParametros_ = copiasParametros;
  memoria_ = memoria;
  // Another device may answer now.
  respostas_ = Respostas::Desconhecidas;
  repete_ = Repete::Desconhecido;
}

bool FluxoRespostas::Envia(const std::vector<std::uint8_t>& dados, bool limpa) {
  if (!emPasso_ && !Ressincroniza()) return false;
  if (limpa && copiasParametros_ == 0) usb_.Flush();
  return Escreve(dados);
}

int FluxoRespostas::Consulta(const Pedido& pedido, BlocoTransferencia& destino) {
  for (int tentativa = 0; tentativa < kTentativas; ++tentativa) {
    destino.Limpa();
    if (!Envia(pedido.comando)) return -1;
    int bytes = 0;
    const Leitura leitura = LeResposta(pedido, destino, bytes);
    if (leitura == Leitura::Tomada) return bytes;
    destino.Limpa();
    if (leitura == Leitura::Falhou) return -1;
  }
  return -1;
}

// In step, nothing but the parameter query's copies comes ahead of the
// reply, and nothing else is owed: whatever comes is the reply's, however
// late, and a reply cut short shows short.
FluxoRespostas::Leitura FluxoRespostas::LeResposta(const Pedido& pedido, BlocoTransferencia& destino,
                                                   int& bytes) {
  bytes = 0;
  const Leitura copias = LeCopiasParametros();
  if (copias != Leitura::Tomada) {
    if (copias == Leitura::ForaDePasso) ForaDePasso(pedido.comando);
    return copias;
  }
  // A reply not yet begun is waited for longer: nothing else can come first.
  std::size_t tem = 0;
  if (!LeBytes(destino.data(), 1, tem, kEsperaDevidaMs)) return Leitura::Falhou;
  while (tem > 0) {
    const std::size_t faltam = Faltam(pedido, destino, tem);
    if (faltam == 0) {
      if (respostas_ != Respostas::Desconhecidas) break;
      if (!Aprende(destino, tem)) return Leitura::Falhou;
      continue;
    }
    std::size_t vieram = 0;
    if (!LeBytes(destino.data() + tem, faltam, vieram, 0)) return Leitura::Falhou;
    tem += vieram;
    if (vieram < faltam) break;
  }
  bytes = static_cast<int>(tem);
  const bool inteira = Inteira(pedido, destino, tem) && ComecaComoPedido(pedido, destino);
  if (inteira && (!pedido.aceita || pedido.aceita(destino, bytes, true))) return Leitura::Tomada;
  // Its rest may still come, cut or whole, and nothing tells it from the
  // next reply; a whole one the command refuses says as little of the step.
  ForaDePasso(pedido.comando);
  if (inteira) return Leitura::ForaDePasso;
  const bool parte = tem > 0 && pedido.aceita && pedido.aceita(destino, bytes, false);
  return parte ? Leitura::Tomada : Leitura::ForaDePasso;
}

// Before the device's way of answering is known, a reply is read up to its
// own length first.
std::size_t FluxoRespostas::Faltam(const Pedido& pedido, const BlocoTransferencia& lido, std::size_t tem) const {
  std::size_t total = BlocoTransferencia::kTamanho;
  if (respostas_ != Respostas::Blocos)
    total = std::clamp<std::size_t>(pedido.propria(lido, static_cast<int>(tem)), 1, BlocoTransferencia::kTamanho);
  return total > tem ? total - tem : 0;
}

// The first reply that came to its own length tells how the device answers:
// a 512-byte reply goes on with erased memory, in the same report where its
// own length ends inside one, and a reply at its own length ends with its
// report. Where its own length fills its last report, the device's quiet
// tells.
bool FluxoRespostas::Aprende(BlocoTransferencia& lido, std::size_t& tem) {
  const std::size_t resto = BlocoTransferencia::kTamanho - tem;
  std::size_t vieram = 0;
  if (tem % kBytesPorRelatorio != 0) {
    std::int32_t n = 0;
    if (resto > 0 && !usb_.ReadAvailable(static_cast<std::int16_t>(resto), lido.data() + tem, &n)) {
      Limpo(0);
      return false;
    }
    vieram = static_cast<std::size_t>(std::clamp<std::int32_t>(n, 0, static_cast<std::int32_t>(resto)));
  } else if (!LeBytes(lido.data() + tem, resto, vieram, 0)) {
    return false;
  }
  tem += vieram;
  respostas_ = vieram == 0 && tem < BlocoTransferencia::kTamanho ? Respostas::Proprias : Respostas::Blocos;
  return true;
}

bool FluxoRespostas::Inteira(const Pedido& pedido, const BlocoTransferencia& lido, std::size_t tem) const {
  switch (respostas_) {
    case Respostas::Blocos:
      return tem == BlocoTransferencia::kTamanho;
    case Respostas::Proprias:
      return tem > 0 && Faltam(pedido, lido, tem) == 0;
    case Respostas::Desconhecidas:
      break;
  }
  return false;
}

// The first whole name reply tells whether the device repeats the command
// in its name replies; on one that does, a reply that does not is none of
// this command's.
bool FluxoRespostas::ComecaComoPedido(const Pedido& pedido, const BlocoTransferencia& lido) {
  if (pedido.repetidos == 0 || repete_ == Repete::Nao) return true;
  const std::size_t n = std::min(pedido.repetidos, pedido.comando.size());
  const bool repete = std::equal(pedido.comando.begin(), pedido.comando.begin() + static_cast<std::ptrdiff_t>(n),
                                 lido.data());
  if (repete_ == Repete::Desconhecido) {
    repete_ = repete ? Repete::Sim : Repete::Nao;
    return true;
  }
  return repete;
}

// A copy that does not come whole as the connect's reply was lost or cut:
// what came in its place is no one's to read.
FluxoRespostas::Leitura FluxoRespostas::LeCopiasParametros() {
  while (copiasParametros_ > 0) {
    std::vector<std::uint8_t> copia(parametros_.size());
    std::size_t vieram = 0;
    if (!LeBytes(copia.data(), copia.size(), vieram, kEsperaDevidaMs)) return Leitura::Falhou;
    --copiasParametros_;
    if (vieram < copia.size() || copia != parametros_) return Leitura::ForaDePasso;
  }
  return Leitura::Tomada;
}

void FluxoRespostas::ForaDePasso(const std::vector<std::uint8_t>& comando) {
  emPasso_ = false;
  copiasParametros_ = 0;
  pendentes_.push_back(Assinatura(comando));
}

// On a device that repeats its name commands, the probe proves the step
// whichever way the parameter query is answered; on one known not to, only
// the query can, where the device answers it in order with its commands.
// Until the device is known, a probe that did not come proves nothing.
bool FluxoRespostas::Ressincroniza() {
  if (repete_ != Repete::Nao && Sonda()) {
    repete_ = Repete::Sim;
    Limpo(0);
    return true;
  }
  return repete_ == Repete::Nao && ConsultaParametros();
}

// The device sends nothing of the probe's reply before the replies still
// owed: once it came whole, with nothing behind it, nothing else is to come.
// Where every probe is owed already, the oldest reply owed is taken as
// lost: it had every probe's wait to come.
bool FluxoRespostas::Sonda() {
  std::optional<std::vector<std::uint8_t>> sonda = ComandoDaSonda();
  while (!sonda && !pendentes_.empty()) {
    pendentes_.erase(pendentes_.begin());
    sonda = ComandoDaSonda();
  }
  if (!sonda) return false;
  usb_.Flush();
  if (!Escreve(*sonda)) return false;
  pendentes_.push_back(Assinatura(*sonda));
  const std::size_t propria = TamanhoSonda(*sonda);
  std::vector<std::uint8_t> vistos;
  std::size_t desde = 0;
  while (vistos.size() <= kLimiteSonda) {
    const std::size_t tem = vistos.size() - desde;
    const Candidata c = AvaliaSonda(*sonda, vistos.data() + desde, tem);
    if (c.tipo == Candidata::Recusada) {
      ++desde;
      continue;
    }
    const std::size_t antes = vistos.size();
    if (c.tipo == Candidata::Falta) {
      vistos.resize(antes + c.faltam);
      std::size_t vieram = 0;
      const bool lido = LeBytes(vistos.data() + antes, c.faltam, vieram, kEsperaSondaMs);
      vistos.resize(antes + vieram);
      if (!lido) return false;
      if (vieram == 0) {
        if (repete_ == Repete::Desconhecido && RespostaSemRepetir(*sonda, vistos)) repete_ = Repete::Nao;
        return false;
      }
    } else if (respostas_ == Respostas::Desconhecidas && tem == propria) {
      // At its own length: whole if the device then stays quiet, else a block goes on.
      vistos.resize(antes + BlocoTransferencia::kTamanho - propria);
      std::size_t vieram = 0;
      const bool lido = LeBytes(vistos.data() + antes, BlocoTransferencia::kTamanho - propria, vieram, 0);
      vistos.resize(antes + vieram);
      if (!lido) return false;
      if (vieram == 0) {
        respostas_ = Respostas::Proprias;
        return true;
      }
    } else if (LeChegados(vistos) == 0) {
      if (respostas_ == Respostas::Desconhecidas) respostas_ = Respostas::Blocos;
      return true;
    }
  }
  return false;
}

// The slot named last, so that the commands that address it go on to, or
// another whose reply is owed by no command.
std::optional<std::vector<std::uint8_t>> FluxoRespostas::ComandoDaSonda() const {
  const auto livre = [this](const std::vector<std::uint8_t>& c) {
    return std::find(pendentes_.begin(), pendentes_.end(), Assinatura(c)) == pendentes_.end();
  };
  const auto slot = [](int s) { return std::vector<std::uint8_t>{kCmdNomeSlot, static_cast<std::uint8_t>(s)}; };
  if (slotAtual_ >= 0 && slotAtual_ < memoria_.quantidadeSlots && livre(slot(slotAtual_))) return slot(slotAtual_);
  for (int s = memoria_.quantidadeSlots - 1; s >= 0; --s)
    if (livre(slot(s))) return slot(s);
  if (livre({kCmdNome})) return std::vector<std::uint8_t>{kCmdNome};
  return std::nullopt;
}

// The device went quiet after a reply of the probe's length and form that
// does not start with the probe's bytes: a device whose name replies do not
// repeat their command. A probe with nothing of the kind at the end may
// only be late.
bool FluxoRespostas::RespostaSemRepetir(const std::vector<std::uint8_t>& sonda,
                                        const std::vector<std::uint8_t>& vistos) const {
  const std::size_t propria = TamanhoSonda(sonda);
  const std::size_t total = respostas_ == Respostas::Blocos ? BlocoTransferencia::kTamanho : propria;
  if (vistos.size() < total) return false;
  const std::uint8_t* inicio = vistos.data() + (vistos.size() - total);
  const bool apagado = std::all_of(inicio + propria, inicio + total, [](std::uint8_t b) { return b == kApagado; });
  return apagado && CampoDeTexto(inicio + sonda.size(), propria - sonda.size()) &&
         !std::equal(sonda.begin(), sonda.end(), inicio);
}

std::size_t FluxoRespostas::TamanhoSonda(const std::vector<std::uint8_t>& sonda) const {
  return sonda.size() + (sonda[0] == kCmdNomeSlot ? memoria_.nomeSlot : memoria_.nomeDispositivo);
}

// The probe's reply repeats the probe, holds a name field as the device
// keeps one and, in 512-byte replies, erased memory behind it.
FluxoRespostas::Candidata FluxoRespostas::AvaliaSonda(const std::vector<std::uint8_t>& sonda,
                                                      const std::uint8_t* inicio, std::size_t tem) const {
  const std::size_t repetidos = std::min(tem, sonda.size());
  if (!std::equal(sonda.begin(), sonda.begin() + static_cast<std::ptrdiff_t>(repetidos), inicio))
    return {Candidata::Recusada};
  const std::size_t propria = TamanhoSonda(sonda);
  if (tem < propria) return {Candidata::Falta, propria - tem};
  if (!CampoDeTexto(inicio + sonda.size(), propria - sonda.size())) return {Candidata::Recusada};
  if (respostas_ == Respostas::Proprias || (respostas_ == Respostas::Desconhecidas && tem == propria))
    return {tem == propria ? Candidata::InteiraSeUltima : Candidata::Recusada};
  const std::size_t bloco = BlocoTransferencia::kTamanho;
  if (!std::all_of(inicio + propria, inicio + std::min(tem, bloco), [](std::uint8_t b) { return b == kApagado; }))
    return {Candidata::Recusada};
  if (tem < bloco) return {Candidata::Falta, bloco - tem};
  return {tem == bloco ? Candidata::InteiraSeUltima : Candidata::Recusada};
}

// The library asks until the reply comes alone; on a device that answers in
// order, it comes after every reply owed.
// Where another reply came alone in its place, the query's own is still to
// come, and may come alone in place of the next query's.
bool FluxoRespostas::ConsultaParametros() {
  int copias = 0;
  std::vector<std::uint8_t> resposta;
  if (usb_.GetParams(&copias, &resposta) == -1) return false;
  if (resposta != parametros_) {
    ++parametrosAtrasados_;
    return false;
  }
  Limpo(copias + parametrosAtrasados_);
  return true;
}

void FluxoRespostas::Limpo(int copiasParametros) {
  emPasso_ = true;
  pendentes_.clear();
  copiasParametros_ = copiasParametros;
  parametrosAtrasados_ = 0;
}

bool FluxoRespostas::Escreve(const std::vector<std::uint8_t>& dados) {
  if (dados.size() >= 2 && dados[0] == kCmdNomeSlot) slotAtual_ = dados[1];
  const auto n = static_cast<std::int32_t>(dados.size());
  return usb_.Write(dados.data(), n, 1) == n;
}

// A transport that failed is closed: the next connect starts anew.
bool FluxoRespostas::LeBytes(std::uint8_t* destino, std::size_t length, std::size_t& count, int esperaExtraMs) {
  count = 0;
  if (length == 0) return true;
  std::int32_t vieram = 0;
  usb_.ReadWaiting(static_cast<std::int16_t>(length), destino, &vieram, esperaExtraMs);
  if (usb_.Falhou() || usb_.Encerrado()) {
    Limpo(0);
    return false;
  }
  count = static_cast<std::size_t>(std::clamp<std::int32_t>(vieram, 0, static_cast<std::int32_t>(length)));
  return true;
}

std::size_t FluxoRespostas::LeChegados(std::vector<std::uint8_t>& vistos) {
  BlocoTransferencia chegados;
  std::int32_t n = 0;
  if (!usb_.ReadAvailable(static_cast<std::int16_t>(chegados.bytes.size()), chegados.data(), &n)) return 0;
  const auto m = static_cast<std::size_t>(std::clamp<std::int32_t>(n, 0, static_cast<std::int32_t>(chegados.bytes.size())));
  vistos.insert(vistos.end(), chegados.bytes.begin(), chegados.bytes.begin() + static_cast<std::ptrdiff_t>(m));
  return m;
}
