// A whole song text through the validator, as on every save.

#include "fuzz_input.h"

#include "features/chords/chord_document_validator.h"

using namespace Qt::StringLiterals;
using namespace melodeck;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ChordDocumentValidator validator{CatalogChordParser(fuzz::assetCatalog())};
    const QString song = fuzz::text(data, size);
    const ChordDocumentValidation validation = validator.validate(song);
    for (const ChordIssue &issue : validation.issues())
        fuzz::check(issue.startUtf16() >= 0 && issue.startUtf16() <= issue.endUtf16() &&
                    issue.endUtf16() <= song.size());
    // Against itself nothing is new, so nothing but a broken structure blocks the write.
    const ChordDocumentValidation write = validator.validateWrite(song, song);
    for (const ChordIssue &issue : write.issues())
        fuzz::check(!issue.blocking().value_or(false) || !issue.token() ||
                    issue.code() == u"INVALID_DOCUMENT_SYNTAX"_s);
    return 0;
}
