import QtQuick
import QtQuick.Controls
import Melodeck.Localization
import Melodeck.Core
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Songs
import Melodeck.Songbooks

// One songbook on a page of its own: a collapsing cover header, the search band with the
// sort chips, the songs page by page, selection with bulk actions and the songbook's menu.
Rectangle {
    id: page
    objectName: "songbookScreen"

    property var songbookId: -1
    property var songbook

    readonly property alias songbookState: opened
    readonly property bool mobile: width <= 600
    readonly property real bandHeight: 114
    readonly property real headerHeight: Math.max(56, Math.min(320, 320 - (list.contentY + list.contentTopMargin)))
    readonly property var collapse: SongbookLayout.headerCollapse(headerHeight, 0)
    readonly property var shown: opened.shownSongbook

    color: AppTheme.pageBackground

    OpenedSongbookState {
        id: opened
        songbookId: page.songbookId
        songbook: page.songbook
        pageSize: 20
        compact: true
        onCloseRequested: page.close()
    }
    SongbookCopyHost { id: copyFlow; reviewWidth: 440 }
    readonly property alias copyHost: copyFlow
    SongbookScreenActions {
        id: actions
        songbookState: opened
        copyFlow: copyFlow
        caller: page
        filtersAsDialog: true
        modalSharePicker: true
    }

    function close() {
        if (page.StackView.view)
            page.StackView.view.pop()
    }

    // Nothing to show: the songbook is neither in the list nor was it handed over.
    Item {
        anchors.fill: parent
        visible: !opened.found
        AppIconButton {
            objectName: "songbookBack"
            x: 8; y: 8
            iconGlyph: Glyphs.caretLeft
            handler: () => page.close()
        }
        EmptyStateWidget {
            objectName: "songbookNotFound"
            anchors.fill: parent
            anchors.topMargin: 56
            iconGlyph: Glyphs.error
            title: Tr.t("api_errors.not_found")
            message: Tr.t("api_errors.refresh_and_try_again")
            actionLabel: Tr.t("common.retry")
            actionHandler: () => opened.retry()
        }
    }

    SongbookSongList {
        id: list
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        visible: opened.found
        contentTopMargin: 320 + page.bandHeight + 8
        // The phone's form reloads the songbook, its first page and its count on a pull.
        refreshAction: page.mobile ? () => new Promise(resolve => {
            const done = () => { opened.refreshFinished.disconnect(done); resolve(true) }
            opened.refreshFinished.connect(done)
            opened.refresh()
        }) : null
        songbook: opened
        pageColor: page.color
        skeletonRows: 7
        loadAhead: 500
        endSpace: 120
        emptyAction: () => opened.exploreSongs()
    }

    Item {
        id: header
        objectName: "songbookHeader"
        visible: opened.found
        width: page.width
        height: page.headerHeight
        clip: true
        Item {
            width: parent.width
            height: 320
            y: -page.collapse.coverShift
            SongbookGradientFill {
                anchors.fill: parent
                radius: 0
                visible: !ApiImages.hasImage(page.shown ? page.shown.coverImageUrl : "")
                coverColor: page.shown ? page.shown.coverColor : SongbookCovers.defaultColor
            }
            ApiImage {
                anchors.fill: parent
                visible: ApiImages.hasImage(url)
                url: page.shown ? page.shown.coverImageUrl : ""
            }
            SongbookCoverIcon {
                visible: !ApiImages.hasImage(page.shown ? page.shown.coverImageUrl : "")
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height * 0.3 - size / 2
                size: 200
                iconName: page.shown ? page.shown.coverIcon : undefined
                color: Qt.rgba(1, 1, 1, 0.08)
                opacity: page.collapse.heroOpacity
            }
        }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.3; color: "transparent" }
                GradientStop { position: 0.65; color: AppTheme.withOpacity(AppTheme.pageBackground, 0.5) }
                GradientStop { position: 1.0; color: AppTheme.pageBackground }
            }
        }
        Column {
            objectName: "songbookHero"
            x: 20
            width: parent.width - 40
            y: parent.height - height - 24 - page.collapse.heroShift
            opacity: page.collapse.heroOpacity
            spacing: 6
            AppText {
                visible: opened.organizationName !== ""
                text: opened.organizationName
                textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { weight: 800 })
                color: Qt.rgba(1, 1, 1, 0.75)
            }
            AppText {
                objectName: "songbookHeroTitle"
                width: parent.width
                text: page.shown ? page.shown.name : ""
                textStyle: AppTextStyles.with(AppTextStyles.displayMedium, { weight: 800 })
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Row {
                spacing: 6
                AppIcon { glyph: 0xE33C; size: 14; color: AppTheme.textSecondary }
                AppText {
                    objectName: "songbookHeroCount"
                    text: Tr.upper(opened.songCountLabel)
                    textStyle: AppTextStyles.labelSmall
                    color: AppTheme.textSecondary
                }
            }
        }
        Rectangle {
            objectName: "songbookCollapsedBar"
            width: parent.width
            height: 56
            color: AppTheme.pageBackground
            opacity: page.collapse.barOpacity
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.06) }
            AppText {
                x: 72
                width: parent.width - 72 - 120
                anchors.verticalCenter: parent.verticalCenter
                text: page.shown ? page.shown.name : ""
                textStyle: AppTextStyles.titleMedium
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        AppIconButton {
            objectName: "songbookBackButton"
            x: 8; y: 8
            iconGlyph: Glyphs.caretLeft
            handler: () => page.close()
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 8
            y: 8
            spacing: 4
            visible: opened.mayEdit || opened.mayCopy
            AppIconButton {
                objectName: "songbookSelectionToggle"
                visible: opened.mayEdit
                iconGlyph: opened.isSelectionMode ? Glyphs.close : 0xEADC
                active: opened.isSelectionMode
                handler: () => opened.toggleSelectionMode()
            }
            AppIconButton {
                id: moreButton
                objectName: "songbookMoreButton"
                iconGlyph: Glyphs.more
                handler: () => actions.showActionsMenu(moreButton)
            }
        }
    }

    Rectangle {
        id: band
        objectName: "songbookControlsBand"
        visible: opened.found
        y: page.headerHeight
        width: page.width
        height: page.bandHeight
        color: AppTheme.pageBackground
        Row {
            x: 16
            y: 10
            width: parent.width - 32
            spacing: 10
            AppSearchField {
                id: search
                objectName: "songbookSearchField"
                width: parent.width - 50
                hintText: Tr.t("songbook.search_hint")
                onEdited: text => opened.setSearchQuery(text)
                showClear: text.length > 0
                clearHandler: () => { text = ""; opened.setSearchQuery(""); search.input.forceActiveFocus() }
                showMinLengthBadge: true
                minLengthBadgeVisible: opened.showMinLengthHint
                minLengthRemaining: opened.minLengthRemaining
                Component.onCompleted: Qt.callLater(() => { if (search) text = opened.searchQuery })
            }
            AppIconButton {
                objectName: "songbookFilterButton"
                size: 40
                iconGlyph: 0xE266
                handler: () => actions.showFilterDialog()
            }
        }
        Row {
            x: 20
            y: 66
            spacing: 8
            AppFilterChip {
                objectName: "songbookSortChip"
                label: opened.sortLabel
                selected: true
                showSortDirection: true
                ascending: opened.sortAscending
                handler: () => actions.showFilterDialog()
            }
            AppFilterChip {
                objectName: "songbookAuthorChip"
                visible: opened.searchAuthor
                label: Tr.t("songbook.search_in_author")
                selected: true
                trailingIcon: Glyphs.close
                handler: () => opened.removeSearchScope(true, false)
            }
            AppFilterChip {
                objectName: "songbookLyricsChip"
                visible: opened.searchLyrics
                label: Tr.t("songbook.search_in_lyrics")
                selected: true
                trailingIcon: Glyphs.close
                handler: () => opened.removeSearchScope(false, true)
            }
        }
    }

    SelectionActionBar {
        objectName: "songbookSelectionBar"
        selectedCount: opened.selectedCount
        isSelectionMode: opened.mayEdit && opened.isSelectionMode
        showWhenEmpty: false
        addToSetlistHandler: () => actions.addToSetlist()
        addToSongbookHandler: () => actions.moveSelected()
        deleteHandler: () => actions.confirmRemove()
        deleteIcon: removeIcon
        bottomOffset: 32
    }
}
