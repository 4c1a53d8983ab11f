/*
 * Connects a tools panel's draft interface to the tools of one viewer screen. It keeps no draft or
 * flags of its own: reads and writes are forwarded to the screen's tools, and with no screen set
 * reads give empty, false or 0 and writes do nothing. A write comes back through the screen's
 * changed signal to screenStateChanged, which fetches the notifier again and announces the
 * properties.
 */
#include "features/viewer/song_preview_screen_tools_draft.h"

#include "features/viewer/song_preview_notifier.h"
#include "features/viewer/song_preview_screen_state.h"

namespace melodeck {

namespace {

// The screen shows the set list's write behind its progress overlay.
QCoro::Task<> applyThroughScreen(QPointer<SongPreviewScreenState> screen, SongPreviewState state,
                                 std::function<void()> whenStored)
{
    // The screen can disappear before the applier is called. The task then ends at once and
    // whenStored is not called.
    if (!screen)
        co_return;
    // Started before the co_await: a temporary with a destructor inside the awaited
    // expression is destroyed twice by this compiler.
    QCoro::Task<> run =
        screen->tools()->applyTextStyleToSetlist(std::move(state), std::move(whenStored));
    co_await std::move(run);
}

} // namespace

SongPreviewScreenToolsDraft::SongPreviewScreenToolsDraft(QObject *parent)
    : SongPreviewToolsDraft(parent)
{
}

SongPreviewScreenToolsDraft::~SongPreviewScreenToolsDraft() = default;

QObject *SongPreviewScreenToolsDraft::screenObject() const
{
    return m_screen;
}

void SongPreviewScreenToolsDraft::setScreenObject(QObject *screen)
{
    // An object of another type casts to null and is handled like clearing the screen.
    auto *state = qobject_cast<SongPreviewScreenState *>(screen);
    if (state == m_screen)
        return;
    // Without this the former screen would go on triggering refreshes here after the switch.
    disconnect(m_connection);
    m_screen = state;
    if (state) {
        m_connection = connect(state, &SongPreviewScreenState::changed, this,
                               &SongPreviewScreenToolsDraft::screenStateChanged);
        // The applier holds a QPointer to this particular screen, so it neither keeps the screen
        // alive nor follows a later change of m_screen.
        setSetlistApplier(
            [screen = QPointer(state)](SongPreviewState shown, std::function<void()> whenStored) {
                return applyThroughScreen(screen, std::move(shown), std::move(whenStored));
            });
    }
    Q_EMIT screenChanged();
    screenStateChanged();
}

void SongPreviewScreenToolsDraft::screenStateChanged()
{
    // The screen builds its state holder when the song's context is known.
    setNotifierObject(m_screen ? m_screen->previewNotifier() : nullptr);
    // The screen's single signal does not say what changed, so all of these are emitted each time,
    // even for values that stayed the same.
    Q_EMIT shownChanged();
    Q_EMIT activeChanged();
    Q_EMIT textSettingsTabChanged();
    Q_EMIT applyToSetlistChanged();
    Q_EMIT busyChanged();
    Q_EMIT saveTransposedToSongChanged();
}

std::optional<SongPreviewState> SongPreviewScreenToolsDraft::baseline() const
{
    // Returns a copy, which stays valid after the tools reset their own baseline.
    return m_screen ? m_screen->tools()->toolsPanelBaseline() : std::nullopt;
}

std::optional<SongPreviewState> SongPreviewScreenToolsDraft::draft() const
{
    return m_screen ? m_screen->tools()->toolsPanelDraft() : std::nullopt;
}

void SongPreviewScreenToolsDraft::storeDraft(const SongPreviewState &next)
{
    // The tools also preview the new draft on the song, so this is more than a plain store.
    if (m_screen)
        m_screen->tools()->setToolsPanelDraft(next);
}

bool SongPreviewScreenToolsDraft::saveTransposedToSong() const
{
    return m_screen && m_screen->tools()->saveTransposedToSong();
}

void SongPreviewScreenToolsDraft::setSaveTransposedToSong(bool on)
{
    if (m_screen)
        m_screen->tools()->setSaveTransposedToSong(on);
}

int SongPreviewScreenToolsDraft::textSettingsTab() const
{
    return m_screen ? m_screen->tools()->textSettingsTab() : 0;
}

void SongPreviewScreenToolsDraft::setTextSettingsTab(int tab)
{
    if (m_screen)
        m_screen->tools()->setTextSettingsTab(tab);
}

bool SongPreviewScreenToolsDraft::applyToSetlist() const
{
    return m_screen && m_screen->tools()->applyTextToSetlist();
}

void SongPreviewScreenToolsDraft::setApplyToSetlist(bool on)
{
    if (m_screen)
        m_screen->tools()->setApplyTextToSetlist(on);
}

bool SongPreviewScreenToolsDraft::busy() const
{
    return m_screen && m_screen->tools()->toolsPanelBusy();
}

void SongPreviewScreenToolsDraft::setBusy(bool on)
{
    if (m_screen)
        m_screen->tools()->setToolsPanelBusy(on);
}

void SongPreviewScreenToolsDraft::cancel()
{
    // Previews the baseline again before the panel's fields are cleared.
    if (m_screen)
        m_screen->tools()->cancelWideToolsPanel();
}

void SongPreviewScreenToolsDraft::clear()
{
    // Closes the panel without going back to the baseline, so what was last previewed on the song
    // is left as it is.
    if (m_screen)
        m_screen->tools()->clearWideToolsPanel();
}

} // namespace melodeck
