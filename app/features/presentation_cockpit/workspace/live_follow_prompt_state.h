#pragma once

#include "async/clock_timer.h"
#include "components/screen_state.h"
#include "registry/subscription.h"

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace melodeck {

class LyricsPresentationState;
class ProviderContainer;

// The prompt that offers to follow the live session to its new song: five seconds on the
// registry's clock from the moment a song is pending (again from the start when another song
// becomes pending), then the operator's auto-follow setting decides. Keep and follow answer at
// once; either way the pending song goes and the prompt with it.
class LiveFollowPromptState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 setlistId READ setlistId WRITE setSetlistId NOTIFY setlistIdChanged)
    Q_PROPERTY(bool pending READ pending NOTIFY changed)
    // Tells one pending song from the next ("<entry id>:<song id>").
    Q_PROPERTY(QString promptKey READ promptKey NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY progressChanged)
    // The song and what happens when the time runs out: "Amazing Grace - Following in 4 s".
    Q_PROPERTY(QString detailLine READ detailLine NOTIFY progressChanged)
public:
    static constexpr int kPromptMs = 5000;

    explicit LiveFollowPromptState(QObject *parent = nullptr);
    ~LiveFollowPromptState() override;

    qint64 setlistId() const { return m_setlistId; }
    void setSetlistId(qint64 setlistId);
    bool pending() const { return !m_promptKey.isEmpty(); }
    QString promptKey() const { return m_promptKey; }
    double progress() const { return m_progress; }
    int secondsLeft() const;
    QString detailLine() const;

    Q_INVOKABLE void keep();
    Q_INVOKABLE void follow();

Q_SIGNALS:
    void setlistIdChanged();
    void changed();
    void progressChanged();

private:
    void attached() override;
    void languageSwitched() override { Q_EMIT progressChanged(); }
    void subscribe();
    void apply(const LyricsPresentationState &state);
    void tick();

    qint64 m_setlistId = 0;
    Subscription m_presentation;
    std::unique_ptr<ClockTimer> m_ticker;
    QDateTime m_startedAt;
    QString m_promptKey;
    std::optional<QString> m_title;
    bool m_autoFollow = false;
    double m_progress = 0;
};

} // namespace melodeck
