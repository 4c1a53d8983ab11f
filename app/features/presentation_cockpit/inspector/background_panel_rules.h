#pragma once

#include "features/lyrics_presentation/lyrics_presentation_style.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace melodeck {

// Three tiles and two gaps of 10 fill the width (an unusable width counts as 0).
double backgroundTileSide(double width);
// Whether the style shows that template as its background.
bool isTemplatePresentationBackgroundActive(const LyricsPresentationStyle &style,
                                            const QString &templateId);
// Whether an uploaded image's tile is marked.
bool isUploadedBackgroundImageActive(const LyricsPresentationStyle &style, qint64 imageId);
// The scroll offset that centres the tile at `index` in a strip `width` wide.
double templateCentringTarget(int index, double side, double width);
// A vertical wheel turns the strip sideways only when it can scroll at all.
bool wheelScrollsStripSideways(double deltaX, double deltaY, double maxOffset);
// The display name of a picked file: without its extension (a leading dot starts none),
// trimmed, the untitled text when empty, at most 100 characters.
QString backgroundImageNameFromFilename(const QString &fileName);

// Which editor the background panel shows (solid, generated, image) and which library the
// image editor shows (templates, uploaded). Choosing only opens a panel; the panel follows
// the style's mode and image source when they change, except that the image panel stays open
// when its image gives way to a generated background (the uploaded image in use was deleted).
class BackgroundPanelSelection : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(QString imageSource READ imageSource WRITE setImageSource NOTIFY modeChanged)
    Q_PROPERTY(QString panel READ panel WRITE choosePanel NOTIFY panelChanged)
    Q_PROPERTY(QString library READ library WRITE chooseLibrary NOTIFY panelChanged)
public:
    using QObject::QObject;

    QString mode() const { return m_mode; }
    void setMode(const QString &mode);
    QString imageSource() const { return m_imageSource; }
    void setImageSource(const QString &source);
    QString panel() const { return m_panel; }
    void choosePanel(const QString &panel);
    QString library() const { return m_library; }
    void chooseLibrary(const QString &library);

Q_SIGNALS:
    void modeChanged();
    void panelChanged();

private:
    std::optional<QString> m_previousMode;
    QString m_mode;
    QString m_imageSource;
    QString m_panel = QStringLiteral("solid");
    QString m_library = QStringLiteral("templates");
    bool m_sourceKnown = false;
};

// The grid arithmetic and file names for QML.
class BackgroundPanelRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE double tileSide(double width) const { return backgroundTileSide(width); }
    Q_INVOKABLE double centringTarget(int index, double side, double width) const
    {
        return templateCentringTarget(index, side, width);
    }
    Q_INVOKABLE bool wheelTurnsSideways(double dx, double dy, double maxOffset) const
    {
        return wheelScrollsStripSideways(dx, dy, maxOffset);
    }
    Q_INVOKABLE QString nameFromFilename(const QString &fileName) const
    {
        return backgroundImageNameFromFilename(fileName);
    }
};

} // namespace melodeck
