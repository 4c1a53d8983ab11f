#pragma once

#include "models/api/organization_response.h"

#include <QList>
#include <QString>

#include <optional>

namespace melodeck {

// Where the songbook editor creates a songbook: the personal library (no organisation) or
// one organisation, and whether the user has decided.
struct SongbookEditorTarget
{
    std::optional<qint64> organizationId;
    bool chosen = false;

    // Edit mode keeps the songbook's own organisation; create mode starts from the caller's
    // preselection: -1 the personal library, an id that organisation, none undecided.
    static SongbookEditorTarget initial(bool isEditing,
                                        std::optional<qint64> songbookOrganizationId,
                                        std::optional<qint64> initialOrganizationId);

    bool isPersonal() const { return chosen && !organizationId; }
    // The selector's text key, or the organisation's name.
    QString label(const QList<OrganizationResponse> &organizations) const;
    // Once the editable organisations have arrived: without any, an undecided target becomes
    // the personal library; a preselected organisation the list does not hold can no longer
    // be created in, so the user decides again.
    SongbookEditorTarget settled(const QList<OrganizationResponse> &organizations) const;
    // The selector's value for the organisation picker: -1 personal, else the organisation.
    std::optional<qint64> pickerSelection() const;
    // The picker answered -1 (personal) or an organisation id.
    static SongbookEditorTarget picked(qint64 value);

    friend bool operator==(const SongbookEditorTarget &, const SongbookEditorTarget &) = default;
};

} // namespace melodeck
