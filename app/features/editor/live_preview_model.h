#pragma once

#include "features/chords/preview_song_document.h"

#include <QAbstractListModel>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The live preview's rows: section titles, lines and the gaps after blocks. A new text
// replaces only the rows that differ, so unchanged lines keep their delegates and layout.
class LivePreviewModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role { KindRole = Qt::UserRole + 1, TextRole, AnchorsRole, LineTypeRole, ChorusRole };

    struct Row
    {
        QString kind; // "title", "line", "blank" or "gap"
        QString text;
        QList<PreviewChordAnchor> anchors;
        int lineType = 0;
        bool chorus = false;
        bool operator==(const Row &other) const = default;
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setDocument(const PreviewSongDocument &document);
    const QList<Row> &rows() const { return m_rows; }

    static QList<Row> rowsOf(const PreviewSongDocument &document);

private:
    QList<Row> m_rows;
};

} // namespace melodeck
