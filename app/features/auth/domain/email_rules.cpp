/*
 * Brings addresses to one spelling and checks their form on that spelling, so capitals or outer
 * spaces never make an address invalid.
 */
#include "features/auth/domain/email_rules.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace melodeck {

QString normalizeEmail(const QString &email)
{
    return email.trimmed().toLower();
}

std::optional<QString> normalizeOptionalEmail(const std::optional<QString> &email)
{
    if (!email)
        return std::nullopt;
    const QString normalized = normalizeEmail(*email);
    if (normalized.isEmpty())
        return std::nullopt;
    return normalized;
}

bool isValidEmail(const QString &email)
{
    // \w spelled out: ASCII letters, digits and underscore only.
    static const QRegularExpression pattern(
        u"^[A-Za-z0-9_.+-]+@([A-Za-z0-9_-]+\\.)+[A-Za-z0-9_-]+\\z"_s);
    // At least one dot is needed after the at sign: a host of a single label does not match.
    return pattern.match(normalizeEmail(email)).hasMatch();
}

} // namespace melodeck
