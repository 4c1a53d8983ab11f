#pragma once

#include <QHash>
#include <QList>

#include <algorithm>

namespace melodeck {

// Where a removed item goes back: before the first of the ids that followed it that is
// still listed, else at its former index (at most the present length).
struct FormerPlace
{
    qsizetype index = 0;
    QList<qint64> followers;
};

template <typename T> FormerPlace formerPlaceOf(const QList<T> &items, qsizetype index)
{
    FormerPlace place{index, {}};
    for (qsizetype i = index + 1; i < items.size(); ++i)
        place.followers.append(items.at(i).id());
    return place;
}

template <typename T>
QList<T> insertAtFormerPlace(QList<T> items, const T &item, const FormerPlace &place)
{
    QHash<qint64, qsizetype> positions;
    positions.reserve(items.size());
    for (qsizetype i = items.size() - 1; i >= 0; --i)
        positions.insert(items.at(i).id(), i);
    for (const qint64 follower : place.followers) {
        const auto found = positions.constFind(follower);
        if (found != positions.constEnd()) {
            items.insert(*found, item);
            return items;
        }
    }
    items.insert(std::min(place.index, items.size()), item);
    return items;
}

} // namespace melodeck
