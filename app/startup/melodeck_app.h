#pragma once

#include "registry/provider_container.h"

#include <QObject>
#include <QPointer>

namespace melodeck {

// The root view's state: refreshes the chord catalogue, checks for updates and prepares the
// screens slow to open the first time after the first frame of the first screen (the splash
// gone), and checks again on every return to the foreground.
class MelodeckApp : public QObject
{
    Q_OBJECT
public:
    explicit MelodeckApp(ProviderContainer &container, QObject *parent = nullptr);

private:
    void firstScreenShown();
    void afterFirstFrame();
    void checkForUpdates();

    ProviderContainer &m_container;
    bool m_firstScreenShown = false;
};

} // namespace melodeck
