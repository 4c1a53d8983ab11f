/*
 * Puts the window's frame in place and holds its minimum size at a fixed number of physical
 * pixels, worked out on construction and again at each screen change.
 */
#include "main_window_frame.h"

#include <QScreen>

#include <cmath>

namespace melodeck::host {

MainWindowFrame::MainWindowFrame(QWindow &window) : m_window(&window)
{
    window.setFramePosition(kOrigin);
    keepMinimum();
    connect(&window, &QWindow::screenChanged, this, &MainWindowFrame::keepMinimum);
}

QSize MainWindowFrame::logicalSizeCovering(QSize physical, qreal devicePixelRatio)
{
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // A hair under a whole pixel is rounding, not a pixel more.
    const auto cover = [ratio](int pixels) { return int(std::ceil(pixels / ratio - 1e-9)); };
    // At a ratio of 1.5, 960 × 640 gives 640 × 427, as 426.67 rounds up.
    return {cover(physical.width()), cover(physical.height())};
}

void MainWindowFrame::keepMinimum()
{
    if (m_window)
        m_window->setMinimumSize(
            logicalSizeCovering(kMinimumPhysicalSize, m_window->devicePixelRatio()));
}

} // namespace melodeck::host
