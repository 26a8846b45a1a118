#pragma once
#include <QObject>
#include <QString>

#include <cstdint>

// The editor's global data module: decides once at start-up the language, the
// data folder and the error-log folder, and holds the error display that the
// database and device code call.
class TdmGlobal : public QObject {
  Q_OBJECT
 public:
  explicit TdmGlobal(QObject* owner = nullptr);
  ~TdmGlobal() override;

  // Shows `texto` in an error box captioned with the application's title and
  // keeps `detalhe` for the next crash report ("0" when there is none).
  void MostraErro(const QString& texto, const QString& detalhe);

  // The detail that the last error display received; "0" when none is pending.
  QString PendingDetail() const;
  // Hands the pending detail to a crash report and resets it to "0".
  QString TakePendingDetail();

  // Special folders, as the shell's folder identifiers name them.
  static constexpr int CSIDL_APPDATA = 26;
  static constexpr int CSIDL_COMMON_APPDATA = 35;
  static constexpr int CSIDL_PERSONAL = 5;
  // The folder's path, without a trailing separator.
  static QString GetPastaEspecial(int csidl);

  // 1 Portuguese, 2 English, 3 Spanish, 4 French.
  std::uint8_t idioma = 1;
  // Data and error-log folders, each ending in "/".
  QString pastaDados;
  QString pastaErros;

 private:
  void LeChavePacote();
  void CriaPastas();

  QString pendingDetail_ = "0";
};

// The module of the running program; set while a TdmGlobal exists.
extern TdmGlobal* dmGlobal;
