/*
 * Answers from what the registry's providers hold at the moment of the call, without waiting for a
 * load. Absent data comes back as an empty list, nullopt or a refused right, so callers cannot
 * tell "not loaded yet" from "none".
 */
#include "features/songbooks/state/songbook_reads.h"

#include "core/date_formatting.h"
#include "features/library/songbooks_notifier.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "organizations/application/organizations_notifier.h"

#include <QTime>

using namespace Qt::StringLiterals;

namespace melodeck {

QList<OrganizationResponse> loadedOrganizations(ProviderContainer &container)
{
    return container.read(organizationsApiProvider)
        .valueOrNull()
        .value_or(QList<OrganizationResponse>());
}

std::optional<SongbookResponse> loadedSongbook(ProviderContainer &container, qint64 songbookId)
{
    const auto list = container.read(songbooksApiProvider).valueOrNull();
    if (list) {
        for (const SongbookResponse &songbook : *list) {
            if (songbook.id() == songbookId)
                return songbook;
        }
    }
    return std::nullopt;
}

bool songbookRightGranted(ProviderContainer &container, const SongbookResponse &songbook,
                          bool (OrganizationAccessPolicy::*right)() const)
{
    if (!songbook.organizationId())
        return true;
    const auto policy =
        container.read(organizationAccessPolicyProvider(*songbook.organizationId()));
    // A policy carrying an error refuses even if it also has a value; the order of the tests keeps
    // value() from being called without one.
    return policy.hasValue() && !policy.hasError() && (policy.value().*right)();
}

QString songbookUpdatedOn(const QDateTime &updatedAt)
{
    // Rebuilding from the date alone drops the time and offset: 5 March 23:30 UTC stays 5 March
    // where local clocks already show the 6th.
    const QDateTime shown(updatedAt.date(), QTime(12, 0));
    return Tr::t(
        u"songbooks.updated_on"_s,
        {{u"date"_s, toFormattedShortDate(shown, Translator::instance().intlLocaleName())}});
}

} // namespace melodeck
