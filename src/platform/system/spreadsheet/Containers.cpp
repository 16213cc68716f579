/*
 * Uses libgsf to list and inflate the entries of a ZIP archive and to write a tree of entries as a
 * compound file. OpenZip gives both ZIP functions a root folder, from which one walks all children
 * and the other follows a single path. BuildCompoundFile lets WriteEntries recurse through the
 * tree and then copies the finished bytes out. Library objects are held in Owned pointers, so
 * early returns release them.
 */
#include "platform/system/spreadsheet/Containers.h"

#include "platform/system/Exception.h"

#include <gsf/gsf.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>

namespace qx {
namespace {

struct Unref {
    void operator()(gpointer object) const { g_object_unref(object); }
};

template <typename Object>
using Owned = std::unique_ptr<Object, Unref>;

void StartLibrary()
{
    static std::once_flag started;
    std::call_once(started, gsf_init);
}

const guint8* Data(std::string_view bytes)
{
    return reinterpret_cast<const guint8*>(bytes.data());
}

Owned<GsfInfile> OpenZip(std::string_view archive)
{
    StartLibrary();
    // FALSE leaves the bytes with the caller and makes no copy, so the archive must outlive the
    // returned object. The ZIP object keeps its own reference to the source.
    const Owned<GsfInput> source(gsf_input_memory_new(Data(archive), std::ssize(archive), FALSE));
    return Owned<GsfInfile>(source ? gsf_infile_zip_new(source.get(), nullptr) : nullptr);
}

// A folder of an archive has children; an entry with bytes has none, and -1 for their number. False when an entry
// cannot be opened, as when its header is damaged.
bool AddEntryPaths(GsfInfile* folder, const std::string& prefix, std::vector<std::string>& paths)
{
    for (int i = 0; i < gsf_infile_num_children(folder); ++i) {
        const Owned<GsfInput> child(gsf_infile_child_by_index(folder, i));
        const char* name = child ? gsf_input_name(child.get()) : nullptr;
        if (name == nullptr) {
            return false;
        }
        const std::string path = prefix + name;
        if (gsf_infile_num_children(GSF_INFILE(child.get())) < 0) {
            paths.push_back(path);
        } else if (!AddEntryPaths(GSF_INFILE(child.get()), path + '/', paths)) {
            return false;
        }
    }
    return true;
}

bool WriteEntries(GsfOutfile* storage, const std::vector<CompoundEntry>& entries)
{
    for (const CompoundEntry& entry : entries) {
        // Empty Children mean a stream, so an empty storage cannot be expressed.
        const bool isStorage = !entry.Children.empty();
        const Owned<GsfOutput> output(gsf_outfile_new_child(storage, entry.Name.c_str(), isStorage));
        const bool written =
            output && (isStorage ? WriteEntries(GSF_OUTFILE(output.get()), entry.Children)
                                 : gsf_output_write(output.get(), entry.Bytes.size(), Data(entry.Bytes)));
        // A child is closed before the storage that holds it, because closing the root lays out
        // the finished file.
        if (!written || !gsf_output_close(output.get())) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<std::vector<std::string>> ZipEntryPaths(std::string_view archive)
{
    const Owned<GsfInfile> zip = OpenZip(archive);
    if (!zip) {
        return std::nullopt;
    }
    std::vector<std::string> paths;
    return AddEntryPaths(zip.get(), {}, paths) ? std::optional(std::move(paths)) : std::nullopt;
}

bool ReadZipEntry(std::string_view archive, std::string_view path, std::uintmax_t limit,
                  const std::function<bool(std::string_view)>& read)
{
    constexpr gsf_off_t PIECE_SIZE = 64 * 1024;
    Owned<GsfInput> entry(GSF_INPUT(OpenZip(archive).release()));
    // For "xl/workbook.xml" the first round looks up "xl" and sets start to 3; the second looks up
    // "workbook.xml" and sets it to 16, past the length of 15. A missing part empties entry and
    // ends the loop.
    for (std::size_t start = 0; entry && start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string name(path.substr(start, end - start));
        entry.reset(gsf_infile_child_by_name(GSF_INFILE(entry.get()), name.c_str()));
        start = end + 1;
    }
    // Zero or more children mark a folder, which has no bytes to read.
    if (!entry || gsf_infile_num_children(GSF_INFILE(entry.get())) >= 0) {
        return false;
    }
    // The size is the archive's word, and read only to refuse an entry that would be larger than the limit.
    const gsf_off_t declared = gsf_input_size(entry.get());
    if (declared < 0 || static_cast<std::uintmax_t>(declared) > limit) {
        return false;
    }
    // 150000 bytes arrive as two pieces of 65536 and one of 18928. An empty entry succeeds without
    // a call to the reader.
    for (gsf_off_t left = declared; left > 0;) {
        const gsf_off_t size = std::min(left, PIECE_SIZE);
        // Given no buffer, the library returns its own memory, which the next read may overwrite.
        const guint8* piece = gsf_input_read(entry.get(), size, nullptr);
        if (piece == nullptr || !read({reinterpret_cast<const char*>(piece), static_cast<std::size_t>(size)})) {
            return false;
        }
        left -= size;
    }
    return true;
}

std::string BuildCompoundFile(const std::vector<CompoundEntry>& entries)
{
    StartLibrary();
    const Owned<GsfOutput> memory(gsf_output_memory_new());
    const Owned<GsfOutfile> root(gsf_outfile_msole_new(memory.get()));
    // The root must be closed before the bytes are fetched, since closing it writes the file's
    // tables and directory.
    if (!root || !WriteEntries(root.get(), entries) || !gsf_output_close(GSF_OUTPUT(root.get()))) {
        throw Exception("The compound file could not be built.");
    }
    return {reinterpret_cast<const char*>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()))),
            static_cast<std::size_t>(gsf_output_size(memory.get()))};
}

} // namespace qx
