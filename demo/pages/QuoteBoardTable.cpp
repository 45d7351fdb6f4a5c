#include "QuoteBoardTable.h"

#include <algorithm>

#include <QDir>
#include <QFileDialog>
#include <QMap>
#include <QStandardPaths>

#include "DemoTheme.h"

CQuoteBoardTable::CQuoteBoardTable(int tableID, QWidget* parent)
    : UW::CBaseHighPerformanceTable(tableID, parent, UW::EBaseTableMenuFlags(UW::BTMF_ALL))
{
}

QString CQuoteBoardTable::exportFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

QString CQuoteBoardTable::getExportFileName(const QString& caption, const QString& startDir, const QString& filter,
                                            QString* selectedFilter)
{
    // The table asks in the working directory until a file was exported;
    // a user expects the documents folder there.
    const QString dir = QDir::isRelativePath(startDir) ? exportFolder() : startDir;
    // The table's filters, named in the page's language, .csv first; the
    // pattern in brackets is what the table reads back.
    static const QMap<QString, QString> kNames{{QStringLiteral("*.csv"), QStringLiteral("CSV 文件 (*.csv)")},
                                               {QStringLiteral("*.xls"), QStringLiteral("Excel 文件 (*.xls)")},
                                               {QStringLiteral("*.txt"), QStringLiteral("文本文件 (*.txt)")}};
    QStringList filters;
    for (const QString& f : filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts)) {
        const QString pattern = f.section(QLatin1Char('('), -1).section(QLatin1Char(')'), 0, 0).trimmed();
        filters << kNames.value(pattern, f);
    }
    std::stable_partition(filters.begin(), filters.end(),
                          [](const QString& f) { return f.contains(QLatin1String("*.csv")); });
    if (m_chooser)
        return m_chooser(caption, dir, filters, selectedFilter);

    QFileDialog dialog(this, caption, dir);
    // The platform dialog would ignore the theme; this one takes it, with its
    // own colours so that no colour of the page above reaches its labels.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    dialog.setStyleSheet(QStringLiteral("QFileDialog, QFileDialog QWidget { background: %1; color: %2; }"
                                        "QFileDialog QLineEdit, QFileDialog QComboBox, QFileDialog QAbstractItemView"
                                        " { background: %3; color: %2; border: 1px solid %4; }"
                                        "QFileDialog QAbstractItemView::item:selected { background: %5; }"
                                        "QFileDialog QPushButton"
                                        " { background: %3; color: %2; border: 1px solid %4; padding: 3px 12px; }")
                             .arg(themeColor("clr_global_panel_bg").name(), themeColor("clr_text_default").name(),
                                  themeColor("clr_global_bg").name(), themeColor("clr_border_default").name(),
                                  themeColor("clr_table_background_selected").name()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().first();
}
