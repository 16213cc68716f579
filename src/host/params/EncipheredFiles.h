// Reads files through the host's cipher library.
#pragma once

#include "host/abi/CipherLibrary.h"
#include "platform/system/Library.h"
#include "types/QXIniAncestor.h"

#include <optional>
#include <string>

namespace qx {

class EncipheredFiles {
public:
    // A library that lacks a function gives an object that must not be used for reading.
    explicit EncipheredFiles(ModuleHandle cipherLibrary);
    bool IsBound() const { return FReadFile != nullptr && FReleaseBuffer != nullptr; }

    // Nothing when the file cannot be read or deciphered.
    std::optional<std::string> Read(const std::string& fileName) const;

    // A failure leaves no sections.
    template <typename Section>
    bool ReadSections(const std::string& fileName, QXIniAncestor<Section>& sections) const
    {
        const std::optional<std::string> text = Read(fileName);
        sections.FromString(text.value_or(""));
        return text.has_value();
    }

private:
    abi::cipher::ReadFile* FReadFile;
    abi::cipher::ReleaseBuffer* FReleaseBuffer;
};

} // namespace qx
