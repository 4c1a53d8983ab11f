#pragma once

#include <QString>

#include <optional>

namespace melodeck {

// The editor's time signature: "free", N/D in two fields, or a stored text of another
// form shown read-only until the user replaces it.
struct TimeSignatureFields
{
    bool freeTime = false;
    std::optional<QString> custom;
    bool customReplaced = false;
    QString numerator;
    QString denominator;

    // Reads a stored value into the fields; keeps `freeTime` and `custom` when the text
    // sets neither, as a reload after a save clears them first.
    void initialize(const std::optional<QString> &stored);
    bool showsCustom() const { return custom.has_value() && !customReplaced; }
    // What a save writes.
    std::optional<QString> current() const;
    bool isValid() const;
};

} // namespace melodeck
