#pragma once

#include "models/api/organization_response.h"
#include "shell/ports/song_screens_port.h"

#include <QCoroTask>
#include <QList>
#include <QVariant>

#include <optional>

namespace melodeck {

class ProviderContainer;

// The add-song dialog on the root navigator over `organizations`, starting from the library
// scope `scope`; none when it closed without a choice or could not open.
QCoro::Task<std::optional<AddSongChoice>>
showAddSongDialogOnRoot(ProviderContainer &container, QList<OrganizationResponse> organizations,
                        std::optional<qint64> scope);

// The dialog's { mode, organizationId } (no id: personal); none for anything else.
std::optional<AddSongChoice> addSongChoiceOf(const QVariant &result);

} // namespace melodeck
