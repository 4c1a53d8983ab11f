/*
 * Runs the song editor's state object through whole user flows and checks what the user would see
 * and what reaches the service. A typical test builds its own EditorFixture, registers the replies
 * it expects to need, opens a song (or none, for a new one), drives the state through setters and
 * simulated typing, then awaits the save. Results are read from the text controller, the toast,
 * the emitted signals and the request bodies the fake service recorded. Replies must be registered
 * before the call that needs them, and timed behaviour moves only when a test advances the
 * fixture's clock.
 */
#include "editor_fixture.h"

#include "features/editor/inline_chord_autocomplete.h"
#include "features/editor/song_notifier.h"
#include "features/library/all_songs_notifier.h"
#include "features/library/song_conflict_review.h"

#include <QSignalSpy>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Builds the body of a refused request. Callers pair it with a 422 status, and params carries the
// issue list that says which chord or field was refused.
Json rejection(const char *code, Json params = Json::object())
{
    return Json{{"code", code}, {"detail", "refused"}, {"params", std::move(params)}};
}

// Keeps one label per entry, in order: an entry without a label yields an empty string, so
// positions and size still match the suggestion list.
QStringList labelsOf(const QVariantList &entries)
{
    QStringList labels;
    for (const QVariant &entry : entries)
        labels.append(entry.toMap().value(u"label"_s).toString());
    return labels;
}

// A field of a request body as JSON text, "absent" when the body lacks it.
QString field(const Json &body, const char *key)
{
    // Comparing JSON text keeps apart what a plain value lookup could blur: "absent" is a key left
    // out, null is an explicit null, and a pair of quotes is an empty string. Strings therefore
    // have to be expected with their quotes, numbers without.
    return body.contains(key) ? QString::fromStdString(body.at(key).dump()) : u"absent"_s;
}

// Marks the caret with a bar so that text and position are checked in one comparison: "la [H]"
// with the caret at 6 reads "la [H]|". It works on a copy, so the editor's text stays as it is.
// Only the end of the selection is marked; a non-empty selection looks the same as a plain caret.
QString withCaret(const CreateEditSongMobileScreenState &state)
{
    QString text = state.contentController()->text();
    text.insert(state.contentController()->selectionEnd(), u'|');
    return text;
}

} // namespace

// The song editor's state against the fake service: opening, change detection, details,
// the checks and writes of a save, rejected chords and the chord suggestions.
class TestEditorState : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The stored B is shown as H under the german profile, so the visible text differs from the
    // stored text from the start. That difference must not count as an edit, or closing an
    // untouched song would ask about discarding.
    void openingInAnotherNotationIsNoChange()
    {
        EditorFixture f(u"german"_s);
        auto state = f.open(editorSong(1, u"[C#m7b5]La [B]la"_s, {{"original_key", "B"}}));
        QCOMPARE(state->catalogStatus(), u"ready"_s);
        QVERIFY(state->contentController()->text().contains(u"[H]"_s));
        QCOMPARE(state->keyText(), u"H"_s);
        QVERIFY(!state->hasChanges());
        // The spies must exist before closeEditor(), as they record only signals emitted after
        // their creation. The bool in closeRequested is false here because nothing was saved while
        // the editor was open.
        QSignalSpy closed(state.get(), &CreateEditSongMobileScreenState::closeRequested);
        QSignalSpy asked(state.get(), &CreateEditSongMobileScreenState::discardRequested);
        state->closeEditor();
        QCOMPARE(closed.size(), 1);
        QCOMPARE(closed.first().first().toBool(), false);
        QCOMPARE(asked.size(), 0);
    }

    // Change detection depends on the content, not on whether a key was pressed: putting the shown
    // text back makes the song clean again.
    void typingAndDeletingLeavesItClean()
    {
        EditorFixture f(u"german"_s);
        auto state = f.open(editorSong(1, u"[C#m7b5]La la"_s));
        const QString shown = state->contentController()->text();
        f.placeCaret(*state, int(shown.size()));
        f.type(*state, u"x"_s);
        QVERIFY(state->hasChanges());
        // Restores exactly the text that was shown after opening, in the profile's notation, with
        // the caret at its end.
        state->contentController()->edit(shown, int(shown.size()), int(shown.size()), QString());
        QVERIFY(!state->hasChanges());
        QSignalSpy asked(state.get(), &CreateEditSongMobileScreenState::discardRequested);
        // Dirty once more, so closing has to ask first through discardRequested.
        f.type(*state, u"y"_s);
        state->closeEditor();
        QCOMPARE(asked.size(), 1);
    }

    // A stored time signature such as "common time" is shown as custom. A save that changes
    // something else leaves the field out of the body, which keeps the stored value; only an
    // explicit replacement sends one.
    void customTimeSignatureIsKeptUnlessReplaced()
    {
        EditorFixture f;
        f.service.on(u"PUT"_s, u"/song/1"_s,
                     FakeReply::json(200, envelope(editorSong(1, u"[C]la"_s))));
        auto state = f.open(editorSong(1, u"[C]la"_s, {{"time_signature", "common time"}}));
        QVERIFY(state->showsCustomTimeSignature());
        QCOMPARE(state->customTimeSignature(), u"common time"_s);
        state->setTitle(u"Renamed"_s);
        settle(state->saveAsync());
        QCOMPARE(f.service.count(u"PUT"_s, u"/song/1"_s), 1);
        QCOMPARE(field(f.service.requests(u"PUT"_s, u"/song/1"_s).first().json(), "time_signature"),
                 u"absent"_s);

        // The second editor shares the fixture, and so the request log, with the first. Its own
        // PUT is therefore read with last(), while first() would return the rename above.
        auto replaced = f.open(editorSong(1, u"[C]la"_s, {{"time_signature", "common time"}}));
        replaced->replaceCustomTimeSignature();
        QVERIFY(replaced->hasChanges());
        settle(replaced->saveAsync());
        // Replacing without choosing a new value sends an empty string, not null and not a missing
        // key.
        QCOMPARE(field(f.service.requests(u"PUT"_s, u"/song/1"_s).last().json(), "time_signature"),
                 u"\"\""_s);
    }

    // Covers the limit, removal, duplicates and clean-up of tags on one song. The order matters:
    // the list starts full, and removing a tag makes room so that the later additions meet the
    // other rules and not the limit.
    void tagRulesShowTheirMessages()
    {
        EditorFixture f;
        Json tags = Json::array();
        // 49 numbered tags plus " rock " make exactly 50, so the next one is the first to be
        // refused. The stray spaces are deliberate, for the removal below.
        for (int i = 0; i < 49; ++i)
            tags.push_back(u"Tag %1"_s.arg(i).toStdString());
        tags.push_back(" rock ");
        auto state = f.open(editorSong(1, u"[C]la"_s, {{"tags", tags}}));
        state->addTag(u"Another"_s);
        QCOMPARE(f.toast(), u"A song can have up to 50 tags."_s);
        QCOMPARE(state->tags().size(), 50);
        // A refused tag must leave the song clean.
        QVERIFY(!state->hasChanges());
        // "Rock" removes the stored " rock ": tags are matched without regard to case or outer
        // spaces.
        state->removeTag(u"Rock"_s);
        QCOMPARE(state->tags().size(), 49);
        QVERIFY(!state->tags().contains(u" rock "_s));
        QVERIFY(state->hasChanges());
        // Runs of inner spaces are squeezed for the comparison too, so this equals the existing
        // "Tag 0". The input is emptied even though the tag is refused.
        state->setTagInput(u"  tag   0 "_s);
        state->submitTagInput();
        QCOMPARE(f.toast(), u"Tag already added."_s);
        QCOMPARE(state->tagInput(), QString());
        // A new tag is stored with its spaces tidied but its capitals as typed.
        state->addTag(u"  Soft   rock "_s);
        QCOMPARE(state->tags().last(), u"Soft rock"_s);
    }

    // Checks both delays around tag suggestions to the millisecond: the request goes out 220 ms
    // after typing, and the list stays up for 140 ms after the field loses focus.
    void tagSuggestionsWaitForAPauseAndDropStaleAnswers()
    {
        EditorFixture f;
        // The answer holds 20 tags, the first of which the song already has in another case.
        // Dropping it before the cut to 8 leaves "Tag 0" to "Tag 7"; cutting first would leave
        // only 7.
        Json many = Json::array({"rock"});
        for (int i = 0; i < 19; ++i)
            many.push_back(u"Tag %1"_s.arg(i).toStdString());
        f.service.on(u"GET"_s, u"/song/tags/suggest"_s, FakeReply::json(200, envelope(many)));
        auto state =
            f.open(editorSong(1, u"[C]la"_s, {{"tags", {"Rock"}}, {"organization_id", 4}}));
        state->setTagInputFocused(true);
        state->setTagInput(u"ta"_s);
        // One millisecond short of the pause. Settling lets work that is already due run, so the
        // count of 0 shows that no request was started rather than that one was still on its way.
        f.registry.clock.advance(219ms);
        f.settle();
        QCOMPARE(f.service.count(u"GET"_s, u"/song/tags/suggest"_s), 0);
        f.registry.clock.advance(1ms);
        QVERIFY(f.waitUntil([&] { return !state->tagSuggestions().isEmpty(); }));
        const RecordedRequest request =
            f.service.requests(u"GET"_s, u"/song/tags/suggest"_s).first();
        QCOMPARE(request.query.queryItemValue(u"query"_s), u"ta"_s);
        QCOMPARE(request.query.queryItemValue(u"organization_id"_s), u"4"_s);
        QCOMPARE(state->tagSuggestions().size(), 8);
        QCOMPARE(state->tagSuggestions().first(), u"Tag 0"_s);

        // The list outlives the focus for a moment: still visible at 139 ms, gone at 140 ms.
        state->setTagInputFocused(false);
        f.registry.clock.advance(139ms);
        QVERIFY(state->tagSuggestionsVisible());
        f.registry.clock.advance(1ms);
        QVERIFY(!state->tagSuggestionsVisible());
    }

    // A song whose stored lyrics already hold an unknown chord can still be renamed. The content
    // check blocks only edited lyrics, and untouched lyrics are left out of the body so that the
    // service isn't given them again.
    void unchangedContentWithIssuesIsNotSent()
    {
        EditorFixture f;
        f.service.on(u"PUT"_s, u"/song/1"_s,
                     FakeReply::json(200, envelope(editorSong(1, u"[Xq9]la"_s))));
        auto state = f.open(editorSong(1, u"[Xq9]la"_s));
        state->setTitle(u"Renamed"_s);
        QSignalSpy closed(state.get(), &CreateEditSongMobileScreenState::closeRequested);
        settle(state->saveAsync());
        const Json body = f.service.requests(u"PUT"_s, u"/song/1"_s).first().json();
        QVERIFY(!body.contains("content"));
        QCOMPARE(field(body, "title"), u"\"Renamed\""_s);
        // The body is not limited to the edited field. It names the version the edit is based on,
        // and the tone range and audio address go out as explicit nulls although nobody touched
        // them.
        QCOMPARE(field(body, "base_song_version"), u"3"_s);
        QCOMPARE(field(body, "tone_range_low"), u"null"_s);
        QCOMPARE(field(body, "audio_url"), u"null"_s);
        QCOMPARE(closed.size(), 1);
        QCOMPARE(closed.first().first().toBool(), true);
        QCOMPARE(f.toast(), u"Song saved"_s);
    }

    // The counterpart of the test above: once the lyrics are edited, an unknown chord stops the
    // save before any request, and the chord is selected for correction.
    void changedContentWithAnUnknownChordIsBlocked()
    {
        EditorFixture f;
        auto state = f.open(editorSong(1, u"[C]la"_s));
        f.placeCaret(*state, 5);
        f.type(*state, u" [Xq9"_s);
        settle(state->saveAsync());
        QCOMPARE(f.service.count(u"PUT"_s, u"/song/1"_s), 0);
        QCOMPARE(f.toast(), u"A chord is not recognized. Correct it before saving."_s);
        // Typing the opening bracket also adds the closing one, so the text is "[C]la [Xq9]". The
        // selection from 6 to 11 covers the whole chord with both brackets, the end being
        // exclusive.
        QCOMPARE(state->contentController()->selectionStart(), 6);
        QCOMPARE(state->contentController()->selectionEnd(), 11);
    }

    // Qt Test pairs this slot with checksTheKey() by the _data suffix and runs that test once per
    // row. The names and types of the columns must match the QFETCH lines there.
    void checksTheKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("stored");

        QTest::newRow("minor key") << u"Am"_s << true << u"Am"_s;
        // "Amaj" is the major triad's spelling: the catalogue stores it as "A".
        QTest::newRow("major spelled out") << u"Amaj"_s << true << u"A"_s;
        // A valid chord is not enough for a key: any suffix beyond minor, or the spelled-out
        // major, is refused.
        QTest::newRow("another suffix") << u"Am7"_s << false << QString();
    }
    void checksTheKey()
    {
        QFETCH(QString, key);
        QFETCH(bool, sent);
        QFETCH(QString, stored);
        EditorFixture f;
        f.service.on(u"PUT"_s, u"/song/1"_s,
                     FakeReply::json(200, envelope(editorSong(1, u"[C]la"_s))));
        auto state = f.open(editorSong(1, u"[C]la"_s));
        state->applyPickedKey(key);
        // Folding the details first makes the last check meaningful: a refused key has to open
        // them again so that its field can be seen.
        state->setMetadataExpanded(false);
        settle(state->saveAsync());
        QCOMPARE(f.service.count(u"PUT"_s, u"/song/1"_s), sent ? 1 : 0);
        if (sent) {
            QCOMPARE(
                field(f.service.requests(u"PUT"_s, u"/song/1"_s).first().json(), "original_key"),
                u"\""_s + stored + u"\""_s);
        } else {
            QCOMPARE(f.toast(), u"The key must be a note, optionally followed by m."_s);
            QVERIFY(state->metadataExpanded());
        }
    }

    // Rows with an empty message are expected to be saved; the others must be stopped with that
    // toast and no request.
    void checksRunInOrder_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("tempo");
        QTest::addColumn<QString>("message");

        const QString emoji = u"😀"_s;
        // The emoji is one code point but two QChar units, so 200 of them have a QString size of
        // 400. This row fails if the limit is ever measured with size().
        QTest::newRow("200 code points pass") << u"T"_s << emoji.repeated(200) << u""_s << u""_s;
        // The title is empty here as well, yet the message is about the note. This is the row that
        // fixes the order: the note's length is checked before the title.
        QTest::newRow("201 code points fail")
            << u""_s << emoji.repeated(201) << u""_s
            << u"The presentation note can have up to 200 characters."_s;
        // A title of spaces counts as missing.
        QTest::newRow("title required") << u" "_s << u""_s << u""_s << u"Add a title first."_s;
        QTest::newRow("tempo of 0 passes") << u"T"_s << u""_s << u"0"_s << u""_s;
    }
    void checksRunInOrder()
    {
        QFETCH(QString, title);
        QFETCH(QString, note);
        QFETCH(QString, tempo);
        QFETCH(QString, message);
        EditorFixture f;
        f.service.on(u"PUT"_s, u"/song/1"_s,
                     FakeReply::json(200, envelope(editorSong(1, u"[C]la"_s))));
        // The song starts with a tempo of 90, so the value found in the body must come from the
        // edit.
        auto state = f.open(editorSong(1, u"[C]la"_s, {{"tempo_bpm", 90}}));
        state->setTitle(title);
        state->setNote(note);
        state->setTempoBpm(tempo);
        settle(state->saveAsync());
        if (message.isEmpty()) {
            QCOMPARE(f.service.count(u"PUT"_s, u"/song/1"_s), 1);
            // Zero has to go out as a number; treating it as "no tempo" would give null or leave
            // the key out.
            if (tempo == u"0"_s)
                QCOMPARE(
                    field(f.service.requests(u"PUT"_s, u"/song/1"_s).first().json(), "tempo_bpm"),
                    u"0"_s);
        } else {
            QCOMPARE(f.service.count(u"PUT"_s, u"/song/1"_s), 0);
            QCOMPARE(f.toast(), message);
        }
    }

    // The session ends under unsaved changes: they are kept in memory for that account and
    // offered when it opens the editor on the song again; a save, a discard or another
    // account's sign-in lets them go.
    void sessionEndKeepsTheUnsavedChanges_data()
    {
        // The first column selects the branch taken after the song is reopened, the second tells
        // whether yet another opening still offers the draft.
        QTest::addColumn<QString>("then");
        QTest::addColumn<bool>("offeredAgain");
        QTest::newRow("restored, not saved") << u"restore"_s << true;
        QTest::newRow("restored and saved") << u"save"_s << false;
        QTest::newRow("discarded") << u"discard"_s << false;
        QTest::newRow("another account signed in") << u"other account"_s << false;
    }
    void sessionEndKeepsTheUnsavedChanges()
    {
        QFETCH(QString, then);
        QFETCH(bool, offeredAgain);
        EditorFixture f;
        f.service.on(u"PUT"_s, u"/song/1"_s,
                     FakeReply::json(200, envelope(editorSong(1, u"[C]la [G]new"_s))));
        const Json song = editorSong(1, u"[C]la"_s, {{"author", "Ann"}});
        {
            // The editor lives only inside this block. Signing out while it is open and dirty is
            // what keeps the draft, and leaving the block destroys the state, so what is offered
            // later can't come from the old object.
            auto state = f.open(song);
            state->setTitle(u"Renamed"_s);
            state->setAuthor(u"Ann Lee"_s);
            EditorFixture::setLyrics(*state, u"[C]la [G]new"_s, 11);
            QVERIFY(state->hasChanges());
            f.session().signOut();
            f.registry.settle();
        }
        f.session().signIn(u"ann@example.com"_s);
        f.registry.settle();
        // The draft belongs to song 1, so opening song 2 under the same account must not offer it.
        QVERIFY(!f.open(editorSong(2, u"[C]la"_s))->hasKeptDraft());
        auto state = f.open(song);
        // The draft is offered, not applied: until restoreDraft() is called the editor shows the
        // stored song and counts as clean.
        QVERIFY(state->hasKeptDraft());
        QVERIFY(!state->hasChanges());
        QCOMPARE(state->title(), u"Song"_s);

        // Another account's sign-in alone drops the draft; the editor needn't be opened under it.
        // Ann then signs in again, so the final check fails for the lost draft and not for the
        // wrong account.
        if (then == "other account"_L1) {
            f.session().signIn(u"ben@example.com"_s);
            f.registry.settle();
            f.session().signIn(u"ann@example.com"_s);
            f.registry.settle();
        } else if (then == "discard"_L1) {
            state->discardDraft();
            QVERIFY(!state->hasKeptDraft());
            QCOMPARE(state->title(), u"Song"_s);
        } else {
            // Restoring withdraws the offer in this editor and brings back title, author and
            // lyrics as unsaved changes.
            state->restoreDraft();
            QVERIFY(!state->hasKeptDraft());
            QCOMPARE(state->title(), u"Renamed"_s);
            QCOMPARE(state->author(), u"Ann Lee"_s);
            QCOMPARE(state->contentController()->text(), u"[C]la [G]new"_s);
            QVERIFY(state->hasChanges());
            if (then == "save"_L1) {
                settle(state->saveAsync());
                const Json body = f.service.requests(u"PUT"_s, u"/song/1"_s).first().json();
                QCOMPARE(field(body, "title"), u"\"Renamed\""_s);
                QCOMPARE(field(body, "content"), u"\"[C]la [G]new\""_s);
            }
        }
        // A fresh editor shows what is left. After a restore without a save the draft is still
        // offered, so restoring must not delete it; only the save does.
        QCOMPARE(f.open(song)->hasKeptDraft(), offeredAgain);
    }

    // Emptied fields are sent as empty strings. Leaving them out would read as "not changed", as
    // with the time signature above. The author travels under the key "artist", and an author of
    // spaces counts as empty.
    void clearingTheAuthorClearsItOnTheService()
    {
        EditorFixture f;
        f.service.on(u"PUT"_s, u"/song/1"_s,
                     FakeReply::json(200, envelope(editorSong(1, u"[C]la"_s))));
        auto state =
            f.open(editorSong(1, u"[C]la"_s, {{"author", "Ann"}, {"alternative_title", "Other"}}));
        state->setAuthor(u"  "_s);
        state->setAlternativeTitle(QString());
        settle(state->saveAsync());
        const Json body = f.service.requests(u"PUT"_s, u"/song/1"_s).first().json();
        QCOMPARE(field(body, "artist"), u"\"\""_s);
        QCOMPARE(field(body, "alternative_title"), u"\"\""_s);
    }

    // Chord issues from the service point at chords by their zero-based position in the lyrics,
    // and the editor has to turn that into text offsets.
    void rejectedChordIsMarkedAndSelected()
    {
        EditorFixture f;
        // Index 2 is the third chord, [Am]. Index 7 matches no chord in a song of three and must
        // be ignored without hiding the valid issue.
        const Json issues{{"issues",
                           {{{"code", "UNKNOWN_CHORD"}, {"token_index", 2}, {"blocking", true}},
                            {{"code", "UNKNOWN_CHORD"}, {"token_index", 7}, {"blocking", true}}}}};
        f.service.on(u"PUT"_s, u"/song/1"_s,
                     FakeReply::json(422, rejection("CHORD_VALIDATION_FAILED", issues)));
        auto state = f.open(editorSong(1, u"[C]la [G]la [Am]la"_s));
        state->setTitle(u"Renamed"_s);
        QSignalSpy closed(state.get(), &CreateEditSongMobileScreenState::closeRequested);
        settle(state->saveAsync());
        // In "[C]la [G]la [Am]la" the third chord begins at offset 12 and is four characters long,
        // hence the selection from 12 to 16.
        QCOMPARE(state->contentController()->serverIssueStarts(), (QVariantList{12}));
        QCOMPARE(state->contentController()->selectionStart(), 12);
        QCOMPARE(state->contentController()->selectionEnd(), 16);
        // After a refusal the editor is usable again: no longer saving, the edits still there and
        // the screen open.
        QVERIFY(!state->isSaving());
        QVERIFY(state->hasChanges());
        QCOMPARE(closed.size(), 0);
    }

    // The same outer rejection code as for chords, but the issue names the field original_key. It
    // must open the folded details and leave the lyrics selection at 0, since no chord is at
    // fault.
    void keyRejectionOpensTheDetails()
    {
        EditorFixture f;
        const Json issues{
            {"issues", {{{"code", "INVALID_KEY"}, {"field", "original_key"}, {"blocking", true}}}}};
        f.service.on(u"PUT"_s, u"/song/1"_s,
                     FakeReply::json(422, rejection("CHORD_VALIDATION_FAILED", issues)));
        auto state = f.open(editorSong(1, u"[C]la"_s));
        state->setTitle(u"Renamed"_s);
        state->setMetadataExpanded(false);
        settle(state->saveAsync());
        QVERIFY(state->metadataExpanded());
        QCOMPARE(state->contentController()->selectionStart(), 0);
        QCOMPARE(state->contentController()->selectionEnd(), 0);
    }

    // Creating from a songbook takes three requests: the song is posted, read back by its new id
    // 31, and then added to songbook 9. The editor may close only after the last one.
    void newSongFromASongbookJoinsIt()
    {
        EditorFixture f;
        f.service.on(u"POST"_s, u"/song"_s,
                     FakeReply::json(201, envelope(editorSong(31, u"[C]la"_s))));
        f.service.on(u"GET"_s, u"/song/31"_s,
                     FakeReply::json(200, envelope(editorSong(31, u"[C]la"_s))));
        f.service.on(u"POST"_s, u"/songbook/9/songs"_s,
                     FakeReply::json(201, envelope({{"id", 5},
                                                    {"songbook_id", 9},
                                                    {"song_id", 31},
                                                    {"order_index", 0},
                                                    {"added_at", "2026-01-01T10:00:00Z"}})));
        // No song means a new one; 9 is the songbook to join and 4 the organization that ends up
        // in the create body.
        auto state = f.open(std::nullopt, 9, 4);
        state->setTitle(u"New"_s);
        f.setLyrics(*state, u"[C]la"_s, 5);
        QSignalSpy closed(state.get(), &CreateEditSongMobileScreenState::closeRequested);
        settle(state->saveAsync());
        const Json created = f.service.requests(u"POST"_s, u"/song"_s).first().json();
        QCOMPARE(field(created, "title"), u"\"New\""_s);
        QCOMPARE(field(created, "content"), u"\"[C]la\""_s);
        QCOMPARE(field(created, "organization_id"), u"4"_s);
        // This compares the whole body as text, so an extra key or a different key order would
        // fail too.
        QCOMPARE(f.service.requests(u"POST"_s, u"/songbook/9/songs"_s).first().json().dump(),
                 R"({"song_id":31,"order_index":0})");
        QCOMPARE(f.toast(), u"Song created."_s);
        QCOMPARE(closed.size(), 1);
        QCOMPARE(closed.first().first().toBool(), true);
        QCOMPARE(f.toast(), u"Song created."_s);
    }

    // A new song that the song list's tag filters keep out of sight is said to be hidden,
    // with a way to clear them.
    void newSongHiddenByTagFiltersSaysSo_data()
    {
        // A filter has to match one of the song's tags regardless of case and outer spaces, and
        // all filters have to match: "Advent" fits the song but "Choir" doesn't, which is enough
        // to hide it.
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("action");
        QTest::newRow("no filter") << QStringList() << u"Song created."_s << QString();
        QTest::newRow("a filter the song has")
            << QStringList{u" advent "_s} << u"Song created."_s << QString();
        QTest::newRow("a filter it lacks")
            << QStringList{u"Advent"_s, u"Choir"_s}
            << u"Song created. The tag filters of your song list hide it."_s
            << u"Clear tag filters"_s;
    }
    void newSongHiddenByTagFiltersSaysSo()
    {
        QFETCH(QStringList, filters);
        QFETCH(QString, toast);
        QFETCH(QString, action);
        EditorFixture f;
        Json song = editorSong(31, u"[C]la"_s);
        // The tags come from the service's answers, as the test enters none in the editor. Both
        // replies carry them.
        song["tags"] = Json::array({"ADVENT"});
        f.service.on(u"POST"_s, u"/song"_s, FakeReply::json(201, envelope(song)));
        f.service.on(u"GET"_s, u"/song/31"_s, FakeReply::json(200, envelope(song)));
        AllSongsNotifier &library = f.container().notifier(allSongsNotifierProvider);
        // The filters must be in place before the save, as the toast is worded when the song has
        // been created.
        library.setTagFilters(filters);
        auto state = f.open(std::nullopt);
        state->setTitle(u"New"_s);
        f.setLyrics(*state, u"[C]la"_s, 5);
        settle(state->saveAsync());
        AppToastNotifier &toasts = f.container().notifier(appToastProvider);
        QCOMPARE(toasts.message(), toast);
        QCOMPARE(toasts.actionLabel(), action);
        if (!action.isEmpty()) {
            // The toast's action has to do what its label promises: the library's filter list is
            // empty afterwards.
            toasts.triggerAction();
            f.registry.clock.advance(1s);
            QCOMPARE(library.state().filterTags, QStringList());
        }
    }

    // Creating the song and adding it to the songbook can fail separately. When only the second
    // step fails, saving again must not create the song twice.
    void failedSongbookStepRetriesOnlyThatStep()
    {
        EditorFixture f;
        f.service.on(u"POST"_s, u"/song"_s,
                     FakeReply::json(201, envelope(editorSong(31, u"[C]la"_s))));
        f.service.on(u"GET"_s, u"/song/31"_s,
                     FakeReply::json(200, envelope(editorSong(31, u"[C]la"_s))));
        // The first attempt to join the songbook fails, the second succeeds.
        f.service.onSequence(
            u"POST"_s, u"/songbook/9/songs"_s,
            {FakeReply::json(500, Json{{"detail", "down"}}),
             FakeReply::json(201, envelope({{"id", 5},
                                            {"songbook_id", 9},
                                            {"song_id", 31},
                                            {"order_index", 0},
                                            {"added_at", "2026-01-01T10:00:00Z"}}))});
        auto state = f.open(std::nullopt, 9);
        state->setTitle(u"New"_s);
        f.setLyrics(*state, u"[C]la"_s, 5);
        QSignalSpy closed(state.get(), &CreateEditSongMobileScreenState::closeRequested);
        settle(state->saveAsync());
        QCOMPARE(closed.size(), 0);
        // The editor has taken over the new id, so the song counts as saved while open. It still
        // reports changes because the songbook step is outstanding, and that is what lets the
        // second save run.
        QCOMPARE(state->currentSongId(), 31);
        QVERIFY(state->savedWhileOpen());
        QVERIFY(state->hasChanges());
        QVERIFY(!state->isSaving());
        settle(state->saveAsync());
        // Over both saves there is one create, no update of song 31, and two attempts at the
        // songbook.
        QCOMPARE(f.service.count(u"POST"_s, u"/song"_s), 1);
        QCOMPARE(f.service.count(u"PUT"_s, u"/song/31"_s), 0);
        QCOMPARE(f.service.count(u"POST"_s, u"/songbook/9/songs"_s), 2);
        QCOMPARE(closed.size(), 1);
        QCOMPARE(closed.first().first().toBool(), true);
    }

    // With no edits, saving returns without a request. No reply is registered, and the log must be
    // completely empty, so opening an existing song mustn't call the service either.
    void nothingToSaveDoesNothing()
    {
        EditorFixture f;
        auto state = f.open(editorSong(1, u"[C]la"_s));
        settle(state->saveAsync());
        QCOMPARE(f.service.requests().size(), 0);
    }

    // A failure is reported twice: in the result for whoever awaited the call, and in the
    // notifier's state for those watching it. The later success must clear the error from the
    // state.
    void deleteFailuresReachEachCaller()
    {
        EditorFixture f;
        f.service.onSequence(
            u"DELETE"_s, u"/song/1"_s,
            {FakeReply::json(500, Json{{"detail", "down"}}), FakeReply::json(204, nullptr)});
        auto &notifier = f.container().notifier(editorSongNotifierProvider);
        const auto failed = settle(notifier.deleteSong(1));
        QVERIFY(failed.error);
        QVERIFY(notifier.state().hasError());
        const auto done = settle(notifier.deleteSong(1));
        QVERIFY(!done.error);
        QVERIFY(notifier.state().hasValue());
    }

    // Here the song is created but reading it back fails. Reporting an error would invite a second
    // create, so the answer to the POST is returned instead, with lastOpenedAt filled in.
    void createFallsBackOnTheCreateAnswer()
    {
        EditorFixture f;
        f.service.on(u"POST"_s, u"/song"_s,
                     FakeReply::json(201, envelope(editorSong(31, u"[C]la"_s))));
        f.service.on(u"GET"_s, u"/song/31"_s, FakeReply::json(500, Json{{"detail", "down"}}));
        const auto created = settle(f.container()
                                        .notifier(editorSongNotifierProvider)
                                        .createSong(SongCreateFields{u"New"_s, u"[C]la"_s}));
        QVERIFY(created.value);
        QCOMPARE(created.value->id(), 31);
        QVERIFY(created.value->lastOpenedAt());
    }

    // Follows an empty bracket pair from typing to a finished section heading. Enter on the first
    // entry only switches the list from chords to sections; the text changes when a section is
    // accepted.
    void emptyPairAloneOffersSectionsFirst()
    {
        EditorFixture f;
        auto state = f.open(std::nullopt);
        f.setLyrics(*state, u"la\n"_s, 3);
        f.type(*state, u"["_s);
        QCOMPARE(withCaret(*state), u"la\n[|]"_s);
        QVERIFY(state->insideBracket());
        const QStringList labels = labelsOf(state->inlineEntries());
        QCOMPARE(labels.first(), u"Sections"_s);
        // The switch to sections comes first, followed by 21 chord suggestions.
        QCOMPARE(labels.size(), 1 + 21);
        QVERIFY(state->handleContentKey(Qt::Key_Return, 0, false, false));
        QVERIFY(state->sectionSuggestionMode());
        // In section mode the first entry leads back to the chords, so the sections start at index
        // 1 and index 2 is "Verse".
        QCOMPARE(labelsOf(state->inlineEntries()).mid(0, 3),
                 (QStringList{u"Chords"_s, u"Intro"_s, u"Verse"_s}));
        QCOMPARE(withCaret(*state), u"la\n[|]"_s);
        state->acceptInlineSuggestion(2);
        // Accepting fills the existing pair rather than adding another, and puts the caret behind
        // the closing bracket.
        QCOMPARE(withCaret(*state), u"la\n[Verse]|"_s);
        QVERIFY(!state->sectionSuggestionMode());
    }

    // The return value of handleContentKey() tells whether the editor used the key. True means a
    // suggestion was accepted, false leaves Enter to the text field as a line break.
    void enterAcceptsInlineAndPassesInBottomMode()
    {
        // The german profile reads a lower-case root as minor.
        EditorFixture f(u"german"_s);
        auto state = f.open(std::nullopt);
        f.setLyrics(*state, u"la "_s, 3);
        f.type(*state, u"[am"_s);
        // The check mark heads the list when the typed text is already a chord. Accepting it
        // closes the entry and keeps "am" as typed.
        QCOMPARE(labelsOf(state->inlineEntries()).value(0), u"✓"_s);
        QVERIFY(state->handleContentKey(Qt::Key_Enter, 0, false, false));
        QCOMPARE(withCaret(*state), u"la [am]|"_s);
        QVERIFY(!state->insideBracket());

        f.setLyrics(*state, u"la "_s, 3);
        f.type(*state, u"[a"_s);
        // With true as the last argument Enter is passed on, even though inline suggestions are
        // showing.
        QVERIFY(!state->handleContentKey(Qt::Key_Return, 0, false, true));
        // The setting lives in the shared container and takes effect in the editor that is already
        // open: the suggestions move to the bottom toolbar and Enter goes through.
        f.container().notifier(inlineChordAutocompleteProvider).setInlineChordAutocomplete(false);
        QVERIFY(!state->inlineMode());
        QVERIFY(!state->handleContentKey(Qt::Key_Return, 0, false, false));
        QVERIFY(!state->bottomToolbarItems().isEmpty());
        QCOMPARE(state->bottomToolbarItems().first().toMap().value(u"kind"_s), u"chord"_s);
    }

    // Tab and Shift+Tab move through the suggestions and wrap at both ends. Each move also asks
    // the view to scroll, and the signal's second argument says where the entry should be aligned.
    void tabCyclesAndWraps()
    {
        EditorFixture f;
        auto state = f.open(std::nullopt);
        f.setLyrics(*state, u"la "_s, 3);
        f.type(*state, u"[C"_s);
        const int count = int(state->inlineEntries().size());
        // With at least three entries, index 1 is neither first nor last, which the "center" check
        // below relies on.
        QVERIFY(count > 2);
        QSignalSpy scrolled(state.get(),
                            &CreateEditSongMobileScreenState::scrollSuggestionRequested);
        // Qt reports Shift+Tab as Key_Backtab. From the first entry it wraps to the last, aligned
        // to the end; the next Tab wraps back to index 0.
        QVERIFY(state->handleContentKey(Qt::Key_Backtab, Qt::ShiftModifier, false, false));
        QCOMPARE(state->selectedSuggestionIndex(), count - 1);
        QCOMPARE(scrolled.last().at(1).toString(), u"end"_s);
        QVERIFY(state->handleContentKey(Qt::Key_Tab, 0, false, false));
        QCOMPARE(state->selectedSuggestionIndex(), 0);
        QCOMPARE(scrolled.last().at(1).toString(), u"start"_s);
        QVERIFY(state->handleContentKey(Qt::Key_Tab, 0, false, false));
        QCOMPARE(scrolled.last().at(1).toString(), u"center"_s);
        // With true as the third argument Tab is not taken.
        QVERIFY(!state->handleContentKey(Qt::Key_Tab, 0, true, false));
    }

    // insideBracket() looks back past the line break and finds the open bracket, while
    // activeBracketRange() finds no pair around the caret. Code that needs a range to replace must
    // check the latter; being inside a bracket doesn't guarantee one.
    void strayBracketOnAnEarlierLineLetsEnterThrough()
    {
        EditorFixture f;
        auto state = f.open(std::nullopt);
        f.setLyrics(*state, u"[\nla"_s, 4);
        QVERIFY(state->insideBracket());
        QVERIFY(state->activeBracketRange().has_value() == false);
        QVERIFY(!labelsOf(state->inlineEntries()).contains(u"Sections"_s));
    }

    // The button passes the note as B, and the text receives the profile's spelling, H, in a
    // complete pair with the caret behind it.
    void noteButtonWritesTheProfilesName()
    {
        EditorFixture f(u"german"_s);
        auto state = f.open(std::nullopt);
        f.setLyrics(*state, u"la "_s, 3);
        state->setLyricsFocused(true);
        state->insertNote(u"B"_s);
        QCOMPARE(withCaret(*state), u"la [H]|"_s);
    }

    // No caret was placed before the button is used, so the pair goes to the end of the text and
    // not to its start. The -1 moves the caret back by one, between the brackets.
    void bracketsButtonAppendsBeforeAnyCursor()
    {
        EditorFixture f;
        auto state = f.open(editorSong(1, u"la"_s));
        state->insertTextAtCursor(u"[]"_s, -1);
        QCOMPARE(withCaret(*state), u"la[|]"_s);
    }

    // The catalogue has no profile of this name, so there is no editor session to check or convert
    // chords. Saving must then send nothing, even with a changed title.
    void catalogueWithoutTheProfileOffersRetry()
    {
        EditorFixture f(u"klingon"_s);
        auto state = f.open(editorSong(1, u"[C]la"_s));
        QCOMPARE(state->catalogStatus(), u"unavailable"_s);
        QVERIFY(!state->editorSession());
        state->setTitle(u"Other"_s);
        settle(state->saveAsync());
        QCOMPARE(f.service.requests().size(), 0);
    }

    // The chord under the caret is dragged in three steps that have to run in this order: start,
    // move, end.
    void draggingMovesTheChordAfterTheTargetsMiddle()
    {
        EditorFixture f;
        auto state = f.open(std::nullopt);
        f.setLyrics(*state, u"[C]one [Am7]two"_s, 1);
        QCOMPARE(state->activeChordRange(), (ActiveChordRange{0, 3}));
        state->startChordDrag();
        QVERIFY(state->activeBracketRange() || state->isDraggingChord());
        // Offsets count in the text as it was before the drag. [Am7] spans 7 to 12 with its middle
        // at 9.5, so 10 lies just past it and [C] lands behind the chord instead of before it.
        state->dragChordToOffset(10);
        state->endChordDrag();
        QCOMPARE(state->contentController()->text(), u"one [Am7][C]two"_s);
        QVERIFY(!state->isDraggingChord());
    }

    // A song saved through the review replaces title and lyrics and becomes the new clean
    // baseline. The editor still can't be left directly, because the caller has to learn through
    // closeRequested(true) that the song changed.
    void reviewSaveMarksSavedWhileOpen()
    {
        EditorFixture f;
        auto state = f.open(editorSong(1, u"[C]la"_s));
        Json saved = editorSong(1, u"[G]la"_s, {{"version", 4}, {"title", "Saved"}});
        settle(state->onSongUpdated(SongResponse::fromJson(saved), true));
        QCOMPARE(state->title(), u"Saved"_s);
        QCOMPARE(state->contentController()->text(), u"[G]la"_s);
        QVERIFY(!state->hasChanges());
        QVERIFY(state->savedWhileOpen());
        QVERIFY(!state->canPopDirectly());
        QSignalSpy closed(state.get(), &CreateEditSongMobileScreenState::closeRequested);
        state->closeEditor();
        QCOMPARE(closed.first().first().toBool(), true);
    }

    // Suggestions are on by default. Invalidating the provider discards its notifier, so the value
    // read afterwards must have come from the preferences and not from memory.
    void suggestionDisplayIsKeptInThePreferences()
    {
        EditorFixture f;
        auto &setting = f.container().notifier(inlineChordAutocompleteProvider);
        QVERIFY(setting.enabled());
        setting.setInlineChordAutocomplete(false);
        QCOMPARE(f.registry.preferences->getBool(u"inline_chord_autocomplete"_s),
                 std::optional<bool>(false));
        f.container().invalidate(inlineChordAutocompleteProvider);
        QVERIFY(!f.container().read(inlineChordAutocompleteProvider));
    }

    // The heading "[Chorus]" becomes a title row in capitals, and the line after it is marked as
    // part of the chorus.
    void livePreviewFollowsTheLyrics()
    {
        EditorFixture f;
        auto state = f.open(editorSong(1, u"[Chorus]\n[C]la la"_s));
        LivePreviewModel *preview = state->previewModel();
        QCOMPARE(preview->data(preview->index(0), LivePreviewModel::KindRole).toString(),
                 u"title"_s);
        QCOMPARE(preview->data(preview->index(0), LivePreviewModel::TextRole).toString(),
                 u"CHORUS"_s);
        QVERIFY(preview->data(preview->index(1), LivePreviewModel::ChorusRole).toBool());
    }
};

QTEST_MAIN(TestEditorState)
#include "test_editor_state.moc"
