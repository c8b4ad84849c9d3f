// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/SafeFile.h"
#include "platform/core/SafeFileNames.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// POSIX: lstat before opening, so that no link, FIFO or device is ever opened, and O_NOFOLLOW | O_NONBLOCK with
// a check of the opened file against what lstat saw, so that one swapped in between is refused too.
namespace {

QByteArray nameOf(const QString &path)
{
    return QFile::encodeName(path);
}

// What the call that just failed left in errno.
SafeFile::Error systemError()
{
    return { SafeFile::Error::System, errno };
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Retries what a signal interrupted.
template <typename Call> auto uninterrupted(Call call)
{
    decltype(call()) result;
    do
        result = call();
    while (result < 0 && errno == EINTR);
    return result;
}

// A short write is a full disk or a size limit: the temporary is dropped.
bool writeAll(int fd, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = uninterrupted([&] { return ::write(fd, bytes.data() + done, size_t(bytes.size() - done)); });
        if (n == 0)
            errno = ENOSPC; // no room, and the system says no more
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Keeps why the operation failed where the caller asked for it, and answers false.
bool failed(SafeFile::Error *error, SafeFile::Error why)
{
    if (error)
        *error = why;
    return false;
}

} // namespace

SafeFile::Contents SafeFile::read(const QString &path, qsizetype maxBytes)
{
    const QByteArray name = nameOf(path);
    struct stat seen = {};
    if (::lstat(name.constData(), &seen) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return { Status::Missing, {}, {} };
        return { Status::Unreadable, {}, systemError() };
    }
    if (!S_ISREG(seen.st_mode))
        return { Status::Unreadable, {}, { Error::NotRegularFile } };
    if (seen.st_size > maxBytes)
        return { Status::Unreadable, {}, { Error::TooLarge } };
    const int fd
        = uninterrupted([&] { return ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC); });
    if (fd < 0)
        return { Status::Unreadable, {}, errno == ELOOP ? Error { Error::Changed } : systemError() };
    Contents contents { Status::Unreadable, {}, { Error::Changed } };
    struct stat opened = {};
    if (::fstat(fd, &opened) != 0) {
        contents.error = systemError();
    } else if (S_ISREG(opened.st_mode) && sameFile(seen, opened)) {
        // Room for one byte more than lstat saw shows a file that grew meanwhile, which is not read half.
        QByteArray bytes(qsizetype(seen.st_size) + 1, Qt::Uninitialized);
        qsizetype size = 0;
        ssize_t n = 0;
        while (size < bytes.size()
            && (n = uninterrupted([&] { return ::read(fd, bytes.data() + size, size_t(bytes.size() - size)); })) > 0)
            size += n;
        if (n < 0) {
            contents.error = systemError();
        } else if (size <= qsizetype(seen.st_size)) {
            bytes.truncate(size);
            contents = { Status::Read, bytes, {} };
        }
    }
    ::close(fd);
    return contents;
}

// The temporary is the user's alone while it is written (0600) when it replaces a file, and takes that file's
// mode just before the rename; a new file is made as the user's umask says.
bool SafeFile::replace(const QString &path, QByteArrayView bytes, Error *error)
{
    struct stat existing = {};
    const bool keepMode = ::lstat(nameOf(path).constData(), &existing) == 0 && S_ISREG(existing.st_mode);
    QByteArray temporary;
    int fd = -1;
    // O_EXCL: a name someone has put a link or a file at is never opened, another name is tried.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = nameOf(SafeFileNames::temporaryFor(path));
        fd = uninterrupted([&] {
            return ::open(
                temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, keepMode ? 0600 : 0666);
        });
        if (fd < 0 && errno != EEXIST)
            return failed(error, systemError());
    }
    if (fd < 0)
        return failed(error, systemError());
    Error why;
    if (!writeAll(fd, bytes) || (keepMode && ::fchmod(fd, existing.st_mode & 07777) != 0) || ::fsync(fd) != 0)
        why = systemError();
    if (::close(fd) != 0 && why.kind == Error::None)
        why = systemError();
    if (why.kind == Error::None && ::rename(temporary.constData(), nameOf(path).constData()) == 0)
        return true;
    if (why.kind == Error::None)
        why = systemError();
    ::unlink(temporary.constData());
    return failed(error, why);
}

void SafeFile::removeStaleTemporaries(const QString &path, std::chrono::seconds maxAge)
{
    const std::time_t oldest = std::time(nullptr) - std::time_t(maxAge.count());
    for (const QString &temporary : SafeFileNames::temporariesOf(path)) {
        const QByteArray name = nameOf(temporary);
        struct stat seen = {};
        if (::lstat(name.constData(), &seen) == 0 && S_ISREG(seen.st_mode) && seen.st_uid == ::geteuid()
            && seen.st_mtime < oldest)
            ::unlink(name.constData());
    }
}

SafeFile::Lock::Lock(const QString &path)
{
    const QByteArray name = nameOf(path);
    // flock needs no write right: a lock file left by another user, or made read-only, is opened for reading.
    int fd = uninterrupted(
        [&] { return ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644); });
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
        fd = uninterrupted([&] { return ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC); });
    if (fd < 0) {
        m_error = errno == ELOOP ? Error { Error::NotRegularFile } : systemError();
        return;
    }
    struct stat opened = {};
    if (::fstat(fd, &opened) != 0)
        m_error = systemError();
    else if (!S_ISREG(opened.st_mode))
        m_error = { Error::NotRegularFile };
    else if (uninterrupted([&] { return ::flock(fd, LOCK_EX | LOCK_NB); }) == 0)
        m_handle = fd;
    else
        m_error = errno == EWOULDBLOCK ? Error { Error::Busy } : systemError();
    if (!isHeld())
        ::close(fd);
}

SafeFile::Lock::~Lock()
{
    if (isHeld())
        ::close(int(m_handle)); // closing the last descriptor lets the lock go
}

bool SafeFile::isOwnFolder(const QString &folder)
{
    struct stat seen = {};
    return ::stat(nameOf(folder).constData(), &seen) == 0 && S_ISDIR(seen.st_mode) && seen.st_uid == ::geteuid()
        && (seen.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

QString SafeFile::systemMessage(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}
