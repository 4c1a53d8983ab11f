#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// LanguageFlag { countryCode: "BR" }: the painted flag filling the item.
class LanguageFlag : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString countryCode READ countryCode WRITE setCountryCode NOTIFY countryCodeChanged)
public:
    explicit LanguageFlag(QQuickItem *parent = nullptr);

    QString countryCode() const { return m_countryCode; }
    // An equal code never repaints.
    void setCountryCode(const QString &code);
    void paint(QPainter *painter) override;

Q_SIGNALS:
    void countryCodeChanged();

private:
    QString m_countryCode;
};

} // namespace melodeck
