/*
 * Turns a text into a self-contained printable one and back through OpenSSL's EVP interface. The
 * key file must be in place, as CreateKey leaves it, before an object is built; from then on Seal
 * and Open only read the key held in the object. Both work on one packet buffer whose header is
 * followed by the text, and let Transform change the text in place.
 */
#include "standin/cipher/Cipher.h"

#include "platform/system/Exception.h"
#include "platform/system/Files.h"
#include "platform/system/Paths.h"

#include <QByteArray>
#include <QFile>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <memory>

namespace qx::standin {
namespace {

// A sealed text is the Base64 of the nonce, the tag and the enciphered bytes.
constexpr int NONCE_SIZE = 12;
constexpr int TAG_SIZE = 16;
// 28 bytes, so an empty text seals to 28 bytes, which Base64 makes 40 characters.
constexpr int HEADER_SIZE = NONCE_SIZE + TAG_SIZE;

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

Context NewContext()
{
    return {EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free};
}

unsigned char* Bytes(char* data)
{
    return reinterpret_cast<unsigned char*>(data);
}

// Enciphers or deciphers, in place, what follows the header.
bool Transform(const Context& context, QByteArray& packet)
{
    // GCM gives as many bytes as it takes, so the output can overwrite the input. The direction
    // was fixed when the context was initialised.
    unsigned char* body = Bytes(packet.data()) + HEADER_SIZE;
    int length = static_cast<int>(packet.size()) - HEADER_SIZE;
    // When deciphering, the final call is the one that compares the tag; its result decides
    // whether the bytes may be used.
    return EVP_CipherUpdate(context.get(), body, &length, body, length) == 1 &&
           EVP_CipherFinal_ex(context.get(), body + length, &length) == 1;
}

} // namespace

void Cipher::CreateKey(std::string_view keyFile)
{
    // An existing key stays, since texts sealed under it could not be opened with another.
    if (FileExists(keyFile)) {
        return;
    }
    Key key;
    QFile file(NativePath(keyFile));
    // NewOnly makes the open fail if the file has appeared since the check above.
    if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1 ||
        !file.open(QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(reinterpret_cast<const char*>(key.data()), std::ssize(key)) != std::ssize(key) || !file.flush()) {
        throw Exception("Cannot create the key " + std::string(keyFile));
    }
}

Cipher::Cipher(std::string_view keyFile)
{
    const std::optional<std::string> key = ReadFile(keyFile);
    if (!key || key->size() != FKey.size()) {
        throw Exception("Cannot read the key " + std::string(keyFile));
    }
    std::ranges::copy(*key, FKey.begin());
}

std::string Cipher::Seal(std::string_view plain) const
{
    QByteArray packet(HEADER_SIZE, '\0');
    packet.append(plain.data(), std::ssize(plain));
    unsigned char* nonce = Bytes(packet.data());

    const Context context = NewContext();
    // GCM must not meet the same nonce twice under one key, hence fresh random bytes for each
    // text.
    if (!context || RAND_bytes(nonce, NONCE_SIZE) != 1 ||
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, FKey.data(), nonce) != 1 ||
        !Transform(context, packet) ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, TAG_SIZE, nonce + NONCE_SIZE) != 1) {
        throw Exception("Cannot encipher");
    }
    return packet.toBase64().toStdString();
}

std::optional<std::string> Cipher::Open(std::string_view sealed) const
{
    // Text that is not Base64 decodes to an empty array, which the size check then turns away.
    QByteArray packet =
        QByteArray::fromBase64(QByteArray(sealed.data(), std::ssize(sealed)), QByteArray::AbortOnBase64DecodingErrors);
    if (packet.size() < HEADER_SIZE) {
        return std::nullopt;
    }
    unsigned char* nonce = Bytes(packet.data());

    const Context context = NewContext();
    if (!context || EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, FKey.data(), nonce) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, TAG_SIZE, nonce + NONCE_SIZE) != 1 ||
        !Transform(context, packet)) {
        return std::nullopt;
    }
    return packet.sliced(HEADER_SIZE).toStdString();
}

} // namespace qx::standin
