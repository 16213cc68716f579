// quorant-host: stands in for the bank's client, so that the plug-in can be run without it.
#include "platform/ui/desktop/ErrorGuard.h"
#include "standin/desktop/MainWindow.h"

#include <QApplication>
#include <QCommandLineParser>

#include <iostream>

namespace qx::standin {
namespace {

constexpr int EXIT_USAGE = 2;

struct Options {
    std::filesystem::path Home;
    Language UiLanguage;
    std::optional<int> Entry; // the function to open at once
};

// Nothing after it has said what is wrong.
std::optional<Options> ReadCommandLine()
{
    const QCommandLineOption home("home", "The installation; it is laid out on first start.", "DIR");
    const QCommandLineOption language("language", "zh-CN (the default), zh-TW or en.", "LANGUAGE", "zh-CN");
    const QCommandLineOption open("open", "Opens function N (1 to 5) of the start menu.", "N");
    QCommandLineParser parser;
    parser.setApplicationDescription("Runs Quorant in a stand-in for the bank's client and back end.");
    parser.addHelpOption();
    parser.addOptions({home, language, open});
    parser.process(QApplication::arguments());

    const Language* chosen = LanguageOfTag(parser.value(language).toStdString());
    const std::optional<int> entry = parser.isSet(open) ? std::optional(parser.value(open).toInt()) : std::nullopt;
    const bool unknownEntry = entry && (*entry < 1 || *entry > MainWindow::ENTRY_COUNT);
    if (parser.value(home).isEmpty() || chosen == nullptr || unknownEntry || !parser.positionalArguments().isEmpty()) {
        std::cerr << parser.helpText().toStdString();
        return std::nullopt;
    }
    return Options{parser.value(home).toStdString(), *chosen, entry};
}

int Run(const Options& options)
{
    Host host(options.Home, options.UiLanguage);
    if (!host.Start()) {
        return EXIT_FAILURE;
    }
    const auto window = CreateForm<MainWindow>(nullptr, host);
    window->OnClose = [](TCloseAction&) { QApplication::exit(EXIT_SUCCESS); };
    window->Show();
    if (options.Entry && window->OpenEntry(*options.Entry) == nullptr) {
        std::cerr << "Function " << *options.Entry << " did not open.\n";
        return EXIT_FAILURE;
    }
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
