#pragma once

#include "components/screen_state.h"
#include "registry/provider_container.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The song count of one songbook (`kind` "songbook") or set list ("setlist") on a home
// card, followed while the card lives. `state` is "loading", "known" or "failed"; a set
// list's count is always known (0 until its area knows better).
class HomeItemCount : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kind MEMBER m_kind NOTIFY inputsChanged)
    Q_PROPERTY(qint64 itemId MEMBER m_itemId NOTIFY inputsChanged)
    Q_PROPERTY(QString state READ state NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
public:
    explicit HomeItemCount(QObject *parent = nullptr);

    QString state() const { return m_state; }
    int count() const { return m_count; }

Q_SIGNALS:
    void inputsChanged();
    void changed();

private:
    void attached() override { subscribe(); }
    void subscribe();
    void update();

    // Its own, not the base's: a new item replaces it.
    Subscription m_subscription;
    QString m_kind;
    qint64 m_itemId = -1;
    QString m_state;
    int m_count = 0;
};

} // namespace melodeck
