#pragma once

#include "components/screen_state.h"
#include "features/library/all_songs_state.h"

#include <QRectF>
#include <QSizeF>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// What the song library's filter controls show and choose, besides the list: the sort and
// songbook buttons, the compact screen's chip row, the songbook choices of both screens and
// the organisations of the scope pickers. Every choice goes to the library state.
class SongLibraryFilters : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sortLabel READ sortLabel NOTIFY changed)
    Q_PROPERTY(bool ascending READ ascending NOTIFY changed)
    Q_PROPERTY(bool filtersActive READ filtersActive NOTIFY changed)
    Q_PROPERTY(QString songbookLabel READ songbookLabel NOTIFY changed)
    Q_PROPERTY(bool songbookActive READ songbookActive NOTIFY changed)
    // [{ id, label, selected, removable, showDirection, ascending }]
    Q_PROPERTY(QVariantList chips READ chips NOTIFY changed)
    // The user's organisations as the scope pickers list them: [{ id, name, imageUrl }].
    Q_PROPERTY(QVariantList organizations READ organizations NOTIFY changed)
    // The organisation whose tags are suggested: none for all accessible and personal.
    Q_PROPERTY(QVariant tagOrganizationId READ tagOrganizationId NOTIFY changed)
public:
    explicit SongLibraryFilters(QObject *parent = nullptr);

    QString sortLabel() const;
    bool ascending() const { return m_state.sortOrder == SongSortOrder::asc; }
    bool filtersActive() const;
    QString songbookLabel() const;
    bool songbookActive() const;
    QVariantList chips() const;
    QVariantList organizations() const;
    QVariant tagOrganizationId() const;

    // The tags of the songs listed now, trimmed, each text once.
    Q_INVOKABLE QStringList visibleTags() const;
    // All songbooks, no songbook, then the songbooks of the scope: [{ value, kind, label,
    // selected, songbook: { coverColor, coverIcon, coverImageUrl } }]. `accessible` lists
    // every accessible songbook (the workspace), else the user's songbooks (compact screen).
    Q_INVOKABLE QVariantList songbookChoices(bool accessible) const;
    // A `value` of songbookChoices; the current choice again changes nothing.
    Q_INVOKABLE void chooseSongbook(const QString &value);
    // { left, top, maxHeight } of the filters popover under its button.
    Q_INVOKABLE QVariantMap popoverPlacement(const QRectF &anchor, const QSizeF &overlay) const;

Q_SIGNALS:
    void changed();

private:
    void attached() override;
    void languageSwitched() override { Q_EMIT changed(); }
    QString currentSongbookValue() const;

    AllSongsState m_state;
};

} // namespace melodeck
