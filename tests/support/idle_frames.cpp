#include "idle_frames.h"

#include <QElapsedTimer>
#include <QQmlContext>
#include <QQuickItem>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

namespace melodeck::test {

namespace {

void collectRunning(QObject *object, QSet<QObject *> &seen, QStringList &running)
{
    if (!object || seen.contains(object))
        return;
    seen.insert(object);
    const bool animation = object->inherits("QQuickAbstractAnimation");
    const bool timer = object->inherits("QQmlTimer") && object->property("repeat").toBool();
    if ((animation || timer) && object->property("running").toBool()) {
        const QQmlContext *context = qmlContext(object);
        QObject *owner = object->parent();
        running.append(
            QStringLiteral("%1 of %2 (%3)")
                .arg(QString::fromLatin1(object->metaObject()->className()),
                     owner ? QString::fromLatin1(owner->metaObject()->className()) : QString(),
                     context ? context->baseUrl().toString() : QString()));
    }
    for (QObject *child : object->children())
        collectRunning(child, seen, running);
    // A loaded page is the item child of its loader, not always its object child.
    if (auto *item = qobject_cast<QQuickItem *>(object)) {
        for (QQuickItem *child : item->childItems())
            collectRunning(child, seen, running);
    }
}

} // namespace

QStringList runningAnimations(QObject *root)
{
    QSet<QObject *> seen;
    QStringList running;
    collectRunning(root, seen, running);
    return running;
}

int framesAtRest(QQuickWindow &window, std::chrono::milliseconds span)
{
    QSignalSpy drawn(&window, &QQuickWindow::frameSwapped);
    QElapsedTimer settling;
    settling.start();
    // A frame asked for comes within a few milliseconds; a quarter of a second without one
    // means the screen has drawn its last change.
    while (settling.elapsed() < 5000) {
        drawn.clear();
        if (!drawn.wait(250))
            break;
    }
    drawn.clear();
    QTest::qWait(int(span.count()));
    return int(drawn.count());
}

} // namespace melodeck::test
