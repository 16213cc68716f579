#include "host/QXCrypt.h"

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
          ReadFile(FindFunction<cipher::ReadFile>(library, cipher::READ_FILE)),
          WriteFile(FindFunction<cipher::WriteFile>(library, cipher::WRITE_FILE)),
          ReleaseBuffer(FindFunction<cipher::ReleaseBuffer>(library, cipher::RELEASE_BUFFER)),
          AdoptThread(FindFunction<cipher::AdoptThread>(library, cipher::ADOPT_THREAD))
    {
        if (!HasFunctions(library, cipher::REQUIRED_ORDINALS)) {
            throw TException("BLCPT01");
        }
    }

    cipher::Init* const Init;
    cipher::ReadFile* const ReadFile;
    cipher::WriteFile* const WriteFile;
    cipher::ReleaseBuffer* const ReleaseBuffer;
    cipher::AdoptThread* const AdoptThread;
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
    ReturnedBuffer buffer(wrapper.Get().ReleaseBuffer);
    if (!abi::IsTrue(wrapper.Get().ReadFile(fileName.c_str(), &buffer.Data, &buffer.Length))) {
        buffer.Data = nullptr; // a failed call hands nothing over
        return false;
    }
    text = buffer.Bytes();
    return true;
}

bool LoadEncryptIniPlusFile(const QXString& fileName, QXIniPlus& recordSet)
{
    QXString text;
    const bool read = ReadEncryptFile(fileName, text);
    recordSet.FromString(text);
    return read;
}

int WriteEncryptFile(const QXString& fileName, const QXString& text)
{
    return wrapper.Get().WriteFile(fileName.c_str(), text.c_str(), ByteCount(text));
}

} // namespace qx
