import QtQuick
import Melodeck.Core
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Library

// The selected songs by library, each deleted on its own after a confirmation; a group whose
// songs partly failed offers a retry of just those.
PremiumDialog {
    id: dialog

    property QtObject session: null
    readonly property bool busy: session ? session.anyDeleting : false
    readonly property bool compact: ResponsiveContext.isMobile(Window.width)

    title: Tr.t("recently_deleted.bulk_delete_title")
    maxWidth: 600
    showCloseButton: !busy
    closeHandler: () => { if (!dialog.busy) dialog.close(undefined) }
    Keys.onEscapePressed: event => { event.accepted = true; if (!dialog.busy) dialog.close(undefined) }
    Component.onCompleted: if (session) session.dialog = dialog

    Column {
        width: parent.width
        spacing: 16

        AppText {
            width: parent.width
            text: dialog.session ? Tr.plural("recently_deleted.bulk_delete_description",
                                             dialog.session.totalCount) : ""
            wrapMode: Text.Wrap
            textStyle: AppTextStyles.bodyMedium
            color: "#B0B0CC"
        }
        Column {
            id: cards
            width: parent.width
            spacing: 10
            Repeater {
                model: dialog.session ? dialog.session.groups : []
                delegate: BulkSongDeleteGroupCard {
                    required property var modelData
                    width: cards.width
                    group: modelData
                    compact: dialog.compact
                    busy: dialog.busy
                    deleteHandler: confirm => dialog.session.deleteGroup(modelData.key, confirm)
                }
            }
        }
    }
}
