// VANTREL_TSAN_SAFE: std::thread feeders and reader, no Qt threading.
//
// The row model's order: every comparison it uses is a strict weak ordering,
// and the lists stay in that order under any sequence of writers.
#include <algorithm>
#include <atomic>
#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <thread>
#include <vector>

#include "HpfTestRows.h"
#include "VantrelTest.h"

using namespace HpfTest;
typedef QPair<UW::EFilterType, QSet<QString>> Filter;
typedef std::function<int(const RowPtr&, const RowPtr&)> Compare;

namespace {

int sign(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

// The first violation of a strict weak ordering among the rows, or empty:
// irreflexive, antisymmetric, and both "before" and "tied" transitive.
QString strictWeakViolation(const QVector<RowPtr>& rows, const Compare& cmp)
{
    const int n = rows.size();
    std::vector<int> c(static_cast<size_t>(n * n));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            c[i * n + j] = sign(cmp(rows[i], rows[j]));
    auto name = [&](int i) {
        return QStringLiteral("%1(%2)").arg(rows[i]->m_key).arg(rows[i]->getDisplayQString(COL_DOUBLE));
    };
    for (int i = 0; i < n; ++i) {
        if (c[i * n + i] != 0)
            return QStringLiteral("%1 not equal to itself").arg(name(i));
        for (int j = 0; j < n; ++j)
            if (c[i * n + j] != -c[j * n + i])
                return QStringLiteral("%1 vs %2 not antisymmetric").arg(name(i), name(j));
    }
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            for (int k = 0; k < n; ++k) {
                const int ij = c[i * n + j], jk = c[j * n + k], ik = c[i * n + k];
                if (ij < 0 && jk < 0 && ik >= 0)
                    return QStringLiteral("%1 < %2 < %3 but not %1 < %3").arg(name(i), name(j), name(k));
                if (ij == 0 && jk == 0 && ik != 0)
                    return QStringLiteral("%1 ~ %2 ~ %3 but not %1 ~ %3").arg(name(i), name(j), name(k));
            }
    return QString();
}

// The model's comparison for a column and order, as its lists use it.
Compare modelCompare(CModel& model, int column, int order)
{
    auto traits = std::make_shared<UW::CHpfTableModelCompareTraits>(&model);
    traits->setSortInfo(column, order);
    return [traits](const RowPtr& a, const RowPtr& b) { return traits->compare(a, b); };
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Doubles that the old "equal within 1e-5" rule chained together, bin
// edges, signed zeros, huge magnitudes, infinities, NaN and the no-value
// sentinel.
QVector<double> awkwardDoubles()
{
    return {0.0,      -0.0,     6e-6,     12e-6,   -6e-6,    1e-5,    2e-5,     3e-5,   1.000001,
            1.000002, 1.00001,  0.5,      0.500004, 0.500008, 4.9e-324, 1e10,    1e10 + 1e-5, 1e300,
            -1e300,   1e301,    -1e301,   1.5e303, 1e305,    -1e305,  DBL_MAX, -DBL_MAX, kInf,
            -kInf,    kNaN,     DBL_MAX * 0.5};
}

// The reference order of the test: plain rules written out again. A key
// comparison: the shorter key first, then UTF-16 code units.
int keyOrder(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return sign(QString::compare(a, b, Qt::CaseSensitive));
}

// One row of the reference: its values, no sort machinery.
struct CRefRow
{
    int i = 0;
    double d = 0.0;
    QString text;
};

bool refNoDouble(double d) { return std::isnan(d) || d == DBL_MAX; }

// Ascending comparison of two reference rows by a column; rows without
// value last in both orders; ties by key; descending reverses the rest.
int refCompare(int column, int order, const QString& ka, const CRefRow& a, const QString& kb, const CRefRow& b)
{
    int r = 0;
    if (column == COL_DOUBLE) {
        const bool na = refNoDouble(a.d), nb = refNoDouble(b.d);
        if (na || nb) {
            if (na != nb)
                return na ? 1 : -1; // last, whatever the order
        } else {
            const double ba = std::floor(a.d / 1e-5), bb = std::floor(b.d / 1e-5);
            r = ba < bb ? -1 : (ba > bb ? 1 : 0);
        }
    } else if (column == COL_INT) {
        const bool na = a.i == INT_MAX, nb = b.i == INT_MAX;
        if (na || nb) {
            if (na != nb)
                return na ? 1 : -1;
        } else {
            r = a.i < b.i ? -1 : (a.i > b.i ? 1 : 0);
        }
    } else if (column == COL_TEXT) {
        r = keyOrder(a.text, b.text);
    }
    if (r == 0)
        r = keyOrder(ka, kb);
    return order != 0 ? -r : r;
}

// The model under test as a plain map: key -> values and whether it shows.
class CReference
{
public:
    struct CEntry
    {
        CRefRow row;
        bool visible = false;
    };

    bool passes(const CRefRow& r) const { return !m_bFiltered || !r.text.contains(QLatin1String("hide")); }

    void add(const QString& key, const CRefRow& r)
    {
        auto it = m_rows.find(key);
        if (it == m_rows.end()) {
            m_rows[key] = CEntry{r, passes(r)};
            return;
        }
        // A visible row is updated; a hidden one comes back through the filters.
        it->second.row = r;
        if (!it->second.visible)
            it->second.visible = passes(r);
    }
    void update(const QString& key, const CRefRow& r)
    {
        auto it = m_rows.find(key);
        if (it == m_rows.end())
            return;
        it->second.row = r;
        if (!it->second.visible)
            it->second.visible = passes(r);
    }
    void remove(const QString& key) { m_rows.erase(key); }
    void setFiltered(bool filtered)
    {
        m_bFiltered = filtered;
        for (auto& entry : m_rows)
            entry.second.visible = passes(entry.second.row);
    }

    QStringList keys(bool visibleOnly, int column, int order) const
    {
        std::vector<QString> keys;
        for (const auto& entry : m_rows)
            if (!visibleOnly || entry.second.visible)
                keys.push_back(entry.first);
        if (column >= 0)
            std::stable_sort(keys.begin(), keys.end(), [&](const QString& a, const QString& b) {
                return refCompare(column, order, a, m_rows.at(a).row, b, m_rows.at(b).row) < 0;
            });
        return QStringList(keys.begin(), keys.end());
    }
    int visibleCount() const
    {
        int n = 0;
        for (const auto& entry : m_rows)
            n += entry.second.visible ? 1 : 0;
        return n;
    }
    bool contains(const QString& key) const { return m_rows.count(key) != 0; }
    const CRefRow& at(const QString& key) const { return m_rows.at(key).row; }

private:
    std::map<QString, CEntry> m_rows;
    bool m_bFiltered = false;
};

RowPtr makeRow(const QString& key, const CRefRow& r)
{
    return row(key, r.i, r.d, r.text);
}

// Values bunched within a few 1e-5 of each other, exact ties among them.
double nearEqualDouble(std::mt19937& rng)
{
    static const double bases[] = {0.0, 0.5, 1.0, -0.3, 10.0};
    if (rng() % 40 == 0)
        return DBL_MAX;
    return bases[rng() % 5] + static_cast<int>(rng() % 12) * 3e-6;
}

CRefRow randomRefRow(std::mt19937& rng)
{
    CRefRow r;
    r.i = rng() % 25 == 0 ? INT_MAX : static_cast<int>(rng() % 9) - 4;
    r.d = nearEqualDouble(rng);
    static const char* const texts[] = {"a", "b", "ab", "ba", "hide", "hide b", "B"};
    r.text = QLatin1String(texts[rng() % 7]);
    return r;
}

QStringList sortedCopy(QStringList keys)
{
    std::sort(keys.begin(), keys.end());
    return keys;
}

} // namespace

class TestHpfModelOrdering : public QObject
{
    Q_OBJECT

private slots:
    // The Part's own example still ties; values the old tolerance chained
    // together no longer do.
    void doubleBins_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("result");
        QTest::newRow("1.000001 ties 1.000002") << 1.000001 << 1.000002 << 0 << 0;
        QTest::newRow("0 ties 0.000006") << 0.0 << 6e-6 << 0 << 0;
        QTest::newRow("0.000006 before 0.000012") << 6e-6 << 12e-6 << 0 << -1;
        QTest::newRow("0 before 0.000012") << 0.0 << 12e-6 << 0 << -1;
        QTest::newRow("-0.000001 before 0") << -1e-6 << 0.0 << 0 << -1;
        QTest::newRow("-0 ties 0") << -0.0 << 0.0 << 0 << 0;
        QTest::newRow("1e304 before 1e305") << 1e304 << 1e305 << 0 << -1;
        QTest::newRow("1e305 before infinity") << 1e305 << kInf << 0 << -1;
        QTest::newRow("-infinity before -1e305") << -kInf << -1e305 << 0 << -1;
        QTest::newRow("NaN has no value, ascending") << kNaN << kInf << 0 << 1;
        QTest::newRow("NaN has no value, descending") << kNaN << kInf << 1 << -1;
        QTest::newRow("NaN ties DBL_MAX") << kNaN << DBL_MAX << 1 << 0;
        QTest::newRow("-DBL_MAX is a value") << -DBL_MAX << 0.0 << 0 << -1;
    }
    void doubleBins()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, order);
        QFETCH(int, result);
        QCOMPARE(UW::compareDoubleWithSentinel(x, y, order), result);
        QCOMPARE(UW::compareDoubleWithSentinel(y, x, order), -result);
    }

    // Every comparison the sorted lists use is a strict weak ordering: plain
    // columns, delegate values, both orders, both text rules, tree rows.
    void comparatorsAreStrictWeakOrderings_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<bool>("viaDelegate");
        QTest::addColumn<bool>("byPinyin");
        QTest::addColumn<bool>("tree");
        for (int column : {int(COL_DOUBLE), int(COL_INT), int(COL_LL), int(COL_TEXT), int(COL_DLG_INT)})
            for (int order : {0, 1})
                for (bool viaDelegate : {false, true})
                    for (bool byPinyin : {false, true}) {
                        if (column == COL_DLG_INT && !viaDelegate)
                            continue;
                        QTest::addRow("column %d, order %d%s%s", column, order, viaDelegate ? ", delegate" : "",
                                      byPinyin ? ", pinyin" : "")
                            << column << order << viaDelegate << byPinyin << false;
                    }
        for (int order : {0, 1})
            for (bool byPinyin : {false, true})
                QTest::addRow("string lists, order %d%s", order, byPinyin ? ", pinyin" : "")
                    << int(COL_LIST) << order << true << byPinyin << false;
        for (int order : {0, 1})
            QTest::addRow("tree rows by double, order %d", order) << int(COL_DOUBLE) << order << false << false << true;
        QTest::newRow("tree rows by delegate text") << int(COL_TEXT) << 1 << true << false << true;
    }
    void comparatorsAreStrictWeakOrderings()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(bool, viaDelegate);
        QFETCH(bool, byPinyin);
        QFETCH(bool, tree);
        CModel model;
        CDelegate delegate(column);
        if (viaDelegate)
            model.setColumnDelegate(column, &delegate);
        model.setSortByPin(byPinyin);
        const QVector<double> doubles = awkwardDoubles();
        const QStringList texts{"", "a", "ab", "B", QString::fromUtf8("中"), QString::fromUtf8("国"),
                                QString::fromUtf8("中国"), QString::fromUtf8("\U0001F600"), "x" + QString(QChar(0x200B))};
        const QVector<int> ints{0, -1, 1, INT_MAX, INT_MIN, 7};
        QVector<RowPtr> rows;
        std::mt19937 rng(11);
        for (int i = 0; i < 36; ++i) {
            const QString key = QStringLiteral("k%1").arg(rng() % 12); // keys repeat: exact ties
            const double d = doubles[static_cast<int>(rng() % doubles.size())];
            const int v = ints[static_cast<int>(rng() % ints.size())];
            RowPtr r = row(key, v, d, texts[static_cast<int>(rng() % texts.size())],
                           rng() % 5 == 0 ? LLONG_MAX : static_cast<long long>(v) * 3000000000LL);
            if (viaDelegate) {
                // One value per key, as a delegate holds it.
                delegate.m_ints.setValue(key, v);
                delegate.m_doubles.setValue(key, d);
                delegate.m_texts.setValue(key, r->m_text);
                // Modes 0, 1 and none, shared prefixes, empty lists.
                static const char* const modes[] = {"0", "1", "x"};
                QStringList list;
                if (rng() % 6 != 0) {
                    list << QLatin1String(modes[rng() % 3]);
                    for (unsigned e = rng() % 4; e > 0; --e)
                        list << texts[static_cast<int>(rng() % 3)];
                }
                delegate.m_lists.setValue(key, list);
            }
            r->m_bOrderFlag = rng() % 4 == 0;
            rows << r;
        }
        if (tree) {
            // Two roots, children of each, grandchildren of one child.
            for (int i = 0; i < rows.size(); ++i) {
                rows[i]->m_tree = true;
                rows[i]->m_key = QStringLiteral("n%1").arg(i);
                if (i >= 2)
                    rows[i]->m_parent = i < 12 ? rows[i % 2] : rows[2 + i % 3];
                if (viaDelegate)
                    delegate.m_texts.setValue(rows[i]->m_key, texts[i % texts.size()]);
            }
            // A second record of the first root's key and values, with
            // children of its own: it stands for the same row.
            rows[1]->m_key = rows[0]->m_key;
            rows[1]->m_d = rows[0]->m_d;
            model.addData(rows[0]); // the model now knows tree rows
        }
        const QString why = strictWeakViolation(rows, modelCompare(model, column, order));
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }

    // The lists stay ordered while one thread feeds change-% values that
    // bunch within 1e-5 of each other.
    void nearEqualFeedStaysOrdered_data()
    {
        QTest::addColumn<int>("order");
        QTest::newRow("descending") << 1;
        QTest::newRow("ascending") << 0;
    }
    void nearEqualFeedStaysOrdered()
    {
        QFETCH(int, order);
        CModel model;
        model.sortByColumnID(COL_DOUBLE, order);
        std::mt19937 rng(5);
        for (int step = 0; step < 1500; ++step) {
            const QString key = QStringLiteral("%1").arg(rng() % 300, 6, 10, QLatin1Char('0'));
            model.addData(row(key, 0, static_cast<int>(rng() % 20) * 3e-6));
            QString why;
            QVERIFY2(model.checkInvariants(&why), qPrintable(QStringLiteral("step %1: %2").arg(step).arg(why)));
        }
        model.sortByColumnID(COL_DOUBLE, order);
        QString why;
        QVERIFY2(model.checkInvariants(&why), qPrintable(why));
    }

    // A value that creeps up by less than 1e-5 per update still climbs past
    // its neighbours.
    void creepingValueMoves()
    {
        CModel model;
        model.sortByColumnID(COL_DOUBLE, 1);
        model.addData(row("a", 0, 0.5));
        model.addData(row("b", 0, 1.0));
        model.addData(row("c", 0, 0.0));
        QCOMPARE(model.visibleKeys(), (QStringList{"b", "a", "c"}));
        double v = 0.0;
        while (v < 1.8) {
            v += 9e-6;
            model.updateData(row("c", 0, v));
        }
        QCOMPARE(model.visibleKeys(), (QStringList{"c", "b", "a"}));
        QCOMPARE(model.allKeys(), (QStringList{"c", "b", "a"}));
        QString why;
        QVERIFY2(model.checkInvariants(&why), qPrintable(why));
    }

    // A fresh record with the stored record's key and sort values removes
    // the row whatever the sort state; one with other sort values does not.
    void removalByEqualRecord_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("sorted") << "sorted";
        QTest::newRow("clearSort") << "clearSort";
        QTest::newRow("reSortByColumnID, nothing saved") << "resort";
        QTest::newRow("backupSortColumnID") << "backup";
        QTest::newRow("sorted by double") << "double";
    }
    void removalByEqualRecord()
    {
        QFETCH(QString, state);
        CModel model;
        model.addData(row("a", 5, 1.5));
        model.addData(row("b", 1, 2.0));
        model.addData(row("c", 3, 2.000001));
        model.sortByColumnID(state == "double" ? COL_DOUBLE : COL_INT, 0);
        if (state == "clearSort")
            model.clearSort();
        else if (state == "resort")
            model.reSortByColumnID();
        else if (state == "backup")
            model.backupSortColumnID();
        model.removeData(row("a", 5, 1.5));
        QCOMPARE(sortedCopy(model.allKeys()), (QStringList{"b", "c"}));
        QCOMPARE(sortedCopy(model.visibleKeys()), (QStringList{"b", "c"}));
        // Other sort values: not the stored row.
        model.removeData(row("b", 7, 2.5));
        QCOMPARE(model.size(), 2);
        // A value in the stored value's bin of 1e-5 ties with it.
        model.removeData(row("c", 3, 2.000002));
        QCOMPARE(model.allKeys(), QStringList{"b"});
        QString why;
        QVERIFY2(model.checkInvariants(&why), qPrintable(why));
    }

    // Random single-thread sequences against a plain reference: after every
    // step every key once, the sizes, and in a sorted state both lists in
    // the reference's stable-sorted order.
    void differentialAgainstReference_data()
    {
        QTest::addColumn<unsigned>("seed");
        for (unsigned seed : {1u, 2u, 3u, 4u})
            QTest::addRow("seed %u", seed) << seed;
    }
    void differentialAgainstReference()
    {
        QFETCH(unsigned, seed);
        std::mt19937 rng(seed);
        CModel model;
        CReference ref;
        int sortColumn = -1, sortOrder = 0;       // the model's sort state
        int backupColumn = -1, backupOrder = 0;   // what backupSortColumnID saved
        bool everSorted = false;                  // a fresh equal record removes after a sort
        const int columns[] = {COL_DOUBLE, COL_DOUBLE, COL_INT, COL_TEXT};
        auto key = [&rng] { return QStringLiteral("%1").arg(rng() % 60, rng() % 3 == 0 ? 2 : 3, 10, QLatin1Char('0')); };
        for (int step = 0; step < 1500; ++step) {
            const int choice = static_cast<int>(rng() % 100);
            QString what;
            if (choice < 30) {
                const QString k = key();
                const CRefRow r = randomRefRow(rng);
                model.addData(makeRow(k, r));
                ref.add(k, r);
                what = "add " + k;
            } else if (choice < 55) {
                // Tiny moves (below 1e-5) and large ones.
                const QString k = key();
                CRefRow r = ref.contains(k) ? ref.at(k) : randomRefRow(rng);
                if (rng() % 3 == 0) {
                    r = randomRefRow(rng);
                } else if (!refNoDouble(r.d)) {
                    r.d += (static_cast<int>(rng() % 7) - 3) * 3e-6;
                }
                model.updateData(makeRow(k, r));
                ref.update(k, r);
                what = "update " + k;
            } else if (choice < 62) {
                const QString k = key();
                model.removeDataByKey(k);
                ref.remove(k);
                what = "removeDataByKey " + k;
            } else if (choice < 67) {
                const QString k = key();
                if (ref.contains(k) && everSorted) {
                    // A fresh record equal to the stored one.
                    model.removeData(makeRow(k, ref.at(k)));
                    ref.remove(k);
                } else {
                    model.removeData(model.getDataByKey(k));
                    ref.remove(k);
                }
                what = "removeData " + k;
            } else if (choice < 72) {
                QVector<DataPtr> batch;
                QSet<QString> inBatch;
                for (int i = 0; i < 8; ++i) {
                    const QString k = key();
                    if (inBatch.contains(k))
                        continue;
                    inBatch.insert(k);
                    const CRefRow r = randomRefRow(rng);
                    batch << makeRow(k, r);
                    // A batch's new rows are filtered as single new rows are.
                    if (ref.contains(k))
                        ref.update(k, r);
                    else
                        ref.add(k, r);
                }
                model.updateDatas(batch);
                what = "updateDatas";
            } else if (choice < 80) {
                sortColumn = columns[rng() % 4];
                sortOrder = static_cast<int>(rng() % 2);
                model.sortByColumnID(sortColumn, sortOrder);
                everSorted = true;
                what = QStringLiteral("sort %1 %2").arg(sortColumn).arg(sortOrder);
            } else if (choice < 84) {
                model.backupSortColumnID();
                backupColumn = sortColumn;
                backupOrder = sortOrder;
                sortColumn = -1;
                what = "backup";
            } else if (choice < 88) {
                model.reSortByColumnID();
                sortColumn = backupColumn;
                sortOrder = backupOrder;
                what = "resort";
            } else if (choice < 91) {
                model.clearSort();
                sortColumn = -1;
                what = "clearSort";
            } else if (choice < 96) {
                Filter hide(UW::FT_NOT_CONTAIN, {QStringLiteral("hide")});
                model.filterColumn(COL_TEXT, hide);
                ref.setFiltered(true);
                what = "filter";
            } else {
                model.clearFilter();
                ref.setFiltered(false);
                what = "clearFilter";
            }
            const QString at = QStringLiteral("step %1 (%2): ").arg(step).arg(what);
            QString why;
            QVERIFY2(model.checkInvariants(&why), qPrintable(at + why));
            QCOMPARE(model.sortColumnID(), sortColumn);
            QCOMPARE(model.size(), ref.visibleCount());
            const QStringList visible = model.visibleKeys();
            const QStringList all = model.allKeys();
            if (sortColumn >= 0) {
                QVERIFY2(visible == ref.keys(true, sortColumn, sortOrder), qPrintable(at + "visible order"));
                QVERIFY2(all == ref.keys(false, sortColumn, sortOrder), qPrintable(at + "all order"));
            } else {
                QVERIFY2(sortedCopy(visible) == ref.keys(true, -1, 0), qPrintable(at + "visible keys"));
                QVERIFY2(sortedCopy(all) == ref.keys(false, -1, 0), qPrintable(at + "all keys"));
            }
        }
    }

    // Four feeders move near-equal change-% values of their own keys while a
    // reader checks the order and the GUI thread re-sorts now and then.
    void fourFeedersKeepOrder()
    {
        const int feeders = 4;
        const int keysPerFeeder = 400;
        CModel model;
        model.sortByColumnID(COL_DOUBLE, 1);
        std::vector<std::map<QString, double>> expected(feeders);
        std::atomic<int> running{feeders};
        std::atomic<bool> failed{false};
        QString failure;
        std::atomic<long> readerRounds{0};
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);

        std::vector<std::thread> threads;
        for (int t = 0; t < feeders; ++t) {
            threads.emplace_back([&, t] {
                std::mt19937 rng(100 + t);
                std::map<QString, double>& mine = expected[t];
                for (int op = 0; op < 200000 && std::chrono::steady_clock::now() < until; ++op) {
                    const QString k = QStringLiteral("t%1-%2").arg(t).arg(rng() % keysPerFeeder);
                    const int choice = static_cast<int>(rng() % 100);
                    auto it = mine.find(k);
                    if (choice < 70 && it != mine.end()) {
                        const double v = rng() % 10 == 0 ? nearEqualDouble(rng)
                            : (refNoDouble(it->second) ? 0.0 : it->second + (static_cast<int>(rng() % 7) - 3) * 2e-6);
                        model.updateData(row(k, 0, v));
                        it->second = v;
                    } else if (choice < 90) {
                        const double v = nearEqualDouble(rng);
                        model.addData(row(k, 0, v));
                        mine[k] = v;
                    } else {
                        model.removeDataByKey(k);
                        mine.erase(k);
                    }
                }
                --running;
            });
        }
        threads.emplace_back([&] {
            while (running.load() > 0) {
                QList<DataPtr> rows;
                model.getDatas(rows);
                for (int i = 1; i < rows.size(); ++i) {
                    const double a = rows[i - 1]->getDouble(COL_DOUBLE), b = rows[i]->getDouble(COL_DOUBLE);
                    // Descending, no value last: a later row never sits in a higher bin.
                    if (!refNoDouble(a) && !refNoDouble(b) && std::floor(b / 1e-5) > std::floor(a / 1e-5)
                        && !failed.exchange(true))
                        failure = QStringLiteral("reader: %1 before %2").arg(a).arg(b);
                }
                QString why;
                if (!model.checkInvariants(&why) && !failed.exchange(true))
                    failure = QStringLiteral("reader: ") + why;
                ++readerRounds;
            }
        });
        int sorts = 0;
        while (running.load() > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            model.sortByColumnID(COL_DOUBLE, 1);
            ++sorts;
        }
        for (auto& thread : threads)
            thread.join();
        QVERIFY2(!failed.load(), qPrintable(failure));
        QVERIFY(readerRounds.load() > 0);
        QVERIFY(sorts > 0);

        // Every key once, as its feeder left it, in the order of the rule.
        CReference ref;
        for (const auto& mine : expected)
            for (const auto& entry : mine) {
                CRefRow r;
                r.d = entry.second;
                ref.add(entry.first, r);
            }
        QCOMPARE(model.size(), ref.visibleCount());
        QCOMPARE(model.originalSize(), ref.visibleCount());
        QCOMPARE(model.visibleKeys(), ref.keys(true, COL_DOUBLE, 1));
        QCOMPARE(model.allKeys(), ref.keys(false, COL_DOUBLE, 1));
        for (const auto& mine : expected)
            for (const auto& entry : mine) {
                const double stored = model.getDataByKey(entry.first)->getDouble(COL_DOUBLE);
                QVERIFY(stored == entry.second || (std::isnan(stored) && std::isnan(entry.second)));
            }
        QString why;
        QVERIFY2(model.checkInvariants(&why), qPrintable(why));
    }
};

VANTREL_TEST_GUILESS_MAIN(TestHpfModelOrdering)
#include "tst_HpfModelOrdering.moc"
