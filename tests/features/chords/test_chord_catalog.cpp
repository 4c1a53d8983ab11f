/*
 * Checks that a chord catalogue is accepted only when its JSON keeps the format's rules, and that
 * a loaded catalogue answers questions about modifiers, special tokens and sections. The failure
 * tests change one spot in a local copy of the asset document, load it, and compare the resulting
 * message through a shared helper. Further tests fix the order in which rules are reported and
 * show that a loaded catalogue is independent of the document it came from. The query tests use
 * the unmodified asset, apart from one that adds an empty forbidden set.
 */
#include "chord_test_catalog.h"

#include "features/chords/chord_catalog_format_error.h"

#include <QtTest>

#include <type_traits>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// Marks a value that patch() should take out. JSON null would not do, since null is itself a value
// under test in the "no musical meaning" row.
const CatalogJson removed = CatalogJson(CatalogJson::value_t::discarded);

// Turns the outcome of loading into text, so one string comparison covers both cases: an accepted
// document yields a marker that matches no expected message. Other exception types are not caught
// and fail the test.
QString failureOf(const CatalogJson &document)
{
    try {
        ChordCatalog::fromJson(document);
    } catch (const ChordCatalogFormatError &error) {
        return error.message();
    }
    return u"<accepted>"_s;
}

} // namespace

class TestChordCatalog : public QObject
{
    Q_OBJECT

private slots:
    void assetIsValid()
    {
        const ChordCatalog &catalog = assetCatalog();
        // These values are tied to the shipped asset, so a new catalogue revision means updating
        // them here and in the tests below that expect revision 4.
        QCOMPARE(catalog.schemaVersion(), 1);
        QCOMPARE(catalog.revision(), 4);
        QCOMPARE(catalog.storageProfileId(), u"standard"_s);
        // The loader insists on this count; rows below show that both 20 and 22 notes are refused.
        QCOMPARE(catalog.notes().size(), 21);
        // The order counts as well as the content, because rows below reach german by index 1 and
        // standard by index 0.
        QCOMPARE(catalog.profiles().ids(), QStringList({u"standard"_s, u"german"_s}));
        QCOMPARE(catalog.styles().ids(), QStringList({u"shorthand"_s, u"symbolic"_s}));
    }

    void assetIsEmbedded()
    {
        // A path starting with ":/" is read from the resources compiled into the binary, so this
        // fails if the build leaves out the asset or its licence.
        QFile file(u":/assets/chords/catalog.json"_s);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(ChordCatalog::decode(file.readAll()).revision(), 4);
        QVERIFY(QFile::exists(u":/assets/chords/LICENSE"_s));
    }

    void validationFailures_data()
    {
        QTest::addColumn<QString>("pointer");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");

        // The pointer is a JSON pointer and the value is JSON text, so a string needs its own
        // escaped quotes. A bare "-" as value means removal. Text is converted as UTF-8 because
        // some rows hold non-ASCII signs.
        const auto row = [](const char *name, const char *pointer, const char *value,
                            const char *message) {
            QTest::newRow(name) << QString::fromUtf8(pointer) << QString::fromUtf8(value)
                                << QString::fromUtf8(message);
        };
        row("schema 2", "/schema_version", "2", "Unsupported chord schema");
        // The type counts too: the text "1" is not converted to the number 1.
        row("schema as text", "/schema_version", "\"1\"", "Unsupported chord schema");
        row("revision 0", "/catalog_revision", "0", "Invalid catalog revision");
        row("bad date", "/published_at", "\"yesterday\"", "Invalid date format: yesterday");
        // Index 20 is the last of the 21 notes, so removing it leaves 20.
        row("20 notes", "/notes/20", "-", "Incomplete chord catalog");
        // In a JSON pointer, a final "-" names the place after the last array element, so this
        // adds a 22nd note. Its letter X is no valid note either, but the count is reported first.
        row("22 notes", "/notes/-",
            "{\"id\":\"X\",\"pitch_class\":0,\"letter\":\"X\",\"accidental\":null}",
            "Incomplete chord catalog");
        row("no forms", "/forms", "[]", "Incomplete chord catalog");
        // Note 0 already has the id "C", so renaming note 1 creates the duplicate.
        row("duplicate note", "/notes/1/id", "\"C\"", "Duplicate/empty notes ID");
        row("no storage profile", "/storage_notation_profile_id", "\"latin\"",
            "Missing storage profile");
        row("no styles", "/display_styles", "[]", "Missing display metadata");
        row("no groups", "/groups", "[]", "Missing display metadata");
        row("pitch class 12", "/notes/0/pitch_class", "12", "Invalid pitch class");
        row("note letter H", "/notes/0/id", "\"H\"", "Invalid note");
        row("two accidentals", "/notes/1/id", "\"C#b\"", "Invalid note");
        row("duplicate profile", "/notation_profiles/1/id", "\"standard\"",
            "Duplicate/empty notation_profiles ID");
        // An empty label has its own message. A label that is absent altogether is reported
        // differently, as wrapsUnderlyingErrors() shows.
        row("empty hr label", "/notation_profiles/0/labels/hr", "\"\"", "Missing label");
        row("no lowercase rule", "/notation_profiles/0/lowercase_root_minor", "-",
            "Missing lowercase rule");
        row("no note inputs", "/notation_profiles/0/note_inputs", "[]", "Empty note inputs");
        row("repeated note input", "/notation_profiles/0/note_inputs/1/text", "\"C\"",
            "Duplicate/empty note input");
        row("unknown input note", "/notation_profiles/0/note_inputs/1/note_id", "\"X#\"",
            "Unknown reference: X#");
        row("note display not text", "/notation_profiles/0/note_displays/0/text", "5",
            "Invalid note display");
        row("note display missing", "/notation_profiles/0/note_displays/0", "-",
            "Missing note display");
        row("style order as text", "/display_styles/0/order", "\"1\"", "Invalid display order");
        row("empty storage token", "/modifiers/0/storage_token", "\"\"", "Invalid storage token");
        row("storage token with space", "/modifiers/0/storage_token", "\"b 5\"",
            "Invalid storage token");
        row("empty modifier alias", "/modifiers/0/input_aliases/0", "\"\"", "Empty modifier alias");
        row("operation add", "/modifiers/0/operation", "\"add\"", "Unknown modifier operation");
        row("degree 14", "/modifiers/0/degree", "14", "Invalid formula tone");
        row("no modifier order", "/modifiers/0/order", "-", "Invalid modifier order");
        // Conflicts have to be listed on both sides. Emptying the list of modifier 0 leaves its
        // counterpart still naming it, which breaks the symmetry.
        row("asymmetric conflict", "/modifiers/0/conflicts_with", "[]",
            "Asymmetric modifier conflict");
        row("modifier display missing", "/modifiers/0/display_tokens/1", "-",
            "Missing modifier display");
        row("unknown group", "/forms/0/group_id", "\"jazz\"", "Unknown reference: jazz");
        // An absent reference is reported like an unknown one, with "null" standing in for the id.
        row("missing group", "/forms/0/group_id", "-", "Unknown reference: null");
        row("suffix not ascii", "/forms/1/storage_suffix", "\"m♭\"", "Invalid storage token");
        row("no bass rule", "/forms/0/allow_slash_bass", "-", "Missing bass rule");
        row("empty form alias", "/forms/0/input_aliases/0/text", "\"\"", "Empty form alias");
        row("no spelling rule", "/forms/0/input_aliases/0/preserve_spelling", "-",
            "Missing spelling rule");
        row("form display missing", "/forms/0/display_suffixes/3", "-", "Missing form display");
        row("forbidden set not allowed", "/forms/5/forbidden_modifier_sets/0/0", "\"x\"",
            "Invalid modifier set");
        row("builder visible as text", "/forms/0/builder/visible", "\"yes\"", "Invalid builder");
        // Form 0 is major, which does not take b9, so its builder may not suggest it.
        row("builder suggests other", "/forms/0/builder/suggested_modifier_ids", "[\"b9\"]",
            "Builder suggests forbidden modifier");
        row("one-tone formula", "/forms/0/formula/tones", "[{\"degree\":1,\"semitones\":0}]",
            "Empty formula");
        // Tone 0 is already degree 1, so giving tone 1 the same degree makes the duplicate.
        row("duplicate degree", "/forms/0/formula/tones/1/degree", "1", "Duplicate degree");
        // The major formula has no degree 7, so requiring it cannot be met.
        row("required degree missing", "/forms/0/formula/required_degrees", "[1, 7]",
            "Required degree missing from formula");
        // With its formula set to null, form 0 has nothing left that says how it sounds. Form 15
        // below carries interpretations that refer to other forms.
        row("no musical meaning", "/forms/0/formula", "null", "Missing musical meaning");
        // Form 15 is 7alt, so this makes its first interpretation point back at itself.
        row("recursive interpretation", "/forms/15/interpretations/0/form_id", "\"7alt\"",
            "Recursive interpretation");
        // b5 and #5 conflict with each other, so no interpretation may combine them.
        row("interpretation not allowed", "/forms/15/interpretations/0/modifier_ids",
            "[\"b5\",\"#5\"]", "Invalid interpretation modifiers");
        row("empty ambiguous alias", "/ambiguous_aliases/0/text", "\"\"", "Empty ambiguous alias");
        // An alias with one candidate would not be ambiguous, so at least two are required.
        row("single candidate", "/ambiguous_aliases/0/candidate_form_ids", "[\"sus2\"]",
            "Missing ambiguous candidates");
        // A profile may settle an ambiguous alias only on one of its listed candidates, and major
        // is not among them.
        row("mapping outside candidates", "/ambiguous_aliases/0/profile_mappings/0/form_id",
            "\"major\"", "Invalid alias mapping");
        row("no section names", "/section_tags/0/names", "[]", "Missing section name");
        row("numbering as text", "/section_tags/0/numbering", "\"no\"", "Invalid section");
        row("token kind suffix", "/special_tokens/0/kind", "\"suffix\"", "Invalid token kind");
        row("empty special token", "/special_tokens/0/text", "\"\"", "Empty special token");
        // An empty display token would make the display reader loop forever.
        row("empty modifier display", "/modifiers/0/display_tokens/0/text", "\"\"",
            "Empty modifier display");
        // Brackets would break the song text grammar and the editor's token mapping.
        row("bracket in storage token", "/modifiers/0/storage_token", "\"[b5\"",
            "Invalid storage token");
        row("bracket in storage suffix", "/forms/1/storage_suffix", "\"m]\"",
            "Invalid storage token");
        row("bracket in note display", "/notation_profiles/1/note_displays/0/text", "\"[C\"",
            "Bracket in display text");
        row("bracket in form display", "/forms/1/display_suffixes/0/text", "\"m]\"",
            "Bracket in display text");
        row("bracket in modifier display", "/modifiers/2/display_tokens/1/text", "\"]9\"",
            "Bracket in display text");
    }

    void validationFailures()
    {
        QFETCH(QString, pointer);
        QFETCH(QString, value);
        QFETCH(QString, message);
        CatalogJson document = assetDocument();
        // The "-" test has to come before parsing, because a lone minus sign is not valid JSON and
        // parse() would throw.
        patch(document, pointer.toStdString(),
              value == u"-" ? removed : CatalogJson::parse(value.toStdString()));
        // The whole message is compared, so a row also fails if its edit trips a different rule
        // first.
        QCOMPARE(failureOf(document), message);
    }

    // Covers damage to the document's structure, such as an absent key or a value of the wrong
    // type. Only the prefix is checked, which leaves the detail after it free to vary.
    void wrapsUnderlyingErrors_data()
    {
        QTest::addColumn<QString>("pointer");
        QTest::newRow("no hr label") << u"/notation_profiles/0/labels/hr"_s;
        QTest::newRow("no builder") << u"/forms/0/builder"_s;
        QTest::newRow("notes not a list") << u"/notes"_s;
    }

    void wrapsUnderlyingErrors()
    {
        QFETCH(QString, pointer);
        CatalogJson document = assetDocument();
        // Here the key stays and its type changes from list to string, so this row replaces the
        // value instead of removing it.
        if (pointer == u"/notes")
            document["notes"] = "none";
        else
            patch(document, pointer.toStdString(), removed);
        QVERIFY2(failureOf(document).startsWith(u"Invalid chord catalog: "_s),
                 qPrintable(failureOf(document)));
    }

    void firstBrokenRuleWins()
    {
        // Breaks two rules at once to fix the reporting order. The schema wins over the revision;
        // once the schema is mended, the revision wins over the 20 notes left by the erase. Moving
        // a check in the loader can therefore change which message users see.
        CatalogJson document = assetDocument();
        document["catalog_revision"] = 0;
        document["schema_version"] = 2;
        QCOMPARE(failureOf(document), u"Unsupported chord schema"_s);
        document["schema_version"] = 1;
        document["notes"].erase(0);
        QCOMPARE(failureOf(document), u"Invalid catalog revision"_s);
    }

    void decodeRejectsBrokenJson()
    {
        try {
            // Truncated text has to surface as the catalogue's own error type, so callers need not
            // know the JSON library's exceptions.
            ChordCatalog::decode("{\"schema_version\": ");
            QFAIL("accepted broken JSON");
        } catch (const ChordCatalogFormatError &error) {
            QVERIFY(error.message().startsWith(u"Invalid chord catalog: "_s));
        }
    }

    void isFrozenCopy()
    {
        // Everything reached through the catalogue is read-only.
        using Forms = decltype(std::declval<ChordCatalog>().forms());
        using Document = decltype(std::declval<ChordCatalog>().document());
        // Checked at compile time, and declval builds no catalogue. The reference has to be
        // stripped first, because is_const is false for a reference type even when it refers to
        // something const.
        static_assert(std::is_const_v<std::remove_reference_t<Forms>>);
        static_assert(std::is_const_v<std::remove_reference_t<Document>>);
        // Edits the source after loading. The parsed forms and the kept document must both hold
        // the old values, which shows that neither still refers to the caller's JSON.
        CatalogJson document = assetDocument();
        const ChordCatalog catalog = ChordCatalog::fromJson(document);
        document["forms"][0]["storage_suffix"] = "maj";
        document["catalog_revision"] = 7;
        QCOMPARE(catalog.revision(), 4);
        QCOMPARE(catalog.forms().find(u"major"_s)->storageSuffix, QString());
        QCOMPARE(catalog.document()["forms"][0]["storage_suffix"], CatalogJson(""));
    }

    void allowsModifiers_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("modifiers");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("none") << u"major"_s << QStringList() << true;
        QTest::newRow("allowed one") << u"7"_s << QStringList{u"b9"_s} << true;
        // #11 comes before b9 here, so the caller need not sort the modifiers before asking.
        QTest::newRow("allowed two") << u"7"_s << QStringList{u"#11"_s, u"b9"_s} << true;
        QTest::newRow("twice") << u"7"_s << QStringList{u"b9"_s, u"b9"_s} << false;
        QTest::newRow("conflict") << u"7"_s << QStringList{u"b5"_s, u"#5"_s} << false;
        // A forbidden set also applies when more modifiers are chosen than it names. The pair #11
        // and b9 passes above, and adding b5 turns the answer to false.
        QTest::newRow("forbidden set plus one")
            << u"7"_s << QStringList{u"b9"_s, u"b5"_s, u"#11"_s} << false;
        QTest::newRow("not on form") << u"major"_s << QStringList{u"b9"_s} << false;
        // An id that the catalogue does not know gives false, not an exception.
        QTest::newRow("unknown") << u"7"_s << QStringList{u"b7"_s} << false;
    }

    void allowsModifiers()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, modifiers);
        QFETCH(bool, allowed);
        const ChordCatalog &catalog = assetCatalog();
        // The find() result is dereferenced directly, so every row has to name a form that exists
        // in the asset.
        QCOMPARE(catalog.allowsModifiers(*catalog.forms().find(form), modifiers), allowed);
    }

    void emptyForbiddenSetForbidsEverything()
    {
        CatalogJson document = assetDocument();
        // An empty set is contained in every selection, including the empty one, so form 9 refuses
        // even its plain chord. Skipping empty sets as a shortcut would change this answer.
        document["forms"][9]["forbidden_modifier_sets"].push_back(CatalogJson::array());
        const ChordCatalog catalog = ChordCatalog::fromJson(document);
        QCOMPARE(catalog.allowsModifiers(*catalog.forms().find(u"9"_s), {}), false);
    }

    void orderedModifiers()
    {
        // The result follows catalogue order, whatever order the caller gives. Chord identities
        // depend on such a fixed order to be comparable.
        QCOMPARE(assetCatalog().orderedModifiers({u"#11"_s, u"b5"_s, u"b9"_s}),
                 QStringList({u"b5"_s, u"b9"_s, u"#11"_s}));
    }

    void specialKind_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("kind");
        QTest::newRow("annotation") << u"*softly"_s << u"annotation"_s;
        // The annotation prefix needs text after it; a lone "*" has no kind.
        QTest::newRow("prefix alone") << u"*"_s << QString();
        QTest::newRow("barline") << u"|"_s << u"barline"_s;
        // The barline is matched as a whole token, so doubling it gives no kind, whereas a run of
        // slashes does count as rhythm.
        QTest::newRow("double barline") << u"||"_s << QString();
        QTest::newRow("slashes") << u"///"_s << u"rhythm_slashes"_s;
        QTest::newRow("unresolved") << u"?Xq"_s << u"unresolved_source"_s;
        QTest::newRow("chord") << u"C"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void specialKind()
    {
        QFETCH(QString, token);
        QFETCH(QString, kind);
        // Tokens without a kind return an empty optional, which becomes an empty string here to
        // match the rows that expect none.
        QCOMPARE(assetCatalog().specialKind(token).value_or(QString()), kind);
    }

    void isSection_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("section");
        QTest::newRow("name") << u"Chorus"_s << true;
        // Letter case and surrounding blanks are ignored, and the number may follow with or
        // without a blank, as the next row shows.
        QTest::newRow("case and blanks") << u"  vErSe 2 "_s << true;
        QTest::newRow("number without blank") << u"Verse2"_s << true;
        QTest::newRow("alias") << u"Refren"_s << true;
        QTest::newRow("hyphenated") << u"pre-chorus 1"_s << true;
        // A number is accepted only for tags whose numbering allows it. Verse takes one, Intro
        // does not.
        QTest::newRow("unnumbered tag with number") << u"Intro 2"_s << false;
        // What follows the name has to be a plain number, so "x2" disqualifies the token although
        // Chorus alone is a section.
        QTest::newRow("trailing word") << u"Chorus x2"_s << false;
        QTest::newRow("chord") << u"C"_s << false;
    }

    void isSection()
    {
        QFETCH(QString, token);
        QFETCH(bool, section);
        QCOMPARE(assetCatalog().isSection(token), section);
    }
};

// Expands to a main() of its own, so this test has to be built as a separate executable from the
// parser test.
QTEST_GUILESS_MAIN(TestChordCatalog)
#include "test_chord_catalog.moc"
