/*
 * Runs the export flow against scripted hooks instead of real dialogs and checks what it leaves on
 * disk. CScript supplies the file name, the filter, the overwrite answer and the writer as lambdas
 * and records the calls, so a test can tell which questions were asked and whether a writer was
 * made. Qt Test calls init() and cleanup() around every test and data row, which gives each its
 * own temporary directory. A test fills the script's fields, passes hooks() to run() and then
 * compares the result, the row count, the remembered directory and the file content.
 */
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "CBaseTableExportFlow_p.h"
#include "TestFiles.h"
#include "VantrelTest.h"

using UW::CBaseTableExportFlow;
using UW::CBaseTableExportWriter;
using VantrelTest::contentOf;
using VantrelTest::writeFile;

namespace {

// Hooks that answer from fields and count what they were asked.
struct CScript
{
    QString path;            // the dialog's answer ("" cancels)
    QString filter;          // the filter chosen in it
    bool replace = false;    // the answer to the overwrite question
    int rows = 2;            // rows of the writer, cells "r<row>"

    QStringList startDirs;   // one per dialog
    QString caption;
    QString filters;
    QStringList asked;       // paths asked about before replacing
    int writers = 0;         // writers made

    // The lambdas capture this and read the fields when they are called, so a test may change path
    // between two runs. The script has to stay alive and in place as long as its hooks are in use.
    CBaseTableExportFlow::CHooks hooks()
    {
        CBaseTableExportFlow::CHooks h;
        h.fileName = [this](const QString& cap, const QString& dir, const QString& filt, QString* chosen) {
            caption = cap;
            filters = filt;
            startDirs << dir;
            *chosen = filter;
            return path;
        };
        h.confirmOverwrite = [this](const QString& p) {
            asked << p;
            return replace;
        };
        h.writer = [this]() {
            ++writers;
            // The row lambda captures nothing, so the cells do not depend on the script. With rows
            // = 2 a text export reads "h\nr0\nr1": the header first and no break after the last
            // row.
            return CBaseTableExportWriter({QStringLiteral("h")}, rows, [](int r) {
                return QVector<CBaseTableExportWriter::Cell>{{QStringLiteral("r%1").arg(r), QVariant::String}};
            });
        };
        return h;
    }
};

} // namespace

class TestBaseTableExportFlow : public QObject
{
    Q_OBJECT

    QTemporaryDir* m_dir = nullptr;

    QString pathOf(const QString& name) const { return m_dir->filePath(name); }

private slots:
    void init()
    {
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
    }

    void cleanup()
    {
        // Deleting the QTemporaryDir also removes the directory with its files, since automatic
        // removal is its default.
        delete m_dir;
        m_dir = nullptr;
    }

    void asksWithTheDialogsCaptionAndFilters()
    {
        CBaseTableExportFlow flow;
        CScript script;
        // The script's path is empty, so the dialog counts as cancelled and run() returns false.
        // The hook has recorded its arguments by then. A fresh flow has no last directory and
        // hands on the caller's.
        QVERIFY(!flow.run(QStringLiteral("/start"), script.hooks()));
        QCOMPARE(script.caption, QStringLiteral("导出数据"));
        QCOMPARE(script.filters, QStringLiteral("Text files (*.txt);;Excel Files(*.csv);;Excel Files(*.xls)"));
        QCOMPARE(script.startDirs, QStringList{QStringLiteral("/start")});
    }

    void cancelWritesNothingAndKeepsTheLastDirectory()
    {
        CBaseTableExportFlow flow;
        // lastDir() is assignable, which seeds the remembered directory without a first export. As
        // it exists, it is preferred to the "." passed to run().
        flow.lastDir() = m_dir->path();
        CScript script;
        // No export can count -1 rows, so the value shows that run() leaves the counter alone on a
        // cancel, rather than setting it to 0.
        int rows = -1;
        QVERIFY(!flow.run(QStringLiteral("."), script.hooks(), &rows));
        QCOMPARE(rows, -1);
        QCOMPARE(script.writers, 0);
        QCOMPARE(flow.lastDir(), m_dir->path());
        QCOMPARE(script.startDirs, QStringList{m_dir->path()});
    }

    void theNextDialogOpensInTheLastDirectoryWhileItExists()
    {
        CBaseTableExportFlow flow;
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("sub")));
        CScript script;
        script.path = pathOf(QStringLiteral("sub/a.txt"));
        QVERIFY(flow.run(QStringLiteral("."), script.hooks()));
        const QString sub = QFileInfo(pathOf(QStringLiteral("sub"))).absoluteFilePath();
        QCOMPARE(flow.lastDir(), sub);

        // An empty path cancels the second dialog, which still records where it opened. The cancel
        // keeps the last directory, so the third run starts from sub as well.
        script.path.clear();
        QVERIFY(!flow.run(QStringLiteral("."), script.hooks()));
        QCOMPARE(script.startDirs.at(1), sub);

        // Once the remembered directory is gone, the flow falls back to the directory given by the
        // caller.
        QVERIFY(QDir(sub).removeRecursively());
        QVERIFY(!flow.run(QStringLiteral("/start"), script.hooks()));
        QCOMPARE(script.startDirs.at(2), QStringLiteral("/start"));
    }

    void writesByTheEndingAndCountsTheRows()
    {
        CBaseTableExportFlow flow;
        CScript script;
        script.rows = 3;
        script.path = pathOf(QStringLiteral("x.CSV"));
        script.filter = QStringLiteral("Text files (*.txt)");  // the ending wins
        int rows = 0;
        QVERIFY(flow.run(QStringLiteral("."), script.hooks(), &rows));
        // The header is not counted: four lines are written and three rows reported.
        QCOMPARE(rows, 3);
        QCOMPARE(script.writers, 1);
        QCOMPARE(contentOf(pathOf(QStringLiteral("x.CSV"))), QByteArray("h\nr0\nr1\nr2"));
    }

    // The dialog asked about a name with its ending; the flow asks nothing more.
    void aNameWithItsEndingReplacesWithoutAQuestion()
    {
        CBaseTableExportFlow flow;
        writeFile(pathOf(QStringLiteral("x.txt")), "old");
        CScript script;
        script.path = pathOf(QStringLiteral("x.txt"));
        QVERIFY(flow.run(QStringLiteral("."), script.hooks()));
        // replace is still false here, so a flow that did ask would also be refused and fail the
        // run above.
        QVERIFY(script.asked.isEmpty());
        QCOMPARE(contentOf(script.path), QByteArray("h\nr0\nr1"));
    }

    // The name "x.dat" counts as one without ending because .dat is no export format. The suffix
    // is appended and does not replace what is there: "x.dat" with the csv filter becomes
    // "x.dat.csv". A filter that names no format ends the run before a writer is made.
    void aNameWithoutEndingTakesTheFiltersSuffix_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("done");
        QTest::newRow("text") << "Text files (*.txt)" << "x.dat.txt" << true;
        QTest::newRow("csv") << "Excel Files(*.csv)" << "x.dat.csv" << true;
        QTest::newRow("xls") << "Excel Files(*.xls)" << "x.dat.xls" << true;
        QTest::newRow("no filter") << "" << "" << false;
        QTest::newRow("unknown filter") << "All files (*)" << "" << false;
    }

    void aNameWithoutEndingTakesTheFiltersSuffix()
    {
        QFETCH(QString, filter);
        QFETCH(QString, written);
        QFETCH(bool, done);
        CBaseTableExportFlow flow;
        CScript script;
        script.path = pathOf(QStringLiteral("x.dat"));
        script.filter = filter;
        QCOMPARE(flow.run(QStringLiteral("."), script.hooks()), done);
        QCOMPARE(script.writers, done ? 1 : 0);
        // Listing the whole directory also catches a stray file under the uncompleted name, which
        // a check of the expected path alone would not see.
        QStringList files = QDir(m_dir->path()).entryList(QDir::Files);
        QCOMPARE(files, done ? QStringList{written} : QStringList());
        // The place is remembered even when nothing could be written.
        QCOMPARE(flow.lastDir(), QFileInfo(m_dir->path()).absoluteFilePath());
    }

    void aCompletedNameThatExistsIsReplacedOnlyWhenAllowed_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("refused") << false << QByteArray("old");
        QTest::newRow("allowed") << true << QByteArray("h\nr0\nr1");
    }

    // The dialog returned "x" and knew nothing of "x.txt", so the flow has to ask about the
    // completed path itself. A refusal makes run() return false before a writer is made, and the
    // old content stays.
    void aCompletedNameThatExistsIsReplacedOnlyWhenAllowed()
    {
        QFETCH(bool, replace);
        QFETCH(QByteArray, content);
        CBaseTableExportFlow flow;
        const QString completed = pathOf(QStringLiteral("x.txt"));
        writeFile(completed, "old");
        CScript script;
        script.path = pathOf(QStringLiteral("x"));
        script.filter = QStringLiteral("Text files (*.txt)");
        script.replace = replace;
        QCOMPARE(flow.run(QStringLiteral("."), script.hooks()), replace);
        QCOMPARE(script.asked, QStringList{completed});
        QCOMPARE(script.writers, replace ? 1 : 0);
        QCOMPARE(contentOf(completed), content);
    }

    void aFailedWriteIsNoExport()
    {
        CBaseTableExportFlow flow;
        CScript script;
        // The ending is known, so a writer is made, but the directory "missing" does not exist and
        // the flow does not create it. The write fails and the row counter keeps its -1.
        script.path = pathOf(QStringLiteral("missing/x.txt"));
        int rows = -1;
        QVERIFY(!flow.run(QStringLiteral("."), script.hooks(), &rows));
        QCOMPARE(rows, -1);
        QCOMPARE(script.writers, 1);
        QCOMPARE(contentOf(script.path), QByteArray("<missing>"));
    }

    void appendTextAppends()
    {
        const QString path = pathOf(QStringLiteral("log.txt"));
        QVERIFY(CBaseTableExportFlow::appendText(QStringLiteral("一\n"), path));
        QVERIFY(CBaseTableExportFlow::appendText(QStringLiteral("two"), path));
        QCOMPARE(contentOf(path), QStringLiteral("一\ntwo").toUtf8());
        // Appending an empty text succeeds and leaves the bytes as they are. No separator is put
        // between two calls either, so a caller has to bring its own line breaks.
        QVERIFY(CBaseTableExportFlow::appendText(QString(), path));
        QCOMPARE(contentOf(path), QStringLiteral("一\ntwo").toUtf8());
        QVERIFY(!CBaseTableExportFlow::appendText(QStringLiteral("x"), pathOf(QStringLiteral("missing/log.txt"))));
    }

    void overwriteQuestionNamesTheFileOnly()
    {
        QCOMPARE(CBaseTableExportFlow::overwriteQuestion(QStringLiteral("/tmp/out/x.txt")),
                 QStringLiteral("x.txt 已存在。\n要替换它吗？"));
    }
};

VANTREL_TEST_GUILESS_MAIN(TestBaseTableExportFlow)
#include "tst_CBaseTableExportFlow.moc"
