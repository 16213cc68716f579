// Whole-file reading and writing by framework paths (see Paths.h). Failure is a result, never an exception.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qx {

// In text mode a line feed is stored as CR LF.
enum class FileMode { Binary, Text };

bool FileExists(std::string_view path);
bool DirectoryExists(std::string_view path);

// Creates the directory with its missing parents; true when it exists afterwards.
bool ForceDirectories(std::string_view path);

// Removes a file, a link or an empty directory.
bool RemoveFile(std::string_view path);

// Syncs a directory, so that the names that were made or removed in it stay after a power cut.
[[nodiscard]] bool SyncDirectory(std::string_view path);

// Removes what a directory holds, going on after a failure, and tells whether there was none. Devices, pipes and
// sockets are the system's and stay. No link is entered, not even when the path itself names one.
bool EmptyDirectory(std::string_view path);

std::optional<std::string> ReadFile(std::string_view path);

// Nothing for a path that names no regular file.
std::optional<std::uintmax_t> FileSize(std::string_view path);

// A file that is written through a temporary one in the same folder. It takes its name only when Commit has
// written all of it, synced it, renamed it and synced the folder, so a file that has its name is whole on the disk
// even after a power cut. Any failure of a write, a sync or the rename fails the commit; one left uncommitted leaves
// nothing, and an older file of the name stays as it was.
class NewFile {
public:
    explicit NewFile(std::string_view path);
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile();

    // False once any write has failed.
    bool Write(std::string_view bytes);
    [[nodiscard]] bool Commit();

private:
    std::string FPath;
    std::string FTemporary;
    int FDescriptor = -1;
    bool FHasFailed = false;
};

// Writes as a NewFile does.
[[nodiscard]] bool WriteFile(std::string_view path, std::string_view bytes, FileMode mode = FileMode::Binary);

// Copies piece by piece, and as safely as WriteFile.
[[nodiscard]] bool CopyFile(std::string_view from, std::string_view to);

[[nodiscard]] bool AppendFile(std::string_view path, std::string_view bytes, FileMode mode = FileMode::Binary);

// Writes over the first bytes of an existing file and keeps the rest.
[[nodiscard]] bool OverwriteFileStart(std::string_view path, std::string_view bytes, FileMode mode = FileMode::Binary);

} // namespace qx
