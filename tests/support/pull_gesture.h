#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace melodeck::test {

// Pulls a pull-to-refresh view (AppPullToRefresh, AppPullToRefreshListView) down as a
// finger or a mouse does: pressed `from` pixels below its top edge, dragged `distance`
// down in small steps and let go. True when the pull was past its trigger at the release,
// which is when the view starts its refresh.
inline bool pullDown(QQuickWindow *window, QQuickItem *view, int distance = 320, int from = 24)
{
    const QPoint start = view->mapToScene(QPointF(view->width() / 2, from)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    constexpr int steps = 16;
    for (int step = 1; step <= steps; ++step)
        QTest::mouseMove(window, start + QPoint(0, distance * step / steps), 10);
    const bool armed = view->property("armed").toBool();
    QTest::mouseRelease(window, Qt::LeftButton, {}, start + QPoint(0, distance), 10);
    return armed;
}

} // namespace melodeck::test
