#include "melodeck_app.h"

#include "app_root.h"

#include "platform_providers.h"
#include "startup_hooks.h"
#include "startup_timing/startup_phase.h"

namespace melodeck {

MelodeckApp::MelodeckApp(ProviderContainer &container, QObject *parent)
    : QObject(parent), m_container(container)
{
    auto lifecycle = container.read(appLifecycleProvider);
    connect(lifecycle.get(), &AppLifecycle::resumed, this, &MelodeckApp::checkForUpdates);
    // The first screen, not the splash, paints first: work it does not show waits for it.
    AppRoot *root = AppRoot::instance();
    if (!root->splashVisible()) {
        firstScreenShown();
        return;
    }
    connect(root, &AppRoot::splashVisibleChanged, this, [this, root] {
        if (!root->splashVisible() && !m_firstScreenShown)
            firstScreenShown();
    });
}

void MelodeckApp::firstScreenShown()
{
    m_firstScreenShown = true;
    markStartupPhase("screen");
    QPointer<MelodeckApp> self(this);
    m_container.scheduler().afterFrame([self] {
        if (self)
            self->afterFirstFrame();
    });
}

void MelodeckApp::afterFirstFrame()
{
    markStartupPhase("frame");
    // Started, not awaited: their failures are handled where the work lives.
    m_container.read(chordCatalogRefreshProvider)();
    checkForUpdates();
    m_container.read(screenPreparationProvider)();
}

void MelodeckApp::checkForUpdates()
{
    m_container.read(appUpdateCheckProvider)(false);
}

} // namespace melodeck
