import QtQuick
import QtQuick.Templates as T
import QtQuick.Window
import Melodeck.Theme
import Melodeck.Components

// The one text input: a filled, rounded field with an optional label above it, an
// accent focus ring, red error rings, an optional search glyph and suffix, and a compact
// form on phones. `errorText` is the caller's validation result.
FocusScope {
    id: root

    property alias text: input.text
    property alias input: input
    property string hintText
    property string label
    property Component suffix: null
    // Before the text, as the suffix is after it (a marker some languages write first).
    property Component prefix: null
    property bool showSearchIcon: false
    property color fillColor: Qt.rgba(1, 1, 1, 0.05)
    property var focusColor: undefined
    property var contentPadding: undefined
    property bool isDense: false
    property bool compactOnMobile: false
    // A tap anywhere outside the field takes the keyboard focus away.
    property bool unfocusOnTapOutside: false
    property real borderRadius: 16
    property bool brightHint: false
    property string errorText
    property bool readOnly: false
    property int maximumLength: 32767
    // Sees each key of the input before the input does: (event, isPress) => true keeps it
    // from the input (segmented entry fields edit their text themselves).
    property var keyHandler: null
    signal edited(string text)
    signal submitted(string text)

    readonly property bool compact: ResponsiveContext.isMobile(Window.width) && compactOnMobile
    readonly property real horizontalPadding: contentPadding !== undefined ? contentPadding.x : 16
    readonly property real verticalPadding: contentPadding !== undefined ? contentPadding.y
                                                                         : (compact ? 10 : 16)
    readonly property bool hasError: errorText.length > 0

    implicitWidth: 280
    implicitHeight: column.implicitHeight

    // Over the whole window while the field has focus; presses pass on to what is beneath.
    MouseArea {
        parent: root.Window.contentItem
        anchors.fill: parent
        z: 1000000
        enabled: root.unfocusOnTapOutside && input.activeFocus
        visible: enabled
        onPressed: mouse => {
            const p = mapToItem(box, mouse.x, mouse.y)
            if (p.x < 0 || p.y < 0 || p.x > box.width || p.y > box.height)
                input.focus = false
            mouse.accepted = false
        }
    }

    Column {
        id: column
        width: parent.width
        spacing: 0
        TextFieldFormTitle {
            visible: root.label.length > 0
            label: root.label
        }
        Item { width: 1; height: root.label.length > 0 ? 8 : 0 }
        Rectangle {
            id: box
            width: parent.width
            height: Math.max(root.compact ? 40 : 0, input.implicitHeight + 2 * root.verticalPadding)
            radius: root.borderRadius
            color: root.fillColor
            border.width: root.hasError && input.activeFocus ? 1.5 : 1
            border.color: root.hasError ? "#FF5555"
                          : input.activeFocus ? AppTheme.withOpacity(root.focusColor !== undefined
                                                                     ? root.focusColor : Accent.primary, 0.72)
                          : Qt.rgba(1, 1, 1, 0.08)

            Item {
                id: leading
                visible: root.showSearchIcon
                width: visible ? Math.max(root.compact ? 40 : 0, 48) : 0
                height: parent.height
                AppIcon {
                    anchors.centerIn: parent
                    glyph: Icons.search
                    size: 22
                    color: Qt.rgba(1, 1, 1, 0.4)
                }
            }
            Loader {
                id: leadingSlot
                anchors.left: leading.right
                anchors.leftMargin: item ? 6 : 0
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: root.prefix
                width: item ? item.implicitWidth : 0
                height: item ? item.implicitHeight : 0
            }

            T.TextField {
                id: input
                anchors.left: leadingSlot.right
                anchors.right: trailing.left
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: root.showSearchIcon ? 0 : leadingSlot.item ? 4 : root.horizontalPadding
                rightPadding: root.suffix ? 0 : root.horizontalPadding
                topPadding: 0
                bottomPadding: 0
                readOnly: root.readOnly
                maximumLength: root.maximumLength
                focus: true
                color: "white"
                selectionColor: AppTheme.withOpacity(Accent.primary, 0.4)
                selectedTextColor: "white"
                font: AppTextStyles.bodyMedium.font
                verticalAlignment: TextInput.AlignVCenter
                implicitHeight: Math.ceil(AppTextStyles.bodyMedium.size * AppTextStyles.bodyMedium.lineHeight)
                onTextEdited: root.edited(text)
                onAccepted: root.submitted(text)
                Keys.priority: Keys.BeforeItem
                Keys.onPressed: event => event.accepted = root.keyHandler ? !!root.keyHandler(event, true) : false
                Keys.onReleased: event => event.accepted = root.keyHandler ? !!root.keyHandler(event, false) : false
                AppText {
                    anchors.left: parent.left
                    anchors.leftMargin: parent.leftPadding
                    anchors.right: parent.right
                    anchors.rightMargin: parent.rightPadding
                    anchors.verticalCenter: parent.verticalCenter
                    visible: parent.text.length === 0
                    // A narrow field cuts its hint instead of letting it run under its neighbours.
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    text: root.hintText
                    textStyle: AppTextStyles.bodyMedium
                    color: root.brightHint ? "white" : Qt.rgba(1, 1, 1, 0.2)
                }
            }

            Loader {
                id: trailing
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: root.suffix
                width: item ? Math.max(root.compact ? 40 : 0, item.implicitWidth) : 0
                height: item ? Math.max(root.compact ? 40 : 0, item.implicitHeight) : 0
            }
        }
        AppText {
            visible: root.hasError
            topPadding: 6
            leftPadding: 12
            text: root.errorText
            textStyle: AppTextStyles.bodySmall
            color: "#FF5555"
        }
    }
}
