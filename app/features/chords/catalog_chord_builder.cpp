/*
 * Interprets chord text as the user types it and proposes ways to continue. parseInput combines
 * the parser's readings with those found by matching the text against the symbols of the current
 * profile and style, so text the builder itself displayed can be read back. suggestions starts
 * from that result: it offers a choice between several readings, or else extends the single chord
 * or the partial note with accidentals, forms, modifiers and bass notes. The remaining methods
 * supply labels and sorted lists from the same catalogue.
 */
#include "features/chords/catalog_chord_builder.h"

#include "features/chords/catalog_modifier_decomposition.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Keeps the first position of each identity; a later equal chord replaces it.
void mergeReading(QList<CatalogChord> &chords, const CatalogChord &chord)
{
    const QString identity = chord.identity();
    for (CatalogChord &existing : chords) {
        if (existing.identity() == identity) {
            // The two chords can still differ in spelling hint, which identity leaves out, so
            // replacing is not a no-op.
            existing = chord;
            return;
        }
    }
    chords.append(chord);
}

// Collects suggestions in the order added and drops later ones with an id already seen. The order
// of the add calls therefore decides both the ranking and which duplicate survives.
class SuggestionList
{
public:
    void add(const QString &label, const QString &value, bool closesToken, bool action)
    {
        const CatalogChordSuggestion suggestion{label, value, closesToken, action};
        if (m_ids.contains(suggestion.id()))
            return;
        m_ids.insert(suggestion.id());
        m_items.append(suggestion);
    }

    const QList<CatalogChordSuggestion> &items() const { return m_items; }

private:
    QList<CatalogChordSuggestion> m_items;
    QSet<QString> m_ids;
};

} // namespace

// The ids are stored unchecked. The profile id must exist in the parser's catalogue, because later
// lookups dereference it directly.
CatalogChordBuilder::CatalogChordBuilder(CatalogChordParser parser, QString profileId,
                                         QString styleId)
    : m_parser(std::move(parser)), m_profileId(std::move(profileId)), m_styleId(std::move(styleId))
{
}

CatalogParseResult CatalogChordBuilder::parseInput(const QString &text) const
{
    const CatalogParseResult parsed = m_parser.parse(text, m_profileId);
    QList<CatalogChord> chords = parsed.chords();
    // A display reading equal to a parsed one takes over its position and drops its spelling hint,
    // as display readings carry none. The code stays the parser's, even when this loop adds
    // chords.
    for (const CatalogChord &chord : displayReadings(text))
        mergeReading(chords, chord);
    return CatalogParseResult(chords, parsed.code());
}

// Tries each combination of root, optional bass, form and modifiers whose displayed symbols make
// up the whole text, so one text can give several readings.
QList<CatalogChord> CatalogChordBuilder::displayReadings(const QString &text) const
{
    const ChordCatalog &catalog = m_parser.catalog();
    const CatalogProfile &profile = *catalog.profiles().find(m_profileId);
    QList<const CatalogNoteDisplay *> noteDisplays;
    for (const CatalogNoteDisplay &display : profile.noteDisplays) {
        if (display.styleId == m_styleId)
            noteDisplays.append(&display);
    }

    QList<ModifierSpelling> modifierTokens;
    // Stores the catalogue position with each spelling, because the decompositions come back as
    // indexes that are turned into ids below.
    for (qsizetype m = 0; m < catalog.modifiers().size(); ++m)
        modifierTokens.append({m, catalog.modifiers().at(m).displayByStyle.value(m_styleId)});

    QList<CatalogChord> readings;
    for (const CatalogNoteDisplay *root : std::as_const(noteDisplays)) {
        if (!text.startsWith(root->text))
            continue;
        const QStringView rest = QStringView(text).sliced(root->text.size());
        // The rest is tried whole and once more for each bass name that ends it. If the style
        // writes the notes as C and G, "C/G" gives the body "/G" without a bass and an empty body
        // with bass G. The whole rest stays in so that a symbol containing a slash itself can
        // match.
        QList<std::pair<QStringView, std::optional<QString>>> bodies{{rest, std::nullopt}};
        for (const CatalogNoteDisplay *bass : std::as_const(noteDisplays)) {
            const QString suffix = u'/' + bass->text;
            if (rest.endsWith(suffix))
                bodies.append({rest.chopped(suffix.size()), bass->noteId});
        }
        for (const auto &[body, bass] : std::as_const(bodies)) {
            for (const CatalogForm &form : catalog.forms()) {
                const QString suffix = form.displayByProfile.value(m_profileId).value(m_styleId);
                // Only a prefix test, so competing forms all go on: the body "m7" passes for a
                // form shown as "m", leaving "7" for the modifiers, and for one shown as "m7",
                // leaving nothing.
                if (!body.startsWith(suffix))
                    continue;
                if (bass && !form.allowSlashBass)
                    continue;
                const ModifierDecompositions decompositions =
                    decomposeModifiers(body.sliced(suffix.size()), modifierTokens);
                for (const QList<qsizetype> &indexes : decompositions.distinct) {
                    QStringList split;
                    for (const qsizetype index : indexes)
                        split.append(catalog.modifiers().at(index).id);
                    if (!catalog.allowsModifiers(form, split))
                        continue;
                    // Modifiers are put in catalogue order because identity depends on it;
                    // otherwise the same set split in another order would count as a second
                    // reading.
                    mergeReading(readings, CatalogChord(root->noteId, form.id,
                                                        catalog.orderedModifiers(split), bass));
                }
            }
        }
    }
    return readings;
}

// Builds the list in stages, each relying on what the previous ones ruled out: empty input,
// special tokens, several readings, no recognised note, and finally one root to extend.
QList<CatalogChordSuggestion> CatalogChordBuilder::suggestions(const QString &typed) const
{
    const ChordCatalog &catalog = m_parser.catalog();
    const QString ascii = CatalogChordParser::ascii(typed);
    SuggestionList list;
    const auto notesStartingWith = [&](const QString &prefix) {
        SuggestionList notes;
        for (const QString &noteId : noteIds()) {
            const QString label = noteLabel(noteId);
            if (label.startsWith(prefix))
                notes.add(label, label, false, false);
        }
        return notes.items();
    };

    if (ascii.isEmpty())
        return notesStartingWith(QString());
    if (catalog.specialKind(typed))
        return {};

    const CatalogParseResult input = parseInput(typed);
    const std::optional<CatalogChord> chord = input.chord();
    // Confirming what was typed comes first, and only when the input comes down to one chord. This
    // is the one suggestion that closes the token.
    if (chord)
        list.add(u"✓"_s, typed, true, true);
    // With several readings the user has to choose one first, so no extensions are offered. Each
    // is labelled and inserted by its display text.
    if (input.chords().size() > 1) {
        for (const CatalogChord &reading : input.chords())
            list.add(display(reading), display(reading), false, false);
        return list.items();
    }

    QString match = ascii;
    // The parser already accepted the text, so a lower-case root such as "c" may match the note
    // input "C". Without a chord the case stays as typed.
    if (chord)
        match[0] = match.at(0).toUpper();
    QList<const CatalogNoteInput *> inputs;
    for (const CatalogNoteInput &noteInput : catalog.profiles().find(m_profileId)->noteInputs) {
        if (match.startsWith(noteInput.text))
            inputs.append(&noteInput);
    }
    if (inputs.isEmpty())
        return notesStartingWith(typed);
    // The longest match must come first: with inputs "B" and "Bb", the text "Bbm" has to leave "m"
    // and not "bm". Equal lengths keep their catalogue order.
    std::stable_sort(inputs.begin(), inputs.end(),
                     [](const auto *a, const auto *b) { return a->text.size() > b->text.size(); });
    // The parsed chord decides the root when there is one, but the typed rest is still cut after
    // the longest matching input.
    const QString noteId = chord ? chord->noteId() : inputs.first()->noteId;
    const QString rest = ascii.sliced(inputs.first()->text.size());
    const CatalogNote &note = *catalog.notes().find(noteId);

    // Accidentals are offered only directly after a natural note. For "C" the sharp entry inserts
    // the label of the note with letter C and accidental "#", replacing the text instead of
    // appending a sign.
    if (rest.isEmpty() && !note.accidental) {
        for (const QString &accidental : {u"#"_s, u"b"_s}) {
            for (const CatalogNote &other : catalog.notes()) {
                if (other.letter == note.letter && other.accidental == accidental)
                    list.add(accidental == u"#" ? u"♯"_s : u"♭"_s, noteLabel(other.id), false,
                             true);
            }
        }
    }

    const CatalogForm *chordForm = chord ? catalog.forms().find(chord->formId()) : nullptr;
    for (const CatalogForm *form : forms()) {
        const QString value = display(CatalogChord(noteId, form->id));
        // Choosing this form would leave the text as it is.
        if (value == typed)
            continue;
        if (!rest.isEmpty()) {
            // Once something follows the root, a form must have a stored suffix or an alias of
            // this profile that continues it: "m" keeps a form written "m7" but not one written
            // "7". Both sides are compared in ascii form.
            QStringList inputTexts{form->storageSuffix};
            for (const CatalogFormAlias &alias : form->inputAliases) {
                if (alias.profileIds.contains(m_profileId))
                    inputTexts.append(alias.text);
            }
            const bool typedAhead =
                std::any_of(inputTexts.cbegin(), inputTexts.cend(), [&](const QString &text) {
                    return CatalogChordParser::ascii(text).startsWith(rest);
                });
            // Forms in the same group as the recognised chord stay on offer even if their text
            // does not continue the input, so the user can switch between related forms.
            if (!typedAhead && !(chordForm && chordForm->groupId == form->groupId))
                continue;
        }
        const QString suffix = formLabel(form->id);
        // A form without a suffix would have a blank label, so the note name stands in.
        list.add(suffix.isEmpty() ? noteLabel(noteId) : suffix, value, false, false);
    }

    if (chord) {
        for (const QString &modifierId : chordForm->allowedModifierIds) {
            QStringList toggled = chord->modifierIds();
            // Each modifier works as a switch: one already in the chord is removed, another is
            // added. With a and b set, choosing a leaves b, and choosing c gives all three in
            // catalogue order.
            if (!toggled.removeOne(modifierId))
                toggled.append(modifierId);
            // Adding or removing one modifier can make a combination the form does not permit, so
            // the result is checked as a whole.
            if (!catalog.allowsModifiers(*chordForm, toggled))
                continue;
            const CatalogChord changed(chord->noteId(), chord->formId(),
                                       catalog.orderedModifiers(toggled), chord->bass());
            list.add(modifierLabel(modifierId), display(changed), false, false);
        }
        if (chordForm->allowSlashBass && !chord->bass())
            list.add(u"/"_s, typed + u'/', false, true);
    }

    const qsizetype slash = typed.lastIndexOf(u'/');
    // A slash at position 0 has no chord before it. Splitting at the last slash keeps an earlier
    // one inside the base: "C/G" parses "C" and filters bass notes by "G". With nothing after the
    // slash, all bass notes are offered.
    if (slash > 0) {
        const std::optional<CatalogChord> base = parseInput(typed.first(slash)).chord();
        if (base && catalog.forms().find(base->formId())->allowSlashBass) {
            const QString after = typed.sliced(slash + 1);
            for (const QString &bassId : noteIds()) {
                if (!noteLabel(bassId).startsWith(after))
                    continue;
                // Built from the parsed base, so its form and modifiers survive the choice of
                // bass.
                const CatalogChord withBass(base->noteId(), base->formId(), base->modifierIds(),
                                            bassId);
                list.add(noteLabel(bassId), display(withBass), false, false);
            }
        }
    }
    return list.items();
}

QString CatalogChordBuilder::display(const CatalogChord &chord) const
{
    return m_parser.display(chord, m_profileId, m_styleId, false);
}

// A style or note without an entry yields an empty label, but an unknown profile id is not
// tolerated.
QString CatalogChordBuilder::noteLabel(const QString &noteId) const
{
    return m_parser.catalog()
        .profiles()
        .find(m_profileId)
        ->displayByStyle.value(m_styleId)
        .value(noteId);
}

QString CatalogChordBuilder::formLabel(const QString &formId) const
{
    return m_parser.catalog()
        .forms()
        .find(formId)
        ->displayByProfile.value(m_profileId)
        .value(m_styleId);
}

QString CatalogChordBuilder::modifierLabel(const QString &modifierId) const
{
    return m_parser.catalog().modifiers().find(modifierId)->displayByStyle.value(m_styleId);
}

QStringList CatalogChordBuilder::noteIds() const
{
    return m_parser.catalog().notes().ids();
}

// Leaves out forms hidden from the builder; displayReadings goes through the whole catalogue, so
// hidden forms can still be recognised when typed. The pointers refer to catalogue entries and
// must not outlive them. Forms with equal order keep their catalogue sequence.
QList<const CatalogForm *> CatalogChordBuilder::forms() const
{
    QList<const CatalogForm *> visible;
    for (const CatalogForm &form : m_parser.catalog().forms()) {
        if (form.builder.visible)
            visible.append(&form);
    }
    std::stable_sort(visible.begin(), visible.end(), [](const auto *a, const auto *b) {
        return a->builder.order < b->builder.order;
    });
    return visible;
}

// Returns only groups with at least one visible form, so a picker built from it has no empty
// group.
QList<const CatalogOrderedEntry *> CatalogChordBuilder::groups() const
{
    QSet<QString> used;
    for (const CatalogForm *form : forms())
        used.insert(form->groupId);
    QList<const CatalogOrderedEntry *> result;
    for (const CatalogOrderedEntry &group : m_parser.catalog().groups()) {
        if (used.contains(group.id))
            result.append(&group);
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const auto *a, const auto *b) { return a->order < b->order; });
    return result;
}

QStringList CatalogChordBuilder::sectionNames() const
{
    QList<const CatalogSectionTag *> tags;
    for (const CatalogSectionTag &tag : m_parser.catalog().sections())
        tags.append(&tag);
    std::stable_sort(tags.begin(), tags.end(),
                     [](const auto *a, const auto *b) { return a->order < b->order; });
    QStringList names;
    // The first name represents the tag and the others are ignored. Each tag needs at least one
    // name, because first() must not be called on an empty list.
    for (const CatalogSectionTag *tag : std::as_const(tags))
        names.append(tag->names.first());
    return names;
}

} // namespace melodeck
