#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace melodeck {

class LiveViewerSession;

// The set's song list in a live session, owned by its viewer's live layer
// (`viewer.live.navigation`): the rows, the choice before it is applied, and moving there; a
// follower in sync sees where the viewer is and cannot choose.
class LiveViewerNavigation : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(QVariantList entries READ entries NOTIFY changed)
    Q_PROPERTY(int selection READ selection NOTIFY changed)

public:
    explicit LiveViewerNavigation(LiveViewerSession &session);

    // {index, title} for each song of the viewer's context.
    QVariantList entries() const;
    int selection() const;

    // The list: a tools panel, or a dialog where the tools open as one.
    Q_INVOKABLE void show();
    // A tap on a row: false when refused (the follower in sync).
    Q_INVOKABLE bool select(int index);
    Q_INVOKABLE bool apply(int index);
    // The tools panel's apply: moves to the panel's choice and closes it.
    Q_INVOKABLE void applyPanel();
    Q_INVOKABLE double dialogBodyHeight(double screenHeight) const;
    Q_INVOKABLE double panelBodyHeight(double screenHeight) const;

Q_SIGNALS:
    void changed();

private:
    LiveViewerSession &m_session;
    // The choice before it is applied; none: the viewer's song.
    std::optional<int> m_selection;
};

} // namespace melodeck
