import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Localization

// The items of an action menu: list rows with dividers and section labels, or, with a
// `cardSectionTitle`, cards under that title. Items: [{ value, icon, label, description,
// descriptionMaxLines, leading, showLeading, trailing, readOnly, enabled, destructive,
// dividerBefore, sectionLabel, disabledTapHandler }].
Column {
    id: panel

    property var items: []
    property var selectHandler: null
    property color feedbackColor: "#6C63FF"
    property string cardSectionTitle
    // The corner radius of the panel around the rows.
    property real cornerRadius: 24

    readonly property bool cardForm: cardSectionTitle !== ""

    width: parent ? parent.width : 244
    topPadding: cardForm ? 14 : 0
    bottomPadding: cardForm ? 12 : 0
    spacing: 0

    AppPopupMenuSectionTitle {
        visible: panel.cardForm
        x: 14
        width: panel.width - 28
        title: panel.cardSectionTitle
    }
    Repeater {
        model: panel.items
        Column {
            id: entry
            required property var modelData
            required property int index
            x: panel.cardForm ? 14 : 0
            width: panel.width - (panel.cardForm ? 28 : 0)
            topPadding: panel.cardForm && index > 0 ? 8 : 0
            Item {
                visible: !panel.cardForm && !!entry.modelData.dividerBefore
                width: parent.width
                height: 14
                Rectangle { x: 12; width: parent.width - 24; height: 1; anchors.verticalCenter: parent.verticalCenter; color: Qt.rgba(1, 1, 1, 0.09) }
            }
            Item {
                visible: !panel.cardForm && !!entry.modelData.sectionLabel
                width: parent.width
                height: 28
                AppText {
                    x: 16
                    y: 10
                    width: parent.width - 32
                    height: 14
                    verticalAlignment: Text.AlignVCenter
                    text: Tr.upper(entry.modelData.sectionLabel || "")
                    elide: Text.ElideRight
                    textStyle: AppTextStyles.with(AppTextStyles.sectionLabel, { size: 10 })
                    color: AppTheme.withOpacity("#8585A5", 0.8)
                }
            }
            Loader {
                width: parent.width
                sourceComponent: panel.cardForm ? cardRow : listRow
                property var rowItem: entry.modelData
                property bool firstRow: entry.index === 0 && !entry.modelData.dividerBefore
                                        && !entry.modelData.sectionLabel
                property bool lastRow: entry.index === panel.items.length - 1
            }
        }
    }
    Component {
        id: listRow
        AppActionPopupMenuInlineItem {
            item: parent ? parent.rowItem : ({})
            feedbackColor: panel.feedbackColor
            selectHandler: panel.selectHandler
            topRadius: parent && parent.firstRow ? panel.cornerRadius : 0
            bottomRadius: parent && parent.lastRow ? panel.cornerRadius : 0
        }
    }
    Component {
        id: cardRow
        AppActionPopupMenuCardItem {
            item: parent ? parent.rowItem : ({})
            feedbackColor: panel.feedbackColor
            selectHandler: panel.selectHandler
        }
    }
}
