#pragma once

#include "components/screen_state.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The options of the notation picker, once the catalogue is loaded: `request` answers
// with `ready([{value, title, selected}])`, or `failed` when no catalogue can be had.
class ChordNotationPickerSource : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ChordNotationPickerSource(QObject *parent = nullptr) : ScreenState(parent) {}

    Q_INVOKABLE void request(const QString &currentId, bool isStyle);

Q_SIGNALS:
    void ready(const QVariantList &options);
    void failed();

private:
    QCoro::Task<> load(QString currentId, bool isStyle);
};

} // namespace melodeck
