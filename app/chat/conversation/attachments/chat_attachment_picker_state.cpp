/*
 * Backs the picker that attaches a set list or a songbook to a chat message. m_kind and
 * m_organizationId select one provider; attached() subscribes to it, and each change of its value
 * or of the query emits changed(). Nothing filtered is stored: phase, items and pick work from the
 * provider's current value whenever they are called, so the rows and the picked object come from
 * the same filter and order.
 */
#include "chat/conversation/attachments/chat_attachment_picker_state.h"

#include "chat/conversation/attachments/attachment_texts.h"
#include "chat/providers/chat_attachment_picker_provider.h"
#include "core/api_error_message.h"
#include "core/date_formatting.h"
#include "features/auth/application/app_text_lookup.h"
#include "localization/translator.h"
#include "models/api/setlist_type.h"
#include "organizations/application/organizations_notifier.h"
#include "registry/provider_container.h"

using namespace Qt::StringLiterals;

namespace melodeck {

// Yields an empty URL unless an override supplies the dialog; ChatAttachmentOpening::songPickerUrl
// reads it.
const Provider<QUrl> chatSongPickerDialogProvider{u"chatSongPickerDialogProvider"_s,
                                                  [](Ref &) { return QUrl(); }};

ChatAttachmentPickerState::ChatAttachmentPickerState(QObject *parent) : ScreenState(parent) {}

// The provider is chosen from the kind and organisation as they stand at this call, so both need
// their values before it runs.
void ChatAttachmentPickerState::attached()
{
    // A generic lambda, because the two providers deliver different value types.
    const auto follow = [this](const auto &, const auto &) { emit changed(); };
    if (m_kind == u"songbook"_s)
        m_subscription =
            registry()->listen(chatAttachmentSongbooksProvider(m_organizationId), follow);
    else
        m_subscription =
            registry()->listen(chatAttachmentSetlistsProvider(m_organizationId), follow);
    // Before there is a registry the getters report loading and empty lists, so their readers have
    // to be told to ask again.
    emit changed();
}

void ChatAttachmentPickerState::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    emit changed();
}

QString ChatAttachmentPickerState::phase() const
{
    if (!registry())
        return u"loading"_s;
    // An error wins even if an earlier value is still held, and a value that is being reloaded
    // counts as loading. Only a settled value gives "data".
    const auto phaseOf = [](const auto &value) {
        if (value.hasError())
            return u"error"_s;
        return value.hasValue() && !value.isLoading() ? u"data"_s : u"loading"_s;
    };
    if (m_kind == u"songbook"_s)
        return phaseOf(registry()->read(chatAttachmentSongbooksProvider(m_organizationId)));
    return phaseOf(registry()->read(chatAttachmentSetlistsProvider(m_organizationId)));
}

QString ChatAttachmentPickerState::errorMessage() const
{
    if (!registry())
        return {};
    const std::exception_ptr failure =
        m_kind == u"songbook"_s
            ? registry()->read(chatAttachmentSongbooksProvider(m_organizationId)).error()
            : registry()->read(chatAttachmentSetlistsProvider(m_organizationId)).error();
    return failure ? buildApiErrorMessage(failure, Tr::t(u"chat.load_error"_s), appTextLookup())
                   : QString();
}

// Invalidating drops the provider's result so that it is loaded anew; the subscription made in
// attached() passes the changes on.
void ChatAttachmentPickerState::retry()
{
    if (!registry())
        return;
    if (m_kind == u"songbook"_s)
        registry()->invalidate(chatAttachmentSongbooksProvider(m_organizationId));
    else
        registry()->invalidate(chatAttachmentSetlistsProvider(m_organizationId));
}

// Reads the organisations only if their holder already exists. An unknown id, a blank name or a
// list without a value all end in the general translated word.
QString ChatAttachmentPickerState::organizationName(std::optional<qint64> id) const
{
    if (id && registry() && registry()->exists(organizationsApiProvider)) {
        const auto organizations = registry()->read(organizationsApiProvider);
        if (organizations.hasValue()) {
            for (const OrganizationResponse &organization : organizations.value()) {
                if (organization.id() == *id && !organization.name().trimmed().isEmpty())
                    return organization.name().trimmed();
            }
        }
    }
    return Tr::t(u"sets.organization"_s);
}

// Empty for the songbook kind, as shownSongbooks is for the set-list kind. items() and pick() rely
// on at most one of the two lists having entries.
QList<SetlistResponse> ChatAttachmentPickerState::shownSetlists() const
{
    if (!registry() || m_kind != u"setlist"_s)
        return {};
    const auto value = registry()->read(chatAttachmentSetlistsProvider(m_organizationId));
    if (!value.hasValue())
        return {};
    QList<SetlistResponse> shown;
    for (const SetlistResponse &set : value.value()) {
        if (set.organizationId() != m_organizationId)
            continue;
        // The type is searched in its wire form, not in its translation, and the organisation by
        // the name the row displays, including the general word used as a fallback.
        if (!attachmentPickerMatches(m_query, {set.title(), wireForm(set.setType()),
                                               organizationName(set.organizationId())}))
            continue;
        shown.append(set);
    }
    // Taken once from the registry's clock, so all comparisons of one sort agree on which sets are
    // upcoming.
    const QDate today = registry()->clock().now().toLocalTime().date();
    // Stable, so sets that compare equal keep the order in which the provider listed them.
    std::stable_sort(shown.begin(), shown.end(), [&](const auto &a, const auto &b) {
        return compareSetAttachmentTarget(a, b, today) < 0;
    });
    return shown;
}

QList<SongbookResponse> ChatAttachmentPickerState::shownSongbooks() const
{
    if (!registry() || m_kind != u"songbook"_s)
        return {};
    const auto value = registry()->read(chatAttachmentSongbooksProvider(m_organizationId));
    if (!value.hasValue())
        return {};
    QList<SongbookResponse> shown;
    for (const SongbookResponse &songbook : value.value()) {
        if (songbook.organizationId() != m_organizationId)
            continue;
        if (!attachmentPickerMatches(
                m_query, {songbook.name(), organizationName(songbook.organizationId())}))
            continue;
        shown.append(songbook);
    }
    // Sorted by name regardless of case; songbooks whose names differ only in case stay in the
    // provider's order.
    std::stable_sort(shown.begin(), shown.end(), [](const auto &a, const auto &b) {
        return a.name().toLower() < b.name().toLower();
    });
    return shown;
}

QVariantList ChatAttachmentPickerState::items() const
{
    QVariantList list;
    const QString locale = Translator::instance().intlLocaleName();
    // Numbers the rows after filtering and sorting. One of the two loops has no entries, so the
    // numbering starts at 0 for either kind and matches what pick() expects.
    int index = 0;
    for (const SetlistResponse &set : shownSetlists()) {
        QStringList line;
        // Stands in the month's place for a set without a date, with the day left empty.
        QString month = Tr::upper(Tr::t(u"sets.unscheduled"_s));
        QString day;
        if (set.performanceDate()) {
            const QDateTime local = set.performanceDate()->toLocalTime();
            line.append(toFormattedShortDate(local, locale));
            const MonthDayParts parts = toFormattedMonthDayParts(local, locale);
            month = parts.month;
            day = parts.day;
        }
        if (set.songCount())
            line.append(Tr::plural(u"songbook.songs_count"_s, double(*set.songCount()),
                                   {{u"count"_s, *set.songCount()}}));
        list.append(QVariantMap{{u"index"_s, index++},
                                {u"title"_s, set.title()},
                                {u"organizationName"_s, organizationName(set.organizationId())},
                                {u"line"_s, line.join(u" • "_s)},
                                {u"month"_s, month},
                                {u"day"_s, day}});
    }
    for (const SongbookResponse &songbook : shownSongbooks()) {
        list.append(QVariantMap{
            {u"index"_s, index++},
            {u"title"_s, songbook.name()},
            {u"organizationName"_s, organizationName(songbook.organizationId())},
            {u"line"_s, songbook.songCount()
                            ? Tr::plural(u"songbook.songs_count"_s, double(*songbook.songCount()),
                                         {{u"count"_s, *songbook.songCount()}})
                            : QString()},
            {u"coverColor"_s, songbook.coverColor().value_or(u"#0F172A;#334155"_s)},
            {u"coverImageUrl"_s, songbook.coverImageUrl().value_or(QString())}});
    }
    return list;
}

// A query with visible characters means the search found nothing; otherwise there is nothing to
// attach, and the text depends on the kind.
QString ChatAttachmentPickerState::emptyTitle() const
{
    if (!m_query.trimmed().isEmpty())
        return Tr::t(u"songs.no_results"_s);
    return m_kind == u"songbook"_s ? Tr::t(u"chat.attach_songbook_empty_title"_s)
                                   : Tr::t(u"chat.attach_set_empty_title"_s);
}

QString ChatAttachmentPickerState::emptyMessage() const
{
    // The test ignores surrounding spaces, but the message quotes the query as it was typed.
    if (!m_query.trimmed().isEmpty())
        return Tr::t(u"songs.no_match_query"_s, {{u"query"_s, m_query}});
    return m_kind == u"songbook"_s ? Tr::t(u"chat.attach_songbook_empty_desc"_s)
                                   : Tr::t(u"chat.attach_set_empty_desc"_s);
}

// Rebuilds the lists, so an index from items() is good only while query and data are the same as
// when the rows were made. The result holds a SetlistResponse or a SongbookResponse; a negative
// index or one past the end gives an invalid QVariant.
QVariant ChatAttachmentPickerState::pick(int index) const
{
    const QList<SetlistResponse> sets = shownSetlists();
    if (index >= 0 && index < sets.size())
        return QVariant::fromValue(sets[index]);
    const QList<SongbookResponse> books = shownSongbooks();
    if (index >= 0 && index < books.size())
        return QVariant::fromValue(books[index]);
    return {};
}

} // namespace melodeck
