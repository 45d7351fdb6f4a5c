#pragma once

#include <QMap>
#include <QPointer>
#include <QRect>
#include <QString>

#include "CBaseTableColumnWidgetDelegate.h"
#include "CDelegateKeyStateT.h"
#include "VantrelExport.h"

namespace UW {

class CDoubleSpinBox;

// One row of the double-spin-box delegate.
struct DoubleSpinBoxStatus
{
    bool m_bVisible = false;  // the row can be edited
    int m_nState = 0;         // kept, not used
    QRect m_rect;             // kept, not used
    QString m_qsText;         // the row's value as text
};

// Edits a column's numbers in one themed double spin box shown over the
// pressed cell; draws each row's text centred. A press on a visible row sends
// 233 (0, column id, row key) and opens the editor at the row's value, or at
// the default value while the row's value is the editor's minimum. The
// column parents the editor (setDoubleSpinBoxParent) before each press and
// ends the edit (getText, modifyValue, lastKey, then hideDoubleSpinBox).
class VANTREL_EXPORT CBaseTableColumnDoubleSpinBoxDelegate : public CBaseTableColumnWidgetDelegate
{
public:
    CBaseTableColumnDoubleSpinBoxDelegate(int columnID, CEventDeliverer* parent);
    ~CBaseTableColumnDoubleSpinBoxDelegate() override;
    CBaseTableColumnDoubleSpinBoxDelegate(const CBaseTableColumnDoubleSpinBoxDelegate&) = delete;
    CBaseTableColumnDoubleSpinBoxDelegate& operator=(const CBaseTableColumnDoubleSpinBoxDelegate&) = delete;

    // Both create a missing row.
    void setItemText(const QString& key, QString text);
    void setItemVisible(const QString& key, bool visible);
    void removeItemByKey(const QString& key);
    QString getItemText(const QString& key) const;

    // DBL_MAX: none.
    void setDefaultValue(double value);
    void setDoubleSpinBoxDecimals(int decimals);
    void setDoubleSpinBoxRange(double minimum, double maximum);
    void setDoubleSpinBoxSingelStep(double step);
    void setDoubleSpinBoxValue(double value);
    void setDoubleSpinBoxable(bool editable);
    void setDoubleSpinBoxParent(QWidget* parent);

    // The editor's text as shown.
    QString getText() const;
    void modifyValue(QString text);
    QString lastKey() const { return m_qsLastKey; }
    void hideDoubleSpinBox();
    CDoubleSpinBox* editor() const;

    QMap<QString, DoubleSpinBoxStatus> getStatusMap() const;
    void setStatusMap(const QMap<QString, DoubleSpinBoxStatus>& map);

    void clear() override;
    // The widest text + 14; 20 without rows.
    int getAdjustedWidth() const override;
    QString getText(const QString& key) override;
    int getInt(const QString& key) const override;
    double getDouble(const QString& key) const override;
    // Draws the row's text whether visible or not. Painting creates no
    // record (it once did, turning getInt from INT_MAX to 0).
    void handlePaint(const QString& key, QRect cell, QPainter* painter, bool selected) override;
    void handlePress(const QString& key, QRect cell, QMouseEvent* event) override;
    bool isInfluenceSort() override;
    bool itemVisible(const QString& key) const override;
    void removeKey(const QString& key) override;

private:
    CDelegateKeyStateT<DoubleSpinBoxStatus> m_status;
    QPointer<CDoubleSpinBox> m_pEditor;
    QString m_qsLastKey;
    double m_dDefaultValue;
};

} // namespace UW
