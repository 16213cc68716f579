#include "platform/system/spreadsheet/Containers.h"

#include "platform/system/Exception.h"

#include <gsf/gsf.h>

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

Owned<GsfInput> OpenZipEntry(std::string_view archive, std::initializer_list<const char*> path)
{
    const Owned<GsfInput> source(gsf_input_memory_new(Data(archive), std::ssize(archive), FALSE));
    Owned<GsfInput> entry(GSF_INPUT(gsf_infile_zip_new(source.get(), nullptr)));
    for (const char* name : path) {
        if (entry) {
            entry.reset(gsf_infile_child_by_name(GSF_INFILE(entry.get()), name));
        }
    }
    return entry;
}

bool WriteEntries(GsfOutfile* storage, const std::vector<CompoundEntry>& entries)
{
    for (const CompoundEntry& entry : entries) {
        const bool isStorage = !entry.Children.empty();
        const Owned<GsfOutput> output(gsf_outfile_new_child(storage, entry.Name.c_str(), isStorage));
        const bool written =
            output && (isStorage ? WriteEntries(GSF_OUTFILE(output.get()), entry.Children)
                                 : gsf_output_write(output.get(), entry.Bytes.size(), Data(entry.Bytes)));
        if (!written || !gsf_output_close(output.get())) {
            return false;
        }
    }
    return true;
}

} // namespace

bool ZipEntryEndsWith(std::string_view archive, std::initializer_list<const char*> path, std::string_view ending)
{
    StartLibrary();
    const Owned<GsfInput> entry = OpenZipEntry(archive, path);
    if (!entry || gsf_input_seek(entry.get(), -std::ssize(ending), G_SEEK_END)) {
        return false;
    }
    const guint8* found = gsf_input_read(entry.get(), ending.size(), nullptr);
    return found != nullptr && std::string_view(reinterpret_cast<const char*>(found), ending.size()) == ending;
}

std::string BuildCompoundFile(const std::vector<CompoundEntry>& entries)
{
    StartLibrary();
    const Owned<GsfOutput> memory(gsf_output_memory_new());
    const Owned<GsfOutfile> root(gsf_outfile_msole_new(memory.get()));
    if (!root || !WriteEntries(root.get(), entries) || !gsf_output_close(GSF_OUTPUT(root.get()))) {
        throw Exception("The compound file could not be built.");
    }
    return {reinterpret_cast<const char*>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()))),
            static_cast<std::size_t>(gsf_output_size(memory.get()))};
}

} // namespace qx
