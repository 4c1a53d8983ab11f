#include "features/songbooks/state/screen_values.h"

#include "features/songbooks/rules/songbook_cover_colors.h"

using namespace Qt::StringLiterals;

namespace melodeck {

std::optional<qint64> optionalId(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const qint64 id = value.toLongLong(&ok);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

QVariant idVariant(std::optional<qint64> id)
{
    return id ? QVariant(*id) : QVariant();
}

std::optional<SongbookResponse> songbookFromVariant(const QVariant &value)
{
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
    for (const OrganizationResponse &organization : organizations) {
        if (organization.id() == *songbook.organizationId())
            return organization.name();
    }
    return {};
}

QVariantMap songbookToVariant(const SongbookResponse &songbook,
                              const QList<OrganizationResponse> &organizations)
{
    return {{u"id"_s, songbook.id()},
            {u"name"_s, songbook.name()},
            {u"coverColor"_s,
             songbook.coverColor().value_or(QString::fromLatin1(kDefaultSongbookCoverColor))},
            {u"coverIcon"_s, songbook.coverIcon() ? QVariant(*songbook.coverIcon()) : QVariant()},
            {u"coverImageUrl"_s, songbook.coverImageUrl().value_or(QString())},
            {u"organizationId"_s, idVariant(songbook.organizationId())},
            {u"organizationName"_s, organizationName(songbook, organizations)},
            {u"record"_s, QVariant::fromValue(songbook)}};
}

} // namespace melodeck
