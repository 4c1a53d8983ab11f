#pragma once

#include "registry/provider.h"

#include <QUrl>
#include <QVariantMap>

#include <memory>

namespace melodeck {

// The root navigator as the main screen uses it: screens pushed over the main screen and
// the way back to it (the main screen is the first route).
class ShellNavigator
{
public:
    virtual ~ShellNavigator() = default;
    // The pushed page (destroyed when it is popped), or null.
    virtual QObject *push(const QUrl &screen, const QVariantMap &properties) = 0;
    // The same under a route name ("import-results-7"); unnamed where the navigator has none.
    virtual QObject *pushNamed(const QUrl &screen, const QVariantMap &properties,
                               const QString &routeName)
    {
        Q_UNUSED(routeName)
        return push(screen, properties);
    }
    // Pops every route above the first; nothing without a navigator.
    virtual void popToFirst() = 0;
    // The name of the route on top above the first; empty for none or an unnamed one.
    virtual QString topRouteName() const { return {}; }
};

extern const Provider<std::shared_ptr<ShellNavigator>> shellNavigatorProvider;

} // namespace melodeck
