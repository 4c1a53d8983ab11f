/*
 * Turns chord tokens into catalogue chords and writes chords back as text. parse() settles the
 * profile and the lower-case rule, then parseInProfile() answers from the catalogue's cache or
 * runs parseUncached(), which tries every mix of root, bass, form spelling and modifier split and
 * keeps the distinct chords. When nothing reads, noReading() picks the failure code and may parse
 * leading parts of the token again. transposeStorage() and transpose() parse a token, move its
 * root and bass and write it out, with a text cache in front; a token without exactly one reading
 * comes back unchanged.
 */
#include "features/chords/catalog_chord_parser.h"

#include "features/chords/catalog_modifier_decomposition.h"
#include "features/chords/catalog_parse_cache.h"

#include <QSet>

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Takes both cases whatever the lower-case rule says, because it only decides which failure code a
// token without a root gets.
bool isRootLetter(QChar c)
{
    return (c >= u'A' && c <= u'H') || (c >= u'a' && c <= u'h');
}

// The C++ remainder keeps the sign of its left side, so 12 is added before reducing again: -1
// stays -1, becomes 11 and ends as 11, while 14 goes 2, 14, 2.
int pitchMod(int value)
{
    return ((value % 12) + 12) % 12;
}

} // namespace

CatalogChordParser::CatalogChordParser(ChordCatalog catalog) : m_catalog(std::move(catalog)) {}

QString CatalogChordParser::ascii(QStringView text)
{
    QString result = text.toString();
    // Both signs are one character before and after, so the text keeps its length.
    result.replace(u'♯', u'#');
    result.replace(u'♭', u'b');
    return result;
}

CatalogParseResult CatalogChordParser::parse(const QString &token,
                                             const std::optional<QString> &profileId,
                                             std::optional<bool> lowercaseMinor) const
{
    const QString id = profileId.value_or(m_catalog.storageProfileId());
    const qsizetype profileIndex = m_catalog.profiles().indexOf(id);
    // The private methods and the cache work with the index, so an unknown id has to stop here; a
    // negative index must not reach them.
    if (profileIndex < 0)
        throw std::invalid_argument("Invalid argument (profileId): Unknown notation profile: \"" +
                                    id.toStdString() + '"');
    // An explicit choice wins over the profile's own rule; unresolvedCandidates() uses this to
    // force the lower-case reading.
    const bool lowercase =
        lowercaseMinor.value_or(m_catalog.profiles().at(profileIndex).lowercaseRootMinor);
    return parseInProfile(token, profileIndex, lowercase);
}

CatalogParseResult CatalogChordParser::parseInProfile(const QString &token, qsizetype profileIndex,
                                                      bool lowercaseMinor) const
{
    CatalogParseCache &cache = m_catalog.parseCache();
    if (std::optional<CatalogParseResult> cached = cache.find(profileIndex, lowercaseMinor, token))
        return *cached;
    // Parsed with no cache lock held: noReading() comes back through parseInProfile(), and the
    // cache's mutex cannot be locked twice by one thread. Two threads may therefore parse the same
    // token at once, and the later insert replaces the earlier one.
    CatalogParseResult result = parseUncached(token, profileIndex, lowercaseMinor);
    // Failures are stored as well. The key is the token as given, before ascii(), so "C♯" and "C#"
    // take separate entries.
    cache.insert(profileIndex, lowercaseMinor, token, result);
    return result;
}

CatalogParseResult CatalogChordParser::parseUncached(const QString &token, qsizetype profileIndex,
                                                     bool lowercaseMinor) const
{
    const CatalogProfile &profile = m_catalog.profiles().at(profileIndex);
    QString text = ascii(token);

    // Stops at the first ")" without a partner, leaving the depth at -1. Without that stop ")("
    // would count back to 0 and pass as balanced.
    int depth = 0;
    for (const QChar c : std::as_const(text)) {
        if (c == u'(')
            ++depth;
        else if (c == u')' && --depth < 0)
            break;
    }
    if (depth != 0)
        return CatalogParseResult::failure(u"INVALID_CHORD_SYNTAX"_s);

    bool lowercaseMinorChord = false;
    // Under the lower-case rule a small first letter is raised so that it can match the note
    // inputs, and the flag remembers that it meant minor. This must come before the root search
    // and before any view into the text is taken.
    if (lowercaseMinor && !text.isEmpty() && text.at(0) >= u'a' && text.at(0) <= u'h') {
        text[0] = text.at(0).toUpper();
        lowercaseMinorChord = true;
    }

    // Every matching prefix is kept, not just the longest. If the profile has both "B" and "Bb",
    // the token "Bb" is tried as root "Bb" with nothing after it and as root "B" followed by "b".
    QList<const CatalogNoteInput *> roots;
    for (const CatalogNoteInput &input : profile.noteInputs) {
        if (text.startsWith(input.text))
            roots.append(&input);
    }
    if (roots.isEmpty()) {
        const bool letter = !text.isEmpty() && isRootLetter(text.at(0));
        return CatalogParseResult::failure(letter ? u"INVALID_ROOT"_s : u"UNKNOWN_CHORD"_s);
    }

    const CatalogTable<CatalogForm> &forms = m_catalog.forms();
    // Runs parallel to the forms table: entry f holds the spellings of form f, which the loop
    // below relies on.
    const QList<QList<CatalogFormSpelling>> &spellingsByForm =
        m_catalog.formSpellings(profileIndex);
    QList<CatalogChord> found;
    // The same chord can be reached by more than one route. Each identity is kept once, since a
    // duplicate would make a clear token look ambiguous.
    QSet<QString> identities;
    // Set when a split repeats a modifier or the form refuses the combination. It matters only if
    // no chord is found at all, where it selects a more precise failure code.
    bool refusedCombination = false;

    for (const CatalogNoteInput *root : std::as_const(roots)) {
        const QStringView rest = QStringView(text).sliced(root->text.size());
        // A slash may belong to the chord or introduce the bass, so the whole rest is tried
        // without a bass first and then cut at each slash. For "6/9/E" the cuts are "6" with "9/E"
        // and "6/9" with "E". The views point into the text, which must not change while they are
        // in use.
        QList<std::pair<QStringView, std::optional<QStringView>>> splits{{rest, std::nullopt}};
        for (qsizetype i = 0; i < rest.size(); ++i) {
            if (rest.at(i) == u'/')
                splits.append({rest.first(i), rest.sliced(i + 1)});
        }
        for (const auto &[chordPart, bassText] : std::as_const(splits)) {
            QList<std::optional<QString>> basses;
            // A split without a bass still needs one entry, an empty one, or the innermost loop
            // would produce no chord for it.
            if (!bassText) {
                basses.append(std::nullopt);
            } else {
                for (const CatalogNoteInput &input : profile.noteInputs) {
                    if (input.text == *bassText)
                        basses.append(input.noteId);
                }
                // The text after the slash has to equal a note input in full; otherwise this cut
                // is no reading, though another cut may still be.
                if (basses.isEmpty())
                    continue;
            }
            for (qsizetype f = 0; f < forms.size(); ++f) {
                const CatalogForm &form = forms.at(f);
                if (bassText && !form.allowSlashBass)
                    continue;
                // The token is matched by the spelling of the form as written, but a small root
                // letter swaps in that form's minor variant, whose modifier rules and id then
                // apply. A variant id must exist in the forms table, because the lookup is
                // dereferenced unchecked.
                const CatalogForm &meant = lowercaseMinorChord && form.minorVariantFormId
                                               ? *forms.find(*form.minorVariantFormId)
                                               : form;
                for (const CatalogFormSpelling &spelling : spellingsByForm.at(f)) {
                    if (!chordPart.startsWith(spelling.text))
                        continue;
                    // What follows the form spelling must split completely into modifiers. An
                    // empty rest gives one split with no modifiers, so a bare form reads too.
                    const ModifierDecompositions decompositions = decomposeModifiers(
                        chordPart.sliced(spelling.text.size()), m_catalog.modifierSpellings());
                    refusedCombination = refusedCombination || decompositions.repeatsModifier;
                    for (const QList<qsizetype> &indexes : decompositions.distinct) {
                        QStringList modifierIds;
                        for (const qsizetype index : indexes)
                            modifierIds.append(m_catalog.modifiers().at(index).id);
                        if (!m_catalog.allowsModifiers(meant, modifierIds)) {
                            refusedCombination = true;
                            continue;
                        }
                        // Sorted before the chord is built, so modifiers typed in a different
                        // order give the same list and can be recognised as one chord.
                        const QStringList ordered = m_catalog.orderedModifiers(modifierIds);
                        for (const std::optional<QString> &bass : std::as_const(basses)) {
                            // The hint keeps the spelling that was typed, for spellings marked to
                            // be preserved; display() can then write it instead of the form's
                            // standard text.
                            CatalogChord chord(root->noteId, meant.id, ordered, bass,
                                               spelling.preserveSpelling
                                                   ? std::optional(spelling.text)
                                                   : std::nullopt);
                            const QString identity = chord.identity();
                            if (identities.contains(identity))
                                continue;
                            identities.insert(identity);
                            found.append(chord);
                        }
                    }
                }
            }
        }
    }

    if (found.isEmpty())
        return noReading(text, profileIndex, lowercaseMinor, refusedCombination);

    // The first alias whose candidate forms include the form of every chord found sets the order,
    // and later aliases are not consulted. With candidates X, Y and chords found as Y, X, the
    // result lists X first. Nothing is dropped, so an ambiguous token stays ambiguous.
    for (const CatalogAmbiguousAlias &alias : m_catalog.ambiguousAliases()) {
        const bool coversAll =
            std::all_of(found.cbegin(), found.cend(), [&](const CatalogChord &c) {
                return alias.candidateFormIds.contains(c.formId());
            });
        if (!coversAll)
            continue;
        std::stable_sort(found.begin(), found.end(),
                         [&](const CatalogChord &a, const CatalogChord &b) {
                             return alias.candidateFormIds.indexOf(a.formId()) <
                                    alias.candidateFormIds.indexOf(b.formId());
                         });
        break;
    }
    return CatalogParseResult(found);
}

// Chooses the code for a token with no reading. A readable chord followed by "/" and something
// that is no note is reported as a bad bass, ahead of a refused combination; anything else is
// unknown.
CatalogParseResult CatalogChordParser::noReading(const QString &text, qsizetype profileIndex,
                                                 bool lowercaseMinor, bool refusedCombination) const
{
    const CatalogProfile &profile = m_catalog.profiles().at(profileIndex);
    // Longer leading parts cannot read, which keeps a token full of "/" linear.
    const qsizetype longest = std::min(text.size(), m_catalog.longestReading(profileIndex) + 1);
    // Starts at 1 so that the part before the slash is never empty. Each part parsed is shorter
    // than the text, so the recursion through parseInProfile() ends, and the cache keeps repeated
    // prefixes from being parsed anew.
    for (qsizetype i = 1; i < longest; ++i) {
        if (text.at(i) != u'/')
            continue;
        if (parseInProfile(text.first(i), profileIndex, lowercaseMinor).chords().isEmpty())
            continue;
        const QStringView bassText = QStringView(text).sliced(i + 1);
        const bool bassIsRoot =
            std::any_of(profile.noteInputs.cbegin(), profile.noteInputs.cend(),
                        [&](const CatalogNoteInput &input) { return input.text == bassText; });
        // If the bass is a known note, the slash is not what went wrong, so the search goes on to
        // later slashes.
        if (!bassIsRoot)
            return CatalogParseResult::failure(u"INVALID_BASS"_s);
    }
    return CatalogParseResult::failure(refusedCombination ? u"INVALID_ALTERATION_COMBINATION"_s
                                                          : u"UNKNOWN_CHORD"_s);
}

QString CatalogChordParser::display(const CatalogChord &chord, const QString &profileId,
                                    const QString &styleId, bool preserveSpelling) const
{
    // Only profile and style are checked. The form and modifier ids of the chord must come from
    // this catalogue, because their lookups are dereferenced directly; a missing note text merely
    // adds nothing.
    const CatalogProfile *profile = m_catalog.profiles().find(profileId);
    if (!profile || !m_catalog.styles().contains(styleId))
        throw std::invalid_argument("Unknown notation profile or style");
    const QHash<QString, QString> noteTexts = profile->displayByStyle.value(styleId);
    QString result = noteTexts.value(chord.noteId());
    // The hint replaces the form's text only. Root, modifiers and bass are still written in the
    // requested style.
    if (preserveSpelling && chord.spellingHint())
        result += *chord.spellingHint();
    else
        result += m_catalog.forms()
                      .find(chord.formId())
                      ->displayByProfile.value(profileId)
                      .value(styleId);
    for (const QString &id : m_catalog.orderedModifiers(chord.modifierIds()))
        result += m_catalog.modifiers().find(id)->displayByStyle.value(styleId);
    if (chord.bass()) {
        result += u'/';
        result += noteTexts.value(*chord.bass());
    }
    return result;
}

// Collects storage texts of what an unresolved token might have meant, after dropping one leading
// "?". Earlier attempts come first in the list and repeats are skipped.
QStringList CatalogChordParser::unresolvedCandidates(const QString &token) const
{
    const QString source = token.startsWith(u'?') ? token.sliced(1) : token;
    QStringList result;
    const auto add = [&](const CatalogParseResult &parsed) {
        for (const QString &candidate : parsed.candidates(m_catalog)) {
            if (!result.contains(candidate))
                result.append(candidate);
        }
    };
    // A small first letter is first tried as a capital in the storage profile, so those readings
    // lead the list.
    if (!source.isEmpty() && source.at(0) >= u'a' && source.at(0) <= u'h')
        add(parse(source.at(0).toUpper() + source.sliced(1)));
    for (const CatalogProfile &profile : m_catalog.profiles()) {
        // Each profile is read by its own rule and then with lower-case minor forced on; where the
        // rule is already on, the second pass adds nothing new.
        add(parse(source, profile.id));
        add(parse(source, profile.id, true));
    }
    return result;
}

QString CatalogChordParser::transposeNote(const QString &noteId, int steps,
                                          std::optional<bool> preferFlats) const
{
    // Whole octaves leave the note alone only if no accidental is asked for. With a preference
    // set, even 0 steps go on, so a sharp note can be respelled as a flat one.
    if (steps % 12 == 0 && !preferFlats)
        return noteId;
    const CatalogNote *source = m_catalog.notes().find(noteId);
    if (!source)
        return noteId;
    // Reduced first: any int is a transposition, and the sum must not overflow.
    const int target = pitchMod(source->pitchClass + steps % 12);
    // A note without an accidental wins over any preference; sharps and flats are compared only
    // when the pitch has no such note.
    for (const CatalogNote &note : m_catalog.notes()) {
        if (note.pitchClass == target && !note.accidental)
            return note.id;
    }
    // Without a preference the note keeps its own side: an id ending in "b" looks for a flat, any
    // other for a sharp. If the catalogue has no such note, the id is returned unmoved.
    const bool flats = preferFlats.value_or(noteId.endsWith(u'b'));
    const QString wanted = flats ? u"b"_s : u"#"_s;
    for (const CatalogNote &note : m_catalog.notes()) {
        if (note.pitchClass == target && note.accidental == wanted)
            return note.id;
    }
    return noteId;
}

CatalogChord CatalogChordParser::transposed(const CatalogChord &chord, int steps,
                                            std::optional<bool> preferFlats) const
{
    std::optional<QString> bass;
    if (chord.bass())
        bass = transposeNote(*chord.bass(), steps, preferFlats);
    return CatalogChord(transposeNote(chord.noteId(), steps, preferFlats), chord.formId(),
                        chord.modifierIds(), bass, chord.spellingHint());
}

QString CatalogChordParser::transposeStorage(const QString &token, int steps,
                                             std::optional<bool> preferFlats) const
{
    const CatalogTextKey key{token, steps, preferFlats};
    CatalogParseCache &cache = m_catalog.parseCache();
    if (std::optional<QString> cached = cache.findText(key))
        return *cached;
    // Read in the storage profile with its own lower-case rule. An ambiguous token is treated like
    // an unreadable one and cached as it stands.
    const std::optional<CatalogChord> chord = parse(token).chord();
    const QString text = chord ? transposed(*chord, steps, preferFlats).storage(m_catalog) : token;
    cache.insertText(key, text);
    return text;
}

QString CatalogChordParser::transpose(const QString &token, int steps, const QString &profileId,
                                      std::optional<bool> preferFlats, const QString &styleId) const
{
    // Both indexes belong in the key, since one token and step count gives different texts per
    // profile and style. They describe the output only; the token itself is read in the storage
    // profile.
    const CatalogTextKey key{token, steps, preferFlats, m_catalog.profiles().indexOf(profileId),
                             m_catalog.styles().indexOf(styleId)};
    CatalogParseCache &cache = m_catalog.parseCache();
    if (std::optional<QString> cached = cache.findText(key))
        return *cached;
    const std::optional<CatalogChord> chord = parse(token).chord();
    const QString text =
        chord ? display(transposed(*chord, steps, preferFlats), profileId, styleId) : token;
    cache.insertText(key, text);
    return text;
}

} // namespace melodeck
