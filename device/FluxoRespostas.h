#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "device/BlocoTransferencia.h"

class TComUSB;

// The device's replies as the program hears them. The device answers every
// command that has a reply, in the order asked, on one stream; the system
// queues only so many of its reports for the program and drops the newer
// ones while the program's reader is behind, so a reply may come cut, its
// rest lost, and nothing marks where. The stream is in step when the next
// byte to come starts the reply to the command asked next: a reply is read
// only then, and taken only whole by its own proof (its length, the bytes
// known of it). A reply that came short, or whole but not as the command's
// reply starts, leaves the stream out of step: nothing is asked again
// until a probe of the command stream has put it back in step.
class FluxoRespostas {
 public:
  // A reply's own length, judged from what came of it.
  using MedidaResposta = std::function<std::size_t(const BlocoTransferencia&, int bytes)>;
  // Whether a command takes its reply; `inteira`: it came whole.
  using AceitaResposta = std::function<bool(const BlocoTransferencia&, int bytes, bool inteira)>;

  // A command that has a reply.
  struct Pedido {
    std::vector<std::uint8_t> comando;
    MedidaResposta propria;
    AceitaResposta aceita;  // empty: taken when whole
    // How many of the command's bytes its reply starts with, on a device
    // that repeats them (the name replies: the command, and the slot).
    std::size_t repetidos = 0;
  };

  // The commands whose replies repeat them, on a device that does: the
  // device's name, and a slot's name (with the slot).
  static constexpr std::uint8_t kCmdNome = '*';
  static constexpr std::uint8_t kCmdNomeSlot = '+';
  // What the connect learnt of the device's memory.
  struct Memoria {
    int quantidadeSlots = 0;
    std::size_t nomeSlot = 0;         // bytes of a slot's name
    std::size_t nomeDispositivo = 0;  // bytes of the device's name
  };

  // Tries of a command that changes nothing on the device before it fails.
  static constexpr int kTentativas = 3;
  // How long a reply not yet begun, or a copy owed ahead of it, is waited
  // for beyond the read's quiet time.
  static constexpr int kEsperaDevidaMs = 500;
  // How long a probe's reply, behind the rest of the replies owed, is waited
  // for beyond the read's quiet time.
  static constexpr int kEsperaSondaMs = 2000;

  explicit FluxoRespostas(TComUSB& usb) : usb_(usb) {}

  // The connection was opened anew and the parameter query answered: its
  // reply, how many more of it the library says may still come, and the
  // device's memory. A stream out of step stays so: on a
  // device that answers the query apart from its commands, the query's
  // reply says nothing of the replies still to come.
  void Conectado(std::vector<std::uint8_t> parametros, int copiasParametros, const Memoria& memoria);
  // Writes a command that has no reply, once the stream is in step; false
  // when it is not, or the write failed. `limpa`: bytes still waiting are
  // dropped first.
  bool Envia(const std::vector<std::uint8_t>& dados, bool limpa = true);
  // Writes the command and reads its reply into `destino` (cleared first),
  // at most kTentativas times, each once the stream is in step: the
  // reply's byte count, or -1.
  int Consulta(const Pedido& pedido, BlocoTransferencia& destino);
  bool EmPasso() const { return emPasso_; }

 private:
  enum class Respostas { Desconhecidas, Blocos, Proprias };
  enum class Repete { Desconhecido, Sim, Nao };
  enum class Leitura { Tomada, ForaDePasso, Falhou };

  Leitura LeResposta(const Pedido& pedido, BlocoTransferencia& destino, int& bytes);
  // Bytes still to come of a reply of which `tem` came, once they can be told.
  std::size_t Faltam(const Pedido& pedido, const BlocoTransferencia& lido, std::size_t tem) const;
  // Tells how the device answers from a reply that came to its own length,
  // and takes what came of it beyond; false when the transport failed.
  bool Aprende(BlocoTransferencia& lido, std::size_t& tem);
  // Whether `tem` bytes are the whole reply.
  bool Inteira(const Pedido& pedido, const BlocoTransferencia& lido, std::size_t tem) const;
  bool ComecaComoPedido(const Pedido& pedido, const BlocoTransferencia& lido);
  // The parameter query's copies owed ahead of the reply, each its known bytes.
  Leitura LeCopiasParametros();
  void ForaDePasso(const std::vector<std::uint8_t>& comando);
  bool Ressincroniza();
  // Asks for a slot's name (or the device's) whose reply no reply still owed
  // can start like, and drops everything ahead of its whole reply.
  bool Sonda();
  std::optional<std::vector<std::uint8_t>> ComandoDaSonda() const;
  // What the `tem` bytes from a place in what came say of the probe's reply
  // starting there.
  struct Candidata {
    enum { Recusada, Falta, InteiraSeUltima } tipo;
    std::size_t faltam = 0;
  };
  Candidata AvaliaSonda(const std::vector<std::uint8_t>& sonda, const std::uint8_t* inicio, std::size_t tem) const;
  std::size_t TamanhoSonda(const std::vector<std::uint8_t>& sonda) const;
  bool RespostaSemRepetir(const std::vector<std::uint8_t>& sonda, const std::vector<std::uint8_t>& vistos) const;
  bool ConsultaParametros();
  void Limpo(int copiasParametros);
  bool Escreve(const std::vector<std::uint8_t>& dados);
  // Reads up to `length` bytes, the quiet time that ends the read longer by
  // `esperaExtraMs`; false when the transport failed.
  bool LeBytes(std::uint8_t* destino, std::size_t length, std::size_t& count, int esperaExtraMs);
  // What has already come, without waiting.
  std::size_t LeChegados(std::vector<std::uint8_t>& vistos);

  TComUSB& usb_;
  bool emPasso_ = true;
  // The leading bytes of the replies that may still come while out of step.
  std::vector<std::vector<std::uint8_t>> pendentes_;
  std::vector<std::uint8_t> parametros_;  // the parameter query's reply at the connect
  int copiasParametros_ = 0;              // its copies still to come ahead of the next reply
  int parametrosAtrasados_ = 0;           // its replies that other bytes took the place of
  Respostas respostas_ = Respostas::Desconhecidas;
  Repete repete_ = Repete::Desconhecido;
  Memoria memoria_;
  int slotAtual_ = -1;  // named by the last slot-name command, when known
};
