/*
 * Builds the gallery window and lets a caller open a page by number. The constructor takes the
 * groups and pages from galleryGroups() and galleryPages(), matches them by title, and gives each
 * group that has pages a tab with a navigation list beside a page stack. While filling the tabs it
 * records in m_pageIndex the tab and row where each page ended up. showPage() relies on that
 * record, since the order of pages on screen differs from the order of galleryPages().
 */
#include "CGalleryWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "CBaseTabControl.h"
#include "CBaseTabPage.h"
#include "GalleryPages.h"

CGalleryWindow::CGalleryWindow(QWidget* parent)
    : UW::CBaseWindow(QStringLiteral("Vantrel 组件库 — Trading Terminal Gallery"), QStringLiteral("vantrel_gallery"),
                      parent)
    , m_pTabs(nullptr)
{
    setObjectName(QStringLiteral("galleryWindow"));
    auto* central = new QWidget(this);
    // The style sheet set further down selects by object name, so this name, the title's and the
    // navigation list's must stay in step with its selectors.
    central->setObjectName(QStringLiteral("galleryCentral"));

    auto* title = new QLabel(QStringLiteral("VANTREL  ·  交易终端组件"), central);
    title->setObjectName(QStringLiteral("galleryTitle"));

    m_pTabs = new UW::CBaseTabControl(central);
    m_pTabs->setDrawBgColor(QStringLiteral("clr_global_bg"));
    m_pTabs->setFirstOffset(4);
    m_pTabs->setTabHeaderSpace(2);

    // Sort the pages into their groups; pages no group names get a tab of their own.
    QVector<GalleryGroup> groups = galleryGroups();
    const QVector<GalleryPage> pages = galleryPages();
    QVector<QVector<int>> members(groups.size());
    QVector<int> ungrouped;
    for (int i = 0; i < pages.size(); ++i) {
        // The search stops at the first group naming the title, so a title listed in two groups
        // still yields one page, under the earlier group.
        int group = -1;
        for (int g = 0; g < groups.size() && group < 0; ++g) {
            if (groups[g].pageTitles.contains(pages[i].title))
                group = g;
        }
        if (group >= 0)
            members[group].append(i);
        else
            ungrouped.append(i);
    }
    // groups and members are read with the same index below, so both must grow together here. With
    // no leftover pages the extra tab does not appear.
    if (!ungrouped.isEmpty()) {
        groups.append({QStringLiteral("更多 More"), {}, QString()});
        members.append(ungrouped);
    }

    m_pageIndex.resize(pages.size());
    for (int g = 0; g < groups.size(); ++g) {
        // A group without pages gets no tab, so from here on g may run ahead of the tab number.
        if (members[g].isEmpty())
            continue;
        // Pages follow the group's own order, then any others in list order.
        std::stable_sort(members[g].begin(), members[g].end(), [&](int a, int b) {
            return groups[g].pageTitles.indexOf(pages[a].title) < groups[g].pageTitles.indexOf(pages[b].title);
        });
        GroupView view{nullptr, nullptr};
        auto* tab = new UW::CBaseTabPage(UW::AL_TOP, m_pTabs);
        tab->setText(groups[g].title);
        tab->setTextInfo(QStringLiteral("clr_text_highlight"), QStringLiteral("fnt_tab_header"),
                         QStringLiteral("clr_text_light_default"), QStringLiteral("fnt_tab_header"));
        tab->setHeaderSpace(14, 7, 14, 7);
        tab->setHeaderActiveImage(QStringLiteral("img_table_tip"), 2, 3, 2, 3);
        // createGroupView() fills view with the list and stack that the loop below needs, so it
        // has to run first.
        tab->setWidget(createGroupView(view));
        for (int row = 0; row < members[g].size(); ++row) {
            const GalleryPage& page = pages[members[g][row]];
            view.navigation->addItem(page.title);
            // Item and page are added in the same step, which keeps a list row equal to its stack
            // index. Each page is built here, while the window is being constructed.
            view.pages->addWidget(page.create(view.pages));
            // m_groups does not hold this tab yet, so its size is the tab's number. Draw list, for
            // instance, is page 6 of galleryPages() but third in the fourth group, and is stored
            // as {3, 2}.
            m_pageIndex[members[g][row]] = {m_groups.size(), row};
        }
        view.navigation->setCurrentRow(0);
        m_groups.append(view);
        m_pTabs->addTabPage(tab);
    }

    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(4);
    layout->addWidget(title);
    layout->addWidget(m_pTabs, 1);
    setCentralWidget(central);

    setStyleSheet(QStringLiteral(
        "#galleryCentral { background: #101217; }"
        "#galleryTitle { color: #f0b429; font-weight: bold; font-size: 15px; padding: 2px 4px 4px 4px; }"
        "QListWidget#galleryNavigation { background: #16191f; color: #d6dbe3; border: 1px solid #2a2f38;"
        " font-size: 13px; outline: 0; }"
        // Every state repeats the padding: a state rule of its own would
        // otherwise move the selected text away from the others.
        "QListWidget#galleryNavigation::item { padding: 7px 8px; border: none; }"
        "QListWidget#galleryNavigation::item:selected { padding: 7px 8px; border: none; background: #263f66;"
        " color: #ffffff; }"));
    m_pTabs->activateTab(0);
    resize(1280, 800);
}

// Returns the body without a parent; the caller passes it on to the tab page. The two pointers in
// view refer to children of that body and live no longer than it does.
QWidget* CGalleryWindow::createGroupView(GroupView& view)
{
    auto* body = new QWidget;
    view.navigation = new QListWidget(body);
    view.navigation->setObjectName(QStringLiteral("galleryNavigation"));
    view.navigation->setFixedWidth(190);
    view.pages = new QStackedWidget(body);
    // Selecting a row is all it takes to switch pages: setCurrentRow() in the constructor and in
    // showPage() reaches the stack through this connection.
    connect(view.navigation, &QListWidget::currentRowChanged, view.pages, &QStackedWidget::setCurrentIndex);
    auto* layout = new QHBoxLayout(body);
    layout->setContentsMargins(0, 6, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(view.navigation);
    layout->addWidget(view.pages, 1);
    return body;
}

void CGalleryWindow::showPage(int index)
{
    // A number outside the list is ignored and the current page stays.
    if (index < 0 || index >= m_pageIndex.size())
        return;
    const PagePlace place = m_pageIndex[index];
    m_pTabs->activateTab(place.group);
    m_groups[place.group].navigation->setCurrentRow(place.row);
}
