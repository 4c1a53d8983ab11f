import QtQuick
import Melodeck.Theme
import Melodeck.Components

// One wheel of the pickers: an up arrow, the value in an accent pill and a down arrow. It
// holds no selection of its own; it reports each step through `selectHandler(index)`.
// The mouse wheel and vertical drags (one step per 28 px) step it too.
Item {
    id: wheel

    property int itemCount: 0
    property int selectedIndex: 0
    property var labelFor: index => String(index)
    property var selectHandler: null
    property bool looping: false
    property bool canSelectPrevious: true
    property bool canSelectNext: true

    width: 72
    height: 156

    function canStep(step) {
        return PickerMetrics.wheelCanStep(selectedIndex, step, itemCount, looping,
                                          canSelectPrevious, canSelectNext)
    }
    function move(step) {
        const next = PickerMetrics.wheelStep(selectedIndex, step, itemCount, looping,
                                             canSelectPrevious, canSelectNext)
        if (next >= 0 && selectHandler)
            selectHandler(next)
    }

    Column {
        anchors.centerIn: parent
        spacing: 8
        PickerStepButton {
            anchors.horizontalCenter: parent.horizontalCenter
            iconGlyph: Glyphs.caretUp
            stepEnabled: wheel.canStep(-1)
            pressHandler: () => wheel.move(-1)
        }
        Rectangle {
            width: 72
            height: 48
            radius: 24
            color: Accent.secondary
            AppText {
                objectName: "wheelValue"
                anchors.centerIn: parent
                text: wheel.itemCount > 0 ? wheel.labelFor(wheel.selectedIndex) : ""
                textStyle: AppTextStyles.with(AppTextStyles.titleLarge, { size: 24, weight: 700 })
                color: PickerMetrics.textOn(Accent.secondary)
            }
        }
        PickerStepButton {
            anchors.horizontalCenter: parent.horizontalCenter
            iconGlyph: Glyphs.caretDown
            stepEnabled: wheel.canStep(1)
            pressHandler: () => wheel.move(1)
        }
    }
    // A drag anywhere on the wheel steps it, one step every 28 px.
    DragHandler {
        id: drag
        target: null
        yAxis.enabled: true
        xAxis.enabled: false
        property real last: 0
        property real accumulated: 0
        onActiveChanged: { last = 0; accumulated = 0 }
        onTranslationChanged: {
            accumulated += translation.y - last
            last = translation.y
            if (Math.abs(accumulated) >= 28) {
                wheel.move(accumulated > 0 ? -1 : 1)
                accumulated = 0
            }
        }
    }
    WheelHandler {
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: event => {
            if (event.angleDelta.y !== 0)
                wheel.move(event.angleDelta.y < 0 ? 1 : -1)
        }
    }
}
