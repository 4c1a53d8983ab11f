#pragma once

#include "features/chords/chord_notation.h"
#include "features/chords/chord_rendering.h"
#include "models/api/organization_response.h"
#include "models/api/song_response.h"

#include <QList>
#include <QVariantMap>

#include <optional>

namespace melodeck {

// The song information panel as data for its view: the title card, the key card and the
// sections with their rows, every text translated and formatted.
// `organizations` is the user's list, absent while it loads.
QVariantMap songInfoContent(const SongResponse &song, int transposeSteps,
                            const ChordRendering &rendering, const ChordNotation &notation,
                            const std::optional<QList<OrganizationResponse>> &organizations,
                            const QString &intlLocale);

// The tags trimmed, blanks left out, joined with ", "; nothing when none remain.
std::optional<QString> songInfoTagsLabel(const QStringList &tags);

} // namespace melodeck
