#include "features/chords/song_preview_parser.h"

#include "features/chords/song_text_tokens.h"

namespace melodeck {

namespace {

void dropOuterBlankLines(PreviewSection &section)
{
    while (!section.lines.isEmpty() && section.lines.first().type == PreviewLineType::blank)
        section.lines.removeFirst();
    while (!section.lines.isEmpty() && section.lines.last().type == PreviewLineType::blank)
        section.lines.removeLast();
}

} // namespace

SongPreviewParser::SongPreviewParser(SectionTest isSection) : m_isSection(std::move(isSection)) {}

PreviewSongDocument SongPreviewParser::parseDocument(const QString &text) const
{
    PreviewSongDocument document;
    if (text.isEmpty())
        return document;
    PreviewSection current;
    const auto close = [&]() {
        dropOuterBlankLines(current);
        if (current.title || !current.lines.isEmpty())
            document.sections.append(current);
    };
    for (const QStringView line : QStringView(text).split(u'\n')) {
        const QStringView trimmed = line.trimmed();
        const QList<SongTextToken> tokens = songTextTokens(trimmed);
        const bool tagAlone =
            tokens.size() == 1 && tokens.first().start == 0 && tokens.first().end == trimmed.size();
        if (tagAlone && m_isSection(tokens.first().text.toString())) {
            close();
            current = PreviewSection{tokens.first().text.trimmed().toString(), {}};
            continue;
        }
        current.lines.append(parseLine(line));
    }
    close();
    return document;
}

PreviewLine SongPreviewParser::parseLine(QStringView line) const
{
    PreviewLine result;
    qsizetype copied = 0;
    for (const SongTextToken &token : songTextTokens(line)) {
        result.text += line.sliced(copied, token.start - copied);
        copied = token.end;
        if (!token.text.trimmed().isEmpty())
            result.chords.append({int(result.chords.size()), token.text.toString()});
    }
    result.text += line.sliced(copied);
    if (!result.text.trimmed().isEmpty())
        result.type = PreviewLineType::lyrics;
    else if (!result.chords.isEmpty())
        result.type = PreviewLineType::chordsOnly;
    return result;
}

} // namespace melodeck
