/*
 * Builds the choices of the organisation filter in two steps. The free function works with typed
 * values and decides labels and selection; the QML singleton converts its loose arguments, calls
 * it and turns the entries into maps with a kind name and a glyph. No state is kept, so the
 * selection is worked out anew from the current value on each call.
 */
#include "organizations/screens/organization_filter_entries.h"

#include "core/qml_ids.h"
#include "localization/translator.h"
#include "organizations/domain/organization_type_values.h"
#include "organizations/screens/organization_variant.h"

using namespace Qt::StringLiterals;

namespace melodeck {

// With All included, current -1 and organisations 5 and 9, the result has four entries and the
// second, Personal, is selected.
QList<OrganizationFilterEntry>
organizationFilterEntries(const QVariantList &organizations, std::optional<qint64> current,
                          bool includeAll, const std::optional<QString> &allLabel, bool allFallback)
{
    using Kind = OrganizationFilterEntry::Kind;
    QList<OrganizationFilterEntry> entries;
    if (includeAll) {
        // A label that is present wins even if it is empty; the QML side therefore turns an empty
        // one into none beforehand.
        const QString label = allLabel      ? *allLabel
                              : allFallback ? Tr::t(u"common.all"_s)
                                            : QString();
        // No current value means All is selected. If All is left out, that case selects nothing,
        // because an empty optional equals neither -1 nor an id.
        entries.append({Kind::all, std::nullopt, label, !current.has_value(), {}});
    }
    entries.append({Kind::personal, -1, Tr::t(u"common.personal"_s), current == -1, {}});
    for (const QVariant &item : organizations) {
        const QVariantMap organization = item.toMap();
        const qint64 id = organization.value(u"id"_s).toLongLong();
        entries.append({Kind::organization, id, organization.value(u"name"_s).toString(),
                        current == id, organization});
    }
    return entries;
}

QVariantList OrganizationFilterEntries::entries(const QVariantList &organizations,
                                                const QVariant &current, bool includeAll,
                                                const QVariant &allLabel, bool allFallback) const
{
    std::optional<QString> label;
    // Undefined, null and empty text all leave the label unset, so the fallback can apply.
    if (allLabel.isValid() && !allLabel.isNull() && !allLabel.toString().isEmpty())
        label = allLabel.toString();
    QVariantList list;
    for (const OrganizationFilterEntry &entry : organizationFilterEntries(
             organizations, idFromVariant(current), includeAll, label, allFallback)) {
        const auto kind = entry.kind;
        // All and Personal carry an empty organisation map, which reaches QML as null, so a view
        // can test it directly.
        list.append(QVariantMap{
            {u"kind"_s, kind == OrganizationFilterEntry::Kind::all        ? u"all"_s
                        : kind == OrganizationFilterEntry::Kind::personal ? u"personal"_s
                                                                          : u"organization"_s},
            {u"value"_s, scopeToVariant(entry.value)},
            {u"label"_s, entry.label},
            {u"selected"_s, entry.selected},
            {u"organization"_s, entry.organization.isEmpty() ? QVariant::fromValue(nullptr)
                                                             : QVariant(entry.organization)},
            {u"glyph"_s, kind == OrganizationFilterEntry::Kind::all ? ScopeGlyphs::all
                         : kind == OrganizationFilterEntry::Kind::personal
                             ? ScopeGlyphs::personal
                             : ScopeGlyphs::organization},
        });
    }
    return list;
}

} // namespace melodeck
