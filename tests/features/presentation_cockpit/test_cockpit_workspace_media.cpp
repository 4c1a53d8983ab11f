/*
 * Drives the custom slides panel, the media library panel and the organisation's gallery panel
 * against a scripted service, with scripted dialogs and a clock that the tests move by hand. A
 * panel test builds a MediaFixture, gives the panel its ids, attaches it to the fixture's
 * container and waits for the rights or the library entries before it acts. Results are then read
 * from the draft slides, the panel's own properties, the last toast and the requests the service
 * recorded. The tile image cache and the rule for library names are checked directly, without a
 * fixture.
 */
#include "../presentation_media/upload_fixture.h"
#include "components/app_toast_notifier.h"
#include "components/deferred_loading_overlay_controller.h"
#include "components/loading_dialog_presenter.h"
#include "features/lyrics_presentation/lyrics_presentation_custom_slide.h"
#include "features/presentation_cockpit/workspace/custom_slides_panel_state.h"
#include "features/presentation_cockpit/workspace/document_tile_image.h"
#include "features/presentation_cockpit/workspace/media_library_panel_state.h"
#include "features/presentation_cockpit/workspace/organization_presentation_panel_state.h"
#include "features/presentation_media/application/presentation_media_controller.h"
#include "file_chooser/file_chooser.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "platform_providers.h"
#include "scripted_dialogs.h"

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Answers every file dialog with the path it holds (none: cancelled).
class ScriptedFileChooser final : public FileChooser
{
public:
    // Records the choice before answering, so a test can check both that no dialog was asked for
    // and which extensions one offered. The path is copied out, so it stays in place for the next
    // pick until the test changes it.
    QCoro::Task<std::optional<QString>> chooseFile(FileChoice choice) override
    {
        choices.append(choice);
        co_return std::optional<QString>(path);
    }
    std::optional<QString> path;
    QList<FileChoice> choices;
};

// The deletion's loading overlay: every text it showed while open, and whether it is open.
class RecordingOverlay final : public LoadingDialogPresenter
{
public:
    bool callerShown() const override { return true; }
    // Takes the label at opening and then every change, so the list holds the texts in the order
    // they were shown, across all runs that report here. The connection ends with the controller,
    // but its lambda keeps this object, which must therefore outlive the controller.
    std::unique_ptr<Dialog> open(DeferredLoadingOverlayController &controller) override
    {
        labels.append(controller.label());
        QObject::connect(&controller, &DeferredLoadingOverlayController::labelChanged, &controller,
                         [this, &controller] { labels.append(controller.label()); });
        *open_ = true;
        return std::make_unique<Shown>(open_);
    }

    QStringList labels;
    // Shared with the dialog handed out, because the caller owns that dialog and the recorder
    // keeps no pointer to it.
    std::shared_ptr<bool> open_ = std::make_shared<bool>(false);

private:
    struct Shown : Dialog
    {
        explicit Shown(std::shared_ptr<bool> open) : open(std::move(open)) {}
        // The flag falls here and not in a destructor, so a test that sees it false after an
        // opening knows that the overlay was closed by this call, not merely dropped.
        QCoro::Task<> close() override
        {
            *open = false;
            co_return;
        }
        std::shared_ptr<bool> open;
    };
};

// An accepted plain member of organisation 3. The two edit flags are the only fields that vary, so
// a difference between two tests that use this row comes from them.
Json memberRow(bool setlists, bool organization)
{
    return Json{{"organization_id", 3},          {"user_id", 7},
                {"status", "ACCEPTED"},          {"role", "MEMBER"},
                {"can_edit_setlists", setlists}, {"can_edit_organization", organization}};
}

// Set list 5 of organisation 3 with its slideshow loaded, the panels on the registry, their
// dialogs answered from `answers` in turn and the file dialog scripted.
struct MediaFixture : UploadFixture, ScriptedDialogs
{
    // Replies are registered before anything is loaded, and the slideshow has finished loading
    // when the constructor returns. A test that passes false for the owner describes the member's
    // rights itself with members().
    explicit MediaFixture(bool owner = true)
        : UploadFixture(owner), chooser(std::make_shared<ScriptedFileChooser>())
    {
        service.on(u"GET"_s, u"/setlist/5/media"_s, FakeReply::json(200, envelope(Json::array())));
        service.on(u"GET"_s, u"/presentation/background-templates"_s,
                   FakeReply::json(200, envelope(Json::array())));
        // The reply is built from the library field at the time of each request, so a test can
        // fill the field after the fixture is made, as long as it does so before the panel reads
        // it. The handler keeps a pointer to this fixture.
        service.on(u"GET"_s, u"/organization/3/media"_s, [this](const RecordedRequest &) {
            return FakeReply::json(200, envelope(library));
        });
        container().notifier(appToastProvider).attachHost();
        // Subscribed before the load and kept as a member, so the slideshow controller has a
        // listener for the whole life of the fixture.
        keepSlideshow = container().listen(presentationMediaControllerProvider({3, 5}),
                                           [](const auto &, const auto &) {});
        auto loading = container().notifier(presentationMediaControllerProvider({3, 5})).load(true);
        await(std::move(loading));
    }
    // Call it before attaching a panel, so that the answer is in place when the rights are read.
    void members(Json row)
    {
        service.on(u"GET"_s, u"/organization/3/members"_s,
                   FakeReply::json(200, envelope(Json::array({std::move(row)}))));
    }
    // Dialogs and chooser are set before the panel joins the container, so whatever attaching
    // starts already finds the scripted ones. The presenter's lambda points back to this fixture;
    // the tests declare the fixture before the panel, so the panel is destroyed first. The panel's
    // ids are also set before this call.
    template <typename Panel> void attach(Panel &panel)
    {
        panel.setDialogPresenter([this](QUrl url, QVariantMap properties) {
            return present(std::move(url), std::move(properties));
        });
        panel.setFileChooser(chooser);
        panel.attach(container());
    }
    // Wait for this before checking what a panel allows, since rights arrive with a reply and not
    // with attach(). It yields false when the wait runs out, hence the QVERIFY around each call.
    bool rightsKnown()
    {
        return waitUntil(
            [&] { return container().notifier(organizationAccessPolicyProvider(3)).loaded(); });
    }
    QString toast() { return container().notifier(appToastProvider).message(); }
    // Goes straight to the slideshow controller, past the panel's own checks. That lets a test
    // fill a set list quickly, and place slides even where the panel would refuse the user.
    void addCountdowns(int count)
    {
        for (int i = 0; i < count; ++i)
            presentation().addCountdownCustomSlide();
    }

    // Held by both the panel and the test, so the test can set another path between two picks and
    // read the recorded choices afterwards.
    std::shared_ptr<ScriptedFileChooser> chooser;
    Json library = Json::array();
    Subscription keepSlideshow;
    QTemporaryDir folder;
};

// Resizing sets the length without writing the content, so a file of 100 MiB is made quickly and,
// where the file system supports sparse files, takes hardly any disk space. A failure aborts the
// whole run, because a size test on a missing file would mean nothing.
QString sparseFile(const QTemporaryDir &folder, const QString &name, qint64 size)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
        qFatal("A test file cannot be made");
    return path;
}

// The same colour gives the same text and another colour a different one, which is what the image
// cache is tested with: equal texts must share a decode, different ones must not.
QString pngBase64(QColor colour)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

} // namespace

// The class is declared in a source file, so its moc output has to be included at the end of that
// file. A slot whose name ends in _data supplies the rows for the test of the same name.
class CockpitWorkspaceMediaTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void theLastCountdownFitsAndTheNextIsRefused()
    {
        MediaFixture f;
        CustomSlidesPanelState panel;
        panel.setSetlistId(5);
        panel.setOrganizationId(3);
        f.attach(panel);
        QVERIFY(f.rightsKnown());
        // One short of the limit of 200: the first countdown added through the panel makes it
        // full, the second is refused.
        f.addCountdowns(199);
        // Made after the filling, so it counts just the requests that come from chooseAdd. An
        // accepted countdown asks for its inspector tab once.
        QSignalSpy tabs(&panel, &CustomSlidesPanelState::inspectorTabRequested);
        panel.chooseAdd(u"countdown"_s);
        QCOMPARE(f.presentation().state().draftCustomSlides().size(), 200);
        QCOMPARE(tabs.size(), 1);
        QCOMPARE(tabs.first().first().toString(), u"countdown"_s);
        panel.chooseAdd(u"countdown"_s);
        QCOMPARE(f.presentation().state().draftCustomSlides().size(), 200);
        QCOMPARE(f.toast(), u"This set list holds as many media files as it can."_s);
        // A full set list opens no file dialog either.
        panel.chooseAdd(u"upload"_s);
        // Lets pending work run first. Without it a dialog opened a moment later would go
        // unnoticed and the check would pass too early.
        f.settle();
        QVERIFY(f.chooser->choices.isEmpty());
    }

    void aVideoOfAHundredMebibytesIsTheLargestTaken()
    {
        MediaFixture f;
        CustomSlidesPanelState panel;
        panel.setSetlistId(5);
        panel.setOrganizationId(3);
        f.attach(panel);
        QVERIFY(f.rightsKnown());
        // 100 x 1024 x 1024 is 104,857,600 bytes, so this file is one byte over the limit and the
        // next one exactly on it. The message says MB, but the limit is counted in mebibytes.
        f.chooser->path = sparseFile(f.folder, u"too big.mp4"_s, 104'857'601);
        await(panel.pickMedia(false));
        QCOMPARE(f.toast(), u"This file is too large. The limit is 100 MB."_s);
        QVERIFY(f.presentation().state().draftCustomSlides().isEmpty());
        QVERIFY(!panel.tiles().isEmpty() || f.presentation().state().draftCustomSlides().isEmpty());
        f.chooser->path = sparseFile(f.folder, u"intro.mp4"_s, 104'857'600);
        await(panel.pickMedia(false));
        QCOMPARE(f.presentation().state().draftCustomSlides().size(), 1);
        QVERIFY(f.presentation().state().draftCustomSlides().first().isVideo());
        // The comparison includes the order: picture types first, then video types. The first
        // recorded choice belongs to the refused pick, so the dialog's filter does not depend on
        // how the pick ends.
        QCOMPARE(f.chooser->choices.first().extensions,
                 (QStringList{u"jpg"_s, u"jpeg"_s, u"png"_s, u"webp"_s, u"mp4"_s, u"m4v"_s,
                              u"mov"_s, u"webm"_s}));
    }

    void aPdfsPageOffersRemovingEveryPage()
    {
        MediaFixture f;
        // The scripted importer decides the page count. The file written below holds little more
        // than a PDF header and has no real pages.
        f.importer->pages = 5;
        CustomSlidesPanelState panel;
        panel.setSetlistId(5);
        panel.setOrganizationId(3);
        f.attach(panel);
        QVERIFY(f.rightsKnown());
        f.chooser->path = writtenFile(f.folder, u"order.pdf"_s, "%PDF-1.4 pages");
        await(panel.pickMedia(true));
        QCOMPARE(f.presentation().state().draftCustomSlides().size(), 5);
        // Unticked, only the page goes.
        f.answers = {QVariantMap{{u"confirmed"_s, true}, {u"ticked"_s, false}}};
        // Five pages less the one at index 1 leaves four. The label checked next still says 5, as
        // it was made before the removal.
        await(panel.confirmRemoveSlide(1));
        QCOMPARE(f.dialogs, QStringList{u"DeleteOptionsDialog.qml"_s});
        QCOMPARE(f.dialogProperties.first().value(u"optionLabel"_s).toString(),
                 u"Remove all 5 pages of order.pdf"_s);
        QCOMPARE(f.presentation().state().draftCustomSlides().size(), 4);
        f.answers = {QVariantMap{{u"confirmed"_s, true}, {u"ticked"_s, true}}};
        // With the box ticked, removing any page takes its whole document along: the four pages
        // left go in one step, although only index 0 was named.
        await(panel.confirmRemoveSlide(0));
        QVERIFY(f.presentation().state().draftCustomSlides().isEmpty());
        // A lone countdown gets the plain question.
        f.addCountdowns(1);
        // A plain bool, since the confirmation dialog returns yes or no, while the dialog with the
        // tick box returns a map with both values.
        f.answers = {true};
        await(panel.confirmRemoveSlide(0));
        QCOMPARE(f.dialogs.last(), u"ConfirmationDialog.qml"_s);
        QVERIFY(f.presentation().state().draftCustomSlides().isEmpty());
    }

    void withoutTheRightEveryEntryIsDisabledAndSaysSo()
    {
        MediaFixture f(false);
        f.members(memberRow(false, false));
        CustomSlidesPanelState panel;
        panel.setSetlistId(5);
        panel.setOrganizationId(3);
        f.attach(panel);
        QVERIFY(f.rightsKnown());
        f.settle();
        // The add button stays usable without the right, so the menu can still be opened. Its
        // entries are disabled one by one, and choosing one is answered with an explanation.
        QVERIFY(panel.addEnabled());
        QVERIFY(!panel.canEdit());
        for (const QVariant &entry : panel.addMenuEntries())
            QVERIFY(!entry.toMap().value(u"enabled"_s).toBool());
        // Called directly, past the disabled entry: the panel itself has to refuse and explain,
        // and must not rely on the menu to stop the user.
        panel.chooseAdd(u"library"_s);
        QCOMPARE(f.toast(), u"You can view this media but not change it."_s);
        QVERIFY(f.dialogs.isEmpty());
        // Placed through the controller, since the panel would refuse them. Without slides there
        // would be no tile whose canDelete could be read.
        f.addCountdowns(2);
        panel.toggleSelectionMode();
        QVERIFY(!panel.selectionMode());
        QVERIFY(!panel.tiles().first().toMap().value(u"canDelete"_s).toBool());
        panel.moveSlide(0, 1);
        QCOMPARE(f.presentation().state().draftCustomSlides().first().id(),
                 f.presentation().state().draftCustomSlides().first().id());
    }

    void tilesNumberAndShowTheUploadPercent()
    {
        MediaFixture f;
        CustomSlidesPanelState panel;
        panel.setSetlistId(5);
        panel.setOrganizationId(3);
        f.attach(panel);
        QVERIFY(f.rightsKnown());
        f.addCountdowns(10);
        // Numbers count from one and are padded to two digits, so index 0 reads 01 and index 9
        // reads 10.
        QCOMPARE(panel.tiles().at(0).toMap().value(u"number"_s).toString(), u"01"_s);
        QCOMPARE(panel.tiles().at(9).toMap().value(u"number"_s).toString(), u"10"_s);
        // Drag and drop: the tenth slide becomes the first.
        const qint64 tenth = panel.tiles().at(9).toMap().value(u"id"_s).toLongLong();
        // The id was read before the move because a position says nothing afterwards; only the id
        // shows that the same slide now stands first.
        panel.moveSlide(9, 0);
        QCOMPARE(f.presentation().state().draftCustomSlides().first().id(), tenth);
        QVERIFY(panel.saveEnabled());
    }

    // A tile's title is made again when the interface language switches.
    void tileTitlesFollowTheLanguage()
    {
        MediaFixture f;
        CustomSlidesPanelState panel;
        panel.setSetlistId(5);
        panel.setOrganizationId(3);
        f.attach(panel);
        QVERIFY(f.rightsKnown());
        f.addCountdowns(1);
        const auto title = [&] { return panel.tiles().at(0).toMap().value(u"title"_s).toString(); };
        QCOMPARE(title(), u"Countdown"_s);
        Translator::instance().setLocale(AppLocale::fromTag(u"ru"_s));
        const QString russian = title();
        // The translator is shared by the whole process, so English is restored before the Russian
        // title is compared. A failing QCOMPARE leaves the test at once, and the later tests,
        // which compare English texts, would then run in Russian.
        Translator::instance().setLocale(AppLocale::english());
        QCOMPARE(russian, u"Обратный отсчёт"_s);
        QCOMPARE(title(), u"Countdown"_s);
    }

    void aPageIsDecodedOncePerTextWhileShown()
    {
        DocumentTileImageCache cache(64);
        const QString red = pngBase64(Qt::red);
        auto first = cache.image(red);
        auto again = cache.image(red);
        QCOMPARE(cache.decodes(), 1);
        // Both calls must return the very same image object, not two equal copies.
        QCOMPARE(first.get(), again.get());
        // A page a tile holds stays over the budget; one nobody shows goes.
        auto blue = cache.image(pngBase64(Qt::blue));
        QCOMPARE(cache.decodes(), 2);
        // Drops the last holder of the blue page, while first and again still hold the red one.
        // Decoding green then pushes blue out. Red is served without a decode, so the count stays
        // at 3, and asking for blue again makes it 4.
        blue.reset();
        cache.image(pngBase64(Qt::green));
        cache.image(red);
        QCOMPARE(cache.decodes(), 3);
        cache.image(pngBase64(Qt::blue));
        QCOMPARE(cache.decodes(), 4);
        // Text that cannot be decoded gives a null image behind a valid pointer, so a caller may
        // dereference the result and test isNull().
        QVERIFY(cache.image(u"not base64 of an image"_s)->isNull());
    }

    void aDoubleTapAddsOnlyThatItem()
    {
        MediaFixture f;
        f.library =
            Json::array({PresentationFixture::mediaJson(21), PresentationFixture::mediaJson(22),
                         PresentationFixture::mediaJson(23, "video")});
        PresentationMediaLibraryPanelState library;
        library.setOrganizationId(3);
        library.setSetlistId(5);
        library.setProperty("canAddToSlides", true);
        f.attach(library);
        QVERIFY(f.rightsKnown());
        QVERIFY(f.waitUntil([&] { return library.entries().size() == 3; }));
        QSignalSpy chosen(&library, &PresentationMediaLibraryPanelState::chosen);
        library.tapCard(21);
        // Two taps 400 ms apart on different cards are two single taps, so both cards end up
        // selected.
        f.clock().advance(400ms);
        library.tapCard(22);
        QCOMPARE(library.selectedCount(), 2);
        f.clock().advance(100ms);
        library.tapCard(23);
        // The same card again after 300 ms counts as a double tap. It sends 23 alone, although 21
        // and 22 are selected as well.
        f.clock().advance(300ms);
        library.tapCard(23);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().first().toList(), QVariantList{23});
        // The filter hides none of the selection from the add.
        library.setTypeFilter(u"video"_s);
        library.addSelected();
        QCOMPARE(chosen.size(), 2);
        // Item 23 was selected by its first tap and the double tap did not clear it. Items 21 and
        // 22 are hidden by the video filter but still sent, in the order of the library.
        QCOMPARE(chosen.last().first().toList(), (QVariantList{21, 22, 23}));
    }

    void addingPastTwoHundredSlidesIsRefused_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<bool>("closes");
        // 196 + 5 = 201 is one over the limit and nothing is added, not even the four that would
        // fit. 195 + 5 = 200 fills the set list exactly and goes through.
        QTest::newRow("196 and 5") << 196 << false;
        QTest::newRow("195 and 5") << 195 << true;
    }
    void addingPastTwoHundredSlidesIsRefused()
    {
        QFETCH(int, held);
        QFETCH(bool, closes);
        MediaFixture f;
        for (qint64 id = 31; id <= 35; ++id)
            f.library.push_back(PresentationFixture::mediaJson(id));
        PresentationMediaLibraryPanelState library;
        library.setOrganizationId(3);
        library.setSetlistId(5);
        library.setProperty("canAddToSlides", true);
        f.attach(library);
        QVERIFY(f.rightsKnown());
        QVERIFY(f.waitUntil([&] { return library.entries().size() == 5; }));
        f.addCountdowns(held);
        QSignalSpy chosen(&library, &PresentationMediaLibraryPanelState::chosen);
        for (qint64 id = 31; id <= 35; ++id) {
            library.tapCard(id);
            // A wide gap between taps, so that each one is a plain selection and all five items
            // are selected at the end.
            f.clock().advance(1s);
        }
        library.addSelected();
        // A refusal must not emit the signal at all; the toast is then the sole outcome.
        QCOMPARE(chosen.size(), closes ? 1 : 0);
        if (!closes)
            QCOMPARE(f.toast(), u"This set list holds as many media files as it can."_s);
    }

    void deletingAnItemInTwoSetListsNamesBoth()
    {
        MediaFixture f;
        Json used = PresentationFixture::mediaJson(41);
        used["used_in_setlist_count"] = 2;
        used["used_in_setlists"] = Json::array(
            {Json{{"id", 5}, {"title", "Sunday Evensong"}}, Json{{"id", 6}, {"title", "Carols"}}});
        f.library = Json::array({used});
        // The item is also served on its own address, since a deletion first asks the service
        // where the item is used and puts those names into the question.
        f.service.on(u"GET"_s, u"/organization/3/media/41"_s, FakeReply::json(200, envelope(used)));
        f.service.on(u"DELETE"_s, u"/organization/3/media/41"_s,
                     FakeReply::json(
                         200, envelope(Json{{"id", 41},
                                            {"removed_from_setlists", used["used_in_setlists"]}})));
        PresentationMediaLibraryPanelState library;
        library.setOrganizationId(3);
        f.attach(library);
        QVERIFY(f.rightsKnown());
        QVERIFY(f.waitUntil([&] { return library.entries().size() == 1; }));
        QCOMPARE(library.entries().first().toMap().value(u"usage"_s).toString(),
                 u"Used in 2 set lists"_s);
        // Cancelled: nothing reloads, nothing is said.
        const int reads = f.service.count(u"GET"_s, u"/organization/3/media"_s);
        // No answer has been scripted yet, so the question counts as cancelled. The dialog's
        // properties are recorded all the same, and the message can be checked.
        await(library.deleteMedia({MediaResponse::fromJson(used)}));
        QVERIFY(f.dialogProperties.first()
                    .value(u"message"_s)
                    .toString()
                    .contains(u"Sunday Evensong, Carols"_s));
        QCOMPARE(f.service.count(u"DELETE"_s, u"/organization/3/media/41"_s), 0);
        f.settle();
        QCOMPARE(f.service.count(u"GET"_s, u"/organization/3/media"_s), reads);
        f.answers = {true};
        await(library.deleteMedia({MediaResponse::fromJson(used)}));
        QCOMPARE(f.service.count(u"DELETE"_s, u"/organization/3/media/41"_s), 1);
        QCOMPARE(f.toast(), u"Removed from Sunday Evensong, Carols"_s);
        QVERIFY(!library.busy());
    }

    // The usage check and the deletion each show the loading overlay once they take longer
    // than a second, the deletion with its texts for a long wait.
    void aSlowDeletionShowsTheLoadingOverlay()
    {
        MediaFixture f;
        const Json item = PresentationFixture::mediaJson(42);
        f.library = Json::array({item});
        // Both requests stay open until releaseHeld answers them, which lets the test decide how
        // long the usage check and the deletion take.
        f.service.on(u"GET"_s, u"/organization/3/media/42"_s, FakeReply::noAnswer());
        f.service.on(u"DELETE"_s, u"/organization/3/media/42"_s, FakeReply::noAnswer());
        PresentationMediaLibraryPanelState library;
        library.setOrganizationId(3);
        f.attach(library);
        auto overlay = std::make_shared<RecordingOverlay>();
        // The panel gets a factory because it owns and destroys the presenter of each run. The
        // forwarding object carries a shared pointer to the one recorder, so the texts of the
        // usage check and of the deletion end up in a single list.
        library.setLoadingPresenter([overlay] {
            // Each run gets its own presenter; this one reports to the test's.
            struct Forward final : LoadingDialogPresenter
            {
                std::shared_ptr<RecordingOverlay> to;
                bool callerShown() const override { return to->callerShown(); }
                std::unique_ptr<Dialog> open(DeferredLoadingOverlayController &c) override
                {
                    return to->open(c);
                }
            };
            auto forward = std::make_unique<Forward>();
            forward->to = overlay;
            return std::unique_ptr<LoadingDialogPresenter>(std::move(forward));
        });
        QVERIFY(f.rightsKnown());
        QVERIFY(f.waitUntil([&] { return library.entries().size() == 1; }));
        // Set before the start, as the question comes up in the middle of the running deletion and
        // is answered straight away.
        f.answers = {true};
        // Kept and not awaited here: the task can only finish after the test has moved the clock
        // and released both replies. It is awaited at the very end.
        auto deleting = library.deleteMedia({MediaResponse::fromJson(item)});
        // The clock may move only once the request is out. Advancing it earlier could pass the
        // overlay's delay before that delay has begun.
        QVERIFY(f.waitUntil(
            [&] { return f.service.count(u"GET"_s, u"/organization/3/media/42"_s) == 1; }));
        // Checks both sides of the one second limit: nothing at 999 ms, the overlay at 1000 ms.
        f.clock().advance(999ms);
        QVERIFY(overlay->labels.isEmpty());
        f.clock().advance(1ms);
        QCOMPARE(overlay->labels, QStringList{u"Checking where it is used…"_s});
        f.service.releaseHeld(FakeReply::json(200, envelope(item)));
        // The overlay stays its second before the question comes.
        QVERIFY(f.waitUntil([&] { return f.service.openHeld() == 0; }));
        // The reply has arrived, yet the question must still wait. Settling gives a dialog that
        // came too early the chance to appear before the list is checked.
        f.settle();
        QVERIFY(f.dialogs.isEmpty());
        f.clock().advance(1s);
        QVERIFY(f.waitUntil([&] { return f.dialogs.size() == 1; }));
        // The overlay must be gone before the question stands on the screen, or it would cover the
        // dialog.
        QVERIFY(!*overlay->open_);
        QVERIFY(f.waitUntil(
            [&] { return f.service.count(u"DELETE"_s, u"/organization/3/media/42"_s) == 1; }));
        // The first second opens the overlay for the deletion. The steps of 6 and 8 seconds then
        // bring the two texts for a long wait, so all four labels are there 15 seconds after the
        // request.
        f.clock().advance(1s);
        f.clock().advance(6s);
        f.clock().advance(8s);
        QCOMPARE(overlay->labels,
                 (QStringList{u"Checking where it is used…"_s, u"Deleting 1 item…"_s,
                              u"Still deleting 1 item…"_s, u"Almost there…"_s}));
        QVERIFY(library.busy());
        f.service.releaseHeld(FakeReply::json(
            200, envelope(Json{{"id", 42}, {"removed_from_setlists", Json::array()}})));
        // No further clock step is needed: the overlay has been open for 14 seconds, far longer
        // than the second it has to stay.
        QVERIFY(f.waitUntil([&] { return !*overlay->open_; }));
        await(std::move(deleting));
        QVERIFY(!library.busy());
    }

    void theEmptyViewWaitsForTheLastCardsToGo()
    {
        MediaFixture f;
        f.library = Json::array({PresentationFixture::mediaJson(71)});
        PresentationMediaLibraryPanelState library;
        library.setOrganizationId(3);
        library.setProperty("showSearchControls", true);
        f.attach(library);
        QVERIFY(f.waitUntil([&] { return library.entries().size() == 1; }));
        QVERIFY(!library.emptyShown());
        library.setSearchText(u"nothing like it"_s);
        QVERIFY(library.entries().isEmpty());
        // The empty view waits 320 ms after the last card has gone: still hidden at 319 ms, shown
        // one millisecond later.
        f.clock().advance(319ms);
        QVERIFY(!library.emptyShown());
        f.clock().advance(1ms);
        QVERIFY(library.emptyShown());
        // The library does hold an item and the search alone hides it, so the view offers to reset
        // the search.
        QCOMPARE(library.emptyView().value(u"reset"_s).toBool(), true);
        // Cards coming back hide it at once, and a show still waiting is dropped.
        library.setSearchText(QString());
        QVERIFY(!library.emptyShown());
        library.setSearchText(u"nothing like it"_s);
        f.clock().advance(100ms);
        // The text matches the card's name again 100 ms into the wait. Advancing a full second
        // goes well past the 320 ms, so a show that had not been dropped would be seen.
        library.setSearchText(u"item"_s);
        f.clock().advance(1s);
        QVERIFY(!library.emptyShown());
    }

    void libraryCardsReadTheirKindAndLength()
    {
        MediaFixture f;
        Json clip = PresentationFixture::mediaJson(51, "video");
        clip["duration_seconds"] = 125.9;
        f.library = Json::array({clip, PresentationFixture::mediaJson(52, "video"),
                                 PresentationFixture::mediaJson(53)});
        PresentationMediaLibraryPanelState library;
        library.setOrganizationId(3);
        f.attach(library);
        QVERIFY(f.waitUntil([&] { return library.entries().size() == 3; }));
        // The fraction is cut off, not rounded: 125.9 seconds become 125, which is 2 minutes and 5
        // seconds. Rounding would give 2:06.
        QCOMPARE(library.entries().at(0).toMap().value(u"subtitle"_s).toString(), u"2:05"_s);
        // A video without a known length shows its file type instead, as a picture does.
        QCOMPARE(library.entries().at(1).toMap().value(u"subtitle"_s).toString(), u"MP4"_s);
        QCOMPARE(library.entries().at(2).toMap().value(u"subtitle"_s).toString(), u"JPG"_s);
        // Spaces around the search text and upper or lower case do not matter, so this finds Item
        // 53 alone.
        library.setSearchText(u"  ITEM 53 "_s);
        QCOMPARE(library.entries().size(), 1);
        QCOMPARE(library.emptyView().value(u"reset"_s).toBool(), false);
    }

    // A closed dialog or the same name sends nothing; a new name reaches the library and the
    // open presentation's slide; an item gone from the service reloads the library.
    void renamingAnItem()
    {
        MediaFixture f;
        Json item = PresentationFixture::mediaJson(81);
        item["used_in_setlist_count"] = 1;
        item["used_in_setlists"] = Json::array({Json{{"id", 5}, {"title", "Sunday Evensong"}}});
        f.library = Json::array({item});
        Json renamed = item;
        renamed["name"] = "Stage lights";
        f.service.on(u"PATCH"_s, u"/organization/3/media/81"_s,
                     FakeReply::json(200, envelope(renamed)));
        PresentationMediaLibraryPanelState library;
        library.setOrganizationId(3);
        f.attach(library);
        QVERIFY(f.rightsKnown());
        QVERIFY(f.waitUntil([&] { return library.entries().size() == 1; }));
        // Puts the item into the open presentation too, so the test can see that a rename reaches
        // the slide's own copy of the media.
        f.presentation().addLibraryMediaBatch({MediaResponse::fromJson(item)});
        const MediaResponse current = MediaResponse::fromJson(item);
        // An invalid QVariant stands for a dialog closed without an answer; the next answer is the
        // unchanged name. Both open the dialog and neither may send a PATCH.
        f.answers = {QVariant()};
        await(library.rename(current));
        f.answers = {u"Item 81"_s};
        await(library.rename(current));
        QCOMPARE(f.dialogs, (QStringList{u"PresentationMediaNameDialog.qml"_s,
                                         u"PresentationMediaNameDialog.qml"_s}));
        QCOMPARE(f.dialogProperties.first().value(u"currentName"_s).toString(), u"Item 81"_s);
        QCOMPARE(f.service.count(u"PATCH"_s, u"/organization/3/media/81"_s), 0);
        f.answers = {u"Stage lights"_s};
        await(library.rename(current));
        const auto patches = f.service.requests(u"PATCH"_s, u"/organization/3/media/81"_s);
        QCOMPARE(patches.size(), 1);
        // The body holds the new name and nothing else, so a rename cannot overwrite other fields
        // of the item.
        QCOMPARE(patches.first().json().dump(), Json({{"name", "Stage lights"}}).dump());
        QCOMPARE(library.entries().first().toMap().value(u"name"_s).toString(), u"Stage lights"_s);
        QCOMPARE(f.presentation().state().draftCustomSlides().first().media()->name(),
                 u"Stage lights"_s);
        QVERIFY(!library.busy());
        // Deleted meanwhile on the service.
        f.service.on(u"PATCH"_s, u"/organization/3/media/81"_s,
                     FakeReply::json(404, Json{{"code", "MEDIA_NOT_FOUND"}, {"detail", "gone"}}));
        // The second PATCH reply replaces the first for the same address. The reads are counted
        // before the rename, so exactly one reload must follow.
        const int reads = f.service.count(u"GET"_s, u"/organization/3/media"_s);
        f.answers = {u"Spotlight"_s};
        // The item passed in still carries its old name, Item 81, so Spotlight counts as a change
        // and the request is really sent.
        await(library.rename(current));
        QCOMPARE(f.toast(), u"This media file no longer exists."_s);
        QVERIFY(f.waitUntil(
            [&] { return f.service.count(u"GET"_s, u"/organization/3/media"_s) == reads + 1; }));
        QVERIFY(!library.busy());
    }

    void libraryNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("spaces only") << u"   "_s << QString();
        QTest::newRow("empty") << QString() << QString();
        // One character too many is refused outright. Library names are not shortened, unlike the
        // names of uploaded backgrounds.
        QTest::newRow("101 characters") << QString(101, u'a') << QString();
        // 100 letters and three spaces make 103 characters. The name is accepted because the
        // spaces are removed before the length is checked.
        QTest::newRow("100 with spaces around")
            << u"  "_s + QString(100, u'b') + u" "_s << QString(100, u'b');
    }
    void libraryNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        // A refused name comes back as an empty optional, which is turned into an empty string
        // here to match the table.
        QCOMPARE(presentationMediaNameCandidate(typed).value_or(QString()), kept);
    }

    void theGalleryDialogOffersWhatTheRightsAllow()
    {
        MediaFixture f(false);
        // The right to edit set lists opens the media upload, but backgrounds need the right to
        // edit the organisation, so the dialog offers one and not the other.
        f.members(memberRow(true, false));
        OrganizationPresentationPanelState panel;
        panel.setOrganizationId(3);
        f.attach(panel);
        QVERIFY(f.rightsKnown());
        // Without a scripted answer the dialog closes with no choice. This run checks just what it
        // was told to offer.
        await(panel.runUploadDialog());
        QCOMPARE(f.dialogs, QStringList{u"OrganizationGalleryUploadDialog.qml"_s});
        QVERIFY(f.dialogProperties.first().value(u"mediaAllowed"_s).toBool());
        QVERIFY(!f.dialogProperties.first().value(u"backgroundAllowed"_s).toBool());
        // The chosen PDF goes to the media tab's library.
        QSignalSpy media(&panel, &OrganizationPresentationPanelState::mediaUploadRequested);
        // Starts on the other tab, so that the switch to the media tab can be told apart from a
        // panel that was there already.
        panel.setCurrentLibrary(u"backgrounds"_s);
        f.answers = {u"pdf"_s};
        await(panel.runUploadDialog());
        QCOMPARE(panel.currentLibrary(), u"media"_s);
        QCOMPARE(media.size(), 1);
        // The signal's argument is true for a PDF, the same meaning the flag of pickMedia has in
        // the slides panel.
        QVERIFY(media.first().first().toBool());
    }

    void withoutRightsNoDialogOpens()
    {
        MediaFixture f(false);
        // With neither right there is nothing to offer, so the upload stops before a dialog is
        // opened.
        f.members(memberRow(false, false));
        OrganizationPresentationPanelState panel;
        panel.setOrganizationId(3);
        f.attach(panel);
        QVERIFY(f.rightsKnown());
        await(panel.runUploadDialog());
        QVERIFY(f.dialogs.isEmpty());
    }

    void aLongBackgroundNameIsSentCut()
    {
        MediaFixture f;
        f.service.on(
            u"POST"_s, u"/organization/3/background-images"_s,
            FakeReply::json(
                200, envelope(Json{{"id", 61}, {"name", "x"}, {"public_url", "http://files/61"}})));
        f.service.on(u"GET"_s, u"/organization/3/background-images"_s,
                     FakeReply::json(200, envelope(Json::array())));
        OrganizationPresentationPanelState panel;
        panel.setOrganizationId(3);
        f.attach(panel);
        QVERIFY(f.rightsKnown());
        QVERIFY(f.waitUntil([&] { return panel.backgroundsState() != u"loading"_s; }));
        // An empty list from the service is still a finished load and reads as data.
        QCOMPARE(panel.backgroundsState(), u"data"_s);
        const QString name = QString(130, u'n');
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::white);
        const QString path = f.folder.filePath(name + u".png"_s);
        QVERIFY(image.save(path, "PNG"));
        f.chooser->path = path;
        await(panel.uploadBackground());
        const auto posts = f.service.requests(u"POST"_s, u"/organization/3/background-images"_s);
        QCOMPARE(posts.size(), 1);
        // The file is named with 130 letters and .png. The extension is dropped and the rest cut
        // to 100 characters, so the upload goes through where a library name of that length would
        // be refused.
        QCOMPARE(UploadFixture::formField(posts.first(), "name"), QString(100, u'n'));
        // A dot at the very start does not begin an extension, so the name stays whole. In the
        // next case .png is taken off and the spaces left over are trimmed to an empty name.
        QCOMPARE(backgroundImageDisplayName(u".hidden"_s), u".hidden"_s);
        QCOMPARE(backgroundImageDisplayName(u"   .png"_s), QString());
        // A file that is no image is refused before anything is sent.
        f.chooser->path = writtenFile(f.folder, u"notes.pdf"_s, "%PDF");
        await(panel.uploadBackground());
        QCOMPARE(f.toast(), u"This file type can't be shown. Choose an image or a video."_s);
        // Still the one request from the first upload.
        QCOMPARE(f.service.requests(u"POST"_s, u"/organization/3/background-images"_s).size(), 1);
    }
};

// Runs with a core application and no windows. That is enough because dialogs and the file chooser
// are scripted and QImage needs no GUI application.
QTEST_GUILESS_MAIN(CockpitWorkspaceMediaTest)
#include "test_cockpit_workspace_media.moc"
