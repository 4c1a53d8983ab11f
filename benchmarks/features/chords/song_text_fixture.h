#pragma once

#include <QString>
#include <QStringList>

namespace melodeck::bench {

// 300 lines: a section tag every tenth line, the other lines lyrics with two
// or three chords each, 600 chord tokens in all from a pool of typical chords.
inline QString songText()
{
    using namespace Qt::StringLiterals;
    static const QStringList pool{
        u"G"_s,        u"D/F#"_s,  u"Em7"_s,   u"Cmaj7"_s,    u"Am7"_s,  u"D7sus4"_s, u"Bm"_s,
        u"C"_s,        u"Dsus4"_s, u"E7b9"_s,  u"F#m7b5"_s,   u"B7#9"_s, u"Ebdim7"_s, u"Gadd9/B"_s,
        u"Am/G"_s,     u"F"_s,     u"Bb6"_s,   u"C9"_s,       u"Dm9"_s,  u"G13b9"_s,  u"Abaug"_s,
        u"Fmaj9#11"_s, u"Esus2"_s, u"A7alt"_s, u"Cm(maj7)"_s, u"D5"_s,   u"E"_s,      u"Bbm6"_s};
    static const QStringList sections{u"Verse 1"_s, u"Pre-chorus"_s, u"Chorus"_s, u"Bridge"_s};
    QStringList lines;
    int chord = 0;
    int chords = 0;
    for (int line = 0; line < 300; ++line) {
        if (line % 10 == 0) {
            lines.append(u'[' + sections.at((line / 10) % sections.size()) + u']');
            continue;
        }
        const int count = chords + 3 <= 600 && line % 3 == 0 ? 3 : 2;
        QString text;
        for (int i = 0; i < count && chords < 600; ++i, ++chords)
            text += u'[' + pool.at(chord++ % pool.size()) + u"]word and "_s;
        lines.append(text + u"more words"_s);
    }
    return lines.join(u'\n');
}

} // namespace melodeck::bench
