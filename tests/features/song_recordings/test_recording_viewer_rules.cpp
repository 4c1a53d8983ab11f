/*
 * Calls functions that compute a value from their arguments and compares the results with
 * literals, so nothing here waits for an event loop, a network or a clock. Where a slot has a twin
 * ending in _data, Qt Test runs the twin first and then the slot once for each row. QFETCH finds a
 * column by name and needs exactly the declared type, which is why the integers are wrapped in
 * qint64. The paths are plain text with no files created behind them.
 */
#include "features/song_recordings/compact/compact_take_rules.h"
#include "features/song_recordings/reference/song_reference_media.h"
#include "features/song_recordings/saved/saved_recording_download.h"

#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;

// The rules of the viewer's recordings that need no player: reference links, the compact
// take's limits, names, placeholder bars and trim arithmetic, and the saved recordings'
// cache names.
class RecordingViewerRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An empty provider marks a link that must be refused, and its other columns go unused. The
    // links are compared as full text, so the order of query parameters in the embeds matters.
    void referenceLinks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("provider"); // "" = refused
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("playback");
        QTest::addColumn<QString>("label");
        // Blanks around the link are trimmed and https is assumed. A plain web page plays from its
        // own address and is labelled with its host.
        QTest::newRow("schemeless link")
            << u"  example.org/song "_s << u"web"_s << u"https://example.org/song"_s
            << u"https://example.org/song"_s << u"example.org"_s;
        // Unlike the row above, this link is refused and not completed with https, although it has
        // no scheme either.
        QTest::newRow("'://' in a query is not a scheme")
            << u"example.org/?next=http://x"_s << QString() << QString() << QString() << QString();
        QTest::newRow("blank") << u"   "_s << QString() << QString() << QString() << QString();
        // The audio extension does not rescue a scheme that is not supported.
        QTest::newRow("ftp") << u"ftp://example.org/a.mp3"_s << QString() << QString() << QString()
                             << QString();
        // The extension, in any case, is decided before the host: an audio file on a YouTube
        // address is direct audio and no YouTube page.
        QTest::newRow("Demo.MP3 on any host")
            << u"https://www.youtube.com/files/Demo.MP3"_s << u"directAudio"_s
            << u"https://www.youtube.com/files/Demo.MP3"_s
            << u"https://www.youtube.com/files/Demo.MP3"_s << u"Demo.MP3"_s;
        // Parsing turns %2520 into %20, and decoding the name once more turns that into a space.
        // Only the label is decoded; the links keep their encoding.
        QTest::newRow("name decoded once more")
            << u"https://cdn.example.org/My%2520Take.wav"_s << u"directAudio"_s
            << u"https://cdn.example.org/My%2520Take.wav"_s
            << u"https://cdn.example.org/My%2520Take.wav"_s << u"My Take.wav"_s;
        // Parsing gives "100%.mp3". The percent sign there is not followed by two hex digits, so a
        // second decoding is impossible and the name stays.
        QTest::newRow("a name whose second decoding fails stays as parsed")
            << u"https://x.org/100%25.mp3"_s << u"directAudio"_s << u"https://x.org/100%25.mp3"_s
            << u"https://x.org/100%25.mp3"_s << u"100%.mp3"_s;
        // Parsing gives "take%FF.mp3". A second decoding would yield the byte FF, which never
        // occurs in UTF-8.
        QTest::newRow("a name decoding to no UTF-8 stays as parsed")
            << u"https://x.org/take%25FF.mp3"_s << u"directAudio"_s
            << u"https://x.org/take%25FF.mp3"_s << u"https://x.org/take%25FF.mp3"_s
            << u"take%FF.mp3"_s;
        // What follows the last dot is empty, so the link is not audio and falls through to a web
        // page.
        QTest::newRow("a trailing dot is no extension")
            << u"https://example.org/demo.mp3."_s << u"web"_s << u"https://example.org/demo.mp3."_s
            << u"https://example.org/demo.mp3."_s << u"example.org"_s;
        // The origin handed to tryParse appears twice in the embed link, as origin and as
        // widget_referrer. The playlist is added last when there is a video id.
        QTest::newRow("YouTube id with list")
            << u"https://www.youtube.com/watch?v=dQw4w9WgXcQ&list=PL123_-x"_s << u"youtube"_s
            << u"https://www.youtube.com/watch?v=dQw4w9WgXcQ&list=PL123_-x"_s
            << u"https://www.youtube-nocookie.com/embed/dQw4w9WgXcQ?playsinline=1&rel=0"
               "&origin=https://melodeck.example&widget_referrer=https://melodeck.example"
               "&list=PL123_-x"_s
            << u"YouTube"_s;
        QTest::newRow("YouTube short link")
            << u"https://youtu.be/abc_DEF-123"_s << u"youtube"_s
            << u"https://youtu.be/abc_DEF-123"_s
            << u"https://www.youtube-nocookie.com/embed/abc_DEF-123?playsinline=1&rel=0"
               "&origin=https://melodeck.example&widget_referrer=https://melodeck.example"_s
            << u"YouTube"_s;
        // With no video id the embed uses the videoseries path, and here the list parameter comes
        // first.
        QTest::newRow("YouTube playlist only")
            << u"https://m.youtube.com/playlist?list=PLx"_s << u"youtube"_s
            << u"https://m.youtube.com/playlist?list=PLx"_s
            << u"https://www.youtube-nocookie.com/embed/videoseries?list=PLx&playsinline=1&rel=0"
               "&origin=https://melodeck.example&widget_referrer=https://melodeck.example"_s
            << u"YouTube"_s;
        QTest::newRow("a bad YouTube id is a web page")
            << u"https://www.youtube.com/watch?v=ab.c"_s << u"web"_s
            << u"https://www.youtube.com/watch?v=ab.c"_s
            << u"https://www.youtube.com/watch?v=ab.c"_s << u"youtube.com"_s;
        // The language segment is left out of the embed link, which goes from /embed straight to
        // the kind and the id.
        QTest::newRow("Spotify intl track")
            << u"https://open.spotify.com/intl-de/track/4uLU6hMCjMI75M1A2tKUQC"_s << u"spotify"_s
            << u"https://open.spotify.com/intl-de/track/4uLU6hMCjMI75M1A2tKUQC"_s
            << u"https://open.spotify.com/embed/track/4uLU6hMCjMI75M1A2tKUQC"_s << u"Spotify"_s;
        QTest::newRow("a Spotify profile is a web page")
            << u"https://open.spotify.com/user/someone"_s << u"web"_s
            << u"https://open.spotify.com/user/someone"_s
            << u"https://open.spotify.com/user/someone"_s << u"open.spotify.com"_s;
        // The whole page address travels inside one parameter, so its colon and slashes must be
        // percent-encoded.
        QTest::newRow("SoundCloud")
            << u"https://soundcloud.com/artist/song"_s << u"soundCloud"_s
            << u"https://soundcloud.com/artist/song"_s
            << u"https://w.soundcloud.com/player/?url=https%3A%2F%2Fsoundcloud.com%2Fartist%2Fsong"
               "&auto_play=false&hide_related=true&show_comments=false&show_user=true"
               "&show_reposts=false&visual=false"_s
            << u"SoundCloud"_s;
        // Only the host changes. Path and query are kept, including i=9.
        QTest::newRow("Apple Music")
            << u"https://music.apple.com/us/album/x/123?i=9"_s << u"appleMusic"_s
            << u"https://music.apple.com/us/album/x/123?i=9"_s
            << u"https://embed.music.apple.com/us/album/x/123?i=9"_s << u"Apple Music"_s;
        // The country segment "fr" is dropped; kind and id are carried over.
        QTest::newRow("Deezer fr/album")
            << u"https://www.deezer.com/fr/album/302127"_s << u"deezer"_s
            << u"https://www.deezer.com/fr/album/302127"_s
            << u"https://widget.deezer.com/widget/dark/album/302127"_s << u"Deezer"_s;
        // The id is the numeric segment of the path, wherever it stands, and not simply the last
        // segment.
        QTest::newRow("Vimeo's middle number")
            << u"https://vimeo.com/channels/76979871/staffpicks"_s << u"vimeo"_s
            << u"https://vimeo.com/channels/76979871/staffpicks"_s
            << u"https://player.vimeo.com/video/76979871"_s << u"Vimeo"_s;
        // TIDAL and Bandcamp are recognised and get their own label, but the playback address
        // stays the page itself.
        QTest::newRow("TIDAL") << u"https://listen.tidal.com/track/1"_s << u"tidal"_s
                               << u"https://listen.tidal.com/track/1"_s
                               << u"https://listen.tidal.com/track/1"_s << u"TIDAL"_s;
        QTest::newRow("Bandcamp") << u"https://band.bandcamp.com/track/x"_s << u"bandcamp"_s
                                  << u"https://band.bandcamp.com/track/x"_s
                                  << u"https://band.bandcamp.com/track/x"_s << u"Bandcamp"_s;
    }

    void referenceLinks()
    {
        QFETCH(QString, link);
        QFETCH(QString, provider);
        QFETCH(QString, source);
        QFETCH(QString, playback);
        QFETCH(QString, label);
        const auto media = SongReferenceMedia::tryParse(link, u"https://melodeck.example"_s);
        // Works in both directions: a refused link must give nothing, and any other must give a
        // result.
        QCOMPARE(media.has_value(), !provider.isEmpty());
        if (!media)
            return;
        // Indexed by the enum's number, so the names must stay in the order of the provider enum.
        // A provider inserted in the middle has to be inserted here at the same place.
        static const QStringList names{
            u"directAudio"_s, u"youtube"_s, u"spotify"_s, u"soundCloud"_s, u"appleMusic"_s,
            u"deezer"_s,      u"vimeo"_s,   u"tidal"_s,   u"bandcamp"_s,   u"web"_s};
        QCOMPARE(names.at(int(media->provider)), provider);
        QCOMPARE(media->isDirectAudio(), provider == u"directAudio"_s);
        // The default form of toString would decode some characters. FullyEncoded keeps text such
        // as %2520 and %3A comparable with the rows.
        QCOMPARE(media->sourceUri.toString(QUrl::FullyEncoded), source);
        QCOMPARE(media->playbackUri.toString(QUrl::FullyEncoded), playback);
        QCOMPARE(media->sourceLabel(), label);
    }

    void embeddedHeights()
    {
        const auto height = [](const QString &link) {
            // The result is dereferenced unchecked, so a link used here must be one that tryParse
            // accepts.
            return SongReferenceMedia::tryParse(link)->embeddedContentHeight();
        };
        // The three totals are 264, 200 and 308: a height that depends on the provider plus the
        // same 48.
        QCOMPARE(height(u"https://youtu.be/abc"_s), 216 + 48);
        QCOMPARE(height(u"https://open.spotify.com/track/1"_s), 152 + 48);
        QCOMPARE(height(u"https://example.org"_s), 260 + 48);
    }

    void playerTimes_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << qint64(0) << u"0:00"_s;
        // Part seconds are cut off and not rounded: 3,599.999 s shows as 59:59, not as an hour.
        QTest::newRow("just under an hour") << qint64(3'599'999) << u"59:59"_s;
        QTest::newRow("one hour") << qint64(3'600'000) << u"1:00:00"_s;
        // 3,725 s is 3,600 + 2 * 60 + 5. Once hours are shown the minutes are padded to two
        // digits.
        QTest::newRow("hours and minutes") << qint64(3'725'000) << u"1:02:05"_s;
    }

    void playerTimes()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(CompactTakeRules::formatPlayerDuration(Milliseconds(ms)), text);
    }

    void compactTimesStopAt920_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << u"0:00"_s;
        QTest::newRow("75 s") << qint64(75) << u"1:15"_s;
        // 560 s is 9 * 60 + 20. Anything longer shows the same text, so 900 s reads 9:20 and not
        // 15:00.
        QTest::newRow("the limit") << qint64(560) << u"9:20"_s;
        QTest::newRow("past it") << qint64(900) << u"9:20"_s;
    }

    void compactTimesStopAt920()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        // This function takes microseconds, while formatPlayerDuration above takes milliseconds.
        QCOMPARE(CompactTakeRules::formatCompactDuration(Microseconds(seconds * 1'000'000)), text);
    }

    void sizeCaps_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<qint64>("cap");
        // 50 * 1024 * 1024 bytes for WAV in either case. Other names, with or without an
        // extension, get 15 * 1024 * 1024.
        QTest::newRow("wav") << u"/tmp/take.wav"_s << qint64(52'428'800);
        QTest::newRow("WAV in capitals") << u"/tmp/Take 1.WAV"_s << qint64(52'428'800);
        QTest::newRow("mp3") << u"/tmp/take.mp3"_s << qint64(15'728'640);
        QTest::newRow("no extension") << u"/tmp/take"_s << qint64(15'728'640);
    }

    void sizeCaps()
    {
        QFETCH(QString, path);
        QFETCH(qint64, cap);
        QCOMPARE(CompactTakeRules::maxBytesForFilename(path), cap);
    }

    void fileNames()
    {
        // The extension may come with or without its dot, as the next check shows; the name gets
        // exactly one. Left out, it is m4a.
        QCOMPARE(CompactTakeRules::uploadFileName(42, 1718000000000000, u"upload"_s, u".wav"_s),
                 u"melodeck_42_1718000000000000_upload.wav"_s);
        QCOMPARE(CompactTakeRules::uploadFileName(42, 1718000000000000, u"trimmed"_s, u"wav"_s),
                 u"melodeck_42_1718000000000000_trimmed.wav"_s);
        QCOMPARE(CompactTakeRules::uploadFileName(42, 1, u"trimmed"_s),
                 u"melodeck_42_1_trimmed.m4a"_s);
        // An import keeps only the extension of the source, in lower case. Its folder and name are
        // dropped, and a source without an extension gets "audio".
        QCOMPARE(CompactTakeRules::importedFileName(42, 7, u"/home/a/Take 1.MP3"_s),
                 u"melodeck_42_7_imported.mp3"_s);
        QCOMPARE(CompactTakeRules::importedFileName(42, 7, u"/home/a/take"_s),
                 u"melodeck_42_7_imported.audio"_s);
        // Without an extension the copy falls back to wav, unlike the "audio" used for imports.
        QCOMPARE(CompactTakeRules::uploadCopyExtension(u"/tmp/x.OGG"_s), u"ogg"_s);
        QCOMPARE(CompactTakeRules::uploadCopyExtension(u"/tmp/x"_s), u"wav"_s);
    }

    void placeholderBars_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<int>("bars");
        // A known duration gives one bar for every 80 ms, held between 40 and 300: 10,000 / 80 =
        // 125, 1,000 / 80 would be 12 and becomes 40, and 600,000 / 80 = 7,500 becomes 300. An
        // unknown duration gives 120.
        QTest::newRow("no duration") << qint64(0) << 120;
        QTest::newRow("1,000 ms clamps up") << qint64(1000) << 40;
        QTest::newRow("3,200 ms") << qint64(3200) << 40;
        QTest::newRow("10,000 ms") << qint64(10'000) << 125;
        QTest::newRow("24,000 ms") << qint64(24'000) << 300;
        QTest::newRow("longer") << qint64(600'000) << 300;
    }

    void placeholderBars()
    {
        QFETCH(qint64, ms);
        QFETCH(int, bars);
        const QString path = u"/tmp/melodeck_42_1_imported.mp3"_s;
        // The extra 999 microseconds do not reach the next millisecond, so they must change
        // nothing. The zero row stays at exactly zero, to test a missing duration and not a very
        // short one.
        const QList<double> first = CompactTakeRules::placeholderWaveform(
            path, Microseconds(ms == 0 ? 0 : ms * 1000 + 999));
        QCOMPARE(first.size(), bars);
        for (double bar : first)
            QVERIFY2(bar >= 0.12 && bar <= 0.92, qPrintable(QString::number(bar)));
        // Only the path and the whole milliseconds count.
        QCOMPARE(CompactTakeRules::placeholderWaveform(path, Microseconds(ms * 1000)), first);
        // One more character in the path gives other bars, while equal input gives equal bars, so
        // a take looks the same each time it is drawn.
        QVERIFY(CompactTakeRules::placeholderWaveform(path + u'x', Microseconds(ms * 1000)) !=
                first);
        // Holds for any placeholder, because its lowest possible bar, 0.12, lies above the limit
        // checked in visibleWaveform.
        QVERIFY(CompactTakeRules::hasVisibleWaveform(first));
    }

    void visibleWaveform()
    {
        QVERIFY(!CompactTakeRules::hasVisibleWaveform({}));
        // The limit itself does not count: 0.015 is still invisible and 0.016 is visible. A single
        // bar above it is enough.
        QVERIFY(!CompactTakeRules::hasVisibleWaveform({0.0, 0.015, 0.01}));
        QVERIFY(CompactTakeRules::hasVisibleWaveform({0.0, 0.016}));
    }

    void trimHandles_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<double>("newStart");
        QTest::addColumn<double>("newEnd");
        // The handles are kept at least 0.02 apart and inside 0..1.
        QTest::newRow("apart") << 0.2 << 0.6 << 0.2 << 0.6;
        QTest::newRow("start dragged onto the end") << 0.6 << 0.6 << 0.58 << 0.62;
        // Each handle is limited against the other's incoming value, not its corrected one: the
        // start becomes 0.6 - 0.02 = 0.58 and the end 0.7 + 0.02 = 0.72. Working one after the
        // other from corrected values would give a different span.
        QTest::newRow("start dragged past the end") << 0.7 << 0.6 << 0.58 << 0.72;
        // The start cannot go below 0, so the gap is made by the end alone. The next row is the
        // mirror case, where the end would be 1.02 and stops at 1.
        QTest::newRow("end dragged to 0") << 0.0 << 0.0 << 0.0 << 0.02;
        QTest::newRow("start at the far end") << 1.0 << 1.0 << 0.98 << 1.0;
        QTest::newRow("outside 0..1") << -0.5 << 1.5 << 0.0 << 1.0;
    }

    void trimHandles()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(double, newStart);
        QFETCH(double, newEnd);
        const auto span = CompactTakeRules::updateTrim(start, end);
        // Values such as 0.6 - 0.02 are not exact in binary, so the handles are compared with a
        // small tolerance.
        QVERIFY2(qAbs(span.start - newStart) < 1e-9, qPrintable(QString::number(span.start)));
        QVERIFY2(qAbs(span.end - newEnd) < 1e-9, qPrintable(QString::number(span.end)));
    }

    void uploadSeconds_data()
    {
        QTest::addColumn<qint64>("durationMs");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<bool>("whole");
        // 0.12 of 20 s is 2.4 s, and the fraction is cut off.
        QTest::newRow("10.0 to 12.4 s") << qint64(20'000) << 0.5 << 0.62 << qint64(2) << false;
        // 0.02 of 20 s is 0.4 s. Cutting that off would report 0, so the result is at least one
        // second.
        QTest::newRow("under a second") << qint64(20'000) << 0.5 << 0.52 << qint64(1) << false;
        // 0.999 of 10 s is 9.99 s and still gives 9. Handles this close to the ends count as the
        // whole take; a start of 0.002, as in the next row, no longer does.
        QTest::newRow("handles at 0.0005 and 0.9995")
            << qint64(10'000) << 0.0005 << 0.9995 << qint64(9) << true;
        QTest::newRow("handles just inside")
            << qint64(10'000) << 0.002 << 1.0 << qint64(9) << false;
    }

    void uploadSeconds()
    {
        QFETCH(qint64, durationMs);
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(qint64, seconds);
        QFETCH(bool, whole);
        QCOMPARE(CompactTakeRules::uploadSeconds(Microseconds(durationMs * 1000), start, end),
                 seconds);
        QCOMPARE(CompactTakeRules::coversWholeTake(start, end), whole);
    }

    void defaultLabels()
    {
        // The number is the second argument plus one, here 2 + 1, and the 7 is ignored. The third
        // argument counts only when the second is absent: 4 + 1 = 5.
        QCOMPARE(CompactTakeRules::defaultLabel(u"Evening Hymn"_s, 2, 7),
                 u"Evening Hymn audio 3"_s);
        QCOMPARE(CompactTakeRules::defaultLabel(u"Evening Hymn"_s, std::nullopt, 4),
                 u"Evening Hymn audio 5"_s);
    }

    void cacheNames_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("name");
        // The extension comes from the path, so the query does not end up in the file name.
        QTest::newRow("m4a") << u"https://cdn.example.org/r/7.m4a?sig=1"_s
                             << u"melodeck-recording-7.m4a"_s;
        QTest::newRow("no extension")
            << u"https://cdn.example.org/r/7"_s << u"melodeck-recording-7.audio"_s;
        // The bracket of the IPv6 host is never closed, so there is no path to take an extension
        // from.
        QTest::newRow("unparsable") << u"http://[::1"_s << u"melodeck-recording-7.audio"_s;
        // %2F decodes to a slash. Used as it is, the extension would put folder separators into
        // the name, so it is replaced as a whole and not shortened.
        QTest::newRow("a path in the extension")
            << u"https://cdn.example.org/r/7.wav%2F..%2F..%2Fevil"_s
            << u"melodeck-recording-7.audio"_s;
        // Nine characters are one too many; the last row shows that eight are accepted and keep
        // their case.
        QTest::newRow("too long") << u"https://cdn.example.org/r/7.abcdefghi"_s
                                  << u"melodeck-recording-7.audio"_s;
        // A regular expression ending in $ also matches before a final newline, so the check has
        // to cover the text to its very end.
        QTest::newRow("a newline after the extension")
            << u"https://cdn.example.org/r/7.wav%0A"_s << u"melodeck-recording-7.audio"_s;
        // Only ASCII letters and digits pass; a test for letters in general would let the accented
        // one through.
        QTest::newRow("not ASCII")
            << u"https://cdn.example.org/r/7.mp\u00e9"_s << u"melodeck-recording-7.audio"_s;
        QTest::newRow("eight characters")
            << u"https://cdn.example.org/r/7.Abcd1234"_s << u"melodeck-recording-7.Abcd1234"_s;
    }

    void cacheNames()
    {
        QFETCH(QString, url);
        QFETCH(QString, name);
        // The 7 in the name is the id given here, not the one that happens to be in the address.
        QCOMPARE(savedRecordingCacheFileName(7, url), name);
    }
};

QTEST_GUILESS_MAIN(RecordingViewerRulesTest)
#include "test_recording_viewer_rules.moc"
