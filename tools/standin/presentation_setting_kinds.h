#pragma once

#include "http_exchange.h"

#include <string>

namespace melodeck::standin {

// Whether `value` has the kind of the setting whose value in the program's own settings is
// `model`: a boolean, an integer, any number where the model is a fraction, a text, or a list
// of texts; the background template (a text) and the uploaded image (an integer) may also be
// null, which clears them.
bool presentationSettingFits(const std::string &key, const Json &model, const Json &value);

} // namespace melodeck::standin
