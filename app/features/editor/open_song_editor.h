#pragma once

#include "shell/ports/song_editor_port.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QUrl>

namespace melodeck {

class ProviderContainer;

// The editor screen's address in the module's resources.
QUrl songEditorScreenUrl();

// Waits for one pushed editor page: it ends with the page's `finished(saved)` or with the
// page going away (not saved).
class SongEditorRouteWatcher : public QObject
{
    Q_OBJECT
public:
    explicit SongEditorRouteWatcher(QObject *page);
    bool saved() const { return m_saved; }

Q_SIGNALS:
    void ended();

private Q_SLOTS:
    void pageFinished(bool saved);
    void pageDestroyed();

private:
    bool m_saved = false;
    bool m_ended = false;
};

// Pushes the create-or-edit screen for the request; true only when it closed after a save.
// The page goes on the root navigator; opened from inside a dialog (`context` shown in one,
// such as the song overlay) and not asked for the root navigator, it shows over that dialog,
// which stays as it was once the editor closes.
QCoro::Task<bool> openSongEditor(ProviderContainer &container, SongEditRequest request,
                                 bool rootNavigator = false, QPointer<QObject> context = {});

} // namespace melodeck
