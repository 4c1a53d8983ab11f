/*
 * Checks on the window's frames whether the card is visible enough and emits seen() the first time
 * it is. Activation or a scene change makes follow() connect to the window's afterAnimating
 * signal; check() then gathers the limits set by the ancestors, and a positive answer or
 * deactivation cuts the connection.
 */
#include "notifications/screens/announcements/announcement_seen_check.h"

#include "notifications/presentation/announcement_visibility.h"

#include <QQuickWindow>

namespace melodeck {

AnnouncementSeenCheck::AnnouncementSeenCheck(QQuickItem *parent) : QQuickItem(parent) {}

void AnnouncementSeenCheck::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    // Cleared on each switch, so a card that is activated again can be reported again.
    m_reported = false;
    follow(m_active ? window() : nullptr);
    Q_EMIT activeChanged();
}

void AnnouncementSeenCheck::itemChange(ItemChange change, const ItemChangeData &value)
{
    // Uses the window carried by the change; it is null when the item leaves its scene, which ends
    // the checks.
    if (change == ItemSceneChange)
        follow(m_active ? value.window : nullptr);
    QQuickItem::itemChange(change, value);
}

void AnnouncementSeenCheck::follow(QQuickWindow *window)
{
    disconnect(m_frames);
    if (window)
        m_frames =
            connect(window, &QQuickWindow::afterAnimating, this, &AnnouncementSeenCheck::check);
}

void AnnouncementSeenCheck::check()
{
    if (!m_active || m_reported || !window() || width() <= 0 || height() <= 0)
        return;
    if (!isVisible() || opacity() <= 0)
        return;
    const QRectF card = mapRectToScene(boundingRect());
    QList<VisibilityAncestor> ancestors;
    for (QQuickItem *item = parentItem(); item; item = item->parentItem()) {
        if (!item->isVisible()) {
            ancestors.append({VisibilityAncestor::Kind::hidden, {}});
            break;
        }
        if (item->opacity() <= 0) {
            ancestors.append({VisibilityAncestor::Kind::transparent, {}});
            break;
        }
        if (item->clip())
            ancestors.append({VisibilityAncestor::Kind::clip,
                              item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))});
    }
    // The window is added as the outermost clip, so a card scrolled outside it doesn't count even
    // without clipping parents.
    ancestors.append(
        {VisibilityAncestor::Kind::clip, QRectF(0, 0, window()->width(), window()->height())});
    if (!announcementCardVisible(card, ancestors))
        return;
    m_reported = true;
    disconnect(m_frames);
    Q_EMIT seen();
}

} // namespace melodeck
