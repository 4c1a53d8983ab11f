#pragma once

#include "chat/conversation/reactions/chat_reactions.h"

#include <QAbstractListModel>
#include <QSet>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// A keyed row whose entries animate in and out (pills by emoji, faces by user): the
// animation state lives in the delegates, so an entry keeps its row while it changes and a
// leaving one keeps its row until its exit animation ends. On the first build removals are
// immediate and additions animate only when asked; later both animate.
class AnimatedEntriesModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    // Whether entries already there at the first build animate in (the host decides).
    Q_PROPERTY(bool animateAdditions MEMBER m_animateAdditions NOTIFY animateAdditionsChanged)
public:
    enum Roles { KeyRole = Qt::UserRole + 1, ValueRole, ExitingRole, AnimateAdditionsRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

Q_SIGNALS:
    void animateAdditionsChanged();
    void entriesChanged();

protected:
    // Brings the rows to `next`; true when anything changed. `released` is told of keys
    // that are back.
    bool sync(const QList<std::pair<QString, QVariantMap>> &next,
              QSet<QString> *released = nullptr);
    // Drops the leaving entry of `key` once its exit ended; false when it is back or gone.
    bool removeExited(const QString &key);
    // The key has an entry that is not leaving.
    bool isBack(const QString &key) const;
    const QList<AnimatedEntry<QVariantMap>> &entries() const { return m_entries; }

private:
    bool m_animateAdditions = false;
    bool m_built = false;
    QList<AnimatedEntry<QVariantMap>> m_entries;
};

} // namespace melodeck
