#pragma once

#include <QStringList>

#include "CBaseNormalTablePanel.h"
#include "CBaseNormalTablePanelColumn.h"
#include "CBaseTableCellPainter.h"
#include "CBaseTableColumnWidgetDelegate.h"
#include "CBaseTableHeader.h"
#include "CRecordingDeliverer.h"
#include "ThemeFixtures.h"

// A normal panel on its own header under a recording host, laid out as a
// table would lay it out: header on top, body below, columns 100 px wide.
namespace NormalPanelTest {

const int kTableID = 5;

class CPanel : public UW::CBaseNormalTablePanel
{
public:
    using UW::CBaseNormalTablePanel::CBaseNormalTablePanel;
    using UW::CBaseNormalTablePanel::m_nAddingRowID;
    using UW::CBaseNormalTablePanel::m_pFlashTimer;
};

// Records the keys whose state it was told to drop.
class CKeyDelegate : public UW::CBaseTableColumnWidgetDelegate
{
public:
    CKeyDelegate() : UW::CBaseTableColumnWidgetDelegate(0, nullptr) {}
    QStringList removedKeys;
    QString getText(const QString& key) override { return key; }
    void handlePaint(const QString&, QRect, QPainter*, bool) override {}
    void removeKey(const QString& key) override { removedKeys << key; }
};

template <class TPanel>
struct CFixtureT
{
    VantrelTest::CRecordingWidget host;
    UW::CBaseTableHeader* header = nullptr;
    TPanel* panel = nullptr;

    explicit CFixtureT(int columns = 3)
    {
        host.resize(640, 400);
        header = new UW::CBaseTableHeader(kTableID, &host);
        panel = new TPanel(kTableID, header, &host);
        panel->setCellPainter(new UW::CBaseTableCellPainter());
        header->setColumnCount(columns);
        for (int i = 0; i < columns; ++i) {
            panel->addColumn(header->columnID(i));
            header->setColumnWidth(header->columnID(i), 100);
        }
        header->setFlag(UW::EBaseTableFlags(UW::BTF_DEFAULT));
        panel->setFlag(UW::EBaseTableFlags(UW::BTF_DEFAULT));
        header->setGeometry(0, 0, 640, header->height());
        panel->setGeometry(0, header->height(), 640, 300);
        panel->updateUi();
    }

    UW::CBaseNormalTablePanelColumn* column(int index) { return panel->getNormalColumn_byIndex(index); }

    // Rows top to bottom as ids.
    QList<int> order() const
    {
        QList<int> ids;
        for (int i = 0; i < panel->placedRowCount(); ++i)
            ids << panel->rowID(i);
        return ids;
    }

    // Middle of a cell, in the panel's coordinates.
    QPoint cellPoint(int rowIndex, int columnIndex)
    {
        const UW::IBaseTablePanelColumn* c = column(columnIndex);
        return QPoint(c->geometry().center().x(), rowIndex * (panel->itemHeight() + panel->splitLineWidth())
                                                     + panel->itemHeight() / 2 - panel->verticalPosition());
    }

    VantrelTest::ThemeReset theme;
};

using CFixture = CFixtureT<CPanel>;

} // namespace NormalPanelTest
