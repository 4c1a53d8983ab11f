import QtQuick
import Melodeck.Theme

// A titled group of figures, with an optional note under them.
Column {
    id: panel

    property string title
    property string note
    default property alias content: body.data

    spacing: 12
    AppText {
        width: panel.width
        text: panel.title
        textStyle: AppTextStyles.with(AppTextStyles.labelMedium, { letterSpacing: 0 })
        color: AppTheme.textPrimary
    }
    Column {
        id: body
        width: panel.width
        spacing: 10
    }
    AdminNote {
        visible: panel.note.length > 0
        width: panel.width
        text: panel.note
    }
}
