#include "platform/system/Identifiers.h"

#include <QRandomGenerator>
#include <QUuid>

namespace qx {
namespace {

class RandomIdentifiers : public IdentifierSource {
public:
    std::string CreateUuid() override { return QUuid::createUuid().toByteArray(QUuid::WithoutBraces).toStdString(); }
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
