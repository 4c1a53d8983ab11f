import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Setlists

// A field of the set-list form entered segment by segment (a date, a time of day, a reminder):
// its keys go to the entry first, which alone changes the text while editing. Not editing it
// shows the value and a picker button; while editing, an accept button takes its place, and a
// 12-hour time shows its AM/PM marker in the language's words, where the language writes it
// (after the minutes, or before the hour: "오후 05:00").
AppTextField {
    id: field

    property SegmentedEntry entry
    property int pickerGlyph: 0xE10A
    property bool dimmed: false
    property var pickerHandler: null

    readonly property bool showsPeriod: !!entry && entry.editing && entry.twelveHour
    readonly property bool periodFirst: PickerMetrics.periodFirst(TranslatorBackend.intlLocaleName)

    text: entry ? entry.text : ""
    hintText: ""
    opacity: dimmed ? 0.45 : 1
    keyHandler: (event, isPress) => field.entry ? field.entry.handleKey(event.key, event.text,
                                                                        isPress, event.isAutoRepeat)
                                                : false
    suffix: entry && entry.editing ? acceptArea : (entry && entry.enabled ? pickerButton : null)
    prefix: showsPeriod && periodFirst ? periodButton : null
    onSubmitted: if (entry) entry.submit()

    Connections {
        target: field.input
        function onActiveFocusChanged() {
            if (!field.entry)
                return
            if (field.input.activeFocus)
                field.entry.focusGained()
            else
                field.entry.focusLost()
        }
    }
    Connections {
        target: field.entry
        function onSelectionRequested() {
            Qt.callLater(() => {
                if (field.entry && field.input.activeFocus)
                    field.input.select(field.entry.selectionStart, field.entry.selectionEnd)
            })
        }
        function onFocusReleaseRequested() { field.input.focus = false }
        function onFocusRequested() { field.input.forceActiveFocus() }
        function onTextChanged() {
            if (field.input.text !== field.entry.text)
                field.input.text = field.entry.text
        }
    }
    TapHandler {
        target: null
        onTapped: {
            if (!field.entry || field.entry.suppressed || !field.entry.enabled)
                return
            field.input.forceActiveFocus()
            field.entry.tapped()
        }
    }

    Component {
        id: pickerButton
        Item {
            // The field sizes its suffix by the implicit size.
            implicitWidth: 44
            implicitHeight: 40
            AppIconButton {
                objectName: "segmentedPickerButton"
                anchors.centerIn: parent
                focusPolicy: Qt.NoFocus
                plain: true
                size: 36
                iconSize: 20
                iconGlyph: field.pickerGlyph
                iconColor: AppTheme.textSecondary
                handler: () => field.openPicker()
            }
            // A press must not start entry in the field around the button; it watches the
            // pointer beside the button (a passive grab) and lets go the frame after it.
            Item {
                anchors.fill: parent
                PointHandler {
                    onActiveChanged: {
                        if (!field.entry)
                            return
                        if (active) {
                            field.entry.pickerPressed()
                            return
                        }
                        const generation = field.entry.pickerReleased()
                        Qt.callLater(() => { if (field.entry) field.entry.endSuppression(generation) })
                    }
                }
            }
        }
    }
    Component {
        id: periodButton
        AppTextButton {
            objectName: "segmentedPeriodButton"
            // The entry keeps the focus: taking it would drop the digits typed.
            focusPolicy: Qt.NoFocus
            leftPadding: 6
            rightPadding: 6
            label: field.entry.pm ? PickerMetrics.pmText(TranslatorBackend.intlLocaleName)
                                  : PickerMetrics.amText(TranslatorBackend.intlLocaleName)
            handler: () => field.entry.togglePeriod()
        }
    }
    Component {
        id: acceptArea
        Row {
            spacing: 0
            Loader {
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: field.showsPeriod && !field.periodFirst ? periodButton : null
            }
            AppIconButton {
                objectName: "segmentedAcceptButton"
                focusPolicy: Qt.NoFocus
                plain: true
                size: 40
                iconSize: 20
                iconGlyph: Icons.check
                iconColor: Accent.primary
                handler: () => field.entry.accept()
            }
        }
    }

    function openPicker() {
        if (!entry || !pickerHandler)
            return
        entry.pickerPressed()
        Promise.resolve(pickerHandler()).then(() => {
            if (!field.entry)
                return
            field.entry.pickerClosed()
            Qt.callLater(() => { if (field.entry) field.entry.clearSuppression() })
        })
    }
}
