/*
 * Builds a repeatable tree of made-up accounts, positions and orders, and answers a tree table's
 * questions about its rows and columns. buildAccountTree creates the rows from a fixed-seed
 * generator, links children to parents and adds position totals into their account. Cells are then
 * read through the row getters, whose text, number and colour versions share the same fields, and
 * headings and types through the model. Call releaseAccountTree once nothing shows the tree, since
 * linked rows otherwise keep one another alive.
 */
#include "AccountTreeRows.h"

#include <QLocale>

#include <cmath>

#include <boost/make_shared.hpp>

#include "DemoInstruments.h"

namespace Demo {

namespace {

// getColor hands out the addresses of these colours, so they need static lifetime. Gains are red
// and losses green, as is usual on Chinese markets.
const QColor kRise(0xE8, 0x3B, 0x3B);
const QColor kFall(0x2E, 0xB8, 0x5C);
const QColor kPlain(0xD6, 0xD9, 0xDE);

const int kSecurityCount = 28;  // the first instruments of the shared list
const char* const kOrderStates[] = {"已成", "部成", "已报", "已撤"};
const char* const kAccountTypes[] = {"普通账户", "信用账户"};

// A small deterministic generator, so the page looks the same every run.
struct CSeq
{
    unsigned state;
    // The comma makes the step run first and then returns bits 16 to 30 of the new state, a value
    // from 0 to 32767. Unsigned overflow wraps, which the generator relies on.
    unsigned next() { return state = state * 1103515245u + 12345u, (state >> 16) & 0x7fff; }
};

QString money(double v)
{
    return QLocale(QLocale::Chinese).toString(v, 'f', 2);
}

} // namespace

CAccountTreeRow::CAccountTreeRow(EKind kind, QString key, QString name)
    : UW::CHpfTreeTableData(0)
    , m_kind(kind)
    , m_key(std::move(key))
{
    setName(std::move(name));
}

QString CAccountTreeRow::getDisplayQString(int column)
{
    switch (column) {
    case AC_NAME: return name();
    case AC_CODE: return m_code;
    // buildAccountTree gives accounts no quantity or price, so these cells stay blank instead of
    // showing 0.
    case AC_QUANTITY: return m_kind == Account ? QString() : QString::number(m_quantity);
    case AC_PRICE: return m_kind == Account ? QString() : QString::number(m_price, 'f', 2);
    case AC_AMOUNT: return money(m_amount);
    case AC_PROFIT: return m_kind == Order ? QString() : money(m_profit);
    case AC_STATUS: return m_status;
    default: return QString();
    }
}

QString CAccountTreeRow::getQString(int column)
{
    return getDisplayQString(column);
}

int CAccountTreeRow::getInt(int column)
{
    return int(getLongLong(column));
}

double CAccountTreeRow::getDouble(int column)
{
    switch (column) {
    case AC_QUANTITY: return double(m_quantity);
    case AC_PRICE: return m_price;
    case AC_AMOUNT: return m_amount;
    case AC_PROFIT: return m_profit;
    default: return 0.0;
    }
}

long long CAccountTreeRow::getLongLong(int column)
{
    // Quantity skips the detour through double; the other columns lose their fraction toward zero,
    // so 12.99 gives 12.
    return column == AC_QUANTITY ? m_quantity : (long long)getDouble(column);
}

const QColor* CAccountTreeRow::getColor(int column)
{
    if (column == AC_PROFIT && m_kind != Order)
        return m_profit > 0 ? &kRise : m_profit < 0 ? &kFall : &kPlain;
    return &kPlain;
}

QString CAccountTreeModel::getColumnHeader(int column)
{
    static const char* const headers[AC_COLUMN_COUNT] = {"账户 / 持仓 / 委托", "代码", "数量", "价格",
                                                         "金额",                "浮动盈亏", "状态"};
    return column >= 0 && column < AC_COLUMN_COUNT ? QString::fromUtf8(headers[column]) : QString();
}

QVariant::Type CAccountTreeModel::getColumnDataType(int column)
{
    switch (column) {
    case AC_QUANTITY: return QVariant::LongLong;
    case AC_PRICE:
    case AC_AMOUNT:
    case AC_PROFIT: return QVariant::Double;
    case AC_NAME: return QVariant::StringList;
    default: return QVariant::String;
    }
}

QVector<AccountRowPtr> buildAccountTree(int accounts, int positionsPerAccount, int ordersPerPosition)
{
    // The figures depend on the order of the next() calls, so an added or moved draw changes what
    // follows it.
    CSeq seq{20261229u};
    QVector<AccountRowPtr> roots;
    for (int a = 0; a < accounts; ++a) {
        // Padded to eight digits after the prefix: a = 1 gives 880037 and so 3100880037.
        const QString accountNo = QStringLiteral("31%1").arg(880000 + a * 37, 8, 10, QLatin1Char('0'));
        auto account = boost::make_shared<CAccountTreeRow>(
            CAccountTreeRow::Account, QStringLiteral("A%1").arg(a, 3, 10, QLatin1Char('0')),
            QStringLiteral("资金账户 %1").arg(a + 1, 2, 10, QLatin1Char('0')));
        account->m_code = accountNo;
        account->m_status = QString::fromUtf8(kAccountTypes[a % 2]);
        for (int p = 0; p < positionsPerAccount; ++p) {
            // Each account starts seven instruments further on and wraps: a = 3, p = 10 gives 31 %
            // 28 = 3. Up to 28 positions in one account get different instruments.
            const Demo::Instrument& sec = Demo::instrument((a * 7 + p) % kSecurityCount);
            const QString posKey = account->m_key + QStringLiteral("-P%1").arg(p, 3, 10, QLatin1Char('0'));
            auto position =
                boost::make_shared<CAccountTreeRow>(CAccountTreeRow::Position, posKey, sec.name);
            position->m_code = sec.code;
            position->m_quantity = 100 * (1 + seq.next() % 200);
            // Bought within 10 % of today's close; the last price is the close.
            position->m_price = std::round(sec.close * (0.9 + (seq.next() % 2001) / 10000.0) * 100.0) / 100.0;
            const double last = sec.close;
            position->m_amount = last * double(position->m_quantity);
            // With a close of 10.00 and a draw of 500 the cost is 9.50, so 300 shares are worth
            // 3,000.00 and gain 150.00.
            position->m_profit = (last - position->m_price) * double(position->m_quantity);
            position->m_status = QStringLiteral("多头");
            for (int o = 0; o < ordersPerPosition; ++o) {
                auto order = boost::make_shared<CAccountTreeRow>(
                    CAccountTreeRow::Order, posKey + QStringLiteral("-O%1").arg(o, 3, 10, QLatin1Char('0')),
                    QStringLiteral("%1 %2").arg(o % 3 == 0 ? QStringLiteral("卖出") : QStringLiteral("买入"))
                        .arg(o + 1, 3, 10, QLatin1Char('0')));
                // a = 2, p = 5, o = 7 gives 120507. Numbers stay unique while p and o are below
                // 100.
                order->m_code = QStringLiteral("%1").arg(100000 + a * 10000 + p * 100 + o);
                order->m_quantity = 100 * (1 + seq.next() % 50);
                order->m_price = position->m_price * (0.95 + (seq.next() % 1001) / 10000.0);
                order->m_amount = order->m_price * double(order->m_quantity);
                order->m_status = QString::fromUtf8(kOrderStates[seq.next() % 4]);
                position->appendChild(order);
            }
            account->m_amount += position->m_amount;
            account->m_profit += position->m_profit;
            account->appendChild(position);
        }
        roots.append(account);
    }
    return roots;
}

void releaseAccountTree(const QVector<AccountRowPtr>& roots)
{
    for (const AccountRowPtr& root : roots) {
        QList<UW::CHpfTreeTableData::NodePtr> stack{root};
        while (!stack.isEmpty()) {
            const UW::CHpfTreeTableData::NodePtr n = stack.takeLast();
            // The stack takes its own pointers to the children before clear() drops them, so they
            // are still alive when their turn comes.
            stack.append(n->children());
            n->clear();
        }
    }
}

} // namespace Demo
