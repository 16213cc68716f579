#include "platform/system/Registry.h"

#include "platform/system/Files.h"
#include "platform/system/Paths.h"
#include "platform/system/QtText.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <mutex>

namespace qx {
namespace {

std::mutex registryMutex;

QString& RegistryFile()
{
    static QString file = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/qx/registry.json";
    return file;
}

QString KeyName(RegistryRoot root, std::string_view key)
{
    const QString rootName = root == HKEY_LOCAL_MACHINE ? "machine/" : "user/";
    return rootName + ToQString(key).toLower().replace('\\', '/').split('/', Qt::SkipEmptyParts).join('/');
}

// Nothing for a damaged file, which must not be written over.
std::optional<QJsonObject> LoadKeys()
{
    QFile file(RegistryFile());
    if (!file.exists()) {
        return QJsonObject();
    }
    const QJsonDocument document =
        file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()) : QJsonDocument();
    return document.isObject() ? std::optional(document.object()) : std::nullopt;
}

bool SaveKeys(const QJsonObject& keys)
{
    std::error_code ignored;
    create_directories(std::filesystem::path(RegistryFile().toStdString()).parent_path(), ignored);
    const QByteArray text = QJsonDocument(keys).toJson();
    return WriteFile(AnsiPath(RegistryFile().toStdString()), {text.constData(), static_cast<std::size_t>(text.size())});
}

} // namespace

void SetRegistryFile(const std::filesystem::path& file)
{
    const std::scoped_lock lock(registryMutex);
    RegistryFile() = QString::fromStdString(file.native());
}

std::optional<RegistryValues> ReadRegistryKey(RegistryRoot root, std::string_view key)
{
    const std::scoped_lock lock(registryMutex);
    const QJsonValue found = LoadKeys().value_or(QJsonObject()).value(KeyName(root, key));
    if (!found.isObject()) {
        return std::nullopt;
    }
    const QJsonObject stored = found.toObject();
    RegistryValues values;
    for (const QString& name : stored.keys()) {
        values[FromQString(name)] = FromQString(stored[name].toString());
    }
    return values;
}

bool WriteRegistryValues(RegistryRoot root, std::string_view key, const RegistryValues& values)
{
    const std::scoped_lock lock(registryMutex);
    std::optional<QJsonObject> keys = LoadKeys();
    if (!keys) {
        return false;
    }
    QJsonObject stored = keys->value(KeyName(root, key)).toObject();
    for (const auto& [name, value] : values) {
        stored[ToQString(name)] = ToQString(value);
    }
    keys->insert(KeyName(root, key), stored);
    return SaveKeys(*keys);
}

} // namespace qx
