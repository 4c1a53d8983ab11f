/*
 * Decides which modifiers may stand together on a form and puts them in catalogue order. Both
 * functions work on ids and look the records up in the table they are given.
 */
#include "features/chords/catalog_modifier_rules.h"

#include <algorithm>
#include <limits>

namespace melodeck {

bool modifiersAllowed(const CatalogTable<CatalogModifier> &modifiers, const CatalogForm &form,
                      const QStringList &modifierIds)
{
    // Looks for each id again behind its own place, so a repeated modifier is refused before any
    // other rule.
    for (qsizetype i = 0; i < modifierIds.size(); ++i) {
        if (modifierIds.indexOf(modifierIds.at(i), i + 1) >= 0)
            return false;
    }
    for (const QString &id : modifierIds) {
        if (!form.allowedModifierIds.contains(id))
            return false;
        const CatalogModifier *modifier = modifiers.find(id);
        if (!modifier)
            return false;
        // Every id's conflicts are checked against the whole list, so it is enough if one of the
        // two modifiers names the other.
        for (const QString &conflict : modifier->conflictsWith) {
            if (modifierIds.contains(conflict))
                return false;
        }
    }
    // A set forbids only its full combination, extra modifiers included: with x and y forbidden,
    // x, y, z is refused and x, z passes.
    for (const QStringList &forbidden : form.forbiddenModifierSets) {
        const bool all = std::all_of(forbidden.cbegin(), forbidden.cend(),
                                     [&](const QString &id) { return modifierIds.contains(id); });
        if (all)
            return false;
    }
    return true;
}

QStringList modifiersInOrder(const CatalogTable<CatalogModifier> &modifiers,
                             const QStringList &modifierIds)
{
    QStringList result = modifierIds;
    const auto orderOf = [&](const QString &id) {
        const CatalogModifier *modifier = modifiers.find(id);
        // Unknown ids sort behind all known ones instead of failing.
        return modifier ? modifier->order : std::numeric_limits<int>::max();
    };
    std::stable_sort(result.begin(), result.end(),
                     [&](const QString &a, const QString &b) { return orderOf(a) < orderOf(b); });
    return result;
}

} // namespace melodeck
