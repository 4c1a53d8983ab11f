/*
 * Drives the songbook editor through its real screen, from opening it to the requests and toasts a
 * save leaves behind. Each test sets the service's answers first, then shows the window, opens the
 * editor by a call on the QML root and works it by typing and clicking. Checks read three places:
 * the editor's state object, the visible labels and the requests the fake service recorded.
 * Dialog, requests and toasts change asynchronously, so a step that depends on one waits for it
 * with QTRY_ before going on. Every test and data row gets its own fixture, so answers and
 * recorded requests never carry over.
 */
#include "songbooks_screen_fixture.h"

#include "features/library/songbooks_notifier.h"
#include "localization/app_language.h"
#include "localization/translator.h"
#include "models/api/songbook_response.h"
#include "test_images.h"

#include <QImage>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

namespace {

// The stored songbook an edit starts from. A null `image` adds no cover_image_url, while colour
// and icon are written as given, even values the editor does not offer.
Json songbookWithCover(qint64 id, const char *color, const char *icon, const char *image)
{
    Json songbook = songbookJson(id, u"Hymns"_s);
    songbook["cover_color"] = color;
    songbook["cover_icon"] = icon;
    if (image)
        songbook["cover_image_url"] = image;
    return songbook;
}

// A small real JPEG, as the cover crop gives one.
QByteArray jpegBytes()
{
    // Built anew on each call from the same size and colour, so an upload can be compared with a
    // second call's bytes.
    return filledImageBytes({50, 70}, QColor(u"#F59E0B"_s), "JPEG");
}

// Parsed like a service answer and wrapped, because the fixture's call() hands QML its arguments
// as QVariants.
QVariant record(const Json &json)
{
    return QVariant::fromValue(SongbookResponse::fromJson(json));
}

} // namespace

// The songbook editor dialog, driven through its screen against the fake service.
class TestSongbookDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setUpScreenTests(); }
    void cleanupTestCase() { uninstallQmlWarningCollector(); }
    // Runs before every test and every data row. Warnings are cleared before the fixture is built,
    // so those raised while building it count too. The empty songbook list is only a starting
    // answer: a test may set its own for the same route.
    void init()
    {
        qmlWarnings().clear();
        f = std::make_unique<SongbooksScreenFixture>();
        f->service.on(u"GET"_s, u"/songbook"_s, FakeReply::json(200, envelope(Json::array())));
    }
    void cleanup()
    {
        // The translator is shared by the whole process, so a language set by one test would
        // otherwise reach the next one's label checks.
        Translator::instance().setLocale(AppLocale::english());
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
        // finish() closes the view and lets held replies come back, which needs the registry that
        // reset() then destroys.
        f->finish();
        f.reset();
    }

    // Blanks are no name; the name is saved trimmed, and the personal library sends no
    // organisation.
    void createPersonalSongbook()
    {
        f->organizations({{1, u"Alpha"_s}});
        f->service.on(u"POST"_s, u"/songbook"_s,
                      FakeReply::json(201, envelope(songbookJson(40, u"Hymns"_s))));
        QVERIFY(f->show());
        // No record means a new songbook; -1 preselects the personal library, as the selector's
        // label confirms.
        f->call("openEditor", QVariant(), QVariant(-1));
        QTRY_VERIFY(state());
        QTRY_COMPARE(label(u"organizationSelectorLabel"_s), u"Personal"_s);
        // type() waits until the state holds the blanks themselves, so canSubmit is judged on the
        // untrimmed name.
        type(u"   "_s);
        QCOMPARE(state()->property("canSubmit").toBool(), false);
        // A button counts as blocked either way: it has no handler, or the dialog has its primary
        // action disabled.
        QCOMPARE(f->visible(u"dialogPrimaryButton"_s)->property("handler").isNull() ||
                     !dialog()->property("isPrimaryEnabled").toBool(),
                 true);
        type(u"  Hymns "_s);
        QTRY_COMPARE(state()->property("canSubmit").toBool(), true);
        f->screenshot(u"songbook_editor_create.png"_s);
        f->click(u"dialogPrimaryButton"_s);
        QTRY_COMPARE(f->root()->property("closedCount").toInt(), 1);
        QCOMPARE(f->root()->property("lastResult").toBool(), true);
        const Json sent = f->service.requests(u"POST"_s, u"/songbook"_s).first().json();
        // value() falls back to the default when the key is missing, so an unsent field fails the
        // comparison with a readable message.
        QCOMPARE(QString::fromStdString(sent.value("name", "")), u"Hymns"_s);
        // Checks for the key itself, since an organization_id sent as null would also be wrong
        // here.
        QVERIFY(!sent.contains("organization_id"));
        // Nothing was picked, so these are the defaults; the colour is the first entry of the
        // palette checked in homesUseTheSongbookPieces().
        QCOMPARE(QString::fromStdString(sent.value("cover_color", "")), u"#0F172A;#334155"_s);
        QCOMPARE(QString::fromStdString(sent.value("cover_icon", "")), u"music_note"_s);
        QTRY_COMPARE(f->toasts, QStringList{u"Songbook created"_s});
    }

    // The cover tile's "Add image" stays inside its 92 px tile in every language
    // ("Afbeelding toevoegen" takes two lines).
    void coverTileHoldsItsLabel_data()
    {
        QTest::addColumn<QString>("tag");
        for (const AppLanguage &language : appLanguages())
            QTest::newRow(qPrintable(language.locale.tag())) << language.locale.tag();
    }
    void coverTileHoldsItsLabel()
    {
        QFETCH(QString, tag);
        // Set before the window is shown; the Tr::t() lookup below then gives the text to search
        // for in the same language.
        Translator::instance().setLocale(AppLocale::fromTag(tag));
        QVERIFY(f->show());
        f->call("openEditor", QVariant(), QVariant(-1));
        QTRY_VERIFY(state());
        QQuickItem *tile = f->visible(u"songbookCoverTile"_s);
        QVERIFY(tile);
        QQuickItem *label = nullptr;
        visitItems(tile, [&](QQuickItem *item) {
            if (item->isVisible() &&
                item->property("text").toString() == Tr::t(u"songbooks.custom"_s))
                label = item;
        });
        QVERIFY(label);
        // The drawn text, centred in its item.
        const qreal drawn = label->property("contentWidth").toReal();
        // The label may be wider than its text, so half the spare width is added to its left edge.
        // With a label 84 px wide at x 4 in a 92 px tile and 60 px of text, left is 4 + 12 = 16
        // and the right end 76, within the limit of 88. Text wider than the label makes the offset
        // negative, so overflow on the left is caught as well.
        const qreal left = label->mapToItem(tile, QPointF((label->width() - drawn) / 2, 0)).x();
        QVERIFY2(left >= 4 && left + drawn <= tile->width() - 4,
                 qPrintable(u"%1: %2 px"_s.arg(label->property("text").toString()).arg(drawn)));
    }

    // The homes draw covers and create songbooks with the pieces the shell hands them.
    void homesUseTheSongbookPieces()
    {
        f->organizations({{1, u"Alpha"_s}});
        QVERIFY(f->show());
        f->call("showHomeCover", QVariantMap{{u"title"_s, u"Hymns"_s},
                                             {u"coverIcon"_s, u"guitar"_s},
                                             {u"coverColor"_s, u"#064E3B;#059669"_s}});
        QTRY_VERIFY(f->visible(u"coverTitle"_s));
        QCOMPARE(f->visible(u"coverTitle"_s)->property("text").toString(), u"Hymns"_s);
        QVERIFY(f->visible(u"coverGradient"_s));
        // One call does two things: it returns the palette the homes get and opens the editor,
        // which the state() check below waits for.
        const QStringList palette = f->call("openHomeCreate", -1).toStringList();
        QCOMPARE(palette.size(), 20);
        QCOMPARE(palette.first(), u"#0F172A;#334155"_s);
        QCOMPARE(palette.last(), u"#64748B;#94A3B8"_s);
        QTRY_VERIFY(state());
        QTRY_COMPARE(label(u"organizationSelectorLabel"_s), u"Personal"_s);
    }

    // Without organisations where the user may edit songbooks the dialog decides by itself.
    void withoutEditableOrganizationsTheTargetTurnsPersonal()
    {
        // The empty list still has to arrive before the dialog can decide, hence the QTRY_ on
        // organizationChosen.
        f->organizations({});
        QVERIFY(f->show());
        f->call("openEditor");
        QTRY_VERIFY(state());
        type(u"Hymns"_s);
        QTRY_COMPARE(state()->property("organizationChosen").toBool(), true);
        QCOMPARE(state()->property("organizationIsPersonal").toBool(), true);
        QCOMPARE(label(u"organizationSelectorLabel"_s), u"Personal"_s);
        QCOMPARE(state()->property("canSubmit").toBool(), true);
    }

    // With organisations the user chooses; a preselected organisation the user may not add
    // songbooks to is no decision.
    void undecidedUntilTheUserPicks_data()
    {
        QTest::addColumn<QVariant>("initial");
        QTest::newRow("no preselection") << QVariant();
        // The service lists only 1 and 2, so 9 is not among the organisations the user can pick.
        QTest::newRow("organisation not editable") << QVariant(9);
    }
    void undecidedUntilTheUserPicks()
    {
        QFETCH(QVariant, initial);
        f->organizations({{1, u"Alpha"_s}, {2, u"Beta"_s}});
        f->service.on(u"POST"_s, u"/songbook"_s,
                      FakeReply::json(201, envelope(songbookJson(40, u"Hymns"_s, 2))));
        QVERIFY(f->show());
        f->call("openEditor", QVariant(), initial);
        QTRY_VERIFY(state());
        type(u"Hymns"_s);
        // Both organisations must have loaded first; before that, an undecided target would prove
        // nothing about the choice.
        QTRY_COMPARE(state()->property("organizations").toList().size(), 2);
        // A choice that is not made gives no signal to wait for, so some time has to pass before
        // the checks below mean anything.
        f->proveNothingHappensFor(100);
        QCOMPARE(state()->property("organizationChosen").toBool(), false);
        QCOMPARE(label(u"organizationSelectorLabel"_s), u"Select"_s);
        QCOMPARE(state()->property("canSubmit").toBool(), false);
        // The waiting create button says what it waits for.
        QCOMPARE(label(u"songbookSubmitHint"_s), u"Choose where the songbook goes first."_s);
        // Taken while the hint still shows and compared once it is gone, in scene coordinates so
        // that a moved dialog is noticed too.
        const QPointF createAt = f->visible(u"dialogPrimaryButton"_s)->mapToScene(QPointF(0, 0));
        f->click(u"appOrganizationSelector"_s);
        // One option more than there are organisations; the one at index 2 is Beta, as the label
        // then confirms.
        QTRY_VERIFY(options().size() == 3);
        f->screenshot(u"songbook_editor_target_picker.png"_s);
        f->click(options().at(2));
        QTRY_COMPARE(label(u"organizationSelectorLabel"_s), u"Beta"_s);
        QVERIFY(state()->property("canSubmit").toBool());
        QVERIFY(!f->visible(u"songbookSubmitHint"_s));
        // The hint's room stays: the dialog keeps its size and the button its place.
        QVERIFY(f->settled());
        QCOMPARE(f->visible(u"dialogPrimaryButton"_s)->mapToScene(QPointF(0, 0)), createAt);
        f->click(u"dialogPrimaryButton"_s);
        QTRY_COMPARE(f->service.count(u"POST"_s, u"/songbook"_s), 1);
        // A missing organization_id reads as 0 and so cannot pass for 2.
        QCOMPARE(f->service.requests(u"POST"_s, u"/songbook"_s)
                     .first()
                     .json()
                     .value("organization_id", 0),
                 2);
    }

    // A colour outside the offered ones is named as such and saved as it is; so is an icon
    // outside the table, drawn as the music note.
    void editKeepsUnknownColourAndIcon()
    {
        const Json stored = songbookWithCover(1, "#123456;#654321", "banjo", nullptr);
        f->service.on(u"PUT"_s, u"/songbook/1"_s, FakeReply::json(200, envelope(stored)));
        QVERIFY(f->show());
        f->call("openEditor", record(stored));
        QTRY_VERIFY(state());
        QCOMPARE(rowLabel(u"songbookColorRow"_s), u"Custom color"_s);
        // The icon the picker marks is kept apart from the stored one: the picker shows music_note
        // while the save below still sends banjo.
        QCOMPARE(state()->property("iconPickerSelection").toString(), u"music_note"_s);
        f->click(u"dialogPrimaryButton"_s);
        QTRY_COMPARE(f->service.count(u"PUT"_s, u"/songbook/1"_s), 1);
        const Json sent = f->service.requests(u"PUT"_s, u"/songbook/1"_s).first().json();
        QCOMPARE(QString::fromStdString(sent.value("cover_color", "")), u"#123456;#654321"_s);
        QCOMPARE(QString::fromStdString(sent.value("cover_icon", "")), u"banjo"_s);
        QTRY_COMPARE(f->toasts, QStringList{u"Songbook saved"_s});
    }

    // Picks a colour and an icon over stored ones and follows both into the saved request. Each
    // pick is awaited in the row or the state before the next click, so the second picker opens on
    // a finished first choice.
    void pickers()
    {
        const Json stored = songbookWithCover(1, "#0F172A;#334155", "guitar", nullptr);
        f->service.on(u"PUT"_s, u"/songbook/1"_s, FakeReply::json(200, envelope(stored)));
        QVERIFY(f->show());
        f->call("openEditor", record(stored));
        QTRY_VERIFY(state());
        f->click(u"songbookColorRow"_s);
        QTRY_VERIFY(f->visible(u"colorSwatch"_s));
        f->screenshot(u"songbook_editor_color_picker.png"_s);
        QList<QQuickItem *> swatches;
        visitItems(f->scene(), [&](QQuickItem *item) {
            if (item->objectName() == u"colorSwatch"_s && item->isVisible())
                swatches.append(item);
        });
        QCOMPARE(swatches.size(), 20);
        // Index 15 in visiting order is the swatch named Gold, whose pair #F59E0B;#FBBF24 must be
        // what the PUT carries.
        f->click(swatches.at(15));
        QTRY_COMPARE(rowLabel(u"songbookColorRow"_s), u"Gold"_s);
        f->click(u"songbookIconRow"_s);
        QTRY_VERIFY(f->visible(u"iconOption_church"_s));
        f->screenshot(u"songbook_editor_icon_picker.png"_s);
        f->click(u"iconOption_church"_s);
        QTRY_COMPARE(state()->property("selectedIcon").toString(), u"church"_s);
        f->click(u"dialogPrimaryButton"_s);
        QTRY_COMPARE(f->service.count(u"PUT"_s, u"/songbook/1"_s), 1);
        const Json sent = f->service.requests(u"PUT"_s, u"/songbook/1"_s).first().json();
        QCOMPARE(QString::fromStdString(sent.value("cover_color", "")), u"#F59E0B;#FBBF24"_s);
        QCOMPARE(QString::fromStdString(sent.value("cover_icon", "")), u"church"_s);
    }

    // What a save does with the cover image after the songbook itself is saved.
    void coverImageSteps_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("requests");
        QTest::newRow("remove, then save")
            << QStringList{u"remove"_s}
            << QStringList{u"PUT /songbook/1"_s, u"DELETE /songbook/1/cover"_s};
        // Removing takes back only the new pick and leaves the stored image alone, so no cover
        // request follows the PUT.
        QTest::newRow("pick, then remove")
            << QStringList{u"pick"_s, u"remove"_s} << QStringList{u"PUT /songbook/1"_s};
        // The upload alone replaces the stored image; the earlier removal sends no DELETE of its
        // own.
        QTest::newRow("remove, then pick")
            << QStringList{u"remove"_s, u"pick"_s}
            << QStringList{u"PUT /songbook/1"_s, u"POST /songbook/1/cover"_s};
    }
    void coverImageSteps()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, requests);
        const Json stored =
            songbookWithCover(1, "#0F172A;#334155", "book", "https://img.example/c.jpg");
        // All three routes answer in each row, so the rows differ only in the steps taken and the
        // requests these lead to.
        f->service.on(u"PUT"_s, u"/songbook/1"_s, FakeReply::json(200, envelope(stored)));
        f->service.on(u"DELETE"_s, u"/songbook/1/cover"_s, FakeReply::json(200, envelope(stored)));
        f->service.on(u"POST"_s, u"/songbook/1/cover"_s, FakeReply::json(200, envelope(stored)));
        QVERIFY(f->show());
        f->call("openEditor", record(stored));
        QTRY_VERIFY(state());
        QVERIFY(state()->property("canRemoveCover").toBool());
        // Only the first row has a single step, so the picture is taken once and not overwritten
        // by later rows.
        if (steps.size() == 1)
            f->screenshot(u"songbook_editor_edit_with_image.png"_s);
        for (const QString &step : steps) {
            // Hands the bytes straight to the editor state, so no file dialog or crop takes part.
            if (step == u"pick"_s)
                QMetaObject::invokeMethod(state(), "setPickedCover", Q_ARG(QByteArray, jpegBytes()),
                                          Q_ARG(QString, u"songbook_cover_1.jpg"_s));
            else
                f->click(u"removeCoverButton"_s);
        }
        // Picked and removed: the stored image shows again, with its remove button.
        if (steps == QStringList{u"pick"_s, u"remove"_s})
            QVERIFY(f->visible(u"removeCoverButton"_s));
        f->click(u"dialogPrimaryButton"_s);
        QTRY_COMPARE(f->root()->property("closedCount").toInt(), 1);
        // The dialog can close before the cover request goes out. The wait lets a late one arrive,
        // and an unwanted one show itself.
        f->proveNothingHappensFor(300);
        QStringList sent;
        // Keeps requests on the songbook itself and its cover, in the order received. Reads of the
        // list at /songbook do not match the prefix and stay out.
        for (const RecordedRequest &request : f->service.requests()) {
            if (request.path.startsWith(u"/songbook/1"_s))
                sent.append(request.method + u' ' + request.path);
        }
        QCOMPARE(sent, requests);
    }

    // The songbook is created and the dialog closes before the image goes up; a failed upload
    // leaves the songbook without a cover and says so.
    void failedUploadAfterCreate()
    {
        f->organizations({});
        f->service.on(u"POST"_s, u"/songbook"_s,
                      FakeReply::json(201, envelope(songbookJson(40, u"Hymns"_s))));
        // The status is a success but the body is no songbook, so the upload fails only when its
        // answer is read.
        f->service.on(u"POST"_s, u"/songbook/40/cover"_s,
                      FakeReply::json(200, Json{{"content", "not a songbook"}}));
        // The list read again after the create holds the new songbook, whenever it comes.
        f->service.on(u"GET"_s, u"/songbook"_s, [this](const RecordedRequest &) {
            // Worked out for each request: empty until a POST has been counted, then holding
            // songbook 40. This replaces the fixed empty list from init().
            Json list = Json::array();
            if (f->service.count(u"POST"_s, u"/songbook"_s) > 0)
                list.push_back(songbookJson(40, u"Hymns"_s));
            return FakeReply::json(200, envelope(list));
        });
        QVERIFY(f->show());
        f->call("openEditor", QVariant(), QVariant(-1));
        QTRY_VERIFY(state());
        type(u"Hymns"_s);
        QMetaObject::invokeMethod(state(), "setPickedCover", Q_ARG(QByteArray, jpegBytes()),
                                  Q_ARG(QString, u"songbook_cover_1.jpg"_s));
        QTRY_VERIFY(f->visible(u"pickedCoverImage"_s));
        f->click(u"dialogPrimaryButton"_s);
        QTRY_COMPARE(f->root()->property("closedCount").toInt(), 1);
        QTRY_COMPARE(f->service.count(u"POST"_s, u"/songbook/40/cover"_s), 1);
        // Looks for the image anywhere in the body, so whatever frames it in the upload does not
        // matter.
        QVERIFY(f->service.requests(u"POST"_s, u"/songbook/40/cover"_s)
                    .first()
                    .body.contains(jpegBytes()));
        QTRY_COMPARE(f->toasts, (QStringList{u"Songbook created"_s,
                                             u"The cover image could not be saved."_s}));
        // The list is read again after the create; its answer may come after the toasts.
        const auto created = [this] {
            // While the list is loading or failed there may be no value; the check is then false
            // and QTRY_VERIFY tries again.
            const auto list = f->container().read(songbooksApiProvider).valueOrNull();
            return list && list->size() == 1 && list->first().id() == 40;
        };
        QTRY_VERIFY(created());
    }

    // A save that fails after the dialog was closed is still reported.
    void failedSaveAfterDismissalIsReported()
    {
        f->organizations({});
        // The delay keeps the save unanswered long enough for the test to close the dialog first.
        f->service.on(
            u"POST"_s, u"/songbook"_s,
            FakeReply::json(500, Json{{"code", "INTERNAL"}}).after(std::chrono::milliseconds(400)));
        QVERIFY(f->show());
        f->call("openEditor", QVariant(), QVariant(-1));
        QTRY_VERIFY(state());
        type(u"Hymns"_s);
        f->click(u"dialogPrimaryButton"_s);
        // Makes sure the save has reached the service before the dialog is closed; otherwise
        // closing could come ahead of it.
        QTRY_COMPARE(f->service.count(u"POST"_s, u"/songbook"_s), 1);
        f->click(u"dialogCloseButton"_s);
        QTRY_COMPARE(f->root()->property("closedCount").toInt(), 1);
        // Closing without a result may leave lastResult unset or null, and both count as
        // dismissed.
        QVERIFY(!f->root()->property("lastResult").isValid() ||
                f->root()->property("lastResult").isNull());
        QTRY_COMPARE(f->toasts.size(), 1);
        // Pins down that the single toast is not the success message, without fixing the wording
        // of the error.
        QVERIFY(f->toasts.first() != u"Songbook created"_s);
    }

private:
    QQuickItem *dialog() { return f->visible(u"createEditSongbookDialog"_s); }
    // Null while no dialog is visible, which is why tests wait with QTRY_VERIFY(state()) after
    // opening one. It is looked up again on each call, so no pointer outlives a closed dialog.
    QObject *state()
    {
        QQuickItem *item = dialog();
        return item ? qvariant_cast<QObject *>(item->property("editorState")) : nullptr;
    }
    // A missing item reads as an empty string, so a QTRY_COMPARE on it keeps waiting instead of
    // following a null pointer.
    QString label(const QString &name)
    {
        QQuickItem *item = f->visible(name);
        return item ? item->property("text").toString() : QString();
    }
    // The rows' labels share one object name, so the row is found first and the label searched for
    // inside it.
    QString rowLabel(const QString &row)
    {
        QQuickItem *item = f->visible(row);
        QQuickItem *text = item ? findItem(item, u"choiceRowLabel"_s) : nullptr;
        return text ? text->property("text").toString() : QString();
    }
    // Replaces the name: the field is emptied, clicked for focus and then filled key by key, as a
    // user would. The final wait makes sure the editor state has taken the text, so callers can
    // check canSubmit next. Use Latin-1 text only, since each character goes through toLatin1().
    void type(const QString &text)
    {
        QQuickItem *field = f->visible(u"songbookNameField"_s);
        QVERIFY(field);
        QObject *input = qvariant_cast<QObject *>(field->property("input"));
        input->setProperty("text", QString());
        QTest::mouseClick(f->view.get(), Qt::LeftButton, {}, centreOf(field));
        for (const QChar c : text)
            QTest::keyClick(f->view.get(), c.toLatin1());
        QTRY_COMPARE(state()->property("name").toString(), text);
    }
    // The target picker's visible options in visiting order; empty while the picker is closed, so
    // callers wait for the expected count before indexing.
    QList<QQuickItem *> options()
    {
        QList<QQuickItem *> found;
        visitItems(f->scene(), [&](QQuickItem *item) {
            if (item->objectName() == u"checklistOption"_s && item->isVisible())
                found.append(item);
        });
        return found;
    }

    // Made in init() and dropped in cleanup(), so the helpers above may be used only while a test
    // runs.
    std::unique_ptr<SongbooksScreenFixture> f;
};

// The Q_OBJECT class is defined in a .cpp, so its moc file has to be included here, after the
// class.
QTEST_MAIN(TestSongbookDialog)
#include "test_songbook_dialog.moc"
