#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>
#include <variant>

namespace melodeck::standin {

struct StandinOptions
{
    quint16 port = 8080;
    // Where the SQLite file lives; created when missing.
    QString dataDir;
    std::optional<QString> fixedCode;
    std::chrono::milliseconds tokenLifetime = std::chrono::hours(1);
    // Every refresh is refused, so a session ends when its access token expires.
    bool refuseRefresh = false;
    // Extra generated songs in the personal library of the first user.
    int songs = 0;
    // Extra generated notifications in the inbox of the first user.
    int notifications = 0;
    // Extra generated users, for the admin statistics and directory.
    int users = 0;
    // Extra generated messages in the first organisation's conversation.
    int messages = 0;
    // How often Jonas writes in the choir's conversation; never when absent.
    std::optional<std::chrono::milliseconds> chatPeerEvery;
    // How far the service's clock runs ahead of this computer's (behind when negative).
    std::chrono::milliseconds serverClockOffset{0};
    // The release the manifest offers ("1.9.0+90": version 1.9.0, build 90); by default the
    // program's own, so nothing newer.
    std::optional<QString> offerVersion;
    std::optional<qint64> offerBuild;
    bool reset = false;
    bool serveCatalog = true;
    std::chrono::milliseconds latency{0};
    double failRate = 0.0;
    std::optional<std::chrono::milliseconds> offlineAfter;
    // How long an uploaded video stays "pending" in the media library.
    std::chrono::milliseconds mediaProcessing = std::chrono::seconds(3);
    // The set-list sockets are dropped at this interval.
    std::optional<std::chrono::milliseconds> wsDropEvery;
    // "POST /standin/chat-socket/drop" and "/resume" are answered, for end-to-end tests.
    bool testControls = false;
    // How long a request's head may take to arrive once it began; the connection closes then.
    std::chrono::milliseconds headLimit = std::chrono::seconds(5);
    // Tests move time; the program uses the wall clock.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
};

// "800ms", "60s", "2m", "1h"; nothing for anything else. A leading "-" is accepted only
// where `signedAllowed` says so.
std::optional<std::chrono::milliseconds> parseDuration(const QString &text,
                                                       bool signedAllowed = false);

// What `--help` prints: every option `parseOptions` accepts, with its value and default.
QString usageText();

// The options of a command line (without the program name), or the text of what is wrong.
std::variant<StandinOptions, QString> parseOptions(const QStringList &arguments);

} // namespace melodeck::standin
