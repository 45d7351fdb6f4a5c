#pragma once

#include <QMap>
#include <QPointer>
#include <QRect>
#include <QString>

#include "CBaseTableColumnWidgetDelegate.h"
#include "CDelegateKeyStateT.h"
#include "VantrelExport.h"

namespace UW {

class CLineEdit;

// One row of the line-edit delegate.
struct LineEditStatus
{
    bool m_bVisible = false;  // answers itemVisible
    int m_nState = 0;         // kept, not used
    QRect m_rect;             // kept, not used
    QString m_qsText;         // the row's value as text
};

// Edits a column's texts in one themed line edit shown over the pressed cell.
// A press sends 231 (0, column id, row key) and opens the editor with the
// row's text; the column ends the edit (getText, modifyValue, lastKey, then
// hideLineedit). Draws nothing itself, so the column's own text shows.
// The editor belongs to the column once setWidgetParent gave it one.
class VANTREL_EXPORT CBaseTableColumnLineeditDelegate : public CBaseTableColumnWidgetDelegate
{
public:
    CBaseTableColumnLineeditDelegate(int columnID, CEventDeliverer* parent);
    ~CBaseTableColumnLineeditDelegate() override;
    CBaseTableColumnLineeditDelegate(const CBaseTableColumnLineeditDelegate&) = delete;
    CBaseTableColumnLineeditDelegate& operator=(const CBaseTableColumnLineeditDelegate&) = delete;

    // Only for a row that exists.
    void setItemText(const QString& key, QString text);
    // Creates a missing row.
    void setItemVisible(const QString& key, bool visible);
    QString itemText(const QString& key) const;

    // Limits what the editor accepts (a new validator each time).
    void setIntRange(int minimum, int maximum);
    void setDoubleRange(double minimum, double maximum, int decimals);
    void setLineEditable(bool editable);

    // The editor's current text.
    QString getText() const;
    // Stores the text in the row being edited, if it still exists.
    void modifyValue(QString text);
    QString lastKey() const { return m_qsLastKey; }
    void hideLineedit();
    CLineEdit* editor() const;

    QMap<QString, LineEditStatus> getStatusMap() const;
    void setStatusMap(const QMap<QString, LineEditStatus>& map);

    void setWidgetParent(QWidget* column) override;
    // Empties the rows, hides the editor and forgets the edited row.
    void clear() override;
    QString getText(const QString& key) override;
    // The text in base 10 (0 when not a number); INT_MAX without a row.
    int getInt(const QString& key) const override;
    // The text as a number (0 when not a number); DBL_MAX without a row.
    double getDouble(const QString& key) const override;
    void handlePaint(const QString& key, QRect cell, QPainter* painter, bool selected) override;
    void handlePress(const QString& key, QRect cell, QMouseEvent* event) override;
    // Takes the editor's text into the row last pressed, never another one.
    void handleRelease(const QString& key, QRect cell, QMouseEvent* event) override;
    bool isInfluenceSort() override;
    bool itemVisible(const QString& key) const override;
    void removeKey(const QString& key) override;

private:
    CDelegateKeyStateT<LineEditStatus> m_status;
    QPointer<CLineEdit> m_pEditor;
    QString m_qsLastKey;
};

} // namespace UW
