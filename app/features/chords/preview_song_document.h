/*
 * Holds a parsed song as sections, each with its lines.
 */
#pragma once

#include "features/chords/preview_section.h"

#include <QList>

namespace melodeck {

struct PreviewSongDocument
{
    QList<PreviewSection> sections;
};

} // namespace melodeck
