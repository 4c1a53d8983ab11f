/*
 * Finds a key's text in the current locale's table, then in the English one, and fills in its
 * arguments. setLocale loads the new table, signals the change and saves the choice; switchLocale
 * wraps it and turns a table error into false. attachPreferences restores the saved language
 * through that same switch. The Tr functions go through the shared Translator::instance().
 */
#include "localization/translator.h"

#include "core/text_case.h"
#include "localization/app_language.h"
#include "localization/locale_format.h"
#include "preferences/preferences_store.h"

#include <QLoggingCategory>
#include <QRegularExpression>

Q_LOGGING_CATEGORY(lcLocalization, "melodeck.localization", QtInfoMsg)

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {
const QString kLocalePreference = u"interface_locale"_s;
}

Translator::Translator(QString tableDirectory, QObject *parent)
    : QObject(parent), m_tableDirectory(std::move(tableDirectory))
{
    // m_current stays empty here: the first locale is English, and lookups fall through to
    // m_english. An English table that cannot be read throws out of the constructor.
    m_english = loadTable(AppLocale::english());
}

Translator &Translator::instance()
{
    // Built on the first call, which is when the English table is read.
    static Translator translator;
    return translator;
}

QString Translator::bundledTableDirectory()
{
    return u":/melodeck/translations"_s;
}

QString Translator::intlLocaleName() const
{
    return intlLocaleNameFor(m_locale);
}

TranslationTable Translator::loadTable(const AppLocale &locale) const
{
    return TranslationTable::load(m_tableDirectory, locale.tag(u'-'));
}

void Translator::setLocale(const AppLocale &locale)
{
    const AppLocale target = appLanguageFor(locale).locale;
    // The language in use keeps its table: start-up restores the saved language and the
    // start screen then confirms it, which reads nothing again.
    const bool changed = target != m_locale;
    if (changed) {
        // loadTable can throw, so it fills a local before any member changes; setting m_locale
        // first could leave the new locale with the old texts.
        TranslationTable table = target == AppLocale::english() ? m_english : loadTable(target);
        m_locale = target;
        m_current = std::move(table);
        // Locale and table are both in place before the signal, since listeners read texts in
        // answer to it.
        Q_EMIT localeChanged();
    }
    // This also runs when the language did not change, so confirming the language in use still
    // saves it. The tag saved is that of the supported target, not of the locale asked for.
    if (m_preferences) {
        try {
            m_preferences->setString(kLocalePreference, target.tag(u'-'));
        } catch (const PreferencesError &error) {
            // The switch stands; only the next start falls back to the system language.
            qCWarning(lcLocalization) << "Could not save the interface language" << error.what();
        }
    }
}

bool Translator::switchLocale(const AppLocale &locale)
{
    try {
        setLocale(locale);
        return true;
    } catch (const TranslationTableError &error) {
        qCWarning(lcLocalization) << "Could not switch to" << locale.tag(u'-') << error.what();
        return false;
    }
}

void Translator::attachPreferences(PreferencesStore *preferences)
{
    // Detached during the restore, so that setLocale does not write the value just read back to
    // the store.
    m_preferences = nullptr;
    if (preferences) {
        if (const auto saved = preferences->getString(kLocalePreference))
            switchLocale(AppLocale::fromTag(*saved));
    }
    m_preferences = preferences;
}

void Translator::setTableDirectory(const QString &directory)
{
    m_tableDirectory = directory;
    m_english = loadTable(AppLocale::english());
    m_current = m_locale == AppLocale::english() ? m_english : loadTable(m_locale);
    // The locale is the same but its texts may differ, so listeners must read them again.
    Q_EMIT localeChanged();
}

QString Translator::substitute(const QString &text, const QVariantMap &args) const
{
    // One pass over the text: a value that holds "{name}" itself (a title, a name) stays as
    // it is instead of being filled in by a later argument.
    static const QRegularExpression placeholder(u"\\{(\\w+)\\}"_s);
    QString filled;
    qsizetype from = 0;
    auto matches = placeholder.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const auto found = args.constFind(match.captured(1));
        // An unknown name leaves `from` where it is, so the placeholder is copied as it stands
        // with the next piece: "{a} of {b}" with only b = "x" skips the first match, then copies
        // the seven characters "{a} of " and adds "x".
        if (found == args.constEnd())
            continue;
        const QVariant &value = found.value();
        // These types are written by the locale's number rules; a number passed as a text keeps
        // the caller's form.
        const bool numeric = value.typeId() == QMetaType::Int ||
                             value.typeId() == QMetaType::LongLong ||
                             value.typeId() == QMetaType::Double;
        filled += QStringView(text).sliced(from, match.capturedStart() - from);
        filled += numeric ? formatNumber(value.toDouble(), intlLocaleName()) : value.toString();
        from = match.capturedEnd();
    }
    filled += QStringView(text).sliced(from);
    return filled;
}

void Translator::reportMissing(const QString &key) const
{
    {
        // The lock covers the set alone and is released before the message is logged.
        const QMutexLocker lock(&m_reportedMutex);
        if (m_reportedMissing.contains(key))
            return;
        m_reportedMissing.insert(key);
    }
    qCWarning(lcLocalization) << "Missing translation" << key;
    // Every key the program shows needs an English text; a debug build stops where one
    // is missing, so the test that reached it fails.
    Q_ASSERT_X(m_tableDirectory != bundledTableDirectory(), "Translator::text",
               qPrintable(u"no English text for "_s + key));
}

QString Translator::text(const QString &key, const QVariantMap &args) const
{
    std::optional<QString> found = m_current.text(key);
    if (!found)
        found = m_english.text(key);
    // The key itself is shown, without its arguments filled in.
    if (!found) {
        reportMissing(key);
        return key;
    }
    return substitute(*found, args);
}

QString Translator::plural(const QString &key, double count, const QVariantMap &args) const
{
    // A caller's own "count" (a formatted number) stands in the text; the form follows `count`.
    QVariantMap all = args;
    if (!all.contains(u"count"_s))
        all.insert(u"count"_s, count);
    std::optional<QString> form =
        m_current.pluralForm(key, pluralCategory(count, intlLocaleName()));
    // English is asked when the current table lacks the key altogether, and by English rules, as
    // the text is English: French counts 0 as "one", which would give "0 song". A key the current
    // table holds as a plain text skips this and is read by text() below.
    if (!form && !m_current.contains(key))
        form = m_english.pluralForm(key, pluralCategory(count, u"en"_s));
    if (!form)
        return text(key, all);
    return substitute(*form, all);
}

bool Translator::hasKey(const QString &key) const
{
    // Lets a caller test a key without having it reported; an English text is enough.
    return m_current.contains(key) || m_english.contains(key);
}

QString Tr::t(const QString &key, const QVariantMap &args)
{
    return Translator::instance().text(key, args);
}

QString Tr::plural(const QString &key, double count, const QVariantMap &args)
{
    return Translator::instance().plural(key, count, args);
}

QString Tr::upper(const QString &text)
{
    return toUpperCase(text, Translator::instance().intlLocaleName());
}

QString Tr::lower(const QString &text)
{
    return toLowerCase(text, Translator::instance().intlLocaleName());
}

} // namespace melodeck
