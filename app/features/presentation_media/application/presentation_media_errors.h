#pragma once

#include "core/text_lookup.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>

#include <exception>
#include <optional>

namespace melodeck {

class ProviderContainer;

// The text a media failure shows the operator, by the first rule that applies: a media or
// image preparation failure by its key; nothing for an invalid slideshow item (already
// logged); "presentation.media_read_only" for missing rights; else the service's message,
// with "presentation.media_request_failed" as the fallback.
std::optional<QString> presentationMediaErrorMessage(std::exception_ptr failure,
                                                     const TextLookup &lookup);
// Shows that text as the error toast of the registry (nothing where no text applies).
void showPresentationMediaError(ProviderContainer &container, std::exception_ptr failure);
// Runs an operation a screen started and shows its failure, if any, while the registry lives.
QCoro::Task<void> showingPresentationMediaError(QPointer<ProviderContainer> container,
                                                QCoro::Task<void> operation);

} // namespace melodeck
