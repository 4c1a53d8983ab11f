/*
 * Checks the conversation rules of the chat with fixed inputs and expected numbers, strings and
 * row orders, most of them through plain functions called without a window. Table-driven checks
 * come in pairs: a slot ending in _data lays out named rows, and its partner runs once per row and
 * reads the columns back by name. The later slots drive two list models through sequences of
 * updates, where each step depends on the rows and signal counts left by the one before. Expected
 * English texts rely on the global translator standing at English, so the one slot that switches
 * the language puts it back.
 */
#include "chat/conversation/attachments/attachment_texts.h"
#include "chat/conversation/attachments/chat_attachment_opening.h"
#include "chat/conversation/bubbles/mine_bubble_path.h"
#include "chat/conversation/composer/composer_rules.h"
#include "chat/conversation/list/chat_jump.h"
#include "chat/conversation/overlay/context_overlay_layout.h"
#include "chat/conversation/reactions/chat_reaction_entries.h"
#include "chat/conversation/reactions/chat_reactions.h"
#include "chat/conversation/text/chat_emoji.h"
#include "chat/conversation/text/chat_links.h"
#include "localization/translator.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <QScopeGuard>
#include <QTest>

using namespace Qt::StringLiterals;

// A test row's value inside an expression.
#define FETCHED(Type, name) (*static_cast<Type *>(QTest::qData(#name, ::qMetaTypeId<Type>())))

namespace melodeck {

namespace {

// Only the id and the two names matter to these checks, so the two remaining optional fields stay
// empty. The default first name gives a sender that is not nameless.
ChatTimelineSender person(qint64 id, std::optional<QString> first = u"P"_s,
                          std::optional<QString> last = {})
{
    return {id, std::move(first), std::move(last), std::nullopt, std::nullopt};
}

// Builds a summary whose count and user list agree: pill(2) holds users 1 and 2. The ids start at
// 1 and never repeat, so no face can be merged with another as a duplicate.
ChatMessageReactionSummary pill(int users)
{
    ChatMessageReactionSummary summary{u"👍"_s, users, {}};
    for (int i = 0; i < users; ++i)
        summary.users.append(person(i + 1));
    return summary;
}

// An empty date makes an undated set, which setOrder needs for its last group.
SetlistResponse setOn(const QString &title, std::optional<QDateTime> date)
{
    SetlistResponse::Fields fields;
    fields.title = title;
    fields.performanceDate = std::move(date);
    return SetlistResponse(fields);
}

} // namespace

// Qt Test finds the private slots through the meta-object and pairs "name" with "name_data" by
// spelling, so renaming one half alone leaves the other without its table. A failed QCOMPARE or
// QVERIFY returns from the slot at once, which means later lines may count on the earlier ones
// having held.
class ConversationRulesTest : public QObject
{
    Q_OBJECT

private slots:

    // The font steps down with the number of emoji, not of code points: one gives 86, two or three
    // give 64, four give 48. A flag is two code points and the family five, yet each counts as
    // one, so three thumbs and a flag make four and get 48.
    void emojiOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("emojiOnly");
        QTest::addColumn<int>("size");
        QTest::newRow("one thumb") << u"👍"_s << true << 86;
        QTest::newRow("two thumbs") << u"👍👍"_s << true << 64;
        QTest::newRow("two apart") << u"👍 👍"_s << true << 64;
        QTest::newRow("four") << u"👍👍👍👍"_s << true << 48;
        QTest::newRow("skin tone") << u"👍🏽"_s << true << 86;
        QTest::newRow("flag") << u"🇭🇷"_s << true << 86;
        QTest::newRow("thumb and flag") << u"👍🇭🇷"_s << true << 64;
        QTest::newRow("two thumbs and a flag") << u"👍👍🇭🇷"_s << true << 64;
        QTest::newRow("three thumbs and a flag") << u"👍👍👍🇭🇷"_s << true << 48;
        QTest::newRow("family") << u"👨\u200D👩\u200D👧"_s << true << 86;
        QTest::newRow("digit keycap") << u"1\uFE0F\u20E3"_s << true << 86;
        QTest::newRow("digit alone") << u"1"_s << false << 86;
        QTest::newRow("number sign keycap") << u"#\uFE0F\u20E3"_s << false << 86;
        QTest::newRow("star") << u"\u2B50"_s << false << 86;
        QTest::newRow("copyright") << u"\u00A9"_s << false << 86;
        QTest::newRow("letters and emoji") << u"ab 👍"_s << false << 64;
        QTest::newRow("blank") << u"   "_s << false << 86;
        // A joiner draws nothing by itself, so content made up of joiners or blanks must not be
        // enlarged as if it held an emoji.
        QTest::newRow("joiner only") << u"\u200D"_s << false << 86;
    }
    void emojiOnly()
    {
        QFETCH(QString, text);
        QFETCH(bool, emojiOnly);
        QCOMPARE(isEmojiOnlyMessageContent(text), emojiOnly);
        // The size column is a filler in rows that expect false and is not compared there. FETCHED
        // has to name the column's exact type, because Qt Test aborts when the requested type
        // differs from the stored one.
        if (emojiOnly)
            QCOMPARE(emojiOnlyFontSize(text), FETCHED(int, size));
    }

    void inlineEmojiRuns()
    {
        // Splits into "ab ", the thumb and " c". Starts and lengths count UTF-16 units, so the
        // middle run starts at 3 and has length 2, and text.mid can take them directly.
        const QString text = u"ab 👍 c"_s;
        const QList<ChatTextRun> runs = chatTextRuns(text, true);
        QCOMPARE(runs.size(), 3);
        QCOMPARE(text.mid(runs[1].start, runs[1].length), u"👍"_s);
        QVERIFY(runs[1].emoji && !runs[0].emoji && !runs[2].emoji);
        // Inline emoji are drawn a fifth larger than the text around them: 16 * 1.2 = 19.2.
        QCOMPARE(inlineEmojiSize(16), 19.2);
        // Two emoji with a space between: three runs; a star is never enlarged.
        QCOMPARE(chatTextRuns(u"👍 👍"_s, true).size(), 3);
        QCOMPARE(chatTextRuns(u"a\u2B50"_s, true).size(), 1);
        // With the flag off the same text stays a single run, even though it holds an emoji.
        QCOMPARE(chatTextRuns(text, false).size(), 1);
    }

    // The length limit counts what a reader sees as one character, while QString::size counts
    // UTF-16 units. Mixing the two would cut emoji text far too early or split a character in
    // half.
    void graphemeLimit()
    {
        QString emoji;
        for (int i = 0; i < 2500; ++i)
            emoji += u"😀"_s;
        // Each face is a surrogate pair, so 2500 characters take 5000 units. That is over 4000 by
        // size but under it by graphemes, which is why the cut below must return the text
        // unchanged.
        QCOMPARE(chatGraphemeCount(emoji), 2500);
        QCOMPARE(emoji.size(), 5000);
        const QString paste(5000, u'x');
        QCOMPARE(truncateToGraphemes(paste, 4000).size(), 4000);
        QCOMPARE(truncateToGraphemes(emoji, 4000), emoji);
        // The family takes eight UTF-16 units but is one character, so a limit of 2 keeps it whole
        // together with the "a" and drops the "b".
        QCOMPARE(truncateToGraphemes(u"👨\u200D👩\u200D👧ab"_s, 2), u"👨\u200D👩\u200D👧a"_s);
        // A flag is one character also after another emoji, for the count and for the cut.
        QCOMPARE(chatGraphemeCount(u"👍🇭🇷"_s), 2);
        // Two flags in a row are four regional indicators. They must pair up from the first one
        // after the thumb, or the cut would leave half a flag behind.
        QCOMPARE(chatGraphemes(u"👍🇭🇷🇭🇷"_s), (QStringList{u"👍"_s, u"🇭🇷"_s, u"🇭🇷"_s}));
        QCOMPARE(truncateToGraphemes(u"👍🇭🇷🇭🇷"_s, 2), u"👍🇭🇷"_s);
        // One thumb and 3599 flags make 3600 characters in 14398 UTF-16 units. The status line has
        // to show the first number, which proves that the composer counts graphemes too.
        QString flags;
        for (int i = 0; i < 3600; ++i)
            flags += i == 0 ? u"👍"_s : u"🇭🇷"_s;
        QCOMPARE(composerStatusLine(flags, {}, {}).text, u"3600 / 4000"_s);
    }

    void links_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("links");
        QTest::newRow("punctuation after")
            << u"(see http://a.test/x)."_s << QStringList{u"http://a.test/x"_s};
        // The scheme is matched without regard to case, and the match keeps the spelling of the
        // message.
        QTest::newRow("upper-case scheme")
            << u"HTTP://A.test/y now"_s << QStringList{u"HTTP://A.test/y"_s};
        QTest::newRow("ftp") << u"ftp://a.test/x"_s << QStringList{};
        QTest::newRow("two") << u"https://a.test, https://b.test!"_s
                             << QStringList{u"https://a.test"_s, u"https://b.test"_s};
        QTest::newRow("markup stops it") << u"<img src=http://127.0.0.1:9/i.png> <b>x</b>"_s
                                         << QStringList{u"http://127.0.0.1:9/i.png"_s};
        QTest::newRow("does not parse") << u"http://[::1"_s << QStringList{};
    }
    void links()
    {
        QFETCH(QString, text);
        QStringList found;
        for (const ChatLink &link : findChatLinks(text)) {
            // The range must fit the original text, since the link is cut out of it by start and
            // length. The prefix check below covers both http and https and keeps other schemes
            // such as ftp out.
            found.append(text.mid(link.start, link.length));
            QVERIFY(link.url.scheme().toLower().startsWith(u"http"_s));
        }
        QCOMPARE(found, FETCHED(QStringList, links));
    }

    void bubblePath()
    {
        // At width 120 the three points lie 16, 17 and 28 left of the right edge. At width 40 the
        // last would come to 40 - 28 = 12, but it is held at 16, the second argument.
        QCOMPARE(bubbleTailPoints(40, 16), (BubbleTailPoints{24, 23, 16}));
        // A box without width or height gives an empty path, with or without the tail, so a bubble
        // that has not been laid out yet draws nothing.
        QVERIFY(mineBubblePath(0, 30, true).isEmpty());
        QVERIFY(mineBubblePath(30, 0, false).isEmpty());
        const QPainterPath tailed = mineBubblePath(120, 48, true);
        // The tail's tip is one above the box's bottom, under the right-hand corner.
        QCOMPARE(tailed.boundingRect().bottom(), 47.0);
        QCOMPARE(bubbleTailPoints(120, 16), (BubbleTailPoints{104, 103, 92}));
        // These two points lie on either side of x = 104 near the bottom: 100 is still inside the
        // bubble, 108 falls in the gap beside the tail.
        QVERIFY(tailed.contains(QPointF(100, 44)));
        QVERIFY(!tailed.contains(QPointF(108, 44)));
        QCOMPARE(mineBubblePath(120, 48, false).boundingRect(), QRectF(0, 0, 120, 48));
    }

    // A pill is 36 wide without faces. The first face adds 32 and each further one 16, as they
    // overlap: two users give 36 + 32 + 16 = 84, ten give 36 + 32 + 9 * 16 = 212.
    void reactionWidths_data()
    {
        QTest::addColumn<int>("users");
        QTest::addColumn<double>("width");
        QTest::newRow("nobody") << 0 << 36.0;
        QTest::newRow("two") << 2 << 84.0;
        QTest::newRow("ten") << 10 << 212.0;
    }
    void reactionWidths()
    {
        QFETCH(int, users);
        QCOMPARE(estimatedReactionPillWidth(pill(users)), FETCHED(double, width));
    }

    void reactionRow()
    {
        // Without pills the row is the second argument plus 12. With two pills their widths and
        // one gap of 3 come on top: 84 + 68 + 3 + 12 + 40 = 207.
        QCOMPARE(reactionMetadataRowWidth({}, 40), 52.0);
        QCOMPARE(reactionMetadataRowWidth({pill(2), pill(1)}, 40), 84 + 68 + 3 + 12 + 40.0);
        ChatTimelineMessageResponse::Fields fields;
        // The first reaction has a blank emoji and must vanish from the summaries. Otherwise it
        // would take up a pill with nothing to show.
        fields.reactions = {{u"  "_s, 1, false, {person(1)}}, {u"🔥"_s, 2, true, {person(1)}}};
        const auto summaries = reactionSummariesFor(ChatTimelineMessageResponse(fields));
        QCOMPARE(summaries.size(), 1);
        QCOMPARE(summaries.first().emoji, u"🔥"_s);
    }

    // syncAnimatedEntries returns whether the list changed, so a caller can skip its update when
    // it returns false. Rows are matched by key, and an entry that is gone from the input stays as
    // an exiting one instead of being erased.
    void reactionEntries()
    {
        QList<AnimatedEntry<int>> entries;
        QSet<QString> released;
        // The first fill goes into an empty list with both switches off, giving a and b as settled
        // entries to start from.
        QVERIFY(syncAnimatedEntries<int>(entries, {{u"a"_s, 1}, {u"b"_s, 1}}, false, false));
        // Removed: stays in its slot, exiting; a new one joins at the end.
        QVERIFY(
            syncAnimatedEntries<int>(entries, {{u"b"_s, 1}, {u"c"_s, 1}}, true, true, &released));
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries[0].key, u"a"_s);
        QVERIFY(entries[0].exiting);
        QCOMPARE(entries[2].key, u"c"_s);
        // Back while leaving: turned round in place.
        released.insert(u"a"_s);
        QVERIFY(syncAnimatedEntries<int>(entries, {{u"a"_s, 2}, {u"b"_s, 1}, {u"c"_s, 1}}, true,
                                         true, &released));
        QCOMPARE(entries[0].key, u"a"_s);
        QVERIFY(!entries[0].exiting);
        QVERIFY(!released.contains(u"a"_s));
        // The same input a second time reports no change, although the entries hold animation
        // state besides key and value.
        QVERIFY(!syncAnimatedEntries<int>(entries, {{u"a"_s, 2}, {u"b"_s, 1}, {u"c"_s, 1}}, true,
                                          true, &released));
    }

    // Names are trimmed before use and the initial is in upper case: " ana" gives A. A first name
    // of blanks counts as missing and the last name is used; with neither, the result is a fixed
    // G.
    void senderInitial_data()
    {
        QTest::addColumn<std::optional<QString>>("first");
        QTest::addColumn<std::optional<QString>>("last");
        QTest::addColumn<QString>("initial");
        QTest::newRow("first name")
            << std::optional(u" ana"_s) << std::optional<QString>() << u"A"_s;
        QTest::newRow("last name only")
            << std::optional(u" "_s) << std::optional(u"Ng"_s) << u"N"_s;
        QTest::newRow("nothing") << std::optional<QString>() << std::optional<QString>() << u"G"_s;
    }
    void senderInitial()
    {
        QFETCH(std::optional<QString>, first);
        QFETCH(std::optional<QString>, last);
        QCOMPARE(chatSenderInitial(person(1, first, last)), FETCHED(QString, initial));
    }

    // The arguments are the seed, the particle's index and the progress from 0 to 1. Drawing must
    // depend on nothing else, since a particle's place is computed afresh for each progress value.
    void burst()
    {
        // The same seed draws the same burst; another seed another one.
        const BurstParticle a = burstParticle(1, 3, 0.5);
        QCOMPARE(burstParticle(1, 3, 0.5).position, a.position);
        QVERIFY(burstParticle(2, 3, 0.5).position != a.position);
        // At the start every particle stands at the origin, give or take its wobble.
        const BurstParticle start = burstParticle(1, 0, 0);
        // The wobble is sideways: x may lie up to 4 from 99, while y has to be exactly 139.
        QVERIFY(qAbs(start.position.x() - 99) <= 4 && start.position.y() == 139);
        // The burst is still fully opaque halfway through and has faded out completely at the end.
        QCOMPARE(burstOpacity(0.5), 1.0);
        QCOMPARE(burstOpacity(1), 0.0);
    }

    void reactionCatalogue()
    {
        // The quick reactions are the first seven of the first category, so reordering that
        // category changes them as well.
        QCOMPARE(quickReactions().size(), 7);
        QCOMPARE(quickReactions(), emojiReactionCategories().first().emoji.mid(0, 7));
        // The heart carries the variation selector U+FE0F that asks for emoji presentation.
        // Without it the string would be a different key and would not match the same reaction
        // elsewhere.
        QCOMPARE(quickReactions().at(5), u"\u2764\uFE0F"_s);
        QCOMPARE(emojiReactionCategories().size(), 6);
        // The pane's inner width of 306 fits seven columns, one for each quick reaction. A width
        // too small for even one still gives 1, so a division by the column count cannot hit zero.
        QCOMPARE(emojiPaneColumns(330 - 24), 7);
        QCOMPARE(emojiPaneColumns(20), 1);
    }

    // The pane's category names read in the interface language; the emoji stay.
    void reactionCategoriesInTheLanguage()
    {
        // Asks for the categories anew on each call, so the same lambda gives the names before and
        // after the language switch.
        const auto names = [] {
            QStringList list;
            for (const EmojiReactionCategory &category : emojiReactionCategories())
                list.append(category.name);
            return list;
        };
        QCOMPARE(names(), (QStringList{u"Frequently used"_s, u"Smileys"_s, u"Hands"_s, u"Hearts"_s,
                                       u"Music"_s, u"Moments"_s}));
        // Copied before the switch, because the comparison at the end needs the list as it was
        // under English.
        const QStringList english = emojiReactionCategories().at(2).emoji;
        Translator::instance().setLocale(AppLocale::fromTag(u"pl"_s));
        // The translator is shared by the whole process, and a failing QCOMPARE leaves the slot
        // early. The guard restores English on that path too; otherwise later slots such as
        // attachmentTexts would fail on their English texts.
        const auto back =
            qScopeGuard([] { Translator::instance().setLocale(AppLocale::english()); });
        QCOMPARE(names(), (QStringList{u"Często używane"_s, u"Buźki"_s, u"Dłonie"_s, u"Serca"_s,
                                       u"Muzyka"_s, u"Chwile"_s}));
        QCOMPARE(emojiReactionCategories().at(2).emoji, english);
    }

    // The order of the names is part of the expectation, as the menu follows it. A failed message
    // offers just retry and discard, even when it is one's own and the chat is writable, and has
    // no reaction picker.
    void overlayActions_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<bool>("own");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<bool>("picker");
        QTest::newRow("read-only") << false << false << true << QStringList{u"copy"_s} << false;
        QTest::newRow("failed") << true << true << true << QStringList{u"retry"_s, u"discard"_s}
                                << false;
        QTest::newRow("own") << true << false << true
                             << QStringList{u"reply"_s, u"edit"_s, u"copy"_s, u"delete"_s} << true;
        QTest::newRow("other's") << true << false << false << QStringList{u"reply"_s, u"copy"_s}
                                 << true;
    }
    void overlayActions()
    {
        QFETCH(bool, writable);
        QFETCH(bool, failed);
        QStringList names;
        for (ChatBubbleAction action : chatBubbleActions(writable, failed, FETCHED(bool, own)))
            names.append(chatBubbleActionName(action));
        QCOMPARE(names, FETCHED(QStringList, actions));
        QCOMPARE(showsReactionPicker(writable, failed), FETCHED(bool, picker));
    }

    // Picker, bubble and menu are stacked: the picker's top is 56 above the bubble and the menu 8
    // below it. In the row "level" the bubble stays at 300, giving 300 - 56 = 244 and 300 + 60 + 8
    // = 368. A bubble at 0 is pushed down to 80, so that the picker can keep 24 from the top.
    void overlayLayout_data()
    {
        QTest::addColumn<QRectF>("bubble");
        QTest::addColumn<bool>("own");
        QTest::addColumn<bool>("pane");
        QTest::addColumn<double>("pickerTop");
        QTest::addColumn<double>("bubbleTop");
        QTest::addColumn<double>("menuTop");
        // An area 400 x 700.
        QTest::newRow("at the top")
            << QRectF(30, 0, 200, 60) << false << false << 24.0 << 80.0 << 148.0;
        QTest::newRow("level") << QRectF(30, 300, 200, 60) << false << false << 244.0 << 300.0
                               << 368.0;
        // A bubble of height 900 would put the menu at 80 + 900 + 8 = 988, outside the area. The
        // menu is held at 700 - 84 = 616 instead and overlaps the bubble.
        QTest::newRow("taller than the area")
            << QRectF(150, 10, 200, 900) << true << false << 24.0 << 80.0 << 700.0 - 84;
        // The open pane needs 312 and a margin of 16, so its top moves up to 700 - 328 = 372. The
        // bubble follows to 372 + 56 = 428 and the menu to 428 + 60 + 8 = 496.
        QTest::newRow("pane near the bottom") << QRectF(30, 600, 200, 60) << false << true
                                              << 700.0 - 312 - 16 << 700.0 - 328 + 56 << 496.0;
    }
    void overlayLayout()
    {
        QFETCH(QRectF, bubble);
        QFETCH(bool, own);
        const ContextOverlayLayout layout =
            contextOverlayLayout({{400, 700}, bubble, own, true, FETCHED(bool, pane), own ? 4 : 2});
        QCOMPARE(layout.picker.top(), FETCHED(double, pickerTop));
        QCOMPARE(layout.bubble.y(), FETCHED(double, bubbleTop));
        QCOMPARE(layout.menu.top(), FETCHED(double, menuTop));
        if (own) {
            // An own bubble lines the menu up with its right edge, 150 + 200 = 350; another's
            // lines it up with its left edge at 30.
            QCOMPARE(layout.menu.right(), 350.0);
            // The picker is wider than the room left of the bubble's right edge.
            QCOMPARE(layout.picker.left(), 16.0);
        } else {
            QCOMPARE(layout.menu.left(), 30.0);
            // Two entries of 44 each, plus 28 and 10, make 126.
            QCOMPARE(layout.menu.width(), 44.0 * 2 + 28 + 10);
        }
    }

    // The time grows with the distance measured in viewports, from 320 ms for none to 500 ms for
    // one, and is capped at 900 ms: the last row covers a hundred viewports. A viewport of 0 falls
    // back to 320 instead of dividing by it.
    void seekDuration_data()
    {
        QTest::addColumn<double>("distance");
        QTest::addColumn<double>("viewport");
        QTest::addColumn<int>("ms");
        QTest::newRow("no viewport") << 5000.0 << 0.0 << 320;
        QTest::newRow("short") << 0.0 << 600.0 << 320;
        QTest::newRow("one viewport") << 600.0 << 600.0 << 500;
        QTest::newRow("far") << 60000.0 << 600.0 << 900;
    }
    void seekDuration()
    {
        QCOMPARE(replyPreviewSeekDurationFor(100, 100 + FETCHED(double, distance),
                                             FETCHED(double, viewport)),
                 FETCHED(int, ms));
    }

    // Guesses where a message lies that has not been laid out yet. The result is optional: it
    // stays empty for an index outside the list, and when the laid-out rows have no usable height.
    void jumpEstimate()
    {
        const JumpScrollState scroll{200, 0, 10000, 600};
        // Nothing laid out: by the index's share of the extent.
        QCOMPARE(*targetPixelsForPendingReply(50, 101, {}, scroll), 5000.0);
        // Rows 0..9 of 60 px laid out: the nearest is 9; far away the step is 15 % longer.
        QList<BuiltMessagePosition> built;
        for (int i = 9; i >= 0; --i)
            built.append({i, 60});
        // Row 12 is three rows past the nearest one laid out: 200 + 3 * 60 = 380, without any
        // stretch. For row 100 it is 200 + 91 * 60 * 1.15 = 6479, still below the extent of 10000.
        QCOMPARE(*targetPixelsForPendingReply(12, 101, built, scroll), 200 + 3 * 60.0);
        QCOMPARE(*targetPixelsForPendingReply(100, 101, built, scroll),
                 qMin(10000.0, 200 + 91 * 60 * 1.15));
        QVERIFY(!targetPixelsForPendingReply(5, 101, {{0, 0}}, scroll));
        QVERIFY(!targetPixelsForPendingReply(101, 101, built, scroll));
    }

    // A target must keep 12 from the top and 20 from the bottom of the viewport 0 to 600. A top of
    // exactly 12 still passes, while a bottom of 581 lies past 600 - 20 = 580 and fails. A target
    // without height never counts as visible.
    void fullyVisible_data()
    {
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("bottom");
        QTest::addColumn<bool>("visible");
        QTest::newRow("inside") << 100.0 << 160.0 << true;
        QTest::newRow("12 below the top") << 12.0 << 60.0 << true;
        QTest::newRow("within 12 of the top") << 11.0 << 60.0 << false;
        QTest::newRow("within 20 of the bottom") << 500.0 << 581.0 << false;
        QTest::newRow("no height") << 100.0 << 100.0 << false;
    }
    void fullyVisible()
    {
        QCOMPARE(isTargetFullyVisible(0, 600, FETCHED(double, top), FETCHED(double, bottom)),
                 FETCHED(bool, visible));
    }

    // Enter has three outcomes. With Shift it is ignored, so the key can go on to make a line
    // break, even when the text could be sent. Without Shift it submits when sending is possible,
    // and is otherwise swallowed so that no stray line break lands in the field.
    void composerSend_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<bool>("attachment");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<bool>("canSend");
        QTest::addColumn<int>("enter");
        const int ignored = int(ComposerEnterResult::ignored);
        const int swallowed = int(ComposerEnterResult::swallowed);
        const int submit = int(ComposerEnterResult::submit);
        QTest::newRow("blank") << u"  \n"_s << false << false << false << false << swallowed;
        QTest::newRow("shift") << u"hi"_s << false << false << true << true << ignored;
        QTest::newRow("text") << u"hi"_s << false << false << false << true << submit;
        QTest::newRow("attachment alone") << u""_s << false << true << false << true << submit;
        // An attachment makes blank text sendable for a new message but not for an edit. The row
        // sets both flags, and the test drops the attachment while editing, so this input is
        // blank.
        QTest::newRow("blank edit") << u" "_s << true << true << false << false << swallowed;
        QTest::newRow("over the limit")
            << QString(4001, u'x') << false << false << false << false << swallowed;
    }
    void composerSend()
    {
        QFETCH(bool, editing);
        const ComposerInput input{FETCHED(QString, text), editing,
                                  FETCHED(bool, attachment) && !editing, false, false};
        QCOMPARE(composerCanSend(input), FETCHED(bool, canSend));
        QCOMPARE(int(composerEnterKey(input, FETCHED(bool, shift))), FETCHED(int, enter));
        // Read-only overrides the rest: the same input that may be sent a line earlier must be
        // refused, whatever the row.
        ComposerInput readOnly = input;
        readOnly.readOnly = true;
        QVERIFY(!composerCanSend(readOnly));
    }

    // The counter appears from 3600 characters on and is not red there. An error text takes its
    // place even at 3800, where the counter would show otherwise.
    void composerStatus_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("red");
        QTest::newRow("3599") << 3599 << QString() << QString() << false;
        QTest::newRow("3600") << 3600 << QString() << u"3600 / 4000"_s << false;
        QTest::newRow("error wins") << 3800 << u"Too long"_s << u"Too long"_s << true;
    }
    void composerStatus()
    {
        const ComposerStatus status =
            composerStatusLine(QString(FETCHED(int, count), u'x'), FETCHED(QString, error), {});
        QCOMPARE(status, (ComposerStatus{FETCHED(QString, line), FETCHED(bool, red)}));
        // The third argument is a notice that shows when there is neither an error nor a counter,
        // as with this one-character text.
        QCOMPARE(composerStatusLine(u"x"_s, {}, u"Read only"_s).text, u"Read only"_s);
    }

    // When sending fails, the sent text returns ahead of what was typed meanwhile. Both parts are
    // trimmed and joined by a line break, which is left out when either part is blank.
    void restoredDraft_data()
    {
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("restored");
        QTest::newRow("typed since") << u" A "_s << u"B "_s << u"A\nB"_s;
        QTest::newRow("nothing since") << u"A"_s << u"  "_s << u"A"_s;
        QTest::newRow("attachment alone") << u""_s << u"B"_s << u"B"_s;
    }
    void restoredDraft()
    {
        QCOMPARE(restoredDraftText(FETCHED(QString, sent), FETCHED(QString, typed)),
                 FETCHED(QString, restored));
    }

    void attachmentTexts()
    {
        ConversationMessageAttachment::Fields song;
        song.type = ConversationAttachmentType::song;
        song.songId = 5;
        // A title of blanks counts as missing, so the card falls back to "Shared item". Author and
        // organization are trimmed, as the expected texts show.
        song.title = u"  "_s;
        song.author = u" Byrd "_s;
        song.originalKey = u"G"_s;
        song.organizationName = u" Choir "_s;
        const ConversationMessageAttachment card(song);
        QCOMPARE(initialAttachmentKey(card), u"song:5"_s);
        QCOMPARE(attachmentCardTitle(card), u"Shared item"_s);
        QCOMPARE(attachmentSubtitle(card), u"Byrd • %1 G"_s.arg(Tr::t(u"preview.original_key"_s)));
        QCOMPARE(attachmentMeta(card), u"Choir"_s);
        QCOMPARE(attachmentAccessMetadataLabel(card), u"Unavailable"_s);
        // No attachment gives an empty label, unlike the card above, whose fields grant no access
        // and which reads "Unavailable".
        QCOMPARE(attachmentAccessMetadataLabel(std::nullopt), QString());
        ConversationMessageAttachment::Fields set;
        set.type = ConversationAttachmentType::setlist;
        set.setlistId = 8;
        // A set type without a translation is shown as it came instead of as a missing-key text.
        // The count of 1 checks the singular, "1 song".
        set.setType = u"future_kind"_s;
        set.songCount = 1;
        QCOMPARE(attachmentSubtitle(ConversationMessageAttachment(set)), u"future_kind • 1 song"_s);
        QCOMPARE(localizedAttachmentSetType(u" studio_session"_s),
                 Tr::t(u"sets.types.studio_session"_s));
        // The search text is trimmed and compared without regard to case, and it is enough that
        // one of the given strings contains it.
        QVERIFY(attachmentPickerMatches(u" STUDIO"_s, {u"x"_s, u"studio_session"_s}));
        QVERIFY(!attachmentPickerMatches(u"jazz"_s, {u"x"_s}));
    }

    // From a width of 600 on an attachment opens within the current layout, a song as an overlay
    // and a set through a command; below that it opens as a page of its own. Without access the
    // plan is none at any width tried here. The page stays empty unless the action is a page.
    void attachmentOpening_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("accessible");
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("page");
        using Action = ChatAttachmentOpenPlan::Action;
        QTest::newRow("song, wide")
            << u"song"_s << true << 600.0 << int(Action::songOverlay) << QString();
        QTest::newRow("song, narrow") << u"song"_s << true << 599.0 << int(Action::page)
                                      << u"qrc:/Melodeck/Viewer/SongPreviewScreen.qml"_s;
        QTest::newRow("set, wide")
            << u"setlist"_s << true << 800.0 << int(Action::setlistCommand) << QString();
        QTest::newRow("songbook, narrow") << u"songbook"_s << true << 400.0 << int(Action::page)
                                          << u"qrc:/Melodeck/Songbooks/SongbookScreen.qml"_s;
        QTest::newRow("inaccessible")
            << u"song"_s << false << 800.0 << int(Action::none) << QString();
    }
    void attachmentOpening()
    {
        QFETCH(QString, type);
        const ChatAttachmentOpenPlan plan =
            chatAttachmentOpenPlan(type, 5, FETCHED(bool, accessible), FETCHED(double, width));
        QCOMPARE(int(plan.action), FETCHED(int, action));
        QCOMPARE(plan.page.toString(), FETCHED(QString, page));
        // Without an id there is nothing to open, even when the attachment is accessible and the
        // window wide.
        QVERIFY(chatAttachmentOpenPlan(type, std::nullopt, true, 800).action ==
                ChatAttachmentOpenPlan::Action::none);
    }

    void setOrder()
    {
        // The day is fixed and passed to the comparison, so the expected order does not depend on
        // the clock.
        const QDate today(2026, 5, 10);
        const auto at = [&](int days, int hour) {
            return std::optional(QDateTime(today.addDays(days), QTime(hour, 0)));
        };
        // Three groups are expected: today and later with the nearest first, then past sets with
        // the latest first, then undated ones by title. The set at midnight today counts as
        // upcoming, because the comparison goes by day. The input is shuffled so that the order
        // cannot come from the list itself.
        QList<SetlistResponse> sets{setOn(u"b"_s, {}),
                                    setOn(u"last month"_s, at(-30, 9)),
                                    setOn(u"next week"_s, at(7, 9)),
                                    setOn(u"A"_s, {}),
                                    setOn(u"yesterday"_s, at(-1, 9)),
                                    setOn(u"tomorrow"_s, at(1, 9)),
                                    setOn(u"earlier today"_s, at(0, 0))};
        std::sort(sets.begin(), sets.end(), [&](const auto &a, const auto &b) {
            return compareSetAttachmentTarget(a, b, today) < 0;
        });
        QStringList titles;
        for (const SetlistResponse &set : sets)
            titles.append(set.title());
        QCOMPARE(titles, (QStringList{u"earlier today"_s, u"tomorrow"_s, u"next week"_s,
                                      u"yesterday"_s, u"last month"_s, u"A"_s, u"b"_s}));
    }

    // A removed pill keeps its place while it shrinks and gives up its layout space once its
    // animation is at 0.08; a returning emoji turns it around; new emoji join at the end.
    void reactionPillsLeaveAndReturn()
    {
        // Builds the map form that the model takes and hides the function of the same name above,
        // which returns a summary.
        const auto pill = [](const char *emoji, int users) {
            QVariantList faces;
            for (int i = 0; i < users; ++i)
                faces.append(QVariantMap{{u"key"_s, u"user-%1"_s.arg(i)}});
            return QVariant(
                QVariantMap{{u"emoji"_s, QString::fromUtf8(emoji)}, {u"users"_s, faces}});
        };
        const auto emojiOf = [](const QVariantList &list) {
            QStringList emoji;
            for (const QVariant &value : list)
                emoji.append(value.toMap().value(u"emoji"_s).toString());
            return emoji;
        };
        ChatReactionEntries entries;
        // Attached before the first change, the tester checks the model's row signals and indexes
        // after each update and fails the test when they disagree.
        QAbstractItemModelTester tester(&entries);
        // The blank emoji is dropped, which leaves two rows. Pills of the first fill do not
        // animate their additions, so opening a chat does not make old reactions pop in.
        entries.setReactions(QVariantList{pill("👍", 1), pill("🔥", 2), pill(" ", 1)});
        QCOMPARE(entries.rowCount(), 2);
        QCOMPARE(entries.data(entries.index(0), ChatReactionEntries::AnimateAdditionsRole), false);
        QSignalSpy released(&entries, &ChatReactionEntries::reactionExited);
        QSignalSpy removed(&entries, &QAbstractItemModel::rowsRemoved);

        entries.setReactions(QVariantList{pill("👍", 1)});
        QCOMPARE(entries.rowCount(), 2);
        QCOMPARE(entries.data(entries.index(1), ChatReactionEntries::ExitingRole), true);
        QCOMPARE(emojiOf(entries.layoutReactions()), (QStringList{u"👍"_s, u"🔥"_s}));
        // 0.081 is still above the threshold of 0.08, so nothing is released yet.
        entries.reportExitProgress(u"🔥"_s, 0.081);
        QCOMPARE(released.count(), 0);
        entries.reportExitProgress(u"🔥"_s, 0.08);
        // Progress keeps being reported below the threshold, but the release is signalled once per
        // exit.
        entries.reportExitProgress(u"🔥"_s, 0.02);
        QCOMPARE(released.count(), 1);
        QCOMPARE(emojiOf(entries.layoutReactions()), (QStringList{u"👍"_s}));
        // The row itself goes only now, when the view says that the animation has ended. Giving up
        // the layout space earlier has not removed it.
        entries.handlePillExited(u"🔥"_s);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(entries.rowCount(), 1);

        // Back while leaving: the pill turns around in place and never reports its exit.
        entries.setReactions(QVariantList{pill("👍", 1), pill("❤️", 1)});
        // The heart came after the first fill, so this one does animate.
        QCOMPARE(entries.data(entries.index(1), ChatReactionEntries::AnimateAdditionsRole), true);
        entries.setReactions(QVariantList{pill("❤️", 1)});
        // The thumb returns behind the heart in the input but stays first in the model, since a
        // returning pill keeps the slot it was leaving from.
        entries.setReactions(QVariantList{pill("❤️", 2), pill("👍", 1)});
        QCOMPARE(entries.data(entries.index(0), ChatReactionEntries::EmojiRole), u"👍"_s);
        QCOMPARE(entries.data(entries.index(0), ChatReactionEntries::ExitingRole), false);
        // Late reports from the cancelled animation must be ignored. The release count stays at
        // the 1 from the fire emoji, and both rows remain.
        entries.reportExitProgress(u"👍"_s, 0);
        entries.handlePillExited(u"👍"_s);
        QCOMPARE(released.count(), 1);
        QCOMPARE(entries.rowCount(), 2);
        QCOMPARE(emojiOf(entries.layoutReactions()), (QStringList{u"👍"_s, u"❤️"_s}));
    }

    // A pill's faces by user: a repeated user counts once, a leaving face keeps its slot (and
    // the strip its width) until its exit ends, a returning one turns around, and a face whose
    // picture changed is replaced in place.
    void reactionFacesLeaveAndReturn()
    {
        const auto user = [](int id, const QString &photo = QString()) {
            return QVariant(
                QVariantMap{{u"key"_s, u"user-%1"_s.arg(id)}, {u"id"_s, id}, {u"photo"_s, photo}});
        };
        const auto keys = [](const ChatReactionFaces &faces) {
            QStringList keys;
            for (int i = 0; i < faces.rowCount(); ++i)
                keys.append(faces.data(faces.index(i), ChatReactionFaces::KeyRole).toString());
            return keys;
        };
        ChatReactionFaces faces;
        QAbstractItemModelTester tester(&faces);
        faces.setUsers(QVariantList{user(7), user(9), user(7)});
        QCOMPARE(keys(faces), (QStringList{u"user-7"_s, u"user-9"_s}));
        // The strip is 32 for one face and 16 more for each further one, so two faces take 48. The
        // repeated user 7 adds nothing.
        QCOMPARE(faces.stripWidth(), 48.0);
        QCOMPARE(faces.data(faces.index(0), ChatReactionFaces::AnimateAdditionsRole), false);

        QSignalSpy changed(&faces, &QAbstractItemModel::dataChanged);
        faces.setUsers(QVariantList{user(9), user(4)});
        QCOMPARE(keys(faces), (QStringList{u"user-7"_s, u"user-9"_s, u"user-4"_s}));
        QCOMPARE(faces.data(faces.index(0), ChatReactionFaces::ExitingRole), true);
        QCOMPARE(faces.data(faces.index(2), ChatReactionFaces::AnimateAdditionsRole), true);
        // The leaving face still counts: 32 + 2 * 16 = 64. The strip therefore does not jump while
        // the face shrinks.
        QCOMPARE(faces.stripWidth(), 64.0);
        // One dataChanged, for user 7 starting to leave; user 4 arrives through a row insertion,
        // and user 9 is untouched.
        QCOMPARE(changed.count(), 1);

        // The same users again change nothing; a new picture replaces only that face.
        faces.setUsers(QVariantList{user(9), user(4)});
        QCOMPARE(changed.count(), 1);
        faces.setUsers(QVariantList{user(9, u"https://a.test/9.png"_s), user(4)});
        QCOMPARE(changed.count(), 2);
        QCOMPARE(
            faces.data(faces.index(1), ChatReactionFaces::SenderRole).toMap().value(u"photo"_s),
            u"https://a.test/9.png"_s);

        // Back while leaving: no exit follows.
        faces.setUsers(QVariantList{user(9), user(4), user(7)});
        QCOMPARE(faces.data(faces.index(0), ChatReactionFaces::ExitingRole), false);
        // The end of an exit that was called off is ignored, so all three faces stay.
        faces.handleFaceExited(u"user-7"_s);
        QCOMPARE(faces.rowCount(), 3);

        faces.setUsers(QVariantList{user(4)});
        // Exits may end in any order. User 9 goes first here, although user 7 stands before it,
        // and the key decides which row is removed.
        faces.handleFaceExited(u"user-9"_s);
        QCOMPARE(keys(faces), (QStringList{u"user-7"_s, u"user-4"_s}));
        faces.handleFaceExited(u"user-7"_s);
        QCOMPARE(keys(faces), (QStringList{u"user-4"_s}));
        QCOMPARE(faces.stripWidth(), 32.0);
        faces.setUsers(QVariantList());
        faces.handleFaceExited(u"user-4"_s);
        // An empty strip is 0 wide, not the 16 that the steps between faces would suggest.
        QCOMPARE(faces.stripWidth(), 0.0);
    }

    // Each hint needs more than 2 px to scroll in its direction. At 118 of 120 just 2 remain, so
    // the forward hint goes out, while at 117 it still shows. A negative offset from a bounce
    // gives no back hint, and a negative extent means that the content fits and neither hint
    // shows.
    void reactionScrollHints_data()
    {
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("maxExtent");
        QTest::addColumn<bool>("back");
        QTest::addColumn<bool>("forward");
        QTest::newRow("at the start") << 0.0 << 120.0 << false << true;
        QTest::newRow("2 px in") << 2.0 << 120.0 << false << true;
        QTest::newRow("3 px in") << 3.0 << 120.0 << true << true;
        QTest::newRow("3 px before the end") << 117.0 << 120.0 << true << true;
        QTest::newRow("2 px before the end") << 118.0 << 120.0 << true << false;
        QTest::newRow("bounced past the start") << -12.0 << 120.0 << false << true;
        QTest::newRow("fits") << 0.0 << -40.0 << false << false;
    }

    void reactionScrollHints()
    {
        QFETCH(double, offset);
        QFETCH(double, maxExtent);
        QFETCH(bool, back);
        QFETCH(bool, forward);
        QCOMPARE(reactionScrollFlags(offset, maxExtent), (ReactionScrollFlags{back, forward}));
    }
};

} // namespace melodeck

// Runs under a QCoreApplication without a GUI, so nothing checked here may need a window or a
// font. The moc include below is required because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_GUILESS_MAIN(melodeck::ConversationRulesTest)
#include "test_conversation_rules.moc"
