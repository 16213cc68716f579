/*
 * Turns the exception in flight into a message box or a log line. The installed handler is tried
 * first; what it throws, or throws on, lands in the catch clauses, which fall back to the plain
 * text.
 */
#include "platform/ui/desktop/ErrorGuard.h"

#include "platform/system/QtText.h"
#include "platform/ui/desktop/MessageBox.h"

#include <QGuiApplication>
#include <QtGlobal>

#include <atomic>

namespace qx {
namespace {

// The default rethrows the current exception, so the fallback works before a handler is installed.
// Outside a catch block that would end the program.
std::atomic<ExceptionPresenter> exceptionPresenter{[] { throw; }};
std::atomic<ExceptionPresenter> exceptionLogger{[] { throw; }};

void ShowPlainly(std::string_view text)
{
    MessageBox(text, FromQString(QGuiApplication::applicationDisplayName()), MB_OK | MB_ICONERROR);
}

} // namespace

void HandleException() noexcept
{
    try {
        exceptionPresenter.load()();
    } catch (const std::exception& error) {
        ShowPlainly(error.what());
    } catch (...) {
        ShowPlainly("Unexpected exception.");
    }
}

void LogException() noexcept
{
    try {
        exceptionLogger.load()();
    } catch (const std::exception& error) {
        qWarning("%s", error.what());
    } catch (...) {
        qWarning("Unexpected exception.");
    }
}

void SetExceptionPresenter(ExceptionPresenter presenter)
{
    exceptionPresenter = presenter;
}

void SetExceptionLogger(ExceptionPresenter logger)
{
    exceptionLogger = logger;
}

} // namespace qx
