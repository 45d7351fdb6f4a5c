#include "CBaseTabControl.h"

#include <QMouseEvent>
#include <QPainter>

#include <boost/format.hpp>
#include <log4cxx/logger.h>

#include "CBaseTabPage.h"
#include "CLogCenter.h"
#include "CLumaret.h"
#include "ELogSwitch.h"
#include "EventTypes.h"

namespace UW {

CBaseTabControl::CBaseTabControl(QWidget* parent)
    : CVantrel(QStringLiteral("vomb_telmora_basetabcontrol"), false, parent)
    , m_nFirstOffset(0)
    , m_nTabHeaderSpace(0)
    , m_nTabHeaderLeftSpace(0)
    , m_nTabHeaderTopSpace(0)
    , m_nCurrentTab(-1)
{
    setMouseTracking(true);
}

CBaseTabControl::~CBaseTabControl() = default;

void CBaseTabControl::addTabPage(CBaseTabPage* page)
{
    insertTabPage(tabCount(), page);
}

void CBaseTabControl::insertTabPage(int index, CBaseTabPage* page)
{
    // Mended: a bad index is ignored, like a bad index elsewhere.
    if (!page || index < 0 || index > m_pages.size() || m_pages.contains(page))
        return;
    if (page->parentWidget() != this)
        page->setParent(this);
    m_pages.insert(index, page);
    page->show();
    resetLayout();
    activateTab(0);
}

void CBaseTabControl::removeTabPage(int index)
{
    if (index < 0 || index >= m_pages.size())
        return;
    CBaseTabPage* page = m_pages.takeAt(index);
    page->hide();
    page->deleteLater();
    resetLayout();
    activateTab(index < m_pages.size() ? index : index - 1);
}

void CBaseTabControl::renamePage(int index, QString text)
{
    if (CBaseTabPage* page = getTabPage(index)) {
        page->setText(text);
        page->update();
    }
}

CBaseTabPage* CBaseTabControl::getTabPage(int index)
{
    return index >= 0 && index < m_pages.size() ? m_pages[index] : nullptr;
}

void CBaseTabControl::resetLayout()
{
    for (CBaseTabPage* page : qAsConst(m_pages))
        page->setGeometry(0, 0, width(), height());
}

void CBaseTabControl::resetTabHeaderPositionsAndIDs()
{
    int x = m_nFirstOffset;
    auto place = [&](CBaseTabPage* page) {
        page->moveTabTop(m_nTabHeaderTopSpace);
        x += m_nTabHeaderLeftSpace;
        page->moveTabLeft(x);
        x += page->getTabWidth() + m_nTabHeaderSpace;
    };
    for (int i = 0; i < m_pages.size(); ++i)
        m_pages[i]->setID(i);
    for (CBaseTabPage* page : qAsConst(m_pages)) {
        if (!page->isHidden())
            place(page);
    }
    for (CBaseTabPage* page : qAsConst(m_pages)) {
        if (page->isHidden())
            place(page);
    }
}

void CBaseTabControl::activateTab(int id)
{
    resetTabHeaderPositionsAndIDs();
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("KDConsole");
    const bool log = tavvik::CLogCenter::conLogEnabled(LSW_ACTIVE) && logger->isDebugEnabled();
    for (CBaseTabPage* page : qAsConst(m_pages)) {
        const bool current = page->getID() == id;
        if (log) {
            LOG4CXX_DEBUG(logger, (boost::format(current ? "[%1%] this id = %2%, active id = %3%, set active."
                                                         : "[%1%] this id = %2%, active id = %3%, set INACTIVE.")
                                   % static_cast<const void*>(page) % page->getID() % id).str());
        }
        if (current) {
            page->raise();
            page->setActive(true, false);
        } else {
            page->setActive(false, false);
        }
    }
    m_nCurrentTab = id;
    deliverEvent(EVT_TAB_ACTIVATED, -1, id, QString(), nullptr);
}

bool CBaseTabControl::setActive(bool active, bool)
{
    if (active == m_bActive)
        return false;
    m_bActive = active;
    for (int i = 0; i < m_pages.size(); ++i)
        m_pages[i]->setActive(i == m_nCurrentTab, false);
    update();
    return true;
}

void CBaseTabControl::onActive()
{
    for (int i = 0; i < m_pages.size(); ++i) {
        CBaseTabPage* page = m_pages[i];
        if (!page->isActive())
            continue;
        if (i == m_nCurrentTab)
            page->onActive();
        else
            page->setActive(false, false);
    }
}

void CBaseTabControl::mousePressEvent(QMouseEvent* event)
{
    CVantrel::mousePressEvent(event);
    for (CBaseTabPage* page : qAsConst(m_pages)) {
        if (page->insideTabHeader(event->pos().x(), event->pos().y()) && page->isUserInteractive()
            && !page->isHidden()) {
            activateTab(page->getID());
            return;
        }
    }
}

void CBaseTabControl::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!m_qsDrawBgColor.isEmpty()) {
        QPainter painter(this);
        painter.fillRect(rect(), *lumaret()->getColor(m_qsDrawBgColor));
    }
}

void CBaseTabControl::resizeEvent(QResizeEvent* event)
{
    CVantrel::resizeEvent(event);
    resetLayout();
}

bool CBaseTabControl::handleEvent(int type, int id, int value, QString text, void* data)
{
    return CVantrel::handleEvent(type, id, value, text, data);
}

void CBaseTabControl::themeChanged()
{
    update();
}

} // namespace UW
