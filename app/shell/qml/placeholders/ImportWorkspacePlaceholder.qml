import QtQuick
import Melodeck.Localization

// Tab 5 until the import workspace lands.
ComingScreen {
    objectName: "importWorkspacePlaceholder"
    area: Tr.t("shell.areas.import")
}
