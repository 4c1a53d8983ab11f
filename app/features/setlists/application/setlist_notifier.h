#pragma once

#include "models/api/setlist_song_response.h"
#include "registry/family.h"
#include "registry/notifier.h"

#include <QCoroTask>
#include <QList>

namespace melodeck {

// The selection of one set list's songs: a mode and the set-list song ids in the order they
// were picked.
struct SetlistState
{
    bool isSelectionMode = false;
    QList<qint64> selectedSetlistSongIds;

    friend bool operator==(const SetlistState &, const SetlistState &) = default;
};

// Selecting, reordering and removing one set list's songs. The screens show a new order at
// once themselves; this writes it and reloads the detail.
class SetlistNotifier : public Notifier<SetlistState>
{
    Q_OBJECT
public:
    SetlistNotifier(Ref &ref, qint64 setlistId) : Notifier(ref, {}), m_setlistId(setlistId) {}

    // Leaving the mode empties the selection; entering it keeps it.
    void toggleSelectionMode();
    void toggleSetlistSongSelection(qint64 setlistSongId);
    void clearSelection();
    // Moves the entry of the drag and stores the new order. Only the write's failure is
    // raised: once it is stored the change is done, and a failed reload leaves the detail to
    // load again on its next read.
    QCoro::Task<> reorderSongs(int oldIndex, int newIndex, QList<SetlistSongResponse> songs);
    // Removes the selected entries (nothing is sent for none) and ends selection; the
    // selection stays when the service refuses.
    QCoro::Task<> removeSelectedFromSetlist();

private:
    QCoro::Task<> reloadDetail();

    qint64 m_setlistId;
};

extern const NotifierFamily<qint64, SetlistNotifier> setlistNotifierProvider;

} // namespace melodeck
