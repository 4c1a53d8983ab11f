#include "quick_items.h"

#include <QDir>
#include <QTest>

namespace melodeck::test {

QQuickItem *findItem(QQuickItem *root, const QString &objectName)
{
    if (!root)
        return nullptr;
    if (root->objectName() == objectName)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, objectName))
            return found;
    }
    return nullptr;
}

QQuickItem *findVisibleItem(QQuickItem *root, const QString &objectName)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (root->objectName() == objectName)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findVisibleItem(child, objectName))
            return found;
    }
    return nullptr;
}

void visitItems(QQuickItem *root, const std::function<void(QQuickItem *)> &visitor)
{
    visitor(root);
    for (QQuickItem *child : root->childItems())
        visitItems(child, visitor);
}

QStringList visibleTexts(QQuickItem *root)
{
    QStringList texts;
    visitItems(root, [&](QQuickItem *item) {
        const QString text = item->property("text").toString();
        if (item->isVisible() && !text.isEmpty())
            texts.append(text);
    });
    return texts;
}

int countVisible(QQuickItem *root, const QString &name)
{
    int count = 0;
    visitItems(root, [&](QQuickItem *item) {
        if (item->objectName() == name && item->isVisible())
            ++count;
    });
    return count;
}

QPoint centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

namespace {

// A press on a moving view only stops it, and a navigator in a transition keeps every press
// from its pages. Its pages slide on animators, which move what is drawn but leave the
// items' positions as they are, so only the navigator tells.
bool heldByAView(const QQuickItem *item)
{
    for (const QQuickItem *parent = item->parentItem(); parent; parent = parent->parentItem()) {
        if (parent->inherits("QQuickFlickable") && parent->property("moving").toBool())
            return true;
        if (parent->inherits("QQuickStackView") && parent->property("busy").toBool())
            return true;
    }
    return false;
}

} // namespace

bool waitUntilStill(QQuickItem *item, int timeoutMs)
{
    QPoint last = centreOf(item);
    return QTest::qWaitFor(
        [&] {
            QTest::qWait(30); // two looks at the item's place, this far apart
            const QPoint now = centreOf(item);
            const bool still = now == last && !heldByAView(item);
            last = now;
            return still;
        },
        timeoutMs);
}

void saveScreenshot(const QImage &image, const QString &name)
{
    const QString directory = qEnvironmentVariable("MELODECK_SCREENSHOT_DIR");
    if (directory.isEmpty())
        return;
    QDir().mkpath(directory);
    QVERIFY(image.save(QDir(directory).filePath(name)));
}

} // namespace melodeck::test
