import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components

// A part of the console that is not there yet.
Rectangle {
    color: AppTheme.pageBackground
    implicitHeight: 240
    AppErrorState {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 480)
        message: Tr.t("admin.coming_soon")
    }
}
