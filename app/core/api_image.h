#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace melodeck {

// True when the text, trimmed, is an http or https address of a server image.
bool hasApiImage(const std::optional<QString> &url);
// The trimmed address to load, or an empty URL when hasApiImage is false.
QUrl apiImageUrl(const std::optional<QString> &url);

} // namespace melodeck
