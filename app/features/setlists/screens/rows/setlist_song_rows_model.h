#pragma once

#include "features/chords/chord_notation.h"
#include "features/chords/chord_rendering.h"
#include "features/setlists/screens/rows/set_song_row_data.h"
#include "models/api/setlist_song_response.h"
#include "registry/subscription.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QQmlParserStatus>
#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace melodeck {

class Clock;
class ClockAnimation;
class ProviderContainer;

// The songs of one set list as the detail screens list them, each with its row data and an
// entry progress (0 hidden, 1 shown) that runs on the screen's clock: songs that arrive grow
// in, songs that leave collapse in place, songs that stay keep their row across updates,
// reorders and selections. While anything moves the list takes no input and ignores a drop.
// Another set list, or reduced motion, shows every change at once.
class SetlistSongRowsModel : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(qint64 setlistId READ setlistId WRITE setSetlistId NOTIFY setlistIdChanged)
    // A QList<SetlistSongResponse>, or a list of SetlistSongResponse values.
    Q_PROPERTY(QVariant songs READ songs WRITE setSongs NOTIFY songsChanged)
    Q_PROPERTY(
        QVariantList selectedIds READ selectedIds WRITE setSelectedIds NOTIFY presentationChanged)
    Q_PROPERTY(
        bool selectionMode READ selectionMode WRITE setSelectionMode NOTIFY presentationChanged)
    Q_PROPERTY(bool reorderable READ reorderable WRITE setReorderable NOTIFY presentationChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY reduceMotionChanged)
    Q_PROPERTY(int duration MEMBER m_duration NOTIFY durationChanged)
    Q_PROPERTY(bool transitioning READ transitioning NOTIFY transitioningChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Roles {
        EntryIdRole = Qt::UserRole + 1,
        EntryRole,
        DisplayIndexRole,
        OrderTextRole,
        ProgressRole,
        GrowingRole,
        RemovingRole,
        TitleRole,
        AuthorRole,
        TileRole,
        MetadataRole,
        HasWideMetadataRole,
        SelectedRole,
        SelectionModeRole,
        ReorderableRole,
    };

    explicit SetlistSongRowsModel(QObject *parent = nullptr);
    ~SetlistSongRowsModel() override;

    qint64 setlistId() const { return m_setlistId; }
    void setSetlistId(qint64 setlistId);
    QVariant songs() const;
    void setSongs(const QVariant &songs);
    // The set's entries in display order; another set list id starts over without animation.
    void sync(qint64 setlistId, const QList<SetlistSongResponse> &songs);
    QVariantList selectedIds() const;
    void setSelectedIds(const QVariantList &ids);
    bool selectionMode() const { return m_selectionMode; }
    void setSelectionMode(bool on);
    bool reorderable() const { return m_reorderable; }
    void setReorderable(bool on);
    bool reduceMotion() const { return m_reduceMotion; }
    void setReduceMotion(bool on);
    bool transitioning() const;
    int count() const { return int(m_entries.size()); }
    // What keys and labels are drawn with; the screen's registry gives them in QML.
    void setPresentation(ChordRendering rendering, ChordNotation notation);
    void setClock(Clock *clock) { m_clock = clock; }

    // A completed drag; false (and nothing reported) while anything moves.
    Q_INVOKABLE bool acceptDrop(int oldIndex, int newIndex);
    // The gap a drop at `y` lands in: the number of rows whose centre lies above it.
    Q_INVOKABLE static int dropIndex(const QVariantList &rowCenters, double y);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void setlistIdChanged();
    void songsChanged();
    void presentationChanged();
    void reduceMotionChanged();
    void durationChanged();
    void transitioningChanged();
    void countChanged();
    // A drop the list accepted: the screen stores the new order.
    void reorderRequested(int oldIndex, int newIndex);

private:
    struct Entry
    {
        SetlistSongResponse song;
        int displayIndex = 0;
        bool removing = false;
        ClockAnimation *controller = nullptr;
        SetSongRowData row;
        // What data() hands out, made with the row.
        QVariantMap tile;
        QVariantList metadata;
    };
    using EntryPtr = std::shared_ptr<Entry>;

    EntryPtr makeEntry(const SetlistSongResponse &song, int displayIndex, double start);
    void rebuild(const QList<SetlistSongResponse> &songs);
    void applyOrder(const QList<EntryPtr> &next);
    void dropEntry(const EntryPtr &entry);
    void finishTransitions();
    void refreshRow(Entry &entry);
    void refreshRows();
    int rowOf(const Entry *entry) const;
    void onProgress(Entry *entry);
    void noteTransitioning();
    Clock &clock() const;

    qint64 m_setlistId = 0;
    bool m_hasSet = false;
    QList<SetlistSongResponse> m_songs;
    QList<EntryPtr> m_entries;
    QSet<qint64> m_selected;
    bool m_selectionMode = false;
    bool m_reorderable = false;
    bool m_reduceMotion = false;
    int m_duration = 200;
    bool m_transitioning = false;
    ChordRendering m_rendering;
    ChordNotation m_notation;
    Clock *m_clock = nullptr;
    std::vector<Subscription> m_subscriptions;
};

} // namespace melodeck
