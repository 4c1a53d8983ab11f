import QtQuick
import Melodeck.Theme
import Melodeck.Notifications

// The compact card's text fitted to its height: the title in at most two lines, the gap,
// then as many whole body lines as fit below it (at most `maxBodyLines`, never fewer than
// one), each cut with an ellipsis. The texts are drawn as the service sent them.
Item {
    id: summary

    property string title
    property string body
    property bool compactPhone: false
    property int maxBodyLines: 3
    property real gap: 10

    readonly property int bodyLines: AnnouncementMetrics.summaryBodyLines(
        height, titleText.height, gap, bodyText.font.pixelSize * bodyText.textStyle.lineHeight, maxBodyLines)

    clip: true

    AppText {
        id: titleText
        objectName: "announcementSummaryTitle"
        width: summary.width
        textFormat: Text.PlainText
        text: summary.title
        textStyle: AppTextStyles.with(AppTextStyles.titleMedium, { lineHeight: summary.compactPhone ? 1.2 : 1.25 })
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    AppText {
        id: bodyText
        objectName: "announcementSummaryBody"
        y: titleText.height + summary.gap
        width: summary.width
        textFormat: Text.PlainText
        text: summary.body
        textStyle: AppTextStyles.with(AppTextStyles.bodySmall,
                                      { size: 14, lineHeight: summary.compactPhone ? 1.4 : 1.5, color: "#B0B0CC" })
        wrapMode: Text.Wrap
        maximumLineCount: summary.bodyLines
        elide: Text.ElideRight
    }
}
