#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The chips over the song picker lists: the sort chip first, then "search in author" and
// "search in lyrics" when on, then one chip per tag after normalizeSongTags, keyed
// "tag-" + the tag in upper case.
struct ActiveFilterChip
{
    QString key;
    QString label;
    bool removable = false;
    bool showsSortDirection = false;
    bool ascending = false;
    bool operator==(const ActiveFilterChip &) const = default;
};

QList<ActiveFilterChip> songPickerActiveFilterChips(const QString &sortLabel, bool sortAscending,
                                                    bool searchInAuthor, bool searchInLyrics,
                                                    const QStringList &tags);

// For SongPickerActiveFilterChips.qml: [{ key, label, removable, showsSortDirection,
// ascending }].
class ActiveFilterChips : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QVariantList chips(const QString &sortLabel, bool sortAscending,
                                   bool searchInAuthor, bool searchInLyrics,
                                   const QStringList &tags) const;
};

} // namespace melodeck
