#pragma once

#include <functional>

#include "CBaseHighPerformanceTable.h"

// The quote board's table: its export asks for the file in a dialog of the
// gallery's dark look that opens in the user's documents with .csv first.
class CQuoteBoardTable : public UW::CBaseHighPerformanceTable
{
public:
    // Answers the export's file question instead of the dialog (given the
    // dialog's caption, folder and filters); "" cancels.
    using FileChooser = std::function<QString(const QString& caption, const QString& dir, const QStringList& filters,
                                              QString* selectedFilter)>;

    CQuoteBoardTable(int tableID, QWidget* parent);

    void setExportFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }
    // Where the first export asks: the documents folder, or the home folder
    // where there is none.
    static QString exportFolder();

protected:
    QString getExportFileName(const QString& caption, const QString& startDir, const QString& filter,
                              QString* selectedFilter) override;

private:
    FileChooser m_chooser;
};
