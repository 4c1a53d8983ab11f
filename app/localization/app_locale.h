#pragma once

#include <QString>

namespace melodeck {

// A language with an optional script and country, kept in canonical form: lower-case
// language, title-case script, upper-case country, deprecated codes replaced by their
// successors, so that equal locales compare equal however they were written.
class AppLocale
{
public:
    AppLocale() = default;
    explicit AppLocale(const QString &language, const QString &script = {},
                       const QString &country = {});

    // Reads "pt-BR", "pt_BR", "sr-Latn-RS" or "in"; parts it cannot place are ignored.
    static AppLocale fromTag(const QString &tag);
    static AppLocale english();

    const QString &language() const { return m_language; }
    const QString &script() const { return m_script; }
    const QString &country() const { return m_country; }
    bool isEmpty() const { return m_language.isEmpty(); }

    // The present parts joined by `separator`: "pt-BR", "sr_Latn".
    QString tag(QChar separator = u'-') const;

    friend bool operator==(const AppLocale &, const AppLocale &) = default;

private:
    QString m_language;
    QString m_script;
    QString m_country;
};

} // namespace melodeck
