#pragma once

#include "chat/conversation/text/chat_text_layout.h"

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace melodeck {

// A message's text painted from one QTextLayout, so that what is measured is what is drawn:
// inline emoji enlarged, web links underlined in the link colour and opened, when clicked,
// through the platform's URL opener (http and https only). The text is never markup.
class ChatMessageText : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY layoutChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY layoutChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY layoutChanged)
    Q_PROPERTY(bool enlargeInlineEmoji MEMBER m_enlarge WRITE setEnlarge NOTIFY layoutChanged)
    Q_PROPERTY(bool links MEMBER m_linksOn WRITE setLinks NOTIFY layoutChanged)
    Q_PROPERTY(bool alignRight MEMBER m_alignRight NOTIFY layoutChanged)
    // The width the text wraps at.
    Q_PROPERTY(double maxWidth MEMBER m_maxWidth WRITE setMaxWidth NOTIFY layoutChanged)
    Q_PROPERTY(double lastLineWidth READ lastLineWidth NOTIFY measured)
    Q_PROPERTY(int linkCount READ linkCount NOTIFY measured)
public:
    explicit ChatMessageText(QQuickItem *parent = nullptr);
    ~ChatMessageText() override;

    QString text() const { return m_text; }
    void setText(const QString &text);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    void setEnlarge(bool on);
    void setLinks(bool on);
    void setMaxWidth(double width);
    double lastLineWidth() const { return m_metrics.lastLineWidth; }
    int linkCount() const;

    void paint(QPainter *painter) override;
    // Opens the link at a point of the item; false when there is none.
    Q_INVOKABLE bool openLinkAt(double x, double y);
    // The platform's bold-text setting; desktops have none, tests force it.
    static void setBoldTextForTesting(bool on);

Q_SIGNALS:
    void layoutChanged();
    void measured();

protected:
    void componentComplete() override;
    void updatePolish() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hoverMoveEvent(QHoverEvent *event) override;

private:
    // Lays the text out again when shown, shaping it again only when more than the width
    // changed.
    void invalidate(bool reshape);
    void ensureLaidOut();

    QString m_text;
    QFont m_font;
    QColor m_color = Qt::white;
    bool m_enlarge = false;
    bool m_linksOn = true;
    bool m_alignRight = false;
    double m_maxWidth = 520;
    std::unique_ptr<ChatTextLayout> m_layout;
    ChatTextMetrics m_metrics;
    std::optional<QUrl> m_pressed;
    bool m_dirty = true;
    bool m_reshape = true;
};

} // namespace melodeck
