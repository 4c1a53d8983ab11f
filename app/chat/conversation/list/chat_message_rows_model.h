#pragma once

#include "async/clock.h"
#include "chat/models/api/chat_timeline_response.h"

#include <QAbstractListModel>
#include <QDate>
#include <QHash>
#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <deque>
#include <optional>
#include <vector>

namespace melodeck {

// One row of the message list, newest first: a message or system event with the grouping,
// divider and texts it is drawn with, or the spinner above the oldest message.
struct ChatDisplayRow
{
    enum class Kind { message, systemEvent, spinner };

    QString key;
    Kind kind = Kind::message;
    ChatTimelineItem item;
    bool exiting = false;
    QDate localDay;
    bool mine = false;
    bool showTail = false;
    bool showAvatar = false;
    bool showSenderName = false;
    bool showDivider = false;
    int bottomSpacing = 10;
    bool animateEntrance = false;
    // Formatted once per item.
    QString dividerText;
    QString timeText;
    QString systemText;
    QString text;
    QVariant attachment;
    QVariant reply;
    QVariant reactions;
    bool emojiOnly = false;
    int emojiSize = 16;

    // Same item (shared fields) and same layout.
    bool sameAs(const ChatDisplayRow &other) const;
};

// Messages from one sender on one local day are one group; neighbours of any kind split days.
bool isSameDay(const QDate &a, const QDate &b);

// The rows of a message list as a model that follows each new timeline by stable key:
// rows are inserted, removed, moved and changed, never reset. Only the rows between the
// unchanged ends of the old and new display order are built again, with one neighbour on each
// side for grouping and dividers, so an update costs one walk over shared pointers. A message that
// leaves the timeline (deleted, or gone from it) stays 300 ms as an exiting row on the clock; a
// pending row replaced by its server copy keeps its key and does not exit. `data()` only reads.
class ChatMessageRowsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the conversation panel")
    Q_PROPERTY(int count READ rowCountValue NOTIFY countChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY countChanged)
public:
    enum Roles {
        KeyRole = Qt::UserRole + 1,
        KindRole,
        MessageIdRole,
        SenderIdRole,
        TextRole,
        DeletedRole,
        MineRole,
        ShowTailRole,
        ShowAvatarRole,
        ShowSenderNameRole,
        BottomSpacingRole,
        ShowDividerRole,
        DividerTextRole,
        SystemTextRole,
        SenderNameRole,
        SenderInitialRole,
        SenderPhotoRole,
        SenderThemeRole,
        TimeTextRole,
        EditedRole,
        DeliveryRole,
        EmojiOnlyRole,
        EmojiSizeRole,
        AttachmentRole,
        ReplyRole,
        ReactionsRole,
        ExitingRole,
        AnimateEntranceRole,
        HighlightRole,
        CanOpenMenuRole,
    };
    Q_ENUM(Roles)

    static constexpr Milliseconds kExitDuration{300};

    explicit ChatMessageRowsModel(Clock &clock, QObject *parent = nullptr);
    ~ChatMessageRowsModel() override;

    // A new timeline (oldest first). `suppressedEntrances` are keys whose bubbles do not
    // play their entrance (messages counted as unseen).
    void setTimeline(const QList<ChatTimelineItem> &items, bool loadingOlder,
                     std::optional<qint64> currentUserId,
                     const QSet<QString> &suppressedEntrances = {});
    // The bubble of `messageId` plays its jump highlight for a new positive token.
    void setHighlight(std::optional<qint64> messageId, int token);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int rowCountValue() const { return int(m_rows.size()); }
    bool empty() const { return m_rows.empty(); }
    // Newest first, as the model's rows.
    const std::deque<ChatDisplayRow> &rows() const { return m_rows; }
    // The row of a stable key, or -1.
    Q_INVOKABLE int indexOfKey(const QString &key) const;
    Q_INVOKABLE int indexOfMessage(qint64 messageId) const;
    // The displayed message of an id (active or exiting), if any.
    std::optional<ChatTimelineItem> displayedMessage(qint64 messageId) const;
    // The messages of the timeline that are not deleted, by key.
    bool isActive(const QString &key) const;
    int messageRowCount() const;

Q_SIGNALS:
    void countChanged();
    // After every change of the rows.
    void rowsUpdated();

private:
    // One row of the display order: a timeline or exiting item, or the spinner (no item).
    struct DisplayEntry
    {
        const ChatTimelineItem *item = nullptr;
        bool exiting = false;
    };

    void rebuild();
    // The rows' texts (times, system events, a deleted message's) in the interface language.
    void retranslate();
    std::vector<DisplayEntry> displayEntries() const;
    void captureExitingItems(const QList<ChatTimelineItem> &next);
    void finishExit(const QString &key);
    // Grouping, divider and entrance of a row from its display neighbours.
    void layOut(ChatDisplayRow &row, const ChatDisplayRow *older,
                const ChatDisplayRow *newer) const;
    // Rows [from, from + oldLength) become `middle`: removed, moved and inserted by key, and
    // reported changed where they differ.
    void spliceRows(qsizetype from, qsizetype oldLength, std::vector<ChatDisplayRow> middle);
    void replaceRow(qsizetype at, ChatDisplayRow row);
    void updateEntrances(const QSet<QString> &keys);
    void emitChanged(int from, int to);

    Clock &m_clock;
    std::deque<ChatDisplayRow> m_rows;
    QList<ChatTimelineItem> m_items;
    bool m_loadingOlder = false;
    std::optional<qint64> m_userId;
    QSet<QString> m_suppressed;
    // Set when every row must be laid out again (another signed-in user).
    bool m_layOutAll = true;
    QHash<QString, ChatTimelineItem> m_exiting;
    QHash<QString, Clock::TimerId> m_exitTimers;
    std::optional<qint64> m_highlightId;
    int m_highlightToken = 0;
};

} // namespace melodeck
