import QtQuick
import Melodeck.Notifications

// One attention notification of the inbox: a set-list reminder or an import issue.
Loader {
    id: loader

    property var entry: ({})
    property var onNotificationTap: null
    property url issueCard: ""

    width: parent ? parent.width : 0
    sourceComponent: entry.attentionKind === "setReminder" ? reminder : importIssue

    Component {
        id: reminder
        SetReminderAttentionCard {
            width: loader.width
            entry: loader.entry
            onNotificationTap: loader.onNotificationTap
        }
    }
    Component {
        id: importIssue
        ImportIssueAttentionCard {
            width: loader.width
            entry: loader.entry
            onNotificationTap: loader.onNotificationTap
            issueCard: loader.issueCard
        }
    }
}
