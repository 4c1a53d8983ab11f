#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace melodeck {

class OpenActionPopupMenuAnchorNotifier;

// The open-menu anchor of the engine's registry for screens: an anchor button is active
// while `OpenMenuAnchor.anchor === button`.
class OpenMenuAnchor : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QObject *anchor READ anchor NOTIFY anchorChanged)
public:
    explicit OpenMenuAnchor(QQmlEngine *engine, QObject *parent = nullptr);
    static OpenMenuAnchor *create(QQmlEngine *engine, QJSEngine *);

    QObject *anchor() const;
    Q_INVOKABLE void open(QObject *anchor);
    Q_INVOKABLE void clearIfOpen(QObject *anchor);

Q_SIGNALS:
    void anchorChanged();

private:
    OpenActionPopupMenuAnchorNotifier *notifier() const;

    QPointer<QQmlEngine> m_engine;
    mutable QPointer<OpenActionPopupMenuAnchorNotifier> m_notifier;
};

} // namespace melodeck
