// Sets the ANSI code page for as long as it lives.
#pragma once

#include "platform/system/CodePage.h"

namespace qx {

class ScopedCodePage {
public:
    explicit ScopedCodePage(int codePage) { SetAnsiCodePage(codePage); }
    ~ScopedCodePage() { SetAnsiCodePage(FPrevious); }
    ScopedCodePage(const ScopedCodePage&) = delete;
    ScopedCodePage& operator=(const ScopedCodePage&) = delete;

private:
    int FPrevious = AnsiCodePage();
};

} // namespace qx
