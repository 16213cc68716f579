/*
 * Fills the installation directory from the build tree and makes it the one this process uses.
 * Paths are kept as framework strings in the ANSI code page and turned into native ones for each
 * file operation. The constructor does all that works without the framework; InstallParameters
 * waits for it, because the parameter files are read and written through its encryption.
 */
#include "standin/host/Installation.h"

#include "host/QXCrypt.h"
#include "host/SystemInfo.h"
#include "host/abi/Truth.h"
#include "platform/system/CodePage.h"
#include "platform/system/Exception.h"
#include "platform/system/Paths.h"
#include "standin/Layout.h"
#include "standin/cipher/Cipher.h"

#include <QFile>

namespace qx::standin {
namespace {

namespace fs = std::filesystem;

// Programs lie one folder below the build's top. Its path need not fit the code page, so it stays native.
fs::path FromBuild(const fs::path& name)
{
    // A program at /b/bin/host has /b as its top, so the name lib gives /b/lib.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / name;
}

fs::path SampleData(const fs::path& name)
{
    return FromBuild("share/quorant-host") / name;
}

// A link, unlike a copy, follows the library when it is built again.
void Link(const fs::path& library, const fs::path& folder)
{
    const fs::path link = folder / library.filename();
    create_directories(folder);
    // A symbolic link cannot be created over an existing name, and removing a missing one is no
    // error.
    fs::remove(link);
    create_symlink(library, link);
}

QXString ReadAsGbk(const fs::path& utf8File)
{
    QFile file(utf8File);
    const std::optional<std::string> text =
        file.open(QIODevice::ReadOnly) ? TryUtf8ToAnsi(file.readAll().toStdString(), CODE_PAGE_GBK) : std::nullopt;
    if (!text) {
        throw Exception("Cannot read " + AnsiPath(utf8File) + " as a GBK text");
    }
    return *text;
}

QXString HomePath(const fs::path& home)
{
    const fs::path absolute = fs::absolute(home).lexically_normal();
    const std::string path = AnsiPath(absolute);
    // A character that the code page lacks does not survive the way there and back, so the
    // comparison finds it.
    if (NativePath(path) != absolute) {
        throw Exception("The path " + path + " cannot be written in the code page of this language");
    }
    // Path only appends names, so it relies on this separator.
    return WithTrailingSeparator(path);
}

} // namespace

QXString ApplicationName()
{
    const std::string executable = ExtractFileName(ExecutablePath());
    // Cut at the first dot: host.test.bin gives host, and a name without a dot stays whole.
    return executable.substr(0, executable.find('.'));
}

Installation::Installation(const fs::path& home)
{
    try {
        FHome = HomePath(home);
        InstallProgramFiles();
    } catch (const fs::filesystem_error& error) {
        throw Exception(Utf8ToAnsi(error.what()));
    }
    // The directory exists by now; CreateKey makes only the file.
    Cipher::CreateKey(Path(layout::KEY));
    Register();
}

void Installation::InstallParameters() const
{
    for (const fs::path& source : fs::directory_iterator(SampleData("SysProp"))) {
        const QXString file = Path(layout::PARAMETERS) + AnsiPath(source.filename());
        const QXString text = ReadAsGbk(source);
        QXString installed;
        // The deciphered text is compared, so a current file is left alone, while a missing,
        // unreadable or different one is written.
        if ((!ReadEncryptFile(file, installed) || installed != text) && !abi::IsTrue(WriteEncryptFile(file, text))) {
            throw Exception("Cannot write " + file);
        }
    }
}

void Installation::InstallProgramFiles() const
{
    // The folders for libraries and plug-ins are not listed because Link creates its own.
    for (const char* folder : {layout::SYSTEM_DATA, layout::PARAMETERS}) {
        create_directories(NativePath(Path(folder)));
    }
    for (const fs::path& library : fs::directory_iterator(FromBuild("lib/quorant-host"))) {
        Link(library, NativePath(Path(layout::LIBRARIES)));
    }
    Link(FromBuild("lib") / PLUGIN_FILE, NativePath(Path(layout::PLUGINS)));
    copy(SampleData("Language"), NativePath(Path(layout::LANGUAGE)),
         fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void Installation::Register() const
{
    // The registry file is chosen first, so that the value below goes into this installation's.
    SetRegistryFile(NativePath(Path(layout::REGISTRY)));
    if (!WriteRegistryValues(HKEY_LOCAL_MACHINE, ApplicationKey(ApplicationName()), {{INSTALL_PATH_VALUE, FHome}})) {
        throw Exception("Cannot write " + Path(layout::REGISTRY));
    }
}

} // namespace qx::standin
