#pragma once

#include "features/chords/chord_notation.h"
#include "features/chords/pickers/catalog_bound_object.h"
#include "features/viewer/lyric_render_line.h"
#include "registry/subscription.h"

#include <QPointer>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

class SongPreviewNotifier;

// What one viewer gives its chord diagram controls (the sequence, and the panel in its dialog
// and its tools panels): the chord query of the song as shown (the text, the sharps or flats
// and the steps), the user's notation, the diagram zoom, the guitar variant, and the song and
// set-list entry they are for. Rebuilt on every change of the song, the state or the notation.
class SongChordDiagramInputs : public CatalogBoundObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString content READ content WRITE setContent NOTIFY inputsChanged)
    Q_PROPERTY(QString originalKey READ originalKey WRITE setOriginalKey NOTIFY inputsChanged)
    // The viewer's SongPreviewNotifier.
    Q_PROPERTY(QObject *viewer READ viewer WRITE setViewer NOTIFY inputsChanged)

    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    Q_PROPERTY(qint64 songId READ songId NOTIFY changed)
    Q_PROPERTY(QVariant setlistSongId READ setlistSongId NOTIFY changed)
    // {content, preferFlats (null when derived), transposeSteps}.
    Q_PROPERTY(QVariantMap chordDiagramQuery READ chordDiagramQuery NOTIFY changed)
    Q_PROPERTY(QString notationSystem READ notationSystem NOTIFY changed)
    Q_PROPERTY(QString notationStyle READ notationStyle NOTIFY changed)
    Q_PROPERTY(double diagramZoom READ diagramZoom NOTIFY changed)
    Q_PROPERTY(int guitarDifficulty READ guitarDifficulty NOTIFY changed)

public:
    explicit SongChordDiagramInputs(QObject *parent = nullptr);
    ~SongChordDiagramInputs() override;

    QString content() const { return m_content; }
    void setContent(const QString &content);
    QString originalKey() const { return m_originalKey; }
    void setOriginalKey(const QString &key);
    QObject *viewer() const;
    void setViewer(QObject *viewer);

    bool isEmpty() const { return m_content.isEmpty(); }
    qint64 songId() const { return m_songId; }
    QVariant setlistSongId() const { return m_setlistSongId; }
    QVariantMap chordDiagramQuery() const { return m_chordDiagramQuery; }
    QString notationSystem() const { return m_notation.system.id(); }
    QString notationStyle() const { return m_notation.style.id(); }
    double diagramZoom() const { return m_diagramZoom; }
    int guitarDifficulty() const { return m_guitarDifficulty; }

Q_SIGNALS:
    void inputsChanged();
    void changed();

protected:
    void rebuild() override;
    // Reads the viewer state and the notation again and returns what the song's lines are
    // drawn with in that state; a subclass that draws more calls it first.
    LyricRenderOptions readInputs();
    SongPreviewNotifier *previewNotifier() const;
    // Tells QML of a changed input and rebuilds once attached.
    void inputChanged();

private:
    QString m_content;
    QString m_originalKey;
    QPointer<SongPreviewNotifier> m_viewer;
    QMetaObject::Connection m_viewerConnection;
    Subscription m_notationSubscription;
    ChordNotation m_notation;

    qint64 m_songId = 0;
    QVariant m_setlistSongId;
    QVariantMap m_chordDiagramQuery;
    double m_diagramZoom = 1;
    int m_guitarDifficulty = 1;
};

} // namespace melodeck
