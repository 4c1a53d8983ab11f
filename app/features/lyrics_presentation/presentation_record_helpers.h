#pragma once

#include <QHashFunctions>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// The copy rule of the presentation records: a given change replaces the field, an absent one
// keeps it.
template <typename T> void applyChange(T &field, const std::optional<T> &change)
{
    if (change)
        field = *change;
}

template <typename T> void applyChange(std::optional<T> &field, const std::optional<T> &change)
{
    if (change)
        field = change;
}

// An absent text hashes apart from every present one, even the empty text.
inline size_t hashOptionalText(const std::optional<QString> &text, size_t seed)
{
    return text ? qHash(*text, seed) : qHashMulti(seed, -1);
}

// An optional text in the stored and sent forms: the text, or null.
inline nlohmann::ordered_json optionalTextJson(const std::optional<QString> &text)
{
    return text ? nlohmann::ordered_json(text->toStdString()) : nlohmann::ordered_json();
}

} // namespace melodeck
