#include "platform/system/Files.h"

#include "platform/system/Paths.h"
#include "platform/system/QtText.h"

#include <QFile>
#include <QSaveFile>

namespace qx {
namespace {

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
    const std::filesystem::file_status status = symlink_status(path, ignored);
    if (is_other(status)) {
        return true;
    }
    if (is_directory(status)) {
        permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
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
    return DirectoryExists(path);
}

bool RemoveFile(std::string_view path)
{
    std::error_code ignored;
    return std::filesystem::remove(NativePath(path), ignored);
}

bool EmptyDirectory(std::string_view path)
{
    // With a separator or a "." at its end, the path of a link would already stand for the link's target.
    std::filesystem::path directory = NativePath(path);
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
    std::string bytes = file.readAll().toStdString();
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
    QSaveFile file(QtPath(path));
    return file.open(QIODevice::WriteOnly) && WriteAll(file, bytes, mode) && file.commit();
}

std::optional<std::uintmax_t> FileSize(std::string_view path)
{
    std::error_code error;
    const std::filesystem::path native = NativePath(path);
    if (!is_regular_file(std::filesystem::status(native, error))) {
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(native, error);
    return error ? std::nullopt : std::optional(size);
}

bool CopyFile(std::string_view from, std::string_view to)
{
    constexpr qint64 PIECE = 1 << 20;
    QFile source(QtPath(from));
    QSaveFile target(QtPath(to));
    if (!FileExists(from) || !source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly)) {
        return false;
    }
    while (!source.atEnd()) {
        const QByteArray piece = source.read(PIECE);
        if (piece.isEmpty() || target.write(piece) != piece.size()) {
            target.cancelWriting();
            return false;
        }
    }
    return source.error() == QFileDevice::NoError && target.commit();
}

bool AppendFile(std::string_view path, std::string_view bytes, FileMode mode)
{
    return WriteInPlace(path, bytes, mode, QIODevice::Append);
}

bool OverwriteFileStart(std::string_view path, std::string_view bytes, FileMode mode)
{
    return WriteInPlace(path, bytes, mode, QIODevice::ReadWrite | QIODevice::ExistingOnly);
}

} // namespace qx
