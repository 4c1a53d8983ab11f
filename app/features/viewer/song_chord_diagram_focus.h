#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The chord whose diagrams the viewer asked for last, and for which song and set-list
// entry. It lives as long as the viewer screen, across rebuilds of the lyric area.
class SongChordDiagramFocus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString chord READ chord NOTIFY changed)
    Q_PROPERTY(QString detail READ detail NOTIFY changed)
    Q_PROPERTY(int request READ request NOTIFY changed)
    Q_PROPERTY(bool dialogOpen READ dialogOpen WRITE setDialogOpen NOTIFY changed)
public:
    using QObject::QObject;

    QString chord() const { return m_chord; }
    QString detail() const { return m_detail; }
    int request() const { return m_request; }
    bool dialogOpen() const { return m_dialogOpen; }
    void setDialogOpen(bool open);

    // Records a request for the song and entry shown; ignored while the dialog is open.
    // True when recorded.
    Q_INVOKABLE bool record(const QString &chord, const QString &detail, qint64 songId,
                            const QVariant &setlistSongId);
    // The focused chord (null) and its detail ("") only for the song and entry it was
    // asked for.
    Q_INVOKABLE QVariant chordFor(qint64 songId, const QVariant &setlistSongId) const;
    Q_INVOKABLE QString detailFor(qint64 songId, const QVariant &setlistSongId) const;

Q_SIGNALS:
    void changed();

private:
    bool isFor(qint64 songId, const QVariant &setlistSongId) const;

    QString m_chord;
    QString m_detail;
    qint64 m_songId = 0;
    QVariant m_setlistSongId;
    int m_request = 0;
    bool m_hasFocus = false;
    bool m_dialogOpen = false;
};

} // namespace melodeck
