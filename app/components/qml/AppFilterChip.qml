import QtQuick
import QtQuick.Shapes
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components

// A pill filter: accent gradient when selected, faint otherwise, or, given a `tint`, that
// colour faintly over the surface beneath; optionally a sort arrow, a menu caret or a
// trailing icon. A tap awaits `handler` (which may return a
// promise); then, with `ensureVisibleOnTap`, the nearest scroll view centres the chip. A
// failing handler's error goes on to the caller and nothing scrolls.
T.AbstractButton {
    id: chip

    property string label
    property bool selected: false
    property bool showSortDirection: false
    property bool ascending: true
    property bool showDropdownCaret: false
    property int trailingIcon: 0
    property bool animate: false
    property var handler: null
    property bool ensureVisibleOnTap: false
    property color tint: "transparent"

    readonly property bool tinted: tint.a > 0
    readonly property color tintFill: AppTheme.withOpacity(tint, 0.18)
    // The label stands out from the tint as it shows over the theme's dark surfaces.
    readonly property color textColor: tinted ? AppTheme.maxContrast([AppTheme.lerp(AppTheme.surface, tint, 0.18)])
                                       : selected ? Accent.contrast : Qt.rgba(1, 1, 1, 0.7)

    leftPadding: 14
    rightPadding: trailingIcon !== 0 ? 10 : 14
    topPadding: 8
    bottomPadding: 8
    implicitWidth: content.implicitWidth + leftPadding + rightPadding
    implicitHeight: content.implicitHeight + topPadding + bottomPadding
    onClicked: tap()

    function tap() {
        const done = Promise.resolve(handler ? handler() : undefined)
        return done.then(() => {
            if (chip.ensureVisibleOnTap && chip.visible)
                chip.centreInScrollView()
        })
    }
    function centreInScrollView() {
        let view = chip.parent
        while (view && !(view instanceof Flickable))
            view = view.parent
        if (!view)
            return
        const horizontal = view.contentWidth > view.width
        const p = chip.mapToItem(view.contentItem, 0, 0)
        const target = horizontal ? p.x + chip.width / 2 - view.width / 2
                                  : p.y + chip.height / 2 - view.height / 2
        const limit = horizontal ? view.contentWidth - view.width : view.contentHeight - view.height
        reveal.target = view
        reveal.property = horizontal ? "contentX" : "contentY"
        reveal.to = Math.max(0, Math.min(target, Math.max(0, limit)))
        reveal.restart()
    }
    NumberAnimation {
        id: reveal
        duration: Motion.ms(300)
        easing.type: Easing.BezierSpline
        easing.bezierCurve: Easings.easeInOut
    }

    background: Item {
        SoftShadow {
            anchors.fill: parent
            color: chip.selected && !chip.tinted ? AppTheme.withOpacity(Accent.primary, 0.25) : "transparent"
            radius: height / 2
            offsetY: 4
            blur: 10
        }
        Shape {
            id: pill
            anchors.fill: parent
            opacity: chip.selected && !chip.tinted ? 1 : 0
            Behavior on opacity { enabled: chip.animate; NumberAnimation { duration: Motion.ms(150) } }
            ShapePath {
                strokeWidth: 1.2
                strokeColor: Qt.rgba(1, 1, 1, 0.2)
                fillGradient: LinearGradient {
                    x1: 0; y1: 0; x2: pill.width; y2: pill.height
                    GradientStop { position: 0; color: Accent.primary }
                    GradientStop { position: 1; color: Accent.secondary }
                }
                startX: pill.height / 2; startY: 0.6
                PathLine { x: pill.width - pill.height / 2; y: 0.6 }
                PathArc { x: pill.width - pill.height / 2; y: pill.height - 0.6; radiusX: pill.height / 2 - 0.6; radiusY: pill.height / 2 - 0.6 }
                PathLine { x: pill.height / 2; y: pill.height - 0.6 }
                PathArc { x: pill.height / 2; y: 0.6; radiusX: pill.height / 2 - 0.6; radiusY: pill.height / 2 - 0.6 }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            opacity: chip.selected || chip.tinted ? 0 : 1
            Behavior on opacity { enabled: chip.animate; NumberAnimation { duration: Motion.ms(150) } }
            color: Qt.rgba(1, 1, 1, 0.05)
            border.width: 1.2
            border.color: Qt.rgba(1, 1, 1, 0.08)
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            visible: chip.tinted
            color: chip.tintFill
            border.width: 1.2
            border.color: AppTheme.withOpacity(chip.tint, 0.4)
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: chip.down ? AppTheme.withOpacity(Accent.secondary, 0.16)
                   : chip.hovered || chip.visualFocus ? AppTheme.withOpacity(Accent.secondary, 0.08)
                   : "transparent"
        }
    }

    contentItem: Item {
        Row {
            id: content
            anchors.centerIn: parent
            Item {
                implicitWidth: labelText.implicitWidth
                implicitHeight: labelText.implicitHeight
                anchors.verticalCenter: parent.verticalCenter
                AppText {
                    visible: chip.selected && !chip.tinted
                    x: 0; y: 1
                    text: chip.label
                    textStyle: labelText.textStyle
                    color: Qt.rgba(0, 0, 0, 0.2)
                }
                AppText {
                    id: labelText
                    text: chip.label
                    textStyle: AppTextStyles.with(AppTextStyles.labelMedium, { size: 13, letterSpacing: 0.1 })
                    color: chip.textColor
                    Behavior on color { enabled: chip.animate; ColorAnimation { duration: Motion.ms(150) } }
                }
            }
            Item { width: chip.showSortDirection ? 4 : 0; height: 1 }
            AppIcon {
                visible: chip.showSortDirection
                glyph: chip.ascending ? Icons.sortAscending : Icons.sortDescending
                size: 14
                color: chip.textColor
                anchors.verticalCenter: parent.verticalCenter
            }
            Item { width: chip.showDropdownCaret ? 4 : 0; height: 1 }
            // The caret is larger than the text but leaves the chip as tall as its neighbours.
            Item {
                visible: chip.showDropdownCaret
                width: caret.implicitWidth
                height: labelText.implicitHeight
                anchors.verticalCenter: parent.verticalCenter
                AppIcon {
                    id: caret
                    anchors.centerIn: parent
                    glyph: Icons.caretDown
                    size: 18
                    color: chip.textColor
                }
            }
            Item { width: chip.trailingIcon !== 0 ? 5 : 0; height: 1 }
            AppIcon {
                visible: chip.trailingIcon !== 0
                glyph: chip.trailingIcon
                size: 14
                color: chip.textColor
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
