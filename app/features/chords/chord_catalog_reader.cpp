/*
 * Turns a catalogue document into typed rows and stops at the first broken rule with an exception.
 * Reader first collects the raw records and their ids, then builds rows whose references are
 * checked against those ids, and finally derives the spelling tables for the parser. Raw records
 * remain in use while rows are built, because a row may refer to one that comes later in the
 * document. The entry point at the end turns other standard exceptions into
 * ChordCatalogFormatError.
 */
#include "features/chords/chord_catalog_reader.h"

#include "features/chords/catalog_chord_parser.h"
#include "features/chords/catalog_modifier_rules.h"
#include "features/chords/catalog_type_error.h"
#include "features/chords/chord_catalog_data.h"
#include "features/chords/chord_catalog_format_error.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Marked noreturn so that functions with a result, such as IdIndex::reference, can end in it
// without a return statement.
[[noreturn]] void fail(const QString &message)
{
    throw ChordCatalogFormatError(message);
}

// Gives nothing for another type, such as the text "3", and for a number outside int, such as
// 3000000000, so callers handle both like a missing value.
std::optional<int> integer(const CatalogJson &value)
{
    if (!value.is_number_integer())
        return std::nullopt;
    const long long number = value.get<long long>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(number);
}

std::optional<int> integerMember(const CatalogJson &object, const char *key)
{
    const auto it = object.find(key);
    return it == object.end() ? std::nullopt : integer(*it);
}

// Only a real JSON boolean counts. A missing key, 0 or "true" gives nullopt, which lets the caller
// answer with its own rule text instead of assuming false.
std::optional<bool> booleanMember(const CatalogJson &object, const char *key)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_boolean())
        return std::nullopt;
    return it->get<bool>();
}

// A member that may be missing; a missing one reads as null.
const CatalogJson &optionalMember(const CatalogJson &object, const char *key)
{
    static const CatalogJson null;
    const auto it = object.find(key);
    // The reference leads either to the static null or into the object, so it must not outlive the
    // object.
    return it == object.end() ? null : *it;
}

// An absent value counts as out of range, so one test covers a missing number and a bad one. Both
// bounds are allowed.
bool inRange(std::optional<int> value, int low, int high)
{
    return value && *value >= low && *value <= high;
}

bool hasBracket(const QString &value)
{
    return value.contains(u'[') || value.contains(u']');
}

// Printable ASCII without the brackets that delimit tokens in song texts.
bool isStorageText(const QString &value)
{
    // The range 33 to 126 leaves out the space as well as control and non-ASCII characters. An
    // empty text passes the loop, so a caller that needs content must test for it, as
    // readModifiers does.
    for (const QChar c : value) {
        if (c.unicode() < 33 || c.unicode() > 126)
            return false;
    }
    return !hasBracket(value);
}

// Display texts end up between the brackets of the editor's text.
void checkDisplayText(const QString &value)
{
    if (hasBracket(value))
        fail(u"Bracket in display text"_s);
}

// Ids of one record list, in order; held to the id rule.
class IdIndex
{
public:
    // Each record needs a non-empty text id that no earlier record has used. Position i here
    // belongs to record i of the list, which the read methods rely on to pair ids with records.
    IdIndex(const QList<const CatalogJson *> &list, const QString &listKey)
    {
        for (const CatalogJson *record : list) {
            const auto it = record->find("id");
            const bool valid = it != record->end() && it->is_string() &&
                               !it->get_ref<const std::string &>().empty();
            const QString id = valid ? text(*it) : QString();
            if (!valid || m_set.contains(id))
                fail(u"Duplicate/empty "_s + listKey + u" ID"_s);
            m_set.insert(id);
            m_ids.append(id);
        }
    }

    const QString &at(qsizetype i) const { return m_ids.at(i); }
    bool contains(const QString &id) const { return m_set.contains(id); }
    qsizetype size() const { return m_ids.size(); }

    // The value must be a text naming one of the ids.
    QString reference(const CatalogJson &value) const
    {
        // A value of the wrong type and an unknown id end in the same message, so callers can pass
        // the null of a missing member straight in.
        if (value.is_string()) {
            const QString id = text(value);
            if (m_set.contains(id))
                return id;
        }
        fail(u"Unknown reference: "_s + jsonValueText(value));
    }

private:
    QStringList m_ids;
    QSet<QString> m_set;
};

// Both "hr" and "en" must hold non-empty text. A further language is kept when its value is text
// and skipped otherwise.
CatalogLabels readLabels(const CatalogJson &record)
{
    const CatalogJson &labels = member(record, "labels");
    if (!labels.is_object())
        throw CatalogTypeError("labels must be an object, got " + std::string(labels.type_name()));
    for (const char *language : {"hr", "en"}) {
        if (text(member(labels, language)).isEmpty())
            fail(u"Missing label"_s);
    }
    CatalogLabels result;
    for (auto it = labels.begin(); it != labels.end(); ++it) {
        if (it->is_string())
            result.append({QString::fromStdString(it.key()), text(*it)});
    }
    return result;
}

// Accepts a date with a time or a bare date. The value is only checked here; no row or field takes
// it over, though it stays readable in the stored document.
void readPublishedAt(const CatalogJson &document)
{
    const QString value = text(member(document, "published_at"));
    if (QDateTime::fromString(value, Qt::ISODateWithMs).isValid())
        return;
    if (QDate::fromString(value, Qt::ISODate).isValid())
        return;
    fail(u"Invalid date format: "_s + value);
}

// Builds one catalogue and is meant for a single read() call: a second call would append the
// ambiguous aliases and the spelling lists again.
class Reader
{
public:
    // m_doc is bound to the data's own document before the body fills it, so it sees the copy.
    // Records collected later therefore point into memory that the result owns, not into the
    // caller's argument.
    explicit Reader(const CatalogJson &document)
        : m_data(std::make_shared<ChordCatalogData>()), m_doc(m_data->document)
    {
        m_data->document = document;
    }

    std::shared_ptr<ChordCatalogData> read()
    {
        // The header goes first so that a wrong schema is reported before any list is looked at.
        // readLists must precede the rest, as it fills the id indexes. readModifiers must precede
        // readForms, which looks modifiers up in the finished table. buildFormSpellings comes last
        // because it combines profiles, forms, modifiers and ambiguous aliases.
        readHeader();
        readLists();
        readNotes();
        readProfiles();
        m_data->groups = readOrderedEntries(m_groupRecords, *m_groupIds);
        m_data->styles = readOrderedEntries(m_styleRecords, *m_styleIds);
        readModifiers();
        readForms();
        readAmbiguousAliases();
        readSections();
        readSpecialTokens();
        buildFormSpellings();
        return m_data;
    }

private:
    void readHeader()
    {
        const auto &doc = m_doc;
        if (!doc.is_object())
            throw CatalogTypeError("the catalogue must be an object, got " +
                                   std::string(doc.type_name()));
        // A missing or non-integer version gives nullopt, which differs from 1 and so fails here
        // too.
        if (integerMember(doc, "schema_version") != 1)
            fail(u"Unsupported chord schema"_s);
        const std::optional<int> revision = integerMember(doc, "catalog_revision");
        if (!revision || *revision <= 0)
            fail(u"Invalid catalog revision"_s);
        readPublishedAt(doc);
        m_data->schemaVersion = 1;
        m_data->revision = *revision;
    }

    void readLists()
    {
        m_noteRecords = records(member(m_doc, "notes"));
        m_noteIds.emplace(m_noteRecords, u"notes"_s);
        // Ids are unique, and readNotes admits only a letter from A to G with an optional # or b,
        // which makes 7 x 3 = 21 possible ids. A count of 21 therefore means that every one of
        // them is present.
        if (m_noteIds->size() != 21)
            fail(u"Incomplete chord catalog"_s);
        m_formRecords = records(member(m_doc, "forms"));
        m_formIds.emplace(m_formRecords, u"forms"_s);
        if (m_formIds->size() == 0)
            fail(u"Incomplete chord catalog"_s);

        m_profileRecords = records(member(m_doc, "notation_profiles"));
        m_profileIds.emplace(m_profileRecords, u"notation_profiles"_s);
        // Reading it as optional lets a missing key fail in the same test as a wrong type or an
        // unknown profile.
        const CatalogJson &storage = optionalMember(m_doc, "storage_notation_profile_id");
        if (!storage.is_string() || !m_profileIds->contains(text(storage)))
            fail(u"Missing storage profile"_s);
        m_data->storageProfileId = text(storage);

        m_styleRecords = records(member(m_doc, "display_styles"));
        m_styleIds.emplace(m_styleRecords, u"display_styles"_s);
        // Without this test an empty style list would pass the display checks of readProfiles,
        // readModifiers and readForms, as their loops over the styles would have nothing to visit.
        if (m_styleIds->size() == 0)
            fail(u"Missing display metadata"_s);
        m_groupRecords = records(member(m_doc, "groups"));
        m_groupIds.emplace(m_groupRecords, u"groups"_s);
        if (m_groupIds->size() == 0)
            fail(u"Missing display metadata"_s);
    }

    void readNotes()
    {
        // The \z holds the match to the very end of the text, where $ would also accept a trailing
        // line break. The pattern is static so that it is built once.
        static const QRegularExpression notePattern(u"^[A-G][#b]?\\z"_s);
        for (qsizetype i = 0; i < m_noteRecords.size(); ++i) {
            const CatalogJson &record = *m_noteRecords.at(i);
            const std::optional<int> pitchClass = integerMember(record, "pitch_class");
            if (!inRange(pitchClass, 0, 11))
                fail(u"Invalid pitch class"_s);
            const QString id = m_noteIds->at(i);
            if (!notePattern.match(id).hasMatch())
                fail(u"Invalid note"_s);
            CatalogNote note;
            note.id = id;
            note.pitchClass = *pitchClass;
            note.letter = text(member(record, "letter"));
            // Null leaves the optional empty, which keeps a note without an accidental apart from
            // one with an empty text.
            const CatalogJson &accidental = member(record, "accidental");
            if (!accidental.is_null())
                note.accidental = text(accidental);
            m_data->notes.insert(id, note);
        }
    }

    void readProfiles()
    {
        for (qsizetype i = 0; i < m_profileRecords.size(); ++i) {
            const CatalogJson &record = *m_profileRecords.at(i);
            CatalogProfile profile;
            profile.id = m_profileIds->at(i);
            profile.labels = readLabels(record);
            const std::optional<bool> lowercase = booleanMember(record, "lowercase_root_minor");
            if (!lowercase)
                fail(u"Missing lowercase rule"_s);
            profile.lowercaseRootMinor = *lowercase;

            const QList<const CatalogJson *> inputs = records(member(record, "note_inputs"));
            if (inputs.isEmpty())
                fail(u"Empty note inputs"_s);
            // The set is new for each profile, so two profiles may give the same text to different
            // notes, while within one profile a text names exactly one note. Several texts may
            // still name the same note.
            QSet<QString> seen;
            for (const CatalogJson *input : inputs) {
                const CatalogJson &textValue = optionalMember(*input, "text");
                if (!textValue.is_string() || text(textValue).isEmpty() ||
                    seen.contains(text(textValue)))
                    fail(u"Duplicate/empty note input"_s);
                seen.insert(text(textValue));
                const QString noteId = m_noteIds->reference(optionalMember(*input, "note_id"));
                profile.noteInputs.append({text(textValue), noteId});
            }
            for (const CatalogJson &noteId : arrayMember(record, "picker_note_ids"))
                profile.pickerNoteIds.append(m_noteIds->reference(noteId));

            for (const CatalogJson *display : records(member(record, "note_displays"))) {
                const QString noteId = m_noteIds->reference(optionalMember(*display, "note_id"));
                const QString styleId = m_styleIds->reference(optionalMember(*display, "style_id"));
                const CatalogJson &value = optionalMember(*display, "text");
                if (!value.is_string())
                    fail(u"Invalid note display"_s);
                checkDisplayText(text(value));
                profile.noteDisplays.append({noteId, styleId, text(value)});
                auto &byNote = profile.displayByStyle[styleId];
                // The first text for a style and note wins; noteDisplays above keeps repeated
                // entries as well.
                if (!byNote.contains(noteId))
                    byNote.insert(noteId, text(value));
            }
            // Every note needs a text in every style, so 21 notes and 2 styles take 42 entries.
            // value() gives an empty hash for a style without entries, which then ends in the same
            // message.
            for (qsizetype n = 0; n < m_noteIds->size(); ++n) {
                for (qsizetype s = 0; s < m_styleIds->size(); ++s) {
                    if (!profile.displayByStyle.value(m_styleIds->at(s)).contains(m_noteIds->at(n)))
                        fail(u"Missing note display"_s);
                }
            }
            m_data->profiles.insert(profile.id, profile);
        }
    }

    // Serves groups and styles alike. The list and the ids must come from the same records, since
    // entry i takes its id from one and its labels from the other. Equal order numbers are
    // accepted, as only the type is checked.
    CatalogTable<CatalogOrderedEntry> readOrderedEntries(const QList<const CatalogJson *> &list,
                                                         const IdIndex &ids)
    {
        CatalogTable<CatalogOrderedEntry> table;
        for (qsizetype i = 0; i < list.size(); ++i) {
            CatalogOrderedEntry entry;
            entry.id = ids.at(i);
            entry.labels = readLabels(*list.at(i));
            const std::optional<int> order = integerMember(*list.at(i), "order");
            if (!order)
                fail(u"Invalid display order"_s);
            entry.order = *order;
            table.insert(entry.id, entry);
        }
        return table;
    }

    void readModifiers()
    {
        const QList<const CatalogJson *> list = records(member(m_doc, "modifiers"));
        const IdIndex ids(list, u"modifiers"_s);
        for (qsizetype i = 0; i < list.size(); ++i) {
            const CatalogJson &record = *list.at(i);
            CatalogModifier modifier;
            modifier.id = ids.at(i);
            modifier.labels = readLabels(record);
            const CatalogJson &token = optionalMember(record, "storage_token");
            if (!token.is_string() || text(token).isEmpty() || !isStorageText(text(token)))
                fail(u"Invalid storage token"_s);
            modifier.storageToken = text(token);
            modifier.inputAliases = strings(member(record, "input_aliases"));
            // Only emptiness is refused: unlike the storage token, an alias may hold characters
            // outside printable ASCII.
            for (const QString &alias : std::as_const(modifier.inputAliases)) {
                if (alias.isEmpty())
                    fail(u"Empty modifier alias"_s);
            }
            const CatalogJson &operation = optionalMember(record, "operation");
            // "set" is the one operation accepted, so code that uses a modifier's degree and
            // semitones has no other case to handle.
            if (!operation.is_string() || text(operation) != u"set"_s)
                fail(u"Unknown modifier operation"_s);
            modifier.operation = text(operation);
            const std::optional<int> degree = integerMember(record, "degree");
            const std::optional<int> semitones = integerMember(record, "semitones");
            // Both ends of the ranges are allowed. readFormula holds the tones of a form to the
            // same limits.
            if (!inRange(degree, 1, 13) || !inRange(semitones, 0, 24))
                fail(u"Invalid formula tone"_s);
            modifier.degree = *degree;
            modifier.semitones = *semitones;
            const std::optional<int> order = integerMember(record, "order");
            if (!order)
                fail(u"Invalid modifier order"_s);
            modifier.order = *order;
            for (const CatalogJson &conflict : arrayMember(record, "conflicts_with")) {
                const QString other = ids.reference(conflict);
                // A conflict must be stated on both sides: if one modifier lists another, the
                // other's record has to list it back. The raw record is consulted because the
                // other modifier may come later and have no row yet. indexOf cannot give -1 here,
                // as reference() has just accepted the id.
                const QStringList back =
                    strings(member(*list.at(indexOf(ids, other)), "conflicts_with"));
                if (!back.contains(modifier.id))
                    fail(u"Asymmetric modifier conflict"_s);
                modifier.conflictsWith.append(other);
            }
            const QList<const CatalogJson *> displays = records(member(record, "display_tokens"));
            // Keeps each entry as it stands, even one for a style the catalogue does not define;
            // the loop below checks the defined styles only.
            for (const CatalogJson *display : displays)
                modifier.displayTokens.append({text(member(*display, "style_id")),
                                               jsonValueText(optionalMember(*display, "text"))});
            for (qsizetype s = 0; s < m_styleIds->size(); ++s) {
                const QString styleId = m_styleIds->at(s);
                const CatalogJson *first = nullptr;
                // The first entry for a style decides. If its text is not a string the modifier
                // fails, even when a later entry for that style has a usable one.
                for (const CatalogJson *display : displays) {
                    if (text(member(*display, "style_id")) == styleId) {
                        first = display;
                        break;
                    }
                }
                if (!first || !optionalMember(*first, "text").is_string())
                    fail(u"Missing modifier display"_s);
                const QString value = text(member(*first, "text"));
                // An empty token would let the display reader loop on the same spot.
                if (value.isEmpty())
                    fail(u"Empty modifier display"_s);
                checkDisplayText(value);
                modifier.displayByStyle.insert(styleId, value);
            }
            // The storage token keeps the first place, and aliases are compared after ascii(). If
            // the token is "b5" and ascii() gives "b5" for an alias, that alias adds nothing.
            modifier.spellings.append(modifier.storageToken);
            for (const QString &alias : std::as_const(modifier.inputAliases)) {
                const QString spelling = CatalogChordParser::ascii(alias);
                if (!modifier.spellings.contains(spelling))
                    modifier.spellings.append(spelling);
            }
            m_data->modifiers.insert(modifier.id, modifier);
        }
    }

    void readForms()
    {
        for (qsizetype i = 0; i < m_formRecords.size(); ++i) {
            const CatalogJson &record = *m_formRecords.at(i);
            CatalogForm form;
            form.id = m_formIds->at(i);
            form.labels = readLabels(record);
            form.groupId = m_groupIds->reference(optionalMember(record, "group_id"));
            const CatalogJson &suffix = optionalMember(record, "storage_suffix");
            if (!suffix.is_string() || !isStorageText(text(suffix)))
                fail(u"Invalid storage token"_s);
            form.storageSuffix = text(suffix);
            const std::optional<bool> slash = booleanMember(record, "allow_slash_bass");
            if (!slash)
                fail(u"Missing bass rule"_s);
            form.allowSlashBass = *slash;
            const CatalogJson &variant = member(record, "minor_variant_form_id");
            // m_formIds already holds every id, so the variant may name a form that comes later in
            // the document. Null means that there is none.
            if (!variant.is_null())
                form.minorVariantFormId = m_formIds->reference(variant);
            readFormAliases(record, form);
            readFormDisplays(record, form);
            // Must be filled before the forbidden sets and the builder hints are read, because
            // both are checked against this list.
            for (const CatalogJson &id : arrayMember(record, "allowed_modifier_ids"))
                form.allowedModifierIds.append(reference(m_data->modifiers, id));
            for (const CatalogJson &set : arrayMember(record, "forbidden_modifier_sets")) {
                const QStringList ids = strings(set);
                for (const QString &id : ids) {
                    if (!form.allowedModifierIds.contains(id))
                        fail(u"Invalid modifier set"_s);
                }
                form.forbiddenModifierSets.append(ids);
            }
            readBuilder(record, form);
            readFormula(record, form);
            readInterpretations(record, form);
            m_data->forms.insert(form.id, form);
        }
    }

    void readFormAliases(const CatalogJson &record, CatalogForm &form)
    {
        for (const CatalogJson *alias : records(member(record, "input_aliases"))) {
            const CatalogJson &value = optionalMember(*alias, "text");
            if (!value.is_string() || text(value).isEmpty())
                fail(u"Empty form alias"_s);
            const std::optional<bool> preserve = booleanMember(*alias, "preserve_spelling");
            if (!preserve)
                fail(u"Missing spelling rule"_s);
            CatalogFormAlias entry{text(value), *preserve, {}};
            // The list may be empty; the alias is then kept in the form, but buildFormSpellings
            // gives it to no profile.
            for (const CatalogJson &profileId : arrayMember(*alias, "profile_ids"))
                entry.profileIds.append(m_profileIds->reference(profileId));
            form.inputAliases.append(entry);
        }
    }

    void readFormDisplays(const CatalogJson &record, CatalogForm &form)
    {
        const QList<const CatalogJson *> displays = records(member(record, "display_suffixes"));
        for (const CatalogJson *display : displays) {
            const CatalogJson &profileId = optionalMember(*display, "profile_id");
            const CatalogJson &styleId = optionalMember(*display, "style_id");
            const CatalogJson &value = optionalMember(*display, "text");
            // An incomplete entry is passed over and not refused. If it was the only one for its
            // profile and style, the check below fails instead.
            if (!profileId.is_string() || !styleId.is_string() || !value.is_string())
                continue;
            // The two ids are not looked up, so an entry for an unknown profile or style is stored
            // as well.
            form.displaySuffixes.append({text(profileId), text(styleId), text(value)});
            auto &byStyle = form.displayByProfile[text(profileId)];
            if (!byStyle.contains(text(styleId)))
                byStyle.insert(text(styleId), text(value));
        }
        // Every profile needs a suffix in every style: 3 profiles and 2 styles take 6 suffixes. An
        // empty suffix is accepted, since only its presence and the absence of brackets are
        // tested.
        for (qsizetype p = 0; p < m_profileIds->size(); ++p) {
            for (qsizetype s = 0; s < m_styleIds->size(); ++s) {
                // constFind leaves the hash as it is, where operator[] would add an empty entry
                // for a profile that has none.
                const auto byStyle = form.displayByProfile.constFind(m_profileIds->at(p));
                if (byStyle == form.displayByProfile.constEnd() ||
                    !byStyle->contains(m_styleIds->at(s)))
                    fail(u"Missing form display"_s);
                checkDisplayText(byStyle->value(m_styleIds->at(s)));
            }
        }
    }

    void readBuilder(const CatalogJson &record, CatalogForm &form)
    {
        const CatalogJson &builder = member(record, "builder");
        if (!builder.is_object())
            throw CatalogTypeError("builder must be an object, got " +
                                   std::string(builder.type_name()));
        const std::optional<bool> visible = booleanMember(builder, "visible");
        const std::optional<int> order = integerMember(builder, "order");
        if (!visible || !order)
            fail(u"Invalid builder"_s);
        form.builder.visible = *visible;
        form.builder.order = *order;
        form.builder.suggestedModifierIds = strings(member(builder, "suggested_modifier_ids"));
        // Testing against the form's own list also rules out unknown ids, as each id in that list
        // was found in the modifier table.
        for (const QString &id : std::as_const(form.builder.suggestedModifierIds)) {
            if (!form.allowedModifierIds.contains(id))
                fail(u"Builder suggests forbidden modifier"_s);
        }
    }

    void readFormula(const CatalogJson &record, CatalogForm &form)
    {
        const CatalogJson &formula = member(record, "formula");
        // Null leaves the form without a formula, and readInterpretations then demands at least
        // one interpretation.
        if (formula.is_null())
            return;
        const QList<const CatalogJson *> tones = records(member(formula, "tones"));
        // Two tones are the minimum, so a list with a single tone fails with the same message as
        // an empty one.
        if (tones.size() < 2)
            fail(u"Empty formula"_s);
        CatalogFormula result;
        QSet<int> degrees;
        for (const CatalogJson *tone : tones) {
            const std::optional<int> degree = integerMember(*tone, "degree");
            const std::optional<int> semitones = integerMember(*tone, "semitones");
            if (!inRange(degree, 1, 13) || !inRange(semitones, 0, 24))
                fail(u"Invalid formula tone"_s);
            // Each degree occurs once in a formula, so a required degree points to exactly one
            // tone.
            if (degrees.contains(*degree))
                fail(u"Duplicate degree"_s);
            degrees.insert(*degree);
            result.tones.append({*degree, *semitones});
        }
        for (const CatalogJson &required : arrayMember(formula, "required_degrees")) {
            const std::optional<int> degree = integer(required);
            if (!degree)
                throw CatalogTypeError("required_degrees must hold integers");
            // With tones on degrees 1, 3 and 5, requiring 5 passes and requiring 7 fails.
            if (!degrees.contains(*degree))
                fail(u"Required degree missing from formula"_s);
            result.requiredDegrees.append(*degree);
        }
        form.formula = result;
    }

    void readInterpretations(const CatalogJson &record, CatalogForm &form)
    {
        const QList<const CatalogJson *> list = records(member(record, "interpretations"));
        // Relies on readFormula having run before. A form needs a formula of its own or at least
        // one interpretation through another form, and it may have both.
        if (!form.formula && list.isEmpty())
            fail(u"Missing musical meaning"_s);
        for (const CatalogJson *interpretation : list) {
            const QString formId = m_formIds->reference(optionalMember(*interpretation, "form_id"));
            // The target is read from its raw record, because its row does not exist yet when it
            // comes later in the document.
            const CatalogJson &target = *m_formRecords.at(indexOf(*m_formIds, formId));
            // A target must have its own formula, so following an interpretation takes a single
            // step and cannot run in a circle.
            if (member(target, "formula").is_null())
                fail(u"Recursive interpretation"_s);
            const QStringList modifierIds = strings(member(*interpretation, "modifier_ids"));
            // Carries just the target's allowed and forbidden lists into modifiersAllowed; the
            // other fields keep their defaults.
            CatalogForm targetRules;
            targetRules.allowedModifierIds = strings(member(target, "allowed_modifier_ids"));
            for (const CatalogJson &set : arrayMember(target, "forbidden_modifier_sets"))
                targetRules.forbiddenModifierSets.append(strings(set));
            if (!modifiersAllowed(m_data->modifiers, targetRules, modifierIds))
                fail(u"Invalid interpretation modifiers"_s);
            form.interpretations.append({formId, modifierIds});
        }
    }

    void readAmbiguousAliases()
    {
        for (const CatalogJson *record : records(member(m_doc, "ambiguous_aliases"))) {
            const CatalogJson &value = optionalMember(*record, "text");
            if (!value.is_string() || text(value).isEmpty())
                fail(u"Empty ambiguous alias"_s);
            CatalogAmbiguousAlias alias;
            alias.text = text(value);
            const CatalogJson &candidates = arrayMember(*record, "candidate_form_ids");
            // With fewer than two candidates there would be nothing ambiguous about the alias.
            if (candidates.size() < 2)
                fail(u"Missing ambiguous candidates"_s);
            for (const CatalogJson &formId : candidates)
                alias.candidateFormIds.append(m_formIds->reference(formId));
            for (const CatalogJson *mapping : records(member(*record, "profile_mappings"))) {
                const QString profileId =
                    m_profileIds->reference(optionalMember(*mapping, "profile_id"));
                const CatalogJson &formId = optionalMember(*mapping, "form_id");
                // A mapping may choose only among the alias's own candidates. One profile may have
                // several mappings, and buildFormSpellings then uses all of their forms.
                if (!formId.is_string() || !alias.candidateFormIds.contains(text(formId)))
                    fail(u"Invalid alias mapping"_s);
                alias.profileMappings.append({profileId, text(formId)});
            }
            m_data->ambiguousAliases.append(alias);
        }
    }

    void readSections()
    {
        const QList<const CatalogJson *> list = records(member(m_doc, "section_tags"));
        const IdIndex ids(list, u"section_tags"_s);
        for (qsizetype i = 0; i < list.size(); ++i) {
            const CatalogJson &record = *list.at(i);
            CatalogSectionTag tag;
            tag.id = ids.at(i);
            tag.labels = readLabels(record);
            tag.names = strings(member(record, "names"));
            // At least one name is required, while the list of aliases may be empty.
            if (tag.names.isEmpty())
                fail(u"Missing section name"_s);
            tag.aliases = strings(member(record, "aliases"));
            const std::optional<bool> numbering = booleanMember(record, "numbering");
            const std::optional<int> order = integerMember(record, "order");
            if (!numbering || !order)
                fail(u"Invalid section"_s);
            tag.numbering = *numbering;
            tag.order = *order;
            m_data->sections.insert(tag.id, tag);
        }
    }

    void readSpecialTokens()
    {
        const QList<const CatalogJson *> list = records(member(m_doc, "special_tokens"));
        const IdIndex ids(list, u"special_tokens"_s);
        for (qsizetype i = 0; i < list.size(); ++i) {
            const CatalogJson &record = *list.at(i);
            CatalogSpecialToken token;
            token.id = ids.at(i);
            token.labels = readLabels(record);
            const CatalogJson &kind = optionalMember(record, "kind");
            // ChordCatalog::specialKind treats a kind that is neither prefix nor exact as
            // repeated, so a kind added to this list needs its own branch there.
            if (!kind.is_string() ||
                !QStringList{u"prefix"_s, u"exact"_s, u"repeated"_s}.contains(text(kind)))
                fail(u"Invalid token kind"_s);
            token.kind = text(kind);
            const CatalogJson &value = optionalMember(record, "text");
            // An empty text must not get through, because matching the repeated kind divides the
            // token's size by the size of this text.
            if (!value.is_string() || text(value).isEmpty())
                fail(u"Empty special token"_s);
            token.text = text(value);
            m_data->specialTokens.insert(token.id, token);
        }
    }

    void buildFormSpellings()
    {
        // The outer list follows the order of the profiles and the inner one that of the forms, so
        // table indexes can be used on both directly.
        for (const CatalogProfile &profile : m_data->profiles) {
            QList<QList<CatalogFormSpelling>> byForm;
            for (qsizetype f = 0; f < m_data->forms.size(); ++f) {
                const CatalogForm &form = m_data->forms.at(f);
                // The storage suffix opens the list in every profile, so each form has at least
                // one spelling even without aliases.
                QList<CatalogFormSpelling> spellings{{f, form.storageSuffix, false}};
                for (const CatalogFormAlias &alias : form.inputAliases) {
                    if (alias.profileIds.contains(profile.id))
                        spellings.append({f, alias.text, alias.preserveSpelling});
                }
                for (const CatalogAmbiguousAlias &alias : std::as_const(m_data->ambiguousAliases)) {
                    // A profile's own mappings narrow the alias, and without one it stands for all
                    // its candidates. If an alias has the candidates "major" and "minor" and one
                    // profile maps it to "minor", only that form gets the spelling there, while a
                    // profile without a mapping gives it to both.
                    QStringList readings;
                    for (const CatalogProfileMapping &mapping : alias.profileMappings) {
                        if (mapping.profileId == profile.id)
                            readings.append(mapping.formId);
                    }
                    if (readings.isEmpty())
                        readings = alias.candidateFormIds;
                    if (readings.contains(form.id))
                        spellings.append({f, alias.text, false});
                }
                byForm.append(spellings);
            }
            m_data->formSpellings.append(byForm);
        }

        qsizetype modifiersLength = 0;
        // Only the longest spelling of each modifier counts towards the sum. Spellings of 2 and 4
        // characters for one modifier and 3 for another give 4 + 3 = 7.
        for (qsizetype m = 0; m < m_data->modifiers.size(); ++m) {
            qsizetype longest = 0;
            for (const QString &spelling : m_data->modifiers.at(m).spellings) {
                m_data->modifierSpellings.append({m, spelling});
                longest = std::max(longest, spelling.size());
            }
            modifiersLength += longest;
        }
        // The longest note input is counted twice, for the root and for the bass. With a root of
        // 2, a form of 5 and modifiers of 7 the bound is 2 + 5 + 7 + 1 + 2 = 17.
        for (qsizetype p = 0; p < m_data->profiles.size(); ++p) {
            qsizetype root = 0;
            for (const CatalogNoteInput &input : m_data->profiles.at(p).noteInputs)
                root = std::max(root, input.text.size());
            qsizetype form = 0;
            for (const QList<CatalogFormSpelling> &spellings : m_data->formSpellings.at(p)) {
                for (const CatalogFormSpelling &spelling : spellings)
                    form = std::max(form, spelling.text.size());
            }
            // Root, form, each modifier once, "/" and a bass note.
            m_data->longestReading.append(root + form + modifiersLength + 1 + root);
        }
    }

    // Returns a reference to the list inside the document, so callers loop over it without a copy.
    // Another type throws CatalogTypeError, which gets the catalogue prefix in
    // ChordCatalogReader::read.
    static const CatalogJson &arrayMember(const CatalogJson &object, const char *key)
    {
        const CatalogJson &value = member(object, key);
        if (!value.is_array())
            throw CatalogTypeError(std::string(key) + " must be a list, got " +
                                   std::string(value.type_name()));
        return value;
    }

    // A linear search that gives -1 for an unknown id. Callers use the result as an index without
    // a test, so they pass only ids that reference() has accepted.
    static qsizetype indexOf(const IdIndex &ids, const QString &id)
    {
        for (qsizetype i = 0; i < ids.size(); ++i) {
            if (ids.at(i) == id)
                return i;
        }
        return -1;
    }

    // The counterpart of IdIndex::reference for rows already built: it knows only what the table
    // holds at the time of the call.
    template <typename Row>
    static QString reference(const CatalogTable<Row> &table, const CatalogJson &value)
    {
        if (value.is_string() && table.contains(text(value)))
            return text(value);
        fail(u"Unknown reference: "_s + jsonValueText(value));
    }

    // Must stay declared before m_doc, which is initialised from it.
    std::shared_ptr<ChordCatalogData> m_data;
    const CatalogJson &m_doc;
    // Each record list runs parallel to the id index of the same name below, and its pointers lead
    // into the document held by m_data.
    QList<const CatalogJson *> m_noteRecords;
    QList<const CatalogJson *> m_formRecords;
    QList<const CatalogJson *> m_profileRecords;
    QList<const CatalogJson *> m_styleRecords;
    QList<const CatalogJson *> m_groupRecords;
    // Optional because an IdIndex can only be made from its records. readLists fills all five, and
    // the later steps dereference them without a test.
    std::optional<IdIndex> m_noteIds;
    std::optional<IdIndex> m_formIds;
    std::optional<IdIndex> m_profileIds;
    std::optional<IdIndex> m_styleIds;
    std::optional<IdIndex> m_groupIds;
};

} // namespace

std::shared_ptr<ChordCatalogData> ChordCatalogReader::read(const CatalogJson &document)
{
    try {
        return Reader(document).read();
    } catch (const ChordCatalogFormatError &) {
        // A format error already has its final text and passes through unchanged, while another
        // standard exception, such as CatalogTypeError, gets the prefix below. Without this
        // handler the prefix would be put before the rule texts too.
        throw;
    } catch (const std::exception &error) {
        fail(u"Invalid chord catalog: "_s + QString::fromUtf8(error.what()));
    }
}

} // namespace melodeck
