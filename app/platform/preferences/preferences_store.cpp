/*
 * Keeps preferences as one JSON object, in memory for reads and in a file for restarts. Getters
 * look only at the memory copy and give no value when the key is absent or its kind does not fit.
 * Each setter goes through update, which locks, reads the file again, changes one key, replaces
 * the file and only then takes the result into memory. Content that does not parse to an object is
 * copied aside, and a few named texts are rescued from it by pattern search.
 */
#include "preferences/preferences_store.h"

#include "json/bounded_json.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcPreferences, "melodeck.preferences", QtInfoMsg)

namespace melodeck {

namespace {

// The last plain text (no escapes, at most 1 KB) under `key` in a file that does not parse.
std::optional<QString> textFoundUnder(const QString &text, const QString &key)
{
    // The lookbehind skips a key whose opening quote is escaped, as happens inside another
    // string's text. The key itself is escaped so that a dot in it matches only a dot. For the key
    // name, the broken text {"name": "Ann", "size": still yields Ann; an empty text or one with a
    // backslash is not found.
    const QRegularExpression pattern(u"(?<!\\\\)\""_s + QRegularExpression::escape(key) +
                                     u"\"\\s*:\\s*\"([^\"\\\\\\x00-\\x1f]{1,1024})\""_s);
    std::optional<QString> found;
    for (auto matches = pattern.globalMatch(text); matches.hasNext();)
        found = matches.next().captured(1);
    return found;
}

std::string utf8(const QString &text)
{
    return text.toStdString();
}

QString fromUtf8(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

PreferencesStore::PreferencesStore(QString path, QStringList keptKeys)
    : m_path(std::move(path)), m_keptKeys(std::move(keptKeys))
{
}

std::unique_ptr<PreferencesStore> PreferencesStore::open(const QString &path, QStringList keptKeys)
{
    // Only the folder is created here; the file itself appears with the first write.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw PreferencesError("Cannot create the folder of " + utf8(path));
    std::unique_ptr<PreferencesStore> store(new PreferencesStore(path, std::move(keptKeys)));
    store->m_values = store->readFile();
    return store;
}

QString PreferencesStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/preferences.json");
}

// A missing file and a blank one both count as an empty store, without a warning; a file that
// exists but cannot be opened throws, so it is not mistaken for empty and overwritten.
PreferencesStore::Json PreferencesStore::readFile() const
{
    QFile file(m_path);
    if (!file.exists())
        return Json::object();
    if (!file.open(QIODevice::ReadOnly))
        throw PreferencesError("Cannot read " + utf8(m_path));
    const QByteArray bytes = file.readAll();
    if (bytes.trimmed().isEmpty())
        return Json::object();
    Json values = parseJsonOrDiscarded(bytes);
    // A damaged file is not fatal: the preferences start over rather than blocking start-up.
    if (values.is_discarded() || !values.is_object())
        return startOver(bytes);
    return values;
}

PreferencesStore::Json PreferencesStore::startOver(const QByteArray &unreadable) const
{
    // The next write replaces the file: what it held stays beside it, for the user or a
    // later version to read.
    const QString copy = m_path + QStringLiteral(".unreadable");
    QFile earlier(copy);
    // Read again before the first write replaces it: kept and told once.
    if (!earlier.open(QIODevice::ReadOnly) || earlier.readAll() != unreadable) {
        // Reached when no copy exists or the copy differs. A second read of the same damaged bytes
        // finds an equal copy and stays silent, while new damage replaces the older copy.
        QSaveFile file(copy);
        // The checks run in order and stop at the first failure. Failing to keep the copy is only
        // logged, since preferences must still start.
        const bool kept = file.open(QIODevice::WriteOnly) &&
                          file.write(unreadable) == unreadable.size() && file.commit();
        qCWarning(lcPreferences).noquote()
            << "The preferences file does not read; the preferences start over"
            << (kept ? QStringLiteral("(it is kept as %1)").arg(copy)
                     : QStringLiteral("(it could not be kept: %1)").arg(file.errorString()));
    }
    Json values = Json::object();
    const QString text = QString::fromUtf8(unreadable);
    // Rescued texts live only in the returned object until a later write puts them in the file.
    for (const QString &key : m_keptKeys) {
        if (const std::optional<QString> found = textFoundUnder(text, key))
            values[utf8(key)] = utf8(*found);
    }
    return values;
}

void PreferencesStore::writeFile(const Json &values) const
{
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        throw PreferencesError("Cannot write " + utf8(m_path));
    const std::string text = values.dump(1);
    // The result needs no check here: QSaveFile remembers a failed write, and commit then returns
    // false and leaves the old file in place.
    file.write(text.data(), static_cast<qint64>(text.size()));
    if (!file.commit())
        throw PreferencesError("Cannot write " + utf8(m_path));
}

void PreferencesStore::reload()
{
    m_values = readFile();
}

// The pointer leads into m_values, so it holds only until the next reload or write replaces that
// object.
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
    // A number stored with a fraction part, such as 3.0, is no integer here and gives no value.
    if (!value || !value->is_number_integer())
        return std::nullopt;
    return value->get<qint64>();
}

std::optional<double> PreferencesStore::getDouble(const QString &key) const
{
    const Json *value = find(key);
    // Integers pass too: a stored 3 reads as 3.0.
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
        // One item that is not text rejects the whole list rather than shortening it; an empty
        // array gives an empty list.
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
    // The ordered JSON type keeps keys in the order they were inserted, not sorted.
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
    // No read is needed, as nothing is kept. Memory is emptied after the write, so a failed write
    // leaves it as it was.
    writeFile(Json::object());
    m_values = Json::object();
}

void PreferencesStore::update(const QString &key, std::optional<Json> value)
{
    // The lock must be taken before the read and held past the write. Otherwise two windows could
    // read the same state, and the later write would drop the earlier one's key.
    QLockFile lock(m_path + QStringLiteral(".lock"));
    if (!lock.lock())
        throw PreferencesError("Cannot lock " + utf8(m_path));
    // Starts from the file, not from m_values: if the other window added a key since the last
    // read, that key survives and also reaches this window's memory.
    Json values = readFile();
    // No value means removal; erasing an absent key changes nothing, yet the file is still written
    // and the signal sent.
    if (value)
        values[utf8(key)] = std::move(*value);
    else
        values.erase(utf8(key));
    writeFile(values);
    // Comes after the write, so an exception leaves memory unchanged, and before the signal, so
    // slots read the new value.
    m_values = std::move(values);
    Q_EMIT changed(key);
}

} // namespace melodeck
