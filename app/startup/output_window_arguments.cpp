/*
 * Separates a presentation output window's command line from a normal start and reads the window's
 * id and payload from it.
 */
#include "output_window_arguments.h"

#include "json/bounded_json.h"

#include <stdexcept>

namespace melodeck {

std::optional<OutputWindowArguments> parseOutputWindowArguments(const QStringList &arguments)
{
    if (arguments.size() < 3 || arguments.at(0) != QLatin1String("multi_window"))
        return std::nullopt;
    bool ok = false;
    const qint64 windowId = arguments.at(1).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    const QByteArray payloadText = arguments.at(2).toUtf8();
    auto payload = parseJsonOrDiscarded(payloadText);
    // The first two arguments have already matched, so a bad payload is an error and not a normal
    // start.
    if (payload.is_discarded())
        throw std::invalid_argument("The output window's payload is not JSON");
    return OutputWindowArguments{windowId, std::move(payload)};
}

} // namespace melodeck
