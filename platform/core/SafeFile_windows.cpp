// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/SafeFile.h"
#include "platform/core/SafeFileNames.h"

#include <QDir>
#include <windows.h>

// Windows: every file is opened with FILE_FLAG_OPEN_REPARSE_POINT, so that a link (a symbolic link or a
// junction) is opened as itself and refused, never followed; only a file on disk (FILE_TYPE_DISK, not a
// folder) is read or replaced. Files are shared for reading, writing and deleting, so that a reader never keeps
// a writer from replacing the file; the lock file alone is not shared for deleting.
namespace {

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::wstring nameOf(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// What the call that just failed left for GetLastError().
SafeFile::Error systemError()
{
    return { SafeFile::Error::System, int(GetLastError()) };
}

// Keeps why the operation failed where the caller asked for it, and answers false.
bool failed(SafeFile::Error *error, SafeFile::Error why)
{
    if (error)
        *error = why;
    return false;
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
        if (!WriteFile(handle, bytes.data() + done, chunk, &written, nullptr))
            return false; // a full disk: the temporary is dropped
        if (written == 0) {
            SetLastError(ERROR_DISK_FULL); // no room, and the system says no more
            return false;
        }
        done += written;
    }
    return true;
}

// The security descriptor of an open handle, with the parts asked for; empty when it cannot be read.
QByteArray securityOf(HANDLE handle, SECURITY_INFORMATION parts)
{
    DWORD needed = 0;
    GetKernelObjectSecurity(handle, parts, nullptr, 0, &needed);
    QByteArray descriptor(qsizetype(needed), '\0');
    if (needed == 0 || !GetKernelObjectSecurity(handle, parts, descriptor.data(), needed, &needed))
        return {};
    return descriptor;
}

// Gives the open temporary what the regular file at path has, if there is one: its access list and its
// attributes. Where the file system keeps no access lists, the temporary keeps its own. A read-only file is
// never replaced (MoveFileEx refuses it), so that attribute is not taken: it would keep a temporary left after a
// failure from being deleted.
void takeAccessAndAttributes(HANDLE temporary, const QString &path)
{
    constexpr DWORD Settable
        = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    const Handle file(CreateFileW(nameOf(path).c_str(), READ_CONTROL | FILE_READ_ATTRIBUTES, ShareAll, nullptr,
        OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    BY_HANDLE_FILE_INFORMATION info {};
    if (!file.isOpen() || !isRegularFile(file.value, info))
        return;
    const QByteArray access = securityOf(file.value, DACL_SECURITY_INFORMATION);
    if (!access.isEmpty())
        SetKernelObjectSecurity(temporary, DACL_SECURITY_INFORMATION, const_cast<char *>(access.constData()));
    FILE_BASIC_INFO basic {}; // times of zero are left as they are
    basic.FileAttributes
        = (info.dwFileAttributes & Settable) != 0 ? info.dwFileAttributes & Settable : FILE_ATTRIBUTE_NORMAL;
    SetFileInformationByHandle(temporary, FileBasicInfo, &basic, sizeof basic);
}

// The user running the program, as a TOKEN_USER; empty when it cannot be told.
QByteArray tokenUser()
{
    HANDLE tokenHandle = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &tokenHandle))
        return {};
    const Handle token(tokenHandle);
    DWORD needed = 0;
    GetTokenInformation(token.value, TokenUser, nullptr, 0, &needed);
    QByteArray user(qsizetype(needed), '\0');
    if (needed == 0 || !GetTokenInformation(token.value, TokenUser, user.data(), needed, &needed))
        return {};
    return user;
}

bool isUser(const QByteArray &user, PSID sid)
{
    return !user.isEmpty() && EqualSid(reinterpret_cast<const TOKEN_USER *>(user.constData())->User.Sid, sid);
}

bool isWellKnown(PSID sid, WELL_KNOWN_SID_TYPE type)
{
    BYTE known[SECURITY_MAX_SID_SIZE];
    DWORD size = sizeof known;
    return CreateWellKnownSid(type, nullptr, known, &size) && EqualSid(known, sid);
}

// Whether the open handle's owner is the user running the program.
bool isOwnedByUser(HANDLE handle)
{
    const QByteArray descriptor = securityOf(handle, OWNER_SECURITY_INFORMATION);
    PSID owner = nullptr;
    BOOL defaulted = FALSE;
    return !descriptor.isEmpty()
        && GetSecurityDescriptorOwner(const_cast<char *>(descriptor.constData()), &owner, &defaulted)
        && owner != nullptr && isUser(tokenUser(), owner);
}

// Whether the access list grants anyone but the user, SYSTEM and the Administrators a right to change or
// delete what it guards. Entries inherited only by what is made inside count too, as the leaderboard file would
// take them, except CREATOR OWNER's, which becomes the user's own. No access list at all lets everyone in.
bool othersMayChange(PACL dacl, const QByteArray &user)
{
    constexpr ACCESS_MASK ChangeRights = FILE_WRITE_DATA | FILE_APPEND_DATA | FILE_WRITE_EA | FILE_WRITE_ATTRIBUTES
        | FILE_DELETE_CHILD | DELETE | WRITE_DAC | WRITE_OWNER | GENERIC_WRITE | GENERIC_ALL;
    if (dacl == nullptr)
        return true;
    for (DWORD i = 0; i < dacl->AceCount; ++i) {
        void *entry = nullptr;
        if (!GetAce(dacl, i, &entry))
            return true;
        if (static_cast<const ACE_HEADER *>(entry)->AceType != ACCESS_ALLOWED_ACE_TYPE)
            continue; // a denial grants nothing
        auto *allowed = static_cast<ACCESS_ALLOWED_ACE *>(entry);
        const PSID sid = &allowed->SidStart;
        if ((allowed->Mask & ChangeRights) != 0 && !isUser(user, sid) && !isWellKnown(sid, WinLocalSystemSid)
            && !isWellKnown(sid, WinBuiltinAdministratorsSid) && !isWellKnown(sid, WinCreatorOwnerSid))
            return true;
    }
    return false;
}

} // namespace

SafeFile::Contents SafeFile::read(const QString &path, qsizetype maxBytes)
{
    const Handle file(CreateFileW(nameOf(path).c_str(), GENERIC_READ, ShareAll, nullptr, OPEN_EXISTING,
        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file.isOpen()) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return { Status::Missing, {}, {} };
        return { Status::Unreadable, {}, { Error::System, int(error) } };
    }
    BY_HANDLE_FILE_INFORMATION info {};
    if (!isRegularFile(file.value, info))
        return { Status::Unreadable, {}, { Error::NotRegularFile } };
    const qint64 size = (qint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    if (size > maxBytes)
        return { Status::Unreadable, {}, { Error::TooLarge } };
    // Room for one byte more shows a file that grew meanwhile, which is not read half.
    QByteArray bytes(qsizetype(size) + 1, Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        DWORD n = 0;
        if (!ReadFile(file.value, bytes.data() + done, DWORD(bytes.size() - done), &n, nullptr))
            return { Status::Unreadable, {}, systemError() }; // what was read is not the whole file
        if (n == 0)
            break;
        done += n;
    }
    if (done > size)
        return { Status::Unreadable, {}, { Error::Changed } };
    bytes.truncate(done);
    return { Status::Read, bytes, {} };
}

bool SafeFile::replace(const QString &path, QByteArrayView bytes, Error *error)
{
    std::wstring temporary;
    HANDLE created = INVALID_HANDLE_VALUE;
    // CREATE_NEW: a name someone has put something at is never opened, another name is tried. WRITE_DAC, to give
    // it the access list of the file it replaces.
    for (int attempt = 0; attempt < 100 && created == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = nameOf(SafeFileNames::temporaryFor(path));
        created = CreateFileW(temporary.c_str(), GENERIC_WRITE | WRITE_DAC, 0, nullptr, CREATE_NEW,
            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (created == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            return failed(error, systemError());
    }
    if (created == INVALID_HANDLE_VALUE)
        return failed(error, systemError());
    Error why;
    takeAccessAndAttributes(created, path);
    if (!writeAll(created, bytes) || !FlushFileBuffers(created))
        why = systemError();
    if (!CloseHandle(created) && why.kind == Error::None)
        why = systemError();
    // MoveFileEx replaces a file or a link itself, never what a link points at, and refuses a folder.
    if (why.kind == Error::None
        && MoveFileExW(temporary.c_str(), nameOf(path).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    if (why.kind == Error::None)
        why = systemError();
    DeleteFileW(temporary.c_str());
    return failed(error, why);
}

void SafeFile::removeStaleTemporaries(const QString &path, std::chrono::seconds maxAge)
{
    FILETIME now {};
    GetSystemTimeAsFileTime(&now);
    const auto ticks = [](const FILETIME &time) { return (quint64(time.dwHighDateTime) << 32) | time.dwLowDateTime; };
    const quint64 oldest = ticks(now) - quint64(maxAge.count()) * 10'000'000; // FILETIME counts 100 ns
    for (const QString &temporary : SafeFileNames::temporariesOf(path)) {
        // The very file examined is the one deleted: it is deleted through its open handle.
        const Handle file(CreateFileW(nameOf(temporary).c_str(), DELETE | READ_CONTROL | FILE_READ_ATTRIBUTES, ShareAll,
            nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        BY_HANDLE_FILE_INFORMATION info {};
        if (file.isOpen() && isRegularFile(file.value, info) && ticks(info.ftLastWriteTime) < oldest
            && isOwnedByUser(file.value)) {
            FILE_DISPOSITION_INFO disposition { TRUE };
            SetFileInformationByHandle(file.value, FileDispositionInfo, &disposition, sizeof disposition);
        }
    }
}

SafeFile::Lock::Lock(const QString &path)
{
    // LockFileEx needs only read access, so a lock file the user may not write locks too; without
    // FILE_SHARE_DELETE nobody can delete the lock file while it is held and so end the exclusion.
    const HANDLE file = CreateFileW(nameOf(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
        OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        m_error = systemError();
        return;
    }
    BY_HANDLE_FILE_INFORMATION info {};
    OVERLAPPED first {}; // the lock covers the file's first byte
    if (!isRegularFile(file, info))
        m_error = { Error::NotRegularFile };
    else if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &first))
        m_handle = reinterpret_cast<qintptr>(file);
    else
        m_error = GetLastError() == ERROR_LOCK_VIOLATION ? Error { Error::Busy } : systemError();
    if (!isHeld())
        CloseHandle(file);
}

SafeFile::Lock::~Lock()
{
    if (isHeld())
        CloseHandle(reinterpret_cast<HANDLE>(m_handle)); // closing the handle lets the lock go
}

// A folder of the user's own: not a link, owned by the user running the program, and its access list lets
// nobody else but SYSTEM and the Administrators change or delete anything in it.
bool SafeFile::isOwnFolder(const QString &folder)
{
    const Handle opened(CreateFileW(nameOf(folder).c_str(), READ_CONTROL, ShareAll, nullptr, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    BY_HANDLE_FILE_INFORMATION info {};
    if (!opened.isOpen() || !GetFileInformationByHandle(opened.value, &info)
        || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0
        || (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 || !isOwnedByUser(opened.value))
        return false;
    const QByteArray descriptor = securityOf(opened.value, DACL_SECURITY_INFORMATION);
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    PACL dacl = nullptr;
    return !descriptor.isEmpty()
        && GetSecurityDescriptorDacl(const_cast<char *>(descriptor.constData()), &present, &dacl, &defaulted)
        && !othersMayChange(present ? dacl : nullptr, tokenUser());
}

QString SafeFile::systemMessage(int code)
{
    wchar_t *text = nullptr;
    const DWORD length
        = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
            nullptr, DWORD(code), 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    const QString message = QString::fromWCharArray(text, int(length)).trimmed();
    LocalFree(text);
    return message;
}
