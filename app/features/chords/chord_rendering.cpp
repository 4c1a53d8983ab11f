/*
 * Passes chord tokens to an optional catalogue parser and decides what comes back when that parser
 * cannot help. Display goes through transposeChord, where special tokens are settled before any
 * transposing. The key methods share keyPitch, which reads a key as a chord and looks up its
 * note's pitch. No method changes the object, so a rendering can be shared and compared as a
 * value.
 */
#include "features/chords/chord_rendering.h"

#include "features/chords/song_text_tokens.h"

using namespace Qt::StringLiterals;

namespace melodeck {

ChordRendering::ChordRendering(std::optional<CatalogChordParser> parser)
    : m_parser(std::move(parser))
{
}

QString ChordRendering::transposeChord(const QString &token, int steps,
                                       const ChordNotationStyle &style,
                                       const MusicalNotationSystem &system,
                                       std::optional<bool> preferFlats) const
{
    // Comes first so that annotations, barlines and rhythm slashes are not transposed as chords.
    if (std::optional<QString> special = specialDisplay(token))
        return *special;
    if (!m_parser)
        return token;
    const ChordCatalog &catalog = m_parser->catalog();
    // An unknown profile or style id gives the token back unchanged.
    if (!catalog.profiles().contains(system.id()) || !catalog.styles().contains(style.id()))
        return token;
    return m_parser->transpose(token, steps, system.id(), preferFlats, style.id());
}

QString ChordRendering::format(const std::optional<QString> &token,
                               const MusicalNotationSystem &system,
                               const ChordNotationStyle &style) const
{
    // Zero steps leaves only the change of notation; a missing token is treated as empty text.
    return transposeChord(token.value_or(QString()), 0, style, system);
}

QString ChordRendering::transposeStorage(const QString &token, int steps,
                                         std::optional<bool> preferFlats) const
{
    return m_parser ? m_parser->transposeStorage(token, steps, preferFlats) : token;
}

std::optional<QString> ChordRendering::specialDisplay(const QString &token) const
{
    if (!m_parser)
        return std::nullopt;
    const std::optional<QString> kind = m_parser->catalog().specialKind(token);
    if (kind == u"annotation") {
        // Cuts off as many characters as the catalogue's annotation text has, which leaves the
        // note itself.
        const qsizetype prefix =
            m_parser->catalog().specialTokens().find(u"annotation"_s)->text.size();
        return token.sliced(prefix);
    }
    if (kind == u"barline" || kind == u"rhythm_slashes")
        return token;
    return std::nullopt;
}

bool ChordRendering::isSection(const QString &token) const
{
    return m_parser && m_parser->catalog().isSection(token);
}

std::optional<QString> ChordRendering::extractBaseKey(const QString &songText) const
{
    if (!m_parser)
        return std::nullopt;
    // The first token that reads as a chord sets the key; tokens without a chord are passed over.
    for (const SongTextToken &token : songTextTokens(songText)) {
        if (std::optional<CatalogChord> chord = m_parser->parse(token.text.toString()).chord())
            return chord->noteId();
    }
    return std::nullopt;
}

std::optional<int> ChordRendering::keyPitch(const QString &key) const
{
    if (!m_parser)
        return std::nullopt;
    const std::optional<CatalogChord> chord = m_parser->parse(key).chord();
    if (!chord)
        return std::nullopt;
    return m_parser->catalog().notes().find(chord->noteId())->pitchClass;
}

bool ChordRendering::preferFlatsForTranspose(const QString &key, int steps) const
{
    const std::optional<int> pitch = keyPitch(key);
    if (!pitch)
        return false;
    // Reduced first, so that no step count overflows the sum.
    const int target = (*pitch + steps % 12 + 12) % 12;
    // In C++ the remainder keeps its sign, hence the added 12: pitch 0 with -14 steps gives 0 - 2
    // + 12 = 10, so flats.
    return target == 3 || target == 5 || target == 8 || target == 10;
}

int ChordRendering::getTransposeSteps(const QString &fromKey, const QString &toKey) const
{
    const std::optional<int> from = keyPitch(fromKey);
    const std::optional<int> to = keyPitch(toKey);
    // 0 therefore means either equal keys or a key that cannot be read.
    if (!from || !to)
        return 0;
    // For pitches 0 to 11 the result lies in -5 to 6, the shorter way round: 11 becomes -1, -7
    // becomes 5, and both 6 and -6 give 6.
    int difference = *to - *from;
    if (difference > 6)
        difference -= 12;
    if (difference < -5)
        difference += 12;
    return difference;
}

} // namespace melodeck
