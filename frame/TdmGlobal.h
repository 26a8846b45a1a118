#pragma once
#include <QObject>
#include <QString>

#include <cstdint>
#include <exception>

#include "platform/MessageSink.h"
#include "platform/SpecialFolders.h"

namespace platform {
struct CrashReport;
}
class SkinData;
class SkinMessageBox;
class StoredSkin;
class TvqRegistryStorage;
class QTableView;

// The editor's global data module: decides once at start-up the language, the
// data folder and the error-log folder, prepares the crash reporter, and
// holds the error display that the database and device code call.
class TdmGlobal : public QObject {
  Q_OBJECT
 public:
  explicit TdmGlobal(QObject* owner = nullptr);
  ~TdmGlobal() override;

  // Shows `texto` in an error box captioned with the application's title and
  // keeps `detalhe` for the next crash report ("0" when there is none).
  void MostraErro(const QString& texto, const QString& detalhe);

  // The application's exception display: an error box captioned with the
  // application's title; a text that ends after "." gets a full stop.
  static void ExibeExcecao(const QString& texto);
  // The same, captioned with the title of the window whose work failed.
  static void ExibeExcecao(const QString& texto, const QString& titulo);
  // A message box: the skin's when the data module has one, else the plain one.
  static platform::MessageButton Mensagem(const QString& texto, const QString& titulo,
                                          platform::MessageKind tipo, unsigned botoes = platform::Ok);
  // Runs a window handler's work: an error is shown, never passed on to the
  // event loop.
  template <class F>
  static void NaBorda(F&& trabalho) {
    try {
      trabalho();
    } catch (const std::exception& e) {
      ExibeExcecao(QString::fromUtf8(e.what()));
    }
  }

  // The detail that the last error display received; "0" when none is pending.
  QString PendingDetail() const;

  // The reporter's exception handler: the box's texts in the language, the
  // message prefix and the report's added fields.
  void TrataExcecao(platform::CrashReport& report);

  // Special folders, as the shell's folder identifiers name them.
  static constexpr int CSIDL_APPDATA = platform::kCsidlAppData;
  static constexpr int CSIDL_COMMON_APPDATA = platform::kCsidlCommonAppData;
  static constexpr int CSIDL_PERSONAL = platform::kCsidlPersonal;
  // The folder's path, without a trailing separator.
  static QString GetPastaEspecial(int csidl);

  // Screen scaling of a form's fonts and of a grid's rows and columns, when the
  // screen is not at 96 pixels per inch.
  static void AjustaDpiForm(QObject* form);
  static void AjustaDpiGrid(QTableView* grid);
  // The same for a given screen resolution.
  static void AjustaDpiForm(QObject* form, int ppi);
  static void AjustaDpiGrid(QTableView* grid, int ppi);
  static constexpr int kPpiPadrao = 96;

  // Components of the module, in the order it creates them.
  StoredSkin* bsCompressedStoredSkin;  // "Option2.skn", the start skin
  SkinData* bsSkinData;
  SkinMessageBox* SkinMsg;
  StoredSkin* storedSkinNxeiloEditor;  // "Windows10.skn", the working skin
  TvqRegistryStorage* CfgStorage;      // the per-user settings of the editor

  // 1 Portuguese, 2 English, 3 Spanish, 4 French.
  std::uint8_t idioma = 1;
  // The language the module takes, read before it exists: the package key's.
  static int IdiomaDoPacote();
  // Data and error-log folders, each ending in "/".
  QString pastaDados;
  QString pastaErros;

 private:
  static int ScreenPpi();
  void LeChavePacote();
  void CriaPastas();
  void PreparaRelatorio();
  void AtualizaTextoFatal();

  QString pendingDetail_ = "0";
};

// The module of the running program; set while a TdmGlobal exists.
extern TdmGlobal* dmGlobal;

// The report file's name inside the error-log folder.
inline constexpr const char* kArquivoRelatorio = "bugreport.txt";
