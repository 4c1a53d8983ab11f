#include "chat/conversation/list/chat_message_rows_model.h"

#include "chat/conversation/attachments/attachment_texts.h"
#include "chat/conversation/reactions/chat_reactions.h"
#include "chat/conversation/text/chat_emoji.h"
#include "chat/utils/chat_system_event_text.h"
#include "core/date_formatting.h"
#include "localization/translator.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

const QString kSpinnerKey = u"loading-older"_s;

QDate localDayOf(const ChatInstant &instant)
{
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
        map.insert(u"month"_s, Tr::t(u"sets.unscheduled"_s).toUpper());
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
    row.emojiSize = row.emojiOnly ? emojiOnlyFontSize(message.content()) : 16;
}

bool sameFields(const ChatTimelineItem &a, const ChatTimelineItem &b)
{
    return &a.fields() == &b.fields();
}

bool groupedWith(const ChatDisplayRow &row, const ChatDisplayRow *neighbour)
{
    return neighbour && neighbour->kind == ChatDisplayRow::Kind::message &&
           neighbour->item.message().sender().id == row.item.message().sender().id &&
           neighbour->localDay == row.localDay;
}

} // namespace

bool isSameDay(const QDate &a, const QDate &b)
{
    return a.isValid() && a == b;
}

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
}

ChatMessageRowsModel::~ChatMessageRowsModel()
{
    for (const Clock::TimerId id : std::as_const(m_exitTimers))
        m_clock.cancel(id);
}

void ChatMessageRowsModel::setTimeline(const QList<ChatTimelineItem> &items, bool loadingOlder,
                                       std::optional<qint64> currentUserId,
                                       const QSet<QString> &suppressedEntrances)
{
    captureExitingItems(items);
    m_items = items;
    m_loadingOlder = loadingOlder;
    m_userId = currentUserId;
    m_suppressed = suppressedEntrances;
    rebuild();
}

void ChatMessageRowsModel::captureExitingItems(const QList<ChatTimelineItem> &next)
{
    const auto active = [](const ChatTimelineItem &item) { return !item.message().isDeleted(); };
    // Items that kept their key and stayed shown at either end left nothing; only the middle
    // of the two timelines is matched by key.
    const qsizetype oldCount = m_items.size();
    const qsizetype shortest = std::min(oldCount, next.size());
    qsizetype prefix = 0;
    while (prefix < shortest && m_items[prefix].stableKey() == next[prefix].stableKey() &&
           active(m_items[prefix]) == active(next[prefix]))
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shortest - prefix &&
           m_items[oldCount - 1 - suffix].stableKey() ==
               next[next.size() - 1 - suffix].stableKey() &&
           active(m_items[oldCount - 1 - suffix]) == active(next[next.size() - 1 - suffix]))
        ++suffix;
    QSet<QString> nextActive;
    for (qsizetype i = prefix; i < next.size() - suffix; ++i) {
        if (active(next[i]))
            nextActive.insert(next[i].stableKey());
    }
    for (auto it = m_exiting.begin(); it != m_exiting.end();) {
        if (nextActive.contains(it.key())) {
            m_clock.cancel(m_exitTimers.take(it.key()));
            it = m_exiting.erase(it);
        } else {
            ++it;
        }
    }
    for (qsizetype i = prefix; i < oldCount - suffix; ++i) {
        const ChatTimelineItem &old = m_items[i];
        if (!active(old) || old.id() < 0 || nextActive.contains(old.stableKey()) ||
            m_exiting.contains(old.stableKey()))
            continue;
        const QString key = old.stableKey();
        m_exiting.insert(key, old);
        QPointer<ChatMessageRowsModel> self(this);
        m_exitTimers.insert(key, m_clock.schedule(kExitDuration, [self, key] {
            if (self)
                self->finishExit(key);
        }));
    }
}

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
    if (m_exiting.remove(key))
        rebuild();
}

void ChatMessageRowsModel::setHighlight(std::optional<qint64> messageId, int token)
{
    const std::optional<qint64> previous = m_highlightId;
    m_highlightId = messageId;
    m_highlightToken = token;
    for (const std::optional<qint64> &id : {previous, messageId}) {
        if (!id)
            continue;
        const int row = indexOfMessage(*id);
        if (row >= 0)
            emit dataChanged(index(row), index(row), {HighlightRole});
    }
}

void ChatMessageRowsModel::rebuild()
{
    // Display order oldest first: the timeline's active messages, with the exiting ones merged
    // by creation time.
    QList<std::pair<ChatTimelineItem, bool>> display;
    display.reserve(m_items.size() + m_exiting.size());
    for (const ChatTimelineItem &item : std::as_const(m_items)) {
        if (!item.message().isDeleted())
            display.append({item, false});
    }
    if (!m_exiting.isEmpty()) {
        for (auto it = m_exiting.cbegin(); it != m_exiting.cend(); ++it)
            display.append({it.value(), true});
        std::stable_sort(display.begin(), display.end(), [](const auto &a, const auto &b) {
            return a.first.message().createdAt() < b.first.message().createdAt();
        });
    }

    // Rows newest first; an old row's texts are kept while its item is the same.
    const qsizetype n = display.size();
    std::vector<ChatDisplayRow> next(static_cast<size_t>(n));
    const qsizetype oldCount = qsizetype(m_rows.size());
    // Messages added at the newest end shift the older rows by as many.
    const qsizetype shift = n - messageRowCount();
    QHash<QString, qsizetype> oldIndex;
    const auto oldRowFor = [&](qsizetype newIndex, const QString &key) -> const ChatDisplayRow * {
        for (const qsizetype candidate : {newIndex, newIndex - shift, newIndex + 1, newIndex - 1}) {
            if (candidate >= 0 && candidate < oldCount && m_rows[size_t(candidate)].key == key)
                return &m_rows[size_t(candidate)];
        }
        if (oldIndex.isEmpty()) {
            for (qsizetype j = 0; j < oldCount; ++j)
                oldIndex.insert(m_rows[size_t(j)].key, j);
        }
        const auto found = oldIndex.constFind(key);
        return found != oldIndex.constEnd() ? &m_rows[size_t(*found)] : nullptr;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const auto &[item, exiting] = display[n - 1 - i];
        ChatDisplayRow &row = next[size_t(i)];
        row.key = item.stableKey();
        row.item = item;
        row.exiting = exiting;
        row.kind = item.message().itemType() == ChatTimelineItemType::systemEvent
                       ? ChatDisplayRow::Kind::systemEvent
                       : ChatDisplayRow::Kind::message;
        const ChatDisplayRow *old = oldRowFor(i, row.key);
        if (old && sameFields(old->item, item)) {
            row.localDay = old->localDay;
            row.timeText = old->timeText;
            row.systemText = old->systemText;
            row.text = old->text;
            row.attachment = old->attachment;
            row.reply = old->reply;
            row.reactions = old->reactions;
            row.emojiOnly = old->emojiOnly;
            row.emojiSize = old->emojiSize;
        } else {
            fillItemTexts(row);
        }
    }
    const QString locale = Translator::instance().intlLocaleName();
    for (qsizetype i = 0; i < n; ++i) {
        ChatDisplayRow &row = next[size_t(i)];
        const ChatDisplayRow *older = i + 1 < n ? &next[size_t(i + 1)] : nullptr;
        const ChatDisplayRow *newer = i > 0 ? &next[size_t(i - 1)] : nullptr;
        row.showDivider = !older || !isSameDay(older->localDay, row.localDay);
        if (row.showDivider) {
            const ChatDisplayRow *old = oldRowFor(i, row.key);
            row.dividerText =
                old && old->showDivider && old->localDay == row.localDay
                    ? old->dividerText
                    : toFormattedShortDate(localTimeOf(row.item.message().createdAt()), locale);
        }
        if (row.kind != ChatDisplayRow::Kind::message)
            continue;
        row.mine = m_userId && *m_userId == row.item.message().sender().id;
        const bool withNewer = groupedWith(row, newer);
        const bool withOlder = groupedWith(row, older);
        row.showTail = row.mine && !withNewer;
        row.showAvatar = !row.mine && !withNewer;
        row.showSenderName = !row.mine && !withOlder;
        row.bottomSpacing = withNewer ? 2 : 10;
        row.animateEntrance =
            row.item.animateEntrance() && !row.exiting && !m_suppressed.contains(row.key);
    }
    if (m_loadingOlder && n > 0) {
        ChatDisplayRow spinner;
        spinner.key = kSpinnerKey;
        spinner.kind = ChatDisplayRow::Kind::spinner;
        next.push_back(std::move(spinner));
    }
    applyRows(std::move(next));
}

void ChatMessageRowsModel::applyRows(std::vector<ChatDisplayRow> next)
{
    const int countBefore = int(m_rows.size());
    const qsizetype newCount = qsizetype(next.size());

    // Rows at both ends that kept their keys stay; only the middle is matched up.
    qsizetype prefix = 0;
    const qsizetype shortest = std::min(qsizetype(m_rows.size()), newCount);
    while (prefix < shortest && m_rows[size_t(prefix)].key == next[size_t(prefix)].key)
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shortest - prefix && m_rows[m_rows.size() - 1 - size_t(suffix)].key ==
                                             next[next.size() - 1 - size_t(suffix)].key)
        ++suffix;

    const qsizetype newMiddleEnd = newCount - suffix;
    if (prefix < qsizetype(m_rows.size()) - suffix || prefix < newMiddleEnd) {
        QSet<QString> wanted;
        for (qsizetype i = prefix; i < newMiddleEnd; ++i)
            wanted.insert(next[size_t(i)].key);
        // Removals, from the end so that indexes stay valid; neighbours go in one step.
        for (qsizetype i = qsizetype(m_rows.size()) - suffix - 1; i >= prefix;) {
            if (wanted.contains(m_rows[size_t(i)].key)) {
                --i;
                continue;
            }
            qsizetype first = i;
            while (first - 1 >= prefix && !wanted.contains(m_rows[size_t(first - 1)].key))
                --first;
            beginRemoveRows({}, int(first), int(i));
            m_rows.erase(m_rows.begin() + first, m_rows.begin() + i + 1);
            endRemoveRows();
            i = first - 1;
        }
        // Moves and insertions, front to back.
        for (qsizetype i = prefix; i < newMiddleEnd;) {
            const QString &key = next[size_t(i)].key;
            const qsizetype middleEnd = qsizetype(m_rows.size()) - suffix;
            if (i < middleEnd && m_rows[size_t(i)].key == key) {
                ++i;
                continue;
            }
            qsizetype found = -1;
            for (qsizetype j = i + 1; j < middleEnd; ++j) {
                if (m_rows[size_t(j)].key == key) {
                    found = j;
                    break;
                }
            }
            if (found >= 0) {
                beginMoveRows({}, int(found), int(found), {}, int(i));
                ChatDisplayRow moved = std::move(m_rows[size_t(found)]);
                m_rows.erase(m_rows.begin() + found);
                m_rows.insert(m_rows.begin() + i, std::move(moved));
                endMoveRows();
                ++i;
                continue;
            }
            // A run of new keys goes in at once.
            qsizetype last = i;
            QSet<QString> present;
            for (qsizetype j = i; j < middleEnd; ++j)
                present.insert(m_rows[size_t(j)].key);
            while (last + 1 < newMiddleEnd && !present.contains(next[size_t(last + 1)].key))
                ++last;
            beginInsertRows({}, int(i), int(last));
            m_rows.insert(m_rows.begin() + i, next.begin() + i, next.begin() + last + 1);
            endInsertRows();
            i = last + 1;
        }
    }

    // Same keys in the same order now: changed rows are told as changed.
    qsizetype runStart = -1;
    for (qsizetype i = 0; i < newCount; ++i) {
        ChatDisplayRow &current = m_rows[size_t(i)];
        ChatDisplayRow &wanted = next[size_t(i)];
        const bool changed = !current.sameAs(wanted);
        if (changed) {
            current = std::move(wanted);
            if (runStart < 0)
                runStart = i;
        } else if (runStart >= 0) {
            emitChanged(int(runStart), int(i - 1));
            runStart = -1;
        }
    }
    if (runStart >= 0)
        emitChanged(int(runStart), int(newCount - 1));
    if (int(m_rows.size()) != countBefore)
        emit countChanged();
    emit rowsUpdated();
}

void ChatMessageRowsModel::emitChanged(int from, int to)
{
    emit dataChanged(index(from), index(to));
}

int ChatMessageRowsModel::rowCount(const QModelIndex &parent) const
{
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
    return int(m_rows.size()) -
           (!m_rows.empty() && m_rows.back().kind == ChatDisplayRow::Kind::spinner ? 1 : 0);
}

QVariant ChatMessageRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= int(m_rows.size()))
        return {};
    const ChatDisplayRow &row = m_rows[size_t(index.row())];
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
        return m_highlightId && *m_highlightId == message.id() ? m_highlightToken : 0;
    case CanOpenMenuRole:
        return row.kind == ChatDisplayRow::Kind::message && !message.isDeleted() &&
               (message.id() >= 0 || row.item.deliveryState() == ChatMessageDeliveryState::failed);
    default:
        return {};
    }
}

QHash<int, QByteArray> ChatMessageRowsModel::roleNames() const
{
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
