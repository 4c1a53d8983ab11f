#pragma once

#include "registry/provider_container.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The options of the notation picker, once the catalogue is loaded: `request` answers
// with `ready([{value, title, selected}])`, or `failed` when no catalogue can be had.
class ChordNotationPickerSource : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
public:
    explicit ChordNotationPickerSource(QObject *parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE void request(const QString &currentId, bool isStyle);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void ready(const QVariantList &options);
    void failed();

private:
    QCoro::Task<> load(QString currentId, bool isStyle);

    QPointer<ProviderContainer> m_container;
};

} // namespace melodeck
