#include "preferences/preferences_store.h"

#include "json/bounded_json.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace melodeck {

namespace {

std::string utf8(const QString &text)
{
    return text.toStdString();
}

QString fromUtf8(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

PreferencesStore::PreferencesStore(QString path) : m_path(std::move(path)) {}

std::unique_ptr<PreferencesStore> PreferencesStore::open(const QString &path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw PreferencesError("Cannot create the folder of " + utf8(path));
    std::unique_ptr<PreferencesStore> store(new PreferencesStore(path));
    store->m_values = readFile(path);
    return store;
}

QString PreferencesStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/preferences.json");
}

PreferencesStore::Json PreferencesStore::readFile(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return Json::object();
    if (!file.open(QIODevice::ReadOnly))
        throw PreferencesError("Cannot read " + utf8(path));
    const QByteArray bytes = file.readAll();
    if (bytes.trimmed().isEmpty())
        return Json::object();
    Json values = parseJsonOrDiscarded(bytes);
    // A damaged file is not fatal: the preferences start over rather than blocking start-up.
    if (values.is_discarded() || !values.is_object())
        return Json::object();
    return values;
}

void PreferencesStore::writeFile(const Json &values) const
{
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        throw PreferencesError("Cannot write " + utf8(m_path));
    const std::string text = values.dump(1);
    file.write(text.data(), static_cast<qint64>(text.size()));
    if (!file.commit())
        throw PreferencesError("Cannot write " + utf8(m_path));
}

void PreferencesStore::reload()
{
    m_values = readFile(m_path);
}

const PreferencesStore::Json *PreferencesStore::find(const QString &key) const
{
    auto it = m_values.find(utf8(key));
    return it == m_values.end() ? nullptr : &*it;
}

std::optional<QString> PreferencesStore::getString(const QString &key) const
{
    const Json *value = find(key);
    if (!value || !value->is_string())
        return std::nullopt;
    return fromUtf8(value->get<std::string>());
}

std::optional<qint64> PreferencesStore::getInt(const QString &key) const
{
    const Json *value = find(key);
    if (!value || !value->is_number_integer())
        return std::nullopt;
    return value->get<qint64>();
}

std::optional<double> PreferencesStore::getDouble(const QString &key) const
{
    const Json *value = find(key);
    if (!value || !value->is_number())
        return std::nullopt;
    return value->get<double>();
}

std::optional<bool> PreferencesStore::getBool(const QString &key) const
{
    const Json *value = find(key);
    if (!value || !value->is_boolean())
        return std::nullopt;
    return value->get<bool>();
}

std::optional<QStringList> PreferencesStore::getStringList(const QString &key) const
{
    const Json *value = find(key);
    if (!value || !value->is_array())
        return std::nullopt;
    QStringList list;
    for (const auto &item : *value) {
        if (!item.is_string())
            return std::nullopt;
        list.append(fromUtf8(item.get<std::string>()));
    }
    return list;
}

bool PreferencesStore::containsKey(const QString &key) const
{
    return find(key) != nullptr;
}

QStringList PreferencesStore::keys() const
{
    QStringList all;
    for (const auto &[key, value] : m_values.items())
        all.append(fromUtf8(key));
    return all;
}

void PreferencesStore::setString(const QString &key, const QString &value)
{
    update(key, Json(utf8(value)));
}

void PreferencesStore::setInt(const QString &key, qint64 value)
{
    update(key, Json(value));
}

void PreferencesStore::setDouble(const QString &key, double value)
{
    update(key, Json(value));
}

void PreferencesStore::setBool(const QString &key, bool value)
{
    update(key, Json(value));
}

void PreferencesStore::setStringList(const QString &key, const QStringList &value)
{
    Json list = Json::array();
    for (const QString &item : value)
        list.push_back(utf8(item));
    update(key, std::move(list));
}

void PreferencesStore::remove(const QString &key)
{
    update(key, std::nullopt);
}

void PreferencesStore::clear()
{
    QLockFile lock(m_path + QStringLiteral(".lock"));
    if (!lock.lock())
        throw PreferencesError("Cannot lock " + utf8(m_path));
    writeFile(Json::object());
    m_values = Json::object();
}

void PreferencesStore::update(const QString &key, std::optional<Json> value)
{
    QLockFile lock(m_path + QStringLiteral(".lock"));
    if (!lock.lock())
        throw PreferencesError("Cannot lock " + utf8(m_path));
    Json values = readFile(m_path);
    if (value)
        values[utf8(key)] = std::move(*value);
    else
        values.erase(utf8(key));
    writeFile(values);
    m_values = std::move(values);
    Q_EMIT changed(key);
}

} // namespace melodeck
