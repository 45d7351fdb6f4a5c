// Every table kind painted as the demo and the benchmarks build it, compared
// pixel for pixel with the PNGs under tests/references/tables: a paint
// change that is meant to be invisible must stay byte-identical.
//
// VANTREL_WRITE_REFERENCES=1 writes the references anew instead of comparing
// (after a deliberate change of the look, checked by eye).
//
// The bodies, headers and totals rows are separate images, so a change of
// the header's or the totals row's look leaves the body references valid.

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <functional>
#include <memory>

#include "CBaseHighPerformanceTable.h"
#include "CBaseHpfTablePanel.h"
#include "CBaseNormalTable.h"
#include "CBaseNormalTablePanel.h"
#include "CBaseTableHeader.h"
#include "CHpfTreeTable.h"
#include "CLumaret.h"
#include "HpfTableTestRows.h"
#include "ThemeFixtures.h"
#include "TreeTestRows.h"
#include "VantrelTest.h"

namespace {

const QSize kSize(520, 300);
const int kRows = 30;
const int kNarrow = 46;  // the note column: its texts are elided

QString referenceDir()
{
    return QFileInfo(QStringLiteral(__FILE__)).absoluteDir().absoluteFilePath(QStringLiteral("../../references/tables"));
}

// Fixed font and theme: the built-in theme at scale 1, one installed family.
void fixLook()
{
    UW::lumaret()->resetTheme();
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPixelSize(12);
    QApplication::setFont(font);
}

QString noteOf(int i)
{
    return i % 3 == 0 ? QStringLiteral("长备注文字 long note %1").arg(i) : QStringLiteral("n%1").arg(i);
}

// Quotes with a flashing change on rows 2 and 5 and a totals text per column.
class CFlashModel : public HpfTableTest::CQuoteModel
{
public:
    bool isFlashChange(int row, int column) const override
    {
        return column == HpfTableTest::COL_CHANGE && (row == 2 || row == 5);
    }
    QString getStatColumnText(int column) override
    {
        return column == HpfTableTest::COL_CHANGE ? QStringLiteral("12.34%") : QString();
    }
};

// The quote board: number column, the code locked, flash, two selected rows,
// the totals row, a narrow note.
struct CHpfBoard
{
    CHpfBoard()
    {
        table.setFlag(table.flag() | UW::BTF_STAT_ROW | UW::BTF_STAT_ROW_COUNT | UW::BTF_MULTI_SELECT);
        table.setItemHeight(24);
        table.setDataModel(&model);
        for (int i = 0; i < kRows; ++i)
            model.addData(HpfTableTest::quote(QStringLiteral("%1").arg(600000 + i), QStringLiteral("中国平安%1").arg(i),
                                              (i % 7 - 3) * 1.25, noteOf(i)));
        table.setColumnWidth(HpfTableTest::COL_CODE, 70);
        table.setColumnWidth(HpfTableTest::COL_NAME, 110);
        table.setColumnWidth(HpfTableTest::COL_CHANGE, 80);
        table.setColumnWidth(HpfTableTest::COL_NOTE, kNarrow);
        table.setItemTextAlignment(HpfTableTest::COL_CHANGE, UW::EAligns(UW::AL_RIGHT | UW::AL_VCENTER), false);
        table.setColumnLocked(HpfTableTest::COL_CODE, true);
        table.setFlashChange();
        table.resize(kSize);
        table.updateTable();
        table.getPanel()->toggleRowSelectedByCtrl(1);
        table.getPanel()->toggleRowSelectedByCtrl(4);
    }

    CFlashModel model;
    UW::CBaseHighPerformanceTable table{7101};
};

// The orders table: locked first column, a flashed price, one selected row,
// the totals row, a narrow note.
struct CNormalBoard
{
    CNormalBoard()
    {
        table.setFlag(table.flag() | UW::BTF_STAT_ROW);
        table.setColumnCount(4);
        const char* const titles[] = {"代码", "名称", "价格", "备注"};
        for (int c = 0; c < 4; ++c)
            table.setColumnHeader(c, QString::fromUtf8(titles[c]));
        table.setColumnFlashChange(2, true);
        for (int i = 0; i < kRows; ++i) {
            const int id = table.appendRow();
            table.setItemText(id, 0, QStringLiteral("%1").arg(600000 + i));
            table.setItemText(id, 1, QStringLiteral("招商银行%1").arg(i));
            table.setItemDouble(id, 2, 10.0 + i * 0.25, 2);
            table.setItemText(id, 3, noteOf(i));
        }
        table.setItemDouble(table.rowID(3), 2, 99.5, 2);
        table.setStatText(2, QStringLiteral("合计 123.45"));
        table.setColumnWidth(0, 70);
        table.setColumnWidth(1, 110);
        table.setColumnWidth(2, 80);
        table.setColumnWidth(3, kNarrow);
        table.setColumnLocked(0, true);
        table.resize(kSize);
        table.setSelectedRow(table.rowID(1));
    }

    UW::CBaseNormalTable table{7102};
};

// The accounts tree: two roots, one of them open.
struct CTreeBoard
{
    CTreeBoard()
    {
        for (const char* key : {"Alpha", "Alpha-1", "Alpha-1a", "Alpha-2", "Beta", "Beta-1"})
            nodes[QLatin1String(key)] = TreeTest::node(QLatin1String(key));
        nodes["Alpha"]->appendChild(nodes["Alpha-1"]);
        nodes["Alpha-1"]->appendChild(nodes["Alpha-1a"]);
        nodes["Alpha"]->appendChild(nodes["Alpha-2"]);
        nodes["Beta"]->appendChild(nodes["Beta-1"]);
        table.resize(kSize);
        table.setDataModel(&model, 0);
        for (const char* key : {"Alpha", "Beta"})
            table.updateVHeader(nodes[QLatin1String(key)]);
        table.updateDatas({nodes["Alpha"], nodes["Beta"]}, true);
        table.expandItem(QStringLiteral("Alpha"));
        table.getPanel()->setSelectedRow(1);
    }
    ~CTreeBoard() { TreeTest::releaseNodes(); }

    TreeTest::CTreeModel model;
    UW::CHpfTreeTable table{7103};
    QMap<QString, TreeTest::NodePtr> nodes;
};

QImage shot(QWidget* widget)
{
    QCoreApplication::sendPostedEvents();
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

typedef std::function<QWidget*(QWidget*)> Part;

} // namespace

class tst_TablePaintReferences : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { fixLook(); }
    void cleanupTestCase() { UW::lumaret()->resetTheme(); }

    void matchesReference_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("part");
        for (const char* table : {"hpf", "normal"})
            for (const char* part : {"body", "header", "totals"})
                QTest::newRow(qPrintable(QStringLiteral("%1_%2").arg(table, part))) << table << part;
        QTest::newRow("tree_body") << "tree" << "body";
        QTest::newRow("tree_header") << "tree" << "header";
    }

    void matchesReference()
    {
        QFETCH(QString, table);
        QFETCH(QString, part);
        std::unique_ptr<CHpfBoard> hpf;
        std::unique_ptr<CNormalBoard> normal;
        std::unique_ptr<CTreeBoard> tree;
        UW::IBaseTable* shown = nullptr;
        QWidget* totals = nullptr;
        if (table == QLatin1String("hpf")) {
            hpf.reset(new CHpfBoard);
            shown = &hpf->table;
            totals = hpf->table.getStatWidget();
        } else if (table == QLatin1String("normal")) {
            normal.reset(new CNormalBoard);
            shown = &normal->table;
            totals = normal->table.getStatWidget();
        } else {
            tree.reset(new CTreeBoard);
            shown = &tree->table;
        }
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QWidget* widget = part == QLatin1String("body")     ? static_cast<QWidget*>(shown->getPanel())
                          : part == QLatin1String("header") ? static_cast<QWidget*>(shown->getHeader())
                                                            : totals;
        QVERIFY(widget && widget->isVisible());
        const QImage actual = shot(widget);

        const QString path = QDir(referenceDir()).absoluteFilePath(QStringLiteral("%1_%2.png").arg(table, part));
        if (qEnvironmentVariableIntValue("VANTREL_WRITE_REFERENCES") == 1) {
            QVERIFY(QDir().mkpath(referenceDir()));
            QVERIFY(actual.save(path));
            return;
        }
        const QImage expected = QImage(path).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!expected.isNull(), qPrintable(QStringLiteral("no reference %1").arg(path)));
        if (actual != expected) {
            const QString saved = QDir::temp().absoluteFilePath(QStringLiteral("%1_%2.actual.png").arg(table, part));
            actual.save(saved);
            int differing = 0;
            if (actual.size() == expected.size())
                for (int y = 0; y < actual.height(); ++y)
                    for (int x = 0; x < actual.width(); ++x)
                        differing += actual.pixel(x, y) != expected.pixel(x, y);
            QFAIL(qPrintable(QStringLiteral("%1 differs from its reference (%2 pixels; sizes %3x%4 and %5x%6); "
                                            "the paint is in %7")
                                 .arg(path)
                                 .arg(differing)
                                 .arg(actual.width())
                                 .arg(actual.height())
                                 .arg(expected.width())
                                 .arg(expected.height())
                                 .arg(saved)));
        }
    }

    // The same table painted twice gives the same image: the references
    // compare paint, not chance.
    void paintIsRepeatable()
    {
        CHpfBoard board;
        board.table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board.table));
        QCOMPARE(shot(board.table.getPanel()), shot(board.table.getPanel()));
    }
};

VANTREL_TEST_MAIN(tst_TablePaintReferences)
#include "tst_TablePaintReferences.moc"
