#pragma once

#include <QList>
#include <QString>

namespace melodeck {

// The colour of a songbook that has none stored, and of a new one.
inline constexpr auto kDefaultSongbookCoverColor = "#0F172A;#334155";

struct SongbookCoverColorOption
{
    QString value;
    QString nameKey;
};

// The 20 colours the editor offers, in picker order.
const QList<SongbookCoverColorOption> &songbookCoverColorOptions();
// The name key of the option stored exactly as `value`, else "songbooks.fallback_gradient".
QString songbookCoverColorNameKey(const QString &value);

} // namespace melodeck
