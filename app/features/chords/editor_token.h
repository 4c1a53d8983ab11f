#pragma once

#include <QString>

#include <optional>

namespace melodeck {

// One bracket token of the editor's display text and the stored text it stands for.
struct EditorToken
{
    qsizetype offset = 0; // position of "[" in the display text
    QString display;      // between the brackets, as shown
    std::optional<QString> storage;

    bool operator==(const EditorToken &other) const = default;
};

} // namespace melodeck
