#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickItem;
class QQuickWindow;

namespace melodeck {

// Whether an item can be seen: visible with every parent, none of them fully transparent,
// inside the window and every clipping parent, in a shown window that is not minimised. An
// animation that only this item shows runs while `shown`, so a hidden tab, a scrolled-away
// row or a covered page makes the window draw nothing for it. Each frame the window draws
// anyway checks again: a scroll or a slide that brings the item back draws frames.
class ShownOnScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *item READ item WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
public:
    explicit ShownOnScreen(QObject *parent = nullptr);

    QQuickItem *item() const { return m_item; }
    void setItem(QQuickItem *item);
    bool shown() const { return m_shown; }

    // The rule itself, for the item as it stands now.
    static bool isShown(const QQuickItem *item);

Q_SIGNALS:
    void itemChanged();
    void shownChanged();

private:
    void watchWindow();
    void check();

    QPointer<QQuickItem> m_item;
    QPointer<QQuickWindow> m_window;
    QList<QMetaObject::Connection> m_itemConnections;
    QList<QMetaObject::Connection> m_windowConnections;
    bool m_shown = false;
};

} // namespace melodeck
