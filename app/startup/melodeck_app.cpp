#include "melodeck_app.h"

#include "platform_providers.h"
#include "startup_hooks.h"

namespace melodeck {

MelodeckApp::MelodeckApp(ProviderContainer &container, QObject *parent)
    : QObject(parent), m_container(container)
{
    auto lifecycle = container.read(appLifecycleProvider);
    connect(lifecycle.get(), &AppLifecycle::resumed, this, &MelodeckApp::checkForUpdates);
    QPointer<MelodeckApp> self(this);
    container.scheduler().afterFrame([self] {
        if (self)
            self->afterFirstFrame();
    });
}

void MelodeckApp::afterFirstFrame()
{
    // Started, not awaited: their failures are handled where the work lives.
    m_container.read(chordCatalogRefreshProvider)();
    checkForUpdates();
}

void MelodeckApp::checkForUpdates()
{
    m_container.read(appUpdateCheckProvider)(false);
}

} // namespace melodeck
