#include "features/songbooks/rules/songbook_cover_icons.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Code points of the regular icon font.
constexpr int kMusicNote = 0xE33C;
constexpr int kMusicNoteSimple = 0xE33E;
constexpr int kFolder = 0xE24A;

} // namespace

const QList<SongbookCoverIconOption> &songbookCoverIconOptions()
{
    static const QList<SongbookCoverIconOption> options{
        {u"music_note"_s, {kMusicNote}},
        {u"music"_s, {0xE340}},
        {u"music_notes_simple"_s, {0xE342}},
        {u"queue_music"_s, {0xE6AA}},
        {u"metronome"_s, {0xEC8E}},
        {u"waveform"_s, {0xE802}},
        {u"equalizer"_s, {0xEBBC}},
        {u"library_music"_s, {0xECAC}},
        {u"book_open"_s, {0xE0E6}},
        {u"book"_s, {0xE0E2}},
        {u"book_open_text"_s, {0xE8F2}},
        {u"book_bookmark"_s, {0xE0E4}},
        {u"notebook"_s, {0xE34E}},
        // The font has no folder of music: a folder with a note set into it.
        {u"folder_music"_s, {kFolder, kMusicNoteSimple}},
        {u"album"_s, {0xE564}},
        {u"mic"_s, {0xE326}},
        {u"microphone_stage"_s, {0xE75C}},
        {u"guitar"_s, {0xEA8A}},
        {u"piano"_s, {0xE9C8}},
        {u"headphones"_s, {0xE2A6}},
        {u"account_group"_s, {0xE68E}},
        {u"church"_s, {0xECEA}},
        {u"cross"_s, {0xE8A0}},
        {u"hands_pray"_s, {0xECC8}},
        {u"favorite"_s, {0xE2A8}},
        {u"star"_s, {0xE46A}},
        {u"celebration"_s, {0xE81A}},
    };
    return options;
}

const QHash<QString, SongbookCoverGlyph> &songbookCoverIconMap()
{
    static const QHash<QString, SongbookCoverGlyph> map = [] {
        QHash<QString, SongbookCoverGlyph> built;
        for (const SongbookCoverIconOption &option : songbookCoverIconOptions())
            built.insert(option.name, option.icon);
        return built;
    }();
    return map;
}

QString songbookCoverIconNameOrDefault(const std::optional<QString> &name)
{
    if (name && songbookCoverIconMap().contains(*name))
        return *name;
    return QString::fromLatin1(kDefaultSongbookCoverIcon);
}

SongbookCoverGlyph songbookCoverIconFor(const std::optional<QString> &name)
{
    return songbookCoverIconMap().value(songbookCoverIconNameOrDefault(name));
}

} // namespace melodeck
