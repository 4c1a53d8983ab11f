/*
 * Turns the control side's snapshot into the JSON text that the output window reads, and back
 * again. On the way out fromSnapshot() strips the slide, toJson() builds the object and encode()
 * writes it as text; on the way in decode() parses the text and fromJson() checks its shape, then
 * has the slide and the style read. The slide's key names are spelled out in both its toJson() and
 * its fromJson(), so a field added to one must be added to the other. Input of the wrong shape
 * ends in RecordFormatError, never in a partly filled payload.
 */
#include "features/lyrics_presentation/output/lyrics_presentation_output_payload.h"

#include "features/lyrics_presentation/presentation_record_helpers.h"
#include "features/lyrics_presentation/stored_style_format.h"
#include "models/api/json_reader.h"
#include "models/api/record_format_error.h"
#include "json/bounded_json.h"

using Json = nlohmann::ordered_json;

namespace melodeck {

namespace {

// Keeps "no columns" apart from "no entries": a value that is not found gives nullopt, while an
// empty list gives an empty QStringList.
std::optional<QStringList> lyricColumnsOf(const JsonReader &r)
{
    const Json *found = r.value("lyric_columns");
    if (found == nullptr)
        return std::nullopt;
    if (!found->is_array())
        throw RecordFormatError("presentation payload slide: lyric_columns must be a list");
    QStringList columns;
    for (const Json &element : *found) {
        // A null entry keeps its place as an empty text, so later columns do not move: ["a", null,
        // "b"] gives three columns, and toJson() writes the middle one as "".
        if (element.is_null())
            columns.append(QString());
        else if (element.is_string())
            columns.append(QString::fromStdString(element.get<std::string>()));
        else
            throw RecordFormatError(
                "presentation payload slide: lyric_columns must hold texts or null");
    }
    return columns;
}

} // namespace

LyricsPresentationOutputSlide
LyricsPresentationOutputSlide::fromSlide(const LyricsPresentationSlide &slide)
{
    // Works on a copy of the fields, so the caller's slide keeps its id and title. Clearing them
    // here as well as leaving them out of the JSON means that two slides which differ only in song
    // id or title compare equal once converted.
    LyricsPresentationSlide::Fields fields = slide.fields();
    fields.songId = 0;
    fields.title = QString();
    return LyricsPresentationOutputSlide(LyricsPresentationSlide(std::move(fields)));
}

// Every key has a fallback, so an empty object still reads as a slide: indices 0, empty lyrics,
// flags off and a highlight threshold of 10. The song id and title are not looked for, even if the
// JSON holds them.
LyricsPresentationOutputSlide LyricsPresentationOutputSlide::fromJson(const Json &json)
{
    const JsonReader r(json, "presentation payload slide");
    LyricsPresentationSlide::Fields f;
    f.setlistSongId = r.optionalInt("setlist_song_id", 0);
    f.sectionLabel = r.optionalText("section_label");
    f.songIndex = int(r.optionalInt("song_index", 0));
    f.slideIndexInSong = int(r.optionalInt("slide_index_in_song", 0));
    f.slideCountInSong = int(r.optionalInt("slide_count_in_song", 0));
    // Lyrics get an empty text as their fallback because the field is a plain text; the optional
    // texts around it are read without one.
    f.lyrics = r.optionalText("lyrics", QString());
    f.note = r.optionalText("note");
    f.lyricColumns = lyricColumnsOf(r);
    f.isSongEndSlide = r.optionalBool("is_song_end_slide", false);
    f.countdownLastSecondsHighlightEnabled =
        r.optionalBool("countdown_last_seconds_highlight_enabled", false);
    f.countdownLastSecondsThreshold = int(r.optionalInt("countdown_last_seconds_threshold", 10));
    f.documentFileName = r.optionalText("document_file_name");
    f.documentMimeType = r.optionalText("document_mime_type");
    f.documentImageBase64 = r.optionalText("document_image_base64");
    f.documentImageUrl = r.optionalText("document_image_url");
    f.documentFit = r.optionalText("document_fit");
    f.videoFileName = r.optionalText("video_file_name");
    f.videoMimeType = r.optionalText("video_mime_type");
    f.videoPath = r.optionalText("video_path");
    f.videoThumbnailUrl = r.optionalText("video_thumbnail_url");
    f.videoFit = r.optionalText("video_fit");
    f.videoCommand = r.optionalText("video_command");
    // Kept at its full 64 bits, unlike the indices above, which are narrowed to int:
    // PresentationVideoSource takes its command number as a qint64.
    f.videoCommandNonce = r.optionalInt("video_command_nonce", 0);
    f.videoLoopEnabled = r.optionalBool("video_loop_enabled", false);
    f.videoReverseLoopEnabled = r.optionalBool("video_reverse_loop_enabled", false);
    return LyricsPresentationOutputSlide(LyricsPresentationSlide(std::move(f)));
}

// Writes every key even when its value is absent, and ordered_json keeps them in the order given
// here, so equal slides give the same text.
Json LyricsPresentationOutputSlide::toJson() const
{
    const LyricsPresentationSlide &s = m_slide;
    // A default-made Json is null, so a slide without columns writes null, and one with an empty
    // list writes [].
    Json columns;
    if (s.lyricColumns()) {
        columns = Json::array();
        for (const QString &column : *s.lyricColumns())
            columns.push_back(column.toStdString());
    }
    return Json{
        {"setlist_song_id", s.setlistSongId()},
        {"section_label", optionalTextJson(s.sectionLabel())},
        {"song_index", s.songIndex()},
        {"slide_index_in_song", s.slideIndexInSong()},
        {"slide_count_in_song", s.slideCountInSong()},
        {"lyrics", s.lyrics().toStdString()},
        {"note", optionalTextJson(s.note())},
        {"lyric_columns", columns},
        {"is_song_end_slide", s.isSongEndSlide()},
        {"countdown_last_seconds_highlight_enabled", s.countdownLastSecondsHighlightEnabled()},
        {"countdown_last_seconds_threshold", s.countdownLastSecondsThreshold()},
        {"document_file_name", optionalTextJson(s.documentFileName())},
        {"document_mime_type", optionalTextJson(s.documentMimeType())},
        {"document_image_base64", optionalTextJson(s.documentImageBase64())},
        {"document_image_url", optionalTextJson(s.documentImageUrl())},
        {"document_fit", optionalTextJson(s.documentFit())},
        {"video_file_name", optionalTextJson(s.videoFileName())},
        {"video_mime_type", optionalTextJson(s.videoMimeType())},
        {"video_path", optionalTextJson(s.videoPath())},
        {"video_thumbnail_url", optionalTextJson(s.videoThumbnailUrl())},
        {"video_fit", optionalTextJson(s.videoFit())},
        {"video_command", optionalTextJson(s.videoCommand())},
        {"video_command_nonce", s.videoCommandNonce()},
        {"video_loop_enabled", s.videoLoopEnabled()},
        {"video_reverse_loop_enabled", s.videoReverseLoopEnabled()}};
}

LyricsPresentationOutputPayload
LyricsPresentationOutputPayload::fromSnapshot(const LyricsPresentationOutputSnapshot &snapshot)
{
    std::optional<LyricsPresentationOutputSlide> slide;
    if (snapshot.slide)
        slide = LyricsPresentationOutputSlide::fromSlide(*snapshot.slide);
    return LyricsPresentationOutputPayload(std::move(slide), snapshot.style);
}

// A missing slide and a null one both mean that nothing is selected, but the style has no such
// default: without an object there the payload is refused. The slide is read first, so its error
// is the one reported when both are bad.
LyricsPresentationOutputPayload LyricsPresentationOutputPayload::fromJson(const Json &json)
{
    if (!json.is_object())
        throw RecordFormatError("presentation payload must be a JSON object");
    std::optional<LyricsPresentationOutputSlide> slide;
    const auto found = json.find("slide");
    if (found != json.end() && !found->is_null()) {
        if (!found->is_object())
            throw RecordFormatError("presentation payload: slide must be an object or null");
        slide = LyricsPresentationOutputSlide::fromJson(*found);
    }
    const auto style = json.find("style");
    if (style == json.end() || !style->is_object())
        throw RecordFormatError("presentation payload: style must be an object");
    return LyricsPresentationOutputPayload(std::move(slide), styleFromJson(*style));
}

LyricsPresentationOutputPayload LyricsPresentationOutputPayload::decode(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // The parser marks bad text as discarded instead of throwing, and the check below turns that
    // into RecordFormatError, so callers meet one error type for bad syntax and bad shape alike.
    Json json = parseJsonOrDiscarded(utf8);
    if (json.is_discarded())
        throw RecordFormatError("presentation payload is not JSON");
    return fromJson(json);
}

std::optional<LyricsPresentationSlide> LyricsPresentationOutputPayload::presentationSlide() const
{
    if (!m_slide)
        return std::nullopt;
    return m_slide->toPresentationSlide();
}

Json LyricsPresentationOutputPayload::toJson() const
{
    // "slide" is written as null when there is none, which fromJson() reads back as no slide.
    return Json{{"slide", m_slide ? m_slide->toJson() : Json()}, {"style", styleToJson(m_style)}};
}

QString LyricsPresentationOutputPayload::encode() const
{
    // dump() without an indent gives a single line with no added spaces.
    return QString::fromStdString(toJson().dump());
}

} // namespace melodeck
