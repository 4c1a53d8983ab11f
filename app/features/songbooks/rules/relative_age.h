#pragma once

#include <QDateTime>
#include <QString>

namespace melodeck {

// How long ago, in the fixed English of the song rows: "Just now", "5m ago", "3h ago",
// "2d ago", "3w ago", "4mo ago", "2y ago".
QString relativeAge(const QDateTime &then, const QDateTime &now);

} // namespace melodeck
