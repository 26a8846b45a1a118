#pragma once
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "device/BlocoTransferencia.h"
#include "device/CabecalhoSlot.h"
#include "device/TComUSB.h"

class TGrupo;

// The one exception of the device link; its text is shown as it is.
class ErroDispositivo : public std::runtime_error {
 public:
  explicit ErroDispositivo(const QString& texto) : std::runtime_error(texto.toStdString()), texto_(texto) {}
  const QString& Texto() const { return texto_; }

 private:
  QString texto_;
};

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
  static constexpr int kTentativasBloco = 3;
  static constexpr std::uint8_t kApagaTudo = 0x8E;

  // Reads the received block from the transfer block; index and byte count.
  using DecodificaBloco = std::function<bool(const BlocoTransferencia&, int indice, int bytes)>;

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
  // Block kBlocoUnico asks for the only block of the slot.
  bool SolicitaBloco(std::uint8_t slot, int bloco);
  // Requests every data block of the slot that the header announces and hands
  // each, once complete, to the decoder; false at the first that fails.
  bool RecebeBlocos(const CabecalhoSlot& cabecalho, std::uint8_t slot, const DecodificaBloco& decodifica);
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
  bool Firmware44() const;
  int TamanhoNomeSlot() const;
  // The extended data length of the header needs firmware minor 6 or more.
  bool AceitaComprimentoEstendido() const { return versaoMenor >= 6; }

  std::vector<TGrupo*>* grupos = nullptr;  // borrowed from the editor window

 private:
  bool Envia(const std::vector<std::uint8_t>& dados, bool limpa = true);
  // Sends the command and reads the reply into the transfer block: its byte
  // count, or -1 when the command could not be written.
  int Pergunta(const std::vector<std::uint8_t>& comando);
  int RecebeBloco(std::uint8_t slot, int bloco);
  bool BlocoCompleto(int bytes) const;
  bool Apaga(std::uint8_t alvo);

  int versaoMaior = 0;
  int versaoMenor = 0;
  std::unique_ptr<TComUSB> usb;
  BlocoTransferencia buffer;
};

// Shows "Não foi possível comunicar com a Nexilo." and answers false.
bool MostraFalhaComunicacao();
