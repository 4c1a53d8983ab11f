import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// A label and its value on one line, joined as the language writes it.
Row {
    property string label
    property var value
    spacing: 0
    AppText { text: Tr.t("common.label_value", { label: parent.label, value: "" }); textStyle: AppTextStyles.bodySmall; color: AppTheme.textMuted }
    AdminLoadingText { value: parent.value; textStyle: AppTextStyles.bodySmall; color: AppTheme.textSecondary }
}
