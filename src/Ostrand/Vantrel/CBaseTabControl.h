#pragma once

#include <QVector>

#include "CVantrel.h"

namespace UW {

class CBaseTabPage;

// A set of pages with clickable tab headers. All pages lie over the whole
// control; the current one is raised and active, and every page paints only
// its own header and body, so all headers stay visible side by side. Each
// activation is reported with EVT_TAB_ACTIVATED (64): id -1, value the tab id.
class VANTREL_EXPORT CBaseTabControl : public CVantrel
{
    Q_OBJECT

public:
    explicit CBaseTabControl(QWidget* parent = nullptr);
    ~CBaseTabControl() override;

    void addTabPage(CBaseTabPage* page);
    // Ignored for a null page and for an index outside 0 .. tabCount(). The
    // page becomes a child of the control; the first page is activated.
    void insertTabPage(int index, CBaseTabPage* page);
    // Ignored outside 0 .. tabCount() - 1; the page is hidden and deleted later.
    void removeTabPage(int index);
    void renamePage(int index, QString text);
    CBaseTabPage* getTabPage(int index);
    int tabCount() const { return m_pages.size(); }
    int currentTabIndex() const { return m_nCurrentTab; }

    void setFirstOffset(int offset) { m_nFirstOffset = offset; }
    void setTabHeaderSpace(int space) { m_nTabHeaderSpace = space; }
    void setTabHeaderLeftSpace(int space) { m_nTabHeaderLeftSpace = space; }
    void setTabHeaderTopSpace(int space) { m_nTabHeaderTopSpace = space; }
    void setDrawBgColor(const QString& colorKey) { m_qsDrawBgColor = colorKey; }

    void resetTabHeaderPositionsAndIDs();
    virtual void activateTab(int id);

    bool setActive(bool active, bool force) override;
    void onActive() override;

protected:
    void resetLayout();

    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool handleEvent(int type, int id, int value, QString text, void* data) override;
    void themeChanged() override;

    QVector<CBaseTabPage*> m_pages;
    int m_nFirstOffset;
    int m_nTabHeaderSpace;
    int m_nTabHeaderLeftSpace;
    int m_nTabHeaderTopSpace;
    int m_nCurrentTab;
    QString m_qsDrawBgColor;
};

} // namespace UW
