// Probe and statements of the client database.
#include "updater/ListasMigracao.h"

namespace updater {

namespace {
// The package's current server and the address its clients knew before.
constexpr const char* kServidorAtual = "server.brivant.local";
constexpr const char* kServidorAntigo = "192.0.2.10";
}  // namespace

const std::vector<Sonda>& SondasCliente() {
  static const std::vector<Sonda> sondas = {
      {"select porta from servidores", {{"ALTER TABLE SERVIDORES ADD PORTA SMALLINT NOT NULL DEFAULT 5001"}}},
  };
  return sondas;
}

QStringList ComandosFixosCliente() {
  const QString atual = QString::fromLatin1(kServidorAtual);
  return {
      QStringLiteral("UPDATE SERVIDORES SET ip = '%1' WHERE ip = '%2'")
          .arg(atual, QString::fromLatin1(kServidorAntigo)),
      QStringLiteral("UPDATE SERVIDORES SET porta = 80 WHERE ip = '%1' and porta = 5001").arg(atual),
      QStringLiteral("VACUUM"),
  };
}

}  // namespace updater
