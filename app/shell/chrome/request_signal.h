#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// A tab screen's side of a request signal: the counter its parent raises together with the
// request's data. It remembers the last value handled (0 at first) and emits `requested`
// once, after the current frame, for each new value.
class RequestSignal : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
public:
    explicit RequestSignal(QObject *parent = nullptr) : QObject(parent) {}

    int value() const { return m_value; }
    void setValue(int value);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void valueChanged();
    void requested();

private:
    void check();

    int m_value = 0;
    int m_lastHandled = 0;
    bool m_complete = false;
};

} // namespace melodeck
