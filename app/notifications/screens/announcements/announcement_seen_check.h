#pragma once

#include <QMetaObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// Tells once when the card it fills is seen: after each frame in which it was drawn, while
// `active`, it collects the enclosing clips, scroll views, hidden stacks and opacities and
// asks announcementCardVisible. One check a frame; none while inactive or once seen.
class AnnouncementSeenCheck : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
public:
    explicit AnnouncementSeenCheck(QQuickItem *parent = nullptr);

    bool active() const { return m_active; }
    void setActive(bool active);

Q_SIGNALS:
    void activeChanged();
    // At least 90 % of its width and 60 % of its height (or of a smaller clip's) are shown.
    void seen();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void follow(QQuickWindow *window);
    void check();

    bool m_active = false;
    bool m_reported = false;
    QMetaObject::Connection m_frames;
};

} // namespace melodeck
