#include "host/QXCrypt.h"

#include "host/EncipheredFiles.h"
#include "host/LibraryBuffers.h"
#include "host/ServiceSlot.h"
#include "host/abi/CipherLibrary.h"

namespace qx {
namespace {

namespace cipher = abi::cipher;

class QXCrypt {
public:
    explicit QXCrypt(ModuleHandle library)
        : Init(FindFunction<cipher::Init>(library, cipher::INIT)),
          WriteFile(FindFunction<cipher::WriteFile>(library, cipher::WRITE_FILE)),
          AdoptThread(FindFunction<cipher::AdoptThread>(library, cipher::ADOPT_THREAD)), Files(library)
    {
        if (!HasFunctions(library, cipher::REQUIRED_ORDINALS)) {
            throw TException("BLCPT01");
        }
    }

    cipher::Init* const Init;
    cipher::WriteFile* const WriteFile;
    cipher::AdoptThread* const AdoptThread;
    const EncipheredFiles Files;
};

ServiceSlot<QXCrypt> wrapper("QXCrypt");

} // namespace

void InitCrypt(ModuleHandle cipherLibrary, const QXString& appName)
{
    wrapper.CreateOnce(cipherLibrary);
    wrapper.Get().Init(appName.c_str());
}

void InitCryptThreadData(std::uint32_t threadId)
{
    TextBuffer<cipher::ERROR_SIZE> error;
    if (!abi::IsTrue(wrapper.Get().AdoptThread(threadId, error.Data()))) {
        throw TException(error.Text());
    }
}

bool ReadEncryptFile(const QXString& fileName, QXString& text)
{
    return wrapper.Get().Files.Read(fileName, text);
}

bool LoadEncryptIniPlusFile(const QXString& fileName, QXIniPlus& recordSet)
{
    return wrapper.Get().Files.ReadSections(fileName, recordSet);
}

int WriteEncryptFile(const QXString& fileName, const QXString& text)
{
    return wrapper.Get().WriteFile(fileName.c_str(), text.c_str(), ByteCount(text));
}

} // namespace qx
