#pragma once

#include <QCoroTask>
#include <QString>

namespace melodeck {

class ProviderContainer;

// Pushes the import's results ("import-results-" + id) or its details ("import-details-" +
// id) on the root navigator and completes once that page has closed (at once without a
// navigator).
QCoro::Task<> openImportResultsPage(ProviderContainer &container, qint64 importId,
                                    QString importName, qint64 notificationId);
QCoro::Task<> openImportDetailsPage(ProviderContainer &container, qint64 importId);

} // namespace melodeck
