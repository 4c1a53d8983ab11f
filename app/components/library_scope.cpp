/*
 * Resolves a library scope to its label, glyph and logo address. Each lookup handles the unset
 * scope first, because converting it to a number would give 0, and only then tells -1 from
 * organisation ids.
 */
#include "components/library_scope.h"

#include "localization/translator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

bool LibraryScope::isAll(const QVariant &scope) const
{
    return !scope.isValid() || scope.isNull();
}

QVariantMap LibraryScope::organization(const QVariant &scope, const QVariantList &organizations)
{
    bool ok = false;
    // Numeric text converts as well, so "12" finds id 12; other text clears ok and finds nothing.
    const qint64 id = scope.toLongLong(&ok);
    if (!ok || id == -1)
        return {};
    for (const QVariant &entry : organizations) {
        const QVariantMap map = entry.toMap();
        if (map.value(u"id"_s).toLongLong() == id)
            return map;
    }
    return {};
}

QString LibraryScope::label(const QVariant &scope, const QVariantList &organizations,
                            const QString &allLabel) const
{
    if (isAll(scope))
        return allLabel;
    if (scope.toLongLong() == -1)
        return Tr::t(u"common.personal"_s);
    const QVariantMap found = organization(scope, organizations);
    // With ids 3 and 5 in the list, scope 7 gets the caller's label, while glyph(), which takes no
    // list, still gives the organisation glyph.
    return found.isEmpty() ? allLabel : found.value(u"name"_s).toString();
}

int LibraryScope::glyph(const QVariant &scope) const
{
    if (isAll(scope))
        return kAllGlyph;
    return scope.toLongLong() == -1 ? kPersonalGlyph : kOrganizationGlyph;
}

QString LibraryScope::logoUrl(const QVariant &scope, const QVariantList &organizations) const
{
    if (isAll(scope))
        return {};
    const QVariantMap found = organization(scope, organizations);
    // The personal scope and unknown ids give an empty map, and so an empty address.
    return found.value(u"imageUrl"_s).toString();
}

} // namespace melodeck
