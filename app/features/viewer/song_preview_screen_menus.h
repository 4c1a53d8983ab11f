#pragma once

#include "models/api/song_response.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

class ProviderContainer;
class SongPreviewScreenState;

// The song menus of one viewer screen: the items its display and actions buttons show and
// the commands they run on the shown song (edit, share, copy, delete, information). The
// screen owns it; QML reaches it as `viewer.menus`.
class SongPreviewScreenMenus : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    explicit SongPreviewScreenMenus(SongPreviewScreenState &screen);

    Q_INVOKABLE QVariantList songDisplayMenuItems() const;
    Q_INVOKABLE QVariantList songActionsMenuItems() const;
    Q_INVOKABLE QVariantList setlistSongActionsMenuItems() const;
    // The set-list song menu when the host removes songs from its set, else the song menu.
    Q_INVOKABLE QVariantList actionsMenuItems() const;
    Q_INVOKABLE QVariantList performanceActionsMenuItems() const;
    QVariantList songFullscreenMenuItems() const;
    Q_INVOKABLE void runSongAction(const QString &command);

    // What the information panel shows.
    Q_INVOKABLE QVariantMap songInfo() const;
    // After the user confirmed: deletes the shown song and closes the viewer.
    Q_INVOKABLE void deleteShownSong();
    QCoro::Task<> deleteSong(SongResponse song);
    static QCoro::Task<> undoDelete(ProviderContainer &container, qint64 songId);
    QCoro::Task<> shareSong(SongResponse song);
    QCoro::Task<> requestEditSong(qint64 songId);
    QCoro::Task<> editSong(SongResponse song);

Q_SIGNALS:
    // The screen shows the information panel with this content.
    void songInfoRequested(const QVariantMap &content);
    // The screen asks whether to delete the song, then calls deleteShownSong.
    void deleteConfirmationRequested();
    // The screen runs the shared song actions for the shown song.
    void copyRequested(const QVariantList &songIds, bool offerPersonal,
                       const QVariantList &organizationIds);
    void moveToSongbookRequested(const QVariantList &songIds, const QVariantMap &options);
    void addToSetlistRequested(const QVariantList &songIds, const QVariantMap &options);

private:
    QCoro::Task<> runSongActionAfterClosing(QString command);

    SongPreviewScreenState &m_screen;
};

} // namespace melodeck
