#pragma once

#include "async/clock_timer.h"

#include <QAbstractListModel>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace melodeck {

class Clock;
class Scheduler;

// The tag chips of the search-scope row, keyed by the trimmed upper-case tag so that a chip
// keeps its place when only case or blanks change. A removed tag's chip stays (hidden) for
// 180 ms while it animates out; a tag put back meanwhile keeps it. A new tag's chip is
// added hidden and shown after the next frame, so it animates in.
class SearchScopeTagEntries : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList tags READ tags WRITE setTags NOTIFY tagsChanged)
    Q_PROPERTY(bool anyShown READ anyShown NOTIFY anyShownChanged)
public:
    enum Role { TagKeyRole = Qt::UserRole + 1, TagRole, ShownRole };

    explicit SearchScopeTagEntries(QObject *parent = nullptr);
    // Without a screen: the given clock and scheduler.
    SearchScopeTagEntries(Clock &clock, Scheduler &scheduler, QObject *parent = nullptr);
    ~SearchScopeTagEntries() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    QStringList tags() const { return m_tags; }
    void setTags(const QStringList &tags);
    bool anyShown() const;

Q_SIGNALS:
    void tagsChanged();
    void anyShownChanged();

private:
    struct Entry
    {
        QString key;
        QString tag;
        bool shown = false;
    };

    Clock &clock() const;
    void afterFrame(std::function<void()> task);
    void sync(const QStringList &sorted);
    void removeKey(const QString &key);
    void setShown(qsizetype row, bool shown);
    qsizetype rowOf(const QString &key) const;

    Clock *m_clock = nullptr;
    QPointer<Scheduler> m_scheduler;
    QStringList m_tags;
    QList<Entry> m_entries;
    QHash<QString, std::shared_ptr<ClockTimer>> m_pendingRemovals;
    bool m_built = false;
    bool m_anyShown = false;
};

} // namespace melodeck
