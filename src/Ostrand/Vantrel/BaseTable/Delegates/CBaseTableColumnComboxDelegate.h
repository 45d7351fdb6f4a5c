#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "CBaseTableColumnWidgetDelegate.h"
#include "CDelegateKeyStateT.h"
#include "VantrelExport.h"

namespace UW {

class CComboBox;

// One row of the combo-box delegate: its items and the current one.
struct ComboItem
{
    int m_nIndex = 0;
    QString m_qsText;             // the current item's text
    QStringList m_items;
    QVector<QVariant> m_datas;    // as long as m_items
};

// Picks a row's value from its own list in one themed combo box shown over
// the pressed cell; draws the current text centred. A choice sends 268 (0,
// new index, row key) at once and leaves the editor open; the editor hides
// when the mouse leaves the column with its list closed.
class VANTREL_EXPORT CBaseTableColumnComboxDelegate : public QObject, public CBaseTableColumnWidgetDelegate
{
    Q_OBJECT

public:
    CBaseTableColumnComboxDelegate(int columnID, CEventDeliverer* parent);
    ~CBaseTableColumnComboxDelegate() override;

    // The delegate's parent deliverer, not QObject's parent.
    using CBaseTableColumnWidgetDelegate::setParent;

    // Replaces the row (current item: the first). Data of another length
    // than the texts become 0, 1, ... n - 1. Nothing for an empty key or list.
    void setItems(QString key, const QStringList& texts, const QVector<QVariant>& datas);
    // Selects the first item with that text, else (data != -1) the first
    // with that data; when neither exists the row goes.
    void setCurItem(QString key, QString text, int data);
    void hideCombox();
    CComboBox* editor() const;
    QString lastKey() const { return m_qsLastKey; }
    ComboItem item(const QString& key) const;

    void setWidgetParent(QWidget* column) override;
    // The widest item of all rows + 20; 26 without rows.
    int getAdjustedWidth() const override;
    QString getText(const QString& key) override;
    void handlePaint(const QString& key, QRect cell, QPainter* painter, bool selected) override;
    void handlePress(const QString& key, QRect cell, QMouseEvent* event) override;
    void handleLeaveEvent(QEvent* event) override;
    // Forgets every row and closes the editor: the table's keys are handed out again.
    void clear() override;
    void removeKey(const QString& key) override;
    // The data of the row's current item; invalid without a row.
    virtual QVariant getItemData(const QString& key);

protected slots:
    void slotIndexChanged(int index);

private:
    CDelegateKeyStateT<ComboItem> m_status;
    QPointer<CComboBox> m_pEditor;
    QString m_qsLastKey;
    bool m_bFilling = false;  // silences the slot while the editor is filled
};

} // namespace UW
