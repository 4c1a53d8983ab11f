#pragma once

#include "registry/provider_container.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The song count of one songbook (`kind` "songbook") or set list ("setlist") on a home
// card, followed while the card lives. `state` is "loading", "known" or "failed"; a set
// list's count is always known (0 until its area knows better).
class HomeItemCount : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString kind MEMBER m_kind NOTIFY inputsChanged)
    Q_PROPERTY(qint64 itemId MEMBER m_itemId NOTIFY inputsChanged)
    Q_PROPERTY(QString state READ state NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
public:
    explicit HomeItemCount(QObject *parent = nullptr);

    QString state() const { return m_state; }
    int count() const { return m_count; }

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void inputsChanged();
    void changed();

private:
    void subscribe();
    void update();

    QPointer<ProviderContainer> m_container;
    Subscription m_subscription;
    QString m_kind;
    qint64 m_itemId = -1;
    QString m_state;
    int m_count = 0;
};

} // namespace melodeck
