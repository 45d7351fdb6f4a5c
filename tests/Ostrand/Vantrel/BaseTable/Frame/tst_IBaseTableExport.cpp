/*
 * Runs a table's export and copy from the request to the file or clipboard content. The table
 * under test answers the save dialog and the overwrite question from a script and takes its cell
 * texts from a map, so no dialog opens except in the test of the question itself. exportTo sets
 * the answers and calls exportData; the tests then read back the file, the recorded dialog
 * requests and the export records. The record callback is shared by all tables, so init installs
 * it and cleanup removes it.
 */
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "../../../Quennet/XlsReadBack.h"
#include "CLogCenter.h"
#include "CLumaret.h"
#include "CMemoryAppender.h"
#include "FrameTestSupport.h"
#include "TestFiles.h"
#include "VantrelTest.h"

using namespace UW;
using VantrelTest::CRecordingWidget;

using VantrelTest::writeFile;
using VantrelTest::contentOf;

namespace {

const int kTableID = 8;

// One save dialog the table opened: what it asked with.
struct DialogRequest
{
    QString caption;
    QString startDir;
    QString filter;
};

// The frame with the test body, the save dialog replaced by a scripted
// answer and cell texts from a map (default "r<row>c<column>", a text).
class CExportTable : public IBaseTable
{
public:
    explicit CExportTable(QWidget* parent)
        : IBaseTable(kTableID, parent)
    {
        // The panel takes the header, which the base constructor has to have made before this body
        // runs.
        m_pPanel = new FrameTest::CPanel(kTableID, m_pHeader, this);
        setFlag(m_flag);
    }

    using IBaseTable::m_lastExportDir;
    using IBaseTable::writeDataToFile;

    // The cast holds because the constructor puts a FrameTest::CPanel into m_pPanel; a body of
    // another type there would make it undefined.
    FrameTest::CPanel* body() const { return static_cast<FrameTest::CPanel*>(m_pPanel); }

    // The next dialog's answer: a path ("" cancels) and the chosen filter.
    QString answerPath;
    QString answerFilter;
    // One entry for each dialog, oldest first, cancelled ones included.
    QList<DialogRequest> requests;
    // The type matters as much as the text: export strips the grouping of "1,234" as an Int but
    // leaves the comma in "浦发银行, A" as a String.
    QMap<QPair<int, int>, QPair<QString, QVariant::Type>> cells;  // (row id, column id) -> text and type

    QString itemText(int rowID, int columnID) override
    {
        return cells.value({rowID, columnID}, {QStringLiteral("r%1c%2").arg(rowID).arg(columnID), QVariant::String})
            .first;
    }
    // Cells missing from the map count as text, so export leaves their default texts as they are.
    QVariant::Type itemType(int rowID, int columnID) override
    {
        return cells.value({rowID, columnID}, {QString(), QVariant::String}).second;
    }

protected:
    // Stands in for the modal dialog, which would block the test. The filter is handed over even
    // when the path is empty, which means cancelled.
    QString getExportFileName(const QString& caption, const QString& startDir, const QString& filter,
                              QString* selectedFilter) override
    {
        requests << DialogRequest{caption, startDir, filter};
        *selectedFilter = answerFilter;
        return answerPath;
    }
    // The name that the export records must carry.
    std::string getTableName() override { return "orders"; }
    // Notes the path and gives the scripted answer, so that tests can check both whether and about
    // which file the user was asked.
    bool confirmOverwrite(const QString& path) override
    {
        overwriteAsked << path;
        return overwriteAnswer;
    }

public:
    // The qualified call goes past the override above to the real message box.
    bool askForReal(const QString& path) { return IBaseTable::confirmOverwrite(path); }
    // The answer to the question whether a file with the appended suffix
    // may be replaced, and the paths asked about.
    bool overwriteAnswer = false;
    QStringList overwriteAsked;
};

// One call of the export record callback.
struct ExportRecord
{
    std::string name;
    int rows;
};

// At namespace scope, so the callback can reach it without capturing anything. init empties it,
// since it outlives the single test.
QList<ExportRecord> g_records;

} // namespace

// Each test and data row gets a new directory, host and table, so files and records can be counted
// from zero.
class TestIBaseTableExport : public QObject
{
    Q_OBJECT

    CRecordingWidget* m_host = nullptr;
    CExportTable* m_table = nullptr;
    QTemporaryDir* m_dir = nullptr;

    // Only joins the names; neither the file nor the folders in between need to exist.
    QString pathOf(const QString& name) const { return m_dir->filePath(name); }

    // Columns 0 "代码", 1 "名称", 2 "数量" and rows rows; row 0 holds 600000,
    // "浦发银行, A" and the grouped int 1,234.
    void fill(int rows)
    {
        const QStringList headers{QStringLiteral("代码"), QStringLiteral("名称"), QStringLiteral("数量")};
        // addColumn returns the new id, which names the column at once. The ids are 0, 1 and 2
        // only on a table without columns, so this runs once per table.
        for (const QString& header : headers)
            m_table->setColumnHeader(m_table->addColumn(), header);
        m_table->body()->setRows(rows);
        m_table->cells[{0, 0}] = {QStringLiteral("600000"), QVariant::String};
        m_table->cells[{0, 1}] = {QStringLiteral("浦发银行, A"), QVariant::String};
        m_table->cells[{0, 2}] = {QStringLiteral("1,234"), QVariant::Int};
    }

    // Returns what exportData returns: true only when a file was written. An empty name plays a
    // cancelled dialog.
    bool exportTo(const QString& name, const QString& filter = QString())
    {
        // pathOf would turn an empty name into the directory itself, which is no longer a
        // cancelled dialog.
        m_table->answerPath = name.isEmpty() ? QString() : pathOf(name);
        m_table->answerFilter = filter;
        return m_table->exportData(QStringLiteral("."));
    }

private slots:
    void init()
    {
        lumaret()->resetTheme();
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
        m_host = new CRecordingWidget;
        m_table = new CExportTable(m_host);
        m_table->resize(500, 300);
        m_host->show();
        g_records.clear();
        // Set on the class, not on one table, so it stays in force until cleanup replaces it.
        IBaseTable::setExportRecordFunc([](const std::string& name, const int& rows) {
            g_records << ExportRecord{name, rows};
        });
        // Without this flag an export writes its file but calls no record function.
        m_table->setFlag(m_table->flag() | BTF_EXPORT_RECORD);
    }

    void cleanup()
    {
        // An empty function ends the recording before the table goes.
        IBaseTable::setExportRecordFunc({});
        delete m_host;
        m_host = nullptr;
        delete m_dir;
        m_dir = nullptr;
    }

    void dialogAsksAndCancelIsNoExport()
    {
        fill(2);
        m_table->m_lastExportDir = QStringLiteral("/no/such/dir");
        QVERIFY(!exportTo(QString()));
        QCOMPARE(m_table->requests.size(), 1);
        QCOMPARE(m_table->requests.at(0).caption, QStringLiteral("导出数据"));
        QCOMPARE(m_table->requests.at(0).filter,
                 QStringLiteral("Text files (*.txt);;Excel Files(*.csv);;Excel Files(*.xls)"));
        // A last directory that is gone gives way to the start directory.
        QCOMPARE(m_table->requests.at(0).startDir, QStringLiteral("."));
        // Cancelling must not replace the remembered directory, even one that no longer exists.
        QCOMPARE(m_table->m_lastExportDir, QStringLiteral("/no/such/dir"));
        QVERIFY(g_records.isEmpty());
        QVERIFY(QDir(m_dir->path()).entryList(QDir::Files).isEmpty());
    }

    void nextDialogOpensWhereTheLastExportWent()
    {
        fill(1);
        // The folder is made first because export doesn't create missing ones.
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("sub")));
        QVERIFY(exportTo(QStringLiteral("sub/a.txt")));
        // The folder is remembered, not the file, and as an absolute path.
        QCOMPARE(m_table->m_lastExportDir, QFileInfo(pathOf(QStringLiteral("sub"))).absoluteFilePath());
        QVERIFY(!exportTo(QString()));
        QCOMPARE(m_table->requests.at(1).startDir, m_table->m_lastExportDir);
        // The menu's export starts from "." until an export chose a place.
        CExportTable fresh(m_host);
        // answerPath is still empty here, so the export is cancelled after the dialog request has
        // been noted.
        fresh.onExportDataTriggered(false);
        QCOMPARE(fresh.requests.size(), 1);
        QCOMPARE(fresh.requests.at(0).startDir, QStringLiteral("."));
    }

    void thousandsOfRowsMakeOneFileWithoutFinalBreak()
    {
        fill(2500);
        QVERIFY(exportTo(QStringLiteral("big.txt")));
        const QByteArray content = contentOf(pathOf(QStringLiteral("big.txt")));
        // The header and 2500 rows make 2501 lines. With breaks only between lines that is 2500 of
        // them.
        QCOMPARE(content.count('\n'), 2500);
        QVERIFY(!content.endsWith('\n'));
        // The comma in the name stays unquoted, as tabs separate the fields, while the grouped
        // 1,234 becomes 1234.
        QVERIFY(content.startsWith(QStringLiteral("代码\t名称\t数量\n600000\t浦发银行, A\t1234\nr1c0\t").toUtf8()));
        QVERIFY(content.endsWith("\nr2499c0\tr2499c1\tr2499c2"));
    }

    // The ending decides, whatever its case; numbers lose their grouping,
    // hidden columns stay out and the display order holds.
    void textFormats_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("txt") << "x.txt" << QStringLiteral("数量\t代码\n1234\t600000\nr1c2\tr1c0").toUtf8();
        QTest::newRow("TXT") << "x.TXT" << QStringLiteral("数量\t代码\n1234\t600000\nr1c2\tr1c0").toUtf8();
        QTest::newRow("csv") << "x.csv" << QStringLiteral("数量,代码\n1234,600000\nr1c2,r1c0").toUtf8();
        QTest::newRow("Csv") << "x.Csv" << QStringLiteral("数量,代码\n1234,600000\nr1c2,r1c0").toUtf8();
    }
    void textFormats()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        fill(2);
        m_table->setColumnVisible(1, false);
        // Brings the quantity column to the front. With column 1 hidden the exported order is 2,
        // 0.
        m_table->moveColumn(2, 0);
        QVERIFY(exportTo(name));
        QCOMPARE(contentOf(pathOf(name)), content);
    }

    void csvQuotesHeadersAndCellsAlike()
    {
        fill(1);
        m_table->setColumnHeader(1, QStringLiteral("名称, 简称"));
        // A line break inside a cell must be quoted, or the row would fall apart into two.
        m_table->cells[{0, 0}] = {QStringLiteral("two\nlines"), QVariant::String};
        QVERIFY(exportTo(QStringLiteral("q.csv")));
        // Only fields that hold a comma or a break get quotes. The quantity needs none, since its
        // grouping comma is gone before it is written.
        QCOMPARE(contentOf(pathOf(QStringLiteral("q.csv"))),
                 QStringLiteral("代码,\"名称, 简称\",数量\n\"two\nlines\",\"浦发银行, A\",1234").toUtf8());
    }

    void spreadsheetHoldsEveryCell()
    {
        fill(3);
        m_table->cells[{2, 1}] = {QStringLiteral("平安银行"), QVariant::String};
        // A blank as grouping sign is stripped from a number as well: "12 345" is read back as
        // 12345.
        m_table->cells[{2, 2}] = {QStringLiteral("12 345"), QVariant::LongLong};
        QVERIFY(exportTo(QStringLiteral("book.xls")));
        QString error;
        // The workbook is read by a separate helper, so the check doesn't rest on the code that
        // wrote it.
        const QJsonObject book = XlsReadBack::run({QStringLiteral("book"), pathOf(QStringLiteral("book.xls"))}, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QJsonArray sheets = book.value(QStringLiteral("sheets")).toArray();
        QCOMPARE(sheets.size(), 1);
        const QList<QStringList> expected{{"代码", "名称", "数量"},
                                          {"600000", "浦发银行, A", "1234"},
                                          {"r1c0", "r1c1", "r1c2"},
                                          {"r2c0", "平安银行", "12345"}};
        QCOMPARE(XlsReadBack::cellsOf(sheets.at(0).toObject()), XlsReadBack::cellsOf(expected));
        QCOMPARE(g_records.size(), 1);
    }

    // A name without a known ending takes the chosen filter's; the file of
    // that name is never touched.
    void unknownEndingTakesTheFiltersSuffix_data()
    {
        // An empty "written" means that no file may come out: with neither a known ending nor a
        // filter, the format is undecided and the export fails.
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");
        // The suffix is added to the whole name and does not replace the ending typed.
        QTest::newRow("text") << "Text files (*.txt)" << "x.dat.txt";
        QTest::newRow("csv") << "Excel Files(*.csv)" << "x.dat.csv";
        QTest::newRow("xls") << "Excel Files(*.xls)" << "x.dat.xls";
        QTest::newRow("no filter") << "" << "";
    }
    void unknownEndingTakesTheFiltersSuffix()
    {
        QFETCH(QString, filter);
        QFETCH(QString, written);
        fill(2);
        // The file exists beforehand, so writing to the name as typed would destroy its content.
        writeFile(pathOf(QStringLiteral("x.dat")), "keep me");
        QCOMPARE(exportTo(QStringLiteral("x.dat"), filter), !written.isEmpty());
        QCOMPARE(contentOf(pathOf(QStringLiteral("x.dat"))), QByteArray("keep me"));
        QStringList files{QStringLiteral("x.dat")};
        if (!written.isEmpty())
            files << written;
        // The whole directory is compared, which also catches a stray file under another name.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files, QDir::Name), files);
        QCOMPARE(g_records.size(), written.isEmpty() ? 0 : 1);
    }

    // The save dialog asked about the name as typed: before a file of the
    // name with the filter's suffix is replaced the user is asked again.
    void appendedSuffixAsksBeforeReplacing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<bool>("asked");
        QTest::newRow("new file") << "x" << false << false << false;
        QTest::newRow("kept") << "x" << true << false << true;
        QTest::newRow("replaced") << "x" << true << true << true;
        // Here the name asked about in the dialog is the name written, so the file is replaced
        // without a second question, whatever overwriteAnswer says.
        QTest::newRow("typed with its ending") << "x.csv" << true << false << false;
    }
    void appendedSuffixAsksBeforeReplacing()
    {
        QFETCH(QString, name);
        QFETCH(bool, exists);
        QFETCH(bool, replace);
        QFETCH(bool, asked);
        fill(1);
        const QString target = pathOf(QStringLiteral("x.csv"));
        if (exists)
            writeFile(target, "older");
        m_table->overwriteAnswer = replace;
        // Only a question answered with no stops the export: "kept" gives false, while "typed with
        // its ending" gives true although replace is false.
        const bool written = !asked || replace;
        QCOMPARE(exportTo(name, QStringLiteral("Excel Files(*.csv)")), written);
        // The question is about the path with the suffix added, not about "x" as typed.
        QCOMPARE(m_table->overwriteAsked, asked ? QStringList{target} : QStringList());
        // The old content survives exactly when nothing was written. For a new file there is no
        // old content, and the comparison is false as it should be.
        QCOMPARE(contentOf(target) == QByteArray("older"), !written);
        QCOMPARE(g_records.size(), written ? 1 : 0);
    }

    // The question itself: modal, naming the file, replacing only on "Yes".
    void overwriteQuestionReplacesOnlyOnYes_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("replace");
        QTest::newRow("yes") << int(QMessageBox::Yes) << true;
        QTest::newRow("no") << int(QMessageBox::No) << false;
        // -1 stands for the Escape key, as no button is clicked in that row.
        QTest::newRow("escape") << -1 << false;
    }
    void overwriteQuestionReplacesOnlyOnYes()
    {
        QFETCH(int, button);
        QFETCH(bool, replace);
        QString text;
        // Queued before the question, because the modal box blocks the call below; the timer fires
        // in the box's own event loop. The captured locals outlive it, as the call returns only
        // after the box has closed.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            text = box->text();
            if (button < 0)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->button(QMessageBox::StandardButton(button))->click();
        });
        QCOMPARE(m_table->askForReal(pathOf(QStringLiteral("x.csv"))), replace);
        // The box shows the file name without its directory.
        QCOMPARE(text, QStringLiteral("x.csv 已存在。\n要替换它吗？"));
    }

    // Once after every export that wrote a file, with the table's name and
    // row count; never for one that did not, nor without the flag.
    void exportRecordFollowsWrittenFilesOnly()
    {
        fill(4);
        QVERIFY(exportTo(QStringLiteral("a.txt")));
        // The spreadsheet takes another way of writing but must be recorded just the same.
        QVERIFY(exportTo(QStringLiteral("a.xls")));
        QVERIFY(!exportTo(QString()));
        // A missing folder makes the export fail, and it is not created on the way.
        QVERIFY(!exportTo(QStringLiteral("missing/dir/a.csv")));
        QVERIFY(!QFile::exists(pathOf(QStringLiteral("missing/dir/a.csv"))));
        QCOMPARE(g_records.size(), 2);
        for (const ExportRecord& record : qAsConst(g_records)) {
            QCOMPARE(QString::fromStdString(record.name), QStringLiteral("orders"));
            QCOMPARE(record.rows, 4);
        }
        // Inverting the flags type clears this one bit and leaves the table's other flags as they
        // are.
        m_table->setFlag(m_table->flag() & ~EBaseTableFlags(BTF_EXPORT_RECORD));
        QVERIFY(exportTo(QStringLiteral("b.txt")));
        // The file was written, yet the count stays at 2.
        QCOMPARE(g_records.size(), 2);
    }

    // Why an export failed is a debug line on "KDConsole" behind console
    // switch 59, like every other debug line of the tables.
    void failedExportLogsBehindItsSwitch()
    {
        fill(1);
        VantrelTest::CLogCapture console("KDConsole");
        // The switch is still off, so this failure must leave no line.
        QVERIFY(!exportTo(QStringLiteral("missing/dir/a.csv")));
        QVERIFY(console.lines().empty());
        tavvik::CLogCenter::setConLogEnabled(59, true);
        QVERIFY(!exportTo(QStringLiteral("missing/dir/a.csv")));
        // A success with the switch on logs nothing, so the one line expected comes from the
        // failure before it.
        QVERIFY(exportTo(QStringLiteral("a.csv")));
        // The switch is static and would carry over into later tests. It is turned off before the
        // checks, because a failed check leaves the function at once.
        tavvik::CLogCenter::setConLogEnabled(59, false);
        QCOMPARE(console.lines().size(), size_t(1));
        const QString line = QString::fromStdString(console.lines().front());
        QVERIFY2(line.startsWith(QStringLiteral("export failed: ")), qPrintable(line));
    }

    // Raw texts, tab-separated, every line with its break; the menu action
    // and Ctrl+C copy alike.
    void copyPutsTheShownTextsOnTheClipboard_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("text");
        // Without rows the header line is still copied, with its break.
        QTest::newRow("empty table") << 0 << QStringLiteral("代码\t数量\n");
        // The quantity keeps its comma here: copying takes the text as shown, where export would
        // write 1234.
        QTest::newRow("two rows") << 2 << QStringLiteral("代码\t数量\n600000\t1,234\nr1c0\tr1c2\n");
    }
    void copyPutsTheShownTextsOnTheClipboard()
    {
        QFETCH(int, rows);
        QFETCH(QString, text);
        fill(rows);
        m_table->setColumnVisible(1, false);
        // Cleared before each way of copying, so text left by the one before can't pass for a
        // result.
        QGuiApplication::clipboard()->clear();
        m_table->copyData();
        QCOMPARE(QGuiApplication::clipboard()->text(), text);

        QGuiApplication::clipboard()->clear();
        m_table->onCopyDataTriggered(false);
        QCOMPARE(QGuiApplication::clipboard()->text(), text);

        QGuiApplication::clipboard()->clear();
        QTest::keyClick(m_table, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
    }

    // The helper for derived tables appends and says when it could not.
    void writeDataToFileAppends()
    {
        const QString path = pathOf(QStringLiteral("log.txt"));
        QVERIFY(m_table->writeDataToFile(QStringLiteral("一\n"), path));
        // The second call neither replaces the first text nor adds a break of its own.
        QVERIFY(m_table->writeDataToFile(QStringLiteral("two"), path));
        QCOMPARE(contentOf(path), QStringLiteral("一\ntwo").toUtf8());
        QVERIFY(!m_table->writeDataToFile(QStringLiteral("x"), pathOf(QStringLiteral("missing/log.txt"))));
    }

    // fill isn't called, so there are no columns either. The file is created empty, without even a
    // header line, and counts as an export of 0 rows.
    void tableWithoutRowsOrColumnsStillExports()
    {
        QVERIFY(exportTo(QStringLiteral("empty.txt")));
        QCOMPARE(contentOf(pathOf(QStringLiteral("empty.txt"))), QByteArray());
        QCOMPARE(g_records.size(), 1);
        QCOMPARE(g_records.at(0).rows, 0);
    }
};

VANTREL_TEST_MAIN(TestIBaseTableExport)
#include "tst_IBaseTableExport.moc"
