#pragma once

#include "features/library/song_conflict_reviewer.h"
#include "features/viewer/song_preview_state.h"
#include "models/api/song_response.h"

#include <QCoroTask>
#include <QJSValue>
#include <QPointer>
#include <QVariant>

#include <functional>
#include <optional>

namespace melodeck {

class SongPreviewNotifier;

// The transposition of one viewer as its screen and panels use it: preview, the draft
// forms' snapshot and apply step, and the keys the picker starts from. A choice is
// shown, stored on the set-list entry, sent to the live session led here, or written into
// the song itself behind a confirmation and the conflict review; a write that has left
// still reaches the lists when the viewer closes meanwhile. Songs are the screen's
// SongResponse values. SongPreviewTransposeControls.qml opens the dialogs it asks for.
class SongPreviewTransposeController : public SongConflictReviewer
{
    Q_OBJECT
    QML_ELEMENT
    // The viewer's SongPreviewNotifier.
    Q_PROPERTY(QObject *viewer READ viewer WRITE setViewer NOTIFY viewerChanged)
    // A save into the song runs: the draft form disables its apply and close controls.
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
public:
    using SongConflictReviewer::SongConflictReviewer;
    ~SongPreviewTransposeController() override;

    QObject *viewer() const;
    void setViewer(QObject *viewer);
    bool saving() const { return m_saving; }

    // Shows a choice without storing it; null preferFlats or targetKey empties it.
    Q_INVOKABLE void preview(int steps, const QVariant &preferFlats, const QVariant &targetKey);
    // A draft form opened: remembers the state to return to.
    Q_INVOKABLE void openDraft();
    // The draft form was dismissed: the song returns to the state it had when it opened.
    Q_INVOKABLE void dismissDraft();
    // The draft form's apply or save button, on the choice shown; onDone closes the form.
    // Without saving, commits the choice. With saving, rewrites the song in the shown key;
    // the viewer then returns to 0. A decline or a failure returns to the state the form
    // opened with and leaves the form open.
    Q_INVOKABLE void applyDraft(bool saveTransposedToSong, const QVariant &song,
                                const QJSValue &onDone);
    QCoro::Task<> applyDraft(bool saveTransposedToSong, SongResponse song,
                             std::function<void()> onDone);

    // The song's own key (stored, else its first chord's), null without one.
    Q_INVOKABLE QVariant songBaseKey(const QVariant &song) const;
    // The key the song is shown in, null without one.
    Q_INVOKABLE QVariant transposedSongDefaultKey(const QVariant &song) const;
    // A key in the user's notation.
    Q_INVOKABLE QString formatPreviewKey(const QString &key) const;

Q_SIGNALS:
    void viewerChanged();
    void savingChanged();
    // The song as saved in its new key, for the screen's songs.
    void songSaved(const QVariant &song);

private:
    // Shows the choice at once, then hands it to the live session started or joined here,
    // or stores it on the set-list entry.
    QCoro::Task<> commitTranspose(std::optional<bool> preferFlats, int steps,
                                  std::optional<QString> targetKey);
    QCoro::Task<> saveTransposedSong(SongPreviewState draft, std::function<void()> onDone,
                                     SongPreviewState snapshot, SongResponse song);
    // Asks whether to rewrite the song in the named key; true only when confirmed.
    QCoro::Task<bool> confirmSaveTransposed(QString keyLabel);
    void setSaving(bool saving);

    QPointer<SongPreviewNotifier> m_viewer;
    std::optional<SongPreviewState> m_snapshot;
    bool m_saving = false;
};

} // namespace melodeck
