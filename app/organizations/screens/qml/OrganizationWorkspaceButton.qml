import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Organizations

// The labelled header button of the organisation views; without a handler it shows at
// 30 % and takes no press.
WorkspacePillButton {
    id: button

    backgroundColor: Qt.rgba(1, 1, 1, 0.04)
    borderColor: Qt.rgba(1, 1, 1, 0.09)
    foregroundColor: "#B0B0CC"
    tintColor: Accent.secondary
    enabled: handler !== null && handler !== undefined
    opacity: enabled ? 1 : 0.3
}
