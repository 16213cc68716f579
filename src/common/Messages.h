// How the framework talks to the user. Any thread may call it; a box blocks its caller. Texts and captions may be
// message codes, and an empty caption gives the standard one.
#pragma once

#include "types/QXIniPlus.h"

#include <functional>

namespace qx {

// Returns the button that was pressed (see platform/ui/desktop/MessageBox.h). Nothing is translated.
int ShowMessageBox(std::string_view text, std::string_view caption, int type);

// Takes a plain text in GB2312 and maps it to the current character set.
void ShowInfoMessage(std::string_view text, std::string_view caption = {});

// Takes a plain text in the current character set, or a "%SERVER%" reply.
void ShowErrorMessage(std::string_view text, std::string_view caption = {});

// Shows the TException or Exception that is being handled; any other kind is thrown on.
void ShowCurrentException();
// Writes it to the host's error log instead.
void LogCurrentException();

// A guard (see platform/ui/desktop/ErrorGuard.h) that shows a failure through this module's own services, whichever
// module the application's handler belongs to. True when the work ended without an exception.
bool RunOrShowError(const std::function<void()>& work) noexcept;

void ShowServerError(std::string_view reply);

// Appends the reply's return code, message and details as the user reads them.
void GetServerErrorLines(std::string_view reply, QXStringVector& lines);

// 0, or -1 when the host has no common library or it throws TException, which is shown.
int CallCommonDll(int command, QXIniPlus& request, QXIniPlus& reply);

} // namespace qx
