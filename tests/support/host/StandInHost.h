// A stand-in host in a temporary home, with the framework started on its real libraries and message boxes scripted.
// Properties and the store are reached through host/HostServices.h as usual. One at a time.
#pragma once

#include "host/HostServices.h"
#include "platform/ui/desktop/WindowMessages.h"
#include "standin/host/Host.h"
#include "support/ScopedCodePage.h"
#include "support/ScriptedBoxes.h"
#include "support/TempDir.h"
#include "support/host/LoadedPlugin.h"

namespace qx {

using standin::ENGLISH;
using standin::FailureKind;
using standin::SIMPLIFIED_CHINESE;
using standin::TRADITIONAL_CHINESE;

// The host's main window: notes the messages that reach it.
class RecordingWindow : public MessageReceiver {
public:
    void WndProc(TMessage& message) override;

    std::vector<TMessage> Received;
    std::function<void(TMessage&)> OnMessage;
};

class StandInHost {
public:
    // With Later, a test can first spoil a library or a property and then call Host.Start or InitFramework.
    enum class Start { Now, Later };

    explicit StandInHost(const standin::Language& language = SIMPLIFIED_CHINESE, Start start = Start::Now);
    ~StandInHost();

    // The journal, chosen failures, the page size and the data.
    standin::BackEnd& Bank() { return Host.Bank(); }

    // Makes the back end give this reply, in GBK, to every request of the function.
    void Answer(const QXString& function, QXIniPlus reply);

    // The function codes in the journal, oldest first.
    std::vector<std::string> RequestedFunctions();

    // The host's log as "LEVEL text", in UTF-8.
    std::vector<std::string> LogLines() const;

    // Gives a window class texts, in the form of the files in standin/data/Language/Quorant.
    void SetWindowTexts(std::string_view formClass, std::string_view utf8Text) const;

    // Closes the open print preview and returns its lines and cells, in UTF-8; none when there is no preview.
    static std::vector<std::string> TakePrintPreview();

    // For test programs that link qx_test_plugin. Throws when the plug-in does not start.
    LoadedPlugin LoadPlugin() const;

private:
    ScopedCodePage FCodePage{AnsiCodePage()};

public:
    TempDir Home;
    ScriptedBoxes Boxes;
    RecordingWindow MainWindow;
    standin::Host Host;
};

} // namespace qx
