#pragma once

#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// The arguments with which the host starts a presentation output window:
// "multi_window", the window id, and the window's JSON payload.
struct OutputWindowArguments
{
    qint64 windowId = 0;
    nlohmann::ordered_json payload;
};

// The output window's arguments, or std::nullopt for a normal start (fewer than
// three arguments, another first argument, or a window id that is not an integer).
// Throws std::invalid_argument when the payload is not JSON.
std::optional<OutputWindowArguments> parseOutputWindowArguments(const QStringList &arguments);

} // namespace melodeck
