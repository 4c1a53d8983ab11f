import QtQuick
import Melodeck.Components

// The notation picker: one checklist option per display style or notation profile.
PremiumChecklistDialog {
    maxWidth: 360
}
