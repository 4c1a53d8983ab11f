import QtQuick
import Melodeck.Theme

// Holds one participant so that the popup's row can load its avatar as a Component.
QtObject {
    id: holder

    // { user_id, first_name, last_name, profile_photo_url }
    property var participant: ({})
    property string themeValue

    readonly property Component leading: Component {
        UserAvatar {
            radius: 14
            firstName: holder.participant.first_name || ""
            lastName: holder.participant.last_name || ""
            photoUrl: holder.participant.profile_photo_url || ""
            themeValue: holder.themeValue
        }
    }
}
