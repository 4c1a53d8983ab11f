/*
 * Checks the songbook rule functions by calling them directly with small hand-built inputs and
 * comparing what they return, without creating any widget. Larger rules are table driven: a slot
 * ending in _data fills named rows, and the slot of the same name without that suffix runs once
 * per row and fetches the columns by name. Smaller rules are checked in a single plain slot. The
 * class holds no fields, so nothing passes from one test to the next through it; each slot builds
 * the state, songbooks or organizations it needs. Optional inputs travel through the tables as an
 * invalid QVariant, a null string or a flag, and the test body turns them back into std::optional
 * before the call.
 */
#include "features/library/songbook_notifier.h"
#include "features/songbooks/rules/featured_songbook.h"
#include "features/songbooks/rules/filters_popover_placement.h"
#include "features/songbooks/rules/songbook_copy_targets.h"
#include "features/songbooks/rules/songbook_cover_colors.h"
#include "features/songbooks/rules/songbook_cover_icons.h"
#include "features/songbooks/rules/songbook_cover_marks.h"
#include "features/songbooks/rules/songbook_editor_target.h"
#include "features/songbooks/rules/songbook_filter_selection.h"
#include "features/songbooks/rules/songbook_grid_geometry.h"
#include "features/songbooks/rules/songbook_header_collapse.h"
#include "features/songbooks/rules/songbook_sort_labels.h"
#include "localization/translator.h"
#include "theme/app_fonts.h"

#include <QRawFont>
#include <QSet>
#include <QTest>

using namespace melodeck;
using namespace Qt::StringLiterals;

namespace {

// Builds a songbook with only an id, a name derived from it and an update time. The time is ISO
// 8601 text; the trailing Z used by the callers makes it UTC, so comparisons between songbooks do
// not depend on the machine's time zone.
SongbookResponse songbook(qint64 id, const QString &updatedAt)
{
    return SongbookResponse({.id = id,
                             .name = u"Book %1"_s.arg(id),
                             .updatedAt = QDateTime::fromString(updatedAt, Qt::ISODate)});
}

// Only the id and the name are set, which is what the copy target and editor target tests below
// compare against.
OrganizationResponse organization(qint64 id, const QString &name)
{
    return OrganizationResponse({.id = id, .name = name});
}

QList<qint64> idsOf(const QList<SongbookResponse> &songbooks)
{
    QList<qint64> ids;
    for (const SongbookResponse &songbook : songbooks)
        ids.append(songbook.id());
    return ids;
}

} // namespace

// Qt Test finds the tests through the meta-object, so each one must be a private slot of a
// Q_OBJECT class. A new table needs the exact name of its test plus _data, otherwise its rows are
// not tied to that test.
class TestSongbookRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void iconNames_data()
    {
        // The stored name is a QVariant so that a row can tell a present but empty name from no
        // name at all. Both fall back to music_note, as do names that differ from the table only
        // by case or by a trailing blank: matching is exact, with no trimming.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("drawn");
        QTest::newRow("in the table") << QVariant(u"book_open_text"_s) << u"book_open_text"_s;
        QTest::newRow("last of the table") << QVariant(u"celebration"_s) << u"celebration"_s;
        QTest::newRow("trailing blank") << QVariant(u"star "_s) << u"music_note"_s;
        QTest::newRow("other case") << QVariant(u"MUSIC_NOTE"_s) << u"music_note"_s;
        QTest::newRow("unknown") << QVariant(u"banjo"_s) << u"music_note"_s;
        QTest::newRow("empty") << QVariant(QString()) << u"music_note"_s;
        QTest::newRow("absent") << QVariant() << u"music_note"_s;
    }
    void iconNames()
    {
        // The type and name given to QFETCH must match the addColumn call in the _data slot; a
        // mismatch fails when the test runs, not when it compiles.
        QFETCH(QVariant, stored);
        QFETCH(QString, drawn);
        const std::optional<QString> name =
            stored.isValid() ? std::optional<QString>(stored.toString()) : std::nullopt;
        QCOMPARE(songbookCoverIconNameOrDefault(name), drawn);
        // The icon must be the one mapped to the resolved name, which ties the two lookups
        // together: for "banjo" both have to end at music_note.
        QCOMPARE(songbookCoverIconFor(name), songbookCoverIconMap().value(drawn));
    }

    // Every icon is a distinct picture the bundled icon font really has.
    void iconTableDrawsFromTheFont()
    {
        // The application fonts must be registered before the QFont below is resolved to a raw
        // font, since the glyph checks ask that raw font directly.
        registerAppFonts();
        const QRawFont font = QRawFont::fromFont(QFont(AppFonts::icons()));
        QVERIFY(font.isValid());
        QCOMPARE(songbookCoverIconOptions().size(), 27);
        QCOMPARE(songbookCoverIconMap().size(), 27);
        // The first option is the same name that iconNames() expects as the fallback, so
        // reordering the table shows up here.
        QCOMPARE(songbookCoverIconOptions().first().name, u"music_note"_s);
        // Holds each glyph and badge as one pair. Two options may share a glyph if their badges
        // differ, but a repeated pair collapses in the set and leaves fewer than 27 entries.
        QSet<std::pair<int, int>> pictures;
        for (const SongbookCoverIconOption &option : songbookCoverIconOptions()) {
            QVERIFY2(font.supportsCharacter(char32_t(option.icon.glyph)), qPrintable(option.name));
            // A badge of 0 means the icon has none, so there is no second character to look up in
            // the font.
            if (option.icon.badge != 0)
                QVERIFY2(font.supportsCharacter(char32_t(option.icon.badge)),
                         qPrintable(option.name));
            pictures.insert({option.icon.glyph, option.icon.badge});
        }
        QCOMPARE(pictures.size(), 27);
    }

    void coverLook_data()
    {
        // A null url stands for a songbook without a cover address; coverLook() turns it into
        // std::nullopt. The mark is stored as an int and cast back to the enum there.
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("selectionMode");
        QTest::addColumn<bool>("selectable");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("image");
        QTest::addColumn<int>("mark");
        QTest::addColumn<bool>("frame");
        const int none = int(CoverSelectionMark::none), lock = int(CoverSelectionMark::lock),
                  empty = int(CoverSelectionMark::empty), check = int(CoverSelectionMark::check);
        // The blanks around the address are deliberate: surrounding space must not stop an https
        // address from counting as an image. The next two rows show that another scheme or a
        // relative path gives no image.
        QTest::newRow("https image")
            << u" https://x/c.jpg "_s << false << true << false << true << none << false;
        QTest::newRow("ftp counts as none")
            << u"ftp://x/c.jpg"_s << false << true << false << false << none << false;
        QTest::newRow("relative path")
            << u"covers/c.jpg"_s << false << true << false << false << none << false;
        // Being selected has no visible effect while selection mode is off: neither a mark nor a
        // frame is expected.
        QTest::newRow("selected outside selection")
            << QString() << false << true << true << false << none << false;
        QTest::newRow("selectable, not selected")
            << QString() << true << true << false << false << empty << false;
        QTest::newRow("selectable, selected")
            << QString() << true << true << true << false << check << true;
        QTest::newRow("locked") << QString() << true << false << false << false << lock << false;
        // Mark and frame are decided separately. The lock wins over the check because the card is
        // not selectable, yet the frame still appears because the card is selected in selection
        // mode.
        QTest::newRow("locked yet selected")
            << QString() << true << false << true << false << lock << true;
    }
    void coverLook()
    {
        QFETCH(QString, url);
        QFETCH(bool, selectionMode);
        QFETCH(bool, selectable);
        QFETCH(bool, selected);
        QFETCH(bool, image);
        QFETCH(int, mark);
        QFETCH(bool, frame);
        const SongbookCoverCardLook look =
            songbookCoverCardLook(url.isNull() ? std::nullopt : std::optional<QString>(url),
                                  selectionMode, selectable, selected);
        // The extra parentheses keep the commas inside the braces from being read by the
        // preprocessor as further macro arguments.
        QCOMPARE(look, (SongbookCoverCardLook{image, CoverSelectionMark(mark), frame}));
    }

    void checkColor_data()
    {
        QTest::addColumn<QColor>("accent");
        QTest::addColumn<QColor>("check");
        // The check drawn on an accent is white or black depending on the accent: the default
        // accent takes white, the lighter amber takes black.
        QTest::newRow("default accent")
            << QColor::fromRgba(kDefaultCoverAccent) << QColor(Qt::white);
        QTest::newRow("amber") << QColor(u"#F59E0B"_s) << QColor(Qt::black);
    }
    void checkColor()
    {
        QFETCH(QColor, accent);
        QFETCH(QColor, check);
        QCOMPARE(songbookCoverCheckColor(accent), check);
    }

    void colorNames_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("key");
        // A stored cover colour is two hex values joined by a semicolon, and the whole string has
        // to equal an offered one. A single colour, lower-case digits or a pair that is not
        // offered all give the fallback key rather than an error.
        QTest::newRow("first") << u"#0F172A;#334155"_s << u"songbooks.cover_colors.deep_navy"_s;
        QTest::newRow("last") << u"#64748B;#94A3B8"_s << u"songbooks.cover_colors.silver"_s;
        QTest::newRow("one colour") << u"#0F172A"_s << u"songbooks.fallback_gradient"_s;
        QTest::newRow("other case") << u"#0f172a;#334155"_s << u"songbooks.fallback_gradient"_s;
        QTest::newRow("pair not offered")
            << u"#123456;#654321"_s << u"songbooks.fallback_gradient"_s;
    }
    void colorNames()
    {
        QFETCH(QString, stored);
        QFETCH(QString, key);
        QCOMPARE(songbookCoverColorNameKey(stored), key);
    }

    void everyColourHasAnEnglishName()
    {
        const Translator english(Translator::bundledTableDirectory());
        QCOMPARE(songbookCoverColorOptions().size(), 20);
        // The default colour must stay the first option, so moving entries in the table or
        // changing the constant alone fails here.
        QCOMPARE(songbookCoverColorOptions().first().value,
                 QString::fromLatin1(kDefaultSongbookCoverColor));
        QStringList missing;
        for (const SongbookCoverColorOption &option : songbookCoverColorOptions()) {
            if (!english.englishTable().contains(option.nameKey))
                missing.append(option.nameKey);
        }
        // colorNames() expects this key for any value outside the table, so it needs an English
        // text as much as the options do.
        if (!english.englishTable().contains(u"songbooks.fallback_gradient"_s))
            missing.append(u"songbooks.fallback_gradient"_s);
        QCOMPARE(missing, QStringList());
    }

    void gridColumns_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<double>("aspect");
        // The widths sit on both sides of each breakpoint: 1180 is the first with five columns and
        // 900 the first with four, while 1179 and 899 still get one fewer. The aspect ratio
        // changes only at the five-column step.
        QTest::newRow("1400") << 1400.0 << 5 << 0.76;
        QTest::newRow("1180") << 1180.0 << 5 << 0.76;
        QTest::newRow("1179") << 1179.0 << 4 << 0.72;
        QTest::newRow("1000") << 1000.0 << 4 << 0.72;
        QTest::newRow("900") << 900.0 << 4 << 0.72;
        QTest::newRow("899") << 899.0 << 3 << 0.72;
        QTest::newRow("700") << 700.0 << 3 << 0.72;
    }
    void gridColumns()
    {
        QFETCH(double, width);
        QFETCH(int, columns);
        QFETCH(double, aspect);
        const SongbookGridGeometry grid = workspaceSongbookGrid(width);
        QCOMPARE(grid.columns, columns);
        QCOMPARE(grid.aspectRatio, aspect);
        // The cards and the gaps between them fill the width exactly.
        QCOMPARE(grid.cardWidth(width) * columns + 18 * (columns - 1), width);
        // The compact grid is checked at one width: 376 must give a card 252 high, which is the
        // height of a card 180 wide at a ratio of 5 to 7.
        QCOMPARE(compactSongbookGrid().cardHeight(376), 180.0 * 7 / 5);
    }

    void featuredPick_data()
    {
        QTest::addColumn<QList<qint64>>("ranking");
        QTest::addColumn<bool>("hasRanking");
        QTest::addColumn<qint64>("featured");
        // Shown in this order: 1 (Jan 2), 2 (Jan 3), 3 (Jan 3), 4 (Jan 1).
        QTest::newRow("no ranking: latest update, later of a tie")
            << QList<qint64>{} << false << qint64(3);
        // A ranking that names no shown songbook is treated like no ranking and falls back to the
        // latest update. In the next row 9 is skipped because it is not shown, and 4 wins over 1
        // by its rank although it has the oldest update.
        QTest::newRow("ranking holds none shown") << QList<qint64>{9, 8} << true << qint64(3);
        QTest::newRow("first shown of the ranking") << QList<qint64>{9, 4, 1} << true << qint64(4);
    }
    void featuredPick()
    {
        QFETCH(QList<qint64>, ranking);
        QFETCH(bool, hasRanking);
        QFETCH(qint64, featured);
        const QList<SongbookResponse> shown{
            songbook(1, u"2026-01-02T00:00:00Z"_s), songbook(2, u"2026-01-03T00:00:00Z"_s),
            songbook(3, u"2026-01-03T00:00:00Z"_s), songbook(4, u"2026-01-01T00:00:00Z"_s)};
        std::optional<QList<SongbookResponse>> ranked;
        if (hasRanking) {
            // Makes the ranking present even before it has entries, which is distinct from the
            // empty optional used by the row without a ranking.
            ranked.emplace();
            for (qint64 id : ranking)
                ranked->append(songbook(id, u"2025-01-01T00:00:00Z"_s));
        }
        const auto pick = featuredSongbook(shown, ranked);
        QVERIFY(pick);
        QCOMPARE(pick->id(), featured);
        // With nothing shown there is no pick, even when a ranking exists; callers must handle the
        // empty optional.
        QVERIFY(!featuredSongbook({}, ranked));
    }

    void headerCollapse_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("hero");
        QTest::addColumn<double>("bar");
        // The collapse runs from height 344 (t = 0) to 80 (t = 1), a span of 264. For 185.6 that
        // gives (344 - 185.6) / 264 = 0.6, and for 106.4 it gives 0.9. Heights above 344 are held
        // at t = 0 instead of going negative. The hero is gone by 0.9, while the bar is still
        // invisible at 0.6 and two thirds in at 0.9.
        QTest::newRow("expanded") << 344.0 << 0.0 << 1.0 << 0.0;
        QTest::newRow("over-expanded") << 400.0 << 0.0 << 1.0 << 0.0;
        QTest::newRow("60 %") << 185.6 << 0.6 << 0.75 << 0.0;
        QTest::newRow("90 %") << 106.4 << 0.9 << 0.0 << 2.0 / 3;
        QTest::newRow("collapsed") << 80.0 << 1.0 << 0.0 << 1.0;
    }
    void headerCollapse()
    {
        QFETCH(double, height);
        QFETCH(double, t);
        QFETCH(double, hero);
        QFETCH(double, bar);
        const SongbookHeaderCollapse collapse = songbookHeaderCollapse(height, 24);
        // An absolute tolerance is used because several expected values are 0, where the relative
        // comparison that QCOMPARE applies to doubles would reject even a tiny rounding
        // difference.
        QVERIFY2(qAbs(collapse.t - t) < 1e-9, qPrintable(QString::number(collapse.t)));
        QVERIFY2(qAbs(collapse.heroOpacity - hero) < 1e-9,
                 qPrintable(QString::number(collapse.heroOpacity)));
        QVERIFY2(qAbs(collapse.barOpacity - bar) < 1e-9,
                 qPrintable(QString::number(collapse.barOpacity)));
        QVERIFY(qAbs(collapse.coverShift - 80 * t) < 1e-9);
    }

    // The list key follows the applied search, not the text being typed, and a sort that
    // comes back gives the first key back.
    void queryFollowsTheAppliedState()
    {
        SongbookState state;
        state.sortField = SongbookSortField::createdAt;
        // This query is the reference for the rest of the test: later ones are compared with it to
        // see which changes of the state produce a new key. It also fixes that createdAt is sent
        // as addedAt and that a fresh state sorts descending.
        const PagedSongbookSongsQuery first = buildSongbookSongsQuery(5, state, 30);
        QCOMPARE(first.sortBy, ApiSongbookSongSortField::addedAt);
        QCOMPARE(first.sortOrder, ApiSortOrder::desc);
        QCOMPARE(first.search, std::nullopt);

        state.searchQuery = u"amaz"_s;
        QCOMPARE(buildSongbookSongsQuery(5, state, 30), first);
        // An applied search made only of blanks counts as no search, so it must not create a
        // second key for the same list.
        state.appliedSearchQuery = u"   "_s;
        QCOMPARE(buildSongbookSongsQuery(5, state, 30), first);

        state.sortField = SongbookSortField::name;
        const PagedSongbookSongsQuery byTitle = buildSongbookSongsQuery(5, state, 30);
        QVERIFY(byTitle != first);
        QCOMPARE(byTitle.sortBy, ApiSongbookSongSortField::title);
        state.sortField = SongbookSortField::createdAt;
        QCOMPARE(buildSongbookSongsQuery(5, state, 30), first);
        // Equal queries must also hash equally, or a hashed container would miss the entry when
        // the sort comes back.
        QCOMPARE(qHash(buildSongbookSongsQuery(5, state, 30)), qHash(first));

        // The last argument is part of the key too, so the same state with 20 instead of 30 is a
        // different query.
        QVERIFY(buildSongbookSongsQuery(5, state, 20) != first);
        state.searchAuthor = true;
        QCOMPARE(
            buildSongbookSongsQuery(5, state, 30).searchIn,
            (QList<ApiSongSearchField>{ApiSongSearchField::title, ApiSongSearchField::author}));
    }

    void popoverPlacement_data()
    {
        QTest::addColumn<QRectF>("anchor");
        QTest::addColumn<QSizeF>("overlay");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("maxHeight");
        // The panel is 520 wide and ends at the button's right edge: 900 + 140 - 520 = 520. Its
        // top is 8 below the button, 100 + 42 + 8 = 150, and the height left above the bottom
        // margin of 8 is 900 - 150 - 8 = 742.
        QTest::newRow("under the button, right edges aligned")
            << QRectF(900, 100, 140, 42) << QSizeF(1400, 900) << 520.0 << 150.0 << 520.0 << 742.0;
        QTest::newRow("held 8 from the left")
            << QRectF(100, 100, 140, 42) << QSizeF(1400, 900) << 8.0 << 150.0 << 520.0 << 742.0;
        // Aligned to the button the left edge would be 1440 - 520 = 920, which overruns the
        // overlay, so it is pulled back to 1400 - 8 - 520 = 872.
        QTest::newRow("held 8 from the right")
            << QRectF(1300, 100, 140, 42) << QSizeF(1400, 900) << 872.0 << 150.0 << 520.0 << 742.0;
        // Below the button only 900 - 8 - 810 = 82 would remain. The panel keeps a height of 220
        // instead and moves up to 900 - 8 - 220 = 672, covering the button.
        QTest::newRow("little room below: moves up")
            << QRectF(900, 760, 140, 42) << QSizeF(1400, 900) << 520.0 << 672.0 << 520.0 << 220.0;
        // Width gives way when 520 does not fit: 500 less a margin of 8 on each side leaves 484.
        QTest::newRow("narrow overlay: narrower panel")
            << QRectF(300, 100, 140, 42) << QSizeF(500, 900) << 8.0 << 150.0 << 484.0 << 742.0;
        // An overlay of 200 cannot hold 220 plus margins, so the height drops to 200 - 16 = 184
        // and the top rests on the margin.
        QTest::newRow("low overlay: fills its height")
            << QRectF(300, 100, 140, 42) << QSizeF(1000, 200) << 8.0 << 8.0 << 520.0 << 184.0;
    }
    void popoverPlacement()
    {
        QFETCH(QRectF, anchor);
        QFETCH(QSizeF, overlay);
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(double, width);
        QFETCH(double, maxHeight);
        const auto placement = placeFiltersPopover(anchor, overlay);
        // Must come before the dereference below: a failed QVERIFY returns from the test, so an
        // empty result is never read.
        QVERIFY(placement);
        QCOMPARE(*placement, (FiltersPopoverPlacement{left, top, width, maxHeight}));
        // Always inside the overlay.
        QVERIFY(placement->left >= 8 && placement->left + placement->width <= overlay.width() - 8);
        QVERIFY(placement->top >= 8 &&
                placement->top + placement->maxHeight <= overlay.height() - 8);
    }
    void popoverNeedsAnAnchorAndAnOverlay()
    {
        QVERIFY(!placeFiltersPopover(std::nullopt, QSizeF(800, 600)));
        QVERIFY(!placeFiltersPopover(QRectF(0, 0, 10, 10), std::nullopt));
    }

    void copyTargets_data()
    {
        QTest::addColumn<QVariant>("source");
        QTest::addColumn<QStringList>("targets");
        // An invalid source means a personal songbook, which is offered the organizations but not
        // the personal space it is already in. A songbook of organization 1 is offered the
        // personal space and the other organization, now as a cross-organization copy.
        QTest::newRow("personal songbook")
            << QVariant() << QStringList{u"org 1 Alpha"_s, u"org 2 Beta"_s};
        QTest::newRow("organisation's songbook")
            << QVariant(qint64(1)) << QStringList{u"personal Personal"_s, u"cross 2 Beta"_s};
        // Organization 7 is not in the list, so there is nothing to leave out and both listed
        // organizations remain as targets.
        QTest::newRow("songbook of an organisation not listed")
            << QVariant(qint64(7))
            << QStringList{u"personal Personal"_s, u"cross 1 Alpha"_s, u"cross 2 Beta"_s};
    }
    void copyTargets()
    {
        QFETCH(QVariant, source);
        QFETCH(QStringList, targets);
        const auto list = songbookCopyTargets(
            source.isValid() ? std::optional<qint64>(source.toLongLong()) : std::nullopt,
            {organization(1, u"Alpha"_s), organization(2, u"Beta"_s)}, u"Personal"_s);
        QStringList described;
        for (const SongbookCopyTargetSelection &target : list) {
            // Each target becomes a short text carrying its type, id and label, so one list
            // comparison covers content and order. The id is read only for the two organization
            // types, which must carry one.
            switch (target.type) {
            case SongbookCopyTargetType::personal:
                described.append(u"personal "_s + target.label);
                break;
            case SongbookCopyTargetType::organization:
                described.append(u"org %1 "_s.arg(*target.organizationId) + target.label);
                break;
            case SongbookCopyTargetType::crossOrganization:
                described.append(u"cross %1 "_s.arg(*target.organizationId) + target.label);
                break;
            }
        }
        QCOMPARE(described, targets);
        // Identity rests on type and organization, not on the label, so a renamed target still
        // matches. Calling first() relies on the comparison above, which ends the test unless the
        // list equals the non-empty expected one.
        QVERIFY(list.first().denotesSameTarget(
            {list.first().type, list.first().organizationId, u"another label"_s}));
    }

    void sortLabels_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("label");
        const int asc = int(SortOrder::asc), desc = int(SortOrder::desc);
        // Only the title label depends on the direction; it has one key for each order.
        QTest::newRow("title desc")
            << int(SongbookSortField::name) << desc << u"songbook.title_z_a"_s;
        QTest::newRow("title asc")
            << int(SongbookSortField::name) << asc << u"songbook.title_a_z"_s;
        QTest::newRow("date added")
            << int(SongbookSortField::createdAt) << asc << u"songbook.date_added"_s;
        QTest::newRow("last viewed")
            << int(SongbookSortField::lastOpenedAt) << asc << u"songbook.last_viewed"_s;
    }
    void sortLabels()
    {
        QFETCH(int, field);
        QFETCH(int, order);
        QFETCH(QString, label);
        QCOMPARE(songbookSortLabelKey(viewSortField(SongbookSortField(field)), SortOrder(order)),
                 label);
        // The library's sort chip reads the same for the same choice.
        const SongbookSortChip chip = std::array{
            SongbookSortChip::lastViewed, SongbookSortChip::dateAdded,
            SongbookSortChip::titleAZ}[std::size_t(viewSortField(SongbookSortField(field)))];
        QCOMPARE(librarySortChipLabelKey(chip, SortOrder(order)), label);
    }
    void workspaceSortLabel()
    {
        QCOMPARE(workspaceSortLabelKey(SongbookSortChip::titleAZ), u"songbook.title"_s);
        QCOMPARE(workspaceSortLabelKey(SongbookSortChip::dateAdded), u"songbook.date_added"_s);
        QCOMPARE(workspaceSortLabelKey(SongbookSortChip::lastViewed), u"songbook.last_viewed"_s);
        // The pair holds the ascending key first and the descending key second: A to Z before Z to
        // A, and oldest before newest.
        QCOMPARE(orderOptionKeys(SongbookSearchSortField::title),
                 std::pair(u"songbook.title_a_z"_s, u"songbook.title_z_a"_s));
        QCOMPARE(orderOptionKeys(SongbookSearchSortField::dateAdded),
                 std::pair(u"songbook.oldest_first"_s, u"songbook.newest_first"_s));
    }

    void filterSelection()
    {
        const SongbookFilterSelection start;
        // Choosing a field also sets its usual direction, ascending for title and descending for
        // date added. withSortField() returns a new selection, so start and byTitle can be reused.
        const auto byTitle = start.withSortField(SongbookSearchSortField::title);
        QCOMPARE(byTitle.sortOrder, SortOrder::asc);
        QVERIFY(byTitle.showsOrderSection());
        QCOMPARE(byTitle.withSortField(SongbookSearchSortField::dateAdded).sortOrder,
                 SortOrder::desc);
        // Title Z-A, then last viewed: newest first, no order choice.
        SongbookFilterSelection edited = byTitle;
        edited.sortOrder = SortOrder::desc;
        edited = edited.withSortField(SongbookSearchSortField::lastViewed);
        QVERIFY(!edited.showsOrderSection());
        // A stored ascending last viewed is confirmed as newest first.
        SongbookState state;
        state.sortOrder = SortOrder::asc;
        state.searchLyrics = true;
        // A fresh state sorts by last opened, which the selection shows as last viewed. The stored
        // ascending order is corrected in applied(), and the lyrics flag set above must pass
        // through unchanged.
        const auto opened = SongbookFilterSelection::of(state);
        QCOMPARE(opened.sortField, SongbookSearchSortField::lastViewed);
        QCOMPARE(opened.applied().sortOrder, SortOrder::desc);
        QVERIFY(opened.applied().searchLyrics);
        QVERIFY(!songbookFiltersAtDefault(state));
        QVERIFY(songbookFiltersAtDefault(SongbookState{}));
    }

    void editorTarget_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QVariant>("initial");
        QTest::addColumn<QList<qint64>>("editable");
        QTest::addColumn<QString>("labelBefore");
        QTest::addColumn<bool>("chosenBefore");
        QTest::addColumn<QString>("labelAfter");
        QTest::addColumn<bool>("chosenAfter");
        QTest::addColumn<QVariant>("organizationAfter");
        const QVariant none;
        // In these rows -1 stands for the personal space and an invalid QVariant for no
        // preselection. The Before columns describe the target while no organizations are known,
        // the After columns the same target once settled against the editable ones.
        QTest::newRow("personal preselected")
            << false << QVariant(qint64(-1)) << QList<qint64>{1} << u"Personal"_s << true
            << u"Personal"_s << true << none;
        // The choice is already decided, but its name cannot be found until the organizations
        // arrive, so the label reads Select first and Alpha afterwards.
        QTest::newRow("organisation preselected")
            << false << QVariant(qint64(1)) << QList<qint64>{1} << u"Select"_s << true << u"Alpha"_s
            << true << QVariant(qint64(1));
        QTest::newRow("undecided with organisations")
            << false << none << QList<qint64>{1} << u"Personal"_s << false << u"Select"_s << false
            << none;
        // With no editable organization the personal space is the one option left, so settling
        // decides it without a pick. One editable organization, as in the row above, is enough to
        // keep the choice open.
        QTest::newRow("undecided without organisations: personal")
            << false << none << QList<qint64>{} << u"Personal"_s << false << u"Personal"_s << true
            << none;
        // A preselected organization that turns out not to be editable is dropped and the target
        // becomes undecided again; the next row shows it turning personal when nothing is
        // editable.
        QTest::newRow("preselected organisation not editable: undecided")
            << false << QVariant(qint64(9)) << QList<qint64>{1} << u"Select"_s << true
            << u"Select"_s << false << none;
        QTest::newRow("preselected organisation, none editable: personal")
            << false << QVariant(qint64(9)) << QList<qint64>{} << u"Select"_s << true
            << u"Personal"_s << true << none;
    }
    void editorTarget()
    {
        QFETCH(bool, editing);
        QFETCH(QVariant, initial);
        QFETCH(QList<qint64>, editable);
        QFETCH(QString, labelBefore);
        QFETCH(bool, chosenBefore);
        QFETCH(QString, labelAfter);
        QFETCH(bool, chosenAfter);
        QFETCH(QVariant, organizationAfter);
        QList<OrganizationResponse> organizations;
        for (qint64 id : editable)
            organizations.append(organization(id, id == 1 ? u"Alpha"_s : u"Org"_s));
        const auto target = SongbookEditorTarget::initial(
            editing, std::nullopt,
            initial.isValid() ? std::optional<qint64>(initial.toLongLong()) : std::nullopt);
        QCOMPARE(target.chosen, chosenBefore);
        // The empty list stands for the time before the organizations are loaded.
        QCOMPARE(target.label({}), labelBefore);
        const auto settled = target.settled(organizations);
        QCOMPARE(settled.label(organizations), labelAfter);
        QCOMPARE(settled.chosen, chosenAfter);
        // The id alone cannot tell personal from undecided, since both leave it empty; the chosen
        // flag checked above makes the difference.
        QCOMPARE(settled.organizationId, organizationAfter.isValid()
                                             ? std::optional<qint64>(organizationAfter.toLongLong())
                                             : std::nullopt);
    }
    void editorTargetPicks()
    {
        // The picker works with plain ids, so -1 is turned into an empty organization with chosen
        // set, and pickerSelection() turns it back into -1. An undecided target gives no selection
        // at all, so the picker can tell it from personal.
        QCOMPARE(SongbookEditorTarget::picked(-1), (SongbookEditorTarget{std::nullopt, true}));
        QCOMPARE(SongbookEditorTarget::picked(4).pickerSelection(), std::optional<qint64>(4));
        QCOMPARE(SongbookEditorTarget::picked(-1).pickerSelection(), std::optional<qint64>(-1));
        QCOMPARE(SongbookEditorTarget{}.pickerSelection(), std::nullopt);
        // Edit mode keeps the songbook's organisation, decided.
        QCOMPARE(SongbookEditorTarget::initial(true, 3, std::nullopt),
                 (SongbookEditorTarget{3, true}));
    }
};

// QTEST_MAIN sets up the application object that the font checks need before any slot runs. The
// generated moc file is included below because the Q_OBJECT class is declared in this source file
// and not in a header.
QTEST_MAIN(TestSongbookRules)
#include "test_songbook_rules.moc"
