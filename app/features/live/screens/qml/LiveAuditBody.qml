import QtQuick
import Melodeck.Components
import Melodeck.Live
import Melodeck.Localization

// The session log's body: loading, the error or empty panel, or one tile per entry.
Column {
    id: body

    property var screenState: null
    // The height the centred states take.
    property real stateHeight: 420

    readonly property string status: screenState ? screenState.status : "loading"

    spacing: 10

    AppLoadingState {
        visible: body.status === "loading"
        width: body.width
        height: body.stateHeight
    }
    Item {
        visible: body.status === "error" || body.status === "empty"
        width: body.width
        height: body.stateHeight
        EmptyStateWidget {
            objectName: body.status === "error" ? "liveAuditError" : "liveAuditEmpty"
            anchors.centerIn: parent
            width: Math.min(parent.width, 520)
            iconGlyph: body.status === "error" ? LiveGlyphs.loadError : LiveGlyphs.generic
            title: body.status === "error" ? Tr.t("sets.live_audit_load_error")
                                           : Tr.t("sets.live_audit_empty")
            message: body.status === "error" ? body.screenState.errorMessage
                                             : Tr.t("sets.live_audit_empty_desc")
        }
    }
    Repeater {
        model: body.status === "entries" ? body.screenState.entries : []
        LiveAuditEntryTile {
            required property var modelData
            objectName: "liveAuditEntry"
            width: body.width
            entry: modelData
        }
    }
}
