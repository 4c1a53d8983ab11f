import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// The unused accounts: a search and a minimum age narrow the list, accounts are selected one
// by one or in bulk, and the header deletes the selected ones or all that match, after a dry
// run the admin confirms.
AdminPageFrame {
    id: screen
    objectName: "adminUnusedAccountsScreen"

    title: Tr.t("admin_unused.title")
    trailing: headerActions

    AdminUnusedAccountsScreenState {
        id: accounts
        workspaceLayout: screen.workspaceLayout
        onConfirmationNeeded: {
            AppDialogs.showAppDialog(purgeDialog, {}, { routeName: "admin/dialog/unused-purge" })
                .then(answer => accounts.answerConfirmation(answer))
        }
    }
    Component { id: purgeDialog; UnusedPurgeDialog { unused: accounts } }

    Component {
        id: headerActions
        Row {
            spacing: 8
            // Select-loaded outside selection mode, cancel and delete-selected in it: on a mode
            // change the groups cross-fade and slide sideways while the room between them
            // turns to the new group's width, on the registry's clock; the group on its way out
            // takes no input.
            Item {
                id: selectionActions
                objectName: "adminUnusedSelectionActions"
                readonly property bool selecting: accounts.selecting
                readonly property real progress: modeSwitch.value
                readonly property real targetWidth: selecting ? selectionGroup.implicitWidth : idleGroup.implicitWidth
                property real fromWidth: targetWidth
                readonly property real resizeProgress: NumberMetrics.easeInOutCubic(resize.value)
                width: fromWidth + (targetWidth - fromWidth) * resizeProgress
                height: Math.max(idleGroup.implicitHeight, selectionGroup.implicitHeight)
                clip: true
                onSelectingChanged: {
                    fromWidth = width
                    resize.value = 0
                    resize.forward()
                    if (selecting)
                        modeSwitch.forward()
                    else
                        modeSwitch.reverse()
                }
                Component.onCompleted: modeSwitch.value = selecting ? 1 : 0
                ClockAnimation { id: modeSwitch; duration: Motion.ms(180) }
                ClockAnimation { id: resize; duration: Motion.ms(220); value: 1 }

                Row {
                    id: idleGroup
                    objectName: "adminUnusedIdleActions"
                    readonly property real shown: 1 - selectionActions.progress
                    x: (selectionActions.width - implicitWidth) / 2 + 12 * (1 - shown)
                    anchors.verticalCenter: parent.verticalCenter
                    opacity: shown
                    visible: shown > 0
                    enabled: !selectionActions.selecting
                    AppTextButton {
                        objectName: "adminUnusedSelectLoaded"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: screen.workspaceLayout
                        label: Tr.t("admin_unused.select_loaded")
                        iconGlyph: 0xE186
                        handler: idleGroup.enabled && accounts.canSelectLoaded ? () => accounts.selectLoaded() : null
                    }
                    AppIconButton {
                        objectName: "adminUnusedSelectLoadedIcon"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !screen.workspaceLayout
                        iconGlyph: 0xE186
                        Accessible.role: Accessible.Button
                        Accessible.name: Tr.t("admin_unused.select_loaded")
                        handler: idleGroup.enabled && accounts.canSelectLoaded ? () => accounts.selectLoaded() : null
                    }
                }
                Row {
                    id: selectionGroup
                    objectName: "adminUnusedSelectionGroup"
                    readonly property real shown: selectionActions.progress
                    x: (selectionActions.width - implicitWidth) / 2 + 12 * (1 - shown)
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    opacity: shown
                    visible: shown > 0
                    enabled: selectionActions.selecting
                    AppTextButton {
                        objectName: "adminUnusedCancelSelection"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: screen.workspaceLayout
                        label: Tr.t("common.cancel")
                        iconGlyph: 0xE4F6
                        handler: selectionGroup.enabled && !accounts.busy ? () => accounts.clearSelection() : null
                    }
                    AppIconButton {
                        objectName: "adminUnusedCancelSelectionIcon"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !screen.workspaceLayout
                        iconGlyph: 0xE4F6
                        Accessible.role: Accessible.Button
                        Accessible.name: Tr.t("common.cancel")
                        handler: selectionGroup.enabled && !accounts.busy ? () => accounts.clearSelection() : null
                    }
                    AppButton {
                        objectName: "adminUnusedDeleteSelected"
                        anchors.verticalCenter: parent.verticalCenter
                        label: accounts.deleteCountLabel
                        isDestructive: true
                        buttonHeight: screen.workspaceLayout ? 40 : 34
                        handler: selectionGroup.enabled && accounts.canDeleteSelected ? () => accounts.purge(true) : null
                    }
                }
            }
            AppIconButton {
                objectName: "adminUnusedDeleteAllIcon"
                visible: !screen.workspaceLayout
                iconGlyph: 0xE4A6
                iconColor: AppTheme.error
                borderColor: AppTheme.withOpacity(AppTheme.error, 0.5)
                Accessible.role: Accessible.Button
                Accessible.name: Tr.t("admin_unused.delete_all")
                handler: accounts.canAct ? () => accounts.purge(false) : null
            }
            AppButton {
                objectName: "adminUnusedDeleteAll"
                visible: screen.workspaceLayout
                label: Tr.t("admin_unused.delete_all")
                iconGlyph: 0xE4A6
                isDestructive: true
                buttonHeight: 40
                handler: accounts.canAct ? () => accounts.purge(false) : null
            }
        }
    }

    body: Component {
        Item {
            id: page
            readonly property real sideInset: screen.workspaceLayout ? 0 : 24
            readonly property Component headerSections:
                parent && parent.headerSections !== undefined ? parent.headerSections : null
            Connections {
                target: accounts
                function onQueryApplied() { list.positionViewAtBeginning() }
            }
            AppPullToRefreshListView {
                id: list
                objectName: "adminUnusedList"
                anchors.fill: parent
                spacing: 4
                // Pulling reloads from the first page, but not while a purge runs.
                refreshAction: accounts.busy ? null : () => new Promise(resolve => {
                    accounts.refresh()
                    resolve()
                })
                model: accounts.accounts
                function checkEnd() {
                    const remaining = originY + contentHeight - (contentY + height)
                    accounts.loadNextPageIfNeeded(remaining, screen.workspaceLayout ? 700 : 500)
                }
                onContentYChanged: checkEnd()
                onContentHeightChanged: Qt.callLater(checkEnd)
                onCountChanged: Qt.callLater(checkEnd)
                header: Column {
                    width: list.width
                    Loader {
                        width: parent.width
                        active: page.headerSections !== null
                        sourceComponent: page.headerSections
                    }
                    Column {
                    x: page.sideInset
                    width: list.width - 2 * page.sideInset
                    spacing: 14
                    bottomPadding: 14
                    AdminNote { width: parent.width; text: Tr.t("admin_unused.note") }
                    AppSearchField {
                        objectName: "adminUnusedSearch"
                        width: parent.width
                        enabled: !accounts.busy
                        text: accounts.searchText
                        hintText: Tr.t("admin_unused.search")
                        showClear: text !== ""
                        clearHandler: () => accounts.clearSearch()
                        onEdited: text => accounts.searchChanged(text)
                        onSubmitted: accounts.submitSearch()
                    }
                    Column {
                        width: parent.width
                        spacing: 8
                        AppText {
                            text: Tr.t("admin_unused.min_age")
                            textStyle: AppTextStyles.labelMedium
                            color: AppTheme.textSecondary
                        }
                        AppSlidingSegmentedControl {
                            objectName: "adminUnusedMinAge"
                            width: Math.min(parent.width, 360)
                            enabled: !accounts.busy
                            items: accounts.ageChoices
                            selectedValue: accounts.minAgeDays
                            onChanged: value => accounts.chooseMinAge(value)
                        }
                    }
                    Rectangle {
                        visible: accounts.busy
                        width: parent.width
                        height: 3
                        radius: 2
                        color: AppTheme.withOpacity(Accent.primary, 0.25)
                        Rectangle {
                            id: sweep
                            width: parent.width / 3
                            height: parent.height
                            radius: 2
                            color: Accent.primary
                            NumberAnimation on x {
                                running: accounts.busy
                                loops: Animation.Infinite
                                from: 0
                                to: sweep.parent.width - sweep.width
                                duration: 900
                            }
                        }
                    }
                    Column {
                        objectName: "adminUnusedOutcome"
                        visible: accounts.resultMessage !== ""
                        width: parent.width
                        spacing: 8
                        AppText {
                            objectName: "adminUnusedResult"
                            width: parent.width
                            text: accounts.resultMessage
                            wrapMode: Text.Wrap
                            textStyle: AppTextStyles.bodyMedium
                        }
                        SkippedAccounts {
                            width: parent.width
                            lines: accounts.skipped
                            title: accounts.skippedTitle
                        }
                        AdminNote {
                            visible: accounts.pendingRemaining !== ""
                            width: parent.width
                            text: accounts.pendingRemaining
                        }
                        AppTextButton {
                            objectName: "adminUnusedContinue"
                            visible: accounts.pendingRemaining !== ""
                            label: Tr.t("admin_unused.continue")
                            handler: !accounts.busy ? () => accounts.purge(false) : null
                        }
                    }
                    }
                }
                delegate: UnusedAccountRow {
                    required property var modelData
                    x: page.sideInset
                    width: list.width - 2 * page.sideInset
                    account: modelData
                    selected: accounts.selectedCount >= 0 && accounts.isSelected(modelData.id)
                    tappable: accounts.canAct && accounts.rowTappable(modelData.id)
                    onClicked: accounts.toggle(modelData.id)
                }
                footer: Column {
                    x: page.sideInset
                    width: list.width - 2 * page.sideInset
                    topPadding: 8
                    bottomPadding: 40
                    spacing: 12
                    SkeletonAnimation {
                        visible: accounts.initialLoading
                        width: parent.width
                        height: visible ? skeletons.height : 0
                        Column {
                            id: skeletons
                            width: parent.width
                            spacing: 8
                            Repeater {
                                model: 5
                                SkeletonBox { width: skeletons.width; height: 100; radius: 14 }
                            }
                        }
                    }
                    Item {
                        visible: accounts.empty
                        width: parent.width
                        height: visible ? emptyState.implicitHeight + Math.min(80, list.height * 0.12) : 0
                        EmptyStateWidget {
                            id: emptyState
                            objectName: "adminUnusedEmpty"
                            y: Math.min(80, list.height * 0.12)
                            width: parent.width
                            iconGlyph: 0xE4D6
                            title: Tr.t("admin_unused.none")
                        }
                    }
                    Column {
                        visible: accounts.hasError
                        width: parent.width
                        spacing: 12
                        AppErrorState { width: parent.width; message: accounts.errorMessage }
                        AppButton {
                            objectName: "adminUnusedRetry"
                            anchors.horizontalCenter: parent.horizontalCenter
                            label: Tr.t("common.retry")
                            handler: accounts.canRetry ? () => accounts.retry() : null
                        }
                    }
                    AppWaveformLoader {
                        visible: accounts.loadingMore
                        anchors.horizontalCenter: parent.horizontalCenter
                    }
                }
            }
        }
    }
}
