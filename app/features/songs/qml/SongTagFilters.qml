import QtQuick
import Melodeck.Theme
import Melodeck.Localization
import Melodeck.Components
import Melodeck.Songs

// The tag filters of the filters popover and the filter dialog: the picked tags (a tap on
// one removes it), the tag search field, and the suggestions of the service and of the
// listed songs (a tap picks one).
Column {
    id: editor

    // A SongFiltersDraft, or any holder with the same tag members (the set-list picker's filters).
    property QtObject draft: null
    // The dialog wraps its suggestions; the popover keeps them on one row that scrolls sideways.
    property bool wrapSuggestions: false
    // The popover shows its picked tags on this tint and cross-fades their group when it
    // changes; the dialog keeps selected chips that change at once.
    property color pickedTint: "transparent"
    property bool fadePickedGroups: false
    // The popover keeps a row's room for the picked tags from the start, so that picking the
    // first tag moves nothing under the pointer (its Apply button included).
    property bool reservePickedRow: false

    readonly property var picked: draft ? draft.selectedTags : []
    readonly property var offered: draft ? draft.suggestions : []
    // "loading", "suggestions" or "empty".
    readonly property string area: draft && draft.loadingSuggestions && !draft.hasSuggestions ? "loading"
                                   : offered.length > 0 ? "suggestions" : "empty"

    // A picked tag, a reset or the clear button empty the query: the field follows.
    Connections {
        target: editor.draft
        function onChanged() {
            if (editor.draft.tagQuery === "" && field.text.trim() !== "")
                field.text = ""
        }
    }

    SectionTitle {
        label: Tr.t("editor.tags")
        color: "#8585A5"
    }
    Item { width: 1; height: 8 }
    Item {
        id: pickedArea
        objectName: "pickedTags"
        // The current group's height, which the section follows.
        property real groupHeight: 0
        width: parent.width
        height: editor.picked.length > 0 ? Math.max(groupHeight, reserved) + 10
                                         : editor.reservePickedRow ? reserved + 10 : 0
        readonly property real reserved: editor.reservePickedRow ? rowProbe.implicitHeight : 0
        clip: true

        AppFilterChip {
            id: rowProbe
            visible: false
            label: "x"
            trailingIcon: Glyphs.close
        }
        Behavior on height { NumberAnimation { duration: Motion.ms(180); easing.type: Easing.OutCubic } }

        PickedTagGroups {
            id: pickedGroups
            fadeMs: editor.fadePickedGroups ? Motion.ms(170) : 0
            tags: editor.picked
        }
        Repeater {
            model: pickedGroups
            delegate: Flow {
                id: group
                required property var groupTags
                required property bool current
                required property bool fadeIn
                objectName: "pickedTagGroup"
                width: pickedArea.width
                spacing: 8
                // The group fading out lies under the new one and takes no taps.
                z: current ? 1 : 0
                enabled: current
                opacity: NumberMetrics.curve(fader.reversing ? "easeInCubic" : "easeOutCubic", fader.value)
                Component.onCompleted: {
                    fader.value = fadeIn ? 0 : 1
                    if (fadeIn)
                        fader.forward()
                }
                onCurrentChanged: current ? fader.forward() : fader.reverse()

                ClockAnimation {
                    id: fader
                    duration: Motion.ms(170)
                }
                Binding {
                    when: group.current
                    target: pickedArea
                    property: "groupHeight"
                    value: group.implicitHeight
                    restoreMode: Binding.RestoreNone
                }
                Repeater {
                    model: group.groupTags
                    AppFilterChip {
                        required property string modelData
                        objectName: "pickedTagChip"
                        label: modelData
                        selected: !tinted
                        tint: editor.pickedTint
                        trailingIcon: Glyphs.close
                        handler: () => editor.draft.removeTag(modelData)
                    }
                }
            }
        }
    }
    AppSearchField {
        id: field
        objectName: "tagFilterField"
        width: parent.width
        hintText: Tr.t("songs.tag_filter_hint")
        showClear: editor.draft !== null && editor.draft.tagQuery.length > 0
        clearHandler: () => editor.draft.setTagQuery("")
        onEdited: text => editor.draft.setTagQuery(text)
    }
    Item { width: 1; height: 10 }
    Item {
        id: suggestionArea
        width: parent.width
        height: Math.max(34, editor.area === "suggestions" ? chips.height
                             : editor.area === "empty" ? emptyText.implicitHeight : 20)
        Behavior on height { NumberAnimation { duration: Motion.ms(220); easing.type: Easing.OutCubic } }

        AppWaveformLoader {
            objectName: "tagSuggestionsLoading"
            anchors.centerIn: parent
            size: 16
            color: "#6C63FF"
            visible: opacity > 0
            opacity: editor.area === "loading" ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: Motion.ms(160); easing.type: Easing.OutCubic } }
        }
        AppText {
            id: emptyText
            objectName: "noTagSuggestions"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            visible: opacity > 0
            opacity: editor.area === "empty" ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: Motion.ms(160); easing.type: Easing.OutCubic } }
            text: Tr.t("songs.no_tag_suggestions")
            textStyle: AppTextStyles.bodySmall
            color: "#B0B0CC"
            wrapMode: Text.WordWrap
        }
        Flickable {
            id: chips
            width: parent.width
            height: editor.wrapSuggestions ? flow.implicitHeight : row.implicitHeight
            contentWidth: editor.wrapSuggestions ? width : row.implicitWidth
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            interactive: !editor.wrapSuggestions && contentWidth > width
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            visible: opacity > 0
            opacity: editor.area === "suggestions" ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: Motion.ms(160); easing.type: Easing.OutCubic } }
            Component {
                id: suggestionChip
                AppFilterChip {
                    required property string modelData
                    objectName: "tagSuggestionChip"
                    label: modelData
                    handler: () => editor.draft.selectTag(modelData)
                }
            }
            Flow {
                id: flow
                visible: editor.wrapSuggestions
                width: chips.width
                spacing: 8
                Repeater {
                    model: editor.wrapSuggestions ? editor.offered : []
                    delegate: suggestionChip
                }
            }
            Row {
                id: row
                visible: !editor.wrapSuggestions
                spacing: 8
                Repeater {
                    model: editor.wrapSuggestions ? [] : editor.offered
                    delegate: suggestionChip
                }
            }
        }
    }
}
