#pragma once
#include <QObject>
#include <QString>

#include "catalogue/Modelos.h"
#include "device/ManipulaDadosVexo.h"

// The recipe data module: owns the model catalogue (and through it the
// program's recipe database) and the device object for the whole run.
class TUdmNexilo : public QObject {
  Q_OBJECT
 public:
  explicit TUdmNexilo(QObject* owner = nullptr);
  ~TUdmNexilo() override;

  // The creation handler: runs once the constructor's body has finished.
  void DataModuleCreate(QObject* sender);

  // The device object; its transport stays closed until the main window
  // connects. Null until DataModuleCreate has run.
  ManipulaDadosVexo* dispositivo = nullptr;
  Modelos* modelos = nullptr;

 signals:
  // Told by the destructor as each owned object goes, in that order.
  void Liberado(const QString& objeto);
};

// The module of the running program; set while a TUdmNexilo exists.
extern TUdmNexilo* UdmNexilo;
