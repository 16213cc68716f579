/*
 * Reads, writes, copies and removes files, reporting failure as false or an empty optional.
 * WriteFile and CopyFile go through NewFile: the bytes go to a temporary beside the target, which
 * Commit syncs, closes and renames, in that order. Appending, overwriting a file's start and
 * writing to a device go through WriteInPlace instead, where a failure can leave part of the bytes
 * written. Where AllowIo refuses a step, the step fails without its system call.
 */
#include "platform/system/Files.h"

#include "platform/system/IoFaults.h"
#include "platform/system/Paths.h"
#include "platform/system/QtText.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace qx {
namespace {

// Expects bare line feeds: the CR is added without a look at the byte before. "a\nb" grows from 3
// bytes to 4.
std::string WithCrLf(std::string_view text)
{
    std::string stored;
    stored.reserve(text.size());
    for (const char c : text) {
        if (c == '\n') {
            stored += '\r';
        }
        stored += c;
    }
    return stored;
}

bool WriteAll(QFileDevice& file, std::string_view bytes)
{
    // QFile buffers, so a full disk may show only at the flush.
    return file.write(bytes.data(), std::ssize(bytes)) == std::ssize(bytes) && file.flush();
}

bool WriteAll(QFileDevice& file, std::string_view bytes, FileMode mode)
{
    return mode == FileMode::Text ? WriteAll(file, WithCrLf(bytes)) : WriteAll(file, bytes);
}

bool WriteInPlace(std::string_view path, std::string_view bytes, FileMode mode, QIODevice::OpenMode openMode)
{
    QFile file(QtPath(path));
    if (!file.open(openMode) || !WriteAll(file, bytes, mode)) {
        return false;
    }
    file.close();
    return file.error() == QFileDevice::NoError;
}

std::filesystem::file_status Status(std::string_view path)
{
    std::error_code ignored;
    return std::filesystem::status(NativePath(path), ignored);
}

bool RemoveEntries(const std::filesystem::path& directory);

bool RemoveEntry(const std::filesystem::path& path)
{
    std::error_code ignored;
    // Looks at the entry itself, so a link to a directory is removed as a link and its target
    // keeps its files.
    const std::filesystem::file_status status = symlink_status(path, ignored);
    if (is_other(status)) {
        return true;
    }
    if (is_directory(status)) {
        permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
        // The result can be dropped: if anything is left inside, the remove below fails and
        // reports it.
        RemoveEntries(path);
    }
    return remove(path, ignored);
}

bool RemoveEntries(const std::filesystem::path& directory)
{
    std::error_code error;
    bool removedAll = true;
    for (std::filesystem::directory_iterator entry(directory, error); !error && entry != end(entry);
         entry.increment(error)) {
        // RemoveEntry stands left of the && so that it still runs after an earlier entry has
        // failed.
        removedAll = RemoveEntry(entry->path()) && removedAll;
    }
    return removedAll && !error;
}

} // namespace

bool FileExists(std::string_view path)
{
    const std::filesystem::file_status status = Status(path);
    return exists(status) && !is_directory(status);
}

bool DirectoryExists(std::string_view path)
{
    return is_directory(Status(path));
}

bool ForceDirectories(std::string_view path)
{
    std::error_code ignored;
    std::filesystem::create_directories(NativePath(path), ignored);
    // create_directories also returns false for a directory that was already there, so the disk is
    // asked instead.
    return DirectoryExists(path);
}

bool RemoveFile(std::string_view path)
{
    std::error_code ignored;
    return AllowIo(IoStep::Remove, path) && std::filesystem::remove(NativePath(path), ignored);
}

bool SyncDirectory(std::string_view path)
{
    const std::filesystem::path native = NativePath(path);
    if (!AllowIo(IoStep::Sync, path)) {
        return false;
    }
    const int descriptor = ::open(native.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    const bool synced = ::fsync(descriptor) == 0;
    // close comes first in the expression, so the descriptor is released even when the sync
    // failed.
    return ::close(descriptor) == 0 && synced;
}

// Opens the temporary file at once. A failure is kept in FHasFailed, which makes the later Write
// of any bytes and Commit return false.
NewFile::NewFile(std::string_view path) : FPath(path)
{
    constexpr int ATTEMPTS = 100;
    constexpr mode_t ANYONE_MAY_READ_AND_WRITE = 0666; // less the process's umask, as for any new file
    const std::filesystem::path native = NativePath(path);
    // A path such as "out/" has no file name that the temporary could be renamed to.
    if (native.empty() || !native.has_filename() || !AllowIo(IoStep::Open, path)) {
        FHasFailed = true;
        return;
    }
    thread_local std::mt19937_64 numbers{std::random_device()()};
    for (int attempt = 0; attempt < ATTEMPTS && FDescriptor < 0; ++attempt) {
        char suffix[sizeof(".tmp-0000000000000000")];
        std::snprintf(suffix, sizeof(suffix), ".tmp-%016llx", static_cast<unsigned long long>(numbers()));
        FTemporary = native.native() + suffix;
        // O_EXCL refuses a name that is already taken, so no other file is overwritten; only that
        // refusal is worth another random number.
        FDescriptor = ::open(FTemporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ANYONE_MAY_READ_AND_WRITE);
        if (FDescriptor < 0 && errno != EEXIST) {
            break;
        }
    }
    if (FDescriptor < 0) {
        // The last name tried may belong to another file, and the destructor unlinks whatever name
        // is left here.
        FTemporary.clear();
        FHasFailed = true;
    }
}

NewFile::~NewFile()
{
    if (FDescriptor >= 0) {
        ::close(FDescriptor);
    }
    if (!FTemporary.empty()) {
        ::unlink(FTemporary.c_str());
    }
}

// The system may take fewer bytes than offered: of 10 bytes it may take 4, and the next round
// offers the other 6. An interrupted call is repeated; any other failure is final for this object.
bool NewFile::Write(std::string_view bytes)
{
    while (!FHasFailed && !bytes.empty()) {
        if (!AllowIo(IoStep::Write, FPath)) {
            FHasFailed = true;
            break;
        }
        const ssize_t written = ::write(FDescriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            FHasFailed = true;
            break;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return !FHasFailed;
}

bool NewFile::Commit()
{
    // The sync comes before the rename, or a power cut could leave the final name on a file whose
    // bytes never reached the disk.
    if (FHasFailed || FDescriptor < 0 || !AllowIo(IoStep::Sync, FPath) || ::fsync(FDescriptor) != 0) {
        return false;
    }
    // Given up before the close, so that the destructor cannot close the same number again, by
    // then perhaps another file's.
    const int descriptor = std::exchange(FDescriptor, -1);
    if (::close(descriptor) != 0 || !AllowIo(IoStep::Rename, FPath) ||
        ::rename(FTemporary.c_str(), NativePath(FPath).c_str()) != 0) {
        return false;
    }
    // From here on the destructor has nothing to unlink.
    FTemporary.clear();
    // The name is the file's now; a failed sync of the folder only leaves the rename in doubt after a power cut.
    return SyncDirectory(ExtractFilePath(FPath).empty() ? "." : ExtractFilePath(FPath));
}

bool EmptyDirectory(std::string_view path)
{
    // With a separator or a "." at its end, the path of a link would already stand for the link's target.
    std::filesystem::path directory = NativePath(path);
    // "logs/./" becomes "logs/." and then "logs". The relative path check ends the loop at "/",
    // which is its own parent.
    while (directory.has_parent_path() && directory.has_relative_path() &&
           (!directory.has_filename() || directory.filename() == ".")) {
        directory = directory.parent_path();
    }
    std::error_code ignored;
    return is_directory(symlink_status(directory, ignored)) && RemoveEntries(directory);
}

std::optional<std::string> ReadFile(std::string_view path)
{
    QFile file(QtPath(path));
    if (!FileExists(path) || !file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // Straight into the result: a report's copy is long, and readAll would hold it twice.
    std::string bytes(static_cast<std::size_t>(file.size()), '\0');
    const qint64 read = file.read(bytes.data(), file.size());
    // A failed read gives -1 and leaves an empty string; a short one drops the zero bytes that
    // were not filled.
    bytes.resize(static_cast<std::size_t>(std::max<qint64>(read, 0)));
    if (read >= 0 && !file.atEnd()) {
        bytes += file.readAll().toStdString(); // a file that grew, or a device that tells no size
    }
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return bytes;
}

bool WriteFile(std::string_view path, std::string_view bytes, FileMode mode)
{
    // A device or a pipe must be written to, not replaced.
    if (is_other(Status(path))) {
        return WriteInPlace(path, bytes, mode, QIODevice::WriteOnly);
    }
    NewFile file(path);
    // When Write fails, Commit is not called and the destructor removes the temporary.
    return (mode == FileMode::Text ? file.Write(WithCrLf(bytes)) : file.Write(bytes)) && file.Commit();
}

std::optional<std::uintmax_t> FileSize(std::string_view path)
{
    std::error_code error;
    const std::filesystem::path native = NativePath(path);
    if (!is_regular_file(std::filesystem::status(native, error))) {
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(native, error);
    // The file can vanish between the two calls, so the size has an error check of its own.
    return error ? std::nullopt : std::optional(size);
}

bool CopyFile(std::string_view from, std::string_view to)
{
    constexpr qint64 PIECE = 1 << 20;
    QFile source(QtPath(from));
    if (!FileExists(from) || !source.open(QIODevice::ReadOnly)) {
        return false;
    }
    NewFile target(to);
    while (!source.atEnd()) {
        const QByteArray piece = source.read(PIECE);
        // An empty piece before the end is a failed read. Returning here leaves the target
        // uncommitted, so an older file of that name stays.
        if (piece.isEmpty() || !target.Write({piece.constData(), static_cast<std::size_t>(piece.size())})) {
            return false;
        }
    }
    return source.error() == QFileDevice::NoError && target.Commit();
}

bool AppendFile(std::string_view path, std::string_view bytes, FileMode mode)
{
    return WriteInPlace(path, bytes, mode, QIODevice::Append);
}

bool OverwriteFileStart(std::string_view path, std::string_view bytes, FileMode mode)
{
    // ReadWrite does not truncate as WriteOnly alone would: 3 bytes over a file of 10 leave it 10
    // long. ExistingOnly keeps a missing file from being created.
    return WriteInPlace(path, bytes, mode, QIODevice::ReadWrite | QIODevice::ExistingOnly);
}

} // namespace qx
