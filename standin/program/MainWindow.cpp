#include "standin/program/MainWindow.h"

#include "common/Translation.h"
#include "host/HostServices.h"
#include "host/comm/CReLoginHelper.h"
#include "platform/system/QtText.h"

#include <QMenuBar>

namespace qx::standin {
namespace {

constexpr QSize WINDOW_SIZE(720, 420);

QString Caption(std::string_view gbkText)
{
    return ToQString(GetMappedText(gbkText));
}

} // namespace

MainWindow::MainWindow(Host& host) : FHost(host)
{
    resize(WINDOW_SIZE);
    SetSysPropertyPtr(property::MAIN_FORM, Handle());
}

// An entry's "MENU" is its caption after one slash for a group, or two for an item of the group before it.
void MainWindow::AddMenuOf(const Plugin& plugin)
{
    QMenu* group = nullptr;
    for (const QXProperty& entry : plugin.Entries()) {
        const std::string_view path = entry.ValueView("MENU");
        if (path.starts_with("//") && group != nullptr) {
            group->addAction(Caption(path.substr(2)), [plugin, entry] { plugin.Call(entry); });
        } else if (path.starts_with('/') && path != "/-") {
            group = menuBar()->addMenu(Caption(path.substr(1)));
        }
    }
}

void MainWindow::WndProc(TMessage& message)
{
    if (message.Msg == WM_RELOGIN) {
        FHost.LogIn();
    }
}

} // namespace qx::standin
