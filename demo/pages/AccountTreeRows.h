#pragma once

// The accounts tree of the demo: accounts, their positions, and the orders
// of each position, as tree rows of a tree table.

#include <QColor>
#include <QString>
#include <QVector>

#include <boost/shared_ptr.hpp>

#include "CHpfTreeTableData.h"
#include "CHpfTreeTableModel.h"

namespace Demo {

enum EAccountColumn
{
    AC_NAME,      // tree column: account, security or order
    AC_CODE,      // account number, security code or order number
    AC_QUANTITY,  // shares held or ordered
    AC_PRICE,     // cost or order price
    AC_AMOUNT,    // market value or order amount
    AC_PROFIT,    // floating profit; empty for an order
    AC_STATUS,    // account type, position side or order state
    AC_COLUMN_COUNT
};

class CAccountTreeRow : public UW::CHpfTreeTableData
{
public:
    enum EKind { Account, Position, Order };

    CAccountTreeRow(EKind kind, QString key, QString name);

    QString getDisplayQString(int column) override;
    QString getQString(int column) override;
    int getInt(int column) override;
    double getDouble(int column) override;
    long long getLongLong(int column) override;
    const QColor* getColor(int column) override;
    QString getKey() override { return m_key; }

    EKind m_kind;
    QString m_key;
    QString m_code;
    QString m_status;
    long long m_quantity = 0;
    double m_price = 0.0;
    double m_amount = 0.0;
    double m_profit = 0.0;
};

class CAccountTreeModel : public UW::CHpfTreeTableModel
{
public:
    int getColumnCount() override { return AC_COLUMN_COUNT; }
    QString getColumnHeader(int column) override;
    QVariant::Type getColumnDataType(int column) override;
    QString getStatColumnText(int) override { return QString(); }
    bool isColumnFlashChange(int) override { return false; }
    const QColor* getRowBackgroundColor(int) override { return nullptr; }
    tavvik::CFlags<tavvik::EFormatNumberFlag> getColumnFormatFlag(int) override { return {}; }
};

typedef boost::shared_ptr<CAccountTreeRow> AccountRowPtr;

// accounts x (1 + positions x (1 + orders)) rows, linked, every node
// expanded and shown; the same tree for the same numbers. Returns the roots.
// The demo's 16, 24, 25 make 10,000 nodes.
QVector<AccountRowPtr> buildAccountTree(int accounts, int positionsPerAccount, int ordersPerPosition);

// Empties the child lists of the whole tree, breaking its parent-child cycles.
void releaseAccountTree(const QVector<AccountRowPtr>& roots);

} // namespace Demo
