/*
 * Holds the one application object, finds the main form by its handle and frees leftover
 * components.
 */
#include "platform/ui/model/Application.h"

#include <QCoreApplication>
#include <QWidget>

namespace qx {

QWidget* TApplication::MainForm() const
{
    return dynamic_cast<QWidget*>(MessageReceiver::FromHandle(FHandle));
}

void TApplication::DestroyForms()
{
    while (!Components().empty()) {
        delete Components().back();
    }
}

TApplication& Application()
{
    static TApplication application;
    // Runs the cleanup while the QCoreApplication is being destroyed. The static object's own
    // destructor would come later, too late for widgets.
    [[maybe_unused]] static const bool cleansUp = (qAddPostRoutine([] { application.DestroyForms(); }), true);
    return application;
}

} // namespace qx
