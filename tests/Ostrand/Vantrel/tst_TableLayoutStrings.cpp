#include <QtTest>

#include <memory>
#include <random>

#include "CBaseHighPerformanceTable.h"
#include "CBaseNormalTable.h"
#include "CLumaret.h"
#include "CRecordingDeliverer.h"
#include "HpfTableTestRows.h"
#include "IBaseHighPerformanceTableModel.h"
#include "VantrelTest.h"

// Layout strings in the two real tables: what a stored string may hold (no
// sort, huge row heights, anything a damaged store hands back) and that a
// string read and written again stays the same.

using namespace UW;
using namespace HpfTableTest;

namespace {

const int kTableID = 81;
const int kRows = 200;

enum class Kind { Normal, Hpf };

// One table of either kind with four columns and kRows rows, in a host.
struct Fixture
{
    VantrelTest::CRecordingWidget host;
    CQuoteModel model;
    IBaseTable* table = nullptr;
    CBaseHighPerformanceTable* hpf = nullptr;

    explicit Fixture(Kind kind)
    {
        host.resize(700, 400);
        if (kind == Kind::Normal) {
            auto* normal = new CBaseNormalTable(kTableID, &host);
            normal->setColumnCount(COLUMN_COUNT);
            for (int c = 0; c < COLUMN_COUNT; ++c)
                normal->setColumnHeader(c, model.getColumnHeader(c));
            for (const int row : normal->setRowCount(kRows))
                normal->setItemInt(row, COL_CHANGE, (row * 37) % 101, {}, false);
            table = normal;
        } else {
            hpf = new CBaseHighPerformanceTable(kTableID, &host);
            hpf->setDataModel(&model);
            for (int i = 0; i < kRows; ++i)
                model.addData(quote(QStringLiteral("C%1").arg(i), QStringLiteral("N%1").arg(i), (i * 37) % 101));
            hpf->updateTable();
            table = hpf;
        }
        table->setGeometry(0, 0, 700, 400);
        host.show();
    }
    ~Fixture()
    {
        delete table;  // before the model
    }
    QString columns() { return table->saveConfigStr().section(QLatin1Char(':'), 1, 1); }
};

// Changes a stored string the ways a damaged store or a hand edit would.
class CMutator
{
public:
    explicit CMutator(unsigned seed) : m_random(seed) {}

    QString mutate(QString text)
    {
        const int steps = pick(1, 4);
        for (int i = 0; i < steps; ++i)
            text = step(text);
        return text;
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    QString step(const QString& text)
    {
        static const QString kSeparators = QStringLiteral(":!,-");
        static const QStringList kHuge = {QStringLiteral("2147483647"), QStringLiteral("-2147483648"),
                                          QStringLiteral("2147483648"), QStringLiteral("99999999999999999999"),
                                          QStringLiteral("50000"), QStringLiteral("0"), QStringLiteral("-1")};
        if (text.isEmpty())
            return kHuge.at(pick(0, kHuge.size() - 1));
        const int at = pick(0, text.size() - 1);
        switch (pick(0, 6)) {
        case 0: {  // a digit changed
            QString out = text;
            out[at] = QChar('0' + pick(0, 9));
            return out;
        }
        case 1: {  // a number replaced by a huge or edge one
            int begin = at;
            while (begin > 0 && (text.at(begin - 1).isDigit()))
                --begin;
            int end = at;
            while (end < text.size() && text.at(end).isDigit())
                ++end;
            return text.left(begin) + kHuge.at(pick(0, kHuge.size() - 1)) + text.mid(std::max(end, begin));
        }
        case 2:
        case 3: {  // a field dropped or duplicated
            const QChar separator = kSeparators.at(pick(0, kSeparators.size() - 1));
            QStringList fields = text.split(separator);
            if (fields.size() < 2)
                return text + separator + text.section(separator, 0, 0);
            const int field = pick(0, fields.size() - 1);
            if (pick(0, 1) == 0)
                fields.removeAt(field);
            else
                fields.insert(field, fields.at(field));
            return fields.join(separator);
        }
        case 4:  // a separator put in or replaced
            return text.left(at) + kSeparators.at(pick(0, kSeparators.size() - 1)) + text.mid(at + pick(0, 1));
        case 5:  // a character dropped
            return text.left(at) + text.mid(at + 1);
        default:  // something foreign put in
            return text.left(at) + QStringLiteral(" x+").mid(pick(0, 2), 1) + text.mid(at);
        }
    }

    std::mt19937 m_random;
};

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestTableLayoutStrings : public QObject
{
    Q_OBJECT

    static void addKinds()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("normal table") << Kind::Normal;
        QTest::newRow("high-performance table") << Kind::Hpf;
    }

private slots:
    void init() { lumaret()->resetTheme(); }

    // A string that says "not sorted" ends the sort that was on.
    void notSortedStringEndsTheSort_data() { addKinds(); }
    void notSortedStringEndsTheSort()
    {
        QFETCH(Kind, kind);
        Fixture f(kind);
        const QString columns = f.columns();
        f.table->loadConfigStr(QStringLiteral("30!12!%1!1:").arg(int(COL_CHANGE)) + columns);
        QCOMPARE(f.table->saveConfigStr(), QStringLiteral("30!12!%1!1:").arg(int(COL_CHANGE)) + columns);
        if (f.hpf)
            QCOMPARE(f.model.sortColumnID(), int(COL_CHANGE));

        f.table->loadConfigStr(QStringLiteral("30!12!-1!-1:") + columns);
        QCOMPARE(f.table->saveConfigStr(), QStringLiteral("30!12!-1!-1:") + columns);
        QCOMPARE(f.table->getSortColumnID(), -1);
        if (f.hpf) {
            // Rows fed later are no longer sorted in.
            QCOMPARE(f.model.sortColumnID(), -1);
            f.model.addData(quote(QStringLiteral("Z"), QStringLiteral("last"), 1000.0));
            f.hpf->updateTable();
            QCOMPARE(f.table->itemText(f.table->rowCount() - 1, COL_CODE), QStringLiteral("Z"));
        }
    }

    // A stored row height has an upper bound: the body's sums stay
    // positive and a paint covers only the rows in view.
    void hugeRowHeightIsCapped_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("height");
        for (const QString& height : {QStringLiteral("50000"), QStringLiteral("2147483647")}) {
            QTest::newRow(qPrintable(QStringLiteral("normal table, ") + height)) << Kind::Normal << height;
            QTest::newRow(qPrintable(QStringLiteral("high-performance table, ") + height)) << Kind::Hpf << height;
        }
    }
    void hugeRowHeightIsCapped()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, height);
        Fixture f(kind);
        f.table->loadConfigStr(height + QStringLiteral("!12!-1!-1:") + f.columns());
        QCOMPARE(f.table->itemHeight(), 400);
        QVERIFY(f.table->saveConfigStr().startsWith(QStringLiteral("400!12!-1!-1:")));
        IBaseTablePanel* panel = f.table->getPanel();
        QCOMPARE(panel->getCellTotalHeight(), kRows * 401 + 1);
        QVERIFY(panel->getEndRowIndex() - panel->getStartRowIndex() <= panel->height() / 401 + 1);
        f.table->grab();  // paints
    }

    // Strings written by a real table, then damaged: reading one and writing
    // it gives a string that reads and writes back to itself.
    void damagedStringsSettleAfterOneRoundTrip_data() { addKinds(); }
    void damagedStringsSettleAfterOneRoundTrip()
    {
        QFETCH(Kind, kind);
        Fixture f(kind);
        f.table->setColumnWidth(COL_NAME, 130);
        f.table->setColumnLocked(COL_CODE, true);
        f.table->setColumnVisible(COL_NOTE, false);
        f.table->sortByColumn(COL_CHANGE, 1);
        const QString written = f.table->saveConfigStr();
        QStringList seeds = {written, written + QLatin1Char(':') + written,
                             QStringLiteral("20!12!-1!-1:") + f.columns()};

        CMutator mutator(20261229u);
        for (int i = 0; i < 400; ++i) {
            const QString damaged = mutator.mutate(seeds.at(i % seeds.size()));
            f.table->loadConfigStr(damaged);
            const QString once = f.table->saveConfigStr();
            f.table->loadConfigStr(once);
            const QString twice = f.table->saveConfigStr();
            QVERIFY2(once == twice, qPrintable(QStringLiteral("%1\n  -> %2\n  -> %3").arg(damaged, once, twice)));
            QVERIFY(f.table->itemHeight() >= 16 && f.table->itemHeight() <= 400);
            // A written string seeds later damage, as a host's store would.
            if (i % 50 == 0 && !once.isEmpty())
                seeds << once;
        }
        f.table->grab();
    }
};

VANTREL_TEST_MAIN(TestTableLayoutStrings)
#include "tst_TableLayoutStrings.moc"
