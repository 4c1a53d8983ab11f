#pragma once

#include "components/screen_state.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// A tab screen's side of a request signal: the counter its parent raises together with the
// request's data. It remembers the last value handled (0 at first) and emits `requested`
// once, after the current frame, for each new value.
class RequestSignal : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
public:
    explicit RequestSignal(QObject *parent = nullptr) : ScreenState(parent) {}

    int value() const { return m_value; }
    void setValue(int value);

Q_SIGNALS:
    void valueChanged();
    void requested();

private:
    void attached() override { check(); }
    void check();

    int m_value = 0;
    int m_lastHandled = 0;
};

} // namespace melodeck
