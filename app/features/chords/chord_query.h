#pragma once

#include <QHashFunctions>
#include <QString>

#include <optional>

namespace melodeck {

// What the song's chord and diagram lists are computed from.
struct ChordQuery
{
    QString content;
    std::optional<bool> preferFlats;
    int transposeSteps = 0;

    bool operator==(const ChordQuery &other) const = default;
};

inline size_t qHash(const ChordQuery &query, size_t seed = 0)
{
    return qHashMulti(seed, query.content, query.preferFlats.has_value(),
                      query.preferFlats.value_or(false), query.transposeSteps);
}

} // namespace melodeck
