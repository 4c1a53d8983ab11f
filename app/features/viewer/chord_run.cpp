#include "features/viewer/chord_run.h"

#include "theme/app_fonts.h"

namespace melodeck {

namespace {

constexpr char16_t sharp = u'\u266F';
constexpr char16_t flat = u'\u266D';

} // namespace

ChordRun ChordRun::build(const QString &text, const TextStyle &chordStyle,
                         Qt::LayoutDirection direction, const PreviewTextMeasurer &measurer)
{
    ChordRun run;
    run.text = text;
    run.style = chordStyle;
    run.width = measurer.width(text, chordStyle, direction);
    run.height = measurer.lineHeight(text, chordStyle);
    if (!text.contains(sharp) && !text.contains(flat)) {
        run.parts.append({text, chordStyle, run.width, 0, false});
        return run;
    }
    const double size = chordStyle.size > 0 ? chordStyle.size : 14;
    qsizetype stretch = 0;
    const auto addText = [&](qsizetype end) {
        if (end > stretch) {
            const QString piece = text.sliced(stretch, end - stretch);
            run.parts.append(
                {piece, chordStyle, measurer.width(piece, chordStyle, direction), 0, false});
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c != sharp && c != flat)
            continue;
        addText(i);
        TextStyle sign = chordStyle.withSize(size * (c == flat ? 1.3 : 1.0)).withLineHeight(1.0);
        sign.family = AppFonts::symbols();
        const QString piece = QString(QChar(c));
        const qreal height = measurer.lineHeight(piece, sign);
        run.parts.append(
            {piece, sign, measurer.width(piece, sign, direction), (run.height - height) / 2, true});
        stretch = i + 1;
    }
    addText(text.size());
    // The run is as wide as its parts: the plain text's width counts its signs in whatever
    // face the text font falls back to (a full-width one, with the Korean face), which would
    // open a gap after each letter.
    run.width = 0;
    for (const ChordRunPart &part : std::as_const(run.parts))
        run.width += part.width;
    return run;
}

} // namespace melodeck
