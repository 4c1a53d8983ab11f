#pragma once

// What the language tests share: the program started under a system locale, the screen once a
// switch has been laid out, the texts on it still in English, signing in, and the defects found
// on the way, reported together.
#include "e2e_standin.h"
#include "interface_texts.h"

#include <memory>
#include <optional>

namespace melodeck::e2e {

inline const QString kEnglish = u"en"_s;

// The languages by tag, with the name the language picker shows, in the picker's order.
inline const QList<std::pair<QString, QString>> &languageNames()
{
    static const QList<std::pair<QString, QString>> names{{u"en"_s, u"English"_s},
                                                          {u"hr"_s, u"Hrvatski"_s},
                                                          {u"de"_s, u"Deutsch"_s},
                                                          {u"es"_s, u"Español"_s},
                                                          {u"it"_s, u"Italiano"_s},
                                                          {u"fr"_s, u"Français"_s},
                                                          {u"nl"_s, u"Nederlands"_s},
                                                          {u"pt"_s, u"Português"_s},
                                                          {u"pt-BR"_s, u"Português (Brasil)"_s},
                                                          {u"sr-Latn"_s, u"Srpski"_s},
                                                          {u"sl"_s, u"Slovenščina"_s},
                                                          {u"cs"_s, u"Čeština"_s},
                                                          {u"sk"_s, u"Slovenčina"_s},
                                                          {u"pl"_s, u"Polski"_s},
                                                          {u"hu"_s, u"Magyar"_s},
                                                          {u"ru"_s, u"Русский"_s},
                                                          {u"uk"_s, u"Українська"_s},
                                                          {u"tr"_s, u"Türkçe"_s},
                                                          {u"ro"_s, u"Română"_s},
                                                          {u"ko"_s, u"한국어"_s},
                                                          {u"id"_s, u"Bahasa Indonesia"_s}};
    return names;
}

inline QString languageName(const QString &tag)
{
    for (const auto &[known, name] : languageNames()) {
        if (known == tag)
            return name;
    }
    return {};
}

// A notification's title comes from the service, and so do the pills that show a data value as
// it stands ("Laptop"): texts of no table, whatever they read.
inline bool fromTheService(const ShownScreen::Text &text)
{
    return text.path.contains(u"/notificationTitle/"_s) ||
           text.path.contains(u"/notificationValuePill/"_s);
}

class LanguageChecks
{
public:
    // The program's environment with the system's locale set to `systemLocale` (a POSIX name)
    // and nothing that would override it.
    static QProcessEnvironment environment(const StandinFixture &e2e, const QString &systemLocale)
    {
        QProcessEnvironment environment = programEnvironment(e2e.path());
        for (const QString &name : {u"LC_ALL"_s, u"LC_MESSAGES"_s, u"LANGUAGE"_s})
            environment.remove(name);
        environment.insert(u"LANG"_s, systemLocale);
        return environment;
    }

    // The screen once two looks a moment apart agree: a switch has been laid out.
    static ShownScreen settled(Program &program)
    {
        std::optional<ShownScreen> last;
        askEvery(
            120,
            [&] {
                ShownScreen now(program.shownTexts());
                const bool same = last && now == *last;
                last = std::move(now);
                return same;
            },
            40 * 120);
        return *last;
    }

    static bool signIn(Program &program, const QString &email = u"mara@melodeck.test"_s)
    {
        return program.type(u"emailField"_s, email) && program.click(u"sendCodeButton"_s) &&
               program.type(u"otpHiddenField"_s, u"123456"_s) &&
               program.click(u"confirmButton"_s) && program.waitFor(u"mainScreen"_s);
    }

    // The main screen, signing in when no session was kept.
    static bool enterMainScreen(Program &program)
    {
        QTest::qWaitFor(
            [&] {
                return !program.names(u"loginScreen"_s).isEmpty() ||
                       !program.names(u"mainScreen"_s).isEmpty();
            },
            stepTimeoutMs);
        return program.names(u"loginScreen"_s).isEmpty() ? program.waitFor(u"mainScreen"_s)
                                                         : signIn(program);
    }

    // Notes each text of the screen that is still English in that language, and each key shown
    // as it stands, which no table has a text for.
    void noteEnglishTexts(const ShownScreen &screen, const QString &tag, const QString &where)
    {
        for (const ShownScreen::Text &text : screen.texts) {
            if (text.icon || fromTheService(text))
                continue;
            if (looksLikeAKey(text.text))
                defects.append(u"%1 %2: a key shown as it stands \"%3\" (%4)"_s.arg(
                    where, tag, text.text, text.path));
            const QString key = leftovers(tag).keyOf(text.text);
            if (!key.isEmpty())
                defects.append(u"%1 %2: still English \"%3\" (%4, %5)"_s.arg(where, tag, text.text,
                                                                             key, text.path));
        }
    }

    // Fails the test with every defect noted since the last report, one line each: the test's
    // own message would cut a long list short.
    void report()
    {
        const QStringList found = std::exchange(defects, {});
        for (const QString &defect : found)
            qWarning().noquote() << defect;
        QVERIFY2(found.isEmpty(), qPrintable(u"%1 defects, listed above"_s.arg(found.size())));
    }

    QStringList defects;

private:
    // A dotted name whose first part is one of the tables' sections ("sets.empty_songs"): what
    // a lookup shows when no table has the key. A web address's first part names no section.
    bool looksLikeAKey(const QString &shown) const
    {
        static const QRegularExpression dotted(u"^([a-z][a-z0-9_]*)(\\.[a-z0-9_]+)+$"_s);
        const QRegularExpressionMatch match = dotted.match(shown.trimmed());
        if (!match.hasMatch())
            return false;
        if (m_sections.isEmpty()) {
            for (auto it = m_english.byKey().begin(); it != m_english.byKey().end(); ++it)
                m_sections.insert(it.key().section(u'.', 0, 0));
        }
        return m_sections.contains(match.captured(1));
    }

    const EnglishLeftovers &leftovers(const QString &tag)
    {
        auto &found = m_leftovers[tag];
        if (!found)
            found = std::make_shared<EnglishLeftovers>(m_english, InterfaceTexts(tag));
        return *found;
    }

    InterfaceTexts m_english{kEnglish};
    QHash<QString, std::shared_ptr<EnglishLeftovers>> m_leftovers;
    mutable QSet<QString> m_sections;
};

} // namespace melodeck::e2e
