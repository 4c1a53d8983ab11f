/*
 * Gives QML the texts of song lists and tiles, and turns loose QML values into the typed input of
 * the shared text functions. Key texts and organisation names depend on providers, which
 * container() finds through the QML engine and starts listening to on first use. Each change of
 * these providers raises the revision, so a binding that also reads the revision is evaluated
 * again.
 */
#include "features/songs/song_list_texts.h"

#include "components/control_clock.h"
#include "features/chords/chord_catalog_providers.h"
#include "features/chords/chord_notation_provider.h"
#include "features/songs/recently_deleted_screen_state.h"
#include "features/songs/relative_date.h"
#include "features/songs/selection_bar_actions.h"
#include "features/songs/song_tile_texts.h"
#include "features/songs/song_title_chapters.h"
#include "models/api/song_response.h"
#include "organizations/application/organizations_notifier.h"
#include "registry/provider_container.h"
#include "registry/qml_holder.h"

#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// A missing text becomes an invalid variant and not an empty string, so the two remain distinct;
// textOf turns it back into no value.
QVariant optionalText(const std::optional<QString> &text)
{
    return text ? QVariant(*text) : QVariant();
}

std::optional<QString> textOf(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return std::nullopt;
    return value.toString();
}

// An entry that is absent and one that is null both give no label.
std::optional<QString> labelOf(const QVariantMap &input, const QString &name)
{
    return textOf(input.value(name));
}

} // namespace

// tileMetadata reads the key, the tone range and the tags from this map by the same names, so a
// renamed entry must be changed there too.
QVariantMap songTileData(const SongResponse &song)
{
    return {{u"id"_s, song.id()},
            {u"title"_s, song.title()},
            {u"alternativeTitle"_s, optionalText(song.alternativeTitle())},
            {u"author"_s, optionalText(song.author())},
            {u"originalKey"_s, optionalText(song.originalKey())},
            {u"toneRangeLow"_s, optionalText(song.toneRangeLow())},
            {u"toneRangeHigh"_s, optionalText(song.toneRangeHigh())},
            {u"tags"_s, song.tags()},
            {u"organizationId"_s,
             song.organizationId() ? QVariant(*song.organizationId()) : QVariant()}};
}

SongListTexts::SongListTexts(QObject *parent) : QObject(parent) {}

// The engine is looked up on use because an object has none while it is being constructed. As long
// as no container is found, each call tries again and the getters fall back to plain results. Once
// found, it is kept, and the three listeners are set up exactly once.
ProviderContainer *SongListTexts::container() const
{
    if (m_container)
        return m_container;
    m_container = containerForEngine(qmlEngine(this));
    if (!m_container)
        return nullptr;
    // The getters are const, yet the first one called has to start listening, and the callback
    // changes the revision and emits a signal.
    auto *self = const_cast<SongListTexts *>(this);
    const auto bump = [self](const auto &, const auto &) {
        ++self->m_revision;
        Q_EMIT self->revisionChanged();
    };
    m_catalog = m_container->listen(chordRenderingProvider, bump);
    m_notation = m_container->listen(chordNotationProvider, bump);
    m_organizations = m_container->listen(organizationsApiProvider, bump);
    return m_container;
}

// The call to container() is made for its effect: a binding that reads only the revision still
// starts the listening.
int SongListTexts::revision() const
{
    container();
    return m_revision;
}

QString SongListTexts::chapterLabel(const QString &title) const
{
    return songTitleChapterLabel(title);
}

QString SongListTexts::tagPreview(const QStringList &tags) const
{
    return tagPreviewLabel(tags);
}

QString SongListTexts::toneRange(const QVariant &low, const QVariant &high) const
{
    return toneRangeLabel(textOf(low), textOf(high));
}

QString SongListTexts::relativeDate(const QDateTime &date) const
{
    return formatRelativeDate(date, controlClock(this));
}

// An empty key stays empty, and without a container the key is returned as given. Catalogue and
// notation are read on each call, so nothing here can go stale.
QString SongListTexts::formatKey(const QString &key) const
{
    if (key.isEmpty())
        return key;
    ProviderContainer *c = container();
    if (!c)
        return key;
    const ChordNotation notation = c->read(chordNotationProvider);
    return c->read(chordRenderingProvider).format(key, notation.system, notation.style);
}

// An unknown id, a missing id, a list without a value and a list in an error state all give an
// empty name.
QString SongListTexts::organizationName(const QVariant &organizationId) const
{
    ProviderContainer *c = container();
    if (!c || organizationId.isNull() || !organizationId.isValid())
        return {};
    const auto organizations = c->read(organizationsApiProvider);
    if (!organizations.hasValue() || organizations.hasError())
        return {};
    const qint64 id = organizationId.toLongLong();
    for (const auto &organization : organizations.value()) {
        if (organization.id() == id)
            return organization.name();
    }
    return {};
}

// A display key that is not empty wins over the song's own: with "D" given and "C" as the original
// key, D is formatted. The author comes from the caller's argument; the author inside the song map
// is not looked at.
QVariantMap SongListTexts::tileMetadata(const QVariantMap &song, const QVariant &author,
                                        const QVariant &displayKey) const
{
    const std::optional<QString> given = textOf(displayKey);
    const QString key =
        given && !given->isEmpty() ? *given : song.value(u"originalKey"_s).toString();
    return {
        {u"author"_s, textOf(author).value_or(QString())},
        {u"key"_s, formatKey(key)},
        {u"toneRange"_s, toneRange(song.value(u"toneRangeLow"_s), song.value(u"toneRangeHigh"_s))},
        {u"tags"_s, tagPreviewLabel(song.value(u"tags"_s).toStringList())}};
}

// An absent "has" entry counts as false, an absent "can" entry as true. With only selectedCount 2
// and hasCopy true, copying and deleting are allowed and the setlist and songbook actions count as
// not offered. The default applies only to an absent entry: one that is present but null reads as
// false.
QVariantMap SongListTexts::selectionBar(const QVariantMap &input) const
{
    SelectionBarInput bar;
    bar.selectedCount = input.value(u"selectedCount"_s).toLongLong();
    bar.isSelectionMode = input.value(u"isSelectionMode"_s).toBool();
    bar.showWhenEmpty = input.value(u"showWhenEmpty"_s).toBool();
    bar.hasAddToSetlist = input.value(u"hasAddToSetlist"_s).toBool();
    bar.canAddToSetlist = input.value(u"canAddToSetlist"_s, true).toBool();
    bar.addToSetlistLabel = labelOf(input, u"addToSetlistLabel"_s);
    bar.hasAddToSongbook = input.value(u"hasAddToSongbook"_s).toBool();
    bar.canAddToSongbook = input.value(u"canAddToSongbook"_s, true).toBool();
    bar.addToSongbookLabel = labelOf(input, u"addToSongbookLabel"_s);
    bar.hasCopy = input.value(u"hasCopy"_s).toBool();
    bar.canCopy = input.value(u"canCopy"_s, true).toBool();
    bar.copyLabel = labelOf(input, u"copyLabel"_s);
    bar.canDelete = input.value(u"canDelete"_s, true).toBool();
    bar.deleteLabel = labelOf(input, u"deleteLabel"_s);
    bar.deleteIsRemove = input.value(u"deleteIsRemove"_s).toBool();
    QVariantList actions;
    for (const SelectionBarAction &action : selectionBarActions(bar)) {
        actions.append(QVariantMap{{u"id"_s, action.id},
                                   {u"label"_s, action.label},
                                   {u"labelKey"_s, action.labelKey},
                                   {u"color"_s, action.color},
                                   {u"enabled"_s, action.enabled}});
    }
    // Whether the bar is shown is decided from the same input, separately from the list of
    // actions.
    return {{u"shown"_s, selectionBarShown(bar)}, {u"actions"_s, actions}};
}

bool SongListTexts::deletedTileIsWide(bool allowWideLayout, qreal width) const
{
    return recentlyDeletedTileIsWide(allowWideLayout, width);
}

} // namespace melodeck
