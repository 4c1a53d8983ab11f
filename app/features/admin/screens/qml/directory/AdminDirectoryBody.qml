import QtQuick
import QtQuick.Controls as C
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Shell
import Melodeck.Admin

// The directory's list: the search, sort and filter controls in a header that scrolls away
// and returns when scrolling up, the active filters as chips, the result count, the rows,
// then the error, the empty state or the footer with its load-more button.
Item {
    id: body
    objectName: "adminDirectoryBody"

    property AdminDirectoryScreenState directory
    property bool workspaceLayout: false
    // Pinned above the list by the dashboard (its tab strip on phones).
    property real pinnedHeight: 0
    // A scrollbar of its own, 20 px right of the rows (the dashboard's desktop sections).
    property bool desktopScrollbar: false
    // The page's own header on phones, first in the list.
    property Component headerSections: null
    readonly property bool phone: width <= 600
    readonly property bool organizations: directory.organizations
    readonly property string prefix: organizations ? "admin-organization-" : "admin-user-"
    readonly property real sideInset: workspaceLayout ? 0 : (phone ? 16 : 24)

    AppText { id: fontProbe; visible: false; text: "0"; font.pixelSize: 14 }
    readonly property real textScale: AdminFormat.textScale(fontProbe.font.pixelSize)

    DirectoryListLayout {
        id: rowLayout
        organizations: body.organizations
        sort: body.directory.sort
        width: list.width - 2 * body.sideInset
        fontPixelSize: fontProbe.font.pixelSize
    }

    function showMenu(filters, anchor) {
        const captured = directory.captureAdmin()
        if (captured === undefined)
            return
        if (Window.window && Window.window.activeFocusItem)
            body.forceActiveFocus()
        const sections = directory.menuSections(filters, body.phone).map(section => ({
            title: section.title, joinPrevious: section.joinPrevious,
            options: section.options.map(option => ({
                value: option.selection, icon: option.icon, label: option.label,
                labelFor: selection => directory.optionLabel(selection, option),
                isSelected: selection => directory.optionSelected(selection, option),
                valueFor: selection => directory.pressOption(selection, option),
                sortChip: option.kind === "order", ascending: option.value === "asc"
            }))
        }))
        const routeName = directory.menuRouteName(filters)
        const withVersion = filters && !body.organizations
        let answer
        if (body.phone) {
            answer = AppDialogs.showAppDialog(filtersDialog, {
                title: filters ? Tr.t("songbook.filters_title") : Tr.t("admin_dashboard.sort"),
                initialSelection: directory.menuSelection(), resetSelection: directory.menuReset(filters),
                sections: sections, showVersion: withVersion
            }, { routeName: routeName })
        } else {
            answer = AppMenus.showAppSelectionPopupMenu(anchor, directory.menuSelection(), sections, {
                resetValue: directory.menuReset(filters),
                width: Math.max(0, Math.min(520, body.Window.width - 16)),
                rootNavigator: true, routeName: routeName,
                sectionLayout: "horizontal", maxSectionColumns: 2,
                leading: withVersion ? versionField : undefined, leadingHeight: 120,
                isSelected: (value, selection) => false
            })
        }
        answer.then(selection => {
            if (body && selection !== undefined && selection !== null)
                directory.applyMenu(captured, filters, selection)
        })
    }

    Component { id: filtersDialog; DirectoryFiltersDialog { directory: body.directory } }
    Component {
        id: versionField
        DirectoryAppVersionField {
            value: entry.selected.appVersion
            onChanged: text => {
                const next = Object.assign({}, entry.selected)
                next.appVersion = text.trim()
                entry.setSelected(next)
            }
            onSubmitted: text => {
                const next = Object.assign({}, entry.selected)
                next.appVersion = text.trim()
                if (entry.closeHandler)
                    entry.closeHandler(next)
            }
        }
    }

    component MenuButton: Item {
        id: button
        property bool filters: false
        readonly property bool active: filters ? body.directory.hasFilters : body.directory.hasSort
        readonly property int glyph: filters ? 0xE266 : (body.directory.order === "asc" ? 0xE08E : 0xE03E)
        objectName: body.prefix + (filters ? "filters" : "sort")
        implicitWidth: body.phone ? 40 : desktopButton.implicitWidth
        implicitHeight: 40
        AppIconButton {
            visible: body.phone
            anchors.fill: parent
            iconGlyph: button.glyph
            active: button.active
            iconColor: button.active ? Accent.primary : undefined
            Accessible.role: Accessible.Button
            Accessible.name: button.filters ? Tr.t("notifications_workspace.filters") : Tr.t("admin_dashboard.sort")
            Accessible.selected: button.active
            handler: () => body.showMenu(button.filters, button)
        }
        WorkspaceHeaderFilterButton {
            id: desktopButton
            visible: !body.phone
            width: parent.width
            label: button.filters ? Tr.t("notifications_workspace.filters") : body.directory.sortLabel
            iconGlyph: button.glyph
            active: button.active
            expanded: true
            handler: () => body.showMenu(button.filters, button)
        }
    }

    // The list's top segments: the page header scrolling away, the room of the bar pinned
    // above the list (the dashboard draws it at `pinnedOffset`) and the room of the floating
    // controls, which are drawn over the list where the layout puts them.
    Component {
        id: topSegments
        Column {
            width: list.width
            Loader {
                id: pageHeader
                width: parent.width
                active: body.headerSections !== null
                sourceComponent: body.headerSections
                onHeightChanged: body.leadingExtent = height
                Component.onCompleted: body.leadingExtent = height
            }
            Item { width: 1; height: body.pinnedHeight }
            Item { width: 1; height: controlsBox.height }
        }
    }
    property real leadingExtent: 0
    // Where the bar pinned above the list paints, from the list's top.
    readonly property real pinnedOffset: list.y + floating.pinnedY
    DirectoryFloatingControls {
        id: floating
        contentY: list.contentY
        originY: list.originY
        leadingExtent: body.leadingExtent
        pinnedExtent: body.pinnedHeight
        headerExtent: controlsBox.height
        viewportExtent: list.height
    }

    Rectangle {
        id: controlsBox
        objectName: "adminDirectoryControls"
        parent: list
        y: floating.headerY
        width: list.width
        height: controlsColumn.height + 16
        color: AppTheme.pageBackground
        z: 2
        readonly property bool stacked: !body.phone && width - 2 * body.sideInset < 720 * body.textScale
        Column {
            id: controlsColumn
            x: body.sideInset
            y: 4
            width: parent.width - 2 * body.sideInset
            spacing: 12
            Row {
                width: parent.width
                spacing: 10
                visible: !controlsBox.stacked
                Loader {
                    width: parent.width - (body.phone ? 50 : 2 * 170 + 20)
                    sourceComponent: searchField
                }
                MenuButton { filters: true; width: body.phone ? 40 : 170 }
                MenuButton { visible: !body.phone; width: 170 }
            }
            Column {
                width: parent.width
                spacing: 10
                visible: controlsBox.stacked
                Loader { width: parent.width; active: controlsBox.stacked; sourceComponent: searchField }
                Row {
                    width: parent.width
                    spacing: 10
                    MenuButton { filters: true; width: (parent.width - 10) / 3 }
                    MenuButton { width: (parent.width - 10) * 2 / 3 }
                }
            }
            Item {
                width: parent.width
                height: Math.max(countRow.height, chips.height)
                Row {
                    id: countRow
                    visible: !body.phone
                    spacing: 6
                    anchors.verticalCenter: body.phone ? parent.verticalCenter : undefined
                    // Made anew for each admin, so another admin's total rolls from 0.
                    Loader {
                        id: counter
                        readonly property var adminKey: body.directory.adminId
                        onAdminKeyChanged: { active = false; active = true }
                        sourceComponent: AnimatedNumbers {
                            objectName: body.organizations ? "admin-organization-results" : "admin-user-results"
                            property var adminKey: counter.adminKey
                            value: body.directory.shownTotal
                            textStyle: AppTextStyles.bodySmall
                            color: AppTheme.textMuted
                            minDuration: 840
                            durationPerStep: 8
                            maxDuration: 1200
                            useGrouping: true
                            groupingSeparator: ","
                            speed: 2
                            mode: 2
                        }
                    }
                    AppText {
                        text: body.directory.resultsLabel
                        textStyle: AppTextStyles.bodySmall
                        color: AppTheme.textMuted
                    }
                }
                DirectoryChipBar {
                    id: chips
                    x: body.phone ? 0 : countRow.width + 12
                    width: parent.width - x + (body.phone ? body.sideInset : 0)
                    directory: body.directory
                    phone: body.phone
                    onSortPressed: anchor => body.showMenu(false, anchor)
                }
            }
        }
    }
    Component {
        id: searchField
        AppSearchField {
            objectName: "admin-directory-search"
            text: body.directory.searchText
            hintText: body.organizations ? Tr.t("admin_dashboard.search_organizations") : Tr.t("admin_dashboard.search_users")
            showClear: text !== ""
            clearHandler: () => body.directory.clearSearch()
            fillColor: "#171727"
            onEdited: text => body.directory.searchChanged(text)
        }
    }

    // The rows fade in whenever the list turns from its skeletons to its content and back.
    readonly property string contentKey: directory.initialLoading ? "loading" : "content"
    readonly property real contentOpacity: contentFade.value
    ClockAnimation {
        id: contentFade
        duration: Motion.ms(250)
        Component.onCompleted: { value = 0; forward() }
    }
    onContentKeyChanged: { contentFade.value = 0; contentFade.forward() }

    // A new query starts at the top, with its header in view.
    Connections {
        target: body.directory
        function onQueryChanged() { list.positionViewAtBeginning() }
    }

    AppPullToRefreshListView {
        id: list
        objectName: body.prefix + "list"
        anchors.fill: parent
        anchors.rightMargin: body.desktopScrollbar ? 20 : 0
        C.ScrollBar.vertical: C.ScrollBar {
            objectName: list.objectName + "-scrollbar"
            parent: body
            visible: body.desktopScrollbar
            policy: list.contentHeight > list.height ? C.ScrollBar.AlwaysOn : C.ScrollBar.AlwaysOff
            contentItem: AdminScrollHandle { pressed: parent.pressed }
            x: body.width - width
            y: list.y
            height: list.height
        }
        model: body.directory.model
        header: topSegments
        spacing: 10
        cacheBuffer: 400
        refreshAction: () => new Promise(resolve => {
            body.directory.refresh()
            resolve()
        })
        onContentYChanged: checkEnd()
        onContentHeightChanged: checkEnd()
        function checkEnd() {
            if (body.directory.initialLoading || count === 0)
                return
            const remaining = originY + contentHeight - (contentY + height)
            body.directory.scrolled(remaining)
        }
        delegate: Loader {
            id: rowLoader
            required property int index
            required property var model
            x: body.sideInset
            width: list.width - 2 * body.sideInset
            opacity: body.contentOpacity
            sourceComponent: body.organizations ? organizationRow : userRow
            Component {
                id: userRow
                DirectoryUserRow {
                    layout: rowLayout
                    sort: body.directory.sort
                    itemId: rowLoader.model.itemId
                    name: rowLoader.model.name
                    email: rowLoader.model.email
                    photo: rowLoader.model.photo
                    isAdmin: rowLoader.model.isAdmin
                    isDeleted: rowLoader.model.isDeleted
                    facts: rowLoader.model.facts
                    clients: rowLoader.model.clients
                    createdAt: rowLoader.model.createdAt
                    lastActive: rowLoader.model.lastActive
                    metrics: rowLoader.model.metrics
                    openHandler: () => body.directory.openUser(body, rowLoader.index, body.workspaceLayout)
                }
            }
            Component {
                id: organizationRow
                DirectoryOrganizationRow {
                    layout: rowLayout
                    sort: body.directory.sort
                    itemId: rowLoader.model.itemId
                    name: rowLoader.model.name
                    photo: rowLoader.model.photo
                    typeLabel: rowLoader.model.typeLabel
                    status: rowLoader.model.status
                    statusLabel: rowLoader.model.statusLabel
                    createdAt: rowLoader.model.createdAt
                    lastLiveAt: rowLoader.model.lastLiveAt
                    metrics: rowLoader.model.metrics
                    ownerText: rowLoader.model.ownerText
                    ownerHandler: () => body.directory.openOwner(body, rowLoader.index, body.workspaceLayout)
                }
            }
        }
        footer: Column {
            x: body.sideInset
            width: list.width - 2 * body.sideInset
            topPadding: 10
            bottomPadding: 40
            spacing: 16
            SkeletonAnimation {
                visible: body.directory.initialLoading
                opacity: body.contentOpacity
                width: parent.width
                height: visible ? skeletons.height : 0
                Column {
                    id: skeletons
                    width: parent.width
                    spacing: 10
                    Repeater {
                        model: 8
                        SkeletonBox {
                            width: skeletons.width
                            radius: 16
                            height: (body.organizations ? (rowLayout.wide ? 104 : rowLayout.medium ? 144 : 208)
                                                        : (rowLayout.wide ? 96 : rowLayout.medium ? 112 : 176))
                                    * rowLayout.textScale
                        }
                    }
                }
            }
            EmptyStateWidget {
                objectName: "adminDirectoryEmpty"
                visible: body.directory.empty
                opacity: body.contentOpacity
                width: parent.width
                height: visible ? Math.max(implicitHeight, list.height - (list.headerItem ? list.headerItem.height : 0) - 60) : 0
                iconGlyph: body.organizations ? 0xE102 : 0xE68E
                title: Tr.t("admin_dashboard.no_results")
                message: Tr.t("admin_dashboard.try_filters")
            }
            AdminLoadError {
                visible: body.directory.hasError
                width: parent.width
                message: body.directory.errorMessage
                onRetry: () => body.directory.retry()
            }
            Column {
                visible: !body.directory.initialLoading && !body.directory.hasError && body.directory.loadedCount > 0
                width: parent.width
                spacing: 12
                AppText {
                    objectName: "adminDirectoryFooter"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: body.directory.footerText
                    textStyle: AppTextStyles.bodySmall
                    color: AppTheme.textMuted
                }
                AppButton {
                    objectName: "adminDirectoryLoadMore"
                    visible: body.directory.hasMore
                    anchors.horizontalCenter: parent.horizontalCenter
                    label: Tr.t("admin_dashboard.load_more")
                    isLoading: body.directory.loadingMore
                    handler: () => body.directory.loadMore()
                }
            }
        }
    }
}
