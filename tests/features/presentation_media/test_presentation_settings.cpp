/*
 * Checks when edits to the presentation style are saved and what happens to them when the service
 * refuses. A test loads the settings, edits through f.presentation(), moves the fake clock past
 * the one-second debounce and waits until f.settings() is idle. The recorded PATCH bodies then
 * show which fields went out and in which save. Stubs are set before the load or the edit that
 * leads to the request they answer.
 */
#include "features/presentation_media/application/presentation_media_providers.h"
#include "presentation_fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// Builds the 422 reply whose params list the rejected values. The synchroniser reacts to each
// error's type, so the tests differ only in the list they pass.
FakeReply validationFailure(Json errors)
{
    return FakeReply::json(422, Json{{"code", "PRESENTATION_SETTINGS_INVALID"},
                                     {"detail", "refused"},
                                     {"params", {{"errors", std::move(errors)}}}});
}

} // namespace

// The settings synchroniser against the fake service on the fake clock: the edit debounce,
// edits during a save, the venue's aspect ratio, rejected values, failures and the actions.
class PresentationSettingsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void editsWithinASecondGoOutOnce()
    {
        PresentationFixture f;
        f.service.on(u"PATCH"_s, u"/setlist/5/presentation-settings"_s,
                     FakeReply::json(200, f.remote));
        QVERIFY(f.loadSettings());
        f.presentation().setFontScale(1.1);
        f.clock().advance(400ms);
        f.presentation().setFontScale(1.2);
        f.clock().advance(400ms);
        f.presentation().setFontScale(1.3);
        QVERIFY(f.settings().hasPendingEdits());
        // Each edit restarts the second. The last one came 800 ms after the first, so at 999 ms
        // more nothing may have been sent, although 1799 ms have passed since the first edit. The
        // next millisecond completes the wait.
        f.clock().advance(999ms);
        f.settle();
        QCOMPARE(f.patches().size(), 0);
        f.clock().advance(1ms);
        QVERIFY(f.waitUntil([&] { return !f.settings().isSaving() && f.patches().size() == 1; }));
        // The whole body is compared: the earlier values 1.1 and 1.2 are gone, and untouched
        // fields are not sent.
        QVERIFY(f.patches().at(0) == Json({{"font_scale", 1.3}}));
        QVERIFY(!f.settings().hasPendingEdits());
        QVERIFY(!f.settings().failed());
    }

    void anEditDuringASaveGoesOutRightAfterIt()
    {
        PresentationFixture f;
        f.service.on(u"PATCH"_s, u"/setlist/5/presentation-settings"_s,
                     FakeReply::json(200, f.remote).after(200ms));
        QVERIFY(f.loadSettings());
        f.presentation().setFontScale(1.4);
        f.clock().advance(1s);
        QVERIFY(f.waitUntil([&] { return f.patches().size() == 1; }));
        f.presentation().setLineHeight(1.5);
        // No debounce: the running save sends it after its reply.
        QVERIFY(f.waitUntil([&] { return f.patches().size() == 2; }));
        QVERIFY(f.patches().at(1) == Json({{"line_height", 1.5}}));
        QVERIFY(f.waitUntil([&] { return !f.settings().isSaving(); }));
        // Passes another debounce period, to prove that the edit did not also leave a timer behind
        // that would send it a second time.
        f.clock().advance(1s);
        f.settle();
        QCOMPARE(f.patches().size(), 2);
    }

    void theVenueOwnsTheAspectRatio()
    {
        PresentationFixture f;
        f.service.on(u"PATCH"_s, u"/setlist/5/presentation-settings"_s,
                     [&](const RecordedRequest &request) {
                         // Any body with an aspect ratio is refused as a whole, including the font
                         // scale sent with it. The synchroniser therefore sends the ratio to venue
                         // 12 and the remaining fields in a second PATCH, which makes two.
                         if (request.json().contains("aspect_ratio"))
                             return validationFailure(Json::array(
                                 {{{"type", "aspect_ratio_belongs_to_venue"}, {"venue_id", 12}}}));
                         return FakeReply::json(200, f.remote);
                     });
        f.service.on(u"PUT"_s, u"/venue/12/presentation-aspect-ratio"_s,
                     FakeReply::json(200, envelope(Json::object())));
        QVERIFY(f.loadSettings());
        f.presentation().setAspectRatio(LyricsPresentationAspectRatio::classic);
        f.presentation().setFontScale(0.9);
        f.clock().advance(1s);
        QVERIFY(f.waitUntil([&] { return f.patches().size() == 2 && !f.settings().isSaving(); }));
        QVERIFY(f.patches().at(0).contains("aspect_ratio"));
        QVERIFY(f.patches().at(1) == Json({{"font_scale", 0.9}}));
        const auto venue = bodiesOf(f.service, u"PUT"_s, u"/venue/12/presentation-aspect-ratio"_s);
        QCOMPARE(venue.size(), 1);
        QVERIFY(venue.at(0).contains("\"presentation_aspect_ratio\""_L1));

        // Known now: the next ratio goes straight to the venue.
        f.presentation().setAspectRatio(LyricsPresentationAspectRatio::wide);
        f.clock().advance(1s);
        QVERIFY(f.waitUntil([&] {
            return bodiesOf(f.service, u"PUT"_s, u"/venue/12/presentation-aspect-ratio"_s).size() ==
                       2 &&
                   !f.settings().isSaving();
        }));
        // Still the two requests from before: once the venue is known, a ratio no longer goes
        // through a refused PATCH first.
        QCOMPARE(f.patches().size(), 2);
        QVERIFY(!f.settings().failed());
    }

    void anUnknownTemplateIsRolledBack()
    {
        PresentationFixture f;
        f.service.on(u"GET"_s, u"/presentation/background-templates"_s,
                     FakeReply::json(200, envelope(Json::array())));
        // The extra pair of braces matters: it makes the element an object with a type key. With
        // one pair fewer the JSON library would build a two-element array of strings.
        f.service.on(u"PATCH"_s, u"/setlist/5/presentation-settings"_s,
                     validationFailure(Json::array({{{"type", "unknown_template"}}})));
        const Subscription templates = f.container().listen(
            presentationBackgroundTemplatesProvider, [](const auto &, const auto &) {}, false);
        QVERIFY(f.waitUntil([&] {
            return f.service.count(u"GET"_s, u"/presentation/background-templates"_s) == 1;
        }));
        QVERIFY(f.loadSettings());
        f.presentation().selectTemplateBackgroundImage(
            PresentationBackgroundTemplateResponse({u"meadow"_s, u"http://t/meadow.jpg"_s}));
        // The choice shows in the draft immediately, before the service has seen it, which is why
        // a refusal has to undo it.
        QCOMPARE(f.presentation().state().draftStyle().backgroundTemplateId(), u"meadow"_s);
        f.clock().advance(1s);
        QVERIFY(f.waitUntil([&] { return f.patches().size() == 1 && !f.settings().isSaving(); }));
        QCOMPARE(f.presentation().state().draftStyle().backgroundTemplateId(), std::nullopt);
        // The refusal means that the loaded list of templates is out of date, so it is fetched a
        // second time. A rejected value counts as dealt with: no failure is shown and nothing
        // stays pending.
        QVERIFY(f.waitUntil([&] {
            return f.service.count(u"GET"_s, u"/presentation/background-templates"_s) == 2;
        }));
        QVERIFY(!f.settings().failed());
        QVERIFY(!f.settings().hasPendingEdits());
    }

    void aFailureKeepsTheEditsForTheNextSave()
    {
        PresentationFixture f;
        int answers = 0;
        f.service.on(u"PATCH"_s, u"/setlist/5/presentation-settings"_s,
                     [&](const RecordedRequest &) {
                         // Only the first save fails; later ones succeed.
                         return ++answers == 1 ? FakeReply::json(503, Json{{"code", "DOWN"}})
                                               : FakeReply::json(200, f.remote);
                     });
        QVERIFY(f.loadSettings());
        f.presentation().setFontScale(1.2);
        f.presentation().setLineHeight(1.6);
        f.clock().advance(1s);
        QVERIFY(f.waitUntil([&] { return f.settings().failed(); }));
        QVERIFY(f.settings().hasPendingEdits());
        // A new edit clears the failure and starts the debounce again. The next body joins the
        // kept line height of 1.6 with the newer font scale, 1.25 replacing the unsent 1.2.
        f.presentation().setFontScale(1.25);
        QVERIFY(!f.settings().failed());
        f.clock().advance(1s);
        QVERIFY(f.waitUntil([&] { return f.patches().size() == 2 && !f.settings().isSaving(); }));
        QVERIFY(f.patches().at(1) == Json({{"font_scale", 1.25}, {"line_height", 1.6}}));
    }

    void theFirstEditSendsTheLocalStyle()
    {
        PresentationFixture f;
        // Changed before the stub below, because that reply is built from f.remote as it is at
        // that moment. The source default means that nobody has saved settings for this set list
        // yet.
        f.remote = PresentationFixture::settingsReply(u"default"_s, Json{{"font_scale", 1.0}});
        f.service.on(u"PATCH"_s, u"/setlist/5/presentation-settings"_s,
                     FakeReply::json(200, f.remote));
        f.presentation().setFontScale(1.5); // this computer's style, before any load
        QVERIFY(f.loadSettings());
        // With such a source the load does not overwrite the local style: 1.5 stays although the
        // service answered 1.0.
        QCOMPARE(f.presentation().state().draftStyle().fontScale(), 1.5);
        f.presentation().setLineHeight(1.3);
        f.clock().advance(1s);
        QVERIFY(f.waitUntil([&] { return f.patches().size() == 1 && !f.settings().isSaving(); }));
        // Only the line height was edited after the load, yet the local font scale goes out as
        // well; otherwise the service would never learn of it.
        QVERIFY(f.patches().at(0).value("font_scale", 0.0) == 1.5);
        QVERIFY(f.patches().at(0).value("line_height", 0.0) == 1.3);
    }

    void actionsWaitForTheirTurn()
    {
        PresentationFixture f;
        f.service.on(u"DELETE"_s, u"/setlist/5/presentation-settings"_s,
                     FakeReply::json(200, PresentationFixture::settingsReply(u"organization"_s)));
        f.service.on(u"GET"_s, u"/presentation/background-templates"_s,
                     FakeReply::json(200, envelope(Json::array())));
        QVERIFY(f.loadSettings());
        f.presentation().toggleEditMode();
        // While edit mode is on, a reset finishes with false instead of throwing or waiting.
        // Checking that a value exists first separates this refusal from a call that ended without
        // a result.
        const auto refused = settle(f.settings().reset());
        QVERIFY(refused.value && !*refused.value);
        f.presentation().toggleEditMode();
        const auto done = settle(f.settings().reset());
        QVERIFY(done.value && *done.value);
        QCOMPARE(f.settings().source(), u"organization"_s);
        // One request in total proves that the refused reset sent none.
        QCOMPARE(f.service.count(u"DELETE"_s, u"/setlist/5/presentation-settings"_s), 1);
    }
};

QTEST_GUILESS_MAIN(PresentationSettingsTest)
#include "test_presentation_settings.moc"
