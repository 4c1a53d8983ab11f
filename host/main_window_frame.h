#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWindow>

namespace melodeck::host {

// What the host sets on the application's main window: its frame at (10, 10) logical
// pixels and a minimum of 960 × 640 physical pixels on whichever screen
// it stands (logical = physical ÷ device pixel ratio, again after every screen change).
class MainWindowFrame : public QObject
{
    Q_OBJECT
public:
    static constexpr QPoint kOrigin{10, 10};
    static constexpr QSize kMinimumPhysicalSize{960, 640};

    explicit MainWindowFrame(QWindow &window);

    // The smallest logical size that covers `physical` pixels at `devicePixelRatio`.
    static QSize logicalSizeCovering(QSize physical, qreal devicePixelRatio);

private:
    void keepMinimum();

    QPointer<QWindow> m_window;
};

} // namespace melodeck::host
