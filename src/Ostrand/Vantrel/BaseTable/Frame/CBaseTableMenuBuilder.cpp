/*
 * Fills a context menu with the entries its flags ask for and later reorders them without making
 * them again. build stores the menu and the owner that the other methods rely on, so calls before
 * it do nothing. arrange takes the optional entries out and puts the wanted ones back, which lets
 * it run again after each change of the table flags. Host entries are appended and keep their
 * place, because arrange removes none of them.
 */
#include "CBaseTableMenuBuilder_p.h"

#include <QAction>

#include "CMenu.h"
#include "CParameterAction.h"

namespace UW {

// The owner becomes the QObject parent and deletes the action; taking an action out of the menu
// does not.
QAction* CBaseTableMenuBuilder::makeAction(const QString& text)
{
    return new QAction(text, m_pOwner);
}

void CBaseTableMenuBuilder::build(CMenu* menu, QObject* owner, EBaseTableMenuFlags menuFlags)
{
    m_pMenu = menu;
    m_pOwner = owner;
    if (!m_pMenu)
        return;
    CActions& a = m_actions;
    if (menuFlags.testFlag(BTMF_LOCK_LAYOUT)) {
        a.lock = makeAction(QStringLiteral("锁定布局"));
        a.lock->setCheckable(true);
        a.lock->setChecked(true);
        m_pMenu->addAction(a.lock);
    }
    if (menuFlags.testFlag(BTMF_UNLOCK_LAYOUT)) {
        a.unlock = makeAction(QStringLiteral("解锁布局"));
        a.unlock->setCheckable(true);
        m_pMenu->addAction(a.unlock);
    }
    if (menuFlags.testFlag(BTMF_DEFAULT_LAYOUT)) {
        a.defaultLayout = makeAction(QStringLiteral("默认布局"));
        m_pMenu->addAction(a.defaultLayout);
    }
    if (a.lock || a.unlock)
        a.lockSeparator = m_pMenu->addSeparator();

    m_pMenu->addSeparator();
    if (menuFlags.testFlag(BTMF_ADJUST_COLUMN_WIDTH)) {
        a.adjustColumnWidth = makeAction(QStringLiteral("调整列宽"));
        m_pMenu->addAction(a.adjustColumnWidth);
    }
    m_pMenu->addSeparator();
    if (menuFlags.testFlag(BTMF_CUSTOMIZE_COLUMNS)) {
        a.customizeColumns = makeAction(QStringLiteral("定制列"));
        m_pMenu->addAction(a.customizeColumns);
    }
    m_pMenu->addSeparator();
    if (menuFlags.testFlag(BTMF_EXPORT_DATA)) {
        a.exportData = makeAction(QStringLiteral("导出数据"));
        m_pMenu->addAction(a.exportData);
    }
    if (menuFlags.testFlag(BTMF_COPY_DATA)) {
        a.copyData = makeAction(QStringLiteral("复制数据"));
        m_pMenu->addAction(a.copyData);
    }

    // No menu flag governs these three: they are created here in any case, and the table flags
    // given to arrange decide whether they stay listed.
    a.pasteData = makeAction(QStringLiteral("粘贴数据"));
    a.delSelection = makeAction(QStringLiteral("删除选中"));
    a.delAll = makeAction(QStringLiteral("删除所有"));
    m_pMenu->addAction(a.pasteData);
    m_pMenu->addAction(a.delSelection);
    m_pMenu->addAction(a.delAll);
}

void CBaseTableMenuBuilder::arrange(EBaseTableFlags tableFlags)
{
    if (!m_pMenu)
        return;
    CActions& a = m_actions;
    // The null check makes the entry once; a second arrange with the same flag reuses it, along
    // with whatever was connected to it.
    if (tableFlags.testFlag(BTF_MENU_POP_TRADE) && !a.popTradeLayout)
        a.popTradeLayout = makeAction(QStringLiteral("独立交易面板"));
    QAction* const optional[] = {a.defaultLayout, a.lock,         a.unlock, a.lockSeparator,
                                 a.pasteData,     a.delSelection, a.delAll, a.popTradeLayout};
    // removeAction only unlists an action, so the pointers stay valid for the insertions below.
    // Without this pass, entries whose flag was switched off would remain.
    for (QAction* action : optional) {
        if (action)
            m_pMenu->removeAction(action);
    }

    // QWidget::insertAction appends when the anchor is null or not in the menu.
    auto insertBefore = [this](QAction* anchor, QAction* action) {
        if (action)
            m_pMenu->insertAction(anchor, action);
    };
    // Each anchor must be in the menu before something is inserted ahead of it, so the separator
    // goes first. With all entries present the result is lock, unlock, default layout, separator,
    // column width.
    if (tableFlags.testFlag(BTF_LAYOUT_LOCK_MENU)) {
        insertBefore(a.adjustColumnWidth, a.lockSeparator);
        insertBefore(a.lockSeparator, a.unlock);
        insertBefore(a.unlock, a.lock);
        insertBefore(a.lockSeparator, a.defaultLayout);
    }
    // These land at the end of the menu in this fixed order, below host entries that were appended
    // earlier.
    if (tableFlags.testFlag(BTF_MENU_PASTE))
        m_pMenu->addAction(a.pasteData);
    if (tableFlags.testFlag(BTF_MENU_DELETE_SELECTED))
        m_pMenu->addAction(a.delSelection);
    if (tableFlags.testFlag(BTF_MENU_DELETE_ALL))
        m_pMenu->addAction(a.delAll);
    if (tableFlags.testFlag(BTF_MENU_POP_TRADE))
        m_pMenu->addAction(a.popTradeLayout);
}

QAction* CBaseTableMenuBuilder::addAction(const QString& text)
{
    if (!m_pMenu)
        return nullptr;
    QAction* action = makeAction(text);
    m_pMenu->addAction(action);
    return action;
}

CParameterAction* CBaseTableMenuBuilder::addAction(const QString& text, int id, const QString& parameter)
{
    if (!m_pMenu)
        return nullptr;
    CParameterAction* action = new CParameterAction(text, id, parameter, m_pOwner);
    m_pMenu->addAction(action);
    return action;
}

QAction* CBaseTableMenuBuilder::addSeparator()
{
    return m_pMenu ? m_pMenu->addSeparator() : nullptr;
}

void CBaseTableMenuBuilder::addMenu(CMenu* subMenu)
{
    if (m_pMenu && subMenu)
        m_pMenu->addMenu(subMenu);
}

void CBaseTableMenuBuilder::removeAction(QAction* action)
{
    if (m_pMenu && action)
        m_pMenu->removeAction(action);
}

} // namespace UW
