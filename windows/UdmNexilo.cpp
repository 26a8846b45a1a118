/*
 * Builds the catalogue from the global data folder, then the device object, and publishes the
 * module in UdmNexilo between the two.
 */
#include "windows/UdmNexilo.h"

#include "frame/TdmGlobal.h"
#include "windows/placement/MoldurasNaTela.h"

TUdmNexilo* UdmNexilo = nullptr;

TUdmNexilo::TUdmNexilo(QObject* owner) : QObject(owner) {
  setObjectName("UdmNexilo");
  const QString pasta = dmGlobal ? dmGlobal->pastaDados : QString();
  modelos = new Modelos(pasta);
  UdmNexilo = this;
  MantemMoldurasNaTela(*this);
  DataModuleCreate(this);
}

void TUdmNexilo::DataModuleCreate(QObject*) {
  dispositivo = new ManipulaDadosVexo;
}

// The device object goes first, then the catalogue.
TUdmNexilo::~TUdmNexilo() {
  delete dispositivo;
  // Cleared before the signal, so a listener reading the module finds null, not a dangling
  // pointer.
  dispositivo = nullptr;
  emit Liberado("dispositivo");
  delete modelos;
  modelos = nullptr;
  emit Liberado("modelos");
  if (UdmNexilo == this) UdmNexilo = nullptr;
}
