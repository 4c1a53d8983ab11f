import QtQuick
import Melodeck.Theme
import Melodeck.Localization
import Melodeck.Components

// The second gallery page: dialogs, menus, toasts, pickers, checklists, animations and
// panels, each drawn in place as its route would show it.
Rectangle {
    id: gallery

    width: 1240
    height: page.implicitHeight + 48
    color: AppTheme.pageBackground

    component Section: Column {
        property string title
        width: page.width
        spacing: 14
        SectionTitle { label: parent.title }
    }
    // A dialog drawn in place: its route's area, without the barrier.
    component DialogStage: Item {
        width: 460
        height: 360
    }
    component ToastSample: QtObject {
        property int kind: 0
        property string message
        property color accent: "#FF5555"
        property int icon: Glyphs.error
        property string actionLabel
        property bool hasAction: false
        property bool tappable: false
        property bool dismissing: false
        signal stateChanged()
    }

    Column {
        id: page
        x: 24
        y: 24
        width: parent.width - 48
        spacing: 28

        ScreenHeader {
            width: parent.width
            title: Tr.t("gallery.overlays_title")
        }

        Section {
            title: Tr.t("gallery.dialogs")
            Flow {
                width: parent.width
                spacing: 16
                DialogStage {
                    ConfirmationDialog {
                        title: Tr.t("gallery.delete_song_title")
                        message: Tr.t("gallery.delete_song_message")
                        confirmLabel: Tr.t("common.delete")
                        destructive: true
                    }
                }
                DialogStage {
                    DeleteOptionsDialog {
                        title: Tr.t("gallery.delete_set_title")
                        message: Tr.t("gallery.delete_set_message")
                        optionLabel: Tr.t("gallery.delete_set_option")
                        confirmLabel: Tr.t("common.delete")
                        ticked: true
                    }
                }
                DialogStage {
                    height: 200
                    PremiumLoadingDialog {
                        controller: QtObject { property string label: Tr.t("songs.loading_almost_there") }
                    }
                }
            }
            Row {
                spacing: 16
                Column {
                    width: 440
                    spacing: 0
                    AppDialogChoiceTile {
                        iconGlyph: Icons.search
                        title: Tr.t("gallery.choice_title")
                        description: Tr.t("gallery.choice_description")
                        tapHandler: () => {}
                    }
                    AppDialogChoiceTile {
                        iconGlyph: Icons.refresh
                        title: Tr.t("gallery.choice_title")
                        description: Tr.t("gallery.choice_description")
                        tileEnabled: false
                    }
                }
                ImagePickerDialogContent {
                    width: 360
                    preview: Component { UserAvatar { radius: 40; firstName: "Ana"; themeValue: "oceanBlue" } }
                    galleryLabel: Tr.t("gallery.from_gallery")
                    cameraLabel: Tr.t("gallery.take_photo")
                    removeLabel: Tr.t("gallery.remove_photo")
                    galleryHandler: () => {}
                    removeHandler: () => {}
                }
                Row {
                    spacing: 10
                    DialogSelectionCheckbox { selected: true }
                    DialogSelectionCheckbox { selected: false }
                    AppSelectionCheckbox { selected: true }
                    AppSelectionCheckbox { selected: true; muted: true }
                    AppSelectionCheckbox { selected: false }
                }
            }
        }

        Section {
            title: Tr.t("gallery.checklists")
            Row {
                spacing: 16
                DialogStage {
                    height: 330
                    PremiumChecklistDialog {
                        title: Tr.t("gallery.choose_key")
                        maxWidth: 400
                        options: [{ value: "C", title: "C", subtitle: Tr.t("gallery.key"), selected: true },
                                  { value: "D", title: "D" },
                                  { value: "E", title: "E", enabled: false }]
                    }
                }
                Column {
                    spacing: 8
                    width: 700
                    SongPickerActiveFilterChips {
                        width: parent.width
                        sortLabel: "A–Z"
                        sortAscending: true
                        searchInAuthor: true
                        searchInLyrics: true
                        tags: ["  worship", "Advent", "WORSHIP", ""]
                    }
                    AnimatedItemList {
                        width: parent.width
                        height: 150
                        rowSpacing: 8
                        items: [{ id: 1, title: "Amazing Grace" }, { id: 2, title: "Be Thou My Vision" },
                                { id: 3, title: "Come Thou Fount" }]
                        rowDelegate: AppSurfaceCard {
                            required property var modelData
                            width: 700
                            margin: 0
                            padding: 10
                            AppText { text: modelData.title; textStyle: AppTextStyles.titleSmall }
                        }
                    }
                }
            }
        }

        Section {
            title: Tr.t("gallery.menus")
            Row {
                spacing: 16
                AppFloatingPanelClip {
                    width: 244
                    height: listPanel.implicitHeight
                    radius: 24
                    color: "#27274A"
                    AppActionPopupMenuPanel {
                        id: listPanel
                        width: 244
                        items: [{ value: 1, icon: Icons.search, label: Tr.t("gallery.menu_edit") },
                                { value: 2, icon: Icons.refresh, label: Tr.t("gallery.menu_share"),
                                  description: Tr.t("gallery.menu_share_description"), sectionLabel: Tr.t("gallery.menu_section") },
                                { value: 3, icon: Icons.check, label: Tr.t("gallery.menu_locked"), enabled: false },
                                { value: 4, icon: Icons.clear, label: Tr.t("common.delete"), destructive: true, dividerBefore: true }]
                    }
                }
                AppFloatingPanelClip {
                    width: 244
                    height: cardPanel.implicitHeight
                    radius: 24
                    color: "#27274A"
                    AppActionPopupMenuPanel {
                        id: cardPanel
                        width: 244
                        cardSectionTitle: Tr.t("gallery.menu_section")
                        items: [{ value: 1, icon: Icons.search, label: Tr.t("gallery.menu_edit") },
                                { value: 2, icon: Icons.refresh, label: Tr.t("gallery.menu_share") },
                                { value: 3, icon: Icons.clear, label: Tr.t("common.delete"), destructive: true }]
                    }
                }
                AppFloatingPanelClip {
                    width: 280
                    height: 252
                    radius: 24
                    color: "#27274A"
                    AppSelectionPopupMenuEntry {
                        width: 280
                        fixedHeight: 252
                        selected: "recent"
                        hasReset: true
                        sections: [{ title: Tr.t("gallery.sort_by"), options: [
                            { value: "az", icon: Icons.sortAscending, label: "A–Z" },
                            { value: "recent", icon: Icons.refresh, label: Tr.t("gallery.recent") },
                            { value: "key", icon: Icons.caretDown, label: Tr.t("gallery.key") }] }]
                    }
                }
                Column {
                    spacing: 12
                    AppActionPopupMenuIconButton { handler: () => {} }
                    AppActionPopupMenuIconButton { }
                    AppLibraryScopeButton { allLabel: Tr.t("gallery.all_songs"); handler: () => {} }
                    AppLibraryScopeButton { scope: -1; handler: () => {} }
                    AppLibraryScopeButton {
                        scope: 7
                        organizations: [{ id: 7, name: "Grace Choir" }]
                        allLabel: Tr.t("gallery.all_songs")
                        compact: true
                        handler: () => {}
                    }
                    AppLibraryScopeButton { scope: 9; allLabel: Tr.t("gallery.all_songs") }
                }
            }
        }

        Section {
            title: Tr.t("gallery.toasts")
            Row {
                spacing: 16
                AppToastOverlay { t: 1; width: 360; slot: ToastSample { message: Tr.t("gallery.toast_error") } }
                AppToastOverlay {
                    t: 1
                    width: 360
                    slot: ToastSample { kind: 1; accent: "#4ADE80"; icon: Glyphs.success; message: Tr.t("gallery.toast_success")
                        actionLabel: Tr.t("gallery.toast_open"); hasAction: true }
                }
                AppToastOverlay {
                    t: 1
                    width: 360
                    slot: ToastSample { kind: 2; accent: "#6C63FF"; icon: Glyphs.notification; message: Tr.t("gallery.toast_notification"); tappable: true }
                }
            }
        }

        Section {
            title: Tr.t("gallery.pickers")
            Row {
                spacing: 24
                CustomCalendar {
                    initialDate: new Date(2026, 2, 14)
                    firstDate: new Date(2026, 2, 5)
                    lastDate: new Date(2026, 2, 28)
                }
                Column {
                    spacing: 20
                    CustomTimePicker { initialHour: 10; initialMinute: 58 }
                    CustomDurationPicker { initialSeconds: 4 * 60 + 30 }
                }
            }
        }

        Section {
            title: Tr.t("gallery.numbers")
            Row {
                spacing: 32
                AnimatedNumbers { value: 12345; useGrouping: true; textStyle: AppTextStyles.displayMedium }
                AnimatedNumbers { value: 7; minDigits: 3; trimLeadingZeros: false; textStyle: AppTextStyles.displayMedium }
                CompactAnimatedCount { value: 99999; textStyle: AppTextStyles.titleLarge }
                CompactAnimatedCount { value: 100000; textStyle: AppTextStyles.titleLarge }
                CompactAnimatedCount { value: 1250000; textStyle: AppTextStyles.titleLarge }
            }
        }

        Section {
            title: Tr.t("gallery.panels")
            WorkspaceStarterPanel {
                width: parent.width
                iconGlyph: Icons.search
                title: Tr.t("gallery.starter_title")
                description: Tr.t("gallery.starter_description")
                primaryAction: ({ label: Tr.t("gallery.starter_new"), icon: Icons.check, handler: () => {} })
                actions: [{ label: Tr.t("gallery.starter_import"), icon: Icons.refresh, handler: () => {} },
                          { label: Tr.t("gallery.starter_browse"), icon: Icons.search, handler: () => {} }]
                tiles: [{ title: Tr.t("gallery.starter_tile_title"), description: Tr.t("gallery.starter_tile_description"), icon: Icons.check },
                        { title: Tr.t("gallery.starter_tile_title"), description: Tr.t("gallery.starter_tile_description"), icon: Icons.sortAscending }]
                tilesSpacing: 22
            }
            Row {
                spacing: 16
                EmptyStateWidget {
                    width: 420
                    height: 330
                    iconGlyph: Icons.search
                    title: Tr.t("gallery.empty_title")
                    message: Tr.t("gallery.empty_message")
                    actionLabel: Tr.t("gallery.starter_new")
                    actionHandler: () => {}
                }
                EmptyStateWidget {
                    width: 420
                    height: 330
                    iconGlyph: Icons.clear
                    title: Tr.t("gallery.empty_title")
                    message: Tr.t("gallery.empty_message")
                    actionLabel: Tr.t("common.retry")
                    actionHandler: () => {}
                    secondaryAction: true
                    messageMaxWidth: 240
                }
                Column {
                    spacing: 12
                    WorkspacePillButton { label: Tr.t("gallery.starter_new"); iconGlyph: Icons.check; handler: () => {} }
                    WorkspacePillButton { label: Tr.t("gallery.starter_import"); iconGlyph: Icons.refresh; opacity: 0.3 }
                    WorkspacePillButton {
                        label: Tr.t("gallery.starter_import")
                        leading: Component { AppWaveformLoader { size: 17 } }
                        handler: () => {}
                    }
                }
            }
        }
    }
}
