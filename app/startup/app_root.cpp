/*
 * Keeps one root object for the process, whose two flags each change at most once and signal only
 * then.
 */
#include "app_root.h"

#include <QQmlEngine>

namespace melodeck {

AppRoot *AppRoot::instance()
{
    static AppRoot *root = [] {
        auto *created = new AppRoot;
        // Without this an engine could take ownership of the object returned by create() and
        // delete it.
        QQmlEngine::setObjectOwnership(created, QQmlEngine::CppOwnership);
        return created;
    }();
    return root;
}

AppRoot *AppRoot::create(QQmlEngine *, QJSEngine *)
{
    return instance();
}

void AppRoot::removeSplash()
{
    if (!m_splashVisible)
        return;
    m_splashVisible = false;
    Q_EMIT splashVisibleChanged();
}

void AppRoot::showUploadOverlay()
{
    if (m_uploadOverlayShown)
        return;
    m_uploadOverlayShown = true;
    Q_EMIT uploadOverlayShownChanged();
}

} // namespace melodeck
