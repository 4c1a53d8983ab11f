#include "core/app_client_headers.h"

#include "core/with_timeout.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QRegularExpression>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

Q_LOGGING_CATEGORY(lcClientHeaders, "melodeck.client_headers", QtInfoMsg)

namespace melodeck {

ClientHeaders buildAppClientHeaders(const AppVersionInfo &info)
{
    static const QRegularExpression versionPattern(u"^\\d+(\\.\\d+){0,3}\\z"_s);
    const QString version = info.version.trimmed();
    if (version.size() > 32 || !versionPattern.match(version).hasMatch())
        return {};
    ClientHeaders headers{{u"app-platform"_s, u"WINDOWS"_s}, {u"app-version"_s, version}};
    bool parsed = false;
    const qlonglong build = info.build.trimmed().toLongLong(&parsed, 10);
    if (parsed && build >= 0)
        headers.insert(u"app-build"_s, QString::number(build));
    return headers;
}

const FutureProvider<ClientHeaders> appClientHeadersProvider = makeFutureProvider<ClientHeaders>(
    u"appClientHeadersProvider"_s, [](Ref &ref) -> QCoro::Task<ClientHeaders> {
        Clock &clock = ref.clock();
        try {
            auto version = ref.notifier(appVersionInfoProvider).future();
            const auto info = co_await withTimeout(clock, 3s, std::move(version));
            if (!info) {
                qCWarning(lcClientHeaders) << "No version information within 3 s";
                co_return ClientHeaders();
            }
            co_return buildAppClientHeaders(*info);
        } catch (...) {
            qCWarning(lcClientHeaders) << "No client headers: the version information failed";
        }
        co_return ClientHeaders();
    });

namespace {

QCoro::Task<ClientHeaders> clientHeadersOf(QPointer<ProviderContainer> container)
{
    if (!container)
        co_return ClientHeaders();
    try {
        co_return co_await container->notifier(appClientHeadersProvider).future();
    } catch (...) {
    }
    co_return ClientHeaders();
}

} // namespace

ClientHeadersSource clientHeadersSource(ProviderContainer &container)
{
    return [guarded = QPointer<ProviderContainer>(&container)] { return clientHeadersOf(guarded); };
}

} // namespace melodeck
