#include "host/EncipheredFiles.h"

#include "host/LibraryBuffers.h"

namespace qx {

namespace cipher = abi::cipher;

EncipheredFiles::EncipheredFiles(ModuleHandle cipherLibrary)
    : FReadFile(FindFunction<cipher::ReadFile>(cipherLibrary, cipher::READ_FILE)),
      FReleaseBuffer(FindFunction<cipher::ReleaseBuffer>(cipherLibrary, cipher::RELEASE_BUFFER))
{
}

bool EncipheredFiles::Read(const std::string& fileName, std::string& text) const
{
    ReturnedBuffer buffer(FReleaseBuffer);
    if (!abi::IsTrue(FReadFile(fileName.c_str(), &buffer.Data, &buffer.Length))) {
        buffer.Data = nullptr; // a failed call hands nothing over
        return false;
    }
    text = buffer.Bytes();
    return true;
}

} // namespace qx
