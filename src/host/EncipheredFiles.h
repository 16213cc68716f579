// Reads files through the host's cipher library.
#pragma once

#include "host/abi/CipherLibrary.h"
#include "platform/system/Library.h"
#include "types/QXIniAncestor.h"

#include <string>

namespace qx {

class EncipheredFiles {
public:
    // A library that lacks a function gives an object that must not be used for reading.
    explicit EncipheredFiles(ModuleHandle cipherLibrary);
    bool IsBound() const { return FReadFile != nullptr && FReleaseBuffer != nullptr; }

    // False, with the text as it was, when the file cannot be read or deciphered.
    bool Read(const std::string& fileName, std::string& text) const;

    // A failure leaves no sections.
    template <typename Section>
    bool ReadSections(const std::string& fileName, QXIniAncestor<Section>& sections) const
    {
        std::string text;
        const bool read = Read(fileName, text);
        sections.FromString(text);
        return read;
    }

private:
    abi::cipher::ReadFile* FReadFile;
    abi::cipher::ReleaseBuffer* FReleaseBuffer;
};

} // namespace qx
