/*
 * Connects the viewer's share action to the export preview. The hook turns the shared song and the
 * current settings into a request, pushes the screen with it as an initial property, and hands
 * back a task that lasts as long as the page.
 */
#include "features/song_export/song_export_overrides.h"

#include "features/account/application/settings_notifier.h"
#include "features/auth/presentation/root_navigator.h"
#include "features/viewer/song_preview_hooks.h"

#include <QCoroSignal>
#include <QPointer>
#include <QQuickItem>

using namespace Qt::StringLiterals;

namespace melodeck {

QUrl songExportPreviewScreenUrl()
{
    return QUrl(u"qrc:/Melodeck/SongExport/SongExportPreviewScreen.qml"_s);
}

QCoro::Task<> openSongExportPreview(ProviderContainer &container, SongExportPreviewRequest request)
{
    const auto root = container.read(rootNavigatorProvider);
    QPointer<QQuickItem> page =
        root->pushAboveDialogs(root->navigator(), songExportPreviewScreenUrl(),
                               {{u"request"_s, QVariant::fromValue(std::move(request))}});
    // Without a page there is no signal to wait for, so the task completes at once.
    if (!page)
        co_return;
    auto gone = qCoro(page.data(), &QObject::destroyed);
    co_await std::move(gone);
}

std::vector<Override> songExportProviderOverrides()
{
    return {songPreviewShareHookProvider.overrideWithValue(
        SongPreviewShareHook([](ProviderContainer &container, SongPreviewShareRequest share) {
            // Read inside the hook, so each share starts from the settings of that moment and not
            // those at registration.
            const SettingsState settings = container.read(settingsNotifierProvider);
            return openSongExportPreview(
                container,
                {SongExportDocument::single(share.song, share.transposeSteps, share.preferFlats),
                 SongExportOptions::fromSettings(settings, share.chordScale)});
        }))};
}

} // namespace melodeck
