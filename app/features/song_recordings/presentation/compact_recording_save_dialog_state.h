/*
 * Declares the state object that QML binds to for reviewing, trimming and naming a take. QML sets
 * the path, duration and label and calls the invokable methods; results come back as properties
 * that share one change signal. The player is created on attaching, so calls made earlier find
 * none and skip playback.
 */
#pragma once

#include "async/clock.h"
#include "components/screen_state.h"
#include "features/song_recordings/domain/recording_draft.h"

#include <QCoroTask>

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace melodeck {

class AudioPlayer;

// The save dialog of a compact take: its own review player, the trim handles kept 0.02 apart,
// review playback that stays inside the handles, and the name the save needs. `submit`
// answers {label, trimStartFraction, trimEndFraction}, or nothing while the name is blank.
class CompactRecordingSaveDialogState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString filePath MEMBER m_filePath)
    Q_PROPERTY(double durationMs MEMBER m_durationMs NOTIFY changed)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY changed)
    Q_PROPERTY(double trimStartFraction READ trimStartFraction NOTIFY changed)
    Q_PROPERTY(double trimEndFraction READ trimEndFraction NOTIFY changed)
    Q_PROPERTY(double reviewPositionMs READ reviewPositionMs NOTIFY changed)
    Q_PROPERTY(double playbackFraction READ playbackFraction NOTIFY changed)
    Q_PROPERTY(bool isReviewPlaying READ isReviewPlaying NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)
    // "song_recording.name_required" once a blank name was submitted, else empty.
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed)
    Q_PROPERTY(QString durationText READ durationText NOTIFY changed)

public:
    explicit CompactRecordingSaveDialogState(QObject *parent = nullptr);
    ~CompactRecordingSaveDialogState() override;

    QString label() const { return m_label; }
    void setLabel(const QString &label);
    double trimStartFraction() const { return m_start; }
    double trimEndFraction() const { return m_end; }
    double reviewPositionMs() const { return double(m_reviewPosition.count()); }
    double playbackFraction() const;
    bool isReviewPlaying() const { return m_playing; }
    bool canSubmit() const { return !m_label.trimmed().isEmpty(); }
    QString nameError() const { return m_nameError; }
    QString durationText() const;
    // Null until attached() has run; ownership stays with this object.
    AudioPlayer *player() const { return m_player.get(); }

    Q_INVOKABLE void updateTrim(double start, double end);
    Q_INVOKABLE void togglePlayback();
    Q_INVOKABLE void beginScrub(double fraction);
    Q_INVOKABLE void seek(double fraction);
    Q_INVOKABLE void endScrub();
    Q_INVOKABLE QVariantMap submit();

    // The awaitable forms of the invokable methods, which start them and drop the task.
    QCoro::Task<> togglePlaybackAsync();
    QCoro::Task<> seekAsync(double fraction);
    QCoro::Task<> beginScrubAsync(double fraction);

Q_SIGNALS:
    void changed();

private:
    void attached() override;
    Milliseconds trimStart() const;
    Milliseconds trimEnd() const;
    Microseconds duration() const;
    void handlePosition(Milliseconds position);
    void handleCompleted();
    // `pause` is true when the player is still running at the trim end, false when it has
    // completed.
    QCoro::Task<> returnToTrimStart(bool pause);

    std::unique_ptr<AudioPlayer> m_player;
    // Read on attaching and again when an idle player is reloaded. Its property has no change
    // signal, so it has to be set before attaching.
    QString m_filePath;
    // Zero or less means unknown: seeking then does nothing and playback is not stopped at the
    // trim end.
    double m_durationMs = 0;
    QString m_label;
    // Both handles are fractions of the whole take, so 0 and 1 mean untrimmed.
    double m_start = 0;
    double m_end = 1;
    Milliseconds m_reviewPosition{0};
    // The dialog's own flag, not the player's state; it decides whether reaching the trim end
    // stops the review.
    bool m_playing = false;
    // Set when a scrub begins and used up when it ends.
    bool m_resumeAfterScrub = false;
    QString m_nameError;
};

} // namespace melodeck
