#include "updater/Passos.h"

#include <QFileInfo>

#include "components/TvqSqliteQuery.h"
#include "components/TvqSqliteServer.h"
#include "platform/MessageSink.h"
#include "updater/ListasMigracao.h"

namespace updater {

namespace {

const QString kVacuum = QStringLiteral("VACUUM");
const QString kNadaGravado = QStringLiteral("Nenhuma alteração deste banco de dados foi gravada.");

QString ErroEm(const TvqSqliteServer& servidor, const TvqSqliteQuery& consulta) {
  return QStringLiteral("Erro em ") + servidor.GetDatabaseName() + QLatin1Char('\n') +
         consulta.GetLastError();
}

// Runs the list inside one transaction, all or nothing: the first statement
// that fails (BEGIN and COMMIT included) leaves the database as it was, and
// one message tells why; nothing more of the step runs. Statements run on
// their own after a failure would leave a half-changed database that the
// probes of the next run misread.
bool ExecutaEmTransacao(TvqSqliteServer& servidor, TvqSqliteQuery& consulta, const QStringList& comandos) {
  bool ok = consulta.BeginTransaction();
  for (qsizetype i = 0; ok && i < comandos.size(); ++i) ok = consulta.Exec(comandos[i]);
  ok = ok && consulta.Commit();
  if (ok) return true;
  consulta.Rollback();
  MostraMensagem(ErroEm(servidor, consulta) + QLatin1Char('\n') + consulta.GetLastErrorDetail() +
                 QLatin1Char('\n') + kNadaGravado);
  return false;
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

// Runs the blocks that the stored version lacks, oldest first. Each block is
// probed after the older ones ran, so that it sees what they made (the
// Ethernet table of one block already holds the columns that later blocks
// add). False when a statement failed; each failure is shown and the next
// statement runs.
bool ExecutaBlocos(TvqSqliteQuery& consulta, int versao, const Contexto& contexto) {
  bool todos = true;
  const int primeiro = PrimeiroBloco(versao);
  if (primeiro < 0) return todos;
  for (const std::vector<Sonda>& bloco : BlocosConfiguracao().subspan(static_cast<std::size_t>(primeiro))) {
    ExecutaComandos(consulta, ColetaComandos(consulta, bloco, contexto), [&](const QString&) {
      todos = false;
      MostraMensagem(consulta.GetLastError());
    });
  }
  return todos;
}

void ExecutaConfiguracao(TvqSqliteServer& servidor, TvqSqliteQuery& consulta, const Contexto& contexto) {
  if (!consulta.Exec(QStringLiteral("select * from configuracao")))
    return MostraMensagem(consulta.GetLastError());
  int versao = 0;
  if (!consulta.FieldAsInteger(QStringLiteral("versao"), versao))
    return MostraMensagem(consulta.GetLastError());
  if (versao == 100 && !AtualizaVersao100(consulta)) return;
  const bool todos = ExecutaBlocos(consulta, versao, contexto);
  // The version says which blocks a database holds: it moves on only when
  // every statement of its blocks is in, and never from a version whose
  // blocks are unknown. Otherwise the next run queues the same blocks again.
  if (todos && VersaoConhecida(versao) &&
      !consulta.Exec(QStringLiteral("UPDATE CONFIGURACAO SET VERSAO = %1").arg(kVersaoConfiguracao))) {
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

bool Remocao(const QString& comando) {
  return comando.startsWith(QLatin1String("DROP TABLE "), Qt::CaseInsensitive);
}

// Each statement commits on its own, but a dropped table and its new layout
// go together: a failing create brings the old table back.
void ExecutaDados(TvqSqliteServer&, TvqSqliteQuery& consulta) {
  QStringList comandos = ColetaComandos(consulta, SondasDados());
  if (!comandos.isEmpty()) comandos << kVacuum;
  const auto falhou = [&] { MostraMensagem(consulta.GetLastError() + consulta.GetLastErrorDetail()); };
  for (qsizetype i = 0; i < comandos.size(); ++i) {
    if (!Remocao(comandos[i]) || i + 1 == comandos.size()) {
      if (!consulta.Exec(comandos[i])) falhou();
      continue;
    }
    const bool ok = consulta.BeginTransaction() && consulta.Exec(comandos[i]) &&
                    consulta.Exec(comandos[i + 1]) && consulta.Commit();
    if (!ok) {
      consulta.Rollback();
      falhou();
    }
    ++i;
  }
}

void ExecutaUsuarios(TvqSqliteServer& servidor, TvqSqliteQuery& consulta) {
  ExecutaEmTransacao(servidor, consulta, ColetaComandos(consulta, SondasUsuarios()));
}

// Compacts after the committed changes; the engine refuses VACUUM inside a
// transaction.
void ExecutaReceitas(TvqSqliteServer& servidor, TvqSqliteQuery& consulta) {
  const QStringList comandos = ColetaComandos(consulta, SondasReceitas());
  if (ExecutaEmTransacao(servidor, consulta, comandos) && !comandos.isEmpty() && !consulta.Exec(kVacuum)) {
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
