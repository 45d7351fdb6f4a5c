#pragma once

#include <QString>
#include <QStringList>

#include "CTablePageSetting.h"
#include "CVantrel.h"
#include "EPageQueryType.h"
#include "VantrelExport.h"

namespace UW {

class CComboBox;
class CLineEdit;
class CPushButton;
class CSimpleTextWidget;
class CWidgetList;

// The paging bar of a table whose rows the host fetches page by page: rows
// per page, first/previous/next/last, a page box and refresh, and the range
// of records on screen. Each change asks the host for a page with
// EVT_PAGING_QUERY (id, offset of the first row, rows per page as text);
// the host answers with setTotalDataCount.
class VANTREL_EXPORT CPagingQueryWidget : public CVantrel
{
    Q_OBJECT

public:
    CPagingQueryWidget(int id, QWidget* parent = nullptr);
    ~CPagingQueryWidget() override;

    void setRowItems(EPageQueryType type);
    // Custom rows-per-page texts (the name is kept for callers).
    void setRowItsms(QStringList items);
    EPageQueryType rowItemsType() const { return m_eType; }
    int getDisplayCountPerPage() const { return m_nCountPerPage; }
    CTablePageSetting getPageSetting() const;
    int currentOffset() const { return m_nOffset; }
    void setTotalDataCount(int total);
    void resetPageNum(int page);
    void setFirstEndButtonVisible(bool visible);
    void setPagingQueryBtnEnable(int buttonId, bool enabled);
    void setSimplePagingQueryType();
    bool isSimple() const { return m_bSimple; }

    CComboBox* rowsCombo() const { return m_pRowsCombo; }
    CPushButton* button(int buttonId) const;
    CLineEdit* pageEdit() const { return m_pPageEdit; }
    CSimpleTextWidget* pageLabel() const { return m_pPageLabel; }
    CSimpleTextWidget* recordLabel() const { return m_pRecordLabel; }
    CSimpleTextWidget* pageCountLabel() const { return m_pPageCountLabel; }

protected:
    void createUi();
    void addItems();
    bool checkPageNum();
    void sendEvent();

    bool handleEvent(int type, int id, int value, QString text, void* data) override;
    void paintEvent(QPaintEvent* event) override;

    CWidgetList* m_pWidgetList;
    CComboBox* m_pRowsCombo;
    CPushButton* m_pFirstButton;
    CPushButton* m_pLastButton;
    CPushButton* m_pPrevButton;
    CPushButton* m_pNextButton;
    CPushButton* m_pRefreshButton;
    CLineEdit* m_pPageEdit;
    CSimpleTextWidget* m_pPageLabel;
    CSimpleTextWidget* m_pRecordLabel;
    CSimpleTextWidget* m_pPageCountLabel;
    int m_nCurrentPage;
    int m_nPageCount;
    int m_nCountPerPage;
    int m_nTotalCount;
    int m_nOffset;
    EPageQueryType m_eType;
    int m_nID;
    bool m_bSimple;

private:
    void fillCombo(const QStringList& items);
    void showRecordRange();
};

} // namespace UW
