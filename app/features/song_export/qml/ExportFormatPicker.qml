import QtQuick
import Melodeck.Localization
import Melodeck.Components
import Melodeck.SongExport

// The export action's question: PDF, JPEG, PNG or print; closes with the chosen
// SongExportFormat value (pdf 0, png 1, jpeg 2, print 3), none when dismissed.
PremiumChecklistDialog {
    objectName: "export-format-picker"
    title: Tr.t("songs.export_format_title")
    maxWidth: 440
    showCloseButton: true
    options: [
        { value: 0, title: Tr.t("songs.share_pdf"), leading: pdfIcon, showCheckbox: false },
        { value: 2, title: Tr.t("songs.share_jpeg"), leading: jpegIcon, showCheckbox: false },
        { value: 1, title: Tr.t("songs.share_png"), leading: pngIcon, showCheckbox: false },
        { value: 3, title: Tr.t("songs.print_song"), leading: printIcon, showCheckbox: false }
    ]

    Component { id: pdfIcon; ExportFormatIcon { icon: ExportGlyphs.pdf } }
    Component { id: jpegIcon; ExportFormatIcon { icon: ExportGlyphs.jpeg } }
    Component { id: pngIcon; ExportFormatIcon { icon: ExportGlyphs.png } }
    Component { id: printIcon; ExportFormatIcon { icon: ExportGlyphs.print } }
}
