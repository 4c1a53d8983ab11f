/*
 * Turns a song and the viewer's settings into nested maps and lists that a view can show without
 * further logic. The main function works out the key texts first, then gathers the rows of each
 * section, and returns them beside the title and key card values. Small helpers give rows and
 * sections one shape and do the label translation, so callers pass label keys but finished values.
 * Nothing is kept between calls, so a change of song, steps, notation, organizations or language
 * shows only once the content is built again.
 */
#include "features/viewer/song_info_content.h"

#include "core/date_formatting.h"
#include "features/viewer/song_preview_metadata.h"
#include "localization/translator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Absent, empty and blank texts all become the same translated placeholder: nullopt and "  " look
// alike in a row, and " Ann " is shown as "Ann".
QString valueOrDash(const std::optional<QString> &text)
{
    const QString trimmed = text.value_or(QString()).trimmed();
    return trimmed.isEmpty() ? Tr::t(u"common.none"_s) : trimmed;
}

// Only labelKey is translated here; value goes out as passed, so it must already be display text.
QVariantMap row(const QString &icon, const QString &labelKey, const QString &value,
                bool alignLeft = false, const QString &tint = {})
{
    return {{u"icon"_s, icon},
            {u"label"_s, Tr::t(labelKey)},
            {u"value"_s, value},
            {u"alignLeft"_s, alignLeft},
            {u"tint"_s, tint}};
}

QVariantMap section(const QString &titleKey, const QVariantList &rows)
{
    return {{u"title"_s, Tr::upper(Tr::t(titleKey))}, {u"rows"_s, rows}};
}

QString idText(qint64 id)
{
    return u"#"_s + QString::number(id);
}

} // namespace

// For example {" rock ", "", "live"} gives "rock, live", while {" "} gives nullopt, which lets the
// caller leave the tags row out instead of showing an empty one.
std::optional<QString> songInfoTagsLabel(const QStringList &tags)
{
    QStringList kept;
    for (const QString &tag : tags) {
        if (!tag.trimmed().isEmpty())
            kept.append(tag.trimmed());
    }
    if (kept.isEmpty())
        return std::nullopt;
    return kept.join(u", "_s);
}

QVariantMap songInfoContent(const SongResponse &song, int transposeSteps,
                            const ChordRendering &rendering, const ChordNotation &notation,
                            const std::optional<QList<OrganizationResponse>> &organizations,
                            const QString &intlLocale)
{
    const QString none = Tr::t(u"common.none"_s);
    const QString key = song.originalKey().value_or(QString()).trimmed();
    // A blank key never reaches the formatter; both key texts then stay at the placeholder,
    // whatever the transpose steps are.
    const QString storedKey =
        key.isEmpty() ? none : rendering.format(key, notation.system, notation.style);
    QString effectiveKey = none;
    if (!key.isEmpty()) {
        // Transposing starts from the raw key, not from storedKey, which is already written in the
        // user's notation. With 0 steps the stored text is reused, so both key texts are
        // identical.
        effectiveKey =
            transposeSteps == 0
                ? storedKey
                : rendering.transposeChord(key, transposeSteps, notation.style, notation.system,
                                           rendering.preferFlatsForTranspose(key, transposeSteps));
    }
    const QString transposeLabel = formatTransposeSteps(transposeSteps);

    QVariantList details{row(u"id"_s, u"preview.song_id"_s, idText(song.id())),
                         row(u"author"_s, u"editor.author"_s, valueOrDash(song.author()))};
    // From here to the tags a row is added only when there is a value for it, so the number of
    // detail rows varies; a song without these values keeps just the id and author rows.
    if (song.tempoBpm())
        details.append(row(u"tempo"_s, u"editor.tempo_bpm"_s, QString::number(*song.tempoBpm())));
    if (const QString signature = song.timeSignature().value_or(QString()).trimmed();
        !signature.isEmpty())
        details.append(row(u"time"_s, u"editor.time_signature"_s, signature));
    if (const QString description = song.description().value_or(QString()).trimmed();
        !description.isEmpty())
        details.append(row(u"description"_s, u"editor.description"_s, description, true));
    if (const auto tags = songInfoTagsLabel(song.tags()))
        details.append(row(u"tags"_s, u"editor.tags"_s, *tags, true));

    // The owner text is refined in steps: "personal" without an organization id, the general word
    // for an organization once there is an id, and its name once the list holds a match. While the
    // list is still loading the general word stays.
    QString owner = Tr::t(u"common.personal"_s);
    QString ownerImage;
    if (const auto organizationId = song.organizationId()) {
        owner = Tr::t(u"common.organization"_s);
        for (const OrganizationResponse &organization :
             organizations.value_or(QList<OrganizationResponse>())) {
            if (organization.id() == *organizationId) {
                // A blank name keeps the general word, but the image of the matching organization
                // is still used.
                if (!organization.name().trimmed().isEmpty())
                    owner = organization.name();
                ownerImage = organization.imageUrl().value_or(QString());
            }
        }
    }
    const auto creator = song.creator();
    const QString creatorName =
        creator && creator->displayName() && !creator->displayName()->isEmpty()
            ? *creator->displayName()
            : Tr::t(u"preview.unknown"_s);
    // The creator and organization rows carry extra fields besides the common ones, and "kind"
    // tells the view which extras to expect. Absent names and photos become empty strings, so the
    // keys are always present.
    QVariantMap creatorRow = row(u"creator"_s, u"preview.created_by"_s, creatorName);
    creatorRow.insert(u"kind"_s, u"creator"_s);
    creatorRow.insert(u"firstName"_s,
                      creator ? creator->firstName().value_or(QString()) : QString());
    creatorRow.insert(u"lastName"_s, creator ? creator->lastName().value_or(QString()) : QString());
    creatorRow.insert(u"photo"_s,
                      creator ? creator->profilePhotoUrl().value_or(QString()) : QString());
    QVariantMap organizationRow = row(u"organization"_s, u"common.organization"_s, owner);
    organizationRow.insert(u"kind"_s, u"organization"_s);
    organizationRow.insert(u"image"_s, ownerImage);
    const QVariantList ownership{
        creatorRow, organizationRow, row(u"id"_s, u"preview.owner_id"_s, idText(song.userId())),
        row(u"copy"_s, u"preview.original_song"_s,
            song.originalSongId() ? idText(*song.originalSongId()) : none)};

    // Times are converted to the local time zone before formatting. The lambda holds intlLocale by
    // reference, so it must not outlive this call.
    const auto date = [&intlLocale](const QDateTime &time) {
        return toFormattedShortDateWithTime(time.toLocalTime(), intlLocale);
    };
    const QVariantList activity{row(u"created"_s, u"preview.created"_s, date(song.createdAt())),
                                row(u"updated"_s, u"preview.updated"_s, date(song.updatedAt())),
                                row(u"opened"_s, u"preview.last_opened"_s,
                                    song.lastOpenedAt() ? date(*song.lastOpenedAt()) : none)};
    const qint64 recordings = song.recordingsCount();
    // The row is shown for 0 recordings too, but gets its tint only from 1 upwards.
    const QVariantList media{row(u"recording"_s, u"preview.recording"_s,
                                 Tr::plural(u"preview.recordings_count"_s, double(recordings)),
                                 false, recordings >= 1 ? u"#00D9C0"_s : QString())};

    // Unlike the author, a missing alternative title stays an empty string and gets no
    // placeholder.
    const QString alternative = song.alternativeTitle().value_or(QString()).trimmed();
    return {{u"title"_s, song.title()},
            {u"alternativeTitle"_s, alternative},
            {u"author"_s, valueOrDash(song.author())},
            {u"storedKey"_s, storedKey},
            {u"effectiveKey"_s, effectiveKey},
            {u"transposeLabel"_s, transposeLabel == u"0"_s ? QString() : transposeLabel},
            {u"sections"_s, QVariantList{section(u"preview.song_details"_s, details),
                                         section(u"editor.ownership"_s, ownership),
                                         section(u"preview.activity"_s, activity),
                                         section(u"preview.media"_s, media)}}};
}

} // namespace melodeck
