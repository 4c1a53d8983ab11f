#pragma once

#include "features/viewer/text_settings_form.h"

#include <QCoroTask>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

namespace melodeck {

// A tools panel's working copy of the viewer state: the baseline taken when the panel
// opened, the draft its controls edit (each change previewed on the song at once) and
// the panel's flags. Saving stores the draft and emits `applied`; cancelling shows the
// baseline again. The text settings and the transposition share it; the screen holds
// one for its side, tablet and bottom panels, and each dialog or popover opening a
// private one.
class SongPreviewToolsDraft : public TextSettingsForm
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(bool saveTransposedToSong READ saveTransposedToSong WRITE setSaveTransposedToSong
                   NOTIFY saveTransposedToSongChanged)
    // A dialog's or popover's own draft: when it goes unsaved, the baseline comes back.
    Q_PROPERTY(bool cancelsWhenDestroyed MEMBER m_cancelsWhenDestroyed)
    // A dialog's or popover's draft stores a set list's text style through the screen
    // draft's applier.
    Q_PROPERTY(melodeck::SongPreviewToolsDraft *hooksFrom READ hooksFrom WRITE setHooksFrom NOTIFY
                   hooksChanged)
public:
    // Stores `state` for every song of the set list and calls `whenStored` once the
    // shown song's settings are stored.
    using SetlistApplier =
        std::function<QCoro::Task<>(SongPreviewState state, std::function<void()> whenStored)>;

    explicit SongPreviewToolsDraft(QObject *parent = nullptr);
    ~SongPreviewToolsDraft() override;

    bool active() const { return draft().has_value(); }
    virtual std::optional<SongPreviewState> baseline() const { return m_baseline; }
    virtual std::optional<SongPreviewState> draft() const { return m_draft; }
    virtual bool saveTransposedToSong() const { return m_saveTransposedToSong; }
    virtual void setSaveTransposedToSong(bool on);
    void setSetlistApplier(SetlistApplier applier) { m_setlistApplier = std::move(applier); }
    SongPreviewToolsDraft *hooksFrom() const { return m_hooksFrom; }
    void setHooksFrom(SongPreviewToolsDraft *other);

    SongPreviewState shownState() const override;

    // Takes baseline and draft from the viewer's state; the flags start false.
    Q_INVOKABLE void begin(bool showsChordDiagrams = false);
    // Shows the baseline again and drops the draft.
    Q_INVOKABLE virtual void cancel();
    // Drops the draft and keeps what is shown.
    Q_INVOKABLE virtual void clear();
    // A dialog or popover closed: unless it saved, the baseline comes back.
    Q_INVOKABLE void finish(bool saved);

    // Text settings: one control's change goes into the draft and is previewed.
    void change(int control, const QVariant &value) override;
    // Restores the default settings (stored at once) and ends the panel.
    void reset() override;
    // Stores the draft's settings, for the whole set list when switched on.
    Q_INVOKABLE void applyText();

    // Transposition: a picked key goes into the draft and is previewed.
    Q_INVOKABLE void updateTranspose(int steps, const QVariant &preferFlats,
                                     const QVariant &targetKey);
    // Applies the draft's key to the viewer and ends the draft.
    Q_INVOKABLE void applyTranspose();
    // Another part applied the draft (the viewer's transpose controls): the draft ends
    // without restoring anything.
    Q_INVOKABLE void finishApplied();

Q_SIGNALS:
    void activeChanged();
    void saveTransposedToSongChanged();
    void hooksChanged();
    // The panel stored its changes and closes without restoring anything.
    void applied();

protected:
    // Keeps the edited draft and shows it on the song.
    virtual void storeDraft(const SongPreviewState &draft);
    void showState(const SongPreviewState &state);

private:
    void setDraft(std::optional<SongPreviewState> draft);
    QCoro::Task<> runTextApply(SongPreviewState draft);

    std::optional<SongPreviewState> m_baseline;
    std::optional<SongPreviewState> m_draft;
    bool m_saveTransposedToSong = false;
    bool m_cancelsWhenDestroyed = false;
    SetlistApplier m_setlistApplier;
    QPointer<SongPreviewToolsDraft> m_hooksFrom;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace melodeck
