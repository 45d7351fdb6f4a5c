#pragma once

// Tree rows and a tree model shared by the tree tests.

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include "CHpfTreeTableData.h"
#include "CHpfTreeTableModel.h"

namespace TreeTest {

class CNode : public UW::CHpfTreeTableData
{
public:
    explicit CNode(const QString& key, int childOrder = 0) : UW::CHpfTreeTableData(childOrder), m_key(key)
    {
        setName(key);
    }

    QString getDisplayQString(int) override { return m_key; }
    QString getQString(int) override { return m_key; }
    int getInt(int) override { return 0; }
    double getDouble(int) override { return 0.0; }
    long long getLongLong(int) override { return 0; }
    const QColor* getColor(int) override { return &m_color; }
    QString getKey() override { return m_key; }

    using UW::CHpfTreeTableData::getDataIndex;

    QString m_key;
    QColor m_color = QColor(1, 2, 3);
};

typedef boost::shared_ptr<CNode> NodePtr;
typedef UW::CHpfTreeTableData::NodePtr TreePtr;

// Every node made by node(), watched without keeping it alive.
inline QList<boost::weak_ptr<CNode>>& madeNodes()
{
    static QList<boost::weak_ptr<CNode>> nodes;
    return nodes;
}

inline NodePtr node(const QString& key, int childOrder = 0)
{
    NodePtr n = boost::make_shared<CNode>(key, childOrder);
    madeNodes().append(n);
    return n;
}

// Empties the child lists of every node still alive, which breaks the
// parent-child cycles a test left behind (the host's duty).
inline void releaseNodes()
{
    for (const boost::weak_ptr<CNode>& weak : madeNodes())
        if (const NodePtr n = weak.lock())
            n->clear();
    madeNodes().clear();
}

inline QStringList keysOf(const QList<TreePtr>& nodes)
{
    QStringList keys;
    for (const TreePtr& n : nodes)
        keys << (n ? n->getKey() : QStringLiteral("<null>"));
    return keys;
}

// Keys of the children that carry the last mark.
inline QStringList lastMarked(const TreePtr& parent)
{
    QStringList keys;
    for (const TreePtr& n : parent->children())
        if (n->isLast())
            keys << n->getKey();
    return keys;
}

// One text column.
class CTreeModel : public UW::CHpfTreeTableModel
{
public:
    int getColumnCount() override { return 1; }
    QString getColumnHeader(int) override { return QStringLiteral("name"); }
    QVariant::Type getColumnDataType(int) override { return QVariant::StringList; }
    QString getStatColumnText(int) override { return QString(); }
    bool isColumnFlashChange(int) override { return false; }
    const QColor* getRowBackgroundColor(int) override { return nullptr; }
    tavvik::CFlags<tavvik::EFormatNumberFlag> getColumnFormatFlag(int) override { return {}; }

    // checkOrder: also that the lists are in sort order (only where every
    // row's sort values are up to date).
    bool checkInvariants(QString* why = nullptr, bool checkOrder = false) const
    {
        boost::shared_lock<boost::shared_mutex> lock(m_dataMutex);
        return _checkInvariants(why, checkOrder);
    }
    QStringList visibleKeys() const
    {
        QList<DataPtr> rows;
        getDatas(rows);
        QStringList keys;
        for (const DataPtr& r : rows)
            keys << r->getKey();
        return keys;
    }
};

} // namespace TreeTest
