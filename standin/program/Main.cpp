// quorant-host: stands in for the bank's client, so that the plug-in can be run without it.
#include "platform/ui/desktop/ErrorGuard.h"
#include "standin/host/ClientProcess.h"
#include "standin/program/Options.h"
#include "standin/program/ReportNow.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QTranslator>

#include <iostream>

namespace qx::standin {
namespace {

constexpr int EXIT_USAGE = 2;

// Qt's own texts: the buttons of message boxes, the menu of an edit, the file dialogs.
void TranslateQt(const Language& language)
{
    auto* translator = new QTranslator(QApplication::instance());
    if (translator->load(QLocale(QString::fromStdString(std::string(language.Tag))), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}

int Run(const Options& options)
{
    TranslateQt(options.UiLanguage);
    Host host(options.Home, options.UiLanguage);
    if (options.Kill) {
        host.Bank().Fail(*options.Kill);
    }
    host.Bank().WithData([&](Database& data, const Cipher& secrets) { SetUpSamples(data, secrets, options.Samples); });
    if (!host.Start()) {
        return EXIT_FAILURE;
    }
    const auto window = CreateForm<MainWindow>(nullptr, host);
    // Only the run counts, not the laying out of the home.
    std::optional<StepFaults> faults;
    if (options.Step) {
        faults.emplace(*options.Step);
    }
    if (options.ReportNow) {
        const bool isDelivered = ReportNow(*window, host.Bank());
        if (faults && options.Step->Action == StepAction::Count) {
            // "steps: 12 open=2 write=2 ...": a walk strikes each step of each kind in turn.
            std::cout << "steps: " << faults->Count();
            for (const IoStep kind : STEP_KINDS) {
                std::cout << ' ' << NameOf(kind) << '=' << faults->Count(kind);
            }
            std::cout << '\n';
        }
        return isDelivered ? EXIT_SUCCESS : EXIT_FAILURE;
    }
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
    qx::standin::ActAsTheClientProcess();
    using namespace qx::standin;
    if (WantsNoDisplay({argv, argv + argc})) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QLoggingCategory::setFilterRules("default.warning=false"); // Qt complains of having no screen
    }
    const QApplication application(argc, argv);
    const std::optional<Options> options = ReadCommandLine();
    if (!options) {
        return EXIT_USAGE;
    }
    std::optional<PrintedBoxes> boxes;
    if (options->ReportNow) {
        boxes.emplace();
    }
    int exitCode = EXIT_FAILURE;
    qx::Guard([&] { exitCode = Run(*options); });
    return exitCode;
}
