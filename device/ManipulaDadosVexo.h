#pragma once
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "device/BlocoTransferencia.h"
#include "device/CabecalhoSlot.h"
#include "device/ErroDispositivo.h"
#include "device/FluxoRespostas.h"
#include "device/TComUSB.h"

namespace codec {
struct BlocoEnvio;
}

class StringGridModel;
class TGrupo;
struct Funcao;
struct ImagemReceita;

// The programming device's command set over the USB transport. A transfer
// that writes or reads less than the command needs fails, shows the
// communication error and answers false.
class ManipulaDadosVexo {
 public:
  static constexpr std::uint8_t kEnderecoBus = 25;
  static constexpr std::int32_t kIdDispositivo = 1;
  static constexpr int kTamanhoNome = 51;  // name bytes of the device
  static constexpr int kMaximoNome = 50;   // characters a device name may have
  static constexpr int kBlocoUnico = 999;
  // Tries of a command that changes nothing on the device (a name, a
  // header, a data block) before it fails.
  static constexpr int kTentativas = FluxoRespostas::kTentativas;
  static constexpr std::uint8_t kApagaTudo = 0x8E;

  // Takes a received block from the transfer block: its index and byte count.
  using Decodificador = std::function<bool(const BlocoTransferencia&, int indice, int bytes)>;

  // What a slot listing read of one slot: its name and, for a named slot,
  // its header. `lido` is false when a read failed.
  struct SlotLido {
    QString nome;
    CabecalhoSlot cabecalho;
    bool lido = false;
  };

  // While one lives, the communication failures of the device object's
  // commands are not shown one by one: the last to end shows the message
  // once when any command failed. The commands still ask the device.
  class AvisoUnico {
   public:
    explicit AvisoUnico(ManipulaDadosVexo& vexo);
    ~AvisoUnico();
    AvisoUnico(const AvisoUnico&) = delete;
    AvisoUnico& operator=(const AvisoUnico&) = delete;

   private:
    ManipulaDadosVexo& vexo_;
  };

  ManipulaDadosVexo();
  ~ManipulaDadosVexo();
  ManipulaDadosVexo(const ManipulaDadosVexo&) = delete;
  ManipulaDadosVexo& operator=(const ManipulaDadosVexo&) = delete;

  // Opens the device anew and reads its firmware version.
  bool Conecta();
  bool VerificaComunicacao();
  bool LeNome(QString& nome);
  // Throws ErroDispositivo for more than 50 characters, before sending.
  bool GravaNome(const QString& texto, int length);
  bool LeNomeReceita(std::uint8_t slot, QString& nome);
  bool GravaNomeReceita(const QString& texto, int length, std::uint8_t slot);
  bool LeCabecalho(CabecalhoSlot& cabecalho);
  // Requests every data block of the slot that the header announces and hands
  // each, once whole, to the decoder; false at the first that fails.
  bool RecebeBlocos(const CabecalhoSlot& cabecalho, std::uint8_t slot, const Decodificador& decodifica);
  // Receives the slot's recipe into the model's record of the image; false
  // for a model the device does not hold, a failed transfer (after the
  // message) or a block that is not the recipe's. Blocks decoded before a
  // failure stay in the image. For code 53 the header's model becomes 36.
  bool RecebeReceita(CabecalhoSlot& cabecalho, ImagemReceita& imagem, std::uint8_t slot);
  // Decodes the transfer block, a reply of byteCount bytes, as block
  // blockIndex of the recipe the header announces.
  bool DecodificaBloco(CabecalhoSlot& cabecalho, ImagemReceita& imagem, int byteCount, int blockIndex);
  // The slots of this device: 1 on firmware 3.1, else 9.
  int QuantidadeSlots() const;
  // Reads the name of each of the first `quantidade` slots and the header of
  // each named one, as the device holds them: a send cut after the name
  // leaves a named slot whose header is erased memory. One message for the
  // whole listing when a read fails, and the listing stops asking there
  // (LeAtePrimeiraFalha); false when any read failed.
  bool ListaSlots(int quantidade, std::vector<SlotLido>& lidos);
  // Writes the recipe the grid's VALOR column holds into the slot the header
  // names: the header, then one block per group of `grupos`. 0 when sent;
  // -1 for a model with the extended data length on a device that does not
  // take it (AceitaComprimentoEstendido); -2 when a write failed (after the communication message).
  // Nothing is written when the recipe does not fit the device's layout
  // (codec::ErroEnvio), a cell is no number of its row (ErroConversao) or a
  // code the layout looks up is missing (std::runtime_error).
  int EnviaReceita(const StringGridModel& grid, const CabecalhoSlot& header, int variant);
  // Builds and writes one block: 0, or -2 when the write failed.
  int EnviaBloco(const StringGridModel& grid, const CabecalhoSlot& header, int blockNumber, int variant,
                 int firstRow, TGrupo& group);
  // The 16-bit value at the byte position of the transfer block, high byte first.
  void GravaWord(std::size_t position, std::uint16_t value);
  // The record's value as the device keeps it (times 10^decimals, truncated).
  void GravaValor(std::size_t position, Funcao funcao, double value);
  bool ApagaMemoria();
  bool ApagaSlot(std::uint8_t slot);
  void LimpaBuffer() { buffer.Limpa(); }

  TComUSB* GetComUSB() { return usb.get(); }
  TGrupo* GetGrupo() const;
  const BlocoTransferencia& Buffer() const { return buffer; }
  BlocoTransferencia& Buffer() { return buffer; }

  int VersaoMaior() const { return versaoMaior; }
  int VersaoMenor() const { return versaoMenor; }
  // Firmware 4.4 or later keeps slot names of 200 bytes, earlier ones 50.
  bool Firmware44() const { return FirmwareDesde(4, 4); }
  int TamanhoNomeSlot() const;
  // The extended data length of the header needs a minor number of 6 or more
  // (3.6 and 3.7 take it too) or a major number above 4, so that 5.0 to 5.5,
  // newer than every 4.x, are not refused.
  bool AceitaComprimentoEstendido() const { return versaoMaior > 4 || versaoMenor >= 6; }

  std::vector<TGrupo*>* grupos = nullptr;  // borrowed from the editor window

 private:
  // The device's firmware is maior.menor or later.
  bool FirmwareDesde(int maior, int menor) const {
    return versaoMaior > maior || (versaoMaior == maior && versaoMenor >= menor);
  }
  bool Envia(const std::vector<std::uint8_t>& dados, bool limpa = true);
  // Puts a built data block into the transfer block and sends it: 0, or -2.
  int EscreveBloco(const codec::BlocoEnvio& bloco);
  // Sends a command that changes nothing on the device and reads its reply
  // into `destino` (the transfer block cleared all the same): its byte
  // count, or -1.
  int Consulta(const FluxoRespostas::Pedido& pedido, BlocoTransferencia& destino);
  int Consulta(const std::vector<std::uint8_t>& comando, std::size_t propria, std::size_t repetidos);
  // Requests block i until a whole one came: its byte count, or -1.
  int RecebeBloco(const CabecalhoSlot& cabecalho, std::uint8_t slot, int i);
  // Reads one slot of a listing: its name, and its header when named.
  bool LeSlot(std::uint8_t slot, SlotLido& lido);
  // The listing's rule: the slots are read in turn until a read gives up.
  // A device that let one read give up after all its tries is taken as not
  // answering, and each slot after it would only wait out its own tries; the
  // slots not asked stay unread.
  bool LeAtePrimeiraFalha(std::vector<SlotLido>& lidos);
  bool Apaga(std::uint8_t alvo);
  // A failed command: the communication message (or its note while an
  // AvisoUnico lives); answers false.
  bool Falha();

  int avisosUnicos = 0;       // AvisoUnico objects alive
  bool falhaAvisada = false;  // a command failed while one lived
  int versaoMaior = 0;
  int versaoMenor = 0;
  std::unique_ptr<TComUSB> usb;
  FluxoRespostas fluxo;
  BlocoTransferencia buffer;
};

// Shows "Não foi possível comunicar com a Nexilo." and answers false.
bool MostraFalhaComunicacao();
