/*
 * Lists the gallery's pages, pairing each title with the function that creates the page.
 */
#include "GalleryPages.h"

// The functions are only stored here; CGalleryWindow calls them with the page stack as argument.
QVector<GalleryPage> galleryPages()
{
    // The position in this list is the number showPage() takes, so inserting an entry shifts the
    // numbers after it. Where a grouped page appears on screen depends on galleryGroups() instead.
    return {
        {QStringLiteral("行情 Quote board"), createQuoteBoardPage},
        {QStringLiteral("概览 Overview"), createOverviewPage},
        {QStringLiteral("事件链 Event chain"), createEventChainPage},
        {QStringLiteral("主题 Theme"), createThemePage},
        {QStringLiteral("按钮 Buttons"), createButtonsPage},
        {QStringLiteral("选择框 Check boxes"), createCheckBoxesPage},
        {QStringLiteral("滚动列表 Draw list"), createDrawListPage},
        {QStringLiteral("对话框 Dialogs"), createDialogsPage},
        {QStringLiteral("布局 Layout"), createLayoutPage},
        {QStringLiteral("文本 Text"), createTextPage},
        {QStringLiteral("列表 Lists"), createListsPage},
        {QStringLiteral("表单 Form"), createFormPage},
        {QStringLiteral("表头 Header"), createHeaderPage},
        {QStringLiteral("定制 Customise"), createCustomisePage},
        {QStringLiteral("筛选 Filters"), createFiltersPage},
        {QStringLiteral("账户 Accounts"), createAccountsPage},
        {QStringLiteral("盘口 Order book"), createOrderBookPage},
        {QStringLiteral("委托 Orders"), createOrdersPage},
    };
}
