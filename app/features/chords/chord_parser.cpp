/*
 * Splits chord text into parts by taking known words from its front in a fixed order: root,
 * quality, extension, suffix, then alterations. Each step works on what the previous one left, so
 * the order of steps, and of words within a list, decides the reading. Text that fits nowhere sets
 * the invalid flag instead of raising an error. Section names are matched separately, by
 * substring.
 */
#include "features/chords/chord_parser.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// takeFirst stops at the first match, so a word must come before its own prefixes: "maj7" before
// "maj", or "Cmaj7" would leave a stray "7".
QStringList longestFirst(QStringList words)
{
    std::stable_sort(words.begin(), words.end(),
                     [](const QString &a, const QString &b) { return a.size() > b.size(); });
    return words;
}

const QStringList &qualities()
{
    static const QStringList list{u"m"_s, u"aug"_s, u"dim"_s, u"+"_s, u"°"_s};
    return list;
}

const QStringList &extensions()
{
    static const QStringList list =
        longestFirst({u"6"_s, u"7"_s, u"9"_s, u"11"_s, u"13"_s, u"maj7"_s, u"maj9"_s, u"maj11"_s,
                      u"maj13"_s, u"Δ7"_s, u"Δ9"_s, u"Δ11"_s, u"Δ13"_s, u"maj"_s, u"ma"_s});
    return list;
}

const QStringList &suffixes()
{
    static const QStringList list =
        longestFirst({u"sus2"_s, u"sus4"_s, u"4"_s, u"7sus4"_s, u"add9"_s, u"add11"_s, u"m(maj7)"_s,
                      u"ø"_s, u"ø7"_s, u"alt"_s});
    return list;
}

const QStringList &alterationWords()
{
    static const QStringList list{u"♭5"_s, u"♯5"_s, u"♭9"_s, u"♯9"_s, u"♯11"_s, u"♭13"_s};
    return list;
}

const QStringList &sectionNames()
{
    static const QStringList list{u"intro"_s,      u"verse"_s,    u"chorus"_s,    u"bridge"_s,
                                  u"pre-chorus"_s, u"refrain"_s,  u"interlude"_s, u"solo"_s,
                                  u"tag"_s,        u"coda"_s,     u"ending"_s,    u"outro"_s,
                                  u"part"_s,       u"prechorus"_s};
    return list;
}

// Removes and returns the first word the rest starts with.
QString takeFirst(QString &rest, const QStringList &words)
{
    for (const QString &word : words) {
        if (rest.startsWith(word)) {
            rest.remove(0, word.size());
            return word;
        }
    }
    // The lists hold no empty word, so an empty result means that nothing matched and the rest is
    // untouched.
    return {};
}

} // namespace

ChordModel ChordParser::parseChordString(const QString &chord)
{
    QString text = chord;
    // The word lists and patterns know only ♯ and ♭, so typed "#" and "b" must be converted before
    // matching.
    text.replace(u'#', u'♯');
    text.replace(u'b', u'♭');

    QString chordPart = text;
    std::optional<QString> bass;
    if (text.contains(u'/')) {
        // The slash guarantees at least two pieces, so at(1) is in range; "C/" gives an empty
        // bass.
        const QStringList pieces = text.split(u'/');
        chordPart = pieces.at(0);
        bass = pieces.at(1);
    }

    static const QRegularExpression rootPattern(u"^([A-H][♯♭]?)"_s);
    const QRegularExpressionMatch match = rootPattern.match(chordPart);
    if (!match.hasMatch())
        return ChordModel(chordPart, {}, {}, {}, {}, bass, true);
    const QString root = match.captured(1);
    QString rest = chordPart.sliced(root.size());

    QString quality;
    for (const QString &candidate : qualities()) {
        if (!rest.startsWith(candidate))
            continue;
        // In "maj7" the "m" belongs to the extension; taking it as minor would leave "aj7".
        if (candidate == u"m" && (rest.startsWith(u"maj") || rest.startsWith(u"min")))
            continue;
        quality = candidate;
        rest.remove(0, candidate.size());
        break;
    }
    const QString extension = takeFirst(rest, extensions());
    const QString suffix = takeFirst(rest, suffixes());

    QStringList alterations;
    bool invalid = false;
    // Every pass removes at least one character or stops, so the loop ends. "F#m7b5" arrives here
    // with "♭5" left.
    while (!rest.isEmpty()) {
        const QString alteration = takeFirst(rest, alterationWords());
        if (!alteration.isEmpty()) {
            alterations.append(alteration);
        } else if (rest.startsWith(u'(') || rest.startsWith(u')')) {
            rest.remove(0, 1);
        } else {
            invalid = true;
            break;
        }
    }
    return ChordModel(root, quality, extension, suffix, alterations, bass, invalid);
}

bool ChordParser::isSectionTag(const QString &token)
{
    const QString text = token.trimmed().toLower();
    if (text.isEmpty())
        return false;
    // Finds the name anywhere in the text, so "Verse 2" counts, and so does a longer word that
    // contains a name.
    return std::any_of(sectionNames().cbegin(), sectionNames().cend(),
                       [&](const QString &name) { return text.contains(name); });
}

} // namespace melodeck
