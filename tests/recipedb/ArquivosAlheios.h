#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class PassoEmCurso;

// Recipe files as other programs, a cut power or a damaged disk leave them,
// made with the engine library itself.
namespace recipedb::test {

// Runs `comandos` in one transaction on the file in a process of its own,
// which ends inside the commit: with the journal written and synced, and
// the first `paginas` pages that the commit writes into the file written.
// True when it ended there, leaving the journal beside the file.
bool MorreNoCommit(const QString& caminho, const QStringList& comandos, int paginas = 1);

// The same, but the process ends inside the commit before the file's first
// page is written: the journal is written and synced, the file keeps every
// page as it was.
bool MorreAntesDasPaginas(const QString& caminho, const QStringList& comandos);

// Puts the file `origem` in write-ahead-log mode, runs `comandos` on it
// and, while their connection is still open (so that its close does not
// write the log back into the file and take it away), copies the file to
// `caminho` and its log beside the copy; true on success. The copy's log
// holds the commits of `comandos` that no checkpoint among them wrote into
// the file.
bool CopiaComLog(const QString& origem, const QString& caminho, const QStringList& comandos);

// The same copy at `caminho`, its log moved to `log` with a symbolic link to
// it in its place beside the copy, and the copy given the second name
// `caminho` + ".outro" (a hard link): a backup made by hard links whose log
// the engine reads through the link, and a copy of the file alone lacks.
// True on success.
bool ComOutroNomeELogPorLink(const QString& origem, const QString& caminho, const QString& log,
                             const QStringList& comandos);

// Makes the recipe file `caminho` one of pages of 512 bytes, so that its
// rows lie on many pages, in write-ahead-log mode with nothing beside it;
// true on success.
bool EmPaginasPequenasSemLog(const QString& caminho);
// A copy at `caminho` of such a file `modelo` and, where `outroNome`, its
// second name `caminho` + ".link": the two files that are read as they
// lie. Answers the name through which another program writes it (the
// other one where it has two, whose log the reader never sees); empty on
// a failure.
QString ParaLerComoEsta(const QString& modelo, const QString& caminho, bool outroNome);
struct LidoComoEsta {
  const char* nome;
  bool outroNome;
};
extern const LidoComoEsta kLidosComoEstao[2];

// What another program does to the rows of model code 2 of a recipe file,
// and what that adds to each setpoint.
struct EscritaAlheia {
  const char* nome;
  QStringList comandos;
  int soma;
};
extern const EscritaAlheia kEscritasAlheias[3];
extern const QString kSomaCem;

// What the program says of a file that changed under each of its reads, in
// each language, %1 the file.
extern const char* const kMudouNaLeitura[4];

// Another program, in a process of its own, that opens the file `caminho`,
// runs `comandos` in one transaction and closes it. As the file's last
// connection in write-ahead-log mode, its close writes its log into the
// file and takes the log away: true when all of that went so.
bool GravaEFecha(const QString& caminho, const QStringList& comandos);

// Another program, in a process of its own, that holds a read transaction
// on the file `caminho` from its construction, which ends once it holds
// it, until Solta; its connection stays open until the object goes. With
// `somenteLeitura` it opens the file to read only (a viewer, a backup
// agent, a user who may not write there): the engine's close of such a
// connection leaves a log as it is.
class LeitorAlheio {
 public:
  explicit LeitorAlheio(const QString& caminho, bool somenteLeitura = false);
  ~LeitorAlheio();
  LeitorAlheio(const LeitorAlheio&) = delete;
  LeitorAlheio& operator=(const LeitorAlheio&) = delete;
  // Whether it holds the read.
  bool Lendo() const { return lendo; }
  // Ends the read, keeping the connection: true once it ended.
  bool Solta();
  // Closes the connection and ends: true when all of that went well.
  bool Fecha();

 private:
  std::unique_ptr<PassoEmCurso> passo;
  bool lendo = false;
};

// Appends to the rollback journal of the file `caminho` the record that
// names a super-journal, `nome`, as the engine writes it for a transaction
// over several files; true on success.
bool NomeiaSuperJournal(const QString& caminho, const QByteArray& nome);

// Makes at `caminho` a file of the recipe schema whose texts are UTF-16
// (little-endian), holding the rows of the recipe file `origem`; true on
// success.
bool CriaUtf16(const QString& caminho, const QString& origem);

// The statements that make the catalogue entry of `tabela` name the b-tree
// of `outra`, whose pages are then used twice.
QStringList RaizDeOutra(const QString& tabela, const QString& outra);

// A path as it lies, never opened but for a regular file's bytes, a
// folder's names and a link's target: its kind and permissions, and what it
// holds.
struct Estado {
  bool existe = false;
  mode_t modo = 0;
  QByteArray conteudo;
  bool operator==(const Estado&) const = default;
};
Estado EstadoDe(const QString& caminho);
// Every name under `pasta`, in its sub-folders too, with its state.
std::map<QString, Estado> EstadoDaPasta(const QString& pasta);
// The names whose state differs between two states of a folder, one after
// the other; empty when none does.
std::string Diferentes(const std::map<QString, Estado>& antes, const std::map<QString, Estado>& depois);

// Runs `acao` in a process of its own, as an unprivileged user (user and
// group 65534, no other group) when this process is root, as this user
// otherwise; its answer. Nothing when the process failed to become that
// user, or did not end by itself well after it should: its open of one of
// the named pipes `pipes` is then ended as SemTravar ends one.
std::optional<QByteArray> ComoUsuarioComum(const std::function<QByteArray()>& acao, const QStringList& pipes);

// Runs `acao` on this thread while a guard watches the named pipes
// `pipes`: when the action has not ended long after it should, the guard
// opens each pipe for writing and closes it again, so that an open or a
// read blocked on it ends. Whether the action ended without the guard.
bool SemTravar(const std::function<void()>& acao, const QStringList& pipes);

}  // namespace recipedb::test
