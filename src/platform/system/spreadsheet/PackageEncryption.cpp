/*
 * Encrypts an Office package with a password in the agile scheme: AES-256 in CBC mode, with
 * SHA-512 for the hashes and the HMAC. A random PackageKey encrypts the package segment by
 * segment, and a PasswordKey derived from the password encrypts that key. EncryptPackage makes the
 * encrypted stream first, because EncryptionInfoStream computes an HMAC over it and describes in
 * XML how to decrypt it. Both streams and a fixed description of the data spaces then go into one
 * compound file. A failed OpenSSL call throws through Require, so no partial result is returned.
 */
#include "platform/system/spreadsheet/PackageEncryption.h"

#include "platform/system/Exception.h"
#include "platform/system/spreadsheet/Containers.h"

#include <QByteArray>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <cstdint>
#include <memory>

namespace qx {
namespace {

using Bytes = std::string;

constexpr std::size_t SALT_SIZE = 16;
constexpr std::size_t BLOCK_SIZE = 16;
constexpr std::size_t KEY_SIZE = 32;
constexpr std::size_t HASH_SIZE = 64;
constexpr std::size_t SEGMENT_SIZE = 4096;
// Also written to the file as spinCount, so that a reader repeats the same number of rounds.
constexpr std::uint32_t SPIN_COUNT = 100'000;

// The format's public constants that give each encrypted field a key or a starting vector of its own.
constexpr std::string_view VERIFIER_INPUT_BLOCK = "\xFE\xA7\xD2\x76\x3B\x4B\x9E\x79";
constexpr std::string_view VERIFIER_HASH_BLOCK = "\xD7\xAA\x0F\x6D\x30\x61\x34\x4E";
constexpr std::string_view KEY_VALUE_BLOCK = "\x14\x6E\x0B\xE7\xAB\xAC\xD0\xD6";
constexpr std::string_view HMAC_KEY_BLOCK = "\x5F\xB2\xAD\x01\x0C\xB9\xE1\xF6";
constexpr std::string_view HMAC_VALUE_BLOCK = "\xA0\x67\x7F\x02\xB2\x2C\x84\x33";

// Lowest byte first, whatever the machine's own order: Version(4, 4) becomes 04 00 04 00.
template <typename Integer>
Bytes LittleEndian(Integer value)
{
    Bytes bytes;
    for (std::size_t i = 0; i < sizeof value; ++i) {
        bytes += static_cast<char>(value >> (8 * i));
    }
    return bytes;
}

Bytes Int32(std::uint32_t value)
{
    return LittleEndian(value);
}

Bytes Version(std::uint16_t major, std::uint16_t minor)
{
    return LittleEndian(major) + LittleEndian(minor);
}

Bytes Utf16Bytes(std::u16string_view text)
{
    Bytes bytes;
    for (const char16_t unit : text) {
        bytes += LittleEndian(unit);
    }
    return bytes;
}

Bytes Padded(Bytes bytes, std::size_t multiple)
{
    // Fills up with zero bytes: for a multiple of 16, 17 bytes become 32, while 16 or 0 stay as
    // they are.
    bytes.resize((bytes.size() + multiple - 1) / multiple * multiple);
    return bytes;
}

const unsigned char* In(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(Bytes& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void Require(bool succeeded)
{
    if (!succeeded) {
        throw Exception("The encryption failed.");
    }
}

Bytes RandomBytes(std::size_t count)
{
    Bytes bytes(count, '\0');
    Require(RAND_bytes(Out(bytes), static_cast<int>(count)) == 1);
    return bytes;
}

Bytes Hash(Bytes first, std::string_view second = {})
{
    first += second;
    Bytes hash(HASH_SIZE, '\0');
    Require(EVP_Digest(first.data(), first.size(), Out(hash), nullptr, EVP_sha512(), nullptr) == 1);
    return hash;
}

Bytes Hmac(std::string_view key, std::string_view message)
{
    Bytes code(HASH_SIZE, '\0');
    Require(HMAC(EVP_sha512(), key.data(), static_cast<int>(key.size()), In(message), message.size(), Out(code),
                 nullptr) != nullptr);
    return code;
}

// Takes as much of the key and of the starting vector as the cipher needs.
Bytes Encrypt(std::string_view key, std::string_view startingVector, std::string_view plain)
{
    // The cipher reads 32 bytes of key and 16 of starting vector, so a 64-byte hash will serve as
    // either, but nothing shorter than those sizes.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    Bytes bytes = Padded(Bytes(plain), BLOCK_SIZE);
    int length = static_cast<int>(bytes.size());
    // With whole blocks and the cipher's own padding off, the update writes everything, in place,
    // and no final call is needed.
    Require(context &&
            EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(startingVector)) == 1 &&
            EVP_CIPHER_CTX_set_padding(context.get(), 0) == 1 &&
            EVP_EncryptUpdate(context.get(), Out(bytes), &length, In(bytes), length) == 1);
    return bytes;
}

// The random key that encrypts the package.
struct PackageKey {
    // Each new object draws another key, so the same one must serve the package, its HMAC and the
    // EncryptionInfo stream.
    Bytes Value = RandomBytes(KEY_SIZE);
    Bytes Salt = RandomBytes(SALT_SIZE);

    // The key stays the same and the vector varies: it is the start of the hash of salt and block.
    Bytes Seal(std::string_view block, std::string_view plain) const
    {
        return Encrypt(Value, Hash(Salt, block), plain);
    }
};

// The key made from the password, which encrypts the package's key.
struct PasswordKey {
    // Declared before Value, because members are initialized in that order and Value hashes the
    // salt.
    Bytes Salt = RandomBytes(SALT_SIZE);
    Bytes Value;

    explicit PasswordKey(std::u16string_view password) : Value(Hash(Salt, Utf16Bytes(password)))
    {
        // Each round hashes its number, as four bytes, followed by the previous hash. The rounds
        // therefore cannot run in parallel, and each try at a password costs them all.
        for (std::uint32_t round = 0; round < SPIN_COUNT; ++round) {
            Value = Hash(Int32(round), Value);
        }
    }

    // The reverse of PackageKey: the block gives each field its own key, and the salt itself is
    // the vector.
    Bytes Seal(std::string_view block, std::string_view plain) const
    {
        return Encrypt(Hash(Value, block), Salt, plain);
    }
};

Bytes EncryptedPackageStream(std::string_view package, const PackageKey& key)
{
    // The true size comes first, as a reader needs it to drop the zero padding. 5000 bytes give
    // segments of 4096 and 904, the latter padded to 912, and so a stream of 8 + 4096 + 912 = 5016
    // bytes.
    Bytes stream = LittleEndian<std::uint64_t>(package.size());
    for (std::uint32_t segment = 0; segment * SEGMENT_SIZE < package.size(); ++segment) {
        stream += key.Seal(Int32(segment), package.substr(segment * SEGMENT_SIZE, SEGMENT_SIZE));
    }
    return stream;
}

std::string NumberAttribute(const std::string& name, std::size_t value)
{
    return " " + name + "=\"" + std::to_string(value) + "\"";
}

std::string BytesAttribute(const std::string& name, const Bytes& value)
{
    // Base64 has no character that needs escaping in an attribute.
    return " " + name + "=\"" + QByteArray::fromStdString(value).toBase64().toStdString() + "\"";
}

std::string CipherAttributes(const Bytes& salt)
{
    // These must agree with what Encrypt and Hash do, since a reader sets up its cipher from them.
    return NumberAttribute("saltSize", SALT_SIZE) + NumberAttribute("blockSize", BLOCK_SIZE) +
           NumberAttribute("keyBits", KEY_SIZE * 8) + NumberAttribute("hashSize", HASH_SIZE) +
           R"( cipherAlgorithm="AES" cipherChaining="ChainingModeCBC" hashAlgorithm="SHA512")" +
           BytesAttribute("saltValue", salt);
}

std::string DataIntegrityElement(const PackageKey& key, const Bytes& encryptedPackage)
{
    // The HMAC covers the whole stream, its size field included. Its key is used plain here and
    // stored only in sealed form.
    const Bytes hmacKey = RandomBytes(HASH_SIZE);
    return "<dataIntegrity" + BytesAttribute("encryptedHmacKey", key.Seal(HMAC_KEY_BLOCK, hmacKey)) +
           BytesAttribute("encryptedHmacValue", key.Seal(HMAC_VALUE_BLOCK, Hmac(hmacKey, encryptedPackage))) + "/>";
}

std::string EncryptedKeyElement(const PackageKey& key, const PasswordKey& password)
{
    // A reader unseals both verifier fields and hashes the first; if the result differs from the
    // second, the password is wrong.
    const Bytes verifier = RandomBytes(SALT_SIZE);
    return "<p:encryptedKey" + NumberAttribute("spinCount", SPIN_COUNT) + CipherAttributes(password.Salt) +
           BytesAttribute("encryptedVerifierHashInput", password.Seal(VERIFIER_INPUT_BLOCK, verifier)) +
           BytesAttribute("encryptedVerifierHashValue", password.Seal(VERIFIER_HASH_BLOCK, Hash(verifier))) +
           BytesAttribute("encryptedKeyValue", password.Seal(KEY_VALUE_BLOCK, key.Value)) + "/>";
}

Bytes EncryptionInfoStream(const PackageKey& key, const PasswordKey& password, const Bytes& encryptedPackage)
{
    constexpr std::uint32_t AGILE_FLAG = 0x40;
    const std::string encryptionUri = "http://schemas.microsoft.com/office/2006/encryption";
    const std::string passwordUri = "http://schemas.microsoft.com/office/2006/keyEncryptor/password";

    Bytes stream = Version(4, 4) + Int32(AGILE_FLAG);
    stream += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";
    stream += "<encryption xmlns=\"" + encryptionUri + "\" xmlns:p=\"" + passwordUri + "\">";
    stream += "<keyData" + CipherAttributes(key.Salt) + "/>";
    stream += DataIntegrityElement(key, encryptedPackage);
    stream += "<keyEncryptors><keyEncryptor uri=\"" + passwordUri + "\">";
    stream += EncryptedKeyElement(key, password);
    stream += "</keyEncryptor></keyEncryptors></encryption>";
    return stream;
}

Bytes CountedText(std::u16string_view text)
{
    const Bytes bytes = Utf16Bytes(text);
    // The count is taken before the padding: the 25 characters of "StrongEncryptionTransform" give
    // a count of 50, followed by 52 bytes.
    return Int32(bytes.size()) + Padded(bytes, sizeof(std::uint32_t));
}

// The count includes its own four bytes.
Bytes CountedRecord(const Bytes& fields)
{
    return Int32(sizeof(std::uint32_t) + fields.size()) + fields;
}

// Tells a reader that the package's stream is encrypted. It is the same in every file.
CompoundEntry DataSpacesStorage()
{
    const Bytes versions = Version(1, 0) + Version(1, 0) + Version(1, 0); // reader, updater, writer
    const Bytes listOfOne = CountedRecord(Int32(1));
    const Bytes oneStream = Int32(1) + Int32(0) + CountedText(u"EncryptedPackage");
    const Bytes cipherIsDescribedElsewhere = Int32(0) + Int32(0) + Int32(0) + Int32(4);
    const Bytes transform = CountedRecord(Int32(1) + CountedText(u"{FF9A3F03-56EF-4613-BDD5-5A41C1D07246}")) +
                            CountedText(u"Microsoft.Container.EncryptionTransform") + versions +
                            cipherIsDescribedElsewhere;

    // The names form a chain: the map leads to the entry StrongEncryptionDataSpace, whose text
    // names StrongEncryptionTransform, the storage that holds the transform. A name changed in one
    // place only breaks it.
    const CompoundEntry version{"Version", CountedText(u"Microsoft.Container.DataSpaces") + versions};
    const CompoundEntry map{"DataSpaceMap",
                            listOfOne + CountedRecord(oneStream + CountedText(u"StrongEncryptionDataSpace"))};
    const CompoundEntry space{"StrongEncryptionDataSpace", listOfOne + CountedText(u"StrongEncryptionTransform")};
    const CompoundEntry primary{"\006Primary", transform};
    const CompoundEntry transforms{"StrongEncryptionTransform", {}, {primary}};
    // An octal escape ends after three digits, whereas a hexadecimal one would take in the "Da"
    // that follows.
    return {"\006DataSpaces", {}, {version, map, {"DataSpaceInfo", {}, {space}}, {"TransformInfo", {}, {transforms}}}};
}

} // namespace

std::string EncryptPackage(std::string_view package, std::u16string_view password)
{
    // One key object is shared by both streams; the package must be encrypted before its HMAC can
    // be taken.
    const PackageKey key;
    const Bytes encrypted = EncryptedPackageStream(package, key);
    return BuildCompoundFile({DataSpacesStorage(),
                              {"EncryptionInfo", EncryptionInfoStream(key, PasswordKey(password), encrypted)},
                              {"EncryptedPackage", encrypted}});
}

} // namespace qx
