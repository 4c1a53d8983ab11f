#pragma once

#include "localization/app_locale.h"
#include "localization/translation_table.h"

#include <QMutex>
#include <QObject>
#include <QSet>
#include <QVariantMap>

namespace melodeck {

class PreferencesStore;

// The translation lookup: the current interface locale, its table and the English table
// behind it. Texts take named arguments written as {name} in the table; plural texts pick
// their form by the locale's plural rules and receive the count as {count}.
class Translator : public QObject
{
    Q_OBJECT
public:
    // Tables are read from `tableDirectory`/<locale tag>.json.
    explicit Translator(QString tableDirectory = bundledTableDirectory(),
                        QObject *parent = nullptr);

    // The process-wide lookup that screens and state holders use.
    static Translator &instance();
    // The tables built into the program.
    static QString bundledTableDirectory();

    AppLocale locale() const { return m_locale; }
    QString intlLocaleName() const;

    // Switches to the interface language of `locale` (English for one that is not
    // supported) and remembers it when preferences are attached. A table that exists but
    // cannot be read throws TranslationTableError and the previous language stays.
    void setLocale(const AppLocale &locale);
    // The one way the program switches the language: setLocale, with a table that cannot be
    // read logged and the previous language kept. Whether the switch happened.
    bool switchLocale(const AppLocale &locale);
    // Restores the interface locale saved by an earlier run and remembers later switches.
    void attachPreferences(PreferencesStore *preferences);
    // Re-reads the tables from another folder (the current locale stays).
    void setTableDirectory(const QString &directory);

    QString text(const QString &key, const QVariantMap &args = {}) const;
    QString plural(const QString &key, double count, const QVariantMap &args = {}) const;
    bool hasKey(const QString &key) const;
    const TranslationTable &englishTable() const { return m_english; }

Q_SIGNALS:
    void localeChanged();

private:
    TranslationTable loadTable(const AppLocale &locale) const;
    QString substitute(const QString &text, const QVariantMap &args) const;
    void reportMissing(const QString &key) const;

    QString m_tableDirectory;
    AppLocale m_locale = AppLocale::english();
    TranslationTable m_english;
    TranslationTable m_current;
    PreferencesStore *m_preferences = nullptr;
    // Keys already reported as missing, so a screen that repaints does not flood the log.
    mutable QSet<QString> m_reportedMissing;
    mutable QMutex m_reportedMutex;
};

// Short forms for C++ callers: Tr::t(u"nav.home"_s), Tr::plural(u"songs.count"_s, n), and a
// text in upper case by the interface language's rules: Tr::upper(Tr::t(u"sets.title"_s)).
namespace Tr {
QString t(const QString &key, const QVariantMap &args = {});
QString plural(const QString &key, double count, const QVariantMap &args = {});
QString upper(const QString &text);
QString lower(const QString &text);
} // namespace Tr

} // namespace melodeck
