import QtQuick
import Melodeck.SongImport

// The homes' attention card of an import issue: the import's focus card with the texts,
// pills and action the digest hands it. `callbacks` is { tap, action, dismiss }, each a
// function or null.
Item {
    id: issue
    objectName: "homeImportIssueCard"

    property string badge
    property string title
    property string description
    property color accentColor: "#FFB649"
    property int icon: ImportGlyphs.warning
    property bool busy: false
    property var progress: undefined
    // Each { icon, text, color }.
    property var metrics: []
    property string actionLabel
    property int actionIcon: ImportGlyphs.arrowRight
    property var callbacks: ({})

    width: parent ? parent.width : 0
    implicitHeight: card.implicitHeight

    ImportFocusCard {
        id: card
        width: issue.width
        eyebrow: issue.badge
        title: issue.title
        message: issue.description
        accent: issue.accentColor
        iconGlyph: issue.icon
        isProcessing: issue.busy
        progress: issue.progress
        metrics: (issue.metrics || []).map(metric => ({ icon: metric.icon, label: metric.text, color: metric.color }))
        actionLabel: issue.actionLabel
        actionIcon: issue.actionIcon
        tapHandler: issue.callbacks && issue.callbacks.tap ? issue.callbacks.tap : null
        actionHandler: issue.callbacks && issue.callbacks.action ? issue.callbacks.action : null
        dismissHandler: issue.callbacks && issue.callbacks.dismiss ? issue.callbacks.dismiss : null
    }
}
