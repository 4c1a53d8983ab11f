#pragma once

#include "features/lyrics_presentation/lyrics_presentation_output_snapshot.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// The slide as it crosses to the output window: every field but the song id and title, which
// read back as 0 and "".
class LyricsPresentationOutputSlide
{
public:
    static LyricsPresentationOutputSlide fromSlide(const LyricsPresentationSlide &slide);
    // Throws RecordFormatError on a value of the wrong JSON kind.
    static LyricsPresentationOutputSlide fromJson(const nlohmann::ordered_json &json);

    nlohmann::ordered_json toJson() const;
    LyricsPresentationSlide toPresentationSlide() const { return m_slide; }

    bool operator==(const LyricsPresentationOutputSlide &) const = default;

private:
    explicit LyricsPresentationOutputSlide(LyricsPresentationSlide slide)
        : m_slide(std::move(slide))
    {
    }
    LyricsPresentationSlide m_slide;
};

// Everything the output window shows: the slide (none: nothing selected) and its style. It is
// the output window's start argument and the argument of every later update.
class LyricsPresentationOutputPayload
{
public:
    LyricsPresentationOutputPayload(std::optional<LyricsPresentationOutputSlide> slide,
                                    LyricsPresentationStyle style)
        : m_slide(std::move(slide)), m_style(std::move(style))
    {
    }
    static LyricsPresentationOutputPayload
    fromSnapshot(const LyricsPresentationOutputSnapshot &snapshot);
    // Throws RecordFormatError when the text is not a JSON object, "style" is not an object,
    // "slide" is neither an object nor null, or a value has the wrong kind.
    static LyricsPresentationOutputPayload decode(const QString &text);
    static LyricsPresentationOutputPayload fromJson(const nlohmann::ordered_json &json);

    const std::optional<LyricsPresentationOutputSlide> &slide() const { return m_slide; }
    const LyricsPresentationStyle &style() const { return m_style; }
    // The slide the canvas draws, none without one.
    std::optional<LyricsPresentationSlide> presentationSlide() const;

    nlohmann::ordered_json toJson() const;
    // The compact JSON text.
    QString encode() const;

    bool operator==(const LyricsPresentationOutputPayload &) const = default;

private:
    std::optional<LyricsPresentationOutputSlide> m_slide;
    LyricsPresentationStyle m_style;
};

} // namespace melodeck
