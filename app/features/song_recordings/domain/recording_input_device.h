#pragma once

#include <QString>

#include <optional>

namespace melodeck {

// A microphone choice: a listed input, or the system's default input (no id).
struct RecordingInputDevice
{
    std::optional<QString> id;
    QString label;
    bool isSystemDefault = false;

    static RecordingInputDevice systemDefault()
    {
        return {std::nullopt, QStringLiteral("System default"), true};
    }
    bool hasSpecificDevice() const { return id && !id->trimmed().isEmpty(); }
    // Two choices name the same input when their ids are equal.
    bool sameInputAs(const RecordingInputDevice &other) const { return id == other.id; }

    bool operator==(const RecordingInputDevice &) const = default;
};

} // namespace melodeck
