import QtQuick
import Melodeck.Theme
import Melodeck.Localization
import Melodeck.Components
import Melodeck.Songs

// Where the library search looks: a "searching in" label, the fixed title chip, the author
// and lyrics chips while those are searched, and a chip per tag filter. Tapping a removable
// chip runs the caller's handler, which drops that part of the search and rebuilds the row.
// Chips fade and grow in or shrink away over 180 ms; the row resizes toward its right edge.
Item {
    id: chips

    property bool searchAuthor: false
    property bool searchLyrics: false
    property var tags: []
    property var removeAuthorHandler: null
    property var removeLyricsHandler: null
    property var removeTagHandler: null

    // The row's natural width on one line, which the size animation follows.
    readonly property real fullWidth: {
        let width = 0
        let count = 0
        for (let i = 0; i < flow.children.length; ++i) {
            const child = flow.children[i]
            if (!child.visible || child.width <= 0)
                continue
            width += child.width
            ++count
        }
        return width + 6 * Math.max(0, count - 1)
    }
    readonly property textStyle labelStyle: AppTextStyles.with(AppTextStyles.metadata("#8585A5", true), { weight: 700 })

    implicitWidth: fullWidth
    implicitHeight: flow.implicitHeight
    Behavior on implicitWidth { NumberAnimation { duration: Motion.ms(180); easing.type: Easing.OutCubic } }
    Behavior on implicitHeight { NumberAnimation { duration: Motion.ms(180); easing.type: Easing.OutCubic } }

    SearchScopeTagEntries {
        id: entries
        tags: chips.tags
    }

    Flow {
        id: flow
        anchors.right: parent.right
        width: Math.min(chips.width, chips.fullWidth + 1)
        spacing: 6

        AppText {
            id: searchingIn
            objectName: "searchScopeLabel"
            height: 22
            verticalAlignment: Text.AlignVCenter
            text: Tr.t("songbook.searching_in")
            textStyle: chips.labelStyle
        }
        SearchScopeChip {
            id: titleChip
            objectName: "searchScopeTitleChip"
            label: Tr.t("songbook.title")
            removable: false
        }
        AnimatedRemovableFilterChip {
            id: authorChip
            objectName: "searchScopeAuthorChip"
            visible: width > 0.5
            visibleChip: chips.searchAuthor
            label: Tr.t("songbook.author")
            removeHandler: chips.removeAuthorHandler
        }
        AnimatedRemovableFilterChip {
            id: lyricsChip
            objectName: "searchScopeLyricsChip"
            visible: width > 0.5
            visibleChip: chips.searchLyrics
            label: Tr.t("songbook.lyrics")
            removeHandler: chips.removeLyricsHandler
        }
        SizeFadeVisibility {
            id: tagsLabel
            objectName: "searchScopeTagsLabel"
            vertical: false
            duration: 180
            visible: width > 0.5
            shown: entries.anyShown
            AppText {
                height: 22
                verticalAlignment: Text.AlignVCenter
                text: Tr.t("editor.tags")
                textStyle: chips.labelStyle
            }
        }
        Repeater {
            model: entries
            delegate: AnimatedRemovableFilterChip {
                required property string tag
                required property bool shown
                objectName: "searchScopeTagChip"
                visible: width > 0.5
                visibleChip: shown
                label: tag
                removeHandler: chips.removeTagHandler ? () => chips.removeTagHandler(tag) : null
            }
        }
    }
}
