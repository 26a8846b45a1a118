#include "recipedb/ClManipulaDadosRec.h"

#include <QFile>
#include <QLockFile>
#include <QStringList>

#include <string_view>
#include <utility>

#include "components/TvqCreateSql.h"
#include "components/TvqSqliteQuery.h"
#include "components/TvqSqliteServer.h"
#include "frame/Language.h"
#include "frame/TdmGlobal.h"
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
    {"ARQUIVO_ALEM_DOS_LIMITES",
     "O arquivo está danificado ou não é um arquivo de receitas: "
     "o seu conteúdo excede os limites de um arquivo de receitas.",
     "The file is damaged or is not a preset file: its contents exceed the bounds of a preset file.",
     "El archivo está dañado o no es un archivo de recetas: "
     "su contenido excede los límites de un archivo de recetas.",
     "Le fichier est endommagé ou n'est pas un fichier de recettes : "
     "son contenu dépasse les limites d'un fichier de recettes."},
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

// Whether the loads read a table of that name (matched as the engine does).
bool LidaPelaCarga(const QString& nome) {
  const QByteArray bytes = nome.toLatin1();
  const std::string_view n(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return recipedb::SameSqlName(n, "receitas") || recipedb::FindRecipeTable(n) != nullptr;
}

// Whether a statement of the catalogue declares an ordinary table: its first
// words, as the engine reads them past blanks and comments, are "create
// table".
bool DeclaraTabela(const QString& sql) {
  QStringList palavras;
  qsizetype i = 0;
  while (i < sql.size() && palavras.size() < 2) {
    const QStringView resto = QStringView(sql).mid(i);
    if (sql[i].isSpace()) {
      ++i;
    } else if (resto.startsWith(u"--")) {
      i = sql.indexOf(QLatin1Char('\n'), i);
      if (i < 0) break;
    } else if (resto.startsWith(u"/*")) {
      i = sql.indexOf(QStringLiteral("*/"), i + 2);
      if (i < 0) break;
      i += 2;
    } else {
      const qsizetype inicio = i;
      while (i < sql.size() && (sql[i].isLetterOrNumber() || sql[i] == QLatin1Char('_'))) ++i;
      if (i == inicio) break;  // no word: a quoted name or a sign
      palavras << sql.mid(inicio, i - inicio).toLower();
    }
  }
  return palavras == QStringList{QStringLiteral("create"), QStringLiteral("table")};
}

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

bool ClManipulaDadosRec::AbreExistente() {
  if (!QFile::exists(arquivo)) {
    erro = QStringLiteral("file not found");
    return false;
  }
  if (!servidor->Connect(arquivo)) return KeepConnectionError(arquivo);
  servidor->LimitaPassos(kInstrucoesPorPasso);
  servidor->LimitaTempoDoPasso(msPorPasso);
  servidor->LimitaTamanho(kBytesPorValor);
  servidor->LimitaPadroes(kBytesPorPadrao);
  alheio = true;
  if (!SoTabelas() || !SemColunasCalculadas()) {
    servidor->Disconnect();
    return false;
  }
  CriaConsultas();
  return true;
}

// The header and recipe tables of a file from elsewhere must be ordinary
// tables: a view (a recursive one never ends) or a virtual table would run
// code of the file's own in place of reading rows. The engine says what each
// table is ("table", "view", "virtual", "shadow"); the text of its statement
// could hide it behind a comment. An engine older than the pragma answers it
// with no row, not even its own catalogue's: the catalogue then tells. A
// file whose catalogue cannot be read is no database at all: its first
// statement says so.
bool ClManipulaDadosRec::SoTabelas() {
  TvqSqliteQuery query(servidor.get());
  if (!query.Exec(QStringLiteral("pragma table_list"))) return true;
  bool respondeu = false;
  while (!query.Eof()) {
    const QString nome = query.FieldAsString(QStringLiteral("name"));
    const QString tipo = query.FieldAsString(QStringLiteral("type"));
    respondeu = respondeu || nome == QStringLiteral("sqlite_schema");
    if (tipo != QStringLiteral("table") && !RecusaTabela(nome, tipo)) return false;
    query.Next();  // a step that fails ends the rows: see above
  }
  return respondeu || SoTabelasPeloCatalogo();
}

// The catalogue names a view as one; a virtual table is a "table" without
// pages of its own, declared by "create virtual table".
bool ClManipulaDadosRec::SoTabelasPeloCatalogo() {
  TvqSqliteQuery query(servidor.get());
  if (!query.Exec(QStringLiteral("select name, type, rootpage, sql from sqlite_master "
                                 "where type in ('table', 'view')"))) {
    return true;
  }
  while (!query.Eof()) {
    const QString nome = query.FieldAsString(QStringLiteral("name"));
    QString tipo = query.FieldAsString(QStringLiteral("type"));
    const bool comPaginas = query.FieldAsInteger(QStringLiteral("rootpage")) > 0;
    if (tipo == QStringLiteral("table") && !(comPaginas && DeclaraTabela(query.FieldAsString("sql")))) {
      tipo = QStringLiteral("virtual");
    }
    if (tipo != QStringLiteral("table") && !RecusaTabela(nome, tipo)) return false;
    query.Next();
  }
  return true;
}

// False, with the error kept, when the loads read the table.
bool ClManipulaDadosRec::RecusaTabela(const QString& nome, const QString& tipo) {
  if (!LidaPelaCarga(nome)) return true;
  erro = Traduz("NAO_E_TABELA").arg(nome, tipo);
  erroDetalhe.clear();
  return false;
}

// A computed column of a table that the loads read would run an expression
// of the file's own at every read of a recipe. The engine's own list of a
// table's columns marks them as hidden; an engine too old for the list
// answers no row, and cannot read such a table either.
bool ClManipulaDadosRec::SemColunasCalculadas() {
  QStringList tabelas;
  {
    TvqSqliteQuery query(servidor.get());
    if (!query.Exec(QStringLiteral("select name from sqlite_master where type = 'table'"))) return true;
    for (; !query.Eof(); query.Next()) {
      const QString nome = query.FieldAsString(QStringLiteral("name"));
      if (LidaPelaCarga(nome)) tabelas << nome;
    }
  }
  TvqSqliteQuery query(servidor.get());
  for (const QString& tabela : tabelas) {
    QString nomeSql = tabela;
    nomeSql.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    if (!query.Exec(QStringLiteral("pragma table_xinfo(\"%1\")").arg(nomeSql))) continue;
    for (; !query.Eof(); query.Next()) {
      if (query.FieldAsInteger(QStringLiteral("hidden")) == 0) continue;
      erro = Traduz("COLUNA_CALCULADA").arg(tabela, query.FieldAsString(QStringLiteral("name")));
      erroDetalhe.clear();
      return false;
    }
  }
  return true;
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
    erro =
        QStringLiteral("Não foi possível criar o arquivo '%1': outro programa o está criando.").arg(caminho);
    return false;
  }
  if (QFile::exists(caminho)) return Conecta(caminho);  // made by another program meanwhile
  const QString novo = caminho + QStringLiteral(".novo");
  RemoveBanco(novo);
  if (!servidor->Connect(novo)) return KeepConnectionError(caminho);
  const bool completo = RunSchema();
  servidor->Disconnect();
  if (completo && QFile::rename(novo, caminho)) return Conecta(caminho);
  if (completo) erro = QStringLiteral("Não foi possível criar o arquivo '%1'.").arg(caminho);
  RemoveBanco(novo);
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

// The connection's error names the file, so that whoever reads it knows
// which one to look at.
bool ClManipulaDadosRec::KeepConnectionError(const QString& caminho) {
  erro = servidor->GetLastError() + QLatin1Char('\n') + caminho;
  return false;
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

QString ClManipulaDadosRec::Traduz(const char* chave) const {
  return idioma->Lookup(QString::fromUtf8(chave));
}
