import QtQuick
import Melodeck.Organizations

// Holds one filter entry so that its leading view can be handed over as a Component: the
// shared checklist and menu rows load a Component and know nothing of the entry.
QtObject {
    id: factory

    property var entry: ({})
    property bool compact: false

    readonly property Component leading: Component {
        OrganizationFilterLeading {
            organization: factory.entry.organization
            glyph: factory.entry.glyph
            selected: factory.entry.selected
            compact: factory.compact
        }
    }
}
