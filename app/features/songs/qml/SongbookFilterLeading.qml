import QtQuick
import Melodeck.Library

// A songbook's small square in front of its name in the songbook filters: its cover image,
// else its gradient with its cover icon. `songbook`: { coverColor, coverIcon, coverImageUrl }.
SongbookDialogCover {
    side: 24
}
