#include "recipedb/AberturaAlheia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "components/ConfinedVfs.h"
#include "components/SideFiles.h"
#include "components/TvqSqliteQuery.h"
#include "components/TvqSqliteServer.h"
#include "frame/Language.h"
#include "recipedb/ConfereCatalogo.h"
#include "recipedb/EsquemaReceitas.h"
#include "recipedb/SondaGravacao.h"

using recipedb::Falha;

namespace {

const LinhaTraducao kTextos[] = {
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
    {"NAO_E_ARQUIVO",
     "\"%1\" não é um arquivo comum: é uma pasta, um pipe nomeado, um dispositivo ou um link para um deles.",
     "\"%1\" is not a regular file: it is a folder, a named pipe, a device or a link to one of them.",
     "\"%1\" no es un archivo común: es una carpeta, una tubería con nombre, un dispositivo o un enlace a uno "
     "de ellos.",
     "\"%1\" n'est pas un fichier ordinaire : c'est un dossier, un tube nommé, un périphérique ou un lien vers "
     "l'un d'eux."},
    {"GRAVACAO_INTERROMPIDA",
     "A última gravação do arquivo \"%1\" foi interrompida e precisa ser concluída por um usuário que possa "
     "gravar o arquivo e a sua pasta; até lá, as receitas não podem ser lidas.",
     "The last write of the file \"%1\" was cut short and must be finished by a user who can write to the "
     "file and its folder; until then, its presets cannot be read.",
     "La última escritura del archivo \"%1\" fue interrumpida y debe ser concluida por un usuario que pueda "
     "escribir en el archivo y en su carpeta; hasta entonces, las recetas no se pueden leer.",
     "La dernière écriture du fichier \"%1\" a été interrompue et doit être terminée par un utilisateur qui "
     "peut écrire dans le fichier et dans son dossier ; d'ici là, les recettes ne peuvent pas être lues."},
    {"ESTRUTURA_DANIFICADA",
     "O arquivo está danificado: a sua estrutura tem páginas ou registros fora do lugar.",
     "The file is damaged: its structure has pages or records out of place.",
     "El archivo está dañado: su estructura tiene páginas o registros fuera de lugar.",
     "Le fichier est endommagé : sa structure a des pages ou des enregistrements hors de leur place."},
    {"SEM_CABECALHO",
     "O arquivo não tem a tabela %1, que todo arquivo de receitas tem: está vazio ou é o banco de dados "
     "de outro programa.",
     "The file has no table %1, which every preset file has: it is empty or another program's database.",
     "El archivo no tiene la tabla %1, que todo archivo de recetas tiene: está vacío o es la base de datos "
     "de otro programa.",
     "Le fichier n'a pas de table %1, que tout fichier de recettes possède : il est vide ou c'est la base "
     "de données d'un autre programme."},
    {"OUTRA_CODIFICACAO", "O arquivo guarda os seus textos em %1; um arquivo de receitas os guarda em UTF-8.",
     "The file keeps its texts in %1; a preset file keeps them in UTF-8.",
     "El archivo guarda sus textos en %1; un archivo de recetas los guarda en UTF-8.",
     "Le fichier conserve ses textes en %1 ; un fichier de recettes les conserve en UTF-8."},
    {"ARQUIVO_AUSENTE", "O arquivo \"%1\" não existe, ou é um link para um arquivo que não existe.",
     "The file \"%1\" does not exist, or is a link to a file that does not exist.",
     "El archivo \"%1\" no existe, o es un enlace a un archivo que no existe.",
     "Le fichier \"%1\" n'existe pas, ou est un lien vers un fichier qui n'existe pas."},
    {"NAO_E_BANCO",
     "O conteúdo do arquivo não é um banco de dados SQLite, o formato dos arquivos de receitas.",
     "The file's contents are not an SQLite database, the format of preset files.",
     "El contenido del archivo no es una base de datos SQLite, el formato de los archivos de recetas.",
     "Le contenu du fichier n'est pas une base de données SQLite, le format des fichiers de recettes."},
    {"GRAVACAO_EM_VARIOS",
     "O arquivo \"%1\" não pode ser usado: a sua última gravação foi interrompida dentro de uma transação sobre "
     "vários arquivos, que este programa não conclui. O arquivo e o seu journal ficam como estão.",
     "The file \"%1\" cannot be used: its last write was cut inside a transaction over several files, which this "
     "program does not finish. The file and its journal are left as they are.",
     "El archivo \"%1\" no se puede usar: su última escritura fue interrumpida dentro de una transacción sobre "
     "varios archivos, que este programa no concluye. El archivo y su journal quedan como están.",
     "Le fichier \"%1\" ne peut pas être utilisé : sa dernière écriture a été interrompue au cours d'une "
     "transaction sur plusieurs fichiers, que ce programme ne termine pas. Le fichier et son journal restent tels "
     "quels."},
    {"NAO_PROPRIO", "O arquivo \"%1\" não pode ser usado, pois %2.", "The file \"%1\" cannot be used: it %2.",
     "El archivo \"%1\" no se puede usar, pues %2.", "Le fichier \"%1\" ne peut pas être utilisé : il %2."},
    {"AO_LADO_NAO_PROPRIO", "O arquivo \"%1\" não pode ser usado, pois \"%2\", ao seu lado, %3.",
     "The file \"%1\" cannot be used: \"%2\" beside it %3.",
     "El archivo \"%1\" no se puede usar, pues \"%2\", a su lado, %3.",
     "Le fichier \"%1\" ne peut pas être utilisé : \"%2\", à côté de lui, %3."},
    {"E_LINK", "é um link simbólico", "is a symbolic link", "es un enlace simbólico", "est un lien symbolique"},
    {"E_PIPE", "é um pipe nomeado", "is a named pipe", "es una tubería con nombre", "est un tube nommé"},
    {"E_PASTA", "é uma pasta", "is a folder", "es una carpeta", "est un dossier"},
    {"NAO_E_COMUM", "não é um arquivo comum (é um dispositivo ou um socket)",
     "is not a regular file (it is a device or a socket)", "no es un archivo común (es un dispositivo o un socket)",
     "n'est pas un fichier ordinaire (c'est un périphérique ou un socket)"},
    {"OUTROS_NOMES", "tem outros nomes (é um link físico de outro arquivo)",
     "has other names (it is a hard link of another file)", "tiene otros nombres (es un enlace físico de otro archivo)",
     "a d'autres noms (c'est un lien physique vers un autre fichier)"},
    {"OUTROS_NOMES_GRAVACAO",
     "O arquivo \"%1\" não pode ser gravado, pois tem outros nomes (é um link físico de outro arquivo), que "
     "mudariam com ele. Copie o arquivo e use a cópia.",
     "The file \"%1\" cannot be written: it has other names (it is a hard link of another file), which would "
     "change with it. Copy the file and use the copy.",
     "El archivo \"%1\" no se puede escribir, pues tiene otros nombres (es un enlace físico de otro archivo), que "
     "cambiarían con él. Copie el archivo y use la copia.",
     "Le fichier \"%1\" ne peut pas être écrit : il a d'autres noms (c'est un lien physique vers un autre "
     "fichier), qui changeraient avec lui. Copiez le fichier et utilisez la copie."},
    {"OUTROS_NOMES_GRAVACAO_PENDENTE",
     "O arquivo \"%1\" não pode ser gravado, pois tem outros nomes (é um link físico de outro arquivo), que "
     "mudariam com ele, e \"%2\", ao seu lado, guarda uma gravação que precisa antes ser concluída no arquivo. "
     "Copie o arquivo junto com \"%2\" para outra pasta, com os mesmos nomes, e use a cópia.",
     "The file \"%1\" cannot be written: it has other names (it is a hard link of another file), which would "
     "change with it, and \"%2\" beside it holds a write that must first be finished in the file. Copy the file "
     "together with \"%2\" into another folder, keeping their names, and use the copy.",
     "El archivo \"%1\" no se puede escribir, pues tiene otros nombres (es un enlace físico de otro archivo), que "
     "cambiarían con él, y \"%2\", a su lado, guarda una escritura que antes debe concluirse en el archivo. Copie "
     "el archivo junto con \"%2\" a otra carpeta, con los mismos nombres, y use la copia.",
     "Le fichier \"%1\" ne peut pas être écrit : il a d'autres noms (c'est un lien physique vers un autre "
     "fichier), qui changeraient avec lui, et \"%2\", à côté de lui, contient une écriture qui doit d'abord être "
     "terminée dans le fichier. Copiez le fichier avec \"%2\" dans un autre dossier, en gardant leurs noms, et "
     "utilisez la copie."},
    {"AO_LADO_OUTROS_NOMES",
     "O arquivo \"%1\" não pode ser usado, pois \"%2\", ao seu lado, tem outros nomes (é um link físico de outro "
     "arquivo), que mudariam com ele. Copie o arquivo junto com \"%2\" para outra pasta, com os mesmos nomes, e "
     "use a cópia.",
     "The file \"%1\" cannot be used: \"%2\" beside it has other names (it is a hard link of another file), which "
     "would change with it. Copy the file together with \"%2\" into another folder, keeping their names, and use "
     "the copy.",
     "El archivo \"%1\" no se puede usar, pues \"%2\", a su lado, tiene otros nombres (es un enlace físico de otro "
     "archivo), que cambiarían con él. Copie el archivo junto con \"%2\" a otra carpeta, con los mismos nombres, "
     "y use la copia.",
     "Le fichier \"%1\" ne peut pas être utilisé : \"%2\", à côté de lui, a d'autres noms (c'est un lien physique "
     "vers un autre fichier), qui changeraient avec lui. Copiez le fichier avec \"%2\" dans un autre dossier, en "
     "gardant leurs noms, et utilisez la copie."},
    {"OUTROS_NOMES_PENDENTE",
     "O arquivo \"%1\" não pode ser lido como está: tem outros nomes (é um link físico de outro arquivo), e "
     "\"%2\", ao seu lado, guarda uma gravação que precisa antes ser concluída no arquivo, o que o mudaria também "
     "nos outros nomes. Copie o arquivo junto com \"%2\" para outra pasta, com os mesmos nomes, e use a cópia.",
     "The file \"%1\" cannot be read as it lies: it has other names (it is a hard link of another file), and "
     "\"%2\" beside it holds a write that must first be finished in the file, which would change it under its "
     "other names too. Copy the file together with \"%2\" into another folder, keeping their names, and use the "
     "copy.",
     "El archivo \"%1\" no se puede leer tal como está: tiene otros nombres (es un enlace físico de otro archivo), "
     "y \"%2\", a su lado, guarda una escritura que antes debe concluirse en el archivo, lo que lo cambiaría "
     "también en sus otros nombres. Copie el archivo junto con \"%2\" a otra carpeta, con los mismos nombres, y "
     "use la copia.",
     "Le fichier \"%1\" ne peut pas être lu tel quel : il a d'autres noms (c'est un lien physique vers un autre "
     "fichier), et \"%2\", à côté de lui, contient une écriture qui doit d'abord être terminée dans le fichier, "
     "ce qui le changerait aussi sous ses autres noms. Copiez le fichier avec \"%2\" dans un autre dossier, en "
     "gardant leurs noms, et utilisez la copie."},
    {"OUTROS_NOMES_PENDENTE_POR_LINK",
     "O arquivo \"%1\" não pode ser lido como está: tem outros nomes (é um link físico de outro arquivo), e "
     "\"%2\", ao seu lado, é um link simbólico para \"%3\", que guarda uma gravação que precisa antes ser "
     "concluída no arquivo, o que o mudaria também nos outros nomes. Copie o arquivo para outra pasta, com o "
     "mesmo nome, e \"%3\" para junto da cópia, com o nome \"%4\", e use a cópia.",
     "The file \"%1\" cannot be read as it lies: it has other names (it is a hard link of another file), and "
     "\"%2\" beside it is a symbolic link to \"%3\", which holds a write that must first be finished in the file, "
     "which would change it under its other names too. Copy the file into another folder, keeping its name, and "
     "\"%3\" beside the copy under the name \"%4\", and use the copy.",
     "El archivo \"%1\" no se puede leer tal como está: tiene otros nombres (es un enlace físico de otro archivo), "
     "y \"%2\", a su lado, es un enlace simbólico a \"%3\", que guarda una escritura que antes debe concluirse en "
     "el archivo, lo que lo cambiaría también en sus otros nombres. Copie el archivo a otra carpeta, con el mismo "
     "nombre, y \"%3\" junto a la copia, con el nombre \"%4\", y use la copia.",
     "Le fichier \"%1\" ne peut pas être lu tel quel : il a d'autres noms (c'est un lien physique vers un autre "
     "fichier), et \"%2\", à côté de lui, est un lien symbolique vers \"%3\", qui contient une écriture qui doit "
     "d'abord être terminée dans le fichier, ce qui le changerait aussi sous ses autres noms. Copiez le fichier "
     "dans un autre dossier, en gardant son nom, et \"%3\" à côté de la copie, sous le nom \"%4\", et utilisez la "
     "copie."},
    {"OUTROS_NOMES_GRAVACAO_PENDENTE_POR_LINK",
     "O arquivo \"%1\" não pode ser gravado, pois tem outros nomes (é um link físico de outro arquivo), que "
     "mudariam com ele, e \"%2\", ao seu lado, é um link simbólico para \"%3\", que guarda uma gravação que "
     "precisa antes ser concluída no arquivo. Copie o arquivo para outra pasta, com o mesmo nome, e \"%3\" para "
     "junto da cópia, com o nome \"%4\", e use a cópia.",
     "The file \"%1\" cannot be written: it has other names (it is a hard link of another file), which would "
     "change with it, and \"%2\" beside it is a symbolic link to \"%3\", which holds a write that must first be "
     "finished in the file. Copy the file into another folder, keeping its name, and \"%3\" beside the copy under "
     "the name \"%4\", and use the copy.",
     "El archivo \"%1\" no se puede escribir, pues tiene otros nombres (es un enlace físico de otro archivo), que "
     "cambiarían con él, y \"%2\", a su lado, es un enlace simbólico a \"%3\", que guarda una escritura que antes "
     "debe concluirse en el archivo. Copie el archivo a otra carpeta, con el mismo nombre, y \"%3\" junto a la "
     "copia, con el nombre \"%4\", y use la copia.",
     "Le fichier \"%1\" ne peut pas être écrit : il a d'autres noms (c'est un lien physique vers un autre "
     "fichier), qui changeraient avec lui, et \"%2\", à côté de lui, est un lien symbolique vers \"%3\", qui "
     "contient une écriture qui doit d'abord être terminée dans le fichier. Copiez le fichier dans un autre "
     "dossier, en gardant son nom, et \"%3\" à côté de la copie, sous le nom \"%4\", et utilisez la copie."},
    {"GRAVACAO_INTERROMPIDA_MIDIA",
     "A última gravação do arquivo \"%1\" foi interrompida e precisa ser concluída no arquivo, mas o sistema de "
     "arquivos onde ele está foi montado somente para leitura: ninguém pode gravá-lo ali. Copie o arquivo junto "
     "com \"%2\" para uma pasta onde se possa gravar, com os mesmos nomes, e use a cópia.",
     "The last write of the file \"%1\" was cut short and must be finished in the file, but the file system that "
     "holds it is mounted read-only: no one can write to it there. Copy the file together with \"%2\" into a "
     "folder that can be written, keeping their names, and use the copy.",
     "La última escritura del archivo \"%1\" fue interrumpida y debe concluirse en el archivo, pero el sistema "
     "de archivos donde está fue montado solo para lectura: nadie puede escribir en él allí. Copie el archivo "
     "junto con \"%2\" a una carpeta donde se pueda escribir, con los mismos nombres, y use la copia.",
     "La dernière écriture du fichier \"%1\" a été interrompue et doit être terminée dans le fichier, mais le "
     "système de fichiers qui le contient est monté en lecture seule : personne ne peut y écrire. Copiez le "
     "fichier avec \"%2\" dans un dossier où l'on peut écrire, en gardant leurs noms, et utilisez la copie."},
    {"BANCO_DO_PROGRAMA", "é o banco de dados de receitas deste programa", "is this program's preset database",
     "es la base de datos de recetas de este programa", "est la base de données de recettes de ce programme"},
    {"CODIGO_DESCONHECIDO", "O motor de banco de dados não pôde usar o arquivo \"%1\" (código %2).",
     "The database engine could not use the file \"%1\" (code %2).",
     "El motor de base de datos no pudo usar el archivo \"%1\" (código %2).",
     "Le moteur de base de données n'a pas pu utiliser le fichier \"%1\" (code %2)."},
};

// What the file layer refused a name for, in words that follow the name.
const struct {
  ConfinedVfs::Refusal motivo;
  const char* chave;
} kOQueE[] = {
    {ConfinedVfs::Refusal::SymbolicLink, "E_LINK"},
    {ConfinedVfs::Refusal::NamedPipe, "E_PIPE"},
    {ConfinedVfs::Refusal::Folder, "E_PASTA"},
    {ConfinedVfs::Refusal::NotARegularFile, "NAO_E_COMUM"},
    {ConfinedVfs::Refusal::OtherNames, "OUTROS_NOMES"},
    {ConfinedVfs::Refusal::ProgramsOwn, "BANCO_DO_PROGRAMA"},
};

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
bool conferenciaDispensada = false;
// The schema has 109 objects (its tables, the triggers of the racks and the
// header's key). The catalogue is read under a bound of engine instructions
// that lets a few times as many be loaded (the engine spends about 7 on
// each) and no more.
constexpr std::int64_t kInstrucoesDoCatalogo = std::int64_t{20} * AberturaAlheia::kObjetosNoCatalogo;
// How long the opening waits for a lock that another program holds on the
// file: the file is only read then, and the technician may try again.
constexpr std::int64_t kEsperaAlheioMs = 2000;

// The engine's answers this unit tells apart: a hot journal that a
// connection for reading cannot roll back, a damaged file, and a file that
// is no database at all (the engine's own words for it are English).
constexpr int kJournalPendente = TvqSqliteCode::ReadOnly | (3 << 8);
constexpr int kCorrompido = 11;
constexpr int kNaoEBanco = 26;

// The engine's own reason of a failed statement: the detail's last line.
QString MotivoDoMotor(const TvqSqliteQuery& query) {
  const QString detalhe = query.GetLastErrorDetail().trimmed();
  return detalhe.isEmpty() ? query.GetLastError() : detalhe.section(QLatin1Char('\n'), -1).trimmed();
}

QString Traducao(int idioma, const char* chave) {
  return Language(kTextos, idioma).Lookup(QString::fromUtf8(chave));
}

// A name that the file layer refused, in the program's words naming the
// file `caminho` and, where the refused name is its journal, log or shared
// memory, that name too. The file itself at a name that is no regular file
// is told as the path check tells it.
Falha FalhaDaRecusa(const ConfinedVfs::Refused& recusa, const QString& caminho, int idioma, int codigo) {
  using ConfinedVfs::Refusal;
  const QString arquivo = QDir::toNativeSeparators(caminho);
  if (recusa.why == Refusal::OtherFile)
    return Falha{Falha::Tipo::GravacaoEmVarios, codigo, Traducao(idioma, "GRAVACAO_EM_VARIOS").arg(arquivo), {}};
  const char* oQueE = nullptr;
  for (const auto& [motivo, chave] : kOQueE) {
    if (motivo == recusa.why) oQueE = chave;
  }
  if (oQueE == nullptr) return {};
  // The layer opens the file itself with other names for reading only.
  if (!recusa.sideFile && recusa.why == Refusal::OtherNames)
    return Falha{Falha::Tipo::NaoProprio, codigo, Traducao(idioma, "OUTROS_NOMES_GRAVACAO").arg(arquivo), {}};
  const QString lado = QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(recusa.name)));
  // A copy of the file with its journal or log, each of one name, holds
  // what the two hold.
  if (recusa.sideFile && recusa.why == Refusal::OtherNames && SideFiles::IsJournalOrLog(lado))
    return Falha{Falha::Tipo::NaoProprio, codigo, Traducao(idioma, "AO_LADO_OUTROS_NOMES").arg(arquivo, lado), {}};
  const bool naoEArquivo = recusa.why == Refusal::Folder || recusa.why == Refusal::NamedPipe ||
                           recusa.why == Refusal::NotARegularFile;
  if (!recusa.sideFile && naoEArquivo)
    return Falha{Falha::Tipo::NaoEArquivo, codigo, Traducao(idioma, "NAO_E_ARQUIVO").arg(arquivo), {}};
  const QString texto =
      recusa.sideFile ? Traducao(idioma, "AO_LADO_NAO_PROPRIO").arg(arquivo, lado, Traducao(idioma, oQueE))
                      : Traducao(idioma, "NAO_PROPRIO").arg(arquivo, Traducao(idioma, oQueE));
  return Falha{Falha::Tipo::NaoProprio, codigo, texto, {}};
}

}  // namespace

Falha AberturaAlheia::RecusaDaCamada(const QString& caminho, int idioma, int codigo) {
  return FalhaDaRecusa(ConfinedVfs::TakeRefusal(), caminho, idioma, codigo);
}

AberturaAlheia::AberturaAlheia(TvqSqliteServer& servidor, const QString& caminho, int idioma)
    : servidor(servidor), caminho(caminho), idioma(idioma) {}

AberturaAlheia::~AberturaAlheia() {
  SoltaTransacao();
}

std::unique_ptr<TvqSqliteQuery> AberturaAlheia::TomaTransacao() {
  return std::move(transacao);
}

std::int64_t AberturaAlheia::DefinePrazoDoPasso(std::int64_t ms) {
  return std::exchange(msPorPasso, ms);
}

bool AberturaAlheia::DispensaConferencia(bool dispensa) {
  return std::exchange(conferenciaDispensada, dispensa);
}

QString AberturaAlheia::TextoAlemDosLimites(int idioma) {
  return Language(kTextos, idioma).Lookup(QStringLiteral("ARQUIVO_ALEM_DOS_LIMITES"));
}

std::optional<recipedb::LeituraSemTrava> AberturaAlheia::TomaLeituraSemTrava() {
  return std::exchange(semTrava, std::nullopt);
}

// Read as it lies, the file is checked under no lock: what the checks found
// of a file that changed under them, a sound one called damaged included,
// says nothing of it.
Falha AberturaAlheia::Abre(Uso uso) {
  Falha falha;
  const auto fim = recipedb::LeituraSemTrava::Repete([&] { falha = AbreUmaVez(uso); },
                                                     [&] { return semTrava && semTrava->Mudou(); });
  if (fim == recipedb::LeituraSemTrava::Fim::Mudou) falha = recipedb::LeituraSemTrava::MudouNaLeitura(caminho, idioma);
  if (falha) {
    servidor.Disconnect();
  } else {
    // A name refused on the way, that the engine went past, says nothing of
    // a later statement.
    ConfinedVfs::TakeRefusal();
    LimitaComandos();
  }
  return falha;
}

Falha AberturaAlheia::AbreUmaVez(Uso uso) {
  semTrava.reset();
  Falha falha = ConfereCaminho(uso);
  if (!falha) falha = ConectaParaLer();
  if (!falha) falha = uso == Uso::Gravacao ? ConectaParaGravar() : Confere();
  return falha;
}

// Asked without opening the path: a named pipe's open would wait for a
// writer.
Falha AberturaAlheia::ConfereCaminho(Uso uso) const {
  struct stat info {};
  if (stat(QFile::encodeName(caminho).constData(), &info) != 0)
    return Recusa(Falha::Tipo::Ausente, Traduz("ARQUIVO_AUSENTE").arg(QDir::toNativeSeparators(caminho)));
  ConfinedVfs::Refusal motivo = ConfinedVfs::Check(info);
  if (motivo == ConfinedVfs::Refusal::OtherNames && uso == Uso::Leitura) motivo = ConfinedVfs::Refusal::None;
  // A copy of the file alone would lose what is left beside it to finish.
  if (motivo == ConfinedVfs::Refusal::OtherNames) {
    if (const SideFiles::Left lado = SideFiles::LeftToFinish(caminho)) return DeixadoAoLado(lado, uso);
  }
  return FalhaDaRecusa({motivo, {}, false}, caminho, idioma, 0);
}

// Without a log beside it a file in write-ahead-log mode has nothing
// pending, and is read as it lies: a connection that reads it otherwise
// leaves an index and an empty log beside it. Where the engine could not
// read it for want of writing in its folder, a log that holds nothing is
// passed by the same way. A file with other names is read by
// ConectaOutrosNomes.
Falha AberturaAlheia::ConectaParaLer() {
  if (TemOutrosNomes()) return ConectaOutrosNomes();
  const QFileInfo log(SideFiles::LogOf(caminho));
  Falha falha = Conecta(EmModoWal() && !log.exists() ? Acesso::Imutavel : Acesso::Ler);
  if (falha.tipo == Falha::Tipo::GravacaoInterrompida && PodeGravar()) {
    // The engine rolls the journal back at the connection's first read.
    falha = Conecta(Acesso::Gravar);
    servidor.Disconnect();
    if (!falha) falha = Conecta(Acesso::Ler);
  }
  const int primario = TvqSqliteCode::primary(falha.codigo);
  if ((primario != TvqSqliteCode::ReadOnly && primario != TvqSqliteCode::CantOpen) || !EmModoWal()) return falha;
  if (log.exists() && log.size() > 0) {
    // A log or an index that the file layer refused is no folder's fault.
    if (falha.tipo == Falha::Tipo::NaoProprio) return falha;
    return Recusa(Falha::Tipo::LogPendente,
                  Traduz("WAL_PENDENTE_SEM_PASTA")
                      .arg(QDir::toNativeSeparators(log.absoluteFilePath()),
                           QDir::toNativeSeparators(log.absolutePath())),
                  falha.codigo);
  }
  return Conecta(Acesso::Imutavel);
}

// What is left beside a file with other names is not finished: that would
// change the file under its other names too. With nothing left, it is read
// as it lies where a log lies beside it (the engine takes such a file as in
// log mode, whatever its header says, and would make an index beside it) or
// its header says log mode; otherwise for reading alone. Neither writes
// nor makes anything beside it.
Falha AberturaAlheia::ConectaOutrosNomes() {
  if (const SideFiles::Left lado = SideFiles::LeftToFinish(caminho)) return DeixadoAoLado(lado, Uso::Leitura);
  return Conecta(EmModoWal() || !SideFiles::Absent(SideFiles::LogOf(caminho)) ? Acesso::Imutavel : Acesso::Ler);
}

Falha AberturaAlheia::Confere() {
  Falha falha = ConfereCodificacao();
  if (!falha) falha = ConfereCatalogo();
  if (!falha) falha = ConfereEstrutura();
  return falha;
}

Falha AberturaAlheia::ConfereCodificacao() {
  TvqSqliteQuery query(&servidor);
  if (!query.Exec(QStringLiteral("pragma encoding"))) return FalhaDoComando(query);
  const QString codificacao = query.FieldAsString(QStringLiteral("encoding"));
  if (codificacao == QStringLiteral("UTF-8")) return {};
  return Recusa(Falha::Tipo::OutraCodificacao, Traduz("OUTRA_CODIFICACAO").arg(codificacao));
}

// The statements are read as the engine reads them: a statement stored as
// a blob is text to it. The header table must be among the objects: every
// step on a recipe file begins with it.
Falha AberturaAlheia::ConfereCatalogo() {
  static const QString kCabecalho = QStringLiteral("receitas");
  TvqSqliteQuery query(&servidor);
  if (!query.Exec(QStringLiteral("select type, name, cast(sql as text) as sql from sqlite_master")))
    return FalhaDoComando(query);
  bool temCabecalho = false;
  for (int objetos = 1; !query.Eof(); ++objetos) {
    if (objetos > kObjetosNoCatalogo) return Recusa(Falha::Tipo::Danificado, TextoAlemDosLimites(idioma));
    const recipedb::Excesso excesso =
        conferenciaDispensada ? recipedb::Excesso{}
                              : recipedb::ConfereObjeto(query.FieldAsString(QStringLiteral("name")),
                                                        query.FieldAsString(QStringLiteral("sql")));
    if (excesso) {
      const QStringList& a = excesso.argumentos;
      const QString texto = Traduz(excesso.chave);
      return Recusa(Falha::Tipo::CatalogoAlheio, a.size() == 1 ? texto.arg(a[0]) : texto.arg(a.value(0), a.value(1)));
    }
    const std::string nome = query.FieldAsString(QStringLiteral("name")).toStdString();
    if (query.FieldAsString(QStringLiteral("type")) == QStringLiteral("table") &&
        recipedb::SameSqlName(nome, kCabecalho.toStdString()))
      temCabecalho = true;
    if (!query.Next()) return FalhaDoComando(query);
  }
  if (!temCabecalho && !conferenciaDispensada)
    return Recusa(Falha::Tipo::SemCabecalho, Traduz("SEM_CABECALHO").arg(kCabecalho));
  return {};
}

// Linear in the file's size. The technician reads the program's word; the
// engine's first finding (past the line that names the database) goes to
// the error report.
Falha AberturaAlheia::ConfereEstrutura() {
  if (conferenciaDispensada) return {};
  LimitaComandos();
  TvqSqliteQuery query(&servidor);
  if (!query.Exec(QStringLiteral("pragma quick_check"))) return FalhaDoComando(query);
  const QString achado = query.FieldAsString(QStringLiteral("quick_check"));
  if (achado == QStringLiteral("ok")) return {};
  QString primeiro = achado;
  for (const QString& linha : achado.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    if (linha.startsWith(QStringLiteral("***"))) continue;
    primeiro = linha;
    break;
  }
  Falha falha = Recusa(Falha::Tipo::Danificado, Traduz("ESTRUTURA_DANIFICADA"), kCorrompido);
  falha.detalhe = primeiro;
  return falha;
}

// The file read before may have been replaced since (a sync client, a
// second export): what is written is the file this connection checked, and
// as it checked it. Its write lock is taken first (a lock another program
// holds is waited for as at the connection) and held by the transaction
// that the writer goes on in: another writer cannot change it between the
// checks and the writes. A file it refuses keeps every byte: its close
// writes no pending log back, and a log that only this connection made
// (its shared memory refused) goes with it.
Falha AberturaAlheia::ConectaParaGravar() {
  const QString log = SideFiles::LogOf(caminho);
  const bool semLog = SideFiles::Absent(log);
  Falha falha = Conecta(Acesso::Gravar);
  if (!falha) {
    transacao = std::make_unique<TvqSqliteQuery>(&servidor);
    if (!transacao->BeginTransaction()) falha = FalhaDoComando(*transacao);
  }
  if (!falha) falha = Confere();
  if (falha) {
    SoltaTransacao();
    servidor.DeixaLogAoFechar();
    servidor.Disconnect();
    if (semLog) SideFiles::RemoveEmptyLog(log);
  }
  return falha;
}

// The isolation comes before anything loads the schema, and the header is
// read under the catalogue's bounds: a lock held by another shows here. The
// engine reaches no file but this one and its own journal, log and shared
// memory, whatever a journal beside it names, and no open of it waits.
Falha AberturaAlheia::Conecta(Acesso acesso) {
  SoltaTransacao();
  semTrava.reset();
  servidor.Disconnect();
  if (Falha falha = ConfereCaminho(acesso == Acesso::Gravar ? Uso::Gravacao : Uso::Leitura)) return falha;
  // What the layer refused before says nothing of this connection.
  ConfinedVfs::TakeRefusal();
  if (acesso == Acesso::Imutavel) semTrava.emplace(caminho);
  if (!servidor.OpenConfined(caminho, acesso != Acesso::Gravar, acesso == Acesso::Imutavel))
    return SemConexao(servidor.GetLastError().section(QLatin1Char('\n'), 1), servidor.GetLastErrorCode());
  if (!servidor.Isola()) {
    const Falha falha = SemConexao(servidor.GetLastError());
    servidor.Disconnect();
    return falha;
  }
  servidor.LimitaTamanho(kBytesPorValor);
  servidor.LimitaPadroes(kBytesPorPadrao);
  servidor.LimitaPassos(kInstrucoesDoCatalogo);
  servidor.LimitaEspera(kEsperaAlheioMs);
  Falha falha;
  {
    TvqSqliteQuery query(&servidor);
    if (!query.Exec(QStringLiteral("pragma schema_version"))) falha = FalhaDoComando(query);
  }
  if (falha) servidor.Disconnect();
  return falha;
}

// The checks wrote nothing: a transaction that no writer took ends as it
// began.
void AberturaAlheia::SoltaTransacao() {
  if (transacao) transacao->Rollback();
  transacao.reset();
}

void AberturaAlheia::LimitaComandos() {
  servidor.LimitaEspera(TvqSqliteServer::kEsperaPadraoMs);
  servidor.LimitaPassos(kInstrucoesPorPasso);
  servidor.LimitaTempoDoPasso(msPorPasso);
}

bool AberturaAlheia::EmModoWal() const {
  return SideFiles::InLogMode(caminho);
}

bool AberturaAlheia::TemOutrosNomes() const {
  struct stat info {};
  return stat(QFile::encodeName(caminho).constData(), &info) == 0 &&
         ConfinedVfs::Check(info) == ConfinedVfs::Refusal::OtherNames;
}

// The rollback writes the file and deletes the journal beside it.
bool AberturaAlheia::PodeGravar() const {
  const int fd = open(QFile::encodeName(caminho).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  close(fd);
  return recipedb::PastaAceitaArquivos(QFileInfo(caminho));
}

// A refusal of the file layer names the file and what it is; an engine that
// answered no code could not take the connection's isolation.
Falha AberturaAlheia::SemConexao(const QString& motivo, int codigo) const {
  if (Falha recusa = RecusaDaCamada(caminho, idioma, codigo)) return recusa;
  if (codigo == 0) return Recusa(Falha::Tipo::SemConexao, recipedb::TextoSemConexao(idioma, motivo, caminho));
  return FalhaDoCodigo(codigo, motivo);
}

// A full disk is said as a write into the file says it; any other code by
// its number.
Falha AberturaAlheia::FalhaDoCodigo(int codigo, const QString& motivo) const {
  if (recipedb::DiscoCheio(codigo))
    return Recusa(Falha::Tipo::DiscoCheio, recipedb::TextoDiscoCheio(idioma, caminho), codigo);
  Falha falha = Recusa(Falha::Tipo::CodigoDesconhecido,
                       Traduz("CODIGO_DESCONHECIDO").arg(QDir::toNativeSeparators(caminho)).arg(codigo), codigo);
  falha.detalhe = motivo;
  return falha;
}

// A name that the file layer refused is said as such, whatever the engine
// made of it; a lock of another program is said as for the program's own
// database, a statement that a bound stopped blames the file, a file that
// is no database, a damaged one and one this user may only read are said
// so, and any other code by its number, the engine's words going to the
// error report. The kinds come of the engine's codes: a LIKE or GLOB
// pattern, whose bound the engine tells only in words, never runs on such
// a connection (its functions answer an error, see TvqSqliteServer::Isola).
Falha AberturaAlheia::FalhaDoComando(const TvqSqliteQuery& query) const {
  const int codigo = query.GetLastErrorCode();
  if (Falha recusa = RecusaDaCamada(caminho, idioma, codigo)) return recusa;
  const int primario = TvqSqliteCode::primary(codigo);
  if (primario == TvqSqliteCode::Busy || primario == TvqSqliteCode::Locked)
    return Recusa(Falha::Tipo::EmUso, recipedb::TextoBloqueado(idioma, caminho), codigo);
  if (codigo == kJournalPendente) return JournalPendente(codigo);
  if (primario == TvqSqliteCode::Interrupt || primario == TvqSqliteCode::TooBig)
    return Recusa(Falha::Tipo::Danificado, TextoAlemDosLimites(idioma), codigo);
  if (primario == kNaoEBanco) return Recusa(Falha::Tipo::Ilegivel, Traduz("NAO_E_BANCO"), codigo);
  if (primario == TvqSqliteCode::ReadOnly)
    return Recusa(Falha::Tipo::SomenteLeitura,
                  recipedb::TextoGravacaoRecusada(idioma, caminho, servidor.SomenteLeitura()), codigo);
  if (primario != kCorrompido) return FalhaDoCodigo(codigo, MotivoDoMotor(query));
  Falha falha = Recusa(Falha::Tipo::Danificado, Traduz("ESTRUTURA_DANIFICADA"), codigo);
  falha.detalhe = MotivoDoMotor(query);
  return falha;
}

// A hot journal that the connection for reading met. Rolled back, it would
// change a file with other names under them too; on a file system mounted
// read-only no user can roll it back. Either way a copy of the file with
// its journal can be read.
Falha AberturaAlheia::JournalPendente(int codigo) const {
  const QString arquivo = QDir::toNativeSeparators(caminho);
  const QString nome = SideFiles::JournalOf(caminho);
  const QString journal = QDir::toNativeSeparators(nome);
  if (TemOutrosNomes())
    return DeixadoAoLado({nome, ConfinedVfs::Refusal::None, {}, SideFiles::SuperJournal(nome)}, Uso::Leitura, codigo);
  if (recipedb::SondaEmUso().sistemaSomenteLeitura(QFileInfo(caminho).absoluteFilePath()))
    return Recusa(Falha::Tipo::GravacaoInterrompida, Traduz("GRAVACAO_INTERROMPIDA_MIDIA").arg(arquivo, journal),
                  codigo);
  return Recusa(Falha::Tipo::GravacaoInterrompida, Traduz("GRAVACAO_INTERROMPIDA").arg(arquivo), codigo);
}

// What is left beside a file with other names, said for reading it or for
// writing it. A journal that names a super-journal is said as for a file of
// one name: a copy of the file with it is refused so too. A log reached
// through a symbolic link is said with the copy that keeps its commits: the
// file with the log the link leads to under the log's name beside it. A
// name that is no file of its own is said as such to a reader; a writer is
// told to copy the file, which then has nothing beside it. Anything else
// left to finish is said with the copy of the file with it.
Falha AberturaAlheia::DeixadoAoLado(const SideFiles::Left& lado, Uso uso, int codigo) const {
  const QString arquivo = QDir::toNativeSeparators(caminho);
  const QString nome = QDir::toNativeSeparators(lado.name);
  const bool leitura = uso == Uso::Leitura;
  if (!lado.superJournal.isEmpty())
    return Recusa(Falha::Tipo::GravacaoEmVarios, Traduz("GRAVACAO_EM_VARIOS").arg(arquivo), codigo);
  if (!lado.leadsTo.isEmpty())
    return Recusa(Falha::Tipo::NaoProprio,
                  Traduz(leitura ? "OUTROS_NOMES_PENDENTE_POR_LINK" : "OUTROS_NOMES_GRAVACAO_PENDENTE_POR_LINK")
                      .arg(arquivo, nome, QDir::toNativeSeparators(lado.leadsTo), QFileInfo(lado.name).fileName()),
                  codigo);
  if (lado.refusal != ConfinedVfs::Refusal::None)
    return FalhaDaRecusa(leitura ? ConfinedVfs::Refused{lado.refusal, QFile::encodeName(lado.name).toStdString(), true}
                                 : ConfinedVfs::Refused{ConfinedVfs::Refusal::OtherNames, {}, false},
                         caminho, idioma, codigo);
  return Recusa(Falha::Tipo::NaoProprio,
                Traduz(leitura ? "OUTROS_NOMES_PENDENTE" : "OUTROS_NOMES_GRAVACAO_PENDENTE").arg(arquivo, nome),
                codigo);
}

Falha AberturaAlheia::Recusa(Falha::Tipo tipo, const QString& texto, int codigo) const {
  return Falha{tipo, codigo, texto, {}};
}

QString AberturaAlheia::Traduz(const char* chave) const {
  return Traducao(idioma, chave);
}
