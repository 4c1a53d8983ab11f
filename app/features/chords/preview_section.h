#pragma once

#include "features/chords/preview_line.h"

#include <QList>
#include <QString>

#include <optional>

namespace melodeck {

// Lines under one section tag; no title for the lines before the first tag.
struct PreviewSection
{
    std::optional<QString> title;
    bool isChorus = false;
    QList<PreviewLine> lines;
};

} // namespace melodeck
