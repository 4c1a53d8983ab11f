// A catalogue as the service might send it: refused with a format error, or read and
// then used for parsing.

#include "fuzz_input.h"

#include "features/chords/chord_catalog_format_error.h"
#include "features/chords/chord_document_validator.h"

using namespace Qt::StringLiterals;
using namespace melodeck;

// Bytes that decode become the catalogue for a parser, and the validator is built on that parser.
// The loops then pair each profile's root texts with each form's suffix and display the readings
// in each style. Results are dropped, so what counts here is that nothing crashes or throws.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    std::optional<ChordCatalog> catalog;
    try {
        catalog = ChordCatalog::decode(bytes);
    } catch (const ChordCatalogFormatError &) {
        // A refusal is a normal end; an exception of another type passes this catch and ends the
        // run.
        return 0;
    }
    const CatalogChordParser parser(*catalog);
    const ChordDocumentValidator validator(parser);
    validator.validate(u"[Verse 1]\n[C]la [Am7/G]la [F#m7b5]la [Bbmaj9#11]\n[x/y/z] [C7xxxx]"_s);
    // Tokens come from the catalogue's own spellings: root text "C" and suffix "m7" would give
    // "Cm7".
    for (const CatalogProfile &profile : catalog->profiles()) {
        for (const CatalogNoteInput &root : profile.noteInputs) {
            for (const CatalogForm &form : catalog->forms()) {
                const CatalogParseResult result =
                    parser.parse(root.text + form.storageSuffix, profile.id);
                for (const CatalogChord &chord : result.chords()) {
                    for (const CatalogOrderedEntry &style : catalog->styles())
                        parser.display(chord, profile.id, style.id);
                }
            }
        }
    }
    return 0;
}
