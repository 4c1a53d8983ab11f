#pragma once

#include "models/api/organization_response.h"

#include <QCoroTask>
#include <QList>

#include <functional>

namespace melodeck {

class LibraryViewHost;

// Copies songs into the personal library or an organisation: the target dialog, the preview
// under the loading overlay, the review dialog when some song meets existing ones, the
// commit and the toast. `onCopied` ends the caller's selection after a commit.
QCoro::Task<> copySongsWithReview(LibraryViewHost &view, QList<qint64> songIds, bool offerPersonal,
                                  QList<OrganizationResponse> organizations,
                                  std::function<void()> onCopied = {});

} // namespace melodeck
