/*
 * Tests a setting's value against the kind of its default, treating two background keys by name
 * because they also take null.
 */
#include "presentation_setting_kinds.h"

#include <algorithm>

namespace melodeck::standin {

bool presentationSettingFits(const std::string &key, const Json &model, const Json &value)
{
    if (key == "background_template_id")
        return value.is_null() || value.is_string();
    if (key == "uploaded_background_image_id")
        return value.is_null() || value.is_number_integer();
    if (model.is_boolean())
        return value.is_boolean();
    // This test must come before is_number(), which is true of integers too: with a model of 8,
    // the value 8.5 would otherwise pass.
    if (model.is_number_integer())
        return value.is_number_integer();
    if (model.is_number())
        return value.is_number();
    if (model.is_string())
        return value.is_string();
    if (model.is_array())
        return value.is_array() &&
               std::all_of(value.begin(), value.end(), [](const Json &c) { return c.is_string(); });
    return false;
}

} // namespace melodeck::standin
