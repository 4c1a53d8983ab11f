/*
 * Converts songbook and organisation records between C++ and the QVariant forms that the screens
 * use. songbookToVariant embeds the whole record under the key `record`, and songbookFromVariant
 * can read it back from there, so a map handed to a view can return as a typed record without a
 * lookup. Organisation names are resolved against the list the caller passes in.
 */
#include "features/songbooks/state/screen_values.h"

#include "core/qml_ids.h"
#include "features/songbooks/rules/songbook_cover_colors.h"
#include "models/api/organization_lookup.h"

using namespace Qt::StringLiterals;

namespace melodeck {

std::optional<SongbookResponse> songbookFromVariant(const QVariant &value)
{
    // canConvert also accepts types that merely convert, so the exact metatype is required as
    // well.
    if (value.canConvert<SongbookResponse>() &&
        value.metaType() == QMetaType::fromType<SongbookResponse>())
        return value.value<SongbookResponse>();
    if (value.typeId() == QMetaType::QVariantMap) {
        const QVariant record = value.toMap().value(u"record"_s);
        if (record.metaType() == QMetaType::fromType<SongbookResponse>())
            return record.value<SongbookResponse>();
    }
    return std::nullopt;
}

QVariantMap organizationToVariant(const OrganizationResponse &organization)
{
    return {{u"id"_s, organization.id()},
            {u"name"_s, organization.name()},
            {u"imageUrl"_s, organization.imageUrl().value_or(QString())}};
}

QString organizationName(const SongbookResponse &songbook,
                         const QList<OrganizationResponse> &organizations)
{
    if (!songbook.organizationId())
        return {};
    const OrganizationResponse *organization =
        findOrganization(organizations, *songbook.organizationId());
    // An id missing from the list yields an empty name, just like a songbook without an
    // organisation.
    return organization ? organization->name() : QString();
}

QVariantMap songbookToVariant(const SongbookResponse &songbook,
                              const QList<OrganizationResponse> &organizations)
{
    // An absent icon stays an invalid QVariant, whereas a missing image URL becomes an empty
    // string and a missing colour the default one.
    return {{u"id"_s, songbook.id()},
            {u"name"_s, songbook.name()},
            {u"coverColor"_s,
             songbook.coverColor().value_or(QString::fromLatin1(kDefaultSongbookCoverColor))},
            {u"coverIcon"_s, songbook.coverIcon() ? QVariant(*songbook.coverIcon()) : QVariant()},
            {u"coverImageUrl"_s, songbook.coverImageUrl().value_or(QString())},
            {u"organizationId"_s, idToVariant(songbook.organizationId())},
            {u"organizationName"_s, organizationName(songbook, organizations)},
            {u"record"_s, QVariant::fromValue(songbook)}};
}

} // namespace melodeck
