#pragma once

#include <QString>

#include <optional>

namespace melodeck {

// The preference key of a setting that belongs to one account:
// "settings:" + the e-mail (trimmed, lower-cased, URI-encoded; "signed-out" without one)
// + ":account:" + the setting's name.
QString accountSettingsKey(const QString &setting, const std::optional<QString> &email);

} // namespace melodeck
