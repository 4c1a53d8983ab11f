/*
 * Loads a finished PDF from memory and copies out what tests compare.
 */
#pragma once

#include <QBuffer>
#include <QList>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QSizeF>
#include <QStringList>

namespace melodeck::test {

// A PDF read back: its pages' sizes in points and texts.
struct ReadPdf
{
    QList<QSizeF> pageSizes;
    QStringList pageTexts;
    QString title;
};

inline ReadPdf readPdf(const QByteArray &bytes)
{
    QByteArray copy = bytes;
    // Declared before the document, which reads from it: locals are destroyed in reverse order, so
    // the buffer and its bytes outlast the document.
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    ReadPdf read;
    read.title = document.metaData(QPdfDocument::MetaDataField::Title).toString();
    for (int page = 0; page < document.pageCount(); ++page) {
        read.pageSizes.append(document.pagePointSize(page));
        read.pageTexts.append(document.getAllText(page).text());
    }
    return read;
}

} // namespace melodeck::test
