#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// Where a large set detail's overview column and side pane go, from the body's width and
// height (negative: unbounded), the window's shortest side and the window's height.
struct SetDetailBodyLayout
{
    bool sideBySide = false;
    qreal overviewWidth = 0;
    // Of the side-by-side row, and the stacked side pane's open height when unbounded.
    qreal rowHeight = 0;
};
SetDetailBodyLayout setDetailBodyLayout(qreal width, qreal height, qreal shortestSide,
                                        qreal screenHeight);

// The overview column at expansion `t` (0 collapsed, 1 expanded).
struct SetDetailCollapseFrame
{
    qreal columnWidth = 0;
    qreal gap = 0;
    // The overview takes input only when nearly expanded, the rail only when nearly
    // collapsed; the rail's icon turns by this many degrees.
    bool overviewInteractive = false;
    bool railInteractive = false;
    qreal iconRotation = 0;
};
SetDetailCollapseFrame setDetailCollapseFrame(qreal overviewWidth, qreal t);

inline constexpr qreal kSetDetailRailWidth = 40;
inline constexpr int kSetDetailCollapseMs = 280;

// The same rules for QML.
class SetDetailLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal width MEMBER m_width NOTIFY changed)
    // Negative: laid out without a height bound.
    Q_PROPERTY(qreal height MEMBER m_height NOTIFY changed)
    Q_PROPERTY(qreal shortestSide MEMBER m_shortestSide NOTIFY changed)
    Q_PROPERTY(qreal screenHeight MEMBER m_screenHeight NOTIFY changed)
    Q_PROPERTY(qreal t MEMBER m_t NOTIFY changed)
    Q_PROPERTY(bool sideBySide READ sideBySide NOTIFY changed)
    Q_PROPERTY(qreal overviewWidth READ overviewWidth NOTIFY changed)
    Q_PROPERTY(qreal rowHeight READ rowHeight NOTIFY changed)
    Q_PROPERTY(qreal columnWidth READ columnWidth NOTIFY changed)
    Q_PROPERTY(qreal gap READ gap NOTIFY changed)
    Q_PROPERTY(bool overviewInteractive READ overviewInteractive NOTIFY changed)
    Q_PROPERTY(bool railInteractive READ railInteractive NOTIFY changed)
    Q_PROPERTY(qreal iconRotation READ iconRotation NOTIFY changed)
    Q_PROPERTY(qreal railWidth READ railWidth CONSTANT)
    Q_PROPERTY(int collapseMs READ collapseMs CONSTANT)
public:
    using QObject::QObject;

    bool sideBySide() const { return body().sideBySide; }
    qreal overviewWidth() const { return body().overviewWidth; }
    qreal rowHeight() const { return body().rowHeight; }
    qreal columnWidth() const { return frame().columnWidth; }
    qreal gap() const { return frame().gap; }
    bool overviewInteractive() const { return frame().overviewInteractive; }
    bool railInteractive() const { return frame().railInteractive; }
    qreal iconRotation() const { return frame().iconRotation; }
    qreal railWidth() const { return kSetDetailRailWidth; }
    int collapseMs() const { return kSetDetailCollapseMs; }

Q_SIGNALS:
    void changed();

private:
    SetDetailBodyLayout body() const
    {
        return setDetailBodyLayout(m_width, m_height, m_shortestSide, m_screenHeight);
    }
    SetDetailCollapseFrame frame() const
    {
        return setDetailCollapseFrame(body().overviewWidth, m_t);
    }

    qreal m_width = 0;
    qreal m_height = -1;
    qreal m_shortestSide = 0;
    qreal m_screenHeight = 0;
    qreal m_t = 1;
};

} // namespace melodeck
