#pragma once

#include "features/chords/catalog_chord_parser.h"
#include "features/chords/chord_document_validation.h"

#include <QString>

#include <optional>

namespace melodeck {

// Checks a song text (chords in brackets, storage notation) against the catalogue.
// The first structure problem of a text ("INVALID_DOCUMENT_SYNTAX": blank, a line over 1000
// characters, a bracket opened twice, an empty pair, a stray "]" or an unclosed "["), with
// its range in that text.
std::optional<ChordIssue> documentStructureIssue(const QString &text);

class ChordDocumentValidator
{
public:
    explicit ChordDocumentValidator(CatalogChordParser parser);

    ChordDocumentValidation validate(const QString &text) const;
    // Marks as blocking the issues of token texts that have more issues than
    // in the stored text, so old problems don't stop an unrelated change.
    ChordDocumentValidation validateWrite(const QString &text,
                                          const std::optional<QString> &storedText) const;
    bool isValidKey(const std::optional<QString> &key) const;

private:
    CatalogChordParser m_parser;
};

} // namespace melodeck
