// How long each window's work at 50,000 payments keeps the event loop from running: the longest gap between the ticks
// of a short timer while a user's click is worked through the loaded plug-in, up to the end of any task it starts.
#include "host/UUIDGenerate.h"
#include "platform/ui/desktop/MessageBox.h"
#include "report/core/ReportBuilder.h"
#include "standin/backend/report/FileRecords.h"
#include "standin/backend/report/Samples.h"
#include "standin/desktop/MainWindow.h"
#include "standin/host/Host.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace qx {
namespace {

constexpr int PAYMENT_COUNT = 50'000;
constexpr int LARGE_PAYMENTS_ENTRY = 2;
constexpr int AUTOMATIC_ENTRY = 4;
constexpr int FILES_ENTRY = 5;
constexpr qint64 LONGEST_WAIT_MS = 300'000;

// Every box is answered at once with its first button.
class AnsweredBoxes : public MessageBoxes {
public:
    int Show(const QString&, const QString&, int) override { return IDOK; }

private:
    Seam<MessageBoxes>::Replacement FReplacement{MessageBoxSeam(), *this};
};

class StallWatch {
public:
    StallWatch()
    {
        QObject::connect(&FTimer, &QTimer::timeout, [this] { Tick(); });
        FTimer.start(5);
        FClock.start();
        FLast = FClock.elapsed();
    }

    // Handles events until the condition holds, and returns the longest stall so far in milliseconds.
    double Until(const std::function<bool()>& done)
    {
        while (!done() && FClock.elapsed() < LONGEST_WAIT_MS) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        Tick();
        return static_cast<double>(FLongest);
    }

private:
    void Tick()
    {
        const qint64 now = FClock.elapsed();
        FLongest = std::max(FLongest, now - FLast);
        FLast = now;
    }

    QTimer FTimer;
    QElapsedTimer FClock;
    qint64 FLast = 0;
    qint64 FLongest = 0;
};

TControl& ControlOf(const TForm& form, const std::string& name)
{
    auto* control = dynamic_cast<TControl*>(form.FindComponent(name));
    if (control == nullptr) {
        throw std::runtime_error(form.ClassName() + " has no " + name);
    }
    return *control;
}

// Clicks the control from the event loop, as a user's click comes, and waits until the window is ready again.
double StallOfClick(const TForm& form, const std::string& name, const std::string& readyAgain)
{
    TControl& control = ControlOf(form, name);
    TControl& ready = ControlOf(form, readyAgain);
    StallWatch().Until([&control] { return control.Enabled(); }); // as a user waits for the button
    bool clicked = false;
    StallWatch watch;
    QTimer::singleShot(0, [&] {
        control.HandleEvent([&control] { control.Click(); });
        clicked = true;
    });
    return watch.Until([&] { return clicked && ready.Enabled(); });
}

// Up to a second after the window has opened, and until the control is enabled, so that the work after its first
// showing is counted too.
double StallOfOpening(standin::MainWindow& window, int entry, TForm*& opened, const std::string& ready)
{
    StallWatch watch;
    QElapsedTimer sinceOpened;
    QTimer::singleShot(0, [&] {
        opened = window.OpenEntry(entry);
        sinceOpened.start();
    });
    return watch.Until(
        [&] { return sinceOpened.isValid() && sinceOpened.elapsed() > 1000 && ControlOf(*opened, ready).Enabled(); });
}

// The records of the package and the sheet of a day of 50,000 payments, each with the whole package text, as the back
// end keeps them once the files have been delivered.
void StoreDeliveredFiles(standin::Host& host)
{
    QXPropertyVector rows;
    for (int i = 0; i < PAYMENT_COUNT; ++i) {
        QXProperty& row = rows.emplace_back(standin::SamplePayment("2024-05-06", i));
        row.insert({{"DTAYER", "2024"}, {"DAYIDX", "20240506"}, {"OPRTYP", "01"}});
    }
    QXStringVector recordIds;
    ReportBuilder builder({DataType::LargePayments, ReportOrigin::Automatic, standin::SampleConfiguration({}),
                           "20240506", UUIDGenerate::Generate()},
                          recordIds);
    QXPropertyVector records = std::get<ReportFile>(builder.WritePackage(rows)).Records;
    records.Append(std::get<ReportFile>(builder.WriteSheet(rows, [](ExportProblem) {})).Records);
    host.Bank().WithData([&](standin::Database& data, const standin::Cipher&) {
        for (const QXProperty& record : records) {
            standin::StoreFileRecord(data, record);
        }
    });
}

// A day of 50,000 payments whose files go to a server that refuses them, so that every window builds them.
void WindowStalls(benchmark::State& state)
{
    const AnsweredBoxes boxes;
    QTemporaryDir home;
    standin::Host host(home.path().toStdString(), standin::SIMPLIFIED_CHINESE);
    host.Bank().WithData([](standin::Database& data, const standin::Cipher& secrets) {
        standin::SetUpSamples(data, secrets, {PAYMENT_COUNT, standin::FtpAccount{"127.0.0.1", "9", "u", "p", "r"}});
    });
    if (!host.Start()) {
        state.SkipWithError("The host did not start");
        return;
    }
    const auto window = CreateForm<standin::MainWindow>(nullptr, host);
    for (auto _ : state) {
        TForm* manual = nullptr;
        state.counters["ManualOpen"] = StallOfOpening(*window, LARGE_PAYMENTS_ENTRY, manual, "btnQuery");
        state.counters["Synchronise"] = StallOfClick(*manual, "btSync", "btSync");
        state.counters["Query"] = StallOfClick(*manual, "btnQuery", "btnQuery");
        state.counters["UploadXml"] = StallOfClick(*manual, "btUploadXML", "btUploadXML");
        state.counters["UploadExcel"] = StallOfClick(*manual, "btUploadExcel", "btUploadExcel");
        manual->Close();

        TForm* automatic = nullptr;
        StallOfOpening(*window, AUTOMATIC_ENTRY, automatic, "btnUpload");
        state.counters["AutomaticRun"] = StallOfClick(*automatic, "btnUpload", "btnUpload");
        automatic->Close();

        StoreDeliveredFiles(host);
        TForm* files = nullptr;
        state.counters["FilesOpen"] = StallOfOpening(*window, FILES_ENTRY, files, "btnQuery");
        state.counters["FilesQuery"] = StallOfClick(*files, "btnQuery", "btnQuery");
        files->Close();
    }
}

BENCHMARK(WindowStalls)->Name("Stalls")->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace qx
