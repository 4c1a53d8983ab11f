/*
 * Splits message text into graphemes with ICU and builds the emoji rules on that split. The list
 * of graphemes, their count, the truncation and the runs all rest on the same walk, so they agree
 * on where a character ends. Whether something is emoji is decided code point by code point, by
 * one test for a whole message and for a single grapheme.
 */
#include "chat/conversation/text/chat_emoji.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <memory>

namespace melodeck {

namespace {

constexpr char32_t kKeycap = 0x20E3;

// Code points that neither make a text emoji nor spoil it. The skin tones also lie inside the
// emoji range below, so they have to be dropped first, or a lone one would count as an emoji.
bool isDroppedFromEmojiCheck(char32_t code)
{
    switch (code) {
    case 0x09:
    case 0x0A:
    case 0x0D:
    case 0x20:
    case 0xA0:
    case 0x200D:
    case kKeycap:
    case 0xFE0E:
    case 0xFE0F:
        return true;
    default:
        return code >= 0x1F3FB && code <= 0x1F3FF;
    }
}

bool isEmojiCode(char32_t code, bool hasKeycap)
{
    return (code >= 0x1F000 && code <= 0x1FAFF) || (code >= 0x2600 && code <= 0x27BF) ||
           (code >= 0x2300 && code <= 0x23FF) || (hasKeycap && code >= u'0' && code <= u'9');
}

bool isEmojiOnly(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    const QList<uint> codes = trimmed.toUcs4();
    // Digits count only when a keycap mark occurs in the text: 0x31 0xFE0F 0x20E3 passes on its
    // digit, while a plain "1" fails.
    const bool hasKeycap = codes.contains(kKeycap);
    bool any = false;
    for (const uint code : codes) {
        if (isDroppedFromEmojiCheck(code))
            continue;
        if (!isEmojiCode(code, hasKeycap))
            return false;
        any = true;
    }
    return any;
}

} // namespace

QList<qsizetype> chatGraphemeEnds(const QString &text)
{
    QList<qsizetype> ends;
    if (text.isEmpty())
        return ends;
    // ICU's rules, unlike those of the Qt we build on, keep a flag whole after another emoji.
    // One iterator per thread, made once: making it reads the break rules.
    thread_local const std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    if (!iterator) {
        // Without an iterator each UTF-16 unit counts as a character, so the ends still rise and
        // finish at the text's size.
        for (qsizetype i = 1; i <= text.size(); ++i)
            ends.append(i);
        return ends;
    }
    // Read in place: the text outlives the walk.
    const icu::UnicodeString view(false, reinterpret_cast<const UChar *>(text.utf16()),
                                  int32_t(text.size()));
    iterator->setText(view);
    for (int32_t end = iterator->next(); end != icu::BreakIterator::DONE; end = iterator->next())
        ends.append(end);
    return ends;
}

QStringList chatGraphemes(const QString &text)
{
    QStringList graphemes;
    qsizetype start = 0;
    for (const qsizetype end : chatGraphemeEnds(text)) {
        graphemes.append(text.mid(start, end - start));
        start = end;
    }
    return graphemes;
}

qsizetype chatGraphemeCount(const QString &text)
{
    return chatGraphemeEnds(text).size();
}

QString truncateToGraphemes(const QString &text, qsizetype limit)
{
    // A grapheme takes at least one UTF-16 unit, so a text this short can't exceed the limit and
    // needs no walk.
    if (text.size() <= limit)
        return text;
    const QList<qsizetype> ends = chatGraphemeEnds(text);
    return ends.size() <= limit ? text : text.left(limit > 0 ? ends.at(limit - 1) : 0);
}

bool isEmojiOnlyMessageContent(const QString &text)
{
    return isEmojiOnly(text);
}

bool isEmojiCharacter(const QString &grapheme)
{
    return isEmojiOnly(grapheme);
}

int emojiOnlyFontSize(const QString &text)
{
    int count = 0;
    for (const QString &grapheme : chatGraphemes(text)) {
        // Blanks between emoji aren't counted: two emoji with a space between them give 2 and so
        // 64.
        if (!grapheme.trimmed().isEmpty())
            ++count;
    }
    if (count <= 1)
        return 86;
    return count <= 3 ? 64 : 48;
}

QList<ChatTextRun> chatTextRuns(const QString &text, bool enlargeInlineEmoji)
{
    if (text.isEmpty())
        return {};
    if (!enlargeInlineEmoji)
        return {{0, text.size(), false}};
    QList<ChatTextRun> runs;
    qsizetype position = 0;
    for (const QString &grapheme : chatGraphemes(text)) {
        const bool emoji = isEmojiCharacter(grapheme);
        // "hi" followed by two emoji of two units each gives {0, 2, false} and {2, 4, true}.
        if (!runs.isEmpty() && runs.last().emoji == emoji)
            runs.last().length += grapheme.size();
        else
            runs.append({position, grapheme.size(), emoji});
        position += grapheme.size();
    }
    return runs;
}

} // namespace melodeck
