// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SafeFile.h"
#include "platform/SafeFileNames.h"

#include <QDir>
#include <windows.h>

// Windows: every file is opened with FILE_FLAG_OPEN_REPARSE_POINT, so that a link (a symbolic link or a
// junction) is opened as itself and refused, never followed; only a file on disk (FILE_TYPE_DISK, not a
// folder) is read or replaced. Files are shared for reading, writing and deleting, so that a reader never keeps
// a writer from replacing the file.
namespace {

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::wstring nameOf(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// A handle that closes itself.
struct Handle
{
    explicit Handle(HANDLE handle)
        : value(handle)
    { }
    ~Handle()
    {
        if (isOpen())
            CloseHandle(value);
    }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    bool isOpen() const { return value != INVALID_HANDLE_VALUE; }

    HANDLE value;
};

// Whether the open handle is a regular file: on disk, neither a folder nor a link.
bool isRegularFile(HANDLE handle, BY_HANDLE_FILE_INFORMATION &info)
{
    return GetFileType(handle) == FILE_TYPE_DISK && GetFileInformationByHandle(handle, &info)
        && (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
}

bool writeAll(HANDLE handle, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        const DWORD chunk = DWORD(std::min<qsizetype>(bytes.size() - done, 1 << 20));
        if (!WriteFile(handle, bytes.data() + done, chunk, &written, nullptr) || written == 0)
            return false; // a full disk: the temporary is dropped
        done += written;
    }
    return true;
}

} // namespace

SafeFile::Contents SafeFile::read(const QString &path, qsizetype maxBytes)
{
    const Handle file(CreateFileW(nameOf(path).c_str(), GENERIC_READ, ShareAll, nullptr, OPEN_EXISTING,
        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file.isOpen()) {
        const DWORD error = GetLastError();
        const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        return { missing ? Status::Missing : Status::Unreadable, {} };
    }
    BY_HANDLE_FILE_INFORMATION info {};
    if (!isRegularFile(file.value, info))
        return { Status::Unreadable, {} };
    const qint64 size = (qint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    if (size > maxBytes)
        return { Status::Unreadable, {} };
    // Room for one byte more shows a file that grew meanwhile, which is not read half.
    QByteArray bytes(qsizetype(size) + 1, Qt::Uninitialized);
    qsizetype done = 0;
    DWORD n = 0;
    while (done < bytes.size() && ReadFile(file.value, bytes.data() + done, DWORD(bytes.size() - done), &n, nullptr)
        && n > 0)
        done += n;
    if (done > size)
        return { Status::Unreadable, {} };
    bytes.truncate(done);
    return { Status::Read, bytes };
}

bool SafeFile::replace(const QString &path, QByteArrayView bytes)
{
    std::wstring temporary;
    HANDLE created = INVALID_HANDLE_VALUE;
    // CREATE_NEW: a name someone has put something at is never opened, another name is tried.
    for (int attempt = 0; attempt < 100 && created == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = nameOf(SafeFileNames::temporaryFor(path));
        created = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (created == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            return false;
    }
    if (created == INVALID_HANDLE_VALUE)
        return false;
    bool written = writeAll(created, bytes) && FlushFileBuffers(created);
    written = CloseHandle(created) && written;
    // MoveFileEx replaces a file or a link itself, never what a link points at, and refuses a folder.
    if (written
        && MoveFileExW(temporary.c_str(), nameOf(path).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    DeleteFileW(temporary.c_str());
    return false;
}

void SafeFile::removeStaleTemporaries(const QString &path, std::chrono::seconds maxAge)
{
    FILETIME now {};
    GetSystemTimeAsFileTime(&now);
    const auto ticks = [](const FILETIME &time) { return (quint64(time.dwHighDateTime) << 32) | time.dwLowDateTime; };
    const quint64 oldest = ticks(now) - quint64(maxAge.count()) * 10'000'000; // FILETIME counts 100 ns
    for (const QString &temporary : SafeFileNames::temporariesOf(path)) {
        const std::wstring name = nameOf(temporary);
        WIN32_FILE_ATTRIBUTE_DATA seen {};
        if (GetFileAttributesExW(name.c_str(), GetFileExInfoStandard, &seen)
            && (seen.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0
            && ticks(seen.ftLastWriteTime) < oldest)
            DeleteFileW(name.c_str());
    }
}

SafeFile::Lock::Lock(const QString &path)
{
    // LockFileEx needs only read access, so a lock file the user may not write locks too; without
    // FILE_SHARE_DELETE nobody can delete the lock file while it is held and so end the exclusion.
    const HANDLE file = CreateFileW(nameOf(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
        OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    BY_HANDLE_FILE_INFORMATION info {};
    OVERLAPPED first {}; // the lock covers the file's first byte
    const bool regular = isRegularFile(file, info);
    if (regular && LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &first)) {
        m_handle = reinterpret_cast<qintptr>(file);
        return;
    }
    m_busy = regular && GetLastError() == ERROR_LOCK_VIOLATION;
    CloseHandle(file);
}

SafeFile::Lock::~Lock()
{
    if (isHeld())
        CloseHandle(reinterpret_cast<HANDLE>(m_handle)); // closing the handle lets the lock go
}

// A folder of the user's own: not a link, and owned by the user running the program. Its access list is not
// examined: folders the user owns are, by Windows' defaults, writable by nobody else but administrators.
bool SafeFile::isOwnFolder(const QString &folder)
{
    const Handle opened(CreateFileW(nameOf(folder).c_str(), READ_CONTROL, ShareAll, nullptr, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    BY_HANDLE_FILE_INFORMATION info {};
    if (!opened.isOpen() || !GetFileInformationByHandle(opened.value, &info)
        || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0
        || (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
        return false;

    DWORD needed = 0;
    GetKernelObjectSecurity(opened.value, OWNER_SECURITY_INFORMATION, nullptr, 0, &needed);
    QByteArray descriptor(qsizetype(needed), '\0');
    PSID owner = nullptr;
    BOOL defaulted = FALSE;
    if (needed == 0
        || !GetKernelObjectSecurity(opened.value, OWNER_SECURITY_INFORMATION, descriptor.data(), needed, &needed)
        || !GetSecurityDescriptorOwner(descriptor.data(), &owner, &defaulted) || owner == nullptr)
        return false;

    HANDLE tokenHandle = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &tokenHandle))
        return false;
    const Handle token(tokenHandle);
    GetTokenInformation(token.value, TokenUser, nullptr, 0, &needed);
    QByteArray user(qsizetype(needed), '\0');
    return needed != 0 && GetTokenInformation(token.value, TokenUser, user.data(), needed, &needed)
        && EqualSid(reinterpret_cast<TOKEN_USER *>(user.data())->User.Sid, owner);
}
