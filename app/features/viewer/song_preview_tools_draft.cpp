/*
 * Runs the edit cycle of a tools panel: `begin` copies the viewer's state into baseline and draft,
 * edits pass through `storeDraft`, which keeps and previews them, and the cycle ends by applying,
 * clearing or cancelling. Methods read the draft, baseline and flags through virtual getters, so a
 * subclass can keep them elsewhere. Storing for a set list is a coroutine that may outlast the
 * panel; `busy` blocks a second apply or a reset meanwhile.
 */
#include "features/viewer/song_preview_tools_draft.h"

#include "features/viewer/song_preview_notifier.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcToolsDraft, "melodeck.viewer.tools", QtInfoMsg)

namespace melodeck {

namespace {

// Null or undefined from QML means no choice, which is not the same as false: false gives an
// optional that holds false.
std::optional<bool> optionalBool(const QVariant &value)
{
    return value.isValid() && !value.isNull() ? std::optional<bool>(value.toBool()) : std::nullopt;
}

std::optional<QString> optionalText(const QVariant &value)
{
    return value.isValid() && !value.isNull() ? std::optional<QString>(value.toString())
                                              : std::nullopt;
}

// The shown song's settings in the set list's store; the run reports when they are in.
QCoro::Task<> applyWithHolder(QPointer<SongPreviewNotifier> holder, SongPreviewState state,
                              std::function<void()> whenStored)
{
    if (!holder)
        co_return;
    const qint64 songId = state.currentSongId;
    // Started before the co_await: a temporary with a destructor inside the awaited
    // expression is destroyed twice by this compiler.
    QCoro::Task<SetlistApplyResult> run = holder->applyDisplaySettingsToSetlist(state, {});
    const SetlistApplyResult result = co_await std::move(run);
    // A partly stored set list counts by the shown song alone: with song 7 shown and only 4 and 9
    // saved, `whenStored` is not called and the draft stays open.
    if (result.saved.contains(songId))
        whenStored();
}

} // namespace

SongPreviewToolsDraft::SongPreviewToolsDraft(QObject *parent) : TextSettingsForm(parent)
{
    // The notifier is looked up when the applier runs, not here, where none may be set yet.
    m_setlistApplier = [this](SongPreviewState state, std::function<void()> whenStored) {
        return applyWithHolder(notifier(), std::move(state), std::move(whenStored));
    };
}

SongPreviewToolsDraft::~SongPreviewToolsDraft()
{
    *m_alive = false;
    // `clear` empties the baseline, so a draft that was saved or cancelled restores nothing here.
    // The field is read directly because virtual calls no longer reach a subclass in this
    // destructor.
    if (m_cancelsWhenDestroyed && m_baseline)
        showState(*m_baseline);
}

void SongPreviewToolsDraft::setSaveTransposedToSong(bool on)
{
    if (on == m_saveTransposedToSong)
        return;
    m_saveTransposedToSong = on;
    Q_EMIT saveTransposedToSongChanged();
}

void SongPreviewToolsDraft::setHooksFrom(SongPreviewToolsDraft *other)
{
    if (other == m_hooksFrom || other == this)
        return;
    m_hooksFrom = other;
    // The applier is copied at this moment; one set on `other` later does not arrive here, and a
    // null `other` leaves the current one in place.
    if (other)
        m_setlistApplier = other->m_setlistApplier;
    Q_EMIT hooksChanged();
}

SongPreviewState SongPreviewToolsDraft::shownState() const
{
    if (const std::optional<SongPreviewState> current = draft())
        return *current;
    return notifier() ? notifier()->state() : SongPreviewState();
}

void SongPreviewToolsDraft::storeDraft(const SongPreviewState &next)
{
    setDraft(next);
    showState(next);
}

void SongPreviewToolsDraft::setDraft(std::optional<SongPreviewState> draft)
{
    // Taken before the draft is replaced: `shownChanged` follows every edit, `activeChanged` only
    // the step between no draft and a draft.
    const bool wasActive = active();
    m_draft = std::move(draft);
    Q_EMIT shownChanged();
    if (wasActive != active())
        Q_EMIT activeChanged();
}

void SongPreviewToolsDraft::showState(const SongPreviewState &state)
{
    if (SongPreviewNotifier *holder = notifier()) {
        holder->previewDisplaySettings(state);
        holder->previewTranspose(state.transposeSteps, state.preferFlats, state.transposeTargetKey);
    }
}

void SongPreviewToolsDraft::begin(bool showsChordDiagrams)
{
    const SongPreviewState current = notifier() ? notifier()->state() : SongPreviewState();
    m_baseline = current;
    setSaveTransposedToSong(false);
    setApplyToSetlist(false);
    setBusy(false);
    chooseInitialTab(showsChordDiagrams);
    // Comes last, so that whoever reacts to `activeChanged` finds the baseline, flags and tab
    // already set.
    setDraft(current);
}

void SongPreviewToolsDraft::cancel()
{
    // The baseline has to be shown before `clear`, which discards it.
    if (const std::optional<SongPreviewState> shown = baseline())
        showState(*shown);
    clear();
}

void SongPreviewToolsDraft::clear()
{
    m_baseline.reset();
    setSaveTransposedToSong(false);
    setApplyToSetlist(false);
    setBusy(false);
    setDraft(std::nullopt);
}

void SongPreviewToolsDraft::finish(bool saved)
{
    if (saved)
        clear();
    else
        cancel();
}

void SongPreviewToolsDraft::change(int control, const QVariant &value)
{
    if (const std::optional<SongPreviewState> current = draft())
        storeDraft(TextSettingsRules::changed(*current, TextSettingControl(control), value));
}

void SongPreviewToolsDraft::reset()
{
    if (!draft() || busy())
        return;
    if (notifier())
        notifier()->resetDisplaySettings();
    clear();
    Q_EMIT applied();
}

void SongPreviewToolsDraft::applyText()
{
    const std::optional<SongPreviewState> current = draft();
    if (!current || busy())
        return;
    if (applyToSetlist()) {
        // The task is not awaited: QCoro starts it at once and it goes on after this returns,
        // working on its own copy of the draft.
        runTextApply(*current);
        return;
    }
    if (notifier())
        notifier()->applyDisplaySettings(*current);
    clear();
    Q_EMIT applied();
}

QCoro::Task<> SongPreviewToolsDraft::runTextApply(SongPreviewState draft)
{
    // This copy of the flag outlives the object. The destructor sets it to false, so it is checked
    // before members are touched once the coroutine has been suspended.
    const std::shared_ptr<bool> alive = m_alive;
    setBusy(true);
    std::function<void()> whenStored = [this, alive] {
        if (!*alive)
            return;
        clear();
        Q_EMIT applied();
    };
    try {
        // Started before the co_await (see applyWithHolder).
        QCoro::Task<> run = m_setlistApplier(draft, std::move(whenStored));
        co_await std::move(run);
    } catch (const std::exception &error) {
        qCWarning(lcToolsDraft) << "Applying the text style to the set list failed:"
                                << error.what();
    }
    // After a success `clear` has already done this; it matters when the run failed or did not
    // store the shown song, so the panel can be used again.
    if (*alive)
        setBusy(false);
}

void SongPreviewToolsDraft::updateTranspose(int steps, const QVariant &preferFlats,
                                            const QVariant &targetKey)
{
    if (const std::optional<SongPreviewState> current = draft())
        storeDraft(
            current->withTranspose(steps, optionalBool(preferFlats), optionalText(targetKey)));
}

void SongPreviewToolsDraft::applyTranspose()
{
    const std::optional<SongPreviewState> current = draft();
    if (!current || !baseline() || busy() || !notifier())
        return;
    notifier()->applyTranspose(current->transposeSteps, current->preferFlats,
                               current->transposeTargetKey);
    clear();
    Q_EMIT applied();
}

void SongPreviewToolsDraft::finishApplied()
{
    clear();
    Q_EMIT applied();
}

} // namespace melodeck
