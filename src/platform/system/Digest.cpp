#include "platform/system/Digest.h"

#include "platform/system/Files.h"
#include "platform/system/QtText.h"

#include <QCryptographicHash>
#include <QFile>

namespace qx {
namespace {

constexpr auto ALGORITHM = QCryptographicHash::Sha256;

std::string Hexadecimal(const QCryptographicHash& hash)
{
    return hash.result().toHex().toStdString();
}

} // namespace

struct Digester::State {
    QCryptographicHash Hash{ALGORITHM};
};

Digester::Digester() : FState(std::make_unique<State>()) {}

Digester::~Digester() = default;

void Digester::Add(std::string_view bytes)
{
    FState->Hash.addData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    FSize += bytes.size();
}

std::string Digester::Result() const
{
    return Hexadecimal(FState->Hash);
}

std::string DigestOf(std::string_view bytes)
{
    QCryptographicHash hash(ALGORITHM);
    hash.addData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return Hexadecimal(hash);
}

std::optional<std::string> DigestOfFile(std::string_view path)
{
    QFile file(QtPath(path));
    QCryptographicHash hash(ALGORITHM);
    if (!FileExists(path) || !file.open(QIODevice::ReadOnly) || !hash.addData(&file) ||
        file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return Hexadecimal(hash);
}

} // namespace qx
