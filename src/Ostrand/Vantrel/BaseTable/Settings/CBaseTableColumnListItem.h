#pragma once

#include <QString>

#include <memory>

#include "CPushButton.h"
#include "VantrelExport.h"

namespace UW {

class CCheckBox;
class CImage;
class CJiuGongImage;

// One row of the column chooser: a check box (shown or hidden), the
// column's title, a lock button and, under the cursor, a drag handle. The
// button's id is the column id; the lock button asks the list to lock or
// unlock the row with EVT_TABLE_SET_COLUMN_LOCKED.
class VANTREL_EXPORT CBaseTableColumnListItem : public CPushButton
{
    Q_OBJECT

public:
    CBaseTableColumnListItem(int columnID, QString title, int width, QWidget* parent = nullptr);
    ~CBaseTableColumnListItem() override;

    // Locked rows keep their check state.
    void select(bool selected);
    bool selected() const;
    void setCurrentlyLocked(bool locked);
    bool currentlyLocked() const { return m_bCurrentlyLocked; }
    QString title() const { return m_qsTitle; }
    int columnWidth() const { return m_nColumnWidth; }
    int getParam() const { return m_nParam; }
    void setParam(int param) { m_nParam = param; }
    bool isHover() const { return m_bHover; }

    CCheckBox* checkBox() const { return m_pCheckBox; }
    CPushButton* lockButton() const { return m_pLockButton; }

protected:
    bool handleEvent(int type, int id, int value, QString text, void* data) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    CCheckBox* m_pCheckBox;
    std::unique_ptr<CImage> m_pDragImage;
    std::unique_ptr<CJiuGongImage> m_pRowImage;
    bool m_bCurrentlyLocked;
    CPushButton* m_pLockButton;
    QString m_qsTitle;
    bool m_bHover;
    int m_nColumnWidth;
    int m_nParam;
};

} // namespace UW
