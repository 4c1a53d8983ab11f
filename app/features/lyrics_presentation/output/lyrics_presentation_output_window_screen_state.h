#pragma once

#include "features/lyrics_presentation/output/lyrics_presentation_output_payload.h"
#include "multi_window/multi_window.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <memory>

class QQuickWindow;
class QWindow;
class QScreen;

namespace melodeck {

// The output window's screen: shows the latest payload, answers the control window's calls
// (update, configure on a display, reset, force close), forwards navigation keys to window 0,
// toggles full screen and asks before the operator closes it.
class LyricsPresentationOutputWindowScreenState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant snapshot READ snapshot NOTIFY payloadChanged)
    Q_PROPERTY(bool isFullScreen READ isFullScreen NOTIFY fullScreenChanged)
    Q_PROPERTY(bool isCloseDialogOpen READ isCloseDialogOpen NOTIFY closeDialogChanged)
    Q_PROPERTY(qint64 windowId READ windowId CONSTANT)
public:
    LyricsPresentationOutputWindowScreenState(qint64 windowId,
                                              LyricsPresentationOutputPayload payload,
                                              std::shared_ptr<MultiWindow> windows,
                                              QObject *parent = nullptr);
    ~LyricsPresentationOutputWindowScreenState() override;

    // Takes the window: its keys, its close requests, its full-screen state; then reports ready.
    void attach(QQuickWindow *window);

    QVariant snapshot() const;
    const LyricsPresentationOutputPayload &payload() const { return m_payload; }
    bool isFullScreen() const { return m_fullScreen; }
    bool isCloseDialogOpen() const { return m_closeDialogOpen; }
    bool isOutputClosing() const { return m_closing; }
    qint64 windowId() const { return m_windowId; }

    Q_INVOKABLE void toggleFullscreen();
    // Tells the control window how the video slide's player is doing (a
    // LyricsPresentationVideoPlaybackStatus; anything else is ignored).
    Q_INVOKABLE void reportVideoPlaybackStatus(const QVariant &status);
    // The stop dialog's answer (the view reports it however it was given).
    Q_INVOKABLE void closeDialogAnswered(bool close);
    // A close request from the window's own button or "windowCloseRequested".
    void confirmCloseFromWindowButton();
    void closeWithoutPrompt();

    QCoro::Task<QVariant> handleWindowMethodCall(WindowMethodCall call);

Q_SIGNALS:
    void payloadChanged();
    void fullScreenChanged();
    void closeDialogChanged();
    // The view opens the stop dialog, and closes it with an answer given by key.
    void closeConfirmationRequested();
    void closeDialogDismissRequested(bool answer);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setFullscreen(bool fullScreen);
    void readFullScreen();
    void sendNavigationCommand(const QString &direction);
    void configure(const QVariantMap &display);
    QScreen *screenFor(const QVariantMap &display) const;

    qint64 m_windowId;
    LyricsPresentationOutputPayload m_payload;
    std::shared_ptr<MultiWindow> m_windows;
    // A QWindow: the window tells its visibility from its own destructor, when its Quick part
    // has gone already.
    QPointer<QWindow> m_window;
    bool m_fullScreen = false;
    bool m_closeDialogOpen = false;
    bool m_closing = false;
};

} // namespace melodeck
