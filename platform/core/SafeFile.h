// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <chrono>

// A small file in a folder where someone else may have put something in its place: only a regular file is ever
// read or replaced, a link is never followed, and nothing blocks (a FIFO, a device). One implementation per
// platform.
namespace SafeFile {

// Why an operation failed. Where the system refused, its own code is kept (errno; GetLastError() on Windows), so
// that what is logged says why in the system's words.
struct Error
{
    enum Kind {
        None,
        Busy, // another holder has the lock: trying again later may succeed
        NotRegularFile, // a link, a FIFO, a device or a folder is there
        TooLarge, // a regular file, larger than allowed
        Changed, // the file grew or was swapped for another while it was read
        System, // the system refused: systemCode says why
    };

    Kind kind = None;
    int systemCode = 0;

    // "Permission denied (system code 13)", and the like: for a log, never for the window.
    QString toString() const;
};

enum class Status {
    Read, // the bytes are the whole file
    Missing, // there is nothing of that name
    Unreadable, // there is something of that name, but no regular file of at most maxBytes that could be read
};

struct Contents
{
    Status status = Status::Missing;
    QByteArray bytes;
    Error error; // why it is unreadable
};

// The whole of path, if it is a regular file of at most maxBytes; a larger file is unreadable, never cut short.
Contents read(const QString &path, qsizetype maxBytes);

// Puts a regular file holding bytes at path in one step: written in full to a new temporary file beside it (named
// as SafeFileNames says), then renamed over whatever is at path, which is replaced and never written through. On
// failure (false, and why in error if given) path is as it was. A regular file at path keeps, on POSIX, its
// permission bits (not its owner, group or extended attributes), the temporary being the user's alone until it
// takes them; on Windows its access list, where the file system keeps one, and its attributes (hidden, system,
// archive, not indexed).
bool replace(const QString &path, QByteArrayView bytes, Error *error = nullptr);

// Removes the temporary files that replace() left beside path when it was killed: regular files of the user
// running the program, named as only replace() names them, older than maxAge. Nothing else is touched. The age is
// taken from the system's clock, which wrote the files' times, and not from the game's clock (TimerDriver),
// whose virtual time no file on disk carries.
void removeStaleTemporaries(const QString &path, std::chrono::seconds maxAge);

// An exclusive lock on the file at path (created if need be, never through a link), held from construction
// until destruction, or not at all: it is tried once and never waited for. The system drops it when the process
// ends, however it ends, so a killed program never leaves it behind. A lock file the user may only read locks as
// well as the user's own.
class Lock
{
public:
    explicit Lock(const QString &path);
    ~Lock();
    Lock(const Lock &) = delete;
    Lock &operator=(const Lock &) = delete;

    bool isHeld() const { return m_handle != -1; }
    Error error() const { return m_error; } // why it is not held
    bool isBusy() const { return m_error.kind == Error::Busy; } // another holder has it: worth trying again

private:
    qintptr m_handle = -1; // the open lock file: a descriptor, or a handle where the system has those
    Error m_error;
};

// Whether folder is a folder that only the user running the program can change: owned by that user (root, when
// root runs it) and writable neither by its group nor by others.
bool isOwnFolder(const QString &folder);

// The system's own words for one of its codes (errno; GetLastError() on Windows).
QString systemMessage(int code);

} // namespace SafeFile
