import QtQuick

// A rounded fill whose colours run from the top-left corner to the bottom-right one; `stops`
// holds [position, colour] pairs.
Canvas {
    id: wash

    property var stops: []
    property real radius: 16

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const gradient = ctx.createLinearGradient(0, 0, width, height)
        for (const stop of stops)
            gradient.addColorStop(stop[0], stop[1])
        ctx.fillStyle = gradient
        ctx.beginPath()
        ctx.roundedRect(0, 0, width, height, radius, radius)
        ctx.fill()
    }
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    onStopsChanged: requestPaint()
}
