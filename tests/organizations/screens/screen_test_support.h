#pragma once

#include "idle_frames.h"
#include "quick_items.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

namespace melodeck::test {

// The first visible item under `root` whose `property` reads `value`.
inline QQuickItem *findVisibleWith(QQuickItem *root, const char *property, const QVariant &value)
{
    QQuickItem *found = nullptr;
    visitItems(root, [&](QQuickItem *item) {
        if (!found && item->isVisible() && item->property(property) == value)
            found = item;
    });
    return found;
}

// Every visible item named `objectName`, in tree order.
inline QList<QQuickItem *> visibleItems(QQuickItem *root, const QString &objectName)
{
    QList<QQuickItem *> items;
    visitItems(root, [&](QQuickItem *item) {
        if (item->objectName() == objectName && item->isVisible())
            items.append(item);
    });
    return items;
}

inline void click(QQuickView &view, QQuickItem *item)
{
    QVERIFY(item);
    QVERIFY(waitUntilStill(item));
    QTest::mouseClick(&view, Qt::LeftButton, {}, centreOf(item));
}

// Types `text` into the focused field of the view, key by key.
inline void typeText(QQuickView &view, const QString &text)
{
    for (const QChar character : text) {
        const auto key = Qt::Key(character.toUpper().unicode());
        const auto modifiers = character.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(character));
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(character));
        QGuiApplication::sendEvent(&view, &press);
        QGuiApplication::sendEvent(&view, &release);
    }
}

// Dialogs and menus come in over a short animation; clicks land once it has run.
inline void letTransitionsRun()
{
    QVERIFY(waitUntilEveryWindowSettled());
}

} // namespace melodeck::test
