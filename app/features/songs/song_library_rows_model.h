#pragma once

#include "features/library/keyed_rows_model.h"
#include "features/songs/workspace_tag_layout.h"
#include "models/api/song_response.h"

#include <QColor>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QVariantMap>

#include <functional>

namespace melodeck {

class Clock;
class PagedSongListModel;

// What a library row shows, computed once when its song arrives or an input changes.
struct SongLibraryRow
{
    qint64 key = 0;
    SongResponse song;
    QString alternativeTitle;
    QString author;
    QString recordings;
    QVariantMap tile;
    QString chapter;
    QString organizationLine;
    QString keyText;
    QString range;
    QStringList tagLabels;
    int hiddenTagCount = 0;
    bool editable = false;
    bool selected = false;
    QString badgeKey;
    QColor badgeColor;
    bool badgeTappable = false;
    QString date;

    friend bool operator==(const SongLibraryRow &a, const SongLibraryRow &b);
};

// The inputs of the rows besides the songs.
struct SongLibraryRowInputs
{
    bool chapters = false;
    QSet<qint64> selectedIds;
    bool allSelected = false;
    // The user's organisations by id.
    QHash<qint64, QString> organizationNames;
    // Organisations whose songs the user may edit (personal songs always).
    QSet<qint64> editableOrganizationIds;
    QSet<qint64> highlightedIds;
    QSet<qint64> reviewIds;
    bool canMarkReviewed = false;

    friend bool operator==(const SongLibraryRowInputs &, const SongLibraryRowInputs &) = default;
};

// The library's song list with what a workspace row or a compact tile shows: chapter
// headings, organisation line, key in the user's notation, range, fitted tags, the
// edit right, the selection, the import badge and the last-opened date. It follows a
// paged song list model; values are computed when rows arrive or an input changes (a key
// text is formatted once per distinct text), changes come as ranged dataChanged, and
// data() only reads.
class SongLibraryRowsModel : public KeyedRowsModel<SongLibraryRow>
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        SongIdRole = Qt::UserRole + 1,
        TitleRole,
        AlternativeTitleRole,
        AuthorRole,
        OrganizationIdRole,
        OrganizationLineRole,
        ChapterRole,
        KeyTextRole,
        RangeRole,
        RecordingsRole,
        TagLabelsRole,
        HiddenTagCountRole,
        EditableRole,
        SelectedRole,
        BadgeKeyRole,
        BadgeColorRole,
        BadgeTappableRole,
        DateRole,
        // The song as the song tile reads it (songTileData).
        TileRole,
    };
    Q_ENUM(Role)

    using KeyFormatter = std::function<QString(const QString &key)>;

    SongLibraryRowsModel(PagedSongListModel *source, KeyFormatter formatKey,
                         TagLabelMeasurer measureTag, Clock &clock, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return rowCount(); }
    const SongLibraryRowInputs &inputs() const { return m_inputs; }
    void setInputs(const SongLibraryRowInputs &inputs);
    // Another notation or catalogue: every key is formatted again.
    void setKeyFormatter(KeyFormatter formatKey);
    void setSource(PagedSongListModel *source);
    // Shows these songs (the source's, or a list of the caller's without a source): rows
    // whose song is the same copy are kept, others are built.
    void showSongs(const QList<SongResponse> &songs);
    // The song of a row, for the screen's actions.
    const SongResponse &songAt(int row) const { return rows().at(row).song; }
    int rowOfSong(qint64 songId) const;

    static constexpr qreal tagColumnWidth = 224;

Q_SIGNALS:
    void countChanged();

private:
    void syncFromSource();
    void retranslate();
    SongLibraryRow buildRow(const SongResponse &song, const SongResponse *previous) const;
    // The heading above a song: its initial when it differs from the song before it.
    QString chapterOf(const SongResponse &song, const SongResponse *previous) const;
    QString formattedKey(const QString &key) const;
    void applyInputs(const SongLibraryRowInputs &before);
    void emitChanged(qsizetype first, qsizetype last, const QList<int> &roles);

    QPointer<PagedSongListModel> m_source;
    KeyFormatter m_formatKey;
    TagLabelMeasurer m_measureTag;
    Clock *m_clock;
    SongLibraryRowInputs m_inputs;
    QList<SongResponse> m_items;
    mutable QHash<QString, QString> m_keyTexts;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace melodeck
