#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>

namespace melodeck {

class PreferencesError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The key-value preferences store: typed values (text, integer, real, boolean,
// text list) kept in one JSON file, so every value comes back with its kind after
// a restart. The main window and the presentation window share the file: every
// write re-reads it under a lock and replaces it atomically, so neither loses
// the other's keys. A file that does not read (damaged, or one value the bounded parse
// refuses) is kept beside it as "<name>.unreadable", logged, and the preferences start
// over, keeping the texts of the kept keys that can still be found in it.
class PreferencesStore : public QObject
{
    Q_OBJECT
public:
    // Opens (or creates) the store at `path`; throws PreferencesError when it cannot be read
    // from the disk. `keptKeys` name texts that outlive a file that does not read.
    static std::unique_ptr<PreferencesStore> open(const QString &path, QStringList keptKeys = {});
    // The store in the application's data folder.
    static QString defaultPath();

    std::optional<QString> getString(const QString &key) const;
    std::optional<qint64> getInt(const QString &key) const;
    std::optional<double> getDouble(const QString &key) const;
    std::optional<bool> getBool(const QString &key) const;
    std::optional<QStringList> getStringList(const QString &key) const;
    bool containsKey(const QString &key) const;
    QStringList keys() const;

    // Writes throw PreferencesError when the file cannot be written.
    void setString(const QString &key, const QString &value);
    void setInt(const QString &key, qint64 value);
    void setDouble(const QString &key, double value);
    void setBool(const QString &key, bool value);
    void setStringList(const QString &key, const QStringList &value);
    void remove(const QString &key);
    void clear();

    // Re-reads the file (another window may have written it).
    void reload();

    QString path() const { return m_path; }

Q_SIGNALS:
    void changed(const QString &key);

private:
    PreferencesStore(QString path, QStringList keptKeys);
    using Json = nlohmann::ordered_json;

    const Json *find(const QString &key) const;
    void update(const QString &key, std::optional<Json> value);
    Json readFile() const;
    Json startOver(const QByteArray &unreadable) const;
    void writeFile(const Json &values) const;

    QString m_path;
    QStringList m_keptKeys;
    Json m_values = Json::object();
};

} // namespace melodeck
