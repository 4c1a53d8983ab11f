import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// A platform's newest version: a shimmering bar while loading, "—" when none was recorded.
Item {
    id: latest

    property var version
    property bool loading: false
    property bool alignRight: false
    readonly property bool known: version !== undefined && version !== null && version !== ""

    implicitHeight: 18
    height: implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: Tr.t("common.label_value", { label: Tr.t("admin_dashboard.latest_observed_version"), value: "" })
                     + (known ? version : Tr.t("admin_dashboard.not_recorded"))
    SkeletonAnimation {
        visible: latest.loading
        anchors.right: latest.alignRight ? parent.right : undefined
        width: 64
        height: 14
        anchors.verticalCenter: parent.verticalCenter
        SkeletonBox { anchors.fill: parent; radius: 4; shimmer: parent }
    }
    AppText {
        visible: !latest.loading
        width: parent.width
        horizontalAlignment: latest.alignRight ? Text.AlignRight : Text.AlignLeft
        text: latest.known ? latest.version : "—"
        textStyle: AppTextStyles.bodySmall
        color: latest.known ? AppTheme.textSecondary : AppTheme.textMuted
        elide: Text.ElideRight
        maximumLineCount: 1
        Accessible.ignored: true
    }
}
