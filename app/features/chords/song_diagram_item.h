#pragma once

#include <QString>

namespace melodeck {

// What a diagram row shows at one chord position: a diagram or a text mark.
class SongDiagramItem
{
public:
    virtual ~SongDiagramItem() = default;
    virtual int chordIndex() const = 0;
    virtual QString id() const = 0;
};

} // namespace melodeck
