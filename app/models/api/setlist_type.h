#pragma once

#include <QString>

#include <optional>

namespace melodeck {

// The kind of event a set list is for; its wire form goes under "set_type".
enum class SetlistType { performance, rehearsal, studioSession, recording, workshop, practice };

// The member whose wire form equals the text exactly; performance for anything else.
SetlistType setlistTypeFromJson(const std::optional<QString> &text);
QString wireForm(SetlistType type);
// The translation key "sets.types." followed by the wire form.
QString labelKey(SetlistType type);

} // namespace melodeck
