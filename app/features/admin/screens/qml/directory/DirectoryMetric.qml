import QtQuick
import Melodeck.Theme
import Melodeck.Admin

// One count of a row: bold when the list is sorted by it, dimmed at 0 otherwise.
Column {
    id: metric

    property int value: 0
    property string key
    property string label
    property bool highlighted: false
    property bool alignEnd: false
    readonly property bool dimmed: value === 0 && !highlighted

    objectName: "admin-directory-metric-" + key

    Accessible.role: Accessible.StaticText
    Accessible.name: Tr.t("common.label_value", { label: label, value: AdminFormat.count(value) })

    AppText {
        width: metric.width
        text: AdminFormat.count(metric.value)
        horizontalAlignment: metric.alignEnd ? Text.AlignRight : Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
        maximumLineCount: 1
        textStyle: AppTextStyles.with(AppTextStyles.titleSmall,
                                      { weight: metric.highlighted ? 800 : 600 })
        opacity: metric.dimmed ? 0.4 : 1
        Accessible.ignored: true
    }
    AppText {
        width: metric.width
        text: metric.label
        horizontalAlignment: metric.alignEnd ? Text.AlignRight : Text.AlignHCenter
        elide: Text.ElideRight
        textStyle: AppTextStyles.labelSmall
        color: AppTheme.textMuted
        Accessible.ignored: true
    }
}
