#pragma once
#include <string>

// The engine's write-ahead log of a database file, read as the engine reads
// it when no connection holds the file: a header that names the page size
// and the salts of the log's present round, then frames, each the page
// number, the size of the database after it (for the last frame of a
// commit) and the page, valid while its salts are the header's and its
// checksum, carried on from the header's through every frame before, holds.
// The changes the log holds are the pages of its valid frames up to the
// last frame of a commit, each in its last such frame.
namespace WriteAheadLog {

// Whether the log at `log` proves, by its own bytes and those of the
// database file at `database`, to add nothing to that file: it is no larger
// than its header, the engine would take none of it (a header whose magic,
// page size or checksum fails), it holds no valid commit, or the database
// it leaves has the file's size and each of its changed pages equals the
// file's byte for byte. False whenever that is not proved: either is no
// regular file or cannot be read whole, the engine would refuse the header
// (another version), a page of the log differs from the file's or lies
// beyond it, the file's page size or size is not the log's. The log is
// opened only as a regular file at that very name; nothing is written.
bool AddsNothing(const std::string& database, const std::string& log);

}  // namespace WriteAheadLog
