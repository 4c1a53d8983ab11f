/*
 * Flattens a parsed song into a plain row list and serves it to a view. setDocument has rowsOf
 * build the complete new list, compares it with the stored rows and signals the differing middle
 * part. rowCount and data read the same stored rows, so these must change in step with the model
 * signals.
 */
#include "features/editor/live_preview_model.h"

#include "components/chord_spans.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace melodeck {

int LivePreviewModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent, which would be a row, has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant LivePreviewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows[index.row()];
    switch (role) {
    case KindRole:
        return row.kind;
    case TextRole:
        return row.text;
    case AnchorsRole: {
        QVariantList anchors;
        for (const PreviewChordAnchor &anchor : row.anchors)
            anchors.append(QVariantMap{{u"offset"_s, anchor.offset},
                                       {u"chordIndex"_s, anchor.chordIndex},
                                       {u"chord"_s, anchor.chord},
                                       {u"placement"_s, int(anchor.placement)}});
        return anchors;
    }
    case LineTypeRole:
        return row.lineType;
    case ChorusRole:
        return row.chorus;
    default:
        return {};
    }
}

QHash<int, QByteArray> LivePreviewModel::roleNames() const
{
    return {{KindRole, "kind"},
            {TextRole, "text"},
            {AnchorsRole, "chordAnchors"},
            {LineTypeRole, "lineType"},
            {ChorusRole, "chorus"}};
}

namespace {

// The chords as typed, with sharps and flats as signs, as the field and the viewer show them.
QList<PreviewChordAnchor> shownAnchors(QList<PreviewChordAnchor> anchors)
{
    // Works on the by-value copy, so the document keeps the chords as typed.
    for (PreviewChordAnchor &anchor : anchors)
        anchor.chord = chordWithAccidentals(anchor.chord);
    return anchors;
}

} // namespace

QList<LivePreviewModel::Row> LivePreviewModel::rowsOf(const PreviewSongDocument &document)
{
    QList<Row> rows;
    for (const PreviewSection &section : document.sections) {
        if (section.title)
            rows.append({u"title"_s, *section.title, {}, 0, section.isChorus});
        for (const PreviewLine &line : section.lines) {
            if (line.type == PreviewLineType::blank)
                rows.append({u"blank"_s, {}, {}, 0, section.isChorus});
            else
                rows.append({u"line"_s, line.text, shownAnchors(line.anchors), int(line.type),
                             section.isChorus});
        }
        // Added after the last section and after one without lines too, so a document without
        // sections is the one case that yields no rows.
        rows.append({u"gap"_s, {}, {}, 0, false});
    }
    return rows;
}

// Trims the equal rows at both ends, then overwrites, removes or inserts in between. Example: old
// T a b gap, new T a x y gap gives prefix 2, suffix 1, middles of 1 and 2; row 2 is updated and
// row 3 inserted. An equal document emits nothing.
void LivePreviewModel::setDocument(const PreviewSongDocument &document)
{
    QList<Row> next = rowsOf(document);
    const qsizetype oldCount = m_rows.size();
    const qsizetype newCount = next.size();
    qsizetype prefix = 0;
    while (prefix < oldCount && prefix < newCount && m_rows[prefix] == next[prefix])
        ++prefix;
    qsizetype suffix = 0;
    // Stops short of the prefix so that no row is counted twice: going from one row a to two rows
    // a a, the prefix is 1, the suffix 0, and row 1 is inserted.
    while (suffix < oldCount - prefix && suffix < newCount - prefix &&
           m_rows[oldCount - 1 - suffix] == next[newCount - 1 - suffix])
        ++suffix;
    const qsizetype oldMiddle = oldCount - prefix - suffix;
    const qsizetype newMiddle = newCount - prefix - suffix;
    const qsizetype common = std::min(oldMiddle, newMiddle);
    for (qsizetype i = 0; i < common; ++i)
        m_rows[prefix + i] = next[prefix + i];
    // No roles are named, so views treat all of them as changed.
    if (common > 0)
        emit dataChanged(index(int(prefix)), index(int(prefix + common - 1)));
    if (oldMiddle > common) {
        // The last row is inclusive here, hence the minus one. The rows must change between the
        // begin and end calls, or views lose track of their positions.
        beginRemoveRows({}, int(prefix + common), int(prefix + oldMiddle - 1));
        m_rows.remove(prefix + common, oldMiddle - common);
        endRemoveRows();
    } else if (newMiddle > common) {
        beginInsertRows({}, int(prefix + common), int(prefix + newMiddle - 1));
        for (qsizetype i = common; i < newMiddle; ++i)
            m_rows.insert(prefix + i, next[prefix + i]);
        endInsertRows();
    }
}

} // namespace melodeck
