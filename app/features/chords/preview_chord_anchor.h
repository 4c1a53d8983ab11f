#pragma once

#include <QString>

namespace melodeck {

// A non-empty bracket token of a line; index counts them from 0 in line order.
struct PreviewChordAnchor
{
    int index = 0;
    QString chord;

    bool operator==(const PreviewChordAnchor &other) const = default;
};

} // namespace melodeck
