import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Chat

// The targets' content as the board and the phone screen show it: the placeholder while a
// source loads, the error with its retry, nothing to show, or the sections (on the board in
// two columns from 900 px).
Item {
    id: root

    property ChatTargetsState targets
    property bool board: true
    property var openHandler: null

    implicitHeight: content.implicitHeight

    readonly property var sections: targets.sections
    function sectionOf(key) {
        for (const section of sections)
            if (section.key === key)
                return section
        return null
    }

    Column {
        id: content
        width: parent.width

        Row {
            objectName: "chatTargetsLoading"
            visible: root.targets.phase === "loading" && root.board
            width: parent.width
            height: 420
            spacing: 16
            ChatSkeletonPanel { width: (parent.width - 16) / 2; height: parent.height }
            ChatSkeletonPanel { width: (parent.width - 16) / 2; height: parent.height }
        }
        Column {
            objectName: "chatTargetsLoadingRows"
            visible: root.targets.phase === "loading" && !root.board
            x: 18
            width: parent.width - 36
            spacing: 10
            Repeater {
                model: 8
                delegate: ChatSkeletonPanel { width: parent.width; height: 62; radius: 16 }
            }
        }
        EmptyStateWidget {
            objectName: "chatTargetsError"
            visible: root.targets.phase === "error"
            width: parent.width
            height: Math.max(implicitHeight, 360)
            iconGlyph: ChatScreenGlyphs.chats
            title: Tr.t("chat.load_error")
            message: root.targets.errorMessage
            actionLabel: Tr.t("common.retry")
            actionHandler: () => root.targets.retry()
        }
        EmptyStateWidget {
            objectName: "chatTargetsEmpty"
            visible: root.targets.emptyKind !== ""
            width: parent.width
            height: Math.max(implicitHeight, root.board ? 360 : 420)
            iconGlyph: ChatScreenGlyphs.chats
            title: root.targets.emptyKind === "results" ? Tr.t("chat.no_new_chat_results_title")
                                                        : Tr.t("chat.no_new_chat_targets_title")
            message: root.targets.emptyKind === "results" ? Tr.t("chat.no_new_chat_results_desc")
                                                          : Tr.t("chat.no_new_chat_targets_desc")
        }

        // Two columns: the sets beside the organisations over the members.
        Row {
            objectName: "chatTargetsTwoColumns"
            visible: root.board && root.targets.phase === "data" && root.width >= 900
                     && root.sections.length > 0
            width: parent.width
            readonly property bool hasSets: root.sectionOf("sets") !== null
            readonly property bool hasOthers: root.sectionOf("orgs") !== null || root.sectionOf("members") !== null
            spacing: hasSets && hasOthers ? 16 : 0
            readonly property real unit: (width - spacing) / 11
            Loader {
                active: parent.hasSets && parent.visible
                width: parent.hasOthers ? parent.unit * 6 : parent.width
                sourceComponent: ChatTargetSection {
                    section: root.sectionOf("sets"); targets: root.targets; board: true
                    openHandler: root.openHandler
                }
            }
            Column {
                visible: parent.hasOthers
                width: parent.hasSets ? parent.unit * 5 : parent.width
                spacing: root.sectionOf("orgs") !== null && root.sectionOf("members") !== null ? 14 : 0
                Loader {
                    active: root.sectionOf("orgs") !== null && parent.visible
                    width: parent.width
                    sourceComponent: ChatTargetSection {
                        section: root.sectionOf("orgs"); targets: root.targets; board: true
                        openHandler: root.openHandler
                    }
                }
                Loader {
                    active: root.sectionOf("members") !== null && parent.visible
                    width: parent.width
                    sourceComponent: ChatTargetSection {
                        section: root.sectionOf("members"); targets: root.targets; board: true
                        openHandler: root.openHandler
                    }
                }
            }
        }
        // One column.
        Column {
            objectName: "chatTargetsOneColumn"
            visible: root.targets.phase === "data" && (!root.board || root.width < 900)
            x: root.board ? 0 : 18
            width: parent.width - 2 * x
            spacing: 14
            bottomPadding: 28
            Repeater {
                model: parent.visible ? root.sections : []
                delegate: ChatTargetSection {
                    required property var modelData
                    width: parent.width
                    section: modelData
                    targets: root.targets
                    board: root.board
                    openHandler: root.openHandler
                }
            }
        }
    }
}
