/*
 * Builds per-account preference keys in which differently typed forms of one address meet.
 */
#include "theme/account_settings_key.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace melodeck {

QString accountSettingsKey(const QString &setting, const std::optional<QString> &email)
{
    const QString normalized = email.value_or(QString()).trimmed().toLower();
    // Encoding turns ":" into "%3A", so an address cannot imitate the key's separators; a blank
    // address counts as signed out.
    const QString scope = normalized.isEmpty()
                              ? u"signed-out"_s
                              : QString::fromLatin1(QUrl::toPercentEncoding(normalized, "!~*'()"));
    return u"settings:"_s + scope + u":account:"_s + setting;
}

} // namespace melodeck
