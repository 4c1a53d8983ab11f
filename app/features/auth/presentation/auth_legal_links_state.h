#pragma once

#include "components/screen_state.h"
#include "registry/provider_container.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The terms and privacy links under the sign-in forms. The product's web site is a
// deployment value: the configuration key WEBSITE_BASE_URL.
class AuthLegalLinksState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto websiteKey = "WEBSITE_BASE_URL";

    explicit AuthLegalLinksState(QObject *parent = nullptr) : ScreenState(parent) {}

    Q_INVOKABLE void openTerms();
    Q_INVOKABLE void openPrivacy();

private:
    void attached() override;
    void open(const QUrl &page);
    QUrl website() const;
};

} // namespace melodeck
