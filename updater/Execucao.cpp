/*
 * Decides which database migrations a run performs and on which folders, and leaves the steps
 * themselves to the Atualiza functions. The command line becomes a set of word bits, and the
 * package key gives a language and a database folder, from which PastaDados derives the data
 * folder. Executa walks the data folder and then the program's folder, and ExecutaPasta runs the
 * selected steps in each. File names are joined by plain concatenation, so a folder must already
 * end in a separator.
 */
#include "updater/Execucao.h"

#include <QDir>
#include <QFileInfo>

#include "frame/Language.h"
#include "platform/SettingsStore.h"
#include "platform/SpecialFolders.h"
#include "updater/Passos.h"

namespace updater {

namespace {

QString ComBarra(const QString& pasta) {
  return pasta.endsWith(QLatin1Char('/')) ? pasta : pasta + QLatin1Char('/');
}

constexpr int kFaltasDaVarredura = 3;
constexpr std::size_t kMaximoNumerados = 3;

}  // namespace

bool ModoCliente(const QStringList& argumentos) {
  for (const QString& argumento : argumentos) {
    const QString palavra = argumento.trimmed().toUpper();
    if (palavra == QLatin1String("SERVER")) return false;
    if (palavra == QLatin1String("CLIENT")) return true;
  }
  return false;
}

// Searches for substrings, unlike ModoCliente, which compares whole arguments: "/clientserver"
// sets both Cliente and Servidor. The space after each argument keeps a word from forming across
// two, so "CLI" and "ENT" select nothing.
unsigned PalavrasSelecionadas(const QStringList& argumentos) {
  QString parametros;
  for (const QString& argumento : argumentos) parametros += argumento + QLatin1Char(' ');
  parametros = parametros.toUpper();
  struct Item {
    const char* texto;
    Palavra palavra;
  };
  static constexpr Item kPalavras[] = {{"OSTREL", Ostrel}, {"CLIENT", Cliente}, {"SERVER", Servidor}};
  unsigned palavras = Nenhuma;
  for (const Item& item : kPalavras) {
    if (parametros.contains(QLatin1String(item.texto))) palavras |= item.palavra;
  }
  return palavras;
}

ChavePacote LeChavePacote() {
  ChavePacote chave;
  const platform::SettingsKey pacote(platform::SettingsScope::System,
                                     QStringLiteral("Software\\Brivant\\Telvix"));
  if (!pacote.exists()) return chave;
  bool inteiro = false;
  const int lang = pacote.value(QStringLiteral("Lang")).toString().trimmed().toInt(&inteiro);
  // Returns before DbPath is read, so pastaBanco stays empty and PastaDados falls back to the
  // common data folder.
  if (!inteiro) return chave;
  chave.idioma = IdiomaValido(lang);
  chave.pastaBanco = pacote.value(QStringLiteral("DbPath")).toString();
  return chave;
}

QString PastaDados(bool cliente, const QString& pastaBanco) {
  if (!cliente && !pastaBanco.isEmpty()) return ComBarra(pastaBanco);
  const QString comum = platform::specialFolder(platform::kCsidlCommonAppData);
  return comum + (cliente ? QStringLiteral("/Brivant/TelvixRemote/") : QStringLiteral("/Brivant/Telvix/"));
}

std::vector<int> NumerosDados(const std::function<bool(int)>& existe) {
  int maior = 0;
  // A hit does not reset faltas. With 1, 2, 4 and 7 present, the misses are 3, 5 and 6, so maior
  // is 4 and 7 is never tried; the loop below then yields 4, 2, 1.
  for (int numero = 1, faltas = 0; faltas < kFaltasDaVarredura; ++numero) {
    if (existe(numero)) {
      maior = numero;
    } else {
      ++faltas;
    }
  }
  std::vector<int> numeros;
  for (int numero = maior; numero >= 1 && numeros.size() < kMaximoNumerados; --numero) {
    if (existe(numero)) numeros.push_back(numero);
  }
  return numeros;
}

// Only a reference to idioma is kept, so it must outlive this object. pastaDados is stored as
// given, without ComBarra.
Execucao::Execucao(const QStringList& argumentos, const QString& pastaPrograma, const Language& idioma,
                   const QString& pastaDados, const QString& bibliotecaMotor)
    : palavras_(PalavrasSelecionadas(argumentos)),
      contexto_{ComBarra(pastaPrograma), bibliotecaMotor},
      idioma_(idioma),
      pastaDados_(pastaDados) {}

QStringList Execucao::Pastas() const {
  return {pastaDados_, contexto_.pastaPrograma};
}

void Execucao::Executa() const {
  for (const QString& pasta : Pastas()) {
    if (QFileInfo(pasta).isDir()) ExecutaPasta(pasta);
  }
}

QString Execucao::Arquivo(const QString& pasta, const char* chave, const QString& sufixo) const {
  return pasta + idioma_.Lookup(QString::fromLatin1(chave)) + sufixo;
}

void Execucao::ExecutaPasta(const QString& pasta) const {
  if (palavras_ & Ostrel) {
    const QString log = pasta + QStringLiteral("LogDatabase.db");
    if (QFileInfo(log).isFile()) AtualizaBancoDados(log, contexto_);
  }
  if (palavras_ & Cliente) AtualizaCliente(pasta, contexto_);
  // The log and client steps stand above this return because they do not depend on the Servidor
  // bit; everything below does.
  if (!(palavras_ & Servidor)) return;
  AtualizaConfiguracao(pasta, contexto_);
  const QString dados = Arquivo(pasta, "NOME_ARQ", QStringLiteral(".db"));
  if (QFileInfo(dados).isFile()) AtualizaBancoDados(dados, contexto_);
  ExecutaDadosNumerados(pasta);
  AtualizaReceitas(Arquivo(pasta, "NOME_ARQ_REC", QStringLiteral(".cfg")), contexto_);
  AtualizaUsuarios(Arquivo(pasta, "NOME_ARQ_USR", QStringLiteral(".cfg")), contexto_);
}

void Execucao::ExecutaDadosNumerados(const QString& pasta) const {
  const auto arquivo = [&](int numero) {
    return Arquivo(pasta, "NOME_ARQ", QStringLiteral("%1.db").arg(numero));
  };
  for (int numero : NumerosDados([&](int n) { return QFileInfo(arquivo(n)).isFile(); })) {
    AtualizaBancoDados(arquivo(numero), contexto_);
  }
}

}  // namespace updater
