/*
 * Holds the geometry, selection marks and name rules of the background panel, and tracks which
 * editor and library are open. The free functions depend only on their arguments, apart from the
 * translated fallback name. In BackgroundPanelSelection the style's setters and the user's choose
 * methods write the same m_panel and m_library, so the latest call wins. The setters ignore a
 * repeated value, so a user's choice stays until the style really changes.
 */
#include "features/presentation_cockpit/inspector/background_panel_rules.h"

#include "localization/translator.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace melodeck {

double backgroundTileSide(double width)
{
    // NaN compares false with everything, so std::max would let it through; infinity would pass as
    // well.
    if (!std::isfinite(width))
        width = 0;
    // A width of 320 gives (320 - 20) / 3 = 100; a width under 20 would turn negative and becomes
    // 0.
    return std::max((width - 20) / 3, 0.0);
}

bool isTemplatePresentationBackgroundActive(const LyricsPresentationStyle &style,
                                            const QString &templateId)
{
    return style.backgroundMode() == LyricsPresentationBackgroundMode::image &&
           style.backgroundImageSource() == LyricsPresentationBackgroundImageSource::template_ &&
           style.backgroundTemplateId() == templateId;
}

bool isUploadedBackgroundImageActive(const LyricsPresentationStyle &style, qint64 imageId)
{
    return style.backgroundMode() == LyricsPresentationBackgroundMode::image &&
           style.backgroundImageSource() == LyricsPresentationBackgroundImageSource::uploaded &&
           style.uploadedBackgroundImageId() == imageId;
}

double templateCentringTarget(int index, double side, double width)
{
    // With side 100 and width 320, index 2 gives 220 - 110 = 110. Index 0 gives -110: the result
    // is not limited to the scroll range.
    return index * (side + 10) - (width - side) / 2;
}

bool wheelScrollsStripSideways(double deltaX, double deltaY, double maxOffset)
{
    return deltaX == 0 && deltaY != 0 && maxOffset != 0;
}

QString backgroundImageNameFromFilename(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // "a.b.jpg" gives "a.b", while ".png" has its dot at 0 and keeps its whole name.
    const QString stem = dot > 0 ? fileName.left(dot) : fileName;
    const QString name = stem.trimmed();
    if (name.isEmpty())
        return Tr::t(u"presentation.background_uploaded_untitled"_s);
    return name.left(100);
}

void BackgroundPanelSelection::setMode(const QString &mode)
{
    // m_previousMode is empty until the first call, so the first mode is taken even when it equals
    // the initial m_mode.
    if (m_previousMode && *m_previousMode == mode)
        return;
    const std::optional<QString> previous = m_previousMode;
    m_previousMode = mode;
    m_mode = mode;
    Q_EMIT modeChanged();
    const QString follows = mode == u"image"_s || mode == u"generated"_s ? mode : u"solid"_s;
    // Its image deleted, the style turned generated: the image panel stays open.
    if (previous && *previous == u"image"_s && mode == u"generated"_s && m_panel == u"image"_s)
        return;
    if (follows != m_panel) {
        m_panel = follows;
        Q_EMIT panelChanged();
    }
}

void BackgroundPanelSelection::setImageSource(const QString &source)
{
    // An empty source equals the initial m_imageSource; the flag lets that first value through and
    // announces it.
    if (m_sourceKnown && source == m_imageSource)
        return;
    m_sourceKnown = true;
    m_imageSource = source;
    Q_EMIT modeChanged();
    const QString library = source == u"uploaded"_s ? u"uploaded"_s : u"templates"_s;
    if (library != m_library) {
        m_library = library;
        Q_EMIT panelChanged();
    }
}

void BackgroundPanelSelection::choosePanel(const QString &panel)
{
    if (panel == m_panel)
        return;
    m_panel = panel;
    Q_EMIT panelChanged();
}

void BackgroundPanelSelection::chooseLibrary(const QString &library)
{
    if (library == m_library)
        return;
    m_library = library;
    Q_EMIT panelChanged();
}

} // namespace melodeck
