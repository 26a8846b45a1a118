#include "updater/Passos.h"

#include <QFileInfo>

#include "components/TvqSqliteQuery.h"
#include "components/TvqSqliteServer.h"
#include "platform/MessageSink.h"
#include "updater/ListasMigracao.h"

namespace updater {

namespace {

const QString kVacuum = QStringLiteral("VACUUM");

QString ErroEm(const TvqSqliteServer& servidor, const TvqSqliteQuery& consulta) {
  return QStringLiteral("Erro em ") + servidor.GetDatabaseName() + QLatin1Char('\n') +
         consulta.GetLastError();
}

// Runs the list inside one transaction. A BEGIN that fails runs nothing and a
// COMMIT that fails is shown: the changes would be lost with no word.
void ExecutaEmTransacao(TvqSqliteServer& servidor, TvqSqliteQuery& consulta, const QStringList& comandos) {
  const auto erro = [&](const QString&) { MostraMensagem(ErroEm(servidor, consulta)); };
  if (!consulta.BeginTransaction()) return erro({});
  ExecutaComandos(consulta, comandos, erro);
  if (consulta.InTransaction() && !consulta.Commit()) erro({});
}

// The version 100 statements run at once; a failure ends the step.
bool AtualizaVersao100(TvqSqliteQuery& consulta) {
  for (int i = 0; i < 2; ++i) {
    if (!consulta.Exec(QString::fromLatin1(kComandosVersao100[i]))) {
      MostraMensagem(consulta.GetLastError() + QStringLiteral("\n %1").arg(i + 1));
      return false;
    }
  }
  return true;
}

QStringList ComandosConfiguracao(TvqSqliteQuery& consulta, int versao, const Contexto& contexto) {
  QStringList comandos;
  const auto blocos = BlocosConfiguracao();
  const int primeiro = PrimeiroBloco(versao);
  if (primeiro < 0) return comandos;
  for (std::size_t i = static_cast<std::size_t>(primeiro); i < blocos.size(); ++i) {
    comandos << ColetaComandos(consulta, blocos[i], contexto);
  }
  return comandos;
}

void ExecutaConfiguracao(TvqSqliteServer& servidor, TvqSqliteQuery& consulta, const Contexto& contexto) {
  if (!consulta.Exec(QStringLiteral("select * from configuracao")))
    return MostraMensagem(consulta.GetLastError());
  int versao = 0;
  if (!consulta.FieldAsInteger(QStringLiteral("versao"), versao))
    return MostraMensagem(consulta.GetLastError());
  if (versao == 100 && !AtualizaVersao100(consulta)) return;
  const QStringList comandos = ComandosConfiguracao(consulta, versao, contexto);
  ExecutaComandos(consulta, comandos, [&](const QString&) { MostraMensagem(consulta.GetLastError()); });
  if (!consulta.Exec(QStringLiteral("UPDATE CONFIGURACAO SET VERSAO = %1").arg(kVersaoConfiguracao))) {
    return MostraMensagem(ErroEm(servidor, consulta) + QStringLiteral("\n 3"));
  }
  if (!consulta.Exec(kVacuum)) MostraMensagem(consulta.GetLastError());
}

void ExecutaCliente(TvqSqliteServer& servidor, TvqSqliteQuery& consulta) {
  if (!consulta.Exec(QStringLiteral("select * from servidores")))
    return MostraMensagem(consulta.GetLastError());
  const QStringList comandos = ColetaComandos(consulta, SondasCliente()) + ComandosFixosCliente();
  ExecutaComandos(consulta, comandos, [&](const QString&) { MostraMensagem(ErroEm(servidor, consulta)); });
}

void ExecutaDados(TvqSqliteServer&, TvqSqliteQuery& consulta) {
  QStringList comandos = ColetaComandos(consulta, SondasDados());
  if (!comandos.isEmpty()) comandos << kVacuum;
  ExecutaComandos(consulta, comandos, [&](const QString&) {
    MostraMensagem(consulta.GetLastError() + consulta.GetLastErrorDetail());
  });
}

void ExecutaUsuarios(TvqSqliteServer& servidor, TvqSqliteQuery& consulta) {
  ExecutaEmTransacao(servidor, consulta, ColetaComandos(consulta, SondasUsuarios()));
}

// Compacts after the committed changes; the engine refuses VACUUM inside a
// transaction.
void ExecutaReceitas(TvqSqliteServer& servidor, TvqSqliteQuery& consulta) {
  const QStringList comandos = ColetaComandos(consulta, SondasReceitas());
  ExecutaEmTransacao(servidor, consulta, comandos);
  if (!comandos.isEmpty() && !consulta.InTransaction() && !consulta.Exec(kVacuum)) {
    MostraMensagem(ErroEm(servidor, consulta));
  }
}

// Opens the file on a fresh engine and hands connection and query to `passo`.
// `avisaAbertura` shows a failed open; the users and recipe steps end silently.
template <typename Passo>
void ComBanco(const QString& arquivo, const Contexto& contexto, bool avisaAbertura, Passo passo) {
  TvqSqliteServer servidor(QString(), contexto.bibliotecaMotor);
  if (!servidor.Connect(arquivo)) {
    if (avisaAbertura) MostraMensagem(servidor.GetLastError());
    return;
  }
  TvqSqliteQuery consulta(&servidor);
  passo(servidor, consulta);
}

bool Existe(const QString& arquivo) {
  return QFileInfo(arquivo).isFile();
}

}  // namespace

void MostraMensagem(const QString& texto) {
  platform::showMessage(platform::MessageKind::Error, QString::fromLatin1(kTituloAplicacao), texto,
                        platform::Ok);
}

void AtualizaBancoDados(const QString& arquivo, const Contexto& contexto) {
  ComBanco(arquivo, contexto, true, ExecutaDados);
}

void AtualizaCliente(const QString& pasta, const Contexto& contexto) {
  const QString arquivo = pasta + QStringLiteral("client.cfg");
  if (Existe(arquivo)) ComBanco(arquivo, contexto, true, ExecutaCliente);
}

void AtualizaConfiguracao(const QString& pasta, const Contexto& contexto) {
  const QString arquivo = pasta + QStringLiteral("telvix.cfg");
  if (!Existe(arquivo)) return;
  ComBanco(arquivo, contexto, true,
           [&contexto](TvqSqliteServer& s, TvqSqliteQuery& q) { ExecutaConfiguracao(s, q, contexto); });
}

void AtualizaReceitas(const QString& arquivo, const Contexto& contexto) {
  if (Existe(arquivo)) ComBanco(arquivo, contexto, false, ExecutaReceitas);
}

void AtualizaUsuarios(const QString& arquivo, const Contexto& contexto) {
  if (Existe(arquivo)) ComBanco(arquivo, contexto, false, ExecutaUsuarios);
}

}  // namespace updater
