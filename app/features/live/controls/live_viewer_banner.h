#pragma once

#include "async/clock_timer.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace melodeck {

class LiveViewerSession;

// The banner that tells a follower with sync off where the leader went, once per position,
// owned by its viewer's live layer (`viewer.live.banner`): shown for a few seconds, dismissed
// for that position, gone once the follower follows again.
class LiveViewerBanner : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(bool visible READ visible NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QDateTime expiresAt READ expiresAt NOTIFY changed)
    // How long it shows (ms), which the screen's fill runs across.
    Q_PROPERTY(int durationMs READ durationMs CONSTANT)

public:
    static constexpr std::chrono::milliseconds shownFor{5000};

    LiveViewerBanner(LiveViewerSession &session, Clock &clock);

    bool visible() const { return m_visible; }
    QString title() const;
    QDateTime expiresAt() const { return m_expiresAt; }
    int durationMs() const { return int(shownFor.count()); }
    // The position it shows ("setlist:song"), if any.
    const std::optional<QString> &key() const { return m_key; }

    Q_INVOKABLE void dismiss();
    Q_INVOKABLE void follow();
    // How long it has left, on the registry's clock (ms, 0..durationMs).
    Q_INVOKABLE double remaining() const;

    // What every build checks.
    void sync();
    void hide(bool resetSuppression = false, std::optional<QString> suppressedKey = std::nullopt);

Q_SIGNALS:
    void changed();

private:
    void show(const QString &key, const QString &title);

    LiveViewerSession &m_session;
    bool m_visible = false;
    std::optional<QString> m_key;
    std::optional<QString> m_title;
    std::optional<QString> m_suppressedKey;
    ClockTimer m_timer;
    QDateTime m_expiresAt;
    bool m_syncScheduled = false;
};

} // namespace melodeck
