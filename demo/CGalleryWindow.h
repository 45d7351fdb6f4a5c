#pragma once

#include <QVector>

#include "CBaseWindow.h"

class QListWidget;
class QStackedWidget;

namespace UW {
class CBaseTabControl;
}

// The gallery: one tab per group of widgets, each with its pages listed on
// the left.
class CGalleryWindow : public UW::CBaseWindow
{
    Q_OBJECT

public:
    explicit CGalleryWindow(QWidget* parent = nullptr);

    // index counts the pages in the order galleryPages() lists them.
    void showPage(int index);
    int pageCount() const { return m_pageIndex.size(); }

private:
    struct GroupView
    {
        QListWidget* navigation;
        QStackedWidget* pages;
    };
    struct PagePlace
    {
        int group;
        int row;
    };

    QWidget* createGroupView(GroupView& view);

    UW::CBaseTabControl* m_pTabs;
    QVector<GroupView> m_groups;
    QVector<PagePlace> m_pageIndex;
};
