#pragma once

#include "registry/provider_container.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The terms and privacy links under the sign-in forms. The product's web site is a
// deployment value: the configuration key WEBSITE_BASE_URL.
class AuthLegalLinksState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
public:
    static constexpr auto websiteKey = "WEBSITE_BASE_URL";

    explicit AuthLegalLinksState(QObject *parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE void openTerms();
    Q_INVOKABLE void openPrivacy();

    void classBegin() override {}
    void componentComplete() override;

private:
    void open(const QUrl &page);
    QUrl website() const;

    QPointer<ProviderContainer> m_container;
};

} // namespace melodeck
