// The host's file-manage library and its optional spreadsheet-file library. The plug-in only initialises them.
#pragma once

namespace qx::abi::files {

constexpr int REQUIRED_ORDINALS[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr int INIT = 1;

constexpr const char* SPREADSHEET_FUNCTIONS[] = {"InitDll", "SetFormat", "SaveExcelFile", "LoadExcelFile",
                                                 "ReleaseBuffer"};
constexpr char SPREADSHEET_INIT[] = "InitDll";

using Init = int(const char* appName);

} // namespace qx::abi::files
