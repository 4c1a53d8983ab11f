/*
 * Checks import keys whose values are not kept, passing over missing ones and reporting malformed
 * ones through the reader.
 */
#include "features/song_import/domain/song_import_json.h"

namespace melodeck {

void checkOptionalImportTime(const JsonReader &reader, std::string_view key)
{
    const nlohmann::ordered_json *found = reader.value(key);
    if (found && found->is_string() && !found->get_ref<const std::string &>().empty())
        reader.requiredDateTime(key);
}

void checkOptionalObjectList(const JsonReader &reader, std::string_view key,
                             void (*check)(const nlohmann::ordered_json &))
{
    const nlohmann::ordered_json *found = reader.value(key);
    if (found == nullptr)
        return;
    if (!found->is_array())
        reader.fail(key, "must be a list");
    for (const nlohmann::ordered_json &element : *found) {
        // Tested before the call, so that `check` can build its reader on an object. An empty list
        // passes without any call.
        if (!element.is_object())
            reader.fail(key, "must hold only objects");
        check(element);
    }
}

} // namespace melodeck
