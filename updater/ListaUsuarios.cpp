// Probes and statements of the users database.
#include "updater/ListasMigracao.h"

namespace updater {

// clang-format off
const std::vector<Sonda>& SondasUsuarios() {
  // In each entry the group after the probe text is its failure branch. For usu_email, a missing
  // table is created with assunto already in it; only an existing table goes on to the nested
  // probe, which adds the column if absent.
  static const std::vector<Sonda> sondas = {
    {"select ctrlAcesso from usuarios", {{"ALTER TABLE usuarios ADD ctrlAcesso char(1) DEFAULT '0'"}}},
    {"select tempoDesc from usuarios", {{"ALTER TABLE usuarios ADD tempoDesc smallint not null default 0"}}},
    {"select * from usu_instrumentos",
     {{"create table usu_instrumentos (usuario char(10) not null, id_instrumento smallint);"}}},
    {"select * from usu_email",
     {{"create table usu_email (usuario char(10) not null, nome varchar(35) not null, mailto varchar(128) not null, "
       "assunto varchar(50));"}},
     {{}, {{"select assunto from usu_email", {{"ALTER TABLE usu_email ADD assunto VARCHAR(50) DEFAULT ''"}}}}}},
  };
  return sondas;
}
// clang-format on

}  // namespace updater
