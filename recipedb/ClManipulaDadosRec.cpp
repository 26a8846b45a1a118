#include "recipedb/ClManipulaDadosRec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStringList>

#include <cerrno>
#include <optional>
#include <utility>

#include "components/ConfinedVfs.h"
#include "components/TvqCreateSql.h"
#include "components/TvqSqliteQuery.h"
#include "components/TvqSqliteServer.h"
#include "frame/Language.h"
#include "frame/TdmGlobal.h"
#include "platform/NewFile.h"
#include "recipedb/AberturaAlheia.h"
#include "recipedb/EsquemaReceitas.h"

namespace {

// The object's own message table.
const LinhaTraducao kMensagens[] = {
    {"RECEITA_JÁ_EXISTE", "Já existe uma receita com este nome", "A preset with this name already exists",
     "Ya existe una receta con este nombre", "Il existe déjà une recette ayant ce nom"},
    {"MODELO_FORA_DA_TABELA", "O código de modelo %1 não pertence à tabela %2",
     "Model code %1 does not belong to table %2", "El código de modelo %1 no pertenece a la tabla %2",
     "Le code de modèle %1 n'appartient pas à la table %2"},
    {"DISPOSICAO_GRAVADA_DIFERENTE", "A disposição dos circuitos não é a gravada na receita %1",
     "The circuit layout is not the one stored in preset %1",
     "La disposición de los circuitos no es la grabada en la receta %1",
     "La disposition des circuits n'est pas celle enregistrée dans la recette %1"},
    {"RECEITAS_ILEGIVEIS", "Receitas que não puderam ser lidas e ficaram fora da lista: %1",
     "Presets that could not be read and were left out of the list: %1",
     "Recetas que no se pudieron leer y quedaron fuera de la lista: %1",
     "Recettes qui n'ont pas pu être lues et sont restées hors de la liste : %1"},
    {"VALOR_FORA_DO_CAMPO",
     "A receita \"%1\" não pode ser lida: "
     "a coluna %2 da tabela %3 guarda %4, que o campo da receita não comporta.",
     "The preset \"%1\" cannot be read: "
     "column %2 of table %3 holds %4, which the preset's field cannot hold.",
     "La receta \"%1\" no se puede leer: "
     "la columna %2 de la tabla %3 guarda %4, que el campo de la receta no admite.",
     "La recette \"%1\" ne peut pas être lue : "
     "la colonne %2 de la table %3 contient %4, que le champ de la recette ne peut pas contenir."},
    {"COLUNA_AUSENTE", "A receita \"%1\" não pode ser lida: a tabela %3 não tem a coluna %2.",
     "The preset \"%1\" cannot be read: table %3 has no column %2.",
     "La receta \"%1\" no se puede leer: la tabla %3 no tiene la columna %2.",
     "La recette \"%1\" ne peut pas être lue : la table %3 n'a pas de colonne %2."},
    {"LINHAS_REPETIDAS", "A receita \"%1\" não pode ser lida: a tabela %3 tem mais de uma linha para ela.",
     "The preset \"%1\" cannot be read: table %3 holds more than one row for it.",
     "La receta \"%1\" no se puede leer: la tabla %3 tiene más de una fila para ella.",
     "La recette \"%1\" ne peut pas être lue : la table %3 contient plus d'une ligne pour elle."},
    {"SUBLINHAS_INCOERENTES",
     "A receita \"%1\" não pode ser lida: "
     "as linhas da tabela %3 não correspondem aos circuitos e curvas que o tipo %4 escolhe.",
     "The preset \"%1\" cannot be read: "
     "the rows of table %3 do not match the circuits and curves that type %4 selects.",
     "La receta \"%1\" no se puede leer: "
     "las filas de la tabla %3 no corresponden a los circuitos y curvas que elige el tipo %4.",
     "La recette \"%1\" ne peut pas être lue : "
     "les lignes de la table %3 ne correspondent pas aux circuits et courbes que le type %4 choisit."},
    {"LINHA_AUSENTE", "A receita \"%1\" não pode ser lida: a tabela %3 não tem a sua linha.",
     "The preset \"%1\" cannot be read: table %3 holds no row of it.",
     "La receta \"%1\" no se puede leer: la tabla %3 no tiene su fila.",
     "La recette \"%1\" ne peut pas être lue : la table %3 n'a pas sa ligne."},
    {"CRIADO_POR_OUTRO", "Outro programa criou um arquivo com este nome enquanto isso.",
     "Another program created a file of this name meanwhile.",
     "Otro programa creó un archivo con este nombre mientras tanto.",
     "Un autre programme a créé entre-temps un fichier de ce nom."},
    {"SEM_RECEITA_DO_NOME", "Nenhuma receita do banco de dados se chama \"%1\".",
     "No preset of the database is named \"%1\".", "Ninguna receta de la base de datos se llama \"%1\".",
     "Aucune recette de la base de données ne s'appelle \"%1\"."},
    {"SEM_IDENTIFICADOR_LIVRE", "O arquivo não tem identificador livre para uma nova receita.",
     "The file has no free identifier for a new preset.",
     "El archivo no tiene un identificador libre para una nueva receta.",
     "Le fichier n'a pas d'identifiant libre pour une nouvelle recette."},
    {"NAO_CRIADO", "Não foi possível criar o arquivo '%1'.", "Could not create the file '%1'.",
     "No se pudo crear el archivo '%1'.", "Impossible de créer le fichier '%1'."},
    {"CRIANDO_POR_OUTRO", "Não foi possível criar o arquivo '%1': outro programa o está criando.",
     "Could not create the file '%1': another program is creating it.",
     "No se pudo crear el archivo '%1': otro programa lo está creando.",
     "Impossible de créer le fichier '%1' : un autre programme est en train de le créer."},
    {"SEM_ESPACO", "O disco está cheio.", "The disk is full.", "El disco está lleno.", "Le disque est plein."},
    {"SOMENTE_LEITURA_SISTEMA", "O sistema de arquivos foi montado somente para leitura.",
     "The file system is mounted read-only.", "El sistema de archivos fue montado solo para lectura.",
     "Le système de fichiers est monté en lecture seule."},
    {"SEM_PERMISSAO", "Este usuário não tem permissão para gravar nesta pasta.",
     "This user is not allowed to write in this folder.", "Este usuario no tiene permiso para escribir en esta carpeta.",
     "Cet utilisateur n'a pas le droit d'écrire dans ce dossier."},
    {"MOTOR_SEM_COPIA", "O motor de banco de dados não sabe gravar um banco feito na memória.",
     "The database engine cannot write a database built in memory.",
     "El motor de base de datos no sabe grabar una base hecha en la memoria.",
     "Le moteur de base de données ne sait pas écrire une base faite en mémoire."},
};

int IdiomaGlobal() {
  return dmGlobal ? dmGlobal->idioma : 1;
}

// Why the system refused a file's write, where the program has its own word
// for it: Qt's text would be in Qt's language, or say "unknown error" for
// a write that failed only when the file was closed.
const struct {
  int codigo;
  const char* chave;
} kErrosDoSistema[] = {
    {ENOSPC, "SEM_ESPACO"},
    {EDQUOT, "SEM_ESPACO"},
    {EROFS, "SOMENTE_LEITURA_SISTEMA"},
    {EACCES, "SEM_PERMISSAO"},
    {EPERM, "SEM_PERMISSAO"},
};

// How long a creation waits for another program that creates the same file.
constexpr int kEsperaCriacaoMs = 30000;

// A database file and its rollback journal.
void RemoveBanco(const QString& caminho) {
  QFile::remove(caminho);
  QFile::remove(caminho + QStringLiteral("-journal"));
}

}  // namespace

ClManipulaDadosRec::ClManipulaDadosRec(const QString& pasta, const QString& nomeArquivo, const QString& motor)
    : idioma(std::make_unique<Language>(kMensagens, IdiomaGlobal())),
      sql(std::make_unique<TvqCreateSql>()),
      servidor(motor.isEmpty() ? std::make_unique<TvqSqliteServer>()
                               : std::make_unique<TvqSqliteServer>(QString(), motor)),
      versoes(*servidor),
      diretorio(pasta),
      arquivo(pasta + nomeArquivo) {
  registro = std::make_unique<recipedb::RegistroDeEscritas>(*servidor);
}

// The queries go before the server closes the database, so that no statement of
// the listing is left prepared on the connection.
ClManipulaDadosRec::~ClManipulaDadosRec() {
  consulta.reset();
  consultaLista.reset();
  consultaLinhas.reset();
  DeixaLogNaoEsvaziado();
  if (servidor->IsConnected()) servidor->Disconnect();
}

bool ClManipulaDadosRec::Aberto() const {
  return servidor->IsConnected() && consulta && consultaLista;
}

bool ClManipulaDadosRec::AbreBanco() {
  if (!(QFile::exists(arquivo) ? Conecta(arquivo) : CriaBanco(arquivo))) return false;
  doPrograma = std::make_unique<ConfinedVfs::KeepOut>(QFile::encodeName(arquivo).toStdString());
  CriaConsultas();
  return true;
}

bool ClManipulaDadosRec::Interrompe() {
  return servidor->Interrompe();
}

std::int64_t ClManipulaDadosRec::DefinePrazoDoPasso(std::int64_t ms) {
  return AberturaAlheia::DefinePrazoDoPasso(ms);
}

bool ClManipulaDadosRec::DispensaConferencia(bool dispensa) {
  return AberturaAlheia::DispensaConferencia(dispensa);
}

bool ClManipulaDadosRec::AbreExistente(bool gravar) {
  DeixaLogNaoEsvaziado();
  logDaConexao.reset();
  alheio = true;
  semTrava.reset();
  AberturaAlheia abertura(*servidor, arquivo, idioma->language());
  const recipedb::Falha recusa =
      abertura.Abre(gravar ? AberturaAlheia::Uso::Gravacao : AberturaAlheia::Uso::Leitura);
  erro = recusa.texto;
  erroDetalhe = recusa.detalhe;
  GuardaFalha(recusa);
  if (recusa) return false;
  GuardaIdentidade();
  semTrava = abertura.TomaLeituraSemTrava();
  CriaConsultas(abertura.TomaTransacao());
  // The checks' transaction goes on as the writer's own, whose waits have
  // the bound of any statement from now on.
  consulta->RenovaEspera();
  return true;
}

recipedb::Falha ClManipulaDadosRec::UltimaFalha() const {
  if (erro == erroDaFalha) return falha;
  if (erro.isEmpty()) return {};
  return {recipedb::Falha::Tipo::Comando, 0, erro, {}};
}

void ClManipulaDadosRec::GuardaFalha(const recipedb::Falha& nova) {
  falha = nova;
  erroDaFalha = erro;
}

QString ClManipulaDadosRec::MotivoDoErro() const {
  const qsizetype quebra = erroDetalhe.lastIndexOf(QLatin1Char('\n'));
  return quebra < 0 ? erro : erroDetalhe.mid(quebra + 1).trimmed();
}

// A new connection counts its versions anew: nothing read on another holds.
void ClManipulaDadosRec::CriaConsultas(std::unique_ptr<TvqSqliteQuery> principal) {
  registro->Recomeca();
  consulta = principal ? std::move(principal) : std::make_unique<TvqSqliteQuery>(servidor.get());
  consultaLista = std::make_unique<TvqSqliteQuery>(servidor.get());
  consultaLinhas = std::make_unique<TvqSqliteQuery>(servidor.get());
  versoes.Recomeca(*consulta, *consultaLinhas);
}

// An existing file that holds no table gets the schema in one transaction: a
// creation that was cut short leaves just that, and the file then works.
bool ClManipulaDadosRec::Conecta(const QString& caminho) {
  if (!servidor->Connect(caminho)) return KeepConnectionError(caminho);
  bool tem = false;
  if (TemTabelas(tem) && (tem || RunSchema())) return true;
  servidor->Disconnect();
  return false;
}

bool ClManipulaDadosRec::TemTabelas(bool& tem) {
  TvqSqliteQuery query(servidor.get());
  int tabelas = 0;
  if (!query.Exec(QStringLiteral("select count(*) as n from sqlite_master where type = 'table'")) ||
      !query.FieldAsInteger(QStringLiteral("n"), tabelas)) {
    KeepQueryError(query);
    return false;
  }
  tem = tabelas > 0;
  return true;
}

bool ClManipulaDadosRec::CriaBanco(const QString& caminho) {
  if (!QFile::exists(caminho)) return CriaNovo(caminho);
  if (!servidor->Connect(caminho)) return KeepConnectionError(caminho);
  if (RunSchema()) return true;
  servidor->Disconnect();
  return false;
}

// A program killed while it builds the schema leaves at most the temporary
// file, which the next creation removes; the name itself only ever holds a
// complete database.
bool ClManipulaDadosRec::CriaNovo(const QString& caminho) {
  QLockFile trava(caminho + QStringLiteral(".lock"));
  // Without the lock (a folder that cannot be written) the connection below
  // says what is wrong.
  if (!trava.tryLock(kEsperaCriacaoMs) && trava.error() == QLockFile::LockFailedError) {
    erro = Traduz("CRIANDO_POR_OUTRO").arg(caminho);
    return false;
  }
  if (QFile::exists(caminho)) return Conecta(caminho);  // made by another program meanwhile
  const QString novo = caminho + QStringLiteral(".novo");
  RemoveBanco(novo);
  if (!servidor->Connect(novo)) return KeepConnectionError(caminho);
  const bool completo = RunSchema();
  servidor->Disconnect();
  if (completo && QFile::rename(novo, caminho)) return Conecta(caminho);
  if (completo) erro = Traduz("NAO_CRIADO").arg(caminho);
  RemoveBanco(novo);
  return false;
}

bool ClManipulaDadosRec::CriaArquivoNovo(const QString& caminho) {
  arquivoNovo.clear();
  if (const int problema = platform::NewFileFolderProblem(caminho)) {
    erro = NaoCriado(caminho, MotivoDoSistema(problema, qt_error_string(problema)));
    return false;
  }
  if (!servidor->Connect(QStringLiteral(":memory:"))) return KeepConnectionError(caminho);
  if (!RunSchema()) {
    servidor->Disconnect();
    return false;
  }
  CriaConsultas();
  arquivoNovo = caminho;
  return true;
}

bool ClManipulaDadosRec::GravaArquivoNovo() {
  if (arquivoNovo.isEmpty()) return false;
  const QString caminho = std::exchange(arquivoNovo, QString());
  erroDetalhe.clear();
  QByteArray conteudo;
  if (!servidor->Serializa(conteudo)) {
    erro = NaoCriado(caminho, Traduz("MOTOR_SEM_COPIA"));
    return false;
  }
  const platform::NewFileOutcome gravado = platform::WriteNewFile(caminho, conteudo);
  switch (gravado.result) {
    case platform::NewFileResult::Written:
      return true;
    case platform::NewFileResult::Exists:
      erro = NaoCriado(caminho, Traduz("CRIADO_POR_OUTRO"));
      return false;
    case platform::NewFileResult::Failed:
      break;
  }
  erro = NaoCriado(caminho, MotivoDoSistema(gravado.error, gravado.reason));
  return false;
}

// The whole schema in one transaction; every failure, BEGIN and COMMIT included,
// keeps its error and leaves no transaction open.
bool ClManipulaDadosRec::RunSchema() {
  TvqSqliteQuery query(servidor.get());
  bool ok = query.BeginTransaction();
  for (const QString& statement : EsquemaReceitas()) {
    if (!ok) break;
    ok = query.Exec(statement);
  }
  ok = ok && query.Commit();
  if (!ok) {
    KeepQueryError(query);
    query.Rollback();
  }
  return ok;
}

void ClManipulaDadosRec::MostraErro() {
  if (calado) {
    erroCalado = true;
    return;
  }
  if (adiado) {
    adiados.emplace_back(erro, erroDetalhe);
  } else if (dmGlobal) {
    dmGlobal->MostraErro(erro, erroDetalhe);
  }
  erroDetalhe.clear();
}

void ClManipulaDadosRec::AdiaErros(bool adia, bool mostra) {
  adiado = adia;
  if (adia) return;
  const auto guardados = std::exchange(adiados, {});
  if (!mostra || !dmGlobal) return;
  for (const auto& [texto, detalhe] : guardados) dmGlobal->MostraErro(texto, detalhe);
}

void ClManipulaDadosRec::CalaErros(bool cala) {
  calado = cala;
  if (cala) erroCalado = false;
}

ClManipulaDadosRec::PausaNaEspera ClManipulaDadosRec::DefinePausaNaEspera(PausaNaEspera pausa) {
  return servidor->DefinePausaNaEspera(std::move(pausa));
}

// A refusal of the recipe being read says more than the statement's error
// that its load member then keeps.
void ClManipulaDadosRec::KeepQueryError(const TvqSqliteQuery& query) {
  if (recusada) return;
  // A journal, log or shared memory that the file layer refused (one put
  // beside the file after it was opened) is said as the opening says it; a
  // file that changed under the connection is said with what became of it.
  std::optional<recipedb::Falha> dita;
  if (alheio) {
    if (recipedb::Falha recusa = AberturaAlheia::RecusaDaCamada(arquivo, idioma->language(), query.GetLastErrorCode())) {
      recusa.detalhe = query.GetLastErrorDetail();
      dita = recusa;
    }
  }
  if (!dita) dita = FalhaDaMudanca(query.GetLastErrorCode(), query.GetLastErrorDetail());
  if (dita) {
    GuardaDita(*dita);
    return;
  }
  const bool parado = ParadoPorLimite(query);
  erro = parado ? AberturaAlheia::TextoAlemDosLimites(idioma->language()) : TextoDaFalha(query);
  erroDetalhe = query.GetLastErrorDetail();
  using Tipo = recipedb::Falha::Tipo;
  const int codigo = query.GetLastErrorCode();
  const int primario = TvqSqliteCode::primary(codigo);
  const Tipo tipo = parado ? Tipo::Danificado
                    : primario == TvqSqliteCode::Busy || primario == TvqSqliteCode::Locked ? Tipo::EmUso
                                                                                           : Tipo::Comando;
  // Where the error only says that a statement failed, the engine says why.
  GuardaFalha({tipo, codigo, erro == query.GetLastError() ? MotivoDoErro() : erro, erroDetalhe});
}

// A statement on a file from elsewhere that one of its bounds stopped: a
// step that ran too long, a value too long. The file is at fault, not the
// statement, whose error the detail keeps. The bound of a LIKE or GLOB
// pattern, which the engine tells only in words, is never met: no pattern
// runs on such a connection (see AberturaAlheia::FalhaDoComando).
bool ClManipulaDadosRec::ParadoPorLimite(const TvqSqliteQuery& query) const {
  if (!alheio) return false;
  const int codigo = TvqSqliteCode::primary(query.GetLastErrorCode());
  return codigo == TvqSqliteCode::Interrupt || codigo == TvqSqliteCode::TooBig;
}

QString ClManipulaDadosRec::NaoCriado(const QString& caminho, const QString& motivo) const {
  return Traduz("NAO_CRIADO").arg(caminho) + QLatin1Char('\n') + motivo;
}

QString ClManipulaDadosRec::MotivoDoSistema(int codigo, const QString& textoQt) const {
  for (const auto& e : kErrosDoSistema) {
    if (e.codigo == codigo) return Traduz(e.chave);
  }
  return textoQt;
}

QString ClManipulaDadosRec::Traduz(const char* chave) const {
  return idioma->Lookup(QString::fromUtf8(chave));
}
