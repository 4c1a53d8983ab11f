// One chord token, read in every profile and written back.

#include "fuzz_input.h"

#include "features/chords/catalog_chord_builder.h"

using namespace melodeck;

// The token is parsed under each profile, with the lowercase flag off and on, and each reading
// must survive a round trip through its storage text. The builder, candidate search and
// transposition get the same token, but their results are dropped, so they only have to return
// normally.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const CatalogChordParser parser(fuzz::assetCatalog());
    const ChordCatalog &catalog = parser.catalog();
    const QString token = fuzz::text(data, size);
    for (const CatalogProfile &profile : catalog.profiles()) {
        for (const bool lowercase : {false, true}) {
            const CatalogParseResult result = parser.parse(token, profile.id, lowercase);
            // Chords and an error code exclude each other: having both, or neither, aborts.
            fuzz::check(result.chords().isEmpty() == result.code().has_value());
            for (const CatalogChord &chord : result.chords()) {
                // Every reading is stored as text that reads back as that very chord.
                const QString storage = chord.storage(catalog);
                // The storage text is parsed without the profile that produced it. An empty result
                // fails the check before it is dereferenced.
                const std::optional<CatalogChord> stored = parser.parse(storage).chord();
                fuzz::check(stored && stored->identity() == chord.identity());
                for (const CatalogOrderedEntry &style : catalog.styles())
                    parser.display(chord, profile.id, style.id);
            }
        }
        for (const CatalogOrderedEntry &style : catalog.styles()) {
            const CatalogChordBuilder builder(parser, profile.id, style.id);
            builder.parseInput(token);
            builder.suggestions(token);
        }
    }
    parser.unresolvedCandidates(token);
    parser.transposeStorage(token, 5, std::nullopt);
    return 0;
}
