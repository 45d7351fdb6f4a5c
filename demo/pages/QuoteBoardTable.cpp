#include "QuoteBoardTable.h"

#include <algorithm>

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

#include "DemoTheme.h"

CQuoteBoardTable::CQuoteBoardTable(int tableID, QWidget* parent)
    : UW::CBaseHighPerformanceTable(tableID, parent, UW::EBaseTableMenuFlags(UW::BTMF_ALL))
{
}

QString CQuoteBoardTable::getExportFileName(const QString& caption, const QString& startDir, const QString& filter,
                                            QString* selectedFilter)
{
    // The table asks in the working directory until a file was exported;
    // a user expects the documents folder there.
    const QString dir = QDir::isRelativePath(startDir)
                            ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                            : startDir;
    QStringList filters = filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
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
                                        "QFileDialog QPushButton, QFileDialog QToolButton"
                                        " { background: %3; color: %2; border: 1px solid %4; padding: 3px 12px; }")
                             .arg(themeColor("clr_global_panel_bg").name(), themeColor("clr_text_default").name(),
                                  themeColor("clr_global_bg").name(), QStringLiteral("#3a414d"),
                                  QStringLiteral("#263f66")));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().first();
}
