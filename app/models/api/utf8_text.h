#pragma once

#include <QString>

#include <string_view>

namespace melodeck {

// A text of the wire, decoded from UTF-8 whole: QString::fromUtf8 takes an initial U+FEFF for
// a byte-order mark and drops it, but inside a JSON string it is part of the text.
QString utf8Text(std::string_view bytes);

} // namespace melodeck
