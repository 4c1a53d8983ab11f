/*
 * Gives export tests predictable text widths and a quick way to build a song.
 */
#pragma once

#include "features/song_export/domain/song_export_document.h"
#include "features/song_export/layout/pdf_text_measurer.h"
#include "models/api/song_response.h"

#include <QStringList>

namespace melodeck::test {

// Every character advances half the style's size: widths a test can work out by hand.
class FixedAdvanceMeasurer final : public PdfTextMeasurer
{
public:
    double width(const QString &text, const PdfTextStyle &style) const override
    {
        // Four characters at size 12 give 4 * 12 * 0.5 = 24. The font plays no part, so layouts do
        // not depend on installed fonts.
        return double(text.size()) * style.size * 0.5;
    }
};

inline SongResponse exportSong(const QString &title, const QString &content,
                               std::optional<QString> author = std::nullopt,
                               std::optional<QString> key = std::nullopt)
{
    SongResponse::Fields fields;
    // Every song gets id 1, so tests tell songs apart by title or content.
    fields.id = 1;
    fields.title = title;
    fields.content = content;
    fields.author = std::move(author);
    fields.originalKey = std::move(key);
    return SongResponse(std::move(fields));
}

} // namespace melodeck::test
