#pragma once

#include <QMap>
#include <QSize>
#include <QString>
#include <QTreeWidget>

#include "CEventWidgetT.h"
#include "CLumaretChangeHandler.h"
#include "VantrelExport.h"

// Built once, in the library (CEventWidgetT.cpp).
extern template class VANTREL_EXPORT UW::CEventWidgetT<QTreeWidget>;

namespace UW {

// A themed tree whose rows the caller addresses by integer node ids. Ids are
// chosen by the caller or handed out fresh; an id that is taken is refused.
// Current-item changes and clicks climb as events with the node id.
class VANTREL_EXPORT CTreeWidget : public CEventWidgetT<QTreeWidget>, public CLumaretChangeHandler
{
    Q_OBJECT

public:
    CTreeWidget(int id, QWidget* parent);
    ~CTreeWidget() override;

    int id() const { return m_nId; }

    // Under the parent node when it is registered, else at the top level.
    bool addNode(QString text, int parentNodeId, int nodeId, QString iconKey, QString fontKey);
    // As above with a fresh id; answers it, or -1.
    int addNode(QString text, int parentNodeId, QString iconKey, QString fontKey);
    // A plain row under the given item; with a null item the row is only
    // registered and belongs to the tree's clean-up.
    int addNode(QTreeWidgetItem* parentItem, QString text);
    bool addRootNode(QString text, int nodeId, QString iconKey, QString fontKey, QSize sizeHint);
    int addRootNode(QString text, QString iconKey, QString fontKey, QSize sizeHint);

    void activeNode(int nodeId);
    QTreeWidgetItem* getTreeWidgetItemByID(int nodeId);
    int getCurrentNodeId();

    bool isNodeExpanded(int nodeId);
    void setNodeExpanded(int nodeId, bool expanded);
    void expandAll();
    void expandAllExcept(int nodeId);
    QMap<int, bool> saveExpandStatus();
    void setExpandStatus(QMap<int, bool>& status);

    // Deletes every row; the id counter keeps its value.
    void clear();
    // Deletes every row and starts the ids at 1 again.
    void deleteAllNodes();

protected slots:
    void onCurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void slotItemClicked(QTreeWidgetItem* item, int column);

protected:
    void themeChanged() override;

private:
    int calcNextNodeId();
    QTreeWidgetItem* makeItem(const QString& text, const QString& iconKey, const QString& fontKey) const;
    int nodeIdOf(const QTreeWidgetItem* item) const;
    void resetStyleSheet();
    // Rows registered under no item belong to nobody in Qt's tree.
    void deleteDetachedItems();

    int m_nId;
    QMap<int, QTreeWidgetItem*> m_nodes;
    int m_nIdCounter;
    QList<QTreeWidgetItem*> m_detachedItems;  // registered under no item
};

} // namespace UW
