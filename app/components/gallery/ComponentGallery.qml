import QtQuick
import Melodeck.Theme
import Melodeck.Localization
import Melodeck.Components

// Every shared control in its states, on one page: a look at the design system.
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
    component Caption: AppText {
        textStyle: AppTextStyles.metadata(AppTheme.textMuted, false)
    }

    Column {
        id: page
        x: 24
        y: 24
        width: parent.width - 48
        spacing: 28

        ScreenHeader {
            width: parent.width
            title: Tr.t("gallery.title")
            subtitleView: Component {
                AppText { objectName: "gallerySubtitle"; text: Tr.t("gallery.subtitle"); textStyle: AppTextStyles.bodySmall }
            }
            trailing: Component {
                Row {
                    spacing: 8
                    UserAvatar { radius: 20; firstName: "Ana"; themeValue: "oceanBlue" }
                    UserAvatar { radius: 20; email: "jane.doe@example.org"; themeValue: "F7FAFC-E3E8EF" }
                    UserAvatar { radius: 20; lastName: "smith" }
                    UserAvatar { radius: 20; user: ({ first_name: " mia ", app_settings: { app_theme_index: "oceanBlue" } }) }
                    UserAvatar { radius: 20; firstName: "Bo"; photoUrl: "ftp://example.org/a.png"; themeValue: "indigo"; borderColor: "#F0F0FF" }
                }
            }
        }

        Section {
            title: Tr.t("gallery.buttons")
            Flow {
                width: parent.width
                spacing: 12
                AppButton { objectName: "saveButton"; label: Tr.t("common.save"); handler: () => {} }
                AppButton { label: Tr.t("common.search"); iconGlyph: Icons.search; handler: () => {} }
                AppButton { label: Tr.t("common.save"); handler: () => {}; down: true }
                AppButton { label: Tr.t("common.save") }
                AppButton { label: Tr.t("common.save"); handler: () => {}; isLoading: true }
                AppButton { label: Tr.t("common.save"); handler: () => {}; isLoading: true; keepContentWhileLoading: true }
                AppButton { label: Tr.t("common.delete"); handler: () => {}; isDestructive: true }
                AppButton { label: Tr.t("common.cancel"); handler: () => {}; isSubtle: true }
            }
            Flow {
                width: parent.width
                spacing: 12
                AppSecondaryButton { label: Tr.t("common.retry"); iconGlyph: Icons.refresh; handler: () => {} }
                AppSecondaryButton { label: Tr.t("common.retry"); iconGlyph: Icons.refresh }
                AppSecondaryButton { label: Tr.t("common.retry"); iconGlyph: Icons.refresh; handler: () => {}; isLoading: true; spinIconWhileLoading: true; keepContentWhileLoading: true }
                AppSecondaryButton { label: Tr.t("common.retry"); handler: () => {}; isLoading: true }
                AppTextButton { label: Tr.t("common.cancel"); handler: () => {} }
                AppTextButton { label: Tr.t("common.cancel"); iconGlyph: Icons.clear; outlined: true; handler: () => {} }
                AppTextButton { label: Tr.t("common.cancel") }
                AppGradientPillButton { label: Tr.t("common.save"); uppercase: true; letterSpacing: 1.4; handler: () => {} }
            }
            Row {
                spacing: 12
                AppIconButton { iconGlyph: Icons.search; handler: () => {} }
                AppIconButton { iconGlyph: Icons.check; filled: true; handler: () => {} }
                AppIconButton { iconGlyph: Icons.caretDown; active: true; handler: () => {} }
                AppIconButton { iconGlyph: Icons.clear; plain: true; handler: () => {} }
                AppIconButton { iconGlyph: Icons.clear }
                AppIconButton { iconGlyph: Icons.check; size: 26; iconSize: 14; handler: () => {} }
                AppIconButton { iconGlyph: Icons.check; size: 56; iconSize: 26; handler: () => {} }
                AppSwitch { value: true; toggleHandler: v => {} }
                AppSwitch { value: false; toggleHandler: v => {} }
                AppSwitch { value: true }
                RotatingButtonIcon { glyph: Icons.refresh; size: 20; color: "#B0B0CC" }
            }
        }

        Section {
            title: Tr.t("gallery.selection")
            AppTopNavigationTabs {
                width: 520
                items: [{ label: Tr.t("gallery.tab_overview"), value: 0 },
                        { label: Tr.t("gallery.tab_songs"), value: 1 },
                        { label: Tr.t("gallery.tab_members"), value: 2 },
                        { label: Tr.t("gallery.tab_settings"), value: 3 }]
                selectedValue: 1
            }
            Row {
                spacing: 16
                AppSlidingSegmentedControl {
                    width: 300
                    items: [{ label: "A–Z", value: "az" }, { label: Tr.t("gallery.recent"), value: "recent" },
                            { label: Tr.t("gallery.key"), value: "key" }]
                    selectedValue: "recent"
                }
                AppSlidingSegmentedControl {
                    width: 220
                    trackHeight: 38
                    items: [{ label: Tr.t("gallery.guitar"), value: 0 }, { label: Tr.t("gallery.piano"), value: 1 }]
                    selectedValue: "none"
                }
            }
            Flow {
                width: parent.width
                spacing: 10
                AppFilterChip { label: Tr.t("gallery.recent"); selected: true; handler: () => {} }
                AppFilterChip { label: Tr.t("gallery.key"); handler: () => {} }
                AppFilterChip { label: "A–Z"; selected: true; showSortDirection: true; ascending: true; handler: () => {} }
                AppFilterChip { label: "A–Z"; showSortDirection: true; ascending: false; handler: () => {} }
                AppFilterChip { label: Tr.t("gallery.key"); showDropdownCaret: true; handler: () => {} }
                AppFilterChip { label: Tr.t("gallery.key"); trailingIcon: Icons.check; selected: true; handler: () => {} }
                AnimatedRemovableFilterChip { label: Tr.t("gallery.lyrics"); anchors.verticalCenter: undefined }
                SearchScopeChip { label: Tr.t("gallery.lyrics") }
                AppMetadataChip { iconGlyph: Icons.check; label: "Capo 2" }
            }
        }

        Section {
            title: Tr.t("gallery.fields")
            Row {
                spacing: 16
                AppTextField { width: 280; label: Tr.t("gallery.title_label"); hintText: Tr.t("gallery.title_hint") }
                AppTextField { width: 280; label: Tr.t("gallery.title_label"); text: "Amazing Grace"; errorText: Tr.t("gallery.required") }
                AppSearchField { width: 320; y: 26; hintText: Tr.t("common.search"); text: "Am"; showClear: true; clearHandler: () => {}
                    showMinLengthBadge: true; minLengthBadgeVisible: true; minLengthRemaining: 1 }
            }
            AppSearchField { width: 320; hintText: Tr.t("common.search") }
        }

        Section {
            title: Tr.t("gallery.loading")
            Row {
                spacing: 24
                SkeletonAnimation {
                    width: 400
                    height: 198
                    phase: 0.5
                    running: false
                    Column {
                        spacing: 10
                        SkeletonBox { width: 400; height: 94; radius: 16 }
                        SkeletonBox { width: 400; height: 94; radius: 16 }
                    }
                }
                SkeletonAnimation {
                    width: 300
                    height: 198
                    Column {
                        spacing: 10
                        Repeater { model: 3; SkeletonBox { width: 300; height: 60; radius: 12 } }
                    }
                }
                Column {
                    spacing: 12
                    Row {
                        spacing: 16
                        AppWaveformLoader { size: 20 }
                        AppWaveformLoader { size: 28; phase: 0.3 }
                        AppWaveformLoader { size: 15; color: "#6DD5ED" }
                        AppWaveformLoader { size: 28; barCount: 4; phase: 0.7 }
                    }
                    AppLoadingState { size: 28; width: 120; height: 60 }
                }
            }
        }

        Section {
            title: Tr.t("gallery.layout")
            Repeater {
                model: [360, 700, 1100]
                Rectangle {
                    width: modelData
                    height: 30
                    radius: 8
                    color: Qt.rgba(1, 1, 1, 0.03)
                    ResponsiveBuilder {
                        anchors.fill: parent
                        mobile: Component { Item { height: 30; AppMetadataChip { x: 4; y: 4; label: "360 · mobile" } } }
                        tablet: Component { Item { height: 30; AppMetadataChip { x: 4; y: 4; label: "700 · tablet" } } }
                        desktop: Component { Item { height: 30; AppMetadataChip { x: 4; y: 4; label: "1100 · desktop" } } }
                    }
                }
            }
            AppFloatingPanelClip {
                width: 200
                height: 100
                clipBottomShadow: true
                AppText { x: 16; y: 16; text: Tr.t("gallery.panel"); textStyle: AppTextStyles.labelLarge }
            }
        }

        Section {
            title: Tr.t("gallery.chords")
            Row {
                spacing: 28
                Repeater {
                    model: ["Bb", "F#m7", "Ab/Eb", "C/G", "Cm7b5", "Hb"]
                    ChordText { chord: modelData; fontSize: 28 }
                }
            }
            Row {
                spacing: 28
                readonly property var lyric: [Tr.t("gallery.lyric_start") + " ", { text: "Bb", chord: true },
                                              " " + Tr.t("gallery.lyric_middle") + " ", { text: "F#m7", chord: true },
                                              " " + Tr.t("gallery.lyric_end") + " ", { text: "Ab/Eb", chord: true }]
                ChordText {
                    objectName: "wrappedChordText"
                    width: 300
                    segments: parent.lyric
                    fontSize: 16
                    chordColor: Accent.primary
                }
                ChordText {
                    objectName: "limitedChordText"
                    width: 300
                    segments: parent.lyric
                    fontSize: 16
                    maximumLineCount: 2
                    chordColor: Accent.primary
                }
            }
        }

        Section {
            title: Tr.t("gallery.shadows")
            Row {
                spacing: 48
                topPadding: 8
                bottomPadding: 40
                Repeater {
                    model: [{ blur: 8, label: "gallery.shadow_small", glow: false },
                            { blur: 16, label: "gallery.shadow_medium", glow: false },
                            { blur: 32, label: "gallery.shadow_large", glow: true }]
                    Item {
                        width: 160
                        height: 80
                        SoftShadow {
                            anchors.fill: parent
                            radius: 16
                            offsetY: modelData.blur / 2
                            blur: modelData.blur
                            color: modelData.glow ? AppTheme.withOpacity(Accent.primary, 0.7) : Qt.rgba(0, 0, 0, 0.9)
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: 16
                            color: "#27274A"
                            AppText { anchors.centerIn: parent; text: Tr.t(modelData.label); textStyle: AppTextStyles.labelLarge }
                        }
                    }
                }
            }
        }

        Section {
            title: Tr.t("gallery.animated_wrap")
            AnimatedItemWrap {
                objectName: "galleryWrap"
                width: parent.width
                spacing: 8
                runSpacing: 8
                items: ["Bb", "F#m7", "Ab/Eb", "C/G", "Cm7b5", "Hb", "D", "E7"]
                delegate: AppMetadataChip { property var modelData; label: modelData }
            }
        }

        Section {
            title: Tr.t("gallery.surfaces")
            Row {
                spacing: 16
                AppSurfaceCard {
                    width: 260
                    handler: () => {}
                    AppText { text: Tr.t("gallery.card"); textStyle: AppTextStyles.titleSmall }
                }
                AppSurfaceCard {
                    width: 260
                    selected: true
                    emphasizeSelectedBorder: true
                    handler: () => {}
                    AppText { text: Tr.t("gallery.card_selected"); textStyle: AppTextStyles.titleSmall }
                }
                AppErrorState { width: 300; message: Tr.t("gallery.error") }
            }
            Flow {
                width: parent.width
                spacing: 8
                Repeater {
                    model: ["US", "HR", "DE", "ES", "IT", "FR", "NL", "PT", "BR", "RS", "SI", "CZ",
                            "SK", "PL", "HU", "RU", "UA", "TR", "RO", "KR", "ID", "xx"]
                    LanguageFlag { width: 39; height: 27; countryCode: modelData }
                }
            }
        }

        Section {
            title: Tr.t("gallery.type")
            Column {
                spacing: 6
                AppText { text: "Display large"; textStyle: AppTextStyles.displayLarge }
                AppText { text: "Title medium"; textStyle: AppTextStyles.titleMedium }
                AppText { text: "Body medium — Ž Ж ü"; textStyle: AppTextStyles.bodyMedium }
                AppText { text: "LABEL SMALL"; textStyle: AppTextStyles.labelSmall }
            }
        }
    }
}
