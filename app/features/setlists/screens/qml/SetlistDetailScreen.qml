import QtQuick
import QtQuick.Controls
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Songs
import Melodeck.Setlists

// One set list on a phone: its overview, participants and songs, and every action on it.
// Disabled edit controls stay visible, dimmed, and say why when tapped.
AppScreenWrapper {
    id: screen
    objectName: "setlistDetailScreen"

    property var setlistId: -1
    property var setlist
    // Set where the page is not a page of its own stack (the large board's detail page).
    property var closeHandler: null

    readonly property alias detail: detail

    title: detail.title
    subtitle: detail.subtitle
    backHandler: () => screen.close()
    refreshAction: detail.view === "detail" ? () => new Promise(resolve => {
        const done = () => { detail.refreshFinished.disconnect(done); resolve(true) }
        detail.refreshFinished.connect(done)
        detail.refresh()
    }) : null
    actions: detail.view === "detail" ? detailActions : null
    header: detail.view === "detail" ? overviewHeader : null
    bottomBar: detail.view === "detail" && detail.liveAvailable && !detail.isSelectionMode ? liveBar : null

    function close() {
        if (screen.closeHandler) {
            screen.closeHandler()
            return
        }
        if (screen.StackView.view && screen.StackView.view.depth > 1)
            screen.StackView.view.pop()
    }

    SetlistDetailScreenState {
        id: detail
        setlistId: screen.setlistId
        initialSummary: screen.setlist
        onCloseRequested: screen.close()
    }
    ActiveSetlistDetailScope {
        setlistId: screen.setlistId
        isActive: screen.StackView.view ? screen.StackView.status === StackView.Active : true
    }
    SetlistSongRowsModel {
        id: rows
        setlistId: screen.setlistId
        songs: detail.songs
        reorderable: detail.canEdit
        selectionMode: detail.isSelectionMode
        selectedIds: detail.selectedIds
        duration: 200
        onReorderRequested: (from, to) => detail.reorderSongs(from, to)
    }
    Component { id: confirmation; ConfirmationDialog {} }

    function confirmDelete() {
        const ask = detail.deleteConfirmation()
        AppDialogs.showAppDialog(confirmation, {
            title: ask.title, message: ask.message, confirmLabel: ask.confirmLabel, destructive: true
        }).then(confirmed => { if (confirmed === true && screen) detail.deleteSetlist() })
    }
    function confirmRemoveSongs() {
        const ask = detail.removeSongsConfirmation()
        if (ask.count === 0)
            return
        AppDialogs.showAppDialog(confirmation, {
            title: ask.title, message: ask.message, confirmLabel: ask.confirmLabel, destructive: true
        }).then(confirmed => { if (confirmed === true && screen) detail.removeSelectedSongs() })
    }
    function confirmRemoveParticipant(userId) {
        const ask = detail.removeParticipantConfirmation(userId)
        AppDialogs.showAppDialog(confirmation, {
            title: ask.title, message: ask.message, confirmLabel: ask.confirmLabel, destructive: true
        }).then(confirmed => { if (confirmed === true && screen) detail.removeParticipant(userId) })
    }
    function edit() {
        if (!detail.canEdit) {
            detail.showRestriction()
            return
        }
        AppDialogs.showAppDialog("qrc:/Melodeck/Setlists/CreateEditSetlistDialog.qml", { setlist: detail.detail })
            .then(saved => { if (screen) detail.editFinished(saved === true) })
    }
    function showAddSongs() {
        if (!detail.canEdit) {
            detail.showRestriction()
            return
        }
        AppDialogs.showAppDialog("qrc:/Melodeck/Setlists/AddSongsToSetlistDialog.qml", detail.addSongsArguments())
            .then(added => { if (added === true && screen) detail.songsAdded() })
    }
    function editParticipants() {
        const args = detail.participantDialogArguments()
        args.saveHandler = ids => new Promise(resolve => {
            const done = ok => { detail.participantsSaved.disconnect(done); resolve(ok) }
            detail.participantsSaved.connect(done)
            detail.saveParticipants(ids)
        })
        AppDialogs.showAppDialog("qrc:/Melodeck/Setlists/AddParticipantDialog.qml", args)
    }
    function showOverflow(anchor) {
        const items = detail.overflowItems().map(item => Object.assign(item, {
            disabledTapHandler: () => detail.overflowBlocked(item.value)
        }))
        AppMenus.showAppActionPopupMenu(anchor, items, { feedbackColor: Accent.secondary }).then(value => {
            if (!screen || value === undefined)
                return
            if (value === "edit" && detail.canEdit)
                screen.edit()
            else if (value === "share")
                detail.share()
            else if (value === "history")
                screen.StackView.view.push(detail.liveAuditScreen, { setlistId: screen.setlistId, title: detail.title })
            else if (value === "delete" && detail.canEdit)
                screen.confirmDelete()
        })
    }

    Component {
        id: detailActions
        Row {
            spacing: 6
            AppIconButton {
                objectName: "setlistOverviewToggle"
                iconGlyph: Glyphs.caretDown
                rotation: detail.isOverviewExpanded ? 180 : 0
                Behavior on rotation { NumberAnimation { duration: Motion.ms(180); easing.type: Easing.OutCubic } }
                handler: () => detail.toggleOverview()
            }
            AppIconButton {
                id: overflowButton
                objectName: "setlistOverflow"
                iconGlyph: 0xE208
                handler: () => screen.showOverflow(overflowButton)
            }
        }
    }
    Component {
        id: overviewHeader
        SetlistOverviewHeader { state: detail }
    }
    Component {
        id: liveBar
        Item {
            implicitHeight: 76
            AppButton {
                objectName: "setlistLiveBar"
                anchors.fill: parent
                anchors.margins: 14
                label: Tr.t(detail.isLive ? "sets.join_live" : "sets.prepare_live")
                iconGlyph: 0xE0F2
                isFullWidth: true
                enabled: detail.canPrepareLive || detail.canJoinLive
                handler: () => detail.openLive()
            }
        }
    }

    // Loading: the summary's title over six placeholder rows; the error view retries.
    Item {
        width: screen.width
        height: detail.view === "detail" ? sections.implicitHeight + 120 : screen.height - 120
        EmptyStateWidget {
            objectName: "setlistDetailError"
            anchors.fill: parent
            visible: detail.view === "error" || detail.songsState === "error"
            iconGlyph: 0xE4E2
            title: Tr.t("sets.load_error")
            message: detail.errorMessage
            actionLabel: Tr.t("common.retry")
            actionHandler: () => detail.retry()
        }
        Column {
            id: sections
            x: 20
            width: parent.width - 40
            spacing: 18
            visible: detail.view !== "error" && detail.songsState !== "error"

            // Folds away with the overview's details.
            SetOverviewReveal {
                objectName: "setlistParticipantsReveal"
                width: parent.width
                visible: detail.view === "detail" && detail.isOrganizationSet && heightFactor > 0
                shown: detail.isOverviewExpanded
                SetlistParticipantsSection {
                    width: parent.width
                    state: detail
                    removeHandler: userId => screen.confirmRemoveParticipant(userId)
                    addHandler: () => screen.editParticipants()
                }
            }
            Item {
                width: parent.width
                height: 40
                SectionTitle { anchors.verticalCenter: parent.verticalCenter; label: Tr.t("sets.songs") }
                Row {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    WorkspacePillButton {
                        objectName: "setlistSelectPill"
                        label: Tr.t(detail.isSelectionMode ? "common.cancel" : "common.select")
                        iconGlyph: detail.isSelectionMode ? Glyphs.close : 0xEADC
                        opacity: detail.canSelect ? 1 : 0.45
                        Behavior on opacity { NumberAnimation { duration: Motion.ms(180) } }
                        handler: detail.view === "detail" ? () => detail.toggleSelectionMode() : null
                    }
                    WorkspacePillButton {
                        objectName: "setlistAddSongsPill"
                        label: Tr.t("common.add")
                        iconGlyph: 0xE3D4
                        opacity: detail.canEdit ? 1 : 0.45
                        Behavior on opacity { NumberAnimation { duration: Motion.ms(180) } }
                        handler: detail.view === "detail" ? () => screen.showAddSongs() : null
                    }
                }
            }
            SkeletonAnimation {
                objectName: "setlistSongsSkeleton"
                width: parent.width
                height: 6 * 72
                visible: detail.songsState === "loading"
                Column {
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: 6
                        SkeletonBox { width: parent.width; height: 64; radius: 14 }
                    }
                }
            }
            AnimatedSetlistSongList {
                objectName: "setlistSongs"
                width: parent.width
                visible: detail.songsState === "value"
                rows: rows
                tapHandler: (entry, index) => detail.tapSong(index)
                longPressHandler: (entry, index) => detail.longPressSong(index)
                emptyPlaceholder: Component {
                    EmptyStateWidget {
                        objectName: "setlistSongsEmpty"
                        width: parent ? parent.width : 0
                        height: 260
                        iconGlyph: 0xE340
                        title: Tr.t(detail.libraryHasSongs ? "sets.empty_songs" : "songs.no_songs_yet")
                        message: Tr.t(detail.libraryHasSongs ? "sets.empty_songs_desc" : "songs.start_adding")
                    }
                }
            }
        }
    }

    SelectionActionBar {
        objectName: "setlistSongsSelectionBar"
        parent: screen
        selectedCount: detail.selectedCount
        isSelectionMode: detail.isSelectionMode && detail.canEdit
        showWhenEmpty: false
        deleteLabel: Tr.t("common.remove")
        deleteHandler: () => screen.confirmRemoveSongs()
        bottomOffset: 12
    }
}
