/*
 * Derives a person's avatar from stored data: a gradient and a contrasting text colour from the
 * accent, and one initial from the names or e-mail. Gradient and foreground each parse the accent,
 * so pass both the same value.
 */
#include "theme/avatar_theme.h"

#include "core/max_contrast.h"
#include "theme/app_button_theme.h"
#include "theme/color_math.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace melodeck {

LinearGradientSpec avatarThemeGradient(const QString &themeValue)
{
    const ButtonThemeColors accent = appButtonThemeFromStorageValue(themeValue);
    LinearGradientSpec spec;
    spec.begin = {-0.72, -0.78};
    spec.end = {0.95, 0.95};
    // The middle colour is 38% of the way to the secondary one but sits at 0.58, so the primary
    // side holds longer.
    spec.colors = {accent.primary, lerpColor(accent.primary, accent.secondary, 0.38),
                   accent.secondary};
    spec.stops = {0.0, 0.58, 1.0};
    return spec;
}

QColor avatarThemeForeground(const QString &themeValue)
{
    const ButtonThemeColors accent = appButtonThemeFromStorageValue(themeValue);
    return maxContrast({accent.primary, accent.secondary});
}

QString avatarInitials(const QString &firstName, const QString &lastName,
                       const std::optional<QString> &email)
{
    QString first = firstName.trimmed();
    QString last = lastName.trimmed();
    if (first.isEmpty() && email && !email->trimmed().isEmpty()) {
        static const QRegularExpression separators(u"[._-]"_s);
        const QString localPart = email->trimmed().section(u'@', 0, 0);
        // Empty parts are skipped, so "_jane..doe" gives jane and doe, while "..." gives no pieces
        // and leaves the names unchanged.
        const QStringList pieces = localPart.split(separators, Qt::SkipEmptyParts);
        if (!pieces.isEmpty())
            first = pieces.at(0).trimmed();
        if (pieces.size() >= 2)
            last = pieces.at(1).trimmed();
    }
    const QString name = first.isEmpty() ? last : first;
    return name.isEmpty() ? u"?"_s : name.left(1).toUpper();
}

} // namespace melodeck
