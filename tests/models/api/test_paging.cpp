/*
 * Checks how service responses, pages and tokens are read from JSON, when a paged list asks for
 * more, and which texts the query enums turn into. The helpers reduce a parse to one line of text,
 * with "fails" standing for a RecordFormatError, so good and bad input fit in the same table
 * column. Paging states are built through copyWith, the same call that copyWithKeepsWhatIsNotGiven
 * and copyWithErrors examine.
 */
#include "models/api/paged_list_state.h"
#include "models/api/paginated_response.h"
#include "models/api/song_list_query.h"
#include "models/api/standard_response.h"
#include "models/api/token_pair.h"
#include "record_test_support.h"

#include <QTest>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// Element parser shared by the response tests. It insists on a JSON integer, so an id of "4" makes
// it throw, which is how the rows bring about a failure inside the content.
qint64 readId(const Json &element)
{
    return JsonReader(element, "Item").requiredInt("id");
}

QString readPage(const QByteArray &json)
{
    // A RecordFormatError alone becomes "fails". Any other exception leaves the function, so it
    // cannot pass for an expected rejection.
    try {
        const auto page = PaginatedResponse<qint64>::fromJson(parseJson(json), readId);
        QStringList ids;
        for (const qint64 id : page.content())
            ids.append(QString::number(id));
        // An absent unread count is written as "none" to keep it apart from a real 0. The first
        // row of the table reads "page=2 size=20 total=41 unread=none ids=1,2".
        return u"page=%1 size=%2 total=%3 unread=%4 ids=%5"_s.arg(page.meta().page())
            .arg(page.meta().pageSize())
            .arg(page.meta().totalItems())
            .arg(page.meta().unreadCount() ? QString::number(*page.meta().unreadCount())
                                           : u"none"_s)
            .arg(ids.join(u','));
    } catch (const RecordFormatError &) {
        return u"fails"_s;
    }
}

// Builds a state as it would stand after lastLoadedPage pages. The items are all 1 because only
// their number matters, and a totalItems of nullopt leaves the total unknown, as in a fresh state.
PagedListState<int> stateWith(qsizetype itemCount, qint64 pageSize, qint64 lastLoadedPage,
                              qint64 lastPageItemCount, std::optional<qint64> totalItems)
{
    PagedListState<int>::Changes changes;
    changes.items = QList<int>(itemCount, 1);
    changes.lastLoadedPage = lastLoadedPage;
    changes.lastPageItemCount = lastPageItemCount;
    changes.totalItems = totalItems;
    changes.isInitialLoading = false;
    // The page size goes in through the constructor and the rest through the changes.
    return PagedListState<int>(pageSize).copyWith(changes);
}

} // namespace

class TestPaging : public QObject
{
    Q_OBJECT

private slots:
    void standardResponse_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected");
        QTest::newRow("message and content")
            << QByteArray(R"({"meta": {"message": "OK"}, "content": {"id": 4}})") << u"OK 4"_s;
        QTest::newRow("meta missing") << QByteArray(R"({"content": {"id": 4}})") << u"fails"_s;
        QTest::newRow("meta not an object")
            << QByteArray(R"({"meta": "OK", "content": {"id": 4}})") << u"fails"_s;
        QTest::newRow("message not text")
            << QByteArray(R"({"meta": {"message": 200}, "content": {"id": 4}})") << u"fails"_s;
        // The envelope is fine here and the failure comes from readId, so an error in the caller's
        // parser must reach the caller.
        QTest::newRow("content parser fails")
            << QByteArray(R"({"meta": {"message": "OK"}, "content": {"id": "4"}})") << u"fails"_s;
        // The root must be an object; an empty list is rejected rather than read as an empty
        // response.
        QTest::newRow("not an object") << QByteArray("[]") << u"fails"_s;
    }

    void standardResponse()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        QString actual;
        try {
            const auto response = StandardResponse<qint64>::fromJson(parseJson(json), readId);
            actual = response.meta().message() + u' ' + QString::number(response.content());
        } catch (const RecordFormatError &) {
            actual = u"fails"_s;
        }
        QCOMPARE(actual, expected);
    }

    void standardResponseHandsOverAnyContent()
    {
        // With no "content" key the parser still runs and is given a JSON null, so it is the
        // parser that decides whether missing content is an error.
        const auto missing = StandardResponse<QString>::fromJson(
            parseJson(R"({"meta": {"message": "Deleted"}})"),
            [](const Json &content) { return QString::fromStdString(content.dump()); });
        QCOMPARE(missing.content(), u"null"_s);
        QCOMPARE(missing.meta().message(), u"Deleted"_s);

        // An empty message is accepted, and the content arrives unaltered: 2.0 stays a real number
        // and is not turned into 2.
        const auto list = StandardResponse<QString>::fromJson(
            parseJson(R"({"meta": {"message": ""}, "content": [1, 2.0]})"),
            [](const Json &content) { return QString::fromStdString(content.dump()); });
        QCOMPARE(list.content(), u"[1,2.0]"_s);
    }

    void paginatedResponse_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected");
        // Puts the two parts into one envelope as raw text, so a row can also supply content of
        // the wrong kind, such as null.
        const auto row =
            [](const char *name, const char *meta, const char *content, const QString &expected) {
                QTest::newRow(name)
                    << QByteArray(R"({"meta": )") + meta + R"(, "content": )" + content + "}"
                    << expected;
            };
        // The rows using this hold at most two elements against a page size of 20 and a total of
        // 41. They still read, so the numbers are not checked against the content.
        const char *meta = R"({"page": 2, "page_size": 20, "total_items": 41})";
        row("page", meta, R"([{"id": 1}, {"id": 2}])",
            u"page=2 size=20 total=41 unread=none ids=1,2"_s);
        row("empty page", meta, "[]", u"page=2 size=20 total=41 unread=none ids="_s);
        // The unread count is read leniently, unlike the other numbers: "7" gives 7, 7.8 is cut to
        // 7, and "seven" counts as absent instead of failing the page.
        row("unread as text",
            R"({"page": 1, "page_size": 20, "total_items": 0, "unread_count": "7"})", "[]",
            u"page=1 size=20 total=0 unread=7 ids="_s);
        row("unread as real",
            R"({"page": 1, "page_size": 20, "total_items": 0, "unread_count": 7.8})", "[]",
            u"page=1 size=20 total=0 unread=7 ids="_s);
        row("unread as letters",
            R"({"page": 1, "page_size": 20, "total_items": 0, "unread_count": "seven"})", "[]",
            u"page=1 size=20 total=0 unread=none ids="_s);
        // The required numbers are strict: the text "2" is refused, and so is 20.0 below, although
        // its value is whole.
        row("page as text", R"({"page": "2", "page_size": 20, "total_items": 41})", "[]",
            u"fails"_s);
        row("page size as real", R"({"page": 2, "page_size": 20.0, "total_items": 41})", "[]",
            u"fails"_s);
        row("total missing", R"({"page": 2, "page_size": 20})", "[]", u"fails"_s);
        row("content not a list", meta, R"({"id": 1})", u"fails"_s);
        row("content null", meta, "null", u"fails"_s);
        // One bad element rejects the whole page; the good id 1 is not returned on its own.
        row("one failing element", meta, R"([{"id": 1}, {"id": "2"}])", u"fails"_s);
        // Written out by hand because the row helper always puts in a "meta" key.
        QTest::newRow("meta missing") << QByteArray(R"({"content": []})") << u"fails"_s;
    }

    void paginatedResponse()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        QCOMPARE(readPage(json), expected);
    }

    void freshState()
    {
        const PagedListState<int> state(25);
        QCOMPARE(state.items().size(), 0);
        QCOMPARE(state.pageSize(), 25);
        // Pages count from 1, so 0 means that none has been loaded and the next request is for 0 +
        // 1 = 1.
        QCOMPARE(state.lastLoadedPage(), 0);
        QCOMPARE(state.lastPageItemCount(), 0);
        QCOMPARE(state.totalItems(), std::nullopt);
        QCOMPARE(state.isInitialLoading(), true);
        QCOMPARE(state.isLoadingMore(), false);
        QCOMPARE(state.error(), std::exception_ptr());
        // Has to be true with no items and no total, or the first page would never be asked for.
        QCOMPARE(state.hasMore(), true);
        QCOMPARE(state.nextPageRequest().page(), 1);
        QCOMPARE(state.nextPageRequest().pageSize(), 25);
    }

    void hasMore_data()
    {
        QTest::addColumn<int>("itemCount");
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<int>("lastLoadedPage");
        QTest::addColumn<int>("lastPageItemCount");
        QTest::addColumn<int>("totalItems"); // -1: unknown
        QTest::addColumn<bool>("expected");
        // The total of 0 is given here, yet more is expected: as long as no page has been loaded,
        // the total does not count.
        QTest::newRow("fresh") << 0 << 20 << 0 << 0 << 0 << true;
        // Without a total the last page decides: 20 items on a page of 20 suggest another page,
        // while 19 mean the end.
        QTest::newRow("full page, no total") << 20 << 20 << 1 << 20 << -1 << true;
        QTest::newRow("short page, no total") << 19 << 20 << 1 << 19 << -1 << false;
        // When the item count is an exact multiple of the page size, the end shows only as an
        // empty page: 40 items after two full pages, then 0 on the third.
        QTest::newRow("empty page, no total") << 40 << 20 << 3 << 0 << -1 << false;
        // A known total outranks the last page: 40 of 40 is the end although that page was full,
        // and 30 of 40 in the next row is not although it was short.
        QTest::newRow("all loaded, full last page") << 40 << 20 << 2 << 20 << 40 << false;
        QTest::newRow("below total, short last page") << 30 << 20 << 2 << 10 << 40 << true;
        // Holding more than the total, 45 against 40, also means the end, so the comparison must
        // not be for equality.
        QTest::newRow("beyond total") << 45 << 20 << 3 << 5 << 40 << false;
    }

    void hasMore()
    {
        QFETCH(int, itemCount);
        QFETCH(int, pageSize);
        QFETCH(int, lastLoadedPage);
        QFETCH(int, lastPageItemCount);
        QFETCH(int, totalItems);
        QFETCH(bool, expected);
        const PagedListState<int> state =
            stateWith(itemCount, pageSize, lastLoadedPage, lastPageItemCount,
                      totalItems < 0 ? std::nullopt : std::optional<qint64>(totalItems));
        QCOMPARE(state.hasMore(), expected);
        // The next request is worked out even when nothing more is expected: the row with 40 of 40
        // items and two pages still gives page 3. Callers have to ask hasMore() first.
        QCOMPARE(state.nextPageRequest().page(), lastLoadedPage + 1);
        QCOMPARE(state.nextPageRequest().pageSize(), pageSize);
    }

    void copyWithKeepsWhatIsNotGiven()
    {
        const PagedListState<int> loaded = stateWith(20, 20, 1, 20, 60);
        // Only the named field changes; fields left out of the braces count as not given and keep
        // their values.
        const PagedListState<int> loading = loaded.copyWith({.isLoadingMore = true});
        QCOMPARE(loading.isLoadingMore(), true);
        QCOMPARE(loading.items().size(), 20);
        QCOMPARE(loading.totalItems(), 60);
        QCOMPARE(loading.lastLoadedPage(), 1);
        QCOMPARE(loading.isInitialLoading(), false);
        // A total that is not given stays; it cannot be cleared this way.
        QCOMPARE(loading.copyWith({.totalItems = std::nullopt}).totalItems(), 60);
        // copyWith returns a new state and leaves the one it was called on as it was.
        QCOMPARE(loaded.isLoadingMore(), false);
    }

    void copyWithErrors()
    {
        // Two exception_ptr values are equal when they refer to the same exception object, so the
        // checks below show that the very same error is handed on.
        const auto failure = std::make_exception_ptr(std::runtime_error("offline"));
        const auto other = std::make_exception_ptr(std::runtime_error("timeout"));
        const PagedListState<int> failed =
            PagedListState<int>(20).copyWith({.error = failure, .stackTrace = u"load"_s});
        QCOMPARE(failed.error(), failure);
        QCOMPARE(failed.stackTrace(), u"load"_s);

        // A change that says nothing about the error keeps it, so clearing it takes an explicit
        // clearError.
        QCOMPARE(failed.copyWith({.isInitialLoading = false}).error(), failure);
        QCOMPARE(failed.copyWith({.isInitialLoading = false}).stackTrace(), u"load"_s);
        QCOMPARE(failed.copyWith({.error = other}).error(), other);
        // Error and stack trace are carried over separately: giving a new error alone leaves the
        // earlier trace "load" beside it.
        QCOMPARE(failed.copyWith({.error = other}).stackTrace(), u"load"_s);

        // clearError wins over an error and a trace given in the same call, and empties both.
        const PagedListState<int> cleared =
            failed.copyWith({.error = other, .stackTrace = u"again"_s, .clearError = true});
        QCOMPARE(cleared.error(), std::exception_ptr());
        QCOMPARE(cleared.stackTrace(), std::nullopt);
    }

    void pageRequestCopyWith()
    {
        const PageRequest request({.page = 3, .pageSize = 20});
        // The argument is the page size; the page number 3 is kept. Without an argument the size
        // stays at 20.
        QCOMPARE(request.copyWith(50).page(), 3);
        QCOMPARE(request.copyWith(50).pageSize(), 50);
        QCOMPARE(request.copyWith().pageSize(), 20);
    }

    void tokenPair()
    {
        // The keys come in the opposite order to the one expected from toJson(). Since
        // ordered_json keeps insertion order, the dump below shows the order that toJson() writes,
        // not that of the input.
        const Json json = parseJson(R"({"refresh_token": "r1", "access_token": "a1"})");
        const TokenPair pair = TokenPair::fromJson(json);
        QCOMPARE(pair.accessToken(), u"a1"_s);
        QCOMPARE(pair.refreshToken(), u"r1"_s);
        QCOMPARE(QString::fromStdString(pair.toJson().dump()),
                 uR"({"access_token":"a1","refresh_token":"r1"})"_s);
        // Reading back what was written must give the same token.
        QCOMPARE(TokenPair::fromJson(pair.toJson()).refreshToken(), u"r1"_s);

        // The failure names the key only, never a token value.
        QCOMPARE(formatErrorOf(
                     [] { TokenPair::fromJson(parseJson(R"({"access_token": "secret-a"})")); }),
                 u"TokenPair: key \"refresh_token\" is required"_s);
        // A value of the wrong type gets a message of its own, separate from the one for a missing
        // key. formatErrorOf returns an empty text when nothing is thrown, so an accepted record
        // fails the comparison too.
        QCOMPARE(formatErrorOf([] {
                     TokenPair::fromJson(
                         parseJson(R"({"access_token": 1, "refresh_token": "secret-r"})"));
                 }),
                 u"TokenPair: key \"access_token\" must be a text"_s);
    }

    void queryTexts()
    {
        // Pins the exact spelling of each value's wire form. Enumerators of several words change
        // from camel case to underscores, as allAccessible does to all_accessible, so renaming one
        // in C++ must not alter its text here.
        QCOMPARE(wireForm(ApiSongScope::personal), u"personal"_s);
        QCOMPARE(wireForm(ApiSongScope::organization), u"organization"_s);
        QCOMPARE(wireForm(ApiSongScope::allAccessible), u"all_accessible"_s);
        QCOMPARE(wireForm(ApiSongSortField::title), u"title"_s);
        QCOMPARE(wireForm(ApiSongSortField::createdAt), u"created_at"_s);
        QCOMPARE(wireForm(ApiSongSortField::lastOpenedAt), u"last_opened_at"_s);
        QCOMPARE(wireForm(ApiSongbookSongSortField::title), u"title"_s);
        QCOMPARE(wireForm(ApiSongbookSongSortField::addedAt), u"added_at"_s);
        QCOMPARE(wireForm(ApiSongbookSongSortField::lastOpenedAt), u"last_opened_at"_s);
        QCOMPARE(wireForm(ApiSongSearchField::title), u"title"_s);
        QCOMPARE(wireForm(ApiSongSearchField::author), u"author"_s);
        QCOMPARE(wireForm(ApiSongSearchField::lyrics), u"lyrics"_s);
        QCOMPARE(wireForm(ApiSortOrder::asc), u"asc"_s);
        QCOMPARE(wireForm(ApiSortOrder::desc), u"desc"_s);
        // The fields are joined by commas without spaces, in the order given.
        QCOMPARE(searchInParameter({ApiSongSearchField::title, ApiSongSearchField::lyrics}),
                 u"title,lyrics"_s);
        QCOMPARE(searchInParameter({}), QString());
    }

    void queryDiagnosticNames()
    {
        // Diagnostic names keep the C++ spelling behind the type's name, so allAccessible reads
        // "ApiSongScope.allAccessible" here but "all_accessible" in its wire form. The two must
        // not be swapped.
        QCOMPARE(diagnosticName(ApiSortOrder::desc), u"ApiSortOrder.desc"_s);
        QCOMPARE(diagnosticName(ApiSongScope::allAccessible), u"ApiSongScope.allAccessible"_s);
        QCOMPARE(diagnosticName(ApiSongSortField::lastOpenedAt),
                 u"ApiSongSortField.lastOpenedAt"_s);
        QCOMPARE(diagnosticName(ApiSongbookSongSortField::addedAt),
                 u"ApiSongbookSongSortField.addedAt"_s);
        QCOMPARE(diagnosticName(ApiSongSearchField::author), u"ApiSongSearchField.author"_s);
    }
};

// These tests work on plain values, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestPaging)
#include "test_paging.moc"
