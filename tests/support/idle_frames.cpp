#include "idle_frames.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickItem>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace melodeck::test {

namespace {

QString describe(const QObject *object)
{
    const QQmlContext *context = qmlContext(object);
    const QObject *owner = object->parent();
    return QStringLiteral("%1 of %2 (%3)")
        .arg(QString::fromLatin1(object->metaObject()->className()),
             owner ? QString::fromLatin1(owner->metaObject()->className()) : QString(),
             context ? context->baseUrl().toString() : QString());
}

void collectRunning(QObject *object, QSet<QObject *> &seen, QStringList &running)
{
    if (!object || seen.contains(object))
        return;
    seen.insert(object);
    const bool animation = object->inherits("QQuickAbstractAnimation");
    const bool timer = object->inherits("QQmlTimer") && object->property("repeat").toBool();
    if ((animation || timer) && object->property("running").toBool())
        running.append(describe(object));
    for (QObject *child : object->children())
        collectRunning(child, seen, running);
    // A loaded page is the item child of its loader, not always its object child.
    if (auto *item = qobject_cast<QQuickItem *>(object)) {
        for (QQuickItem *child : item->childItems())
            collectRunning(child, seen, running);
    }
}

// Transitions, finite animations and one-shot timers still running under `object`, named as
// runningAnimations() names them; those that repeat forever count in `endless`.
void collectPending(QObject *object, QSet<QObject *> &seen, QStringList &pending, int &endless)
{
    if (!object || seen.contains(object))
        return;
    seen.insert(object);
    if (object->property("running").toBool()) {
        const bool transition = object->inherits("QQuickTransition");
        const bool animation = object->inherits("QQuickAbstractAnimation");
        const bool timer = object->inherits("QQmlTimer");
        if ((animation && object->property("loops").toInt() < 0) ||
            (timer && object->property("repeat").toBool()))
            ++endless;
        else if (transition || animation || timer)
            pending.append(describe(object));
    }
    for (QObject *child : object->children())
        collectPending(child, seen, pending, endless);
    if (auto *item = qobject_cast<QQuickItem *>(object)) {
        for (QQuickItem *child : item->childItems())
            collectPending(child, seen, pending, endless);
    }
}

} // namespace

void proveNothingHappensFor(int ms)
{
    QTest::qWait(ms);
}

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
    proveNothingHappensFor(int(span.count()));
    return int(drawn.count());
}

bool waitUntilSettled(QQuickWindow &window, int timeoutMs)
{
    QSignalSpy drawn(&window, &QQuickWindow::frameSwapped);
    QElapsedTimer quiet;
    quiet.start();
    QStringList pending;
    const bool settled = QTest::qWaitFor(
        [&] {
            QSet<QObject *> seen;
            pending.clear();
            int endless = 0;
            collectPending(window.contentItem(), seen, pending, endless);
            // An endless animation draws every frame; its screen is settled once nothing
            // else has run for as long as a quiet one needs.
            const bool drew = !drawn.isEmpty() && endless == 0;
            drawn.clear();
            if (!pending.isEmpty() || drew) {
                quiet.restart();
                return false;
            }
            return quiet.elapsed() >= 200;
        },
        timeoutMs);
    if (!settled)
        qInfo().noquote() << "still moving:"
                          << (pending.isEmpty() ? u"frames"_s : pending.join(u", "_s));
    return settled;
}

bool waitUntilEveryWindowSettled(int timeoutMs)
{
    bool settled = true;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (auto *quick = qobject_cast<QQuickWindow *>(window); quick && quick->isExposed())
            settled = waitUntilSettled(*quick, timeoutMs) && settled;
    }
    return settled;
}

} // namespace melodeck::test
