#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace melodeck {

// A workspace row's vocal range: low, "-", high, each "-" when missing ("--G4"); "-"
// without either.
QString workspaceRangeLabel(const std::optional<QString> &low, const std::optional<QString> &high);

// The key of the organisation line of a workspace row: none (the name is shown) when the
// name is at hand; "common.personal" for a personal song; "common.organization" for an
// organisation song whose organisation the user's list does not hold.
std::optional<QString> workspaceOrganizationLineKey(std::optional<qint64> organizationId,
                                                    const std::optional<QString> &name);

// The badge of a workspace row, when it has one.
struct SongStatusBadge
{
    QString labelKey;
    QColor color;
    bool tappable = false;

    friend bool operator==(const SongStatusBadge &, const SongStatusBadge &) = default;
};

std::optional<SongStatusBadge> songStatusBadge(bool isImported, bool isReviewPending,
                                               bool canMarkReviewed);

} // namespace melodeck
