#pragma once
#include <QString>

#include "components/ConfinedVfs.h"

// What the engine keeps beside a database file, read from the files as
// they lie, without a connection: the rollback journal ("-journal"), the
// write-ahead log ("-wal"), what each holds and whether a write is left in
// it to finish in the file. Nothing here writes but RemoveEmptyLog.
namespace SideFiles {

QString JournalOf(const QString& database);
QString LogOf(const QString& database);
// Whether `name` is named as some file's journal or log.
bool IsJournalOrLog(const QString& name);

// Nothing at all at `name`, not even a link that leads nowhere.
bool Absent(const QString& name);

// Whether the database file's header says write-ahead-log mode.
bool InLogMode(const QString& database);

// A journal whose first byte is not zero is one that the engine plays back
// before a read, unless a writer holds the file: a cut write, or one going
// on. One that cannot be read is taken as such.
bool JournalLeftToFinish(const QString& journal);
// The changes of a log are left to finish in the file unless the two files
// prove that it adds nothing (see WriteAheadLog::AddsNothing).
bool LogLeftToFinish(const QString& database, const QString& log);

// The super-journal that a journal names, as the engine reads the name from
// the journal's end before it plays the journal back (a transaction over
// several files); empty where it names none.
QString SuperJournal(const QString& journal);

// The file that the symbolic link `link` put as the log of the file
// `database` leads to, where that is a log whose changes are left to
// finish in the file: the engine reads the file through it. Empty
// otherwise.
QString LogThroughLink(const QString& database, const QString& link);

// What the engine would read beside a file before the file itself: its
// journal, then its log, whatever the file's header says of its mode. The
// first of them that is no regular file, with what it is; or the first that
// holds a write left to finish in the file; none otherwise. That one of
// them has other names is nothing here: they are only read.
struct Left {
  QString name;
  ConfinedVfs::Refusal refusal = ConfinedVfs::Refusal::None;
  // A log that is a symbolic link: see LogThroughLink.
  QString leadsTo{};
  // A journal left to finish: see SuperJournal.
  QString superJournal{};
  explicit operator bool() const { return !name.isEmpty(); }
};
Left LeftToFinish(const QString& database);

// A log that a connection made beside a file without one holds nothing
// yet: removed where it is a regular file of its one name, empty.
void RemoveEmptyLog(const QString& log);

}  // namespace SideFiles
