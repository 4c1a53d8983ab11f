/*
 * Maps a file name to its import source kind by the extension alone; the content is not looked at.
 * A fixed table holds the pairs, and several extensions may share a kind.
 */
#include "import_sources.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

const QHash<QString, QString> &sourceKinds()
{
    // Keys are lower case and without the dot, because the lookup lowers the extension first.
    static const QHash<QString, QString> kinds{{u"cho"_s, u"chordpro_file"_s},
                                               {u"chopro"_s, u"chordpro_file"_s},
                                               {u"chordpro"_s, u"chordpro_file"_s},
                                               {u"crd"_s, u"chordpro_file"_s},
                                               {u"pro"_s, u"chordpro_file"_s},
                                               {u"txt"_s, u"text_file"_s},
                                               {u"onsong"_s, u"onsong_file"_s},
                                               {u"docx"_s, u"docx_file"_s},
                                               {u"musicxml"_s, u"musicxml"_s},
                                               {u"mxl"_s, u"musicxml"_s},
                                               {u"xml"_s, u"musicxml"_s},
                                               {u"sbp"_s, u"sbp"_s},
                                               {u"ireal"_s, u"ireal_file"_s},
                                               {u"irealbook"_s, u"ireal_file"_s},
                                               {u"pdf"_s, u"pdf_text"_s}};
    return kinds;
}

} // namespace

std::optional<QString> importSourceKindOfFile(const QString &fileName)
{
    // The last dot counts: Song.v2.TXT gives txt and so text_file, while a name without a dot, or
    // ending in one, has no kind.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0)
        return std::nullopt;
    const auto found = sourceKinds().constFind(fileName.mid(dot + 1).toLower());
    if (found == sourceKinds().cend())
        return std::nullopt;
    return *found;
}

QString importableExtensions()
{
    // Kept by hand beside the table. ZIP is listed although the table has no zip key, so
    // importSourceKindOfFile returns none for an archive.
    return u"TXT, ChordPro, OnSong, iReal, MusicXML, DOCX, PDF, SBP, ZIP"_s;
}

} // namespace melodeck::standin
