import QtQuick
import Melodeck.Components
import Melodeck.SongImport

// Holds one destination so that its tile can be handed to the checklist as a Component.
QtObject {
    id: factory

    property var organization: null

    readonly property Component leading: Component {
        ImportTargetIcon {
            glyph: factory.organization ? Glyphs.scopeOrganization : Glyphs.scopePersonal
            organization: factory.organization
        }
    }
}
