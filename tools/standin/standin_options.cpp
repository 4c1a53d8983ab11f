/*
 * Turns the program's command line into a StandinOptions value, or into a text saying what is
 * wrong with it. One static table of options feeds both the parser and the help text, so an option
 * added there is accepted and documented at once, but has no effect until parseOptions also copies
 * it into a field. The options are read one after another and the first bad value ends the
 * reading, so a caller gets either a complete result or an error, not a half-filled struct.
 * Durations go through parseDuration, and the options that need a minimum check it on the result.
 */
#include "standin_options.h"

#include <QCommandLineParser>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace melodeck::standin {

// Takes one whole number with one unit: "90s" gives 90 * 1000 = 90000 ms, while "1.5h", "1h30m"
// and a bare "10" give nothing. Zero is accepted.
std::optional<std::chrono::milliseconds> parseDuration(const QString &text, bool signedAllowed)
{
    // Nine digits at most keep the product in range: 999999999h is about 3.6e15 ms, far below the
    // qint64 limit of about 9.2e18. A longer number fails to match instead of overflowing.
    static const QRegularExpression pattern(u"^(-?)(\\d{1,9})(ms|s|m|h)$"_s);
    const auto match = pattern.match(text.trimmed());
    // The sign is judged by its presence, not by the value, so "-0s" is refused too where signs
    // are not allowed.
    if (!match.hasMatch() || (!signedAllowed && !match.captured(1).isEmpty()))
        return std::nullopt;
    const qint64 sign = match.captured(1).isEmpty() ? 1 : -1;
    const qint64 amount = match.captured(2).toLongLong();
    const QString unit = match.captured(3);
    // Stays 1 for "ms", the one unit the pattern lets through that has no branch below.
    qint64 factor = 1;
    if (unit == "s"_L1)
        factor = 1000;
    else if (unit == "m"_L1)
        factor = 60'000;
    else if (unit == "h"_L1)
        factor = 3'600'000;
    return std::chrono::milliseconds(sign * amount * factor);
}

namespace {

// Entries with a value name take a value; the others are plain switches, read with isSet. A
// default is a text that parseOptions checks like typed input, so it must be valid there: "0ms"
// and not "0", because parseDuration insists on a unit. The order here is also the order of the
// help text.
const QList<QCommandLineOption> &optionList()
{
    static const QList<QCommandLineOption> options{
        {u"port"_s, u"Port on 127.0.0.1 (0 picks a free one)."_s, u"port"_s, u"8080"_s},
        {u"data"_s, u"Folder of the state file."_s, u"folder"_s},
        {u"fixed-code"_s, u"Sign-in code to accept instead of a random one."_s, u"code"_s},
        {u"token-lifetime"_s, u"Lifetime of access tokens, e.g. 60s."_s, u"duration"_s, u"1h"_s},
        {u"refuse-refresh"_s, u"Refuse every token refresh (sessions end with their token)."_s},
        {u"songs"_s, u"Generate this many more songs on first start."_s, u"count"_s, u"0"_s},
        {u"notifications"_s, u"Generate this many more notifications on first start."_s, u"count"_s,
         u"0"_s},
        {u"users"_s,
         u"Generate this many more users (devices, builds, languages) on first start."_s,
         u"count"_s, u"0"_s},
        {u"messages"_s,
         u"Generate this many more messages in the first organisation's chat on"
         " first start."_s,
         u"count"_s, u"0"_s},
        {u"server-clock-offset"_s,
         u"Run the service's clock ahead of this computer's, e.g. 5m (-5m: behind)."_s,
         u"duration"_s, u"0ms"_s},
        {u"reset"_s, u"Start from a fresh state file."_s},
        {u"no-catalog"_s, u"Answer 404 for the chord catalogue."_s},
        {u"latency"_s, u"Delay of every reply, e.g. 800ms."_s, u"duration"_s, u"0ms"_s},
        {u"fail-rate"_s, u"Share of requests answered with 503 (0 to 1)."_s, u"rate"_s, u"0"_s},
        {u"offline-after"_s, u"Drop every connection after this time."_s, u"duration"_s},
        {u"ws-drop-every"_s,
         u"Drop every set-list socket at this interval, without a close frame, e.g. 30s."_s,
         u"duration"_s},
        {u"offer-update"_s,
         u"Publish this release in /melodeck/latest.json, version+build, e.g. 1.9.0+90"
         " (default: the program's own, nothing newer)."_s,
         u"release"_s},
        {u"media-processing"_s,
         u"How long an uploaded video stays pending in the media library, e.g. 10s"
         " (default 3s)."_s,
         u"duration"_s},
        {u"test-controls"_s,
         u"Answer POST /standin/chat-socket/drop (end every chat socket and refuse new"
         " ones) and /standin/chat-socket/resume."_s},
        {u"chat-peer-every"_s,
         u"Let the second user write in the first organisation's chat this"
         " often, e.g. 20s."_s,
         u"duration"_s},
    };
    return options;
}

} // namespace

QString usageText()
{
    QString text = u"melodeck-standin [options]\n"_s;
    // Pads the names to 33 columns so that the descriptions line up. The longest,
    // "--server-clock-offset <duration>", has 32 characters; leftJustified does not cut a longer
    // one, which would push its description to the right.
    const auto line = [&text](const QString &names, const QString &description) {
        text += u"  "_s + names.leftJustified(33) + u' ' + description + u'\n';
    };
    for (const QCommandLineOption &option : optionList()) {
        QString names = u"--"_s + option.names().constFirst();
        if (!option.valueName().isEmpty())
            names += u" <"_s + option.valueName() + u'>';
        QString description = option.description();
        // Options without a default, such as --data, get no such sentence; the port's line ends
        // with "Default: 8080."
        if (!option.defaultValues().isEmpty())
            description += u" Default: "_s + option.defaultValues().constFirst() + u'.';
        line(names, description);
    }
    // Added by hand because the table has no help option: parseOptions would report --help as
    // unknown.
    line(u"-h, --help"_s, u"Show this text."_s);
    return text;
}

std::variant<StandinOptions, QString> parseOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addOptions(optionList());
    // Unlike process, parse neither prints nor exits, so the error can be returned as text. It
    // takes the first entry for the program name and skips it; without the one put in front here,
    // the first real argument would be lost.
    if (!parser.parse(QStringList{u"melodeck-standin"_s} + arguments))
        return parser.errorText();
    if (!parser.positionalArguments().isEmpty())
        return u"Unexpected argument: "_s + parser.positionalArguments().constFirst();

    // Fields without an option, headLimit and now, keep the defaults of the struct.
    StandinOptions options;
    bool ok = false;
    const uint port = parser.value(u"port"_s).toUInt(&ok);
    // The range is checked before the cast to 16 bits, which would turn 65536 into 0, the value
    // that asks for a free port.
    if (!ok || port > 65535)
        return u"--port needs a number from 0 to 65535"_s;
    options.port = static_cast<quint16>(port);
    options.dataDir = parser.value(u"data"_s);
    if (parser.isSet(u"fixed-code"_s)) {
        // Handled as text, not as a number, so that leading zeros survive: "000123" stays six
        // digits.
        const QString code = parser.value(u"fixed-code"_s);
        if (!QRegularExpression(u"^\\d{6}$"_s).match(code).hasMatch())
            return u"--fixed-code needs six digits"_s;
        options.fixedCode = code;
    }
    const auto lifetime = parseDuration(parser.value(u"token-lifetime"_s));
    // "999ms" is a valid duration but fails the limit here; "-60s" already fails in parseDuration.
    if (!lifetime || lifetime->count() < 1000)
        return u"--token-lifetime needs a duration of at least 1s, e.g. 60s"_s;
    options.tokenLifetime = *lifetime;
    options.refuseRefresh = parser.isSet(u"refuse-refresh"_s);
    // toInt gives 0 for a text that is not a number, so "abc" would pass as zero without the test
    // of ok. Each conversion overwrites ok, so it has to be tested before the next one.
    options.songs = parser.value(u"songs"_s).toInt(&ok);
    if (!ok || options.songs < 0 || options.songs > 1'000'000)
        return u"--songs needs a number from 0 to 1000000"_s;
    options.notifications = parser.value(u"notifications"_s).toInt(&ok);
    if (!ok || options.notifications < 0 || options.notifications > 1'000'000)
        return u"--notifications needs a number from 0 to 1000000"_s;
    options.users = parser.value(u"users"_s).toInt(&ok);
    if (!ok || options.users < 0 || options.users > 100'000)
        return u"--users needs a number from 0 to 100000"_s;
    options.messages = parser.value(u"messages"_s).toInt(&ok);
    if (!ok || options.messages < 0 || options.messages > 1'000'000)
        return u"--messages needs a number from 0 to 1000000"_s;
    // The one duration that may be negative.
    const auto offset = parseDuration(parser.value(u"server-clock-offset"_s), true);
    if (!offset)
        return u"--server-clock-offset needs a duration, e.g. 5m or -90s"_s;
    options.serverClockOffset = *offset;
    options.reset = parser.isSet(u"reset"_s);
    options.serveCatalog = !parser.isSet(u"no-catalog"_s);
    const auto latency = parseDuration(parser.value(u"latency"_s));
    if (!latency)
        return u"--latency needs a duration, e.g. 800ms"_s;
    options.latency = *latency;
    options.failRate = parser.value(u"fail-rate"_s).toDouble(&ok);
    if (!ok || options.failRate < 0.0 || options.failRate > 1.0)
        return u"--fail-rate needs a number from 0 to 1"_s;
    if (parser.isSet(u"offline-after"_s)) {
        // The field is itself an optional in which empty means "not asked for". A text that fails
        // to parse also leaves it empty, so it must end in an error here or the option would be
        // silently ignored.
        options.offlineAfter = parseDuration(parser.value(u"offline-after"_s));
        if (!options.offlineAfter)
            return u"--offline-after needs a duration, e.g. 30s"_s;
    }
    options.testControls = parser.isSet(u"test-controls"_s);
    if (parser.isSet(u"ws-drop-every"_s)) {
        options.wsDropEvery = parseDuration(parser.value(u"ws-drop-every"_s));
        if (!options.wsDropEvery || options.wsDropEvery->count() < 1000)
            return u"--ws-drop-every needs a duration of at least 1s, e.g. 30s"_s;
    }
    if (parser.isSet(u"offer-update"_s)) {
        // Splits "1.9.0+90" into version "1.9.0" and build 90; "1.9+90" is refused for lack of a
        // third part. Version and build are set together or not at all, and nine digits always fit
        // the qint64.
        const auto release = QRegularExpression(u"^(\\d+\\.\\d+\\.\\d+)\\+(\\d{1,9})$"_s)
                                 .match(parser.value(u"offer-update"_s));
        if (!release.hasMatch())
            return u"--offer-update needs a version and a build, e.g. 1.9.0+90"_s;
        options.offerVersion = release.captured(1);
        options.offerBuild = release.captured(2).toLongLong();
    }
    if (parser.isSet(u"chat-peer-every"_s)) {
        options.chatPeerEvery = parseDuration(parser.value(u"chat-peer-every"_s));
        if (!options.chatPeerEvery || options.chatPeerEvery->count() < 100)
            return u"--chat-peer-every needs a duration of at least 100ms, e.g. 20s"_s;
    }
    // The table holds no default value for this option, only a mention in its description. The 3 s
    // come from the struct, so both places must change together.
    if (parser.isSet(u"media-processing"_s)) {
        const auto processing = parseDuration(parser.value(u"media-processing"_s));
        if (!processing)
            return u"--media-processing needs a duration, e.g. 10s"_s;
        options.mediaProcessing = *processing;
    }
    return options;
}

} // namespace melodeck::standin
