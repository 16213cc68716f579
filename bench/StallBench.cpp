// The longest gap between the ticks of a short timer while a user's click is worked through the loaded plug-in, up to
// the end of any task it starts. The files go to the trial FTP server, which takes them.
#include "StallBench.h"

#include "components/list/TQXListView.h"
#include "host/UUIDGenerate.h"
#include "platform/ui/desktop/MessageBox.h"
#include "report/core/ReportBuilder.h"
#include "standin/Layout.h"
#include "standin/backend/report/FileRecords.h"
#include "standin/backend/report/Samples.h"
#include "standin/desktop/MainWindow.h"
#include "standin/host/Host.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>
#include <benchmark/benchmark.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qx {
namespace {

constexpr int PAYMENT_COUNT = 50'000;
constexpr int BUSIEST_PAYMENT_COUNT = 200'000; // of the day whose package the viewer shows besides
constexpr int LARGE_PAYMENTS_ENTRY = 2;
constexpr int AUTOMATIC_ENTRY = 4;
constexpr int FILES_ENTRY = 5;
constexpr int BUSY_WEEK_DAYS = 8; // of 50,000 payments each, whose files the files window lists when it opens
constexpr rlim_t CLIENT_ADDRESS_SPACE = 1536ULL << 20; // what a 32-bit client can hold, for that work
constexpr qint64 LONGEST_WAIT_MS = 300'000;
constexpr qint64 VIEWER_SHOWN_MS = 500; // the viewer stays open this long, so that its first drawing is counted
constexpr char RESULT_PREFIX[] = "stall ";

// The records of the package and the sheet of a day of May 2024 of so many payments, each with the whole package
// text, as the back end keeps them once the files have been delivered. The host must have started.
QXPropertyVector DeliveredRecords(int paymentCount, int day)
{
    const std::string date = "2024-05-0" + std::to_string(day);
    const std::string digits = "2024050" + std::to_string(day);
    QXStringVector recordIds;
    ReportBuilder builder({DataType::LargePayments, ReportOrigin::Automatic, standin::SampleConfiguration({}), digits,
                           UUIDGenerate::Generate()},
                          recordIds);
    QXPropertyVector rows;
    for (int i = 0; i < paymentCount; ++i) {
        QXProperty& row = rows.emplace_back(standin::SamplePayment(date, i));
        row.insert({{"DTAYER", "2024"}, {"DAYIDX", digits}, {"OPRTYP", "01"}});
    }
    QXPropertyVector records = std::get<ReportFile>(builder.WritePackage(rows)).Records;
    records.Append(std::get<ReportFile>(builder.WriteSheet(rows, [](ExportProblem) {})).Records);
    return records;
}

// Every box is answered at once with its first button, and kept: the work should show none.
class AnsweredBoxes : public MessageBoxes {
public:
    int Show(const QString& text, const QString&, int) override
    {
        Texts.push_back(text.toStdString());
        return IDOK;
    }

    std::vector<std::string> Texts;

private:
    Seam<MessageBoxes>::Replacement FReplacement{MessageBoxSeam(), *this};
};

// The trial server on the loopback address, serving a folder of its own.
class FtpServerProcess {
public:
    FtpServerProcess()
    {
        QDir(FRoot.path()).mkpath(DIRECTORY);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QUORANT_FTP_PASSWORD", QString::fromStdString(FPassword));
        FProcess.setProcessEnvironment(environment);
        FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        FProcess.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        FProcess.start(QX_FTP_SERVER, {"--root=" + FRoot.path(), "--user=" + QString(USER), "--port=0"});
        while (!FProcess.canReadLine()) {
            if (!FProcess.waitForReadyRead(60'000)) {
                throw std::runtime_error("The FTP server did not start");
            }
        }
        FPort = FProcess.readLine().trimmed().toStdString();
    }
    FtpServerProcess(const FtpServerProcess&) = delete;
    FtpServerProcess& operator=(const FtpServerProcess&) = delete;
    ~FtpServerProcess()
    {
        FProcess.kill();
        FProcess.waitForFinished();
    }

    standin::FtpAccount Account() const { return {"127.0.0.1", FPort, USER, FPassword, DIRECTORY}; }
    QStringList Files() const { return QDir(FRoot.filePath(DIRECTORY)).entryList(QDir::Files); }

private:
    static constexpr char USER[] = "reporter";
    static constexpr char DIRECTORY[] = "incoming";

    QTemporaryDir FRoot;
    std::string FPassword = QUuid::createUuid().toString(QUuid::Id128).toStdString();
    std::string FPort;
    QProcess FProcess;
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

template <typename Control = TControl>
Control& ControlOf(const TForm& form, const std::string& name)
{
    auto* control = dynamic_cast<Control*>(form.FindComponent(name));
    if (control == nullptr) {
        throw std::runtime_error(form.ClassName() + " has no " + name);
    }
    return *control;
}

// A day of 50,000 payments, the trial server, and the stand-in host's main window.
class BusyDay {
public:
    BusyDay()
    {
        FHost.Bank().WithData([this](standin::Database& data, const standin::Cipher& secrets) {
            standin::SetUpSamples(data, secrets, {PAYMENT_COUNT, FServer.Account()});
        });
        if (!FHost.Start()) {
            throw std::runtime_error("The host did not start");
        }
        FWindow = CreateForm<standin::MainWindow>(nullptr, FHost);
    }

    // Clicks the control from the event loop, as a user's click comes, and waits until the window is ready again.
    static double Click(const TForm& form, const std::string& name, const std::string& readyAgain)
    {
        TControl& control = ControlOf(form, name);
        TControl& ready = ControlOf(form, readyAgain);
        // As a user waits for the button. A window may disable the panel that holds it instead.
        StallWatch().Until([&control] { return control.isEnabled(); });
        bool clicked = false;
        StallWatch watch;
        QTimer::singleShot(0, [&] {
            control.HandleEvent([&control] { control.Click(); });
            clicked = true;
        });
        return watch.Until([&] { return clicked && ready.isEnabled(); });
    }

    // Up to a second after the window has opened, and until the control is enabled, so that the work after its
    // first showing is counted too.
    double Open(int entry, TForm*& opened, const std::string& ready)
    {
        StallWatch watch;
        QElapsedTimer sinceOpened;
        QTimer::singleShot(0, [&] {
            opened = FWindow->OpenEntry(entry);
            sinceOpened.start();
        });
        return watch.Until([&] {
            return sinceOpened.isValid() && sinceOpened.elapsed() > 1000 && ControlOf(*opened, ready).isEnabled();
        });
    }

    // Stores the delivered files of a day of so many payments.
    void StoreDeliveredFiles(int paymentCount = PAYMENT_COUNT)
    {
        const QXPropertyVector records = DeliveredRecords(paymentCount, 6);
        FHost.Bank().WithData([&](standin::Database& data, const standin::Cipher&) {
            for (const QXProperty& record : records) {
                standin::StoreFileRecord(data, record);
            }
        });
    }

    // The same for each day of a busy week, stored by a process of its own, so that this one holds no more than a
    // client that has just started: building the files would leave its heap grown.
    void StoreDeliveredWeek()
    {
        const pid_t child = fork();
        if (child == 0) {
            int status = EXIT_SUCCESS;
            try {
                standin::Database data(FHost.Home().Path(standin::layout::DATABASE));
                for (int day = 1; day <= BUSY_WEEK_DAYS; ++day) {
                    for (const QXProperty& record : DeliveredRecords(PAYMENT_COUNT, day)) {
                        standin::StoreFileRecord(data, record);
                    }
                }
            } catch (...) {
                status = EXIT_FAILURE;
            }
            _exit(status);
        }
        int status = EXIT_FAILURE;
        if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != EXIT_SUCCESS) {
            throw std::runtime_error("The week's files were not stored");
        }
    }

    // Why the work did not end as it should, or nothing.
    std::string Failure(int deliveredFiles) const
    {
        if (!FBoxes.Texts.empty()) {
            return "It showed the box \"" + FBoxes.Texts.front() + "\"";
        }
        if (FServer.Files().size() != deliveredFiles) {
            return "The server has " + std::to_string(FServer.Files().size()) + " files, not " +
                   std::to_string(deliveredFiles);
        }
        return {};
    }

private:
    AnsweredBoxes FBoxes;
    FtpServerProcess FServer;
    QTemporaryDir FHome;
    standin::Host FHost{FHome.path().toStdString(), standin::SIMPLIFIED_CHINESE};
    std::unique_ptr<standin::MainWindow> FWindow;
};

// Shows the stored package of the day's payments, and closes the viewer a while after it has come.
double ViewPackage(TForm& files)
{
    auto& list = ControlOf<TQXListView>(files, "lvResult");
    for (TListItem* item : list.Items().All()) {
        item->SetChecked(list.RecordOf(*item).ValueView("FILNAM").ends_with(".xml"));
    }
    QElapsedTimer sinceShown;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* viewer = qobject_cast<TForm*>(QApplication::activeModalWidget());
        if (viewer != nullptr && viewer != &files && !sinceShown.isValid()) {
            sinceShown.start();
        } else if (viewer != nullptr && sinceShown.isValid() && sinceShown.elapsed() > VIEWER_SHOWN_MS) {
            viewer->Close();
        }
    });
    closer.start(10);
    const double stall = BusyDay::Click(files, "Button1", "Button1");
    if (!sinceShown.isValid()) {
        throw std::runtime_error("The viewer did not open");
    }
    return stall;
}

struct Work {
    std::string_view Name;
    int DeliveredFiles;
    std::function<double(BusyDay& day)> Measure;
    bool IsInClientSpace = false; // run within the address space of a 32-bit client
};

TForm* OpenManual(BusyDay& day)
{
    TForm* manual = nullptr;
    day.Open(LARGE_PAYMENTS_ENTRY, manual, "btnQuery");
    return manual;
}

TForm* OpenFiles(BusyDay& day, int paymentCount = PAYMENT_COUNT)
{
    day.StoreDeliveredFiles(paymentCount);
    TForm* files = nullptr;
    day.Open(FILES_ENTRY, files, "btnQuery");
    return files;
}

// Each does what a user does before its work, then measures that.
const std::vector<Work>& Works()
{
    static const std::vector<Work> works = {
        {"ManualOpen", 0,
         [](BusyDay& day) {
             TForm* manual = nullptr;
             return day.Open(LARGE_PAYMENTS_ENTRY, manual, "btnQuery");
         }},
        {"Synchronise", 0, [](BusyDay& day) { return BusyDay::Click(*OpenManual(day), "btSync", "btSync"); }},
        {"Query", 0,
         [](BusyDay& day) {
             TForm* manual = OpenManual(day);
             BusyDay::Click(*manual, "btSync", "btSync");
             return BusyDay::Click(*manual, "btnQuery", "btnQuery");
         }},
        {"UploadXml", 1,
         [](BusyDay& day) {
             TForm* manual = OpenManual(day);
             BusyDay::Click(*manual, "btSync", "btSync");
             return BusyDay::Click(*manual, "btUploadXML", "btUploadXML");
         }},
        {"UploadExcel", 2,
         [](BusyDay& day) {
             TForm* manual = OpenManual(day);
             BusyDay::Click(*manual, "btSync", "btSync");
             BusyDay::Click(*manual, "btUploadXML", "btUploadXML");
             return BusyDay::Click(*manual, "btUploadExcel", "btUploadExcel");
         }},
        {"AutomaticRun", 4,
         [](BusyDay& day) {
             TForm* automatic = nullptr;
             day.Open(AUTOMATIC_ENTRY, automatic, "btnUpload");
             return BusyDay::Click(*automatic, "btnUpload", "btnUpload");
         }},
        {"FilesOpen", 0,
         [](BusyDay& day) {
             day.StoreDeliveredFiles();
             TForm* files = nullptr;
             return day.Open(FILES_ENTRY, files, "btnQuery");
         }},
        {"FilesQuery", 0, [](BusyDay& day) { return BusyDay::Click(*OpenFiles(day), "btnQuery", "btnQuery"); }},
        {"FilesView", 0, [](BusyDay& day) { return ViewPackage(*OpenFiles(day)); }},
        {"FilesView200000", 0, [](BusyDay& day) { return ViewPackage(*OpenFiles(day, BUSIEST_PAYMENT_COUNT)); }},
        {"FilesOpenWeek", 0,
         [](BusyDay& day) {
             day.StoreDeliveredWeek();
             TForm* files = nullptr;
             const double stall = day.Open(FILES_ENTRY, files, "btnQuery");
             const auto& list = ControlOf<TQXListView>(*files, "lvResult");
             if (list.Items().Count() != 2 * BUSY_WEEK_DAYS) {
                 throw std::runtime_error("The window lists " + std::to_string(list.Items().Count()) + " files");
             }
             return stall;
         },
         true},
    };
    return works;
}

void WindowStalls(benchmark::State& state)
{
    for (auto _ : state) {
        for (const Work& work : Works()) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            if (work.IsInClientSpace) {
                child.setChildProcessModifier([] {
                    const rlimit limit{CLIENT_ADDRESS_SPACE, CLIENT_ADDRESS_SPACE};
                    setrlimit(RLIMIT_AS, &limit);
                });
            }
            child.start(QCoreApplication::applicationFilePath(), {"--stall=" + QString::fromUtf8(work.Name)});
            child.waitForFinished(static_cast<int>(LONGEST_WAIT_MS));
            const QString output = QString::fromUtf8(child.readAllStandardOutput());
            const qsizetype result = output.lastIndexOf(RESULT_PREFIX);
            if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || result < 0) {
                state.SkipWithError((std::string(work.Name) + " failed").c_str());
                return;
            }
            state.counters[std::string(work.Name)] = output.mid(result + std::strlen(RESULT_PREFIX)).toDouble();
        }
    }
}

BENCHMARK(WindowStalls)->Name(STALLS_BENCHMARK)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

} // namespace

int MeasureStall(std::string_view name)
{
    const auto work = std::ranges::find(Works(), name, &Work::Name);
    try {
        if (work == Works().end()) {
            throw std::runtime_error("There is no work " + std::string(name));
        }
        BusyDay day;
        const double stall = work->Measure(day);
        if (const std::string failure = day.Failure(work->DeliveredFiles); !failure.empty()) {
            throw std::runtime_error(failure);
        }
        std::printf("%s%.0f\n", RESULT_PREFIX, stall);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << name << ": " << error.what() << '\n';
        return 1;
    }
}

} // namespace qx
