#pragma once

#include "features/chord_diagrams/guitar_voicing.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

namespace melodeck::tools {

struct GeneratedSolution
{
    QList<int> positions;
    QList<int> external;
};

// The two voicing files, one position per line so that changes read well in a diff.
QByteArray handMadeFile(const QList<GuitarVoicing> &voicings);
QByteArray generatedFile(const QList<GuitarVoicing> &positions,
                         const QMap<QString, GeneratedSolution> &solutions);

} // namespace melodeck::tools
