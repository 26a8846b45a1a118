// The send of a PC recipe into a device slot and the receive of a slot into
// the recipe editor window.
#include <QApplication>
#include <QLabel>

#include <cstring>
#include <exception>
#include <memory>

#include "catalogue/Modelos.h"
#include "components/visual/TvqSkinListView.h"
#include "device/CodificaBloco.h"
#include "device/ManipulaDadosVexo.h"
#include "frame/TdmGlobal.h"
#include "grid/Construtores.h"
#include "grid/CopiaValores.h"
#include "windows/mainwindow/CargaCalada.h"
#include "windows/mainwindow/CoresStatus.h"
#include "windows/mainwindow/FechamentoNaLeitura.h"
#include "windows/mainwindow/Figuras.h"
#include "windows/MainWindowAndEditor.h"
#include "windows/mainwindow/TfrmNexilo.h"
#include "windows/mainwindow/TfrmNexiloEnvio.h"
#include "windows/UdmNexilo.h"

namespace {

// The hidden editor window lends its group list to the device object for the
// length of one send only.
class GruposEmprestados {
 public:
  GruposEmprestados(ManipulaDadosVexo& vexo, const ListaGrupos& grupos) : vexo_(vexo) {
    vexo_.grupos = const_cast<ListaGrupos*>(&grupos);  // the encoder only reads them
  }
  ~GruposEmprestados() { vexo_.grupos = nullptr; }
  GruposEmprestados(const GruposEmprestados&) = delete;
  GruposEmprestados& operator=(const GruposEmprestados&) = delete;

 private:
  ManipulaDadosVexo& vexo_;
};

// Whether the editor window can show the stored values of the model: without
// its grid or its copy it would hand the encoder another model's rows or the
// defaults.
bool EditorMostraValores(int modelo) {
  return ConstrutorDoModelo(modelo) != nullptr && CopiaDoModelo(modelo) != nullptr;
}

}  // namespace

// The stored recipe is loaded for its options, and the device's acceptance
// of the model, its version and the firmware are settled, before anything is
// written: a refused send leaves the slot as it was.
bool TfrmNexilo::PreparaEnvioDaReceita(const Receita& receita, PreparoEnvio& envio) {
  Modelos& modelos = *UdmNexilo->modelos;
  OpcoesModelo opcoes;
  // A recipe damaged since the list was read is refused with its reason,
  // said once, here.
  const auto imagem = std::make_unique<ImagemReceita>();
  switch (CarregaCalada(modelos, opcoes, *imagem, receita)) {
    case Carga::Lida:
      break;
    case Carga::Recusada:
      modelos.MostraErro();
      return false;
    case Carga::SemModelo:
      Mensagem(MotivoSemModelo(receita), kTituloDispositivo, platform::MessageKind::Error, platform::Ok);
      return false;
  }
  envio = PreparaEnvio(receita, opcoes);
  const int versao = envio.cabecalho[CabecalhoSlot::Versao];
  bool aceito = Modelos::ReceitaCompativel(receita.modelo, versao) && EditorMostraValores(receita.modelo);
  CabecalhoSlot enviado;
  if (aceito) {
    try {
      enviado = codec::CabecalhoDeEnvio(envio.cabecalho);
    } catch (const codec::ErroEnvio&) {
      aceito = false;
    }
  }
  if (!aceito) {
    Mensagem(Texto("NAO_COMPATIVEL"), kTituloDispositivo, platform::MessageKind::Error, platform::Ok);
    return false;
  }
  if (enviado[CabecalhoSlot::ComprimentoExtra] > 0 && !Dispositivo().AceitaComprimentoEstendido()) {
    Mensagem(Texto("MSG_NEXILO_MENOR_6"), kTituloDispositivo, platform::MessageKind::Error, platform::Ok);
    return false;
  }
  return true;
}

bool TfrmNexilo::GravaReceitaNoSlot(int linhaSlot) {
  QTreeWidgetItem* linha = Selecionada(gridReceitas);
  QTreeWidgetItem* linhaDoSlot = lvwReceitas->topLevelItem(linhaSlot);
  if (!linha || !linhaDoSlot) return false;
  const Receita receita = ReceitaDaLinha(*linha);
  PreparoEnvio envio;
  if (!PreparaEnvioDaReceita(receita, envio)) return false;

  TfrmMainForm& editor = EditorReceitas();
  editor.ExibeReceita(receita);
  // A grid left from another recipe must never reach the device.
  if (!editor.CarregaReceita(receita)) {
    UdmNexilo->modelos->MostraErro();
    return false;
  }

  ManipulaDadosVexo& d = Dispositivo();
  const auto slot = static_cast<std::uint8_t>(linhaDoSlot->text(kPosicao).toInt() - 1);
  const QString nomeAnterior =
      linhaDoSlot->text(kModeloSlot).isEmpty() ? QString() : linhaDoSlot->text(kNomeSlot);
  if (!d.GravaNomeReceita(receita.nome, static_cast<int>(receita.nome.size()), slot))
    return EnvioInterrompido();
  int resultado = 0;
  try {
    GruposEmprestados emprestimo(d, editor.GetGrupos());
    resultado = d.EnviaReceita(*editor.GetGrade(), envio.cabecalho, envio.variante);
  } catch (const std::exception& e) {
    // Refused before the header: only the name was written, and goes back.
    TdmGlobal::ExibeExcecao(QString::fromUtf8(e.what()));
    if (!d.GravaNomeReceita(nomeAnterior, static_cast<int>(nomeAnterior.size()), slot))
      return EnvioInterrompido();
    MostraErroEnvio();
    return false;
  }
  if (resultado != 0) return EnvioInterrompido();

  QString lido;
  if (!d.LeNomeReceita(slot, lido)) return EnvioInterrompido();
  // The header as the device keeps it, so that the row reads as a later listing shows it.
  AtualizaLinhaSlot(*linhaDoSlot, lido, codec::CabecalhoDeEnvio(envio.cabecalho));
  if (lido != receita.nome) {
    MostraErroEnvio();
    return false;
  }
  MostraStatus(lblInfoExportar, Texto("ENVIO_RECEITA_SUCESSO"), kCorAviso);
  return true;
}

void TfrmNexilo::AtualizaLinhaSlot(QTreeWidgetItem& linha, const QString& nome, const CabecalhoSlot& gravado) {
  linha.setText(kNomeSlot, nome);
  linha.setText(kModeloSlot, TextoModeloSlot(gravado));
  if (linha.icon(kIconeSlot).isNull()) {
    linha.setText(kIconeSlot, QString());
    linha.setIcon(kIconeSlot, DesenhaFigura(Figura::Apagar));
  }
}

void TfrmNexilo::MostraErroEnvio() {
  MostraStatus(lblInfo, Texto("ENVIO_RECEITA_ERRO"), kCorErro);
  lblInfoImportar->hide();
  lblInfoExportar->hide();
  QApplication::beep();
}

// A write or read of the send failed: the device object has said so, and
// the device is treated as gone.
bool TfrmNexilo::EnvioInterrompido() {
  MostraSemDispositivo();
  QApplication::beep();
  return false;
}

bool TfrmNexilo::RecebeSlot() {
  QTreeWidgetItem* linha = Selecionada(lvwReceitas);
  if (!linha) return false;
  if (!LeSlot(linha->text(kPosicao).toInt() - 1)) return false;
  // Where a close could not be taken during the read, what waited for the
  // read's end runs before the editor opens, the window's actions still off:
  // a close of this window among it ends the program, and no editor opens.
  if (!FechamentoTomadoNaLeitura()) QCoreApplication::processEvents(QEventLoop::AllEvents, kEventosAntesDoEditorMs);
  if (Dispositivo().GetComUSB()->Encerrado()) return false;
  Receita recebida;
  recebida.modelo = cabecalho[CabecalhoSlot::Modelo];
  recebida.versao = cabecalho[CabecalhoSlot::Versao];
  TfrmMainForm& editor = EditorReceitas();
  editor.PreparaRecepcao(recebida);
  if (editor.exec() == QDialog::Accepted) CarregaReceitas();
  return true;
}

// Every read starts from an empty image, so that what a slot does not carry
// is never left over from an earlier recipe.
bool TfrmNexilo::LeSlot(int slot) {
  ManipulaDadosVexo& d = Dispositivo();
  const auto s = static_cast<std::uint8_t>(slot);
  std::memset(static_cast<void*>(&imagemReceita), 0, sizeof imagemReceita);
  QString nome;
  return d.LeNomeReceita(s, nome) && d.LeCabecalho(cabecalho) && d.RecebeReceita(cabecalho, imagemReceita, s);
}
