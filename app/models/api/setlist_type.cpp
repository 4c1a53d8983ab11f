/*
 * Converts set list kinds to their service texts and back. The wireForm switch is the sole place
 * that holds the texts: parsing compares against its results and the translation key is built on
 * it, so changing a text there changes all three.
 */
#include "models/api/setlist_type.h"

#include <array>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Parsing searches this list alone, so a member missing here would still be written correctly but
// read back as performance.
constexpr std::array kSetlistTypes{SetlistType::performance,   SetlistType::rehearsal,
                                   SetlistType::studioSession, SetlistType::recording,
                                   SetlistType::workshop,      SetlistType::practice};

} // namespace

SetlistType setlistTypeFromJson(const std::optional<QString> &text)
{
    if (text) {
        for (const SetlistType type : kSetlistTypes) {
            // "studio_session" gives studioSession, while "Studio_Session" matches nothing and
            // ends as performance.
            if (wireForm(type) == *text)
                return type;
        }
    }
    return SetlistType::performance;
}

QString wireForm(SetlistType type)
{
    switch (type) {
    case SetlistType::performance:
        return u"performance"_s;
    case SetlistType::rehearsal:
        return u"rehearsal"_s;
    case SetlistType::studioSession:
        return u"studio_session"_s;
    case SetlistType::recording:
        return u"recording"_s;
    case SetlistType::workshop:
        return u"workshop"_s;
    case SetlistType::practice:
        return u"practice"_s;
    }
    Q_UNREACHABLE();
    return {};
}

QString labelKey(SetlistType type)
{
    return u"sets.types."_s + wireForm(type);
}

} // namespace melodeck
