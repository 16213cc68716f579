#include "platform/system/Digest.h"

#include "platform/system/Files.h"
#include "platform/system/QtText.h"

#include <QFile>
#include <openssl/evp.h>

#include <array>
#include <new>

namespace qx {
namespace {

constexpr qint64 READ_SIZE = 1024 * 1024;

using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// OpenSSL's, which uses the processor's own instructions: several times as fast as Qt's, and every copy and requests
// file of a busy day is digested more than once.
Context NewContext()
{
    Context context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) {
        throw std::bad_alloc();
    }
    return context;
}

} // namespace

struct Digester::State {
    Context Hash = NewContext();
};

Digester::Digester() : FState(std::make_unique<State>()) {}

Digester::~Digester() = default;

void Digester::Add(std::string_view bytes)
{
    if (EVP_DigestUpdate(FState->Hash.get(), bytes.data(), bytes.size()) != 1) {
        throw std::bad_alloc();
    }
    FSize += bytes.size();
}

// Taken from a copy of the state, so that more bytes may follow.
std::string Digester::Result() const
{
    const Context copy(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (!copy || EVP_MD_CTX_copy_ex(copy.get(), FState->Hash.get()) != 1 ||
        EVP_DigestFinal_ex(copy.get(), digest.data(), &length) != 1) {
        throw std::bad_alloc();
    }
    constexpr char DIGITS[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        text += DIGITS[digest[i] >> 4];
        text += DIGITS[digest[i] & 0xF];
    }
    return text;
}

std::string DigestOf(std::string_view bytes)
{
    Digester digest;
    digest.Add(bytes);
    return digest.Result();
}

std::optional<std::string> DigestOfFile(std::string_view path)
{
    QFile file(QtPath(path));
    if (!FileExists(path) || !file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    Digester digest;
    std::string block(READ_SIZE, '\0');
    for (qint64 read = file.read(block.data(), READ_SIZE); read != 0; read = file.read(block.data(), READ_SIZE)) {
        if (read < 0) {
            return std::nullopt;
        }
        digest.Add({block.data(), static_cast<std::size_t>(read)});
    }
    return digest.Result();
}

} // namespace qx
