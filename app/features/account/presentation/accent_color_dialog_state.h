#pragma once

#include "components/screen_state.h"
#include "registry/provider_container.h"

#include <QColor>
#include <QCoroTask>
#include <QObject>
#include <QPointF>
#include <QRandomGenerator>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The accent colour dialog's edit of a pair of colours, each held at an HSV value of at
// least 0.7: the square and the hue bar edit the selected stop; while linked, the second
// stop follows the first. Only `save` changes the app's accent; a new state is made for
// every opening (from the accent current then).
class AccentColorDialogState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor primary READ primary NOTIFY changed)
    Q_PROPERTY(QColor secondary READ secondary NOTIFY changed)
    Q_PROPERTY(int selectedStop READ selectedStop WRITE selectStop NOTIFY changed)
    Q_PROPERTY(bool linked READ linked NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(QColor selectedColor READ selectedColor NOTIFY changed)
    Q_PROPERTY(double selectedHue READ selectedHue NOTIFY changed)
    Q_PROPERTY(double selectedSaturation READ selectedSaturation NOTIFY changed)
    Q_PROPERTY(double selectedValue READ selectedValue NOTIFY changed)
    // The pure hue of the square's base.
    Q_PROPERTY(QColor hueColor READ hueColor NOTIFY changed)
    // Black or white over the preview's gradient, and over each stop's circle.
    Q_PROPERTY(QColor previewContrast READ previewContrast NOTIFY changed)
    Q_PROPERTY(QColor primaryNumberColor READ primaryNumberColor NOTIFY changed)
    Q_PROPERTY(QColor secondaryNumberColor READ secondaryNumberColor NOTIFY changed)
    Q_PROPERTY(QString primaryHex READ primaryHex NOTIFY changed)
    Q_PROPERTY(QString secondaryHex READ secondaryHex NOTIFY changed)
public:
    explicit AccentColorDialogState(QObject *parent = nullptr) : ScreenState(parent) {}

    QColor primary() const { return m_primary.toRgb(); }
    QColor secondary() const { return m_secondary.toRgb(); }
    int selectedStop() const { return m_selectedStop; }
    void selectStop(int stop);
    bool linked() const { return m_linked; }
    bool saving() const { return m_saving; }
    QColor selectedColor() const { return selectedStopColor().toRgb(); }
    double selectedHue() const;
    double selectedSaturation() const;
    double selectedValue() const;
    QColor hueColor() const;
    QColor previewContrast() const;
    QColor primaryNumberColor() const;
    QColor secondaryNumberColor() const;
    QString primaryHex() const;
    QString secondaryHex() const;

    // Starts from this pair (floored), the first stop selected and linked.
    void open(const QColor &primary, const QColor &secondary);
    // Every edit of the square or the hue bar.
    void setSelectedColor(const QColor &hsv);

    // A press or drag at (x, y) of the width × height square.
    Q_INVOKABLE void pickSquare(double x, double y, double width, double height);
    Q_INVOKABLE QPointF squareThumb(double width, double height) const;
    Q_INVOKABLE void pickHue(double x, double width);
    Q_INVOKABLE double hueThumbLeft(double width) const;
    Q_INVOKABLE void swapColors();
    Q_INVOKABLE void resetColors();
    Q_INVOKABLE void generateColors();
    // Makes the pair the app's accent; `saved` follows, or an error toast and Save again.
    Q_INVOKABLE void save();
    QCoro::Task<void> saveColors();

Q_SIGNALS:
    void changed();
    void saved();

private:
    void attached() override;
    // The stops keep the form they were picked in, so that the hue of a grey or of the bar's
    // right end survives between two edits.
    const QColor &selectedStopColor() const
    {
        return m_selectedStop == 0 ? m_primary : m_secondary;
    }

    QColor m_primary;
    QColor m_secondary;
    int m_selectedStop = 0;
    bool m_linked = true;
    bool m_saving = false;
    QRandomGenerator m_random{QRandomGenerator::global()->generate()};
};

} // namespace melodeck
