// The host's print library. The plug-in only checks that it is complete; it prints through the common library.
#pragma once

namespace qx::abi::print {

constexpr const char* REQUIRED_FUNCTIONS[] = {
    "InitPrint",     "Preview",          "VisualPreview",   "NestingPrint",    "Setup",           "FreePrtBuffer",
    "GetAllSubReps", "AdjustNestingPos", "SetCustomFields", "GetCustomFields", "GetPrinterStatus"};

// "Print" is the twelfth function, and a library may lack it.

} // namespace qx::abi::print
