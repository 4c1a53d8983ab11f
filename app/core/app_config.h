#pragma once

#include "registry/provider.h"

#include <QMap>
#include <QString>
#include <QUrl>

#include <optional>
#include <stdexcept>

namespace melodeck {

class AppConfigError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The deployment settings from the key=value configuration file: `KEY=value` lines,
// values optionally in single or double quotes, `#` comments and blank lines. Values
// (a client secret among them) are never logged.
class AppConfig
{
public:
    AppConfig() = default;
    explicit AppConfig(QMap<QString, QString> values) : m_values(std::move(values)) {}

    // Throws AppConfigError when the file is missing, unreadable or empty.
    static AppConfig load(const QString &path);
    static AppConfig parse(const QString &text);

    std::optional<QString> value(const QString &key) const;

    // `API_BASE_URL`; empty when absent.
    QString apiBaseUrl() const;
    QString googleDesktopClientId() const;
    QString googleDesktopClientSecret() const;
    QString firebaseWebVapidKey() const;
    // The web address under `key` when it is a valid absolute address with a host (the
    // product's and the maker's web sites); empty otherwise.
    QUrl webAddress(const QString &key) const;

    bool operator==(const AppConfig &other) const = default;

private:
    QMap<QString, QString> m_values;
};

// Set at start-up to the loaded file (and by tests); reading it before fails with
// NotInitializedError.
extern const Provider<AppConfig> appConfigProvider;

} // namespace melodeck
