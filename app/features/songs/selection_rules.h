#pragma once

#include "features/library/all_songs_state.h"
#include "models/api/song_response.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <functional>
#include <optional>

namespace melodeck {

// Selected song id to its organisation (none: personal).
using SelectionOrganizations = QHash<qint64, std::optional<qint64>>;

// The organisations of the selection: those the state holds when it knows every id, else
// those of the listed songs when every selected song is listed, else none.
std::optional<SelectionOrganizations>
selectedSongOrganizationsForAction(const AllSongsState &state, const QList<SongResponse> &listed);

// The one library (none: personal) all selected songs share, when they share one.
struct SelectionContext
{
    bool known = false;
    std::optional<qint64> organizationId;

    friend bool operator==(const SelectionContext &, const SelectionContext &) = default;
};
SelectionContext selectedCollectionContext(const std::optional<SelectionOrganizations> &map);

// Whether songs of an organisation may be copied out of it (personal ones always may).
using CopyOutRule = std::function<bool(qint64 organizationId)>;

// The personal library takes copies only when no selected song is personal.
bool allowPersonalCopyTarget(const SelectionOrganizations &map);
// Editable organisations that own none of the selected songs.
QList<qint64> validOrganizationCopyTargets(const SelectionOrganizations &map,
                                           const QList<qint64> &editableOrganizationIds);
// Something to copy, allowed out of every library, and somewhere to put it.
bool hasValidCopyTargetForSelection(const std::optional<SelectionOrganizations> &map,
                                    const CopyOutRule &canCopyOut,
                                    const QList<qint64> &editableOrganizationIds);

} // namespace melodeck
