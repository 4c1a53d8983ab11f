/*
 * Reads key=value text into a map and answers lookups from it. load() checks the file and passes
 * its text to parse(), which skips lines it cannot use instead of failing, so the file errors come
 * from load() alone. The named getters go through value() and turn an absent key into an empty
 * result. The provider at the end has no default: its builder throws.
 */
#include "core/app_config.h"

#include "core/not_initialized_error.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QString unquoted(const QString &value)
{
    // The size check keeps a value that is one lone quote, which would otherwise be its own
    // closing quote. One pair is removed at most: `"'a'"` gives `'a'`.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

} // namespace

AppConfig AppConfig::load(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        throw AppConfigError(
            (u"The configuration file "_s + path + u" does not exist"_s).toStdString());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw AppConfigError(
            (u"The configuration file "_s + path + u" cannot be read: "_s + file.errorString())
                .toStdString());
    const QString text = QString::fromUtf8(file.readAll());
    // Blanks and line breaks alone count as empty; a file with nothing but comments passes and
    // gives a config without values.
    if (text.trimmed().isEmpty())
        throw AppConfigError((u"The configuration file "_s + path + u" is empty"_s).toStdString());
    return parse(text);
}

AppConfig AppConfig::parse(const QString &text)
{
    QMap<QString, QString> values;
    const QStringList lines = text.split(u'\n');
    for (const QString &rawLine : lines) {
        // Also drops the '\r' of Windows line ends when parse() is called directly with such text.
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Splits at the first '=', so `URL=a?b=c` keeps the value `a?b=c`. A result of -1 (no '=')
        // or 0 (no key) skips the line.
        const qsizetype separator = line.indexOf(u'=');
        if (separator <= 0)
            continue;
        const QString key = line.left(separator).trimmed();
        // A repeated key keeps its last value. Trimming comes before unquoting, so blanks inside
        // the quotes survive; a `#` after the value stays part of it.
        if (!key.isEmpty())
            values.insert(key, unquoted(line.mid(separator + 1).trimmed()));
    }
    return AppConfig(std::move(values));
}

std::optional<QString> AppConfig::value(const QString &key) const
{
    const auto found = m_values.constFind(key);
    if (found == m_values.constEnd())
        return std::nullopt;
    return *found;
}

QString AppConfig::apiBaseUrl() const
{
    return value(u"API_BASE_URL"_s).value_or(QString());
}

QUrl AppConfig::webAddress(const QString &key) const
{
    const QUrl address(value(key).value_or(QString()).trimmed(), QUrl::StrictMode);
    return address.isValid() && !address.host().isEmpty() ? address : QUrl();
}

QString AppConfig::googleDesktopClientId() const
{
    return value(u"GOOGLE_DESKTOP_CLIENT_ID"_s).value_or(QString());
}

QString AppConfig::googleDesktopClientSecret() const
{
    return value(u"GOOGLE_DESKTOP_CLIENT_SECRET"_s).value_or(QString());
}

QString AppConfig::firebaseWebVapidKey() const
{
    return value(u"FIREBASE_WEB_VAPID_KEY"_s).value_or(QString());
}

const Provider<AppConfig> appConfigProvider{u"appConfigProvider"_s, [](Ref &) -> AppConfig {
                                                throw NotInitializedError(
                                                    "The configuration file has not been loaded");
                                            }};

} // namespace melodeck
