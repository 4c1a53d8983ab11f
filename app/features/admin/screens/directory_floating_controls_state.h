#pragma once

#include "features/admin/presentation/directory_floating_controls.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// Where the directory's list paints its top segments, laid out again on every scroll: the
// page header scrolling away, the bar pinned above the list (the dashboard's tabs on phones)
// and the floating search and filter controls, which scroll away, come back on scrolling up
// and stay below the pinned bar. The view only places them at `pinnedY` and `headerY`. The
// list's own `contentY` tells which way it moves; its `originY` may move on its own as it
// re-estimates the rows above the view.
class DirectoryFloatingControls : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double contentY READ contentY WRITE setContentY NOTIFY inputsChanged)
    Q_PROPERTY(double originY READ originY WRITE setOriginY NOTIFY inputsChanged)
    Q_PROPERTY(double leadingExtent READ leadingExtent WRITE setLeadingExtent NOTIFY inputsChanged)
    Q_PROPERTY(double pinnedExtent READ pinnedExtent WRITE setPinnedExtent NOTIFY inputsChanged)
    Q_PROPERTY(double headerExtent READ headerExtent WRITE setHeaderExtent NOTIFY inputsChanged)
    Q_PROPERTY(
        double viewportExtent READ viewportExtent WRITE setViewportExtent NOTIFY inputsChanged)
    Q_PROPERTY(double pinnedY READ pinnedY NOTIFY placementChanged)
    Q_PROPERTY(double headerY READ headerY NOTIFY placementChanged)
public:
    explicit DirectoryFloatingControls(QObject *parent = nullptr);

    double contentY() const { return m_contentY; }
    double originY() const { return m_originY; }
    double leadingExtent() const { return m_leading; }
    double pinnedExtent() const { return m_pinned; }
    double headerExtent() const { return m_header; }
    double viewportExtent() const { return m_viewport; }
    double pinnedY() const { return m_placement.pinnedY; }
    double headerY() const { return m_placement.headerY; }

    void setContentY(double value);
    void setOriginY(double value);
    void setLeadingExtent(double value);
    void setPinnedExtent(double value);
    void setHeaderExtent(double value);
    void setViewportExtent(double value);

Q_SIGNALS:
    void inputsChanged();
    void placementChanged();

private:
    void set(double &field, double value, ScrollDirection direction = ScrollDirection::Idle);

    double m_contentY = 0;
    double m_originY = 0;
    double m_leading = 0;
    double m_pinned = 0;
    double m_header = 0;
    double m_viewport = 0;
    DirectoryTopSegments m_segments;
    DirectoryTopPlacement m_placement;
};

} // namespace melodeck
