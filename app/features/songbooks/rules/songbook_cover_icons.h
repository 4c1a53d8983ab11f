#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace melodeck {

// How one cover icon is drawn: a glyph of the icon font, and for the few names the font has
// no picture of, a second, smaller glyph set into the first.
struct SongbookCoverGlyph
{
    int glyph = 0;
    int badge = 0;

    friend bool operator==(const SongbookCoverGlyph &, const SongbookCoverGlyph &) = default;
};

struct SongbookCoverIconOption
{
    QString name;
    SongbookCoverGlyph icon;
};

inline constexpr auto kDefaultSongbookCoverIcon = "music_note";

// The 27 icons a cover may carry, in the order the icon picker shows them.
const QList<SongbookCoverIconOption> &songbookCoverIconOptions();
// Name to glyph, built once on first use.
const QHash<QString, SongbookCoverGlyph> &songbookCoverIconMap();

// The name itself when the table has exactly that name, else "music_note".
QString songbookCoverIconNameOrDefault(const std::optional<QString> &name);
SongbookCoverGlyph songbookCoverIconFor(const std::optional<QString> &name);

} // namespace melodeck
