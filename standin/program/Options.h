// The command line of quorant-host.
#pragma once

#include "standin/Languages.h"
#include "standin/backend/Failures.h"
#include "standin/backend/report/Samples.h"
#include "standin/host/StepFaults.h"

#include <filesystem>
#include <optional>
#include <span>

namespace qx::standin {

struct Options {
    std::filesystem::path Home;
    Language UiLanguage;
    std::optional<int> Entry; // the function to open at once
    SampleChoices Samples;
    bool ReportNow = false;
    std::optional<Failure> Kill;   // for trying what a killed run leaves
    std::optional<StepFault> Step; // the same for a file or FTP step, or its count
};

// To be asked before the application object is made.
bool WantsNoDisplay(std::span<char*> arguments);

// Nothing after it has said what is wrong.
std::optional<Options> ReadCommandLine();

} // namespace qx::standin
