import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components

// The conflicts heading with one choice for all of them; the buttons go beside the
// description from 480 px on, under it below.
Column {
    id: actions

    property int conflictCount: 0
    property var keepAllHandler: null
    property var overwriteAllHandler: null
    readonly property bool sideBySide: width >= 480

    spacing: 10

    CopySectionTitle {
        width: parent.width
        text: Tr.t("songbook.copy_conflicts_section", { count: actions.conflictCount })
        color: CopyColors.conflict
        iconGlyph: LibraryGlyphs.warning
    }
    Grid {
        objectName: "songbookCopyQuickActions"
        width: parent.width
        columns: actions.sideBySide ? 2 : 1
        columnSpacing: 12
        rowSpacing: 10
        AppText {
            objectName: "songbookCopyApplyAllDescription"
            width: actions.sideBySide ? parent.width - buttons.width - 12 : parent.width
            text: Tr.t("songbook.copy_apply_all_description")
            wrapMode: Text.Wrap
            textStyle: AppTextStyles.bodySmall
            color: "#B0B0CC"
        }
        Row {
            id: buttons
            objectName: "songbookCopyQuickButtons"
            width: actions.sideBySide ? 250 : parent.width
            spacing: 8
            AppSecondaryButton {
                objectName: "songbook-copy-keep-all"
                width: (buttons.width - 8) / 2
                label: Tr.t("songbook.copy_keep_all")
                handler: () => actions.keepAllHandler()
            }
            AppSecondaryButton {
                objectName: "songbook-copy-overwrite-all"
                width: (buttons.width - 8) / 2
                label: Tr.t("songbook.copy_overwrite_all")
                handler: () => actions.overwriteAllHandler()
            }
        }
    }
}
