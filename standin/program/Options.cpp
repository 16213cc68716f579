/*
 * Turns the command line into Options, or says on the error stream what is wrong with it.
 * WantsNoDisplay scans the raw arguments, because it runs before there is an application object;
 * ReadCommandLine needs that object, since it takes the arguments from it. ReadCommandLine parses
 * against the list in Describe, then OptionsOf checks and converts the values. A refused value is
 * thrown as UsageError from wherever it is found and caught in one place, which prints the reason
 * and the help.
 */
#include "standin/program/Options.h"

#include "platform/system/CodePage.h"
#include "standin/desktop/MainWindow.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <algorithm>
#include <iostream>

namespace qx::standin {
namespace {

// The password comes from the environment and so does not stand among the program's arguments.
// Help and error texts insert this name, so they follow a change here.
constexpr char PASSWORD_VARIABLE[] = "QUORANT_FTP_PASSWORD";
constexpr int MOST_ROWS = 1'000'000;
constexpr int HIGHEST_PORT = 65535;

// Not derived from std::exception: only the handler in ReadCommandLine, which names this type,
// catches it here.
struct UsageError {
    QString Text;
};

// Both bounds are allowed. Empty, non-numeric and overflowing text fails in toInt and gets the
// same message as a number out of range: port 70000 gives "The port must be a number from 1 to
// 65535."
int NumberWithin(const QString& text, int lowest, int highest, const QString& what)
{
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (!isNumber || number < lowest || number > highest) {
        throw UsageError{QString("%1 must be a number from %2 to %3.").arg(what).arg(lowest).arg(highest)};
    }
    return number;
}

// The back end keeps its texts in GBK.
QXString AccountText(const QString& text)
{
    const std::optional<std::string> bytes = TryUtf8ToAnsi(text.toStdString(), CODE_PAGE_GBK);
    if (!bytes) {
        throw UsageError{"The FTP account has a character that GBK lacks."};
    }
    return *bytes;
}

FtpAccount ReadFtpAccount(const QString& text)
{
    // The first group is greedy, so a user name may itself contain "@": "a@b@host:21/in" gives
    // user "a@b", host "host", port "21" and directory "in". The slash after the port is not part
    // of the directory; "host:21//in" is needed to get "/in".
    const QRegularExpressionMatch parts = QRegularExpression("^(.+)@([^@:/]+):([^/]+)/(.+)$").match(text);
    if (!parts.hasMatch()) {
        throw UsageError{"--ftp takes USER@HOST:PORT/DIR."};
    }
    // A variable that is set but empty is refused like one that is not set.
    if (qEnvironmentVariableIsEmpty(PASSWORD_VARIABLE)) {
        throw UsageError{QString("--ftp needs the password in %1.").arg(PASSWORD_VARIABLE)};
    }
    // The port goes through a number and back to text, so "0021" is kept as "21".
    return {.Host = AccountText(parts.captured(2)),
            .Port = IntToString(NumberWithin(parts.captured(3), 1, HIGHEST_PORT, "The port")),
            .User = AccountText(parts.captured(1)),
            .Password = AccountText(qEnvironmentVariable(PASSWORD_VARIABLE)),
            .Directory = AccountText(parts.captured(4))};
}

// An option with a third text, such as "DIR", takes a value; one without, such as "report-now", is
// only a switch. The names must match those that OptionsOf and WantsNoDisplay ask for.
void Describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription("Runs Quorant in a stand-in for the bank's client and back end.");
    parser.addOptions({
        {{"h", "help"}, "Shows this text."},
        {"home", "The installation; it is laid out on first start.", "DIR"},
        {"language", "zh-CN (the default), zh-TW or en.", "LANGUAGE", "zh-CN"},
        {"open", "Opens function N (1 to 5) of the start menu.", "N"},
        {"rows", "For a new home: how many large payments each day has.", "N"},
        {"ftp", QString("For a new home: where to report to. The password is in %1.").arg(PASSWORD_VARIABLE),
         "USER@HOST:PORT/DIR"},
        {"report-now", "Makes the day's automatic report without a display and prints its log. Exits with 0 only when "
                       "the report is delivered, or was already."},
        {"kill-at",
         "Kills the whole program when the back end is asked CODE, or with CODE+ once it has done it: "
         "for trying what a run that dies leaves.",
         "CODE"},
        {"step-fault",
         "Fails the N-th file or FTP step of the run (fail:N), or kills the whole program there (kill:N); with a kind "
         "(open, write, sync, rename, remove, ftp) between, only steps of that kind count. count:0 prints how many "
         "steps the run took, and of each kind.",
         "ACTION:[KIND:]N"},
    });
}

// Stops at the first fault, so only one is reported at a time.
Options OptionsOf(const QCommandLineParser& parser)
{
    const Language* language = LanguageOfTag(parser.value("language").toStdString());
    if (language == nullptr) {
        throw UsageError{"There is no such language."};
    }
    if (parser.value("home").isEmpty()) {
        throw UsageError{"--home is missing."};
    }
    if (!parser.positionalArguments().isEmpty()) {
        throw UsageError{"Unknown argument '" + parser.positionalArguments().front() + "'."};
    }
    // The values fill the fields by position: Home, UiLanguage, Entry, Samples, ReportNow. A field
    // added to Options before ReportNow must get its place here too.
    Options options{parser.value("home").toStdString(), *language, {}, {}, parser.isSet("report-now")};
    if (parser.isSet("open")) {
        if (options.ReportNow) {
            throw UsageError{"--open and --report-now exclude each other."};
        }
        options.Entry = NumberWithin(parser.value("open"), 1, MainWindow::ENTRY_COUNT, "--open");
    }
    if (parser.isSet("rows")) {
        options.Samples.PaymentCount = NumberWithin(parser.value("rows"), 0, MOST_ROWS, "--rows");
    }
    if (parser.isSet("ftp")) {
        options.Samples.Ftp = ReadFtpAccount(parser.value("ftp"));
    }
    if (parser.isSet("kill-at")) {
        QString code = parser.value("kill-at");
        const bool after = code.endsWith('+');
        // "ABC+" becomes code "ABC" with KilledAfter, while "ABC" loses nothing and gets Killed.
        code.chop(after ? 1 : 0);
        options.Kill = Failure{code.toStdString(), after ? FailureKind::KilledAfter : FailureKind::Killed};
    }
    if (parser.isSet("step-fault")) {
        options.Step = ReadStepFault(parser.value("step-fault").toStdString());
        if (!options.Step) {
            throw UsageError{"--step-fault takes fail:N, kill:N or count:0, with a kind before N where wanted."};
        }
    }
    return options;
}

} // namespace

// Compares whole arguments as text, as nothing is parsed yet. The answer decides the Qt platform,
// which must be set before the application object is made.
bool WantsNoDisplay(std::span<char*> arguments)
{
    return std::ranges::any_of(arguments, [](std::string_view argument) {
        return argument == "--report-now" || argument == "--help" || argument == "-h";
    });
}

std::optional<Options> ReadCommandLine()
{
    QCommandLineParser parser;
    Describe(parser);
    try {
        // Unlike process(), parse() does not end the program on an error, so a bad option takes
        // the same way out as a bad value.
        if (!parser.parse(QCoreApplication::arguments())) {
            throw UsageError{parser.errorText()};
        }
        if (parser.isSet("help")) {
            // Ends the process with exit code 0, so --help works without --home.
            parser.showHelp();
        }
        return OptionsOf(parser);
    } catch (const UsageError& error) {
        std::cerr << error.Text.toStdString() << "\n\n" << parser.helpText().toStdString();
        return std::nullopt;
    }
}

} // namespace qx::standin
