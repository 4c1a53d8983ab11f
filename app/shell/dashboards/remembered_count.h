#pragma once

#include <QHash>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace melodeck {

// The last number a home showed under each key, for the whole run (never cleared, also not
// at sign-out): a count made again starts from it instead of 0. The desktop pulse keys by
// its translated label, the mobile overview by fixed keys.
using RememberedCounts = QHash<QString, int>;
RememberedCounts &desktopPulseCounts();
RememberedCounts &mobileOverviewCounts();

// One animated count: made with the number remembered under its key (else its value, else
// 0), and it remembers its value once known; later it moves only to a known value that
// differs from the one shown, so a count loading or failed keeps its number.
class RememberedCountState
{
public:
    RememberedCountState(RememberedCounts &table, QString key, std::optional<int> value,
                         bool unknown);
    void update(std::optional<int> value, bool unknown);
    int displayValue() const { return m_displayValue; }

private:
    RememberedCounts *m_table;
    QString m_key;
    int m_displayValue = 0;
};

// RememberedCountState for QML: `table` "desktop" or "mobile", `key`, `value` (a number, or
// null while unknown) and `unknown`, read once complete; `displayValue` is the number shown.
class RememberedCount : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString table MEMBER m_table NOTIFY inputsChanged)
    Q_PROPERTY(QString key MEMBER m_key NOTIFY inputsChanged)
    Q_PROPERTY(QVariant value MEMBER m_value NOTIFY inputsChanged)
    Q_PROPERTY(bool unknown MEMBER m_unknown NOTIFY inputsChanged)
    Q_PROPERTY(int displayValue READ displayValue NOTIFY displayValueChanged)
public:
    explicit RememberedCount(QObject *parent = nullptr);

    int displayValue() const { return m_state ? m_state->displayValue() : 0; }

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void inputsChanged();
    void displayValueChanged();

private:
    std::optional<int> value() const;
    void onInputs();

    QString m_table;
    QString m_key;
    QVariant m_value;
    bool m_unknown = false;
    std::optional<RememberedCountState> m_state;
};

} // namespace melodeck
