// quorant-host: stands in for the bank's client, so that the plug-in can be run without it.
#include "platform/ui/desktop/ErrorGuard.h"
#include "standin/program/MainWindow.h"

#include <QApplication>
#include <QCommandLineParser>

#include <iostream>

namespace qx::standin {
namespace {

constexpr int EXIT_USAGE = 2;

struct Options {
    std::filesystem::path Home;
    Language UiLanguage;
};

// Nothing after it has said what is wrong.
std::optional<Options> ReadCommandLine()
{
    const QCommandLineOption home("home", "The installation; it is laid out on first start.", "DIR");
    const QCommandLineOption language("language", "zh-CN (the default), zh-TW or en.", "LANGUAGE", "zh-CN");
    QCommandLineParser parser;
    parser.setApplicationDescription("Runs Quorant in a stand-in for the bank's client and back end.");
    parser.addHelpOption();
    parser.addOptions({home, language});
    parser.process(QApplication::arguments());

    const Language* chosen = LanguageOfTag(parser.value(language).toStdString());
    if (parser.value(home).isEmpty() || chosen == nullptr || !parser.positionalArguments().isEmpty()) {
        std::cerr << parser.helpText().toStdString();
        return std::nullopt;
    }
    return Options{parser.value(home).toStdString(), *chosen};
}

int Run(const Options& options)
{
    Host host(options.Home, options.UiLanguage);
    if (!host.Start()) {
        return EXIT_FAILURE;
    }
    MainWindow window(host);
    const std::optional<Plugin> plugin = Plugin::Load(host);
    if (!plugin) {
        return EXIT_FAILURE;
    }
    window.AddMenuOf(*plugin);
    window.show();
    return QApplication::exec();
}

} // namespace
} // namespace qx::standin

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    const auto options = qx::standin::ReadCommandLine();
    if (!options) {
        return qx::standin::EXIT_USAGE;
    }
    int exitCode = EXIT_FAILURE;
    qx::Guard([&] { exitCode = qx::standin::Run(*options); });
    return exitCode;
}
