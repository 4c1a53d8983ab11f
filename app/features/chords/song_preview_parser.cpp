/*
 * Turns song text into sections of lines, where each line keeps its lyric text without bracket
 * tokens and a list of anchors telling where each chord sits. parseDocument splits the text at
 * "\n", asks sectionTag which lines are headings and passes the others to parseLine. Which bracket
 * texts count as headings is decided by the callback given to the constructor, the only state held
 * here.
 */
#include "features/chords/song_preview_parser.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

bool isLineTerminator(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'\n' || u == u'\r' || u == 0x2028 || u == 0x2029;
}

// n copies of two spaces joined by one space.
QString chordOnlyDisplayText(qsizetype count)
{
    // Three chords give 3 * 3 - 1 = 8 spaces, so chord k starts at 3 * k. parseLine calls this
    // only with at least one anchor, which keeps the length positive.
    return QString(3 * count - 1, u' ');
}

} // namespace

SongPreviewParser::SongPreviewParser(SectionTest sectionTagTest)
    : m_sectionTagTest(std::move(sectionTagTest))
{
}

bool SongPreviewParser::isWhitespace(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x09 && u <= 0x0D) || u == 0x20 || u == 0x85 || u == 0xA0 || u == 0x1680 ||
           (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029 || u == 0x202F ||
           u == 0x205F || u == 0x3000 || u == 0xFEFF;
}

QStringView SongPreviewParser::trim(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isWhitespace(text.at(start)))
        ++start;
    while (end > start && isWhitespace(text.at(end - 1)))
        --end;
    return text.sliced(start, end - start);
}

bool SongPreviewParser::isChorusTag(const QString &tag)
{
    const QString lower = tag.toLower();
    return lower.contains(u"chorus"_s) || lower.contains(u"refrain"_s);
}

std::optional<QString> SongPreviewParser::sectionTag(QStringView trimmedLine) const
{
    // The size test comes first because front() and back() need a non-empty view, and a lone
    // bracket is no tag.
    if (trimmedLine.size() < 2 || trimmedLine.front() != u'[' || trimmedLine.back() != u']')
        return std::nullopt;
    const QString inner = trimmedLine.sliced(1, trimmedLine.size() - 2).toString();
    // "[Am] [G]" also starts and ends with brackets; the inner "[" shows that it is more than one
    // token.
    if (inner.contains(u'[') || !m_sectionTagTest(inner))
        return std::nullopt;
    return inner;
}

PreviewSongDocument SongPreviewParser::parseDocument(const QString &text) const
{
    PreviewSongDocument document;
    if (text.isEmpty())
        return document;
    std::optional<QString> currentTag;
    QList<QStringView> pending;
    // Closes the section gathered so far, dropping blank lines at both ends but keeping those in
    // between. A heading without lines still gives a section; blank lines without a heading give
    // none.
    const auto flush = [&]() {
        qsizetype first = 0;
        qsizetype last = pending.size();
        while (first < last && trim(pending.at(first)).isEmpty())
            ++first;
        while (last > first && trim(pending.at(last - 1)).isEmpty())
            --last;
        if (currentTag || first < last) {
            PreviewSection section;
            if (currentTag) {
                section.title = currentTag->toUpper();
                section.isChorus = isChorusTag(*currentTag);
            }
            section.lines.reserve(last - first);
            for (qsizetype i = first; i < last; ++i)
                section.lines.append(parseLine(pending.at(i)));
            document.sections.append(std::move(section));
            currentTag.reset();
        }
        pending.clear();
    };
    for (const QStringView line : QStringView(text).split(u'\n')) {
        if (std::optional<QString> tag = sectionTag(trim(line))) {
            // The previous section must be closed before the new tag is stored, since flush reads
            // and then resets currentTag.
            flush();
            currentTag = std::move(tag);
            continue;
        }
        pending.append(line);
    }
    flush();
    return document;
}

PreviewLine SongPreviewParser::parseLine(QStringView line) const
{
    PreviewLine result;
    if (trim(line).isEmpty())
        return result;
    qsizetype cursor = 0;
    qsizetype i = 0;
    bool matched = false;
    while (i < line.size()) {
        if (line.at(i) != u'[') {
            ++i;
            continue;
        }
        // Shortest run up to the next "]" that crosses no line terminator.
        qsizetype close = i + 1;
        while (close < line.size() && line.at(close) != u']' && !isLineTerminator(line.at(close)))
            ++close;
        if (close >= line.size() || line.at(close) != u']') {
            // cursor stays where it is, so an unclosed "[" is copied as lyric text later on. The
            // scan goes on because a line terminator may have ended this run before a complete
            // token.
            ++i;
            continue;
        }
        if (!matched) {
            // One allocation each for the lyric text and the anchors.
            result.text.reserve(line.size());
            result.anchors.reserve(line.count(u'['));
        }
        matched = true;
        result.text += line.sliced(cursor, i - cursor);
        // An empty "[]" vanishes from the text but gets no anchor.
        if (close > i + 1) {
            PreviewChordAnchor anchor;
            // offset counts in the stripped text, sourceOffset in the original line. In
            // "Ab[G]cd[C]" the G gets 2 and 2, the C gets 4 and 7.
            anchor.offset = int(result.text.size());
            anchor.sourceOffset = int(i);
            anchor.chordIndex = int(result.anchors.size());
            anchor.chord = line.sliced(i + 1, close - i - 1).toString();
            result.anchors.append(std::move(anchor));
        }
        cursor = close + 1;
        i = cursor;
    }
    if (!matched) {
        result.text = line.toString();
        result.type = PreviewLineType::lyrics;
        return result;
    }
    result.text += line.sliced(cursor);
    // With only whitespace between the chords, the original spacing is replaced by an even one, so
    // the offsets taken above no longer fit and are set anew.
    if (trim(result.text).isEmpty() && !result.anchors.isEmpty()) {
        result.type = PreviewLineType::chordsOnly;
        result.text = chordOnlyDisplayText(result.anchors.size());
        for (PreviewChordAnchor &anchor : result.anchors) {
            anchor.offset = 3 * anchor.chordIndex;
            anchor.placement = PreviewChordPlacement::chordOnly;
        }
        return result;
    }
    result.type = PreviewLineType::lyrics;
    for (PreviewChordAnchor &anchor : result.anchors) {
        // An offset equal to the text size has no character under it: in "Ab[G]cd[C]" the text is
        // "Abcd", so C at 4 is afterLyric.
        anchor.placement = anchor.offset < result.text.size() ? PreviewChordPlacement::overLyric
                                                              : PreviewChordPlacement::afterLyric;
    }
    return result;
}

} // namespace melodeck
