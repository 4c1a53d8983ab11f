#pragma once

#include "async/clock_timer.h"

#include <QAbstractListModel>
#include <QHash>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace melodeck {

class Clock;

// The picked tags as whole groups, one per distinct list, keyed by the tags joined with
// "|". When the list changes, the old group stays (no longer current) for `fadeMs` while it
// fades out under the new one, then goes; a list picked again meanwhile brings its group
// back instead of adding a copy. With `fadeMs` 0 the old group goes at once.
class PickedTagGroups : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList tags READ tags WRITE setTags NOTIFY tagsChanged)
    Q_PROPERTY(int fadeMs READ fadeMs WRITE setFadeMs NOTIFY fadeMsChanged)
public:
    enum Role { GroupKeyRole = Qt::UserRole + 1, GroupTagsRole, CurrentRole, FadeInRole };

    explicit PickedTagGroups(QObject *parent = nullptr);
    // Without a screen: the given clock.
    explicit PickedTagGroups(Clock &clock, QObject *parent = nullptr);
    ~PickedTagGroups() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    QStringList tags() const { return m_tags; }
    void setTags(const QStringList &tags);
    int fadeMs() const { return m_fadeMs; }
    void setFadeMs(int fadeMs);

Q_SIGNALS:
    void tagsChanged();
    void fadeMsChanged();

private:
    struct Group
    {
        QString key;
        QStringList tags;
        bool current = true;
        // False for the groups there from the start: those show at once.
        bool fadeIn = false;
    };

    Clock &clock() const;
    void retire(qsizetype row);
    void removeKey(const QString &key);
    void setCurrent(qsizetype row, bool current);
    qsizetype rowOf(const QString &key) const;

    Clock *m_clock = nullptr;
    QStringList m_tags;
    QList<Group> m_groups;
    QHash<QString, std::shared_ptr<ClockTimer>> m_pendingRemovals;
    int m_fadeMs = 0;
    bool m_built = false;
};

} // namespace melodeck
