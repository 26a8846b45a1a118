#pragma once
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "components/TvqSqliteQuery.h"
#include "recipedb/Falha.h"
#include "recipedb/LeituraSemTrava.h"
#include "recipedb/Receita.h"
#include "recipedb/RegistroDeEscritas.h"
#include "recipedb/Tabelas2a61.h"
#include "recipedb/Tabelas62a118.h"
#include "recipedb/TableDescription.h"
#include "recipedb/VersoesDoArquivo.h"

class Language;
class TvqCreateSql;
namespace ConfinedVfs {
class KeepOut;
}
class TvqSqliteServer;

// One recipe database file: the program's own database or a `*.rec` file. Opens
// the file (creating it with the whole schema), keeps the header table, and saves,
// loads and deletes recipes. Every operation answers a success flag (or a number,
// -1 on error) and keeps the last error as a text and a detail.
class ClManipulaDadosRec {
 public:
  // Loads the SQLite engine now (`motor`, the system's by default): raises
  // TvqSqliteError when it cannot. The file is not opened yet.
  ClManipulaDadosRec(const QString& pasta, const QString& nomeArquivo, const QString& motor = {});
  ~ClManipulaDadosRec();
  ClManipulaDadosRec(const ClManipulaDadosRec&) = delete;
  ClManipulaDadosRec& operator=(const ClManipulaDadosRec&) = delete;

  // Opens the file, or creates it with the full schema when it does not exist;
  // an existing file without any table (a creation cut short, an empty file)
  // gets the schema as a new one does. False when the file cannot be opened,
  // created or read, with the error kept (not shown). It is the program's
  // own database: while it is open, a file from elsewhere that is this file,
  // or a journal, log or shared memory of one that is, is refused.
  bool AbreBanco();
  // Opens an existing file as it is, never creating or completing a schema:
  // for a file that another program or user handed over, which must already
  // be a recipe file (see AberturaAlheia, which says in what order it is
  // checked). False, with the refusal kept as UltimaFalha and its text as
  // the error, before any row is read. The file is read through a
  // connection that cannot write it, so that reading or refusing it
  // changes nothing of it (a pending write-ahead log stays pending);
  // `gravar` then opens it for writing and checks it on that connection,
  // the one that writes, inside the transaction that holds its write lock:
  // the first transaction of this object (EmUmaTransacao, a save) goes on
  // in it, and no other writer changes the file between its checks and the
  // writes. Every step of a statement on it is bounded; a statement that a
  // bound stops keeps an error that says the file is at fault.
  bool AbreExistente(bool gravar = false);
  // Stops the statement that runs on the file (AbreExistente's checks
  // included), from another thread, at the engine's next turn: it fails as
  // interrupted. One asked between two statements is lost: ask again until
  // the work ends. False when nothing is open.
  bool Interrompe();
  // The switches of AberturaAlheia of the same names, for tests.
  static std::int64_t DefinePrazoDoPasso(std::int64_t ms);
  static bool DispensaConferencia(bool dispensa);
  // Creates the file at `caminho` and its schema in one transaction and leaves
  // it open. A new file appears under its name only complete: it is built
  // beside it as `caminho` + ".novo" while the lock file `caminho` + ".lock"
  // keeps another program from building it too, then renamed into place;
  // whatever a creation cut short left under the temporary name is removed.
  // On an existing file the schema is created in place, and the file stays
  // when that fails.
  bool CriaBanco(const QString& caminho);

  // Begins a new file at `caminho` in memory, with the schema, and leaves it
  // open: the recipes saved into it stay there until GravaArquivoNovo puts
  // the file at `caminho`, whole. Nothing of it is ever seen under that name
  // before, and nothing is written to the folder until then: a program
  // killed on the way leaves nothing there. The folder is tried at once:
  // false, with the error kept, when no file could be made there.
  bool CriaArquivoNovo(const QString& caminho);
  // Writes the file that CriaArquivoNovo began at its path in one step, with
  // what its transactions committed (see platform::WriteNewFile). False,
  // with the error kept, when it cannot, or when a file of that name
  // appeared meanwhile (left as it is); nothing of it stays in the folder.
  bool GravaArquivoNovo();

  QString GetErro() const { return erro; }
  // Keeps `texto` as the error of a recipe that a caller refuses after its
  // load (not shown); false.
  bool RecusaReceita(const QString& texto);
  // Whether the last load failed because the table holds no row of the
  // recipe ("Preset ID 'n' not found").
  bool NaoEncontrada() const { return naoEncontrada; }
  QString GetErroDetalhe() const { return erroDetalhe; }
  // The engine's own reason of the last error: the detail's last line, or
  // the error itself when there is no detail.
  QString MotivoDoErro() const;
  // The last failure as a value: the opening's refusal, or a failed
  // statement (its text the engine's reason where the error only says
  // that a statement failed, else the error); an error kept otherwise
  // comes as Comando with the error as its text.
  recipedb::Falha UltimaFalha() const;
  // Shows the last error with its detail, then forgets the detail; while the
  // errors are kept quiet it only notes that one would have been shown.
  void MostraErro();
  // From CalaErros(true) to CalaErros(false) the errors are kept, not shown:
  // the caller says what went wrong in its own way. ErroCalado tells whether
  // one was kept so since the last CalaErros(true).
  void CalaErros(bool cala);
  bool ErroCalado() const { return erroCalado; }
  // From AdiaErros(true) to AdiaErros(false) an error that would be shown
  // is kept, in order, with its detail: work on a thread of its own shows
  // no window. AdiaErros(false) shows those kept when `mostra`, else drops
  // them.
  void AdiaErros(bool adia, bool mostra = true);
  // Each pause of a wait for another program's lock on the file, as
  // TvqSqliteServer::DefinePausaNaEspera says; answers the one before.
  using PausaNaEspera = std::function<bool(std::int64_t esperadoMs, int pausaMs)>;
  PausaNaEspera DefinePausaNaEspera(PausaNaEspera pausa);
  // After a load that answered not found for a recipe that the caller lists
  // (its header is there): keeps and shows that the table named in the
  // detail holds no row of it, naming the recipe. False.
  bool RecusaSemLinha();
  QString Arquivo() const { return arquivo; }
  bool Aberto() const;
  // Why this user cannot write to the open database, as far as the file
  // system tells: the file opened for reading only, or a folder where the
  // engine cannot make its journal; each names its owner and permissions.
  // Empty when nothing stops a write (or nothing is open).
  QString MotivoSemGravacao() const;
  // The start's word on such a database, naming it and the reason; empty
  // when it can be written.
  QString AvisoSemGravacao() const;

  // Header operations.
  // Inserts the header of a new recipe inside the caller's transaction: refuses a
  // name that exists (and then sets `nomeExistente`), gives the new recipe the
  // highest identifier plus 1, or the lowest free one above 0 when the highest
  // leaves no room for a 32-bit identifier above it. The identifier is free
  // in every recipe table of the file, not only in the header table: rows
  // that an older program left without their header are not the new
  // recipe's, and stay as they are. Every row that a load of an identifier
  // finds counts, whatever type the file stores its identifier as (a real
  // 5.0 under 5, in a column of text the text '5').
  bool InsereCabecalho(std::int32_t modelo, std::int32_t versao, std::int32_t tipo, std::int32_t& id,
                       const QString& nome, bool* nomeExistente = nullptr);
  // -1 when the lookup fails, 0 when no header has the name: neither tells
  // a failure from a header that holds that number. The program's own
  // steps ask ReceitaPorNome.
  std::int32_t GetIdPorNome(const QString& nome);
  std::int32_t GetModeloPorNome(const QString& nome);
  std::int32_t ExisteReceita(const QString& nome);
  // The header of the recipe of that name, whatever numbers it holds; none,
  // with why kept as the error (not shown), when no header has the name or
  // the lookup fails.
  std::optional<Receita> ReceitaPorNome(const QString& nome);

  // The listing of every header. AbreListaReceitas starts it (false, with its
  // error shown, when the headers cannot be read). Each ProximaReceita delivers
  // the next header and answers true; false when the listing is over: at its
  // end, or at an engine error while stepping to the next header, which is
  // then shown once and leaves ListaInterrompida true. A header whose columns
  // cannot be read (a model code that is no integer) is skipped and the
  // listing goes on; the skipped headers are shown together in one message
  // when the listing is over. Given `ilegivel`, such a header is delivered
  // instead, with only its identifier and name, and `ilegivel` holds why it
  // cannot be read (empty for a header read whole); only a header whose
  // identifier cannot be read is still skipped. On a closed database both
  // answer false without a word.
  bool AbreListaReceitas();
  bool ProximaReceita(Receita& receita, QString* ilegivel = nullptr);
  bool ListaInterrompida() const { return listaInterrompida; }

  // False with "Preset ID 'n' not found" in the error (not shown) when no
  // header has the identifier.
  bool GetReceitaPorId(std::int32_t id, Receita& receita);

  // Deletes the recipe's rows (a rack's sub-rows too, whatever triggers the
  // file holds) and its header in one transaction. A header whose model code
  // has no table takes its identifier's rows from every recipe table.
  bool ApagaReceita(std::int32_t id);

  // Runs `passos` (saves and deletes of this object) in one transaction: their
  // changes are committed together when it answers true, and all undone when it
  // answers false or one of them fails. A call inside another joins it.
  bool EmUmaTransacao(const std::function<bool()>& passos);
  // Inside EmUmaTransacao: runs `passos` as one step of it, whose changes
  // stay when it answers true and are undone alone when it answers false or
  // one of its saves or deletes fails; the transaction goes on. Outside, as
  // EmUmaTransacao.
  bool EmUmPasso(const std::function<bool()>& passos);
  // Whether the transaction of EmUmaTransacao is still open: a failure the
  // engine answers by undoing the whole transaction ends it.
  bool TransacaoAberta() const;
  // Whether the last commit of this object ended with the file's name no
  // longer leading to the file it wrote: moved, deleted or replaced between
  // the check before the commit and the commit's end, which nothing can
  // stop another program from doing. What it committed went into that
  // file, not into the one of the name; the failure is kept (not shown).
  // False again from the next transaction's begin.
  bool GravouForaDoNome() const { return foraDoNome; }
  // Where the last commit of this object to a file from elsewhere lies
  // (SideFiles::LogOf): Vazio where it is in the file; otherwise it lies
  // only in the file's write-ahead log, and why: another program's read kept
  // it from the file beyond the wait for a lock, or the person gave that
  // wait up (Lido); the disk lacks the room the file would grow by
  // (SemEspaco: the copy was not begun, or the disk filled on the way);
  // another failure (Falhou, its text in TextoDoLog). A copy or a move of
  // the file alone lacks it. Vazio again from the next transaction's begin.
  TvqSqliteQuery::FimDoLog LogRetido() const { return logRetido; }
  bool GravouSoNoLog() const { return logRetido != TvqSqliteQuery::FimDoLog::Vazio; }
  // The engine's error where the log was kept by a failure.
  QString TextoDoLog() const { return textoDoLog; }
  // A file from elsewhere opened to write: copies what its write-ahead log
  // holds into the file and empties the log, as after a commit (an open
  // transaction of the opening, which wrote nothing, ends first), and
  // answers as LogRetido does. Where the log is emptied, the file's close
  // takes it away; where it is not, the close leaves the log as it is, with
  // the file whole as it was: the engine's own copy at the close would not
  // ask the disk for room.
  TvqSqliteQuery::FimDoLog PassaLogAoArquivo();

  // Runs `leituras` (loads and lookups of this object) in one read
  // transaction of the file: each reads the contents as they were when it
  // began, whatever another program commits meanwhile (a commit to a file
  // with a rollback journal waits for its end; one to a file in
  // write-ahead-log mode goes into the log, unseen here). False, with the
  // error kept and shown, when the read cannot begin; otherwise what
  // `leituras` answers. Inside a transaction of this object, or another
  // such read, it only runs them. A file read as it lies holds off no
  // writer (see recipedb::LeituraSemTrava): where it is no longer the
  // version its connection opened, it is opened and checked anew and
  // `leituras` run again from the start, their errors kept unshown until a
  // read proves to be of one version; after the last try the read fails,
  // saying that the file changed while it was read.
  bool EmUmaLeitura(const std::function<bool()>& leituras);

  // For a reader that keeps what it read of each recipe while the recipe's
  // rows stay as they were: a mark of the file's contents, then the recipes
  // that this object's connection wrote since a mark (see RegistroDeEscritas).
  // None when no mark holds: no file is open, its version cannot be read,
  // or a transaction is open (its undoing would bring back rows that a
  // reader saw gone, or take away rows it saw written).
  using Marca = recipedb::RegistroDeEscritas::Marca;
  using Escritas = recipedb::RegistroDeEscritas::Escritas;
  std::optional<Marca> MarcaDoConteudo();
  // None when any recipe may have changed between the marks.
  std::optional<Escritas> EscritasEntre(const Marca& antes, const Marca& depois) const;

  // Save and load members of the described tables, one pair per table.
  NEXILO_TABELAS_2A61(NEXILO_DECLARA_MEMBROS)
  NEXILO_TABELAS_62A118(NEXILO_DECLARA_MEMBROS)
  NEXILO_MEMBROS_PROPRIOS_2A61
  NEXILO_MEMBROS_PROPRIOS_62A118

  // The engine behind every save and load member. A save writes one recipe in one
  // transaction: a new header and row for a non-empty name, or the replacement of
  // the row of `id` for an empty one. A new recipe whose model code is not one
  // of its table's is refused with its error shown: no header may name a table
  // that does not hold its row. A load fills the record's stored members; a
  // recipe without its row in the table loads as not found (false, "Preset ID
  // 'n' not found" kept, not shown), so that no record keeps another recipe's
  // values. A load ends its statement, so that no read lock stays on the file;
  // it answers in `cabecalhoLido` whether a header row was read.
  bool SaveTable(const recipedb::TableDescription& table, const QString& nome, std::int32_t id,
                 const void* rec);
  bool LoadTable(const recipedb::TableDescription& table, std::int32_t id, void* rec,
                 bool* cabecalhoLido = nullptr);

  // Pieces of the engine for the members written by hand. Statements run on the
  // main query without a transaction of their own; on a false answer the query
  // holds the error, which FailStatement (saves) or FailLoad (loads) takes.
  struct ExtraKey {
    const char* column;
    std::int32_t value;
  };
  bool InsertRow(const recipedb::TableDescription& table, std::int32_t id, const void* rec,
                 const ExtraKey* key = nullptr);
  bool SelectRow(const QString& table, std::int32_t id, const ExtraKey* key = nullptr);
  bool DeleteRow(const QString& table, std::int32_t id);
  // Reads the current row of the main query into the record's members (nothing
  // when there is no row). False, with the refusal kept, when a column holds
  // what its member cannot hold exactly (a number out of its range, a text
  // that is no integer, an empty text, a blob, NULL) or is missing; NULL and
  // a missing column read as 0 only where the updater adds the column to
  // older files.
  bool ReadColumns(const recipedb::TableDescription& table, void* rec);
  // The stored values that a member holds exactly: from `minimo` to `maximo`,
  // multiples of `passo` (a scaled column).
  struct Faixa {
    std::int64_t minimo;
    std::int64_t maximo;
    std::int64_t passo;
  };
  // Reads column `coluna` of table `tabela` from the main query's row into
  // `valor` under the rules of ReadColumns; `nuloVale0` lets NULL read as 0.
  bool LeInteiro(const char* tabela, const char* coluna, Faixa faixa, std::int32_t& valor,
                 bool nuloVale0 = false);
  // Proves the row just read the only one of its key (`id`, and `key` where
  // the select named one): false, with the refusal kept, when the key has a
  // second row, or with the engine's error when a step fails.
  bool UnicaLinha(const char* tabela, const ExtraKey* key = nullptr);
  // Keeps a refusal of the recipe being read: the message `chave` of the
  // object's table, naming the recipe (%1), the column (%2), the table (%3)
  // and the value (%4); FailLoad shows it. False.
  bool Recusa(const char* chave, const char* tabela, const char* coluna = nullptr, const QString& valor = {});
  // How many rows of the recipe `id` the table holds; false with the
  // query's error when it cannot be counted.
  bool ContaLinhas(const char* tabela, std::int32_t id, std::int64_t& contadas);
  // Sets the record's members of the table's columns to 0.
  void ClearColumns(const recipedb::TableDescription& table, void* rec);
  // Selects the row of `id` (and `key`) in the table and reads it into the
  // record: Ausente when the table has no such row, Falhou (the query holds
  // the error) when a statement or a column failed.
  enum class Leitura { Lida, Ausente, Falhou };
  Leitura ReadRow(const recipedb::TableDescription& table, std::int32_t id, void* rec,
                  const ExtraKey* key = nullptr);
  // The failure path of a load for what ReadRow answered: NotFound or FailLoad.
  bool FailRead(Leitura leitura, std::int32_t id);
  // Ends the read and keeps "Preset ID 'n' not found" (not shown); false.
  bool NotFound(std::int32_t id);
  // A new recipe's model code must be one of its table's; otherwise the error
  // is kept and shown, false.
  bool ModeloDaTabela(const recipedb::TableDescription& table, std::int32_t modelo);
  // A replace (empty name) must name a recipe: an identifier below 1 is
  // refused, its error kept and shown.
  bool ReceitaDaGravacao(const QString& nome, std::int32_t id);
  // Selects the header row of `id` and reads the type (and model) member from it
  // as the table describes; `lida` tells whether there was a header row to read.
  bool ReadHeader(const recipedb::TableDescription& table, std::int32_t id, void* rec, bool* lida = nullptr);
  // Keeps the main query's error, rolls back, shows it; false.
  bool FailStatement();
  // The checkpoint of a file from elsewhere (see LogRetido), noted for the
  // close; and the close's part of it: where this connection has not
  // emptied the log, the engine's close leaves it.
  TvqSqliteQuery::FimDoLog EsvaziaLog();
  void DeixaLogNaoEsvaziado();
  // The same with the error already kept (a header insert that failed).
  bool FailKept();
  // Inserts the header of a new recipe in the save's transaction. A refused
  // name only rolls back: its text is the caller's to show. Any other failure
  // takes the failure path, which shows it.
  bool InsereCabecalhoDaGravacao(std::int32_t modelo, std::int32_t versao, std::int32_t tipo,
                                 std::int32_t& id, const QString& nome);
  // Keeps the main query's error, shows it and ends the read; false.
  bool FailLoad();
  // Ends the main query's statement once its rows are read: a statement left
  // with a current row keeps a read lock on the file, and another connection
  // could not write to it meanwhile. Every load ends so.
  void EndRead();
  // Begins the save transaction; false (with the error kept) when it cannot.
  bool BeginSave();
  // Commits the save transaction; on failure takes the failure path.
  bool CommitSave();

 private:
  bool RunLookup(const QString& coluna, const QString& nome, std::int32_t& valor, bool& achou);
  // Deletes the main row of a rack whose sub-rows this delete removed.
  bool ApagaPrincipal(const QString& tabela, std::int32_t id);
  bool SoGatilhosDoEsquema(const QString& tabela);
  bool NextIdentifier(std::int32_t& id);
  // Reads column "maior" of the statement's one row as a whole number (0 for
  // anything else); `numero` tells whether it was NULL, or one stored as an
  // integer or a real (column "tipo" holds its type), not a text. False
  // with the error kept when the statement fails.
  bool LeMaior(const QString& comando, std::int64_t& maior, bool* numero = nullptr);
  bool IdentificadorLivre(std::int32_t& id);
  // Brings `idsDasTabelas` up to the file's contents; false with the error
  // kept when they cannot be read.
  bool LeIdsDasTabelas();
  void KeepQueryError(const TvqSqliteQuery& query);
  // Keeps `nova` as the failure of the error now kept.
  void GuardaFalha(const recipedb::Falha& nova);
  // The file as a path leads to it: its device, inode, size and time of
  // change; `lida` when there was one to ask.
  struct Identidade {
    bool lida = false;
    std::uint64_t dispositivo = 0;
    std::uint64_t inode = 0;
    std::int64_t tamanho = 0;
    std::int64_t segundos = 0;
    std::int64_t nanossegundos = 0;
    bool operator==(const Identidade&) const = default;
  };
  static Identidade IdentidadeDe(const QString& caminho);
  // Notes the file as an opening from elsewhere leaves it.
  void GuardaIdentidade();
  // The failure of a statement that a change of the file under the
  // connection explains, as the user reads it: a file moved, deleted or
  // replaced while it was written, or, on a file from elsewhere that is
  // only read, one cut short or rewritten by another program since it was
  // opened. None otherwise.
  std::optional<recipedb::Falha> FalhaDaMudanca(int codigo, const QString& detalhe) const;
  // Before the commit of a transaction on a file from elsewhere: whether
  // its name no longer leads to the file written (the engine asks so only
  // at the transaction's first write), with that failure kept.
  bool MudouDeLugar();
  // Whether the name of a file from elsewhere no longer leads to the file
  // that the connection has open, with that failure kept.
  bool ForaDoNome();
  // The read of EmUmaLeitura on its connection as it is, and on a file
  // read as it lies, as many as it takes to prove one version.
  bool LeUmaVez(const std::function<bool()>& leituras);
  bool LeSemTrava(const std::function<bool()>& leituras);
  // Opens the file from elsewhere again for reading, on a new connection.
  bool Reabre();
  // Ends the read transaction of EmUmaLeitura, unless a failure has
  // ended it already.
  void TerminaLeitura();
  // Keeps `dita` as the error and the last failure.
  void GuardaDita(const recipedb::Falha& dita);
  // The error of a failed statement as the user reads it: a write refused
  // or a lock held by another beyond the wait says so, naming the file;
  // any other failure keeps the query's text.
  QString TextoDaFalha(const TvqSqliteQuery& query) const;
  // The connection's error names the file and, where the engine does not,
  // why it could not be opened or created.
  bool KeepConnectionError(const QString& caminho);
  // The error of a new file that could not be written, and why.
  QString NaoCriado(const QString& caminho, const QString& motivo) const;
  // The program's word for a system error `codigo` (errno) of a file's
  // write; `textoQt` where it has none.
  QString MotivoDoSistema(int codigo, const QString& textoQt) const;
  bool ReadInteger(TvqSqliteQuery& query, const QString& coluna, std::int32_t& valor);
  bool FillReceita(TvqSqliteQuery& query, Receita& receita);
  bool RunSchema();
  bool CriaNovo(const QString& caminho);
  bool Conecta(const QString& caminho);
  // `principal`, when given, is the main query: one already in a
  // transaction on the new connection.
  void CriaConsultas(std::unique_ptr<TvqSqliteQuery> principal = nullptr);
  bool TemTabelas(bool& tem);
  bool ParadoPorLimite(const TvqSqliteQuery& query) const;
  bool FimDaLista(bool falhou);
  QString NomeDaReceita(std::int32_t id);
  bool LeChavesRepetidas(const char* tabela, const ExtraKey* key, std::vector<recipedb::VersoesDoArquivo::Chave>& chaves);
  QString Traduz(const char* chave) const;
  // The statement `comando` on the rows of `tabela` whose `coluna` holds
  // the value of key `chave` (its condition last), narrowed to the rows
  // that may hold it (" and rowid in (...)"): a statement per recipe would
  // otherwise read the whole table, whose indexes a file's schema does not
  // promise. As it is when the places are not known (it then reads the
  // table as before), for the first statement on the column (one read of
  // the table either way) and where an index of the file leads with it.
  QString SoNasLinhas(const QString& comando, const QString& tabela, const QString& coluna,
                      const QByteArray& chave);
  QString CondicaoDosLugares(const QString& tabela, const QString& coluna, const QByteArray& chave);
  // Outside a transaction, the statement narrowed to the places as last
  // read, without asking the file's version first: the versions then prove
  // them by the version that the statement's own read sees. Empty where
  // they are not read, or where a version read first is needed.
  QString SoNasLinhasLidas(const QString& comando, const QString& tabela, const QString& coluna,
                           const QByteArray& chave);
  bool LeLinhas(const QString& tabela, const QString& coluna, recipedb::LinhasPorChave& lidas);
  // Whether an index of the file finds the rows of a key of `coluna`.
  bool ChaveIndexada(const QString& tabela, const QString& coluna);

  std::unique_ptr<Language> idioma;
  std::unique_ptr<TvqCreateSql> sql;
  std::unique_ptr<TvqSqliteServer> servidor;
  std::unique_ptr<TvqSqliteQuery> consulta;
  std::unique_ptr<TvqSqliteQuery> consultaLista;
  // The version of the contents and the places of the rows, apart from the
  // main query's statement.
  std::unique_ptr<TvqSqliteQuery> consultaLinhas;
  // The path of the file that CriaArquivoNovo began, written only by
  // GravaArquivoNovo; empty when none is begun.
  QString arquivoNovo;
  bool primeiraLinhaLida = false;
  bool listaInterrompida = false;
  // Headers of the listing in progress that could not be read, and the error
  // of the first of them.
  int ilegiveis = 0;
  QString erroIlegivel;
  QString detalheIlegivel;
  // The recipe of the last row selected, and whether its load was refused
  // (the error is then the refusal, not the query's) until the read ends.
  std::int32_t idLido = 0;
  bool recusada = false;
  bool naoEncontrada = false;
  // The versions of the file's contents and what the object keeps of the
  // file between its statements, and the recipes that its connection wrote.
  recipedb::VersoesDoArquivo versoes;
  std::unique_ptr<recipedb::RegistroDeEscritas> registro;
  bool calado = false;
  bool erroCalado = false;
  // See AdiaErros: whether errors are kept, and those kept (error, detail).
  bool adiado = false;
  std::vector<std::pair<QString, QString>> adiados;
  // Inside EmUmaTransacao: the saves and deletes neither begin nor commit.
  bool emLote = false;
  // See GravouForaDoNome, LogRetido and TextoDoLog.
  bool foraDoNome = false;
  TvqSqliteQuery::FimDoLog logRetido = TvqSqliteQuery::FimDoLog::Vazio;
  QString textoDoLog;
  // Whether this connection emptied the file's log at its last try; none
  // before a try.
  std::optional<TvqSqliteQuery::FimDoLog> logDaConexao;
  // The file came from elsewhere (AbreExistente): its statements run bounded.
  bool alheio = false;
  // The file as that opening left it.
  Identidade identidade;
  // Where that opening reads the file as it lies, the version it opened.
  std::optional<recipedb::LeituraSemTrava> semTrava;
  // The program's own database (AbreBanco), which no file from elsewhere
  // reaches while this object has it open.
  std::unique_ptr<ConfinedVfs::KeepOut> doPrograma;
  // The last failure kept as a value, and the error it came with: it is
  // the last failure while that error is.
  recipedb::Falha falha;
  QString erroDaFalha;
  QString diretorio;
  QString erro;
  QString erroDetalhe;
  QString arquivo;
};
