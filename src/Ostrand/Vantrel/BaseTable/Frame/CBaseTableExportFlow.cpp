/*
 * Runs one export from the save dialog to the finished file, going back to its caller through
 * hooks for the name, the permission to replace and the data. run() gets a path, settles the
 * format and hands both to a CBaseTableExportWriter; only the last chosen directory is kept for
 * the next run. The hooks are called without a check, so the caller must fill in all three.
 */
#include "CBaseTableExportFlow_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include "CLogCenter.h"
#include "KDLog.h"

namespace UW {

namespace {
const int kLogExport = 59;  // console switch of why an export failed
} // namespace

QString CBaseTableExportFlow::caption()
{
    return QStringLiteral("导出数据");
}

QString CBaseTableExportFlow::filters()
{
    return QStringLiteral("Text files (*.txt);;Excel Files(*.csv);;Excel Files(*.xls)");
}

bool CBaseTableExportFlow::run(const QString& startDir, const CHooks& hooks, int* rowsWritten)
{
    const QString dir = !m_lastDir.isEmpty() && QDir(m_lastDir).exists() ? m_lastDir : startDir;
    QString selectedFilter;
    QString path = hooks.fileName(caption(), dir, filters(), &selectedFilter);
    if (path.isEmpty())
        return false;
    // Remembered before anything is written, so a refused or failed export also moves the start of
    // the next dialog.
    m_lastDir = QFileInfo(path).absolutePath();

    // The format is settled before anything touches the disk. The dialog
    // asked about the name as typed; a completed name is asked about here.
    CBaseTableExportWriter::EFormat format = CBaseTableExportWriter::formatOfPath(path);
    if (format == CBaseTableExportWriter::EF_NONE) {
        format = CBaseTableExportWriter::formatOfFilter(selectedFilter);
        if (format == CBaseTableExportWriter::EF_NONE)
            return false;
        // "report" with the filter "Excel Files(*.csv)" becomes "report.csv", and "data.v2"
        // becomes "data.v2.csv": an ending that names no format is kept and added to.
        path += CBaseTableExportWriter::suffixOf(format);
        if (QFileInfo::exists(path) && !hooks.confirmOverwrite(path))
            return false;
    }
    CBaseTableExportWriter writer = hooks.writer();
    if (!writer.write(format, path)) {
        if (tavvik::CLogCenter::conLogEnabled(kLogExport))
            tavvik::kdDebugNew("export failed: %s", writer.errorString().toUtf8().constData());
        return false;
    }
    if (rowsWritten)
        *rowsWritten = writer.rowCount();
    return true;
}

bool CBaseTableExportFlow::appendText(const QString& text, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream << text;
    stream.flush();
    // The stream's flush only hands the text to the file's own buffer; file.flush() is what brings
    // a failure of the actual write to light.
    return stream.status() == QTextStream::Ok && file.flush();
}

QString CBaseTableExportFlow::overwriteQuestion(const QString& path)
{
    return QStringLiteral("%1 已存在。\n要替换它吗？").arg(QDir::toNativeSeparators(QFileInfo(path).fileName()));
}

} // namespace UW
