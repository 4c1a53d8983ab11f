/*
 * Builds the texts of an attachment card from the attachment's fields and holds the ordering and
 * search rules of the attachment pickers. The functions keep no state of their own; wording and
 * date format follow the translator's current language. Optional fields that are absent or blank
 * are left out, so a card never shows an empty part between two separators.
 */
#include "chat/conversation/attachments/attachment_texts.h"

#include "core/date_formatting.h"
#include "localization/translator.h"
#include "models/api/setlist_type.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

const QString kJoin = u" • "_s;

QString songCountText(qint64 count)
{
    return QString::number(count) + u' ' + Tr::plural(u"songbooks.song"_s, double(count));
}

// Makes an absent text and a blank one look alike, so callers need only test for empty.
QString trimmedOf(const std::optional<QString> &text)
{
    return text.value_or(QString()).trimmed();
}

} // namespace

QString localizedAttachmentSetType(const QString &setType)
{
    static const QStringList wireValues{u"performance"_s, u"rehearsal"_s, u"studio_session"_s,
                                        u"recording"_s,   u"workshop"_s,  u"practice"_s};
    const QString trimmed = setType.trimmed();
    // Only listed values, matched case-sensitively, are used to form a translation key: "
    // rehearsal " looks up "sets.types.rehearsal", while an unknown "Gala" comes back trimmed.
    if (wireValues.contains(trimmed))
        return Tr::t(u"sets.types."_s + trimmed);
    return trimmed;
}

QString attachmentSubtitle(const ConversationMessageAttachment &attachment)
{
    const auto &fields = attachment.fields();
    QStringList parts;
    switch (attachment.type()) {
    case ConversationAttachmentType::setlist:
        if (const QString type = trimmedOf(fields.setType); !type.isEmpty())
            parts.append(localizedAttachmentSetType(type));
        if (fields.performanceDate)
            parts.append(toFormattedShortDate(fields.performanceDate->toLocalTime(),
                                              Translator::instance().intlLocaleName()));
        if (fields.songCount)
            parts.append(songCountText(*fields.songCount));
        break;
    case ConversationAttachmentType::songbook:
        if (fields.songCount)
            parts.append(songCountText(*fields.songCount));
        break;
    case ConversationAttachmentType::song:
        if (const QString author = trimmedOf(fields.author); !author.isEmpty())
            parts.append(author);
        if (const QString key = trimmedOf(fields.originalKey); !key.isEmpty())
            parts.append(Tr::t(u"preview.original_key"_s) + u' ' + key);
        break;
    }
    return parts.join(kJoin);
}

QString attachmentMeta(const ConversationMessageAttachment &attachment)
{
    return trimmedOf(attachment.fields().organizationName);
}

QString
attachmentAccessMetadataLabel(const std::optional<ConversationMessageAttachment> &attachment)
{
    if (attachment && !attachment->isAccessible())
        return Tr::t(u"chat.dm_status_unavailable"_s);
    return {};
}

QString attachmentCardTitle(const ConversationMessageAttachment &attachment)
{
    const QString title = attachment.title().trimmed();
    return title.isEmpty() ? Tr::t(u"chat.attachment_item"_s) : title;
}

// With today at 10 May, sets on 20 May, 1 May, 12 May, 9 May and one without a date sort as 12
// May, 20 May, 9 May, 1 May, undated.
int compareSetAttachmentTarget(const SetlistResponse &a, const SetlistResponse &b, QDate today)
{
    const auto &da = a.performanceDate();
    const auto &db = b.performanceDate();
    if (!da && !db)
        return a.title().toLower().compare(b.title().toLower());
    if (!da)
        return 1;
    if (!db)
        return -1;
    const QDateTime la = da->toLocalTime();
    const QDateTime lb = db->toLocalTime();
    // Compares local dates without the time, so a set that began earlier today still counts as
    // upcoming.
    const bool upcomingA = la.date() >= today;
    const bool upcomingB = lb.date() >= today;
    const auto order = [](const QDateTime &x, const QDateTime &y) {
        return x < y ? -1 : (y < x ? 1 : 0);
    };
    if (upcomingA && upcomingB)
        return order(la, lb);
    if (upcomingA != upcomingB)
        return upcomingA ? -1 : 1;
    // Both are past here; the swapped arguments put the later one first.
    return order(lb, la);
}

bool attachmentPickerMatches(const QString &query, const QStringList &texts)
{
    const QString needle = query.trimmed().toLower();
    // A blank query filters nothing out, even when there are no texts to search.
    if (needle.isEmpty())
        return true;
    for (const QString &text : texts) {
        if (text.toLower().contains(needle))
            return true;
    }
    return false;
}

} // namespace melodeck
