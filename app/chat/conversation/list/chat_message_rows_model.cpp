/*
 * Turns the chat timeline into list rows, newest first, and reports each difference to the view as
 * a removal, move, insertion or change. setTimeline notes which messages have just vanished,
 * stores the new items and calls rebuild. There the rows at both ends that still match are kept,
 * the middle is built and laid out against its neighbours, and spliceRows brings m_rows to the new
 * order. Vanished messages stay as exiting rows until their timer calls finishExit, which rebuilds
 * again. Texts are formatted when a row is built, so data mostly reads stored values.
 */
#include "chat/conversation/list/chat_message_rows_model.h"

#include "chat/conversation/attachments/attachment_texts.h"
#include "chat/conversation/reactions/chat_reactions.h"
#include "chat/conversation/text/chat_emoji.h"
#include "chat/utils/chat_system_event_text.h"
#include "core/date_formatting.h"
#include "localization/language_switch.h"
#include "localization/translator.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// The fixed key lets spliceRows recognise the spinner from one rebuild to the next, so it is kept
// or moved and not removed and inserted again.
const QString kSpinnerKey = u"loading-older"_s;

QDate localDayOf(const ChatInstant &instant)
{
    // Instants count microseconds and Qt takes milliseconds: 1500000 becomes 1500. The date is the
    // local one, so day dividers follow the user's midnight.
    return QDateTime::fromMSecsSinceEpoch(instant.microsecondsSinceEpoch() / 1000, Qt::LocalTime)
        .date();
}

QDateTime localTimeOf(const ChatInstant &instant)
{
    return QDateTime::fromMSecsSinceEpoch(instant.microsecondsSinceEpoch() / 1000, Qt::LocalTime);
}

QVariantMap senderMap(const ChatTimelineSender &sender)
{
    return {{u"id"_s, sender.id},
            {u"key"_s, u"user-"_s + QString::number(sender.id)},
            {u"name"_s, sender.displayName()},
            {u"initial"_s, chatSenderInitial(sender)},
            {u"photo"_s, sender.profilePhotoUrl.value_or(QString())},
            {u"theme"_s, sender.appThemeIndex.value_or(QString())}};
}

QVariant attachmentValue(const ChatTimelineMessageResponse &message)
{
    // An invalid QVariant stands for "no attachment"; a deleted message hides the one it had.
    if (message.isDeleted() || !message.attachment())
        return {};
    const ConversationMessageAttachment &attachment = *message.attachment();
    const auto &fields = attachment.fields();
    const QString locale = Translator::instance().intlLocaleName();
    QVariantMap map{
        {u"type"_s, conversationAttachmentTypeApiValue(attachment.type()).toLower()},
        {u"targetId"_s, attachment.targetId() ? QVariant(*attachment.targetId()) : QVariant()},
        {u"title"_s, attachmentCardTitle(attachment)},
        {u"subtitle"_s, attachmentSubtitle(attachment)},
        {u"meta"_s, attachmentMeta(attachment)},
        {u"accessible"_s, attachment.isAccessible()},
        {u"coverColor"_s, fields.coverColor.value_or(QString())},
        {u"coverImageUrl"_s, fields.coverImageUrl.value_or(QString())}};
    if (fields.performanceDate) {
        const MonthDayParts parts =
            toFormattedMonthDayParts(fields.performanceDate->toLocalTime(), locale);
        map.insert(u"month"_s, parts.month);
        map.insert(u"day"_s, parts.day);
    } else {
        // Without a date the month slot carries the "unscheduled" text and the day stays empty, so
        // both keys exist in either case.
        map.insert(u"month"_s, Tr::upper(Tr::t(u"sets.unscheduled"_s)));
        map.insert(u"day"_s, QString());
    }
    return map;
}

QVariant replyValue(const ChatTimelineMessageResponse &message)
{
    const auto &preview = message.fields().replyToMessage;
    if (!preview)
        return {};
    const QString content = preview->content.trimmed();
    // Blank content also gets the placeholder text, but the "deleted" value below stays the
    // preview's own flag. A quote of only spaces thus shows the placeholder with "deleted" false.
    const bool showDeleted = preview->isDeleted || content.isEmpty();
    return QVariantMap{{u"id"_s, preview->id},
                       {u"senderName"_s, preview->sender.displayName()},
                       {u"text"_s, showDeleted ? Tr::t(u"chat.deleted_message"_s) : content},
                       {u"deleted"_s, preview->isDeleted}};
}

QVariant reactionsValue(const ChatTimelineMessageResponse &message)
{
    QVariantList list;
    for (const ChatMessageReactionSummary &summary : reactionSummariesFor(message)) {
        QVariantList users;
        // A user listed twice in a summary appears once in "users"; "count" is passed on as it is.
        QSet<qint64> seen;
        for (const ChatTimelineSender &user : summary.users) {
            if (!seen.contains(user.id)) {
                seen.insert(user.id);
                users.append(senderMap(user));
            }
        }
        list.append(QVariantMap{{u"emoji"_s, summary.emoji},
                                {u"count"_s, summary.count},
                                {u"users"_s, users},
                                {u"width"_s, estimatedReactionPillWidth(summary)}});
    }
    return list;
}

QString deliveryName(ChatMessageDeliveryState state)
{
    switch (state) {
    case ChatMessageDeliveryState::sending:
        return u"sending"_s;
    case ChatMessageDeliveryState::sent:
        return u"sent"_s;
    case ChatMessageDeliveryState::failed:
        return u"failed"_s;
    }
    return u"sent"_s;
}

// The texts of one item, formatted once and kept while the item is the same.
void fillItemTexts(ChatDisplayRow &row)
{
    const ChatTimelineMessageResponse &message = row.item.message();
    const QString locale = Translator::instance().intlLocaleName();
    // Set before the early return for system events, since layOut compares the days of those rows
    // too.
    row.localDay = localDayOf(message.createdAt());
    row.timeText = toFormattedTime(localTimeOf(message.createdAt()), locale);
    if (row.kind == ChatDisplayRow::Kind::systemEvent) {
        row.systemText = chatSystemEventTextForMessage(message);
        return;
    }
    row.text = message.isDeleted() ? Tr::t(u"chat.deleted_message"_s) : message.content();
    row.attachment = attachmentValue(message);
    row.reply = replyValue(message);
    row.reactions = reactionsValue(message);
    row.emojiOnly = !message.isDeleted() && isEmojiOnlyMessageContent(message.content());
    // 16 is the size for ordinary text; only emoji-only messages get a computed one.
    row.emojiSize = row.emojiOnly ? emojiOnlyFontSize(message.content()) : 16;
}

// Compares the identity of the fields objects, not their contents. Items sharing one object are
// equal at the cost of a pointer comparison; an item built anew counts as changed even when its
// values are the same, and its row is formatted again.
bool sameFields(const ChatTimelineItem &a, const ChatTimelineItem &b)
{
    return &a.fields() == &b.fields();
}

// Messages group when they are adjacent, from one sender and of the same local day. A system event
// or the spinner in between breaks the group, and so does midnight: 23:59 and 00:01 do not group.
bool groupedWith(const ChatDisplayRow &row, const ChatDisplayRow *neighbour)
{
    return neighbour && neighbour->kind == ChatDisplayRow::Kind::message &&
           neighbour->item.message().sender().id == row.item.message().sender().id &&
           neighbour->localDay == row.localDay;
}

} // namespace

bool isSameDay(const QDate &a, const QDate &b)
{
    // Two invalid dates compare equal in Qt, but they do not count as the same day here.
    return a.isValid() && a == b;
}

// Decides whether the view must be told about a row. The texts made from the item are not
// compared, as they follow from its fields; a language switch changes them without changing the
// item, so retranslate sends its own signal.
bool ChatDisplayRow::sameAs(const ChatDisplayRow &other) const
{
    return key == other.key && kind == other.kind && sameFields(item, other.item) &&
           exiting == other.exiting && mine == other.mine && showTail == other.showTail &&
           showAvatar == other.showAvatar && showSenderName == other.showSenderName &&
           showDivider == other.showDivider && bottomSpacing == other.bottomSpacing &&
           animateEntrance == other.animateEntrance && dividerText == other.dividerText;
}

ChatMessageRowsModel::ChatMessageRowsModel(Clock &clock, QObject *parent)
    : QAbstractListModel(parent), m_clock(clock)
{
    onLanguageSwitch(this, &ChatMessageRowsModel::retranslate);
}

ChatMessageRowsModel::~ChatMessageRowsModel()
{
    // The exit timers live on the clock and would otherwise go on after the model is gone.
    for (const Clock::TimerId id : std::as_const(m_exitTimers))
        m_clock.cancel(id);
}

void ChatMessageRowsModel::setTimeline(const QList<ChatTimelineItem> &items, bool loadingOlder,
                                       std::optional<qint64> currentUserId,
                                       const QSet<QString> &suppressedEntrances)
{
    // Must come before m_items is replaced, because it compares the old items with the new ones.
    captureExitingItems(items);
    m_items = items;
    m_loadingOlder = loadingOlder;
    // Another user id can flip "mine" on any row, and with it tails, avatars and names, even where
    // no item changed. The next rebuild may therefore not skip the matching ends.
    if (currentUserId != m_userId)
        m_layOutAll = true;
    m_userId = currentUserId;
    QSet<QString> entrancesChanged;
    if (suppressedEntrances != m_suppressed) {
        for (const QString &key : suppressedEntrances) {
            // Collects the keys that are in just one of the two sets: from {a, b} to {b, c} the
            // changed ones are a and c.
            if (!m_suppressed.contains(key))
                entrancesChanged.insert(key);
        }
        for (const QString &key : std::as_const(m_suppressed)) {
            if (!suppressedEntrances.contains(key))
                entrancesChanged.insert(key);
        }
        m_suppressed = suppressedEntrances;
    }
    rebuild();
    // Runs after rebuild, so that the keys are looked up in the new rows. It reaches the rows at
    // both ends that rebuild left alone.
    if (!entrancesChanged.isEmpty())
        updateEntrances(entrancesChanged);
}

void ChatMessageRowsModel::captureExitingItems(const QList<ChatTimelineItem> &next)
{
    const auto active = [](const ChatTimelineItem &item) { return !item.message().isDeleted(); };
    // Items that kept their key and stayed shown at either end left nothing; only the middle
    // of the two timelines is matched by key.
    const qsizetype oldCount = m_items.size();
    const qsizetype shortest = std::min(oldCount, next.size());
    qsizetype prefix = 0;
    const auto kept = [&](const ChatTimelineItem &old, const ChatTimelineItem &now) {
        // A changed item with the same key still counts as kept unless it was deleted or restored,
        // since only that makes a message leave or return.
        return sameFields(old, now) ||
               (old.stableKey() == now.stableKey() && active(old) == active(now));
    };
    while (prefix < shortest && kept(m_items[prefix], next[prefix]))
        ++prefix;
    qsizetype suffix = 0;
    // The limit keeps an item from being counted at both ends. From [A, B, C] to [A, C] the prefix
    // is 1 and the suffix 1, which leaves B as the old middle and nothing as the new one, so B
    // exits.
    while (suffix < shortest - prefix &&
           kept(m_items[oldCount - 1 - suffix], next[next.size() - 1 - suffix]))
        ++suffix;
    QSet<QString> nextActive;
    for (qsizetype i = prefix; i < next.size() - suffix; ++i) {
        if (active(next[i]))
            nextActive.insert(next[i].stableKey());
    }
    for (auto it = m_exiting.begin(); it != m_exiting.end();) {
        // The message is back in the timeline. Its timer goes together with the exiting copy;
        // otherwise the same key would be shown twice.
        if (nextActive.contains(it.key())) {
            m_clock.cancel(m_exitTimers.take(it.key()));
            it = m_exiting.erase(it);
        } else {
            ++it;
        }
    }
    for (qsizetype i = prefix; i < oldCount - suffix; ++i) {
        const ChatTimelineItem &old = m_items[i];
        // Items that were already deleted, have a negative id or are exiting already get no exit
        // row; neither do those still active in the new middle, which have only moved or changed.
        if (!active(old) || old.id() < 0 || nextActive.contains(old.stableKey()) ||
            m_exiting.contains(old.stableKey()))
            continue;
        const QString key = old.stableKey();
        // The item itself is stored, since m_items is about to be replaced and the exiting row
        // still needs its content.
        m_exiting.insert(key, old);
        QPointer<ChatMessageRowsModel> self(this);
        m_exitTimers.insert(key, m_clock.schedule(kExitDuration, [self, key] {
            if (self)
                self->finishExit(key);
        }));
    }
}

// Asks the timeline and not the rows: a message that is exiting gives false although its row is
// still shown, and so does an unknown key.
bool ChatMessageRowsModel::isActive(const QString &key) const
{
    for (const ChatTimelineItem &item : m_items) {
        if (item.stableKey() == key)
            return !item.message().isDeleted();
    }
    return false;
}

void ChatMessageRowsModel::finishExit(const QString &key)
{
    m_exitTimers.remove(key);
    // Removing the item is enough to drop its row, because displayEntries no longer lists it in
    // the rebuild.
    if (m_exiting.remove(key))
        rebuild();
}

void ChatMessageRowsModel::setHighlight(std::optional<qint64> messageId, int token)
{
    const std::optional<qint64> previous = m_highlightId;
    m_highlightId = messageId;
    m_highlightToken = token;
    // Both the row that loses the highlight and the one that gains it are told. The role's value
    // is the token, so highlighting the same message again with a new token is a change the view
    // can see.
    for (const std::optional<qint64> &id : {previous, messageId}) {
        if (!id)
            continue;
        const int row = indexOfMessage(*id);
        if (row >= 0)
            emit dataChanged(index(row), index(row), {HighlightRole});
    }
}

std::vector<ChatMessageRowsModel::DisplayEntry> ChatMessageRowsModel::displayEntries() const
{
    // Newest first: the timeline's active messages, with the exiting ones merged by creation
    // time (an exiting one before an active one of the same time), then the spinner.
    std::vector<DisplayEntry> display;
    // The entries point into m_items and m_exiting and hold only until one of these changes. The
    // extra place is for the spinner.
    display.reserve(size_t(m_items.size() + m_exiting.size() + 1));
    std::vector<const ChatTimelineItem *> exiting;
    exiting.reserve(size_t(m_exiting.size()));
    for (auto it = m_exiting.cbegin(); it != m_exiting.cend(); ++it)
        exiting.push_back(&it.value());
    std::sort(exiting.begin(), exiting.end(), [](const auto *a, const auto *b) {
        const auto &at = a->message().createdAt();
        const auto &bt = b->message().createdAt();
        // Newest first, with equal times ordered by descending key, so the result does not depend
        // on the order in which m_exiting is walked.
        return bt < at || (!(at < bt) && b->stableKey() < a->stableKey());
    });
    auto nextExiting = exiting.cbegin();
    for (auto it = m_items.crbegin(); it != m_items.crend(); ++it) {
        if (it->message().isDeleted())
            continue;
        // With active messages at times 7, 5 and 3 and an exiting one at 5, the order is 7,
        // exiting 5, active 5, 3.
        while (nextExiting != exiting.cend() &&
               !((*nextExiting)->message().createdAt() < it->message().createdAt()))
            display.push_back({*nextExiting++, true});
        display.push_back({&*it, false});
    }
    for (; nextExiting != exiting.cend(); ++nextExiting)
        display.push_back({*nextExiting, true});
    // An entry without an item is the spinner. It goes last, at the oldest end, and is left out
    // when there are no messages to show.
    if (m_loadingOlder && !display.empty())
        display.push_back({});
    return display;
}

// Works on the rows in place, because rebuild keeps the texts of a row whose item is the same and
// would leave the old language standing. Order, grouping and dividers do not depend on the
// language.
void ChatMessageRowsModel::retranslate()
{
    for (ChatDisplayRow &row : m_rows) {
        if (row.kind == ChatDisplayRow::Kind::spinner)
            continue;
        fillItemTexts(row);
        if (row.showDivider)
            row.dividerText = toFormattedShortDate(localTimeOf(row.item.message().createdAt()),
                                                   Translator::instance().intlLocaleName());
    }
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1));
}

void ChatMessageRowsModel::rebuild()
{
    const std::vector<DisplayEntry> display = displayEntries();
    const qsizetype oldCount = qsizetype(m_rows.size());
    const qsizetype newCount = qsizetype(display.size());
    // Looks only at the item and the exiting flag, not at grouping or dividers; those can change
    // on the rows next to the middle, which are laid out again further down.
    const auto same = [&](qsizetype row, qsizetype entry) {
        const ChatDisplayRow &current = m_rows[size_t(row)];
        const DisplayEntry &wanted = display[size_t(entry)];
        if (!wanted.item)
            return current.kind == ChatDisplayRow::Kind::spinner;
        return current.kind != ChatDisplayRow::Kind::spinner &&
               sameFields(current.item, *wanted.item) && current.exiting == wanted.exiting;
    };
    // The rows at both ends that show the same items stay as they are.
    qsizetype front = 0;
    qsizetype back = 0;
    if (!m_layOutAll) {
        const qsizetype shortest = std::min(oldCount, newCount);
        while (front < shortest && same(front, front))
            ++front;
        // A new message D on rows [C, B, A] gives front 0 and back 3, so the middle is D alone and
        // the three others are not built again.
        while (back < shortest - front && same(oldCount - 1 - back, newCount - 1 - back))
            ++back;
    }
    const qsizetype oldMiddle = oldCount - front - back;
    const qsizetype newMiddle = newCount - front - back;
    if (oldMiddle == 0 && newMiddle == 0 && !m_layOutAll) {
        // Sent even when nothing changed, so each rebuild ends with this signal; countChanged
        // needs a different number of rows.
        emit rowsUpdated();
        return;
    }

    // The middle's rows, keeping the texts of a row whose item is the same.
    QHash<QString, qsizetype> oldIndex;
    oldIndex.reserve(oldMiddle);
    for (qsizetype i = front; i < front + oldMiddle; ++i)
        oldIndex.insert(m_rows[size_t(i)].key, i);
    std::vector<ChatDisplayRow> middle(static_cast<size_t>(newMiddle));
    for (qsizetype i = 0; i < newMiddle; ++i) {
        const DisplayEntry &entry = display[size_t(front + i)];
        ChatDisplayRow &row = middle[size_t(i)];
        if (!entry.item) {
            row.key = kSpinnerKey;
            row.kind = ChatDisplayRow::Kind::spinner;
            continue;
        }
        const ChatTimelineItem &item = *entry.item;
        const auto found = oldIndex.constFind(item.stableKey());
        const ChatDisplayRow *old =
            found != oldIndex.constEnd() ? &m_rows[size_t(*found)] : nullptr;
        if (old && old->kind != ChatDisplayRow::Kind::spinner && sameFields(old->item, item)) {
            // Takes over the old layout values along with the texts. layOut sets them again below,
            // but reuses a divider text that is already there.
            row = *old;
        } else {
            row.key = item.stableKey();
            row.item = item;
            row.kind = item.message().itemType() == ChatTimelineItemType::systemEvent
                           ? ChatDisplayRow::Kind::systemEvent
                           : ChatDisplayRow::Kind::message;
            fillItemTexts(row);
        }
        row.exiting = entry.exiting;
    }

    // Rows in the new order: unchanged front, the middle, unchanged back.
    const auto rowAt = [&](qsizetype i) -> const ChatDisplayRow * {
        if (i < 0 || i >= newCount)
            return nullptr;
        if (i < front)
            return &m_rows[size_t(i)];
        if (i < front + newMiddle)
            return &middle[size_t(i - front)];
        // Rows of the back are still at their old index. With 3 old and 4 new rows, new index 3 is
        // old row 2.
        return &m_rows[size_t(i - newCount + oldCount)];
    };
    // The newest row comes first, so i + 1 is the older neighbour and i - 1 the newer one.
    for (qsizetype i = 0; i < newMiddle; ++i)
        layOut(middle[size_t(i)], rowAt(front + i + 1), rowAt(front + i - 1));
    // The neighbours of the middle may group or divide differently now.
    std::optional<ChatDisplayRow> newerNeighbour;
    std::optional<ChatDisplayRow> olderNeighbour;
    // The neighbours are laid out as copies. m_rows keeps what the view was last told, and
    // replaceRow can compare the two and stay silent if nothing differs.
    if (front > 0) {
        newerNeighbour = m_rows[size_t(front - 1)];
        layOut(*newerNeighbour, rowAt(front), rowAt(front - 2));
    }
    if (back > 0) {
        // The first row of the unchanged back. When D arrives above C from the same sender on the
        // same day, C loses its tail or avatar here and its spacing drops from 10 to 2.
        olderNeighbour = m_rows[size_t(oldCount - back)];
        layOut(*olderNeighbour, rowAt(front + newMiddle + 1), rowAt(front + newMiddle - 1));
    }

    const int countBefore = int(oldCount);
    // From here on rowAt must not be used, since the middle is moved away and the indexes shift.
    // The neighbours follow after the splice because front + newMiddle is a valid index for the
    // older one only then.
    spliceRows(front, oldMiddle, std::move(middle));
    if (newerNeighbour)
        replaceRow(front - 1, std::move(*newerNeighbour));
    if (olderNeighbour)
        replaceRow(front + newMiddle, std::move(*olderNeighbour));
    m_layOutAll = false;
    if (int(m_rows.size()) != countBefore)
        emit countChanged();
    emit rowsUpdated();
}

// Sets the values that depend on the adjacent rows, the current user and the suppressed entrances.
// Either neighbour may be null at the ends of the list.
void ChatMessageRowsModel::layOut(ChatDisplayRow &row, const ChatDisplayRow *older,
                                  const ChatDisplayRow *newer) const
{
    if (row.kind == ChatDisplayRow::Kind::spinner)
        return;
    // The spinner is no message, so the oldest message keeps its divider while older ones load.
    if (older && older->kind == ChatDisplayRow::Kind::spinner)
        older = nullptr;
    // The divider belongs to the oldest row of each day, and the oldest message of the list has
    // one in any case.
    row.showDivider = !older || !isSameDay(older->localDay, row.localDay);
    if (!row.showDivider)
        row.dividerText.clear();
    else if (row.dividerText.isEmpty())
        row.dividerText = toFormattedShortDate(localTimeOf(row.item.message().createdAt()),
                                               Translator::instance().intlLocaleName());
    // System events take part in the day dividers but have no sender grouping.
    if (row.kind != ChatDisplayRow::Kind::message)
        return;
    row.mine = m_userId && *m_userId == row.item.message().sender().id;
    const bool withNewer = groupedWith(row, newer);
    const bool withOlder = groupedWith(row, older);
    // Three messages of another user on one day: the oldest shows the name, the newest the avatar,
    // and the spacings from oldest to newest are 2, 2 and 10. For the user's own messages the
    // newest has the tail.
    row.showTail = row.mine && !withNewer;
    row.showAvatar = !row.mine && !withNewer;
    row.showSenderName = !row.mine && !withOlder;
    row.bottomSpacing = withNewer ? 2 : 10;
    row.animateEntrance =
        row.item.animateEntrance() && !row.exiting && !m_suppressed.contains(row.key);
}

// Turns the oldLength rows starting at `from` into `middle`, matching by key, so keys must be
// unique within the range. With rows [A, B, C] and a middle of [C, D, A], B is removed, C moves to
// the front giving [C, A], and D goes in between. Each change of m_rows stands between its begin
// and end call, as Qt requires for views to keep their indexes right.
void ChatMessageRowsModel::spliceRows(qsizetype from, qsizetype oldLength,
                                      std::vector<ChatDisplayRow> middle)
{
    const qsizetype newLength = qsizetype(middle.size());
    QSet<QString> wanted;
    wanted.reserve(newLength);
    for (const ChatDisplayRow &row : middle)
        wanted.insert(row.key);
    qsizetype end = from + oldLength;
    // Removals, from the end so that indexes stay valid; neighbours go in one step.
    for (qsizetype i = end - 1; i >= from;) {
        if (wanted.contains(m_rows[size_t(i)].key)) {
            --i;
            continue;
        }
        qsizetype first = i;
        while (first - 1 >= from && !wanted.contains(m_rows[size_t(first - 1)].key))
            --first;
        beginRemoveRows({}, int(first), int(i));
        m_rows.erase(m_rows.begin() + first, m_rows.begin() + i + 1);
        endRemoveRows();
        // `end` follows the length of the range through removals and insertions, so that later
        // searches do not run into the unchanged back.
        end -= i - first + 1;
        i = first - 1;
    }
    // Moves and insertions, front to back.
    std::vector<bool> inserted(size_t(newLength), false);
    for (qsizetype k = 0; k < newLength;) {
        const qsizetype i = from + k;
        const QString &key = middle[size_t(k)].key;
        if (i < end && m_rows[size_t(i)].key == key) {
            ++k;
            continue;
        }
        qsizetype found = -1;
        for (qsizetype j = i + 1; j < end; ++j) {
            if (m_rows[size_t(j)].key == key) {
                found = j;
                break;
            }
        }
        if (found >= 0) {
            // The rows before i are already final, so a move goes towards the front only. In that
            // direction Qt's destination row is also the final index.
            beginMoveRows({}, int(found), int(found), {}, int(i));
            ChatDisplayRow moved = std::move(m_rows[size_t(found)]);
            m_rows.erase(m_rows.begin() + found);
            m_rows.insert(m_rows.begin() + i, std::move(moved));
            endMoveRows();
            ++k;
            continue;
        }
        // A run of new keys goes in at once.
        QSet<QString> present;
        // Only rows from i on matter, as the earlier ones are placed already. The run stops before
        // the first key found here, since that row has to be moved or kept instead.
        for (qsizetype j = i; j < end; ++j)
            present.insert(m_rows[size_t(j)].key);
        qsizetype last = k;
        while (last + 1 < newLength && !present.contains(middle[size_t(last + 1)].key))
            ++last;
        beginInsertRows({}, int(i), int(i + last - k));
        m_rows.insert(m_rows.begin() + i, std::make_move_iterator(middle.begin() + k),
                      std::make_move_iterator(middle.begin() + last + 1));
        endInsertRows();
        // Inserted entries were moved out of `middle`, so the comparison below must skip them; the
        // view has just received them in full.
        std::fill(inserted.begin() + k, inserted.begin() + last + 1, true);
        end += last - k + 1;
        k = last + 1;
    }
    // Same keys in the same order now: changed rows are told as changed.
    qsizetype runStart = -1;
    // Adjacent changed rows are gathered into one signal, sent when the run ends and all its rows
    // hold their new values.
    for (qsizetype k = 0; k < newLength; ++k) {
        ChatDisplayRow &current = m_rows[size_t(from + k)];
        const bool changed = !inserted[size_t(k)] && !current.sameAs(middle[size_t(k)]);
        if (changed) {
            current = std::move(middle[size_t(k)]);
            if (runStart < 0)
                runStart = from + k;
        } else if (runStart >= 0) {
            emitChanged(int(runStart), int(from + k - 1));
            runStart = -1;
        }
    }
    // A run that reaches the end of the range has no unchanged row after it to send its signal.
    if (runStart >= 0)
        emitChanged(int(runStart), int(from + newLength - 1));
}

void ChatMessageRowsModel::replaceRow(qsizetype at, ChatDisplayRow row)
{
    if (m_rows[size_t(at)].sameAs(row))
        return;
    m_rows[size_t(at)] = std::move(row);
    emitChanged(int(at), int(at));
}

// Recomputes the entrance flag by the same rule as layOut. Rows that rebuild has just laid out
// already have the right value and are skipped, so a signal goes out only for rows it left as they
// were.
void ChatMessageRowsModel::updateEntrances(const QSet<QString> &keys)
{
    for (const QString &key : keys) {
        const int at = indexOfKey(key);
        if (at < 0 || m_rows[size_t(at)].kind != ChatDisplayRow::Kind::message)
            continue;
        ChatDisplayRow &row = m_rows[size_t(at)];
        const bool animate =
            row.item.animateEntrance() && !row.exiting && !m_suppressed.contains(row.key);
        if (animate == row.animateEntrance)
            continue;
        row.animateEntrance = animate;
        emit dataChanged(index(at), index(at), {AnimateEntranceRole});
    }
}

void ChatMessageRowsModel::emitChanged(int from, int to)
{
    emit dataChanged(index(from), index(to));
}

int ChatMessageRowsModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: Qt asks with a valid parent for the children of a row, and there are none.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ChatMessageRowsModel::indexOfKey(const QString &key) const
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].key == key)
            return int(i);
    }
    return -1;
}

int ChatMessageRowsModel::indexOfMessage(qint64 messageId) const
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        // The spinner's item is only a default one, so its id must not match a search.
        if (m_rows[i].kind != ChatDisplayRow::Kind::spinner && m_rows[i].item.id() == messageId)
            return int(i);
    }
    return -1;
}

std::optional<ChatTimelineItem> ChatMessageRowsModel::displayedMessage(qint64 messageId) const
{
    const int row = indexOfMessage(messageId);
    if (row < 0)
        return std::nullopt;
    return m_rows[size_t(row)].item;
}

int ChatMessageRowsModel::messageRowCount() const
{
    // The spinner can only be the last row, so one look at the end is enough. System events and
    // exiting rows are counted.
    return int(m_rows.size()) -
           (!m_rows.empty() && m_rows.back().kind == ChatDisplayRow::Kind::spinner ? 1 : 0);
}

QVariant ChatMessageRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= int(m_rows.size()))
        return {};
    const ChatDisplayRow &row = m_rows[size_t(index.row())];
    // The spinner has no message behind it and answers for its key and kind alone; other roles
    // give an invalid value.
    if (row.kind == ChatDisplayRow::Kind::spinner) {
        if (role == KeyRole)
            return row.key;
        if (role == KindRole)
            return u"spinner"_s;
        return {};
    }
    const ChatTimelineMessageResponse &message = row.item.message();
    switch (role) {
    case KeyRole:
        return row.key;
    case KindRole:
        return row.kind == ChatDisplayRow::Kind::systemEvent ? u"system"_s : u"message"_s;
    case MessageIdRole:
        return message.id();
    case SenderIdRole:
        return message.sender().id;
    case TextRole:
        return row.text;
    case DeletedRole:
        return message.isDeleted();
    case MineRole:
        return row.mine;
    case ShowTailRole:
        return row.showTail;
    case ShowAvatarRole:
        return row.showAvatar;
    case ShowSenderNameRole:
        return row.showSenderName;
    case BottomSpacingRole:
        return row.bottomSpacing;
    case ShowDividerRole:
        return row.showDivider;
    case DividerTextRole:
        return row.dividerText;
    case SystemTextRole:
        return row.systemText;
    case SenderNameRole:
        return message.sender().displayName();
    case SenderInitialRole:
        return chatSenderInitial(message.sender());
    case SenderPhotoRole:
        return message.sender().profilePhotoUrl.value_or(QString());
    case SenderThemeRole:
        return message.sender().appThemeIndex.value_or(QString());
    case TimeTextRole:
        return row.timeText;
    case EditedRole:
        return message.fields().editedAt.has_value() && !message.isDeleted();
    case DeliveryRole:
        return deliveryName(row.item.deliveryState());
    case EmojiOnlyRole:
        return row.emojiOnly;
    case EmojiSizeRole:
        return row.emojiSize;
    case AttachmentRole:
        return row.attachment;
    case ReplyRole:
        return row.reply;
    case ReactionsRole:
        return row.reactions;
    case ExitingRole:
        return row.exiting;
    case AnimateEntranceRole:
        return row.animateEntrance;
    case HighlightRole:
        // 0 means no highlight; the highlighted message gives the token of its current highlight.
        return m_highlightId && *m_highlightId == message.id() ? m_highlightToken : 0;
    case CanOpenMenuRole:
        // A message with a negative id opens a menu only after its delivery failed; system events
        // and deleted messages open none.
        return row.kind == ChatDisplayRow::Kind::message && !message.isDeleted() &&
               (message.id() >= 0 || row.item.deliveryState() == ChatMessageDeliveryState::failed);
    default:
        return {};
    }
}

QHash<int, QByteArray> ChatMessageRowsModel::roleNames() const
{
    // Delegates read the values under these names, and ChatMessageListState::focusedRow uses them
    // as the keys of its map, so a renamed role has to be renamed in both uses.
    return {{KeyRole, "rowKey"},
            {KindRole, "kind"},
            {MessageIdRole, "messageId"},
            {SenderIdRole, "senderId"},
            {TextRole, "text"},
            {DeletedRole, "deleted"},
            {MineRole, "mine"},
            {ShowTailRole, "showTail"},
            {ShowAvatarRole, "showAvatar"},
            {ShowSenderNameRole, "showSenderName"},
            {BottomSpacingRole, "bottomSpacing"},
            {ShowDividerRole, "showDivider"},
            {DividerTextRole, "dividerText"},
            {SystemTextRole, "systemText"},
            {SenderNameRole, "senderName"},
            {SenderInitialRole, "senderInitial"},
            {SenderPhotoRole, "senderPhoto"},
            {SenderThemeRole, "senderTheme"},
            {TimeTextRole, "timeText"},
            {EditedRole, "edited"},
            {DeliveryRole, "delivery"},
            {EmojiOnlyRole, "emojiOnly"},
            {EmojiSizeRole, "emojiSize"},
            {AttachmentRole, "attachment"},
            {ReplyRole, "reply"},
            {ReactionsRole, "reactions"},
            {ExitingRole, "exiting"},
            {AnimateEntranceRole, "animateEntrance"},
            {HighlightRole, "highlight"},
            {CanOpenMenuRole, "canOpenMenu"}};
}

} // namespace melodeck
