#include "platform/system/Identifiers.h"

#include <QRandomGenerator>

#include <array>

namespace qx {
namespace {

// Identifiers tell packages apart and protect nothing, so a generator seeded once from the system's source serves
// them; reading that source for each one would cost a system call.
class RandomIdentifiers : public IdentifierSource {
public:
    std::string CreateUuid() override
    {
        std::array<std::uint32_t, 4> words{};
        QRandomGenerator::global()->fillRange(words.data(), words.size());
        std::array<unsigned char, 16> bytes{};
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            bytes[i] = static_cast<unsigned char>(words[i / 4] >> (i % 4 * 8));
        }
        bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40); // version 4: random
        bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80); // the variant of RFC 4122

        constexpr char DIGITS[] = "0123456789abcdef";
        std::string text;
        text.reserve(36);
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (i == 4 || i == 6 || i == 8 || i == 10) {
                text += '-';
            }
            text += DIGITS[bytes[i] >> 4];
            text += DIGITS[bytes[i] & 0x0F];
        }
        return text;
    }
};

} // namespace

Seam<IdentifierSource>& IdentifierSeam()
{
    static RandomIdentifiers identifiers;
    static Seam<IdentifierSource> seam(identifiers);
    return seam;
}

std::string CreateUuid()
{
    return IdentifierSeam()->CreateUuid();
}

std::uint32_t SecureRandom(std::uint32_t bound)
{
    return QRandomGenerator::system()->bounded(bound);
}

} // namespace qx
