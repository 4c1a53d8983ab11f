import QtQuick
import Melodeck.Library

// The conflicting songs in review order. Picking one of several candidates collapses the
// row first and applies the choice 320 ms later, so the row reappears at its new place.
Column {
    id: list

    // Rows of copyReviewRows.
    property var songs: []
    property var newCopyHandler: null
    property var overwriteModeHandler: null
    property var overwriteHandler: null
    // Source song ids whose rows are leaving.
    property var leaving: ({})

    spacing: 10

    function pick(song, songId) {
        if ((song.conflicts || []).length <= 1) {
            overwriteHandler(song.sourceSongId, songId)
            return
        }
        if (leaving[song.sourceSongId])
            return
        const next = Object.assign({}, leaving)
        next[song.sourceSongId] = true
        leaving = next
        const delay = delayComponent.createObject(list)
        delay.elapsed.connect(() => {
            delay.destroy()
            list.overwriteHandler(song.sourceSongId, songId)
            const rest = Object.assign({}, list.leaving)
            delete rest[song.sourceSongId]
            list.leaving = rest
        })
        delay.start(320)
    }

    Component { id: delayComponent; ClockDelay {} }

    Repeater {
        model: list.songs
        ConflictExitTransition {
            id: transition
            required property var modelData
            objectName: "songbook-copy-conflict-" + modelData.sourceSongId
            exiting: !!list.leaving[modelData.sourceSongId]
            SongbookCopyConflictRow {
                width: transition.width
                song: transition.modelData
                keepBothHandler: () => list.newCopyHandler(transition.modelData.sourceSongId)
                overwriteChoiceHandler: () => list.overwriteModeHandler(transition.modelData.sourceSongId)
                pickHandler: songId => list.pick(transition.modelData, songId)
            }
        }
    }
}
