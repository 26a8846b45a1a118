#include "recipedb/ClManipulaDadosRec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStringList>

#include <cerrno>
#include <string_view>
#include <utility>

#include "components/TvqCreateSql.h"
#include "components/TvqSqliteQuery.h"
#include "components/TvqSqliteServer.h"
#include "frame/Language.h"
#include "frame/TdmGlobal.h"
#include "platform/NewFile.h"
#include "recipedb/ConfereCatalogo.h"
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
    {"NAO_E_TABELA", "%1 não é uma tabela (%2)", "%1 is not a table (%2)", "%1 no es una tabla (%2)",
     "%1 n'est pas une table (%2)"},
    {"COLUNA_CALCULADA", "A coluna %2 da tabela %1 é calculada: um arquivo de receitas guarda só valores.",
     "Column %2 of table %1 is computed: a preset file holds only stored values.",
     "La columna %2 de la tabla %1 es calculada: un archivo de recetas guarda solo valores.",
     "La colonne %2 de la table %1 est calculée : un fichier de recettes ne contient que des valeurs."},
    {"RESTRICAO_CHECK", "A tabela %1 tem uma restrição CHECK, que um arquivo de receitas não tem.",
     "Table %1 has a CHECK constraint, which a preset file does not have.",
     "La tabla %1 tiene una restricción CHECK, que un archivo de recetas no tiene.",
     "La table %1 a une contrainte CHECK, qu'un fichier de recettes n'a pas."},
    {"PADRAO_EXPRESSAO",
     "O valor padrão da coluna %2 da tabela %1 é uma expressão: um arquivo de receitas guarda só valores.",
     "The default of column %2 of table %1 is an expression: a preset file holds only stored values.",
     "El valor predeterminado de la columna %2 de la tabla %1 es una expresión: "
     "un archivo de recetas guarda solo valores.",
     "La valeur par défaut de la colonne %2 de la table %1 est une expression : "
     "un fichier de recettes ne contient que des valeurs."},
    {"GATILHO_ALHEIO", "O gatilho %1 não é do esquema de receitas.",
     "Trigger %1 is not part of the preset schema.", "El disparador %1 no es del esquema de recetas.",
     "Le déclencheur %1 ne fait pas partie du schéma des recettes."},
    {"INDICE_EXPRESSAO",
     "O índice %1 é sobre uma expressão ou tem uma condição WHERE, que um arquivo de receitas "
     "não tem.",
     "Index %1 is on an expression or has a WHERE condition, which a preset file does not have.",
     "El índice %1 es sobre una expresión o tiene una condición WHERE, que un archivo de recetas no tiene.",
     "L'index %1 porte sur une expression ou a une condition WHERE, qu'un fichier de recettes n'a pas."},
    {"CLAUSULA_ALHEIA", "O objeto %1 tem o que o esquema de receitas não tem: %2",
     "Object %1 holds what the preset schema does not: %2",
     "El objeto %1 tiene lo que el esquema de recetas no tiene: %2",
     "L'objet %1 contient ce que le schéma des recettes n'a pas : %2"},
    {"ARQUIVO_ALEM_DOS_LIMITES",
     "O arquivo está danificado ou não é um arquivo de receitas: "
     "o seu conteúdo excede os limites de um arquivo de receitas.",
     "The file is damaged or is not a preset file: its contents exceed the bounds of a preset file.",
     "El archivo está dañado o no es un archivo de recetas: "
     "su contenido excede los límites de un archivo de recetas.",
     "Le fichier est endommagé ou n'est pas un fichier de recettes : "
     "son contenu dépasse les limites d'un fichier de recettes."},
    {"WAL_PENDENTE_SEM_PASTA",
     "O arquivo está no modo de journal WAL e tem alterações pendentes no arquivo \"%1\", que este usuário só "
     "poderia ler criando um arquivo na pasta \"%2\", onde não pode gravar.",
     "The file is in WAL journal mode and has pending changes in the file \"%1\", which this user could read "
     "only by creating a file in the folder \"%2\", where it cannot write.",
     "El archivo está en el modo de journal WAL y tiene cambios pendientes en el archivo \"%1\", que este "
     "usuario solo podría leer creando un archivo en la carpeta \"%2\", donde no puede escribir.",
     "Le fichier est en mode de journal WAL et a des modifications en attente dans le fichier \"%1\", que cet "
     "utilisateur ne pourrait lire qu'en créant un fichier dans le dossier \"%2\", où il ne peut pas écrire."},
    {"CRIADO_POR_OUTRO", "Outro programa criou um arquivo com este nome enquanto isso.",
     "Another program created a file of this name meanwhile.",
     "Otro programa creó un archivo con este nombre mientras tanto.",
     "Un autre programme a créé entre-temps un fichier de ce nom."},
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

// The bound of one step of a statement on a file from elsewhere, in engine
// instructions: far beyond what reading a recipe takes, and reached within
// about a second.
constexpr std::int64_t kInstrucoesPorPasso = std::int64_t{1} << 27;
// One function call of a statement is no instruction count: what a call
// can build and read is bounded in length, and so what it can cost (instr(),
// replace() and trim() compare each position of one text with another). A
// recipe holds short names and integers; the longest value a recipe file
// needs is the text of its widest table's statement in the catalogue (under
// 7 KB), which the engine reads under the same bound.
constexpr int kBytesPorValor = 64 * 1024;
// A LIKE or GLOB pattern is matched at each position of its text; the loads
// use none, and a recipe name is at most 200 characters.
constexpr int kBytesPorPadrao = 256;
std::int64_t msPorPasso = 2000;
// The objects a recipe file's catalogue may hold: the schema has 109 (its
// tables, the triggers of the racks and the header's key). The catalogue is
// read under a bound of engine instructions that lets a few times as many
// be loaded (the engine spends about 7 on each) and no more.
constexpr int kObjetosNoCatalogo = 1000;
bool conferenciaDispensada = false;
constexpr std::int64_t kInstrucoesDoCatalogo = std::int64_t{20} * kObjetosNoCatalogo;
// How long the opening waits for a lock that another program holds on the
// file: the file is only read then, and the technician may try again.
constexpr std::int64_t kEsperaAlheioMs = 2000;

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
      diretorio(pasta),
      arquivo(pasta + nomeArquivo) {}

// The queries go before the server closes the database, so that no statement of
// the listing is left prepared on the connection.
ClManipulaDadosRec::~ClManipulaDadosRec() {
  consulta.reset();
  consultaLista.reset();
  if (servidor->IsConnected()) servidor->Disconnect();
}

bool ClManipulaDadosRec::Aberto() const {
  return servidor->IsConnected() && consulta && consultaLista;
}

bool ClManipulaDadosRec::AbreBanco() {
  if (!(QFile::exists(arquivo) ? Conecta(arquivo) : CriaBanco(arquivo))) return false;
  CriaConsultas();
  return true;
}

std::int64_t ClManipulaDadosRec::DefinePrazoDoPasso(std::int64_t ms) {
  return std::exchange(msPorPasso, ms);
}

bool ClManipulaDadosRec::DispensaConferencia(bool dispensa) {
  return std::exchange(conferenciaDispensada, dispensa);
}

bool ClManipulaDadosRec::AbreExistente(bool gravar) {
  if (!QFile::exists(arquivo)) {
    erro = QStringLiteral("file not found");
    return false;
  }
  alheio = true;
  if (!AbreAlheio(gravar)) return false;
  CriaConsultas();
  return true;
}

// The file is checked through a connection that cannot write it; one for
// writing follows only once it passed. A file in write-ahead-log mode needs
// a shared-memory index beside it to be read: where this user cannot make
// one, a file without pending changes is read as it lies, and one with
// pending changes is refused with the reason.
bool ClManipulaDadosRec::AbreAlheio(bool gravar) {
  if (!ConectaAlheio(false, false)) {
    if (!LeituraImpedidaPelaPasta()) return false;
    const QFileInfo log(arquivo + QStringLiteral("-wal"));
    if (log.exists() && log.size() > 0) {
      erro = Traduz("WAL_PENDENTE_SEM_PASTA")
                 .arg(QDir::toNativeSeparators(log.absoluteFilePath()),
                      QDir::toNativeSeparators(log.absolutePath()));
      erroDetalhe.clear();
      return false;
    }
    if (!ConectaAlheio(false, true)) return false;
  }
  if (!gravar) return true;
  servidor->Disconnect();
  return ConectaAlheio(true, false);
}

// The engine could not read the file for want of writing beside it: the
// file is in write-ahead-log mode (its header's read version is 2).
bool ClManipulaDadosRec::LeituraImpedidaPelaPasta() const {
  if (codigoDoCatalogo != TvqSqliteCode::ReadOnly && codigoDoCatalogo != TvqSqliteCode::CantOpen) return false;
  QFile banco(arquivo);
  if (!banco.open(QIODevice::ReadOnly)) return false;
  const QByteArray cabecalho = banco.read(20);
  return cabecalho.size() == 20 && cabecalho[18] == 2;
}

// Opens the file isolated from its own code, reads its catalogue under a
// bound of instructions alone (the same file gets the same answer however
// busy the machine), then puts the bounds of the statements on it in place.
// False, disconnected, with the error kept.
bool ClManipulaDadosRec::ConectaAlheio(bool gravar, bool imutavel) {
  codigoDoCatalogo = 0;
  if (!servidor->Open(arquivo, !gravar, imutavel)) return KeepConnectionError(arquivo);
  bool ok = servidor->Isola();
  if (!ok) KeepConnectionError(arquivo);
  servidor->LimitaTamanho(kBytesPorValor);
  servidor->LimitaPadroes(kBytesPorPadrao);
  servidor->LimitaPassos(kInstrucoesDoCatalogo);
  servidor->LimitaEspera(kEsperaAlheioMs);
  ok = ok && SoEsquemaDeReceitas();
  if (!ok) {
    servidor->Disconnect();
    return false;
  }
  servidor->LimitaEspera(TvqSqliteServer::kEsperaPadraoMs);
  servidor->LimitaPassos(kInstrucoesPorPasso);
  servidor->LimitaTempoDoPasso(msPorPasso);
  return true;
}

// A file from elsewhere holds the recipe schema's objects only: anything
// else of it (a trigger, a view, a CHECK constraint, a DEFAULT expression)
// would run code of the file's own when a recipe is read or written. Its
// catalogue is compared before any row is read, its statements read as the
// engine reads them (a statement stored as a blob is text to it); a
// catalogue that cannot be read refuses the file with the engine's reason.
bool ClManipulaDadosRec::SoEsquemaDeReceitas() {
  TvqSqliteQuery query(servidor.get());
  if (!query.Exec(QStringLiteral("select name, cast(sql as text) as sql from sqlite_master")))
    return RecusaCatalogo(query);
  for (int objetos = 1; !query.Eof(); ++objetos) {
    if (objetos > kObjetosNoCatalogo) {
      erro = Traduz("ARQUIVO_ALEM_DOS_LIMITES");
      erroDetalhe.clear();
      return false;
    }
    const recipedb::Excesso excesso =
        conferenciaDispensada ? recipedb::Excesso{}
                              : recipedb::ConfereObjeto(query.FieldAsString(QStringLiteral("name")),
                                                        query.FieldAsString(QStringLiteral("sql")));
    if (excesso) {
      const QStringList& a = excesso.argumentos;
      const QString texto = Traduz(excesso.chave);
      erro = a.size() == 1 ? texto.arg(a[0]) : texto.arg(a.value(0), a.value(1));
      erroDetalhe.clear();
      return false;
    }
    if (!query.Next()) return RecusaCatalogo(query);
  }
  return true;
}

// A lock of another program, or a file this user may not write, is said as
// for the program's own database; any other failure in the engine's words.
bool ClManipulaDadosRec::RecusaCatalogo(const TvqSqliteQuery& query) {
  KeepQueryError(query);
  codigoDoCatalogo = TvqSqliteCode::primary(query.GetLastErrorCode());
  const bool dito = EmUsoPorOutro() || codigoDoCatalogo == TvqSqliteCode::ReadOnly;
  if (!ParadoPorLimite(query) && !dito) erro = MotivoDoErro();
  return false;
}

bool ClManipulaDadosRec::EmUsoPorOutro() const {
  return codigoDoCatalogo == TvqSqliteCode::Busy || codigoDoCatalogo == TvqSqliteCode::Locked;
}

QString ClManipulaDadosRec::MotivoDoErro() const {
  const qsizetype quebra = erroDetalhe.lastIndexOf(QLatin1Char('\n'));
  return quebra < 0 ? erro : erroDetalhe.mid(quebra + 1).trimmed();
}

// A new connection counts its versions anew: nothing read on another holds.
void ClManipulaDadosRec::CriaConsultas() {
  repetidas.clear();
  consulta = std::make_unique<TvqSqliteQuery>(servidor.get());
  consultaLista = std::make_unique<TvqSqliteQuery>(servidor.get());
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
  if (dmGlobal) dmGlobal->MostraErro(erro, erroDetalhe);
  erroDetalhe.clear();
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
  erro = ParadoPorLimite(query) ? Traduz("ARQUIVO_ALEM_DOS_LIMITES") : TextoDaFalha(query);
  erroDetalhe = query.GetLastErrorDetail();
}

// A statement on a file from elsewhere that one of its bounds stopped: a
// step that ran too long, a value too long, a pattern too long (the engine
// says this last one only in its text). The file is at fault, not the
// statement, whose error the detail keeps.
bool ClManipulaDadosRec::ParadoPorLimite(const TvqSqliteQuery& query) const {
  if (!alheio) return false;
  const int codigo = TvqSqliteCode::primary(query.GetLastErrorCode());
  return codigo == TvqSqliteCode::Interrupt || codigo == TvqSqliteCode::TooBig ||
         query.GetLastErrorDetail().contains(QStringLiteral("pattern too complex"));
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
