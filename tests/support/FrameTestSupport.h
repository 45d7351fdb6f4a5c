#pragma once

#include <QList>
#include <QMap>
#include <QStringList>

#include "CBaseTableHeader.h"
#include "CRecordingDeliverer.h"
#include "IBaseTable.h"
#include "IBaseTablePanel.h"
#include "IBaseTablePanelColumn.h"
#include "TableTestSupport.h"

namespace FrameTest {

// The shared test body, recording the font sizes it is given.
class CPanel : public TableTest::CTestPanel
{
public:
    using TableTest::CTestPanel::CTestPanel;

    void setFontSize(int columnID, int fontSize, bool) override { fontSizes.insert(columnID, fontSize); }

    // Column ids of the body's widgets in display order.
    QStringList idOrder() const
    {
        QStringList ids;
        for (UW::IBaseTablePanelColumn* column : m_columns)
            ids << QString::number(column ? column->columnID() : -2);
        return ids;
    }

    QMap<int, int> fontSizes;  // column id -> pixel size last given
};

// The frame with its protected parts opened for the tests; withBody adds
// the test body as a derived table would.
class CTable : public UW::IBaseTable
{
public:
    CTable(int tableID, QWidget* parent, bool withBody)
        : UW::IBaseTable(tableID, parent)
    {
        if (withBody) {
            m_pPanel = new CPanel(tableID, m_pHeader, this);
            setFlag(m_flag);
        }
    }

    using UW::IBaseTable::handleEvent;
    using UW::IBaseTable::m_bHScrollBarShown;
    using UW::IBaseTable::m_bVScrollBarShown;
    using UW::IBaseTable::m_columnWidths;
    using UW::IBaseTable::m_nSplitLineWidth;
    using UW::IBaseTable::m_pHScrollBar;
    using UW::IBaseTable::m_pMoveScrollTimer;
    using UW::IBaseTable::m_pPagingWidget;
    using UW::IBaseTable::m_pRowSettingWidget;
    using UW::IBaseTable::m_pVScrollBar;
    using UW::IBaseTable::wheelEvent;

    CPanel* body() const { return static_cast<CPanel*>(m_pPanel); }

    // A frame that lost its header (only for a table without body, whose
    // panel would still point at it).
    void dropHeader()
    {
        delete m_pHeader;
        m_pHeader = nullptr;
    }

    // Header order as column ids.
    QStringList headerOrder() const
    {
        QStringList ids;
        for (int i = 0; i < m_pHeader->columnCount(); ++i)
            ids << QString::number(m_pHeader->columnID(i));
        return ids;
    }

    // Header and body list the same columns in the same order, with the same
    // locked prefix; the tests check it after every column change.
    bool bodyFollowsHeader() const
    {
        if (!body() || headerOrder() != body()->idOrder())
            return false;
        for (int i = 0; i < m_pHeader->columnCount(); ++i) {
            const UW::IBaseTablePanelColumn* column = body()->getColumnConst(m_pHeader->columnID(i));
            if (!column || column->columnLocked() != (i < m_pHeader->lockedColumnCount()))
                return false;
        }
        return true;
    }

    using UW::IBaseTable::m_nFontSize;
    using UW::IBaseTable::scaleChanged;

    int statBoldFontUpdates = 0;
    QStringList calls;  // the hooks the frame reached, with their arguments
    QRect filterRect;

    void loadConfigStr(QString text) override { calls << QStringLiteral("loadConfigStr ") + text; }
    void copyData() override { calls << QStringLiteral("copyData"); }
    void filterColumn() override { calls << QStringLiteral("filterColumn"); }
    void clearFilter() override { calls << QStringLiteral("clearFilter"); }
    void showFilterMenu(int columnID, QRect cellRect) override
    {
        calls << QStringLiteral("showFilterMenu %1").arg(columnID);
        filterRect = cellRect;
    }

protected:
    void updateStatBoldFont() override { ++statBoldFontUpdates; }
};

} // namespace FrameTest
