/*
 * Supplies the default dialog opener, which shows the dialog on the root navigator and hands back
 * a task with the value it closes with.
 */
#include "features/live/controls/live_viewer_dialogs.h"

#include "features/library/library_view_host.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const Provider<LiveViewerDialogOpener> liveViewerDialogOpenerProvider{
    u"liveViewerDialogOpenerProvider"_s, [](Ref &) -> LiveViewerDialogOpener {
        return [](ProviderContainer &container, QUrl url, QVariantMap properties) {
            return showDialogOnRootNavigator(container, std::move(url), std::move(properties));
        };
    }};

} // namespace melodeck
