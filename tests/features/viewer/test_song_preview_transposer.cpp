/*
 * Drives the viewer's transpose controller against a fake service: a draft is opened, previewed,
 * then applied or dismissed, and the requests, dialogs, toasts and viewer state are checked.
 * TransposeFixture ties one ShownController to a QML engine that leads to the test container, and
 * controlsOf() hands it the opened viewer. ShownController answers its own dialog requests through
 * AnsweringRoute and records what it was asked and what it reported. Order matters: replies are
 * registered before the requests they answer, the viewer's opening requests are awaited, and
 * openDraft() comes before applyDraft().
 */
#include "../chord_diagrams/diagram_registry.h"
#include "viewer_fixture.h"

#include "components/app_toast_notifier.h"
#include "features/viewer/ports/song_preview_live_controls.h"
#include "features/viewer/preview_transpose_keys.h"
#include "features/viewer/song_preview_transpose_controller.h"
#include "registry/qml_holder.h"

#include <QQmlEngine>

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// A viewer in a live session started here.
class LiveHere : public SongPreviewLiveControls
{
public:
    bool hasStartedOrJoinedLiveSession() const override { return true; }
    QCoro::Task<> commitLiveTranspose(qint64 entry, int steps) override
    {
        // Recorded before the coroutine ends, so a test can read the pair as soon as the apply has
        // settled.
        published.append({entry, steps});
        co_return;
    }
    QList<std::pair<qint64, int>> published;
};

// A dialog route that closes with the given value on the next turn.
class AnsweringRoute : public QObject
{
    Q_OBJECT
public:
    explicit AnsweringRoute(QVariant answer, QObject *parent) : QObject(parent)
    {
        // Queued because the route is made inside the dialogRequested handler: emitting right here
        // would fire before attach() had the object to listen to. With `this` as context, the
        // answer is dropped if the route is destroyed first.
        QMetaObject::invokeMethod(
            this, [this, answer] { Q_EMIT finished(answer); }, Qt::QueuedConnection);
    }
Q_SIGNALS:
    void finished(const QVariant &result);
};

// The controller of a viewer that is on screen, with its dialogs answered from here: the
// save question with `confirm`, the conflict review with `overwrite`.
class ShownController : public SongPreviewTransposeController
{
public:
    ShownController()
    {
        // The two dialogs are told apart by the file name of their url. Any name other than the
        // conflict dialog's is taken for the save question.
        connect(this, &LibraryViewHost::dialogRequested, this,
                [this](LibraryDialogRequest *request) {
                    const QString dialog = request->url().fileName();
                    dialogs.append(dialog);
                    const QVariantMap properties = request->properties();
                    const bool conflict = dialog == u"SongConflictDialog.qml"_s;
                    if (conflict)
                        reviewed.append(properties.value(u"differences"_s).toList().size());
                    else
                        messages.append(properties.value(u"message"_s).toString());
                    // Both answers are read when the dialog is requested, so a test can still set
                    // them after the controller exists. The route is a child of the controller and
                    // goes with it at the latest.
                    request->attach(new AnsweringRoute(conflict ? overwrite : confirm, this));
                });
        connect(this, &SongPreviewTransposeController::songSaved, this,
                [this](const QVariant &song) { stored.append(song.value<SongResponse>()); });
        // A complete save leaves {true, false} here, and a save that did not begin leaves the list
        // empty.
        connect(this, &SongPreviewTransposeController::savingChanged, this,
                [this] { savings.append(saving()); });
    }
    bool shown() const override { return true; }

    bool confirm = true;
    bool overwrite = false;
    QStringList dialogs;
    // The save questions asked, and the number of differences of each conflict review.
    QStringList messages;
    QList<qsizetype> reviewed;
    QList<SongResponse> stored;
    QList<bool> savings;
};

// A null pointer leaves the field as songJson(1) has it, while a blank string is written as it
// stands, so a missing field and a blank one are different inputs.
Json keyedSongJson(const char *key, const char *content, const char *low = nullptr,
                   const char *high = nullptr)
{
    Json song = songJson(1);
    song["content"] = content;
    if (key)
        song["original_key"] = key;
    if (low)
        song["tone_range_low"] = low;
    if (high)
        song["tone_range_high"] = high;
    return song;
}

// The engine is declared before the controls, so it is destroyed after them and the context they
// are given outlives them.
struct TransposeFixture : ViewerFixture
{
    TransposeFixture() : ViewerFixture(withLoadedCatalog())
    {
        container().notifier(appToastProvider).attachHost();
        // An object made in C++ has no QML context of its own. The root context links the controls
        // to the engine, and through it to the container whose providers the tests read.
        setContainerForEngine(engine, container());
        QQmlEngine::setContextForObject(&controls, engine.rootContext());
    }

    // The controls of `viewer`, in the live session of `live` when given.
    ShownController &controlsOf(SongPreviewNotifier &viewer,
                                std::shared_ptr<SongPreviewLiveControls> live = {})
    {
        if (live)
            container().read(songPreviewLiveLayersProvider)->attach(viewer.args(), live);
        controls.setViewer(&viewer);
        return controls;
    }

    QString toastText() const
    {
        const AppToastState toast = registry.container->read(appToastProvider);
        return toast.toast ? toast.toast->message : QString();
    }

    QQmlEngine engine;
    ShownController controls;
};

} // namespace

class TestSongPreviewTransposer : public QObject
{
    Q_OBJECT

private slots:
    void keys_data()
    {
        QTest::addColumn<QString>("storedKey");
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("shown");
        // The stored key is trimmed and wins over the chords: " G " gives G although the content
        // holds a C chord, and G up two steps is A.
        QTest::newRow("stored key, up two") << u" G "_s << u"[C]la"_s << 2 << u"G"_s << u"A"_s;
        // A key of blanks counts as none, so the base comes from [D]. One step up is spelled Eb,
        // not D#.
        QTest::newRow("blank key reads the chords")
            << u"   "_s << u"[D]la"_s << 1 << u"D"_s << u"Eb"_s;
        QTest::newRow("no key, no chords")
            << QString() << u"la la"_s << 3 << QString() << QString();
    }

    void keys()
    {
        QFETCH(QString, storedKey);
        QFETCH(QString, content);
        QFETCH(int, steps);
        QFETCH(QString, base);
        QFETCH(QString, shown);
        const ChordRendering chords(assetParser());
        // A null storedKey becomes a null pointer, while the blank row does write its three
        // spaces. The UTF-8 buffers are temporaries that last until this whole statement ends, so
        // the pointers stay valid while the JSON is built.
        const SongResponse song = SongResponse::fromJson(
            keyedSongJson(storedKey.isNull() ? nullptr : storedKey.toUtf8().constData(),
                          content.toUtf8().constData()));
        SongPreviewState state;
        state.transposeSteps = steps;
        QCOMPARE(songBaseKey(chords, song).value_or(QString()), base);
        QCOMPARE(transposedSongDefaultKey(chords, song, state).value_or(QString()), shown);
    }

    void contentKeepsWhatIsNoChord()
    {
        // Two steps up turn [G] into [A] and both halves of [D/F#] into [E/G#]. The section name,
        // the bar sign and the unclosed brackets have to come out unchanged.
        QCOMPARE(transposeSongContent(assetParser(), u"[Verse]\n[G]Amazing [D/F#]grace [|] [["_s, 2,
                                      std::nullopt),
                 u"[Verse]\n[A]Amazing [E/G#]grace [|] [["_s);
    }

    void savesTheSongInTheNewKey_data()
    {
        QTest::addColumn<QByteArray>("low");
        QTest::addColumn<QByteArray>("high");
        QTest::addColumn<QString>("body");
        // The range moves with the key: G3 becomes A3 and D5 becomes E5. The body is compared as
        // text, so the order of its keys counts too.
        QTest::newRow("with a tone range")
            << QByteArray("G3") << QByteArray("D5")
            << u"{\"base_song_version\":3,\"content\":\"[A]Amazing [E/G#]grace\","
               "\"original_key\":\"A\",\"tone_range_low\":\"A3\",\"tone_range_high\":\"E5\"}"_s;
        // The empty low leaves the field out of the song and the high is written as one space;
        // neither may reach the body.
        QTest::newRow("without a tone range sends no range keys")
            << QByteArray() << QByteArray(" ")
            << u"{\"base_song_version\":3,\"content\":\"[A]Amazing [E/G#]grace\","
               "\"original_key\":\"A\"}"_s;
    }

    void savesTheSongInTheNewKey()
    {
        QFETCH(QByteArray, low);
        QFETCH(QByteArray, high);
        QFETCH(QString, body);
        TransposeFixture f;
        Json saved = keyedSongJson("A", "[A]Amazing [E/G#]grace");
        // The request is based on version 3, so a 4 in the reported song shows that it came from
        // the reply and not from the song passed in.
        saved["version"] = 4;
        f.service.on(u"PUT"_s, u"/song/1"_s, FakeReply::json(200, envelope(saved)));
        SongPreviewNotifier &viewer = f.open(ViewerFixture::songArgs());
        QVERIFY(f.waitForRequests(1));
        const SongResponse song = SongResponse::fromJson(
            keyedSongJson("G", "[G]Amazing [D/F#]grace", low.isEmpty() ? nullptr : low.constData(),
                          high.isEmpty() ? nullptr : high.constData()));
        ShownController &controls = f.controlsOf(viewer);
        controls.openDraft();
        viewer.previewTranspose(2);
        int done = 0;
        settle(controls.applyDraft(true, song, [&] { ++done; }));
        QCOMPARE(controls.messages,
                 QStringList({u"Every chord of the song will be rewritten in A."_s}));
        QCOMPARE(log(f.service, u"PUT"_s), QStringList({u"PUT /song/1 "_s + body}));
        // Back to 0 because the stored song is already in A; two steps left over would show it in
        // B.
        QCOMPARE(viewer.state().transposeSteps, 0);
        QCOMPARE(controls.stored.size(), 1);
        QCOMPARE(controls.stored.first().version(), 4);
        QCOMPARE(done, 1);
        QCOMPARE(controls.savings, QList<bool>({true, false}));
        QCOMPARE(f.toastText(), u"Song saved"_s);
    }

    void declinedConflictReviewReturnsToTheSnapshot()
    {
        TransposeFixture f;
        // This code in the 409 leads to the conflict review, for which the latest song is fetched
        // through the GET below.
        f.service.on(
            u"PUT"_s, u"/song/1"_s,
            FakeReply::json(409, Json{{"message", "stale"}, {"code", "SONG_VERSION_CONFLICT"}}));
        Json latest = keyedSongJson("G", "[G]Changed elsewhere");
        latest["version"] = 5;
        f.service.on(u"GET"_s, u"/song/1"_s, FakeReply::json(200, envelope(latest)));
        SongPreviewNotifier &viewer = f.open(ViewerFixture::songArgs());
        QVERIFY(f.waitForRequests(1));
        // One step taken before the draft opens makes the snapshot differ from an untouched state,
        // so returning to it cannot be confused with a reset to 0.
        viewer.previewTranspose(1);
        const SongPreviewState snapshot = viewer.state();
        ShownController &controls = f.controlsOf(viewer);
        controls.openDraft();
        viewer.previewTranspose(4, true, u"B"_s);
        int done = 0;
        settle(controls.applyDraft(true, SongResponse::fromJson(keyedSongJson("G", "[G]la")),
                                   [&] { ++done; }));
        // The draft holds [B]la in B, four steps up from G, and the latest song has other words in
        // G. overwrite is still false, so the review is declined and no second PUT follows.
        QCOMPARE(controls.reviewed, QList<qsizetype>({2}));
        QCOMPARE(f.service.count(u"PUT"_s, u"/song/1"_s), 1);
        QCOMPARE(viewer.state(), snapshot);
        QCOMPARE(done, 0);
        QCOMPARE(controls.savings, QList<bool>({true, false}));
        QVERIFY(controls.stored.isEmpty());
    }

    void failedSaveShowsWhyAndReturnsToTheSnapshot()
    {
        TransposeFixture f;
        // The empty object brings no message with it, so the test below asks for some text in the
        // toast and not for certain words.
        f.service.on(u"PUT"_s, u"/song/1"_s, FakeReply::json(500, Json::object()));
        SongPreviewNotifier &viewer = f.open(ViewerFixture::songArgs());
        QVERIFY(f.waitForRequests(1));
        const SongPreviewState snapshot = viewer.state();
        ShownController &controls = f.controlsOf(viewer);
        controls.openDraft();
        viewer.previewTranspose(2);
        int done = 0;
        settle(controls.applyDraft(true, SongResponse::fromJson(keyedSongJson("G", "[G]la")),
                                   [&] { ++done; }));
        // The service's message for the failure, else the save's own.
        const AppToastState toast = f.container().read(appToastProvider);
        QVERIFY(toast.toast);
        QCOMPARE(toast.toast->kind, AppToast::Error);
        QVERIFY(!toast.toast->message.isEmpty());
        QCOMPARE(viewer.state(), snapshot);
        QCOMPARE(done, 0);
    }

    void nothingIsAskedOrSentWithoutABaseKey_data()
    {
        QTest::addColumn<bool>("hasKey");
        QTest::addColumn<bool>("confirm");
        // The content has no chords, so without a stored key there is nothing to take a base from.
        QTest::newRow("no base key") << false << true;
        QTest::newRow("confirmation declined") << true << false;
    }

    void nothingIsAskedOrSentWithoutABaseKey()
    {
        QFETCH(bool, hasKey);
        QFETCH(bool, confirm);
        TransposeFixture f;
        SongPreviewNotifier &viewer = f.open(ViewerFixture::songArgs());
        QVERIFY(f.waitForRequests(1));
        ShownController &controls = f.controlsOf(viewer);
        controls.confirm = confirm;
        // Previewed before openDraft(), so the state the draft opens with already has the two
        // steps, and they are expected to stay.
        viewer.previewTranspose(2);
        const SongPreviewState draft = viewer.state();
        controls.openDraft();
        int done = 0;
        settle(controls.applyDraft(
            true, SongResponse::fromJson(keyedSongJson(hasKey ? "G" : nullptr, "la la")),
            [&] { ++done; }));
        QCOMPARE(controls.messages.size(), hasKey ? 1 : 0);
        QCOMPARE(f.toastText(), hasKey ? QString() : u"The song has no key to transpose from"_s);
        // The one request is the viewer's own opening request.
        QCOMPARE(f.service.requests().size(), 1);
        QCOMPARE(viewer.state(), draft);
        QCOMPARE(done, 0);
        QVERIFY(controls.savings.isEmpty());
    }

    void applyWithoutSavingStoresOnTheEntry()
    {
        TransposeFixture f;
        // In each triple the first number is the id used in the entry's path and the last is its
        // stored steps.
        f.service.on(u"GET"_s, u"/setlist/5"_s,
                     FakeReply::json(200, envelope(setlistJson({{11, 1, 0}, {12, 2, 0}}))));
        f.service.on(u"PUT"_s, u"/setlist/5/songs/11"_s,
                     FakeReply::json(200, envelope(setlistEntryJson(11, 1))));
        SongPreviewNotifier &viewer = f.open(ViewerFixture::setlistArgs());
        QVERIFY(f.waitForRequests(2));
        ShownController &controls = f.controlsOf(viewer);
        controls.openDraft();
        controls.preview(2, false, u"D"_s);
        int done = 0;
        settle(controls.applyDraft(false, SongResponse::fromJson(songJson(1)), [&] { ++done; }));
        // The third request is the entry's write. It is awaited separately, so the test does not
        // depend on applyDraft() waiting for it.
        QVERIFY(f.waitForRequests(3));
        // With false as the first argument the song itself is not written. The entry receives the
        // steps alone, and the key D stays in the viewer's state.
        QCOMPARE(log(f.service, u"PUT"_s),
                 QStringList({u"PUT /setlist/5/songs/11 {\"transpose_steps\":2}"_s}));
        QCOMPARE(viewer.state().transposeTargetKey, u"D"_s);
        QCOMPARE(done, 1);
    }

    void aLiveSessionTakesTheTranspositionInsteadOfTheEntry()
    {
        TransposeFixture f;
        f.service.on(u"GET"_s, u"/setlist/5"_s,
                     FakeReply::json(200, envelope(setlistJson({{11, 1, 0}}))));
        SongPreviewNotifier &viewer = f.open(ViewerFixture::setlistArgs());
        QVERIFY(f.waitForRequests(2));
        const auto live = std::make_shared<LiveHere>();
        ShownController &controls = f.controlsOf(viewer, live);
        controls.openDraft();
        controls.preview(3, QVariant(), QVariant());
        int done = 0;
        settle(controls.applyDraft(false, SongResponse::fromJson(songJson(1)), [&] { ++done; }));
        QCOMPARE(done, 1);
        QCOMPARE(viewer.state().transposeSteps, 3);
        // The steps go out once under entry 11, and the setlist keeps the steps it had.
        QCOMPARE(live->published, (QList<std::pair<qint64, int>>{{11, 3}}));
        QCOMPARE(f.service.count(u"PUT"_s, u"/setlist/5/songs/11"_s), 0);
    }

    void theScreenControlsSaveBehindTheConfirmation()
    {
        TransposeFixture f;
        Json saved = keyedSongJson("A", "[A]la");
        saved["version"] = 4;
        f.service.on(u"PUT"_s, u"/song/1"_s, FakeReply::json(200, envelope(saved)));
        SongPreviewNotifier &viewer = f.open(ViewerFixture::songArgs());
        QVERIFY(f.waitForRequests(1));
        ShownController &controls = f.controlsOf(viewer);
        const QVariant song =
            QVariant::fromValue(SongResponse::fromJson(keyedSongJson("G", "[G]la")));
        QCOMPARE(controls.songBaseKey(song).toString(), u"G"_s);

        // A dismissed draft returns to where it started.
        controls.openDraft();
        controls.preview(2, QVariant(), QVariant());
        QCOMPARE(controls.transposedSongDefaultKey(song).toString(), u"A"_s);
        controls.dismissDraft();
        QCOMPARE(viewer.state().transposeSteps, 0);

        controls.openDraft();
        controls.preview(2, QVariant(), QVariant());
        QList<QVariant> stored;
        connect(&controls, &SongPreviewTransposeController::songSaved,
                [&stored](const QVariant &value) { stored.append(value); });
        QList<bool> saving;
        connect(&controls, &SongPreviewTransposeController::savingChanged,
                [&] { saving.append(controls.saving()); });
        // The call is not awaited and gets an undefined callback. The save goes on in the event
        // loop, so the test waits until saving has turned on and off before it reads the results.
        controls.applyDraft(true, song, QJSValue());
        QTRY_COMPARE(saving, QList<bool>({true, false}));
        QCOMPARE(controls.dialogs, QStringList({u"ConfirmationDialog.qml"_s}));
        QCOMPARE(controls.messages,
                 QStringList({u"Every chord of the song will be rewritten in A."_s}));
        QCOMPARE(f.service.count(u"PUT"_s, u"/song/1"_s), 1);
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().value<SongResponse>().version(), 4);
        QCOMPARE(viewer.state().transposeSteps, 0);
    }

    void aSavedSetlistEntryReturnsToZero()
    {
        TransposeFixture f;
        f.service.on(u"GET"_s, u"/setlist/5"_s,
                     FakeReply::json(200, envelope(setlistJson({{11, 1, 3}}))));
        f.service.on(u"PUT"_s, u"/setlist/5/songs/11"_s,
                     FakeReply::json(200, envelope(setlistEntryJson(11, 1))));
        Json saved = keyedSongJson("Bb", "[Bb]la");
        saved["version"] = 4;
        f.service.on(u"PUT"_s, u"/song/1"_s, FakeReply::json(200, envelope(saved)));
        SongPreviewNotifier &viewer = f.open(ViewerFixture::setlistArgs());
        QVERIFY(f.waitForRequests(2));
        // The viewer takes its steps from the entry, so there is something to save without any
        // preview: G up three is Bb.
        QCOMPARE(viewer.state().transposeSteps, 3);
        ShownController &controls = f.controlsOf(viewer);
        controls.openDraft();
        settle(controls.applyDraft(true, SongResponse::fromJson(keyedSongJson("G", "[G]la")), {}));
        QVERIFY(f.waitUntil([&] { return f.service.count(u"PUT"_s, u"/setlist/5/songs/11"_s); }));
        // The song is written first, then the entry is set to 0. With 3 steps left on the entry,
        // the song now stored in Bb would be shown in Db.
        QCOMPARE(log(f.service, u"PUT"_s),
                 QStringList({u"PUT /song/1 {\"base_song_version\":3,\"content\":\"[Bb]la\","
                              "\"original_key\":\"Bb\"}"_s,
                              u"PUT /setlist/5/songs/11 {\"transpose_steps\":0}"_s}));
        QCOMPARE(viewer.state().transposeSteps, 0);
    }
};

QTEST_MAIN(TestSongPreviewTransposer)
#include "test_song_preview_transposer.moc"
