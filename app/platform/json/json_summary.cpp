/*
 * Shortens a JSON value to log text by its type, without dumping lists or objects, so the cost
 * stays small for large ones.
 */
#include "json/json_summary.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// An id, a type name or a date is shorter.
constexpr std::size_t kMaxShownTextBytes = 64;

} // namespace

QString textSummary(std::string_view text)
{
    // The limit counts UTF-8 bytes, not characters: 40 two-byte letters make 80 bytes and show as
    // "text of 80 bytes".
    if (text.size() <= kMaxShownTextBytes)
        return QString::fromUtf8(text.data(), qsizetype(text.size()));
    return u"text of %1 bytes"_s.arg(text.size());
}

QString jsonSummary(const nlohmann::ordered_json &value)
{
    if (value.is_string())
        return textSummary(value.get_ref<const std::string &>());
    if (value.is_array())
        return u"list of %1"_s.arg(value.size());
    if (value.is_object())
        return u"object of %1 keys"_s.arg(value.size());
    return QString::fromStdString(value.dump());
}

} // namespace melodeck
