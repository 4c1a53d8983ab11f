#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// Where the parts of a workspace header go, by the width the header has.
class WorkspaceChromeLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double subtitleMaxWidth READ subtitleMaxWidth CONSTANT)
public:
    using QObject::QObject;

    // The subtitle row shows for a subtitle that is not blank, a subtitle element or a
    // trailing element.
    Q_INVOKABLE static bool showsSubtitleRow(const QString &subtitle, bool hasSubtitleElement,
                                             bool hasTrailingElement);
    // The trailing element goes under the subtitle below a header width of 720.
    Q_INVOKABLE static bool stacksSubtitleTrailing(double headerWidth);
    // The actions go under the title below 620, and only when the header lets them.
    Q_INVOKABLE static bool stacksActions(double headerWidth, bool stackWhenNarrow);
    // Inline controls form a column on a phone's screen (at most 600 wide).
    Q_INVOKABLE static bool stacksInlineControls(double screenWidth);
    // The subtitle's widest, beside a trailing element.
    static constexpr double kSubtitleMaxWidth = 520;
    double subtitleMaxWidth() const { return kSubtitleMaxWidth; }
};

} // namespace melodeck
