#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The editor's geometry for its views: layouts, the details pane, the toolbar's line-up,
// the floating bar, the drag handle and the chip gaps.
class EditorMetrics : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE bool usesWideLayout(bool workspaceLayout, double windowWidth) const;
    // "compact", "twoColumn" or "wide".
    Q_INVOKABLE QString layoutFor(bool wideLayout, double bodyWidth) const;
    Q_INVOKABLE double paneWidth(bool veryWide, double width) const;
    Q_INVOKABLE double collapsiblePaneWidth(double paneWidth, double expansion) const;
    Q_INVOKABLE double collapsibleGap(double gap, double expansion) const;
    // {centred, contentWidth, left, right}
    Q_INVOKABLE QVariantMap toolbarInsets(double width, bool wideLayout, bool editorWidthOnly,
                                          double expansion) const;
    // {left, top, width, below}
    Q_INVOKABLE QVariantMap suggestionBar(double availableWidth, bool wide, double startX,
                                          double endX, double lineTop, double lineHeight) const;
    Q_INVOKABLE double handleLeft(double startX, double endX, double maxWidth) const;
    Q_INVOKABLE double handleTop(double lineTop, double lineHeight) const;
    // The right gap of each entry ({kind, label, action} maps) of the floating bar.
    Q_INVOKABLE QVariantList chipGaps(const QVariantList &entries, bool wide) const;
    Q_INVOKABLE int optionColumns(double width, double textScale) const;
    Q_INVOKABLE double optionWidth(double width, int columns) const;
};

} // namespace melodeck
