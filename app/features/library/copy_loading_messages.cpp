/*
 * Builds the timed texts of the loading overlay and the name of a copy's target. The preview and
 * commit lists share copyMessages and differ in their first two texts, while the songbook list
 * goes through the standard builder. The functions keep no state and translate on each call.
 */
#include "features/library/copy_loading_messages.h"

#include "localization/translator.h"
#include "models/api/organization_lookup.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace melodeck {

namespace {

// The copy lists keep their own fourth text, so they are laid out here on the shared delays.
QList<DeferredLoadingMessage> copyMessages(const QString &initial, const QString &still)
{
    // Delays rise from entry to entry. A commit of 3 songs begins with the copying text for 3,
    // moves to the still-copying text at 6 seconds, and then uses the same three texts as a
    // preview.
    return {{0s, initial},
            {6s, still},
            {14s, Tr::t(u"songs.loading_almost_there"_s)},
            {24s, Tr::t(u"songs.loading_finishing_cleanup"_s)},
            {32s, Tr::t(u"songs.loading_taking_longer"_s)}};
}

} // namespace

QList<DeferredLoadingMessage> bulkSongCopyPreviewLoadingMessages()
{
    return copyMessages(Tr::t(u"songs.bulk_copy_checking"_s),
                        Tr::t(u"songs.bulk_copy_checking_still"_s));
}

QList<DeferredLoadingMessage> bulkSongCopyCommitLoadingMessages(int songCount)
{
    // Both texts take the count, so each picks its own plural form.
    return copyMessages(Tr::plural(u"songs.bulk_copy_copying"_s, songCount),
                        Tr::plural(u"songs.bulk_copy_still_copying"_s, songCount));
}

QList<DeferredLoadingMessage> addToSongbookLoadingMessages()
{
    // The texts are passed in display order; the delays come from the shared helper.
    return standardDeferredLoadingMessages(
        Tr::t(u"songs.add_to_songbook_loading"_s), Tr::t(u"songs.add_to_songbook_loading_still"_s),
        Tr::t(u"songs.loading_almost_there"_s), Tr::t(u"songs.add_to_songbook_loading_finishing"_s),
        Tr::t(u"songs.loading_taking_longer"_s));
}

QString songCopyTargetLabel(const SongCopyTarget &target,
                            const QList<OrganizationResponse> &organizations)
{
    if (target.type() == SongCopyTargetType::personal)
        return Tr::t(u"common.personal"_s);
    // The id is optional and the organisation may be absent from the list. Either case falls
    // through to the general organisation label, so the toast still has a name to show.
    const auto id = target.organizationId();
    if (const auto *organization = id ? findOrganization(organizations, *id) : nullptr)
        return organization->name();
    return Tr::t(u"songs.by_organization"_s);
}

} // namespace melodeck
