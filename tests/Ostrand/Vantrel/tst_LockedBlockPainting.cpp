#include <QImage>
#include <QScrollBar>

#include <functional>

#include "CBaseHighPerformanceTable.h"
#include "CBaseNormalTable.h"
#include "CBaseTableHeader.h"
#include "CBaseTableHeaderCell.h"
#include "CHpfTreeTable.h"
#include "HpfTableTestRows.h"
#include "PixelBox.h"
#include "ThemeFixtures.h"
#include "TreeTestRows.h"
#include "VantrelTest.h"

using namespace UW;

// The row-number column and the locked columns stay where they are while
// the rest scrolls under them: header, body and totals row of that block
// paint the same pixels at any horizontal position.

namespace {

enum Kind { NormalTable, HpfTable, TreeTable };
enum Look { DefaultLook, HeaderColour };

const int kColumns = 4;
const int kWidths[kColumns] = {90, 90, 400, 400};

// Four quote columns with a text in the totals row.
class CStatQuoteModel : public HpfTableTest::CQuoteModel
{
public:
    QString getStatColumnText(int column) override { return QStringLiteral("合计%1").arg(column); }
};

// A tree of four text columns.
class CWideTreeModel : public TreeTest::CTreeModel
{
public:
    int getColumnCount() override { return kColumns; }
    QString getColumnHeader(int column) override { return QStringLiteral("列%1").arg(column); }
    QString getStatColumnText(int column) override { return QStringLiteral("合计%1").arg(column); }
};

struct CTableUnderTest
{
    // The models outlive the tables, which the host owns.
    CStatQuoteModel quotes;
    CWideTreeModel treeModel;
    VantrelTest::ThemeReset theme;
    QWidget host;
    IBaseTable* table = nullptr;
    std::function<void(int)> setStatItemHeight;

    explicit CTableUnderTest(Kind kind)
    {
        host.resize(600, 320);
        switch (kind) {
        case NormalTable: {
            auto* normal = new CBaseNormalTable(81, &host);
            normal->setColumnCount(kColumns);
            for (int c = 0; c < kColumns; ++c) {
                normal->setColumnHeader(c, QStringLiteral("列%1").arg(c));
                normal->setStatText(c, QStringLiteral("合计%1").arg(c));
            }
            const QVector<int> rows = normal->setRowCount(6);
            for (int r : rows)
                for (int c = 0; c < kColumns; ++c)
                    normal->setItemText(r, c, QStringLiteral("格%1-%2").arg(r).arg(c));
            table = normal;
            setStatItemHeight = [normal](int height) { normal->setStatItemHeight(height); };
            break;
        }
        case HpfTable: {
            auto* hpf = new CBaseHighPerformanceTable(82, &host);
            hpf->setDataModel(&quotes);
            for (int i = 0; i < 6; ++i)
                quotes.addData(HpfTableTest::quote(QStringLiteral("60000%1").arg(i), QStringLiteral("名称%1").arg(i),
                                                   i * 0.25, QStringLiteral("备注%1").arg(i)));
            hpf->updateTable();
            table = hpf;
            setStatItemHeight = [hpf](int height) { hpf->setStatItemHeight(height); };
            break;
        }
        case TreeTable: {
            auto* tree = new CHpfTreeTable(83, &host);
            tree->setDataModel(&treeModel, 0);
            QVector<TreeTest::TreePtr> roots;
            for (const char* key : {"A", "B", "C"}) {
                TreeTest::NodePtr root = TreeTest::node(QLatin1String(key));
                root->appendChild(TreeTest::node(QLatin1String(key) + QStringLiteral("1")));
                tree->updateVHeader(root);
                roots << root;
            }
            tree->updateDatas(roots, true);
            table = tree;
            setStatItemHeight = [tree](int height) { tree->setStatItemHeight(height); };
            break;
        }
        }
        table->setGeometry(0, 0, 600, 320);
        for (int c = 0; c < kColumns; ++c)
            table->setColumnWidth(c, kWidths[c]);
    }
    ~CTableUnderTest() { TreeTest::releaseNodes(); }

    QScrollBar* horizontalBar() const
    {
        for (QScrollBar* bar : table->findChildren<QScrollBar*>(QString(), Qt::FindDirectChildrenOnly))
            if (bar->orientation() == Qt::Horizontal)
                return bar;
        return nullptr;
    }

    // The table's pixels, after everything pending is painted.
    QImage picture()
    {
        QCoreApplication::processEvents();
        return table->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

} // namespace

class tst_LockedBlockPainting : public QObject
{
    Q_OBJECT

private slots:
    void lockedBlockStaysPut_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("look");
        QTest::addColumn<int>("locked");
        QTest::addColumn<int>("scroll");
        QTest::addColumn<int>("statItemHeight");  // 0: the totals row as built
        const char* const kinds[] = {"normal", "hpf", "tree"};
        const char* const looks[] = {"default look", "header colour"};
        for (int kind : {NormalTable, HpfTable, TreeTable})
            for (int look : {DefaultLook, HeaderColour})
                // The tree's name column is always locked.
                for (int locked = kind == TreeTable ? 1 : 0; locked <= 2; ++locked)
                    for (int scroll : {60, 100, 145, 200, 300})
                        for (int statItemHeight : {0, 26})
                            QTest::addRow("%s, %s, %d locked, %d px, totals %d", kinds[kind], looks[look], locked,
                                          scroll, statItemHeight)
                                << kind << look << locked << scroll << statItemHeight;
    }

    void lockedBlockStaysPut()
    {
        QFETCH(int, kind);
        QFETCH(int, look);
        QFETCH(int, locked);
        QFETCH(int, scroll);
        QFETCH(int, statItemHeight);
        CTableUnderTest t(static_cast<Kind>(kind));
        if (statItemHeight > 0)
            t.setStatItemHeight(statItemHeight);
        if (look == HeaderColour)
            t.table->setHeaderColor(CButtonColor(
                QStringLiteral("clr_table_column_header_nomal"), QStringLiteral("clr_table_column_header_hover"),
                QStringLiteral("clr_table_column_header_press"), QStringLiteral("clr_table_column_header_disable")));
        for (int c = 0; c < locked; ++c)
            t.table->setColumnLocked(c, true);
        t.host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t.host));

        // The block ends where the first scrolling column starts.
        CBaseTableHeader* header = t.table->getHeader();
        const QWidget* firstFree = header->getHeaderCell(locked);
        QVERIFY(firstFree);
        const int blockRight = header->mapTo(t.table, firstFree->pos()).x();
        QVERIFY(blockRight > 0);
        QScrollBar* bar = t.horizontalBar();
        QVERIFY(bar && bar->isVisible());
        const QRect block(0, 0, blockRight, bar->y());
        const QImage unscrolled = t.picture();

        bar->setValue(scroll);
        QCOMPARE(bar->value(), scroll);
        const QImage scrolled = t.picture();
        const QRect diff = VantrelTest::boxOfDifferences(unscrolled, scrolled, block);
        QVERIFY2(diff.isNull(), qPrintable(QStringLiteral("block %1 px wide differs in x %2..%3, y %4..%5")
                                               .arg(blockRight)
                                               .arg(diff.left())
                                               .arg(diff.right())
                                               .arg(diff.top())
                                               .arg(diff.bottom())));
        // And scrolling back restores the whole picture.
        bar->setValue(0);
        QVERIFY(VantrelTest::boxOfDifferences(unscrolled, t.picture(), QRect(0, 0, 600, bar->y())).isNull());
    }
};

VANTREL_TEST_MAIN(tst_LockedBlockPainting)
#include "tst_LockedBlockPainting.moc"
