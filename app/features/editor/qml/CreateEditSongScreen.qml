import QtQuick
import QtQuick.Controls as C
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Library
import Melodeck.Editor

// The song editor page: a new song or an existing one, in the compact, two-column or
// wide layout by width. It closes with `finished(saved)`.
FocusScope {
    id: screen
    objectName: "createEditSongScreen"

    // The opener's request (absent ids are null).
    property var song
    property var songbookId
    property var organizationId
    // Forces the wide layout (the workspace pane).
    property bool workspaceLayout: false

    signal finished(bool saved)

    readonly property alias editorState: songState
    readonly property bool wideLayout: EditorMetrics.usesWideLayout(workspaceLayout,
                                                                    Window.width > 0 ? Window.width : width)
    readonly property string layout: EditorMetrics.layoutFor(wideLayout, body.width)
    property real expansion: songState.metadataExpanded ? 1 : 0
    Behavior on expansion { NumberAnimation { duration: Motion.ms(280); easing.type: Easing.InOutCubic } }

    focus: true

    CreateEditSongMobileScreenState {
        id: songState
        song: screen.song
        songbookId: screen.songbookId
        organizationId: screen.organizationId
        onCloseRequested: saved => screen.close(saved)
        onDiscardRequested: AppDialogs.showAppDialog(discardDialog, {
                title: Tr.t("editor.discard_title"),
                message: Tr.t("editor.discard_desc"),
                confirmLabel: Tr.t("editor.discard_button"),
                destructive: true
            }).then(ok => { if (ok === true) songState.discardAndClose() })
        onDropFocusRequested: screen.forceActiveFocus()
    }

    SongConflictReview {
        id: conflicts
        caller: screen
        Component.onCompleted: songState.setConflictReviewer(conflicts)
    }

    Component {
        id: discardDialog
        ConfirmationDialog {}
    }

    function close(saved) {
        screen.finished(saved)
        const navigator = NavigatorKey.navigator
        if (navigator && navigator.currentItem === screen && navigator.depth > 1)
            navigator.pop()
    }

    // Toasts drop in below the editor's own top bar while it is shown.
    readonly property Item topBar: appBar.visible ? appBar : null
    onTopBarChanged: {
        NavigatorKey.lowerTopChrome(appBar)
        if (topBar)
            NavigatorKey.raiseTopChrome(topBar)
    }
    Component.onCompleted: if (topBar) NavigatorKey.raiseTopChrome(topBar)
    Component.onDestruction: NavigatorKey.lowerTopChrome(appBar)

    Keys.onEscapePressed: songState.closeEditor()
    Keys.onBackPressed: songState.closeEditor()

    Rectangle {
        anchors.fill: parent
        color: AppTheme.pageBackground
    }

    Item {
        anchors.fill: parent
        enabled: !songState.isSaving

        EditorCompactAppBar {
            id: appBar
            width: parent.width
            visible: !screen.wideLayout || songState.catalogStatus !== "ready"
            height: visible ? implicitHeight : 0
            editorState: songState
        }

        CatalogGate {
            anchors.top: appBar.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            visible: songState.catalogStatus !== "ready"
            editorState: songState
        }

        Item {
            id: body
            anchors.top: appBar.bottom
            anchors.bottom: toolbar.top
            width: parent.width
            visible: songState.catalogStatus === "ready"

            Loader {
                anchors.fill: parent
                active: body.visible
                sourceComponent: screen.layout === "compact" ? compactLayout : paneLayout
            }
        }

        ChordToolbarShell {
            id: toolbar
            anchors.bottom: parent.bottom
            width: parent.width
            visible: songState.catalogStatus === "ready"
            editorState: songState
            wideLayout: screen.wideLayout && screen.layout !== "compact"
            expansion: screen.expansion
        }
    }

    Component {
        id: compactLayout
        Flickable {
            id: scroll
            objectName: "songEditorContent"
            contentHeight: content.height + (screen.wideLayout ? 20 : 16) + 100
            clip: true
            C.ScrollBar.vertical: C.ScrollBar {}
            Column {
                id: content
                x: Math.max(20, (scroll.width - width) / 2)
                y: screen.wideLayout ? 20 : 16
                width: Math.min(scroll.width - 40, 1320)
                spacing: 0
                EditorFocusedHeader {
                    visible: screen.wideLayout
                    width: parent.width
                    editorState: songState
                }
                Item { width: 1; height: screen.wideLayout ? 20 : 0 }
                Item {
                    objectName: "mobileSongMetadataReveal"
                    width: parent.width
                    height: details.implicitHeight * revealed
                    clip: true
                    enabled: songState.metadataExpanded
                    property real revealed: songState.metadataExpanded ? 1 : 0
                    Behavior on revealed { NumberAnimation { duration: Motion.ms(280); easing.type: Easing.InOutCubic } }
                    opacity: songState.metadataExpanded ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: Motion.ms(180); easing.type: Easing.OutQuad } }
                    Column {
                        id: details
                        width: parent.width
                        anchors.bottom: parent.bottom
                        bottomPadding: 24
                        SongDetailsPanel {
                            width: parent.width
                            editorState: songState
                        }
                    }
                }
                LyricsEditorSection {
                    width: parent.width
                    editorState: songState
                }
            }
        }
    }

    Component {
        id: paneLayout
        Item {
            id: shell
            readonly property bool veryWide: screen.layout === "wide"
            readonly property real inner: Math.min(width - 40, 1320)
            Column {
                x: Math.max(20, (shell.width - width) / 2)
                y: 20
                width: shell.inner
                height: shell.height - 20
                spacing: 20
                EditorFocusedHeader {
                    id: focused
                    visible: screen.wideLayout
                    width: parent.width
                    editorState: songState
                }
                CollapsibleDetailsLayout {
                    width: parent.width
                    height: parent.height - (focused.visible ? focused.height + 20 : 0)
                    editorState: songState
                    paneWidth: EditorMetrics.paneWidth(shell.veryWide, shell.inner)
                    gap: shell.veryWide ? 18 : 24
                    // The title stays in the row of the pane's toggle and the fields scroll
                    // below it, so that no field passes under the toggle.
                    pane: Item {
                        Item {
                            id: paneHeader
                            width: parent.width
                            height: 40
                            SectionTitle {
                                anchors.verticalCenter: parent.verticalCenter
                                label: Tr.t("editor.song_details")
                            }
                        }
                        Flickable {
                            objectName: "detailsPaneScroll"
                            y: paneHeader.height + 12
                            width: parent.width
                            height: parent.height - y
                            contentHeight: paneDetails.height + 18
                            clip: true
                            C.ScrollBar.vertical: C.ScrollBar {}
                            SongDetailsPanel {
                                id: paneDetails
                                width: parent.width
                                editorState: songState
                                showsTitle: false
                            }
                        }
                    }
                    content: shell.veryWide ? lyricsAndPreview : lyricsPane
                }
            }
            Component {
                id: lyricsPane
                ScrollableLyricsPane { editorState: songState }
            }
            Component {
                id: lyricsAndPreview
                Item {
                    readonly property real lyricsWidth: (width - 18) * 6 / 11
                    ScrollableLyricsPane {
                        width: parent.lyricsWidth
                        height: parent.height
                        editorState: songState
                    }
                    Flickable {
                        x: parent.lyricsWidth + 18
                        width: parent.width - x
                        height: parent.height
                        contentHeight: preview.height + 18
                        clip: true
                        LivePreviewCard {
                            id: preview
                            width: parent.width
                            editorState: songState
                        }
                    }
                }
            }
        }
    }
}
