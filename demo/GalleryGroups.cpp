/*
 * Defines the gallery's tabs: their order, their titles and the pages each one holds.
 */
#include "GalleryPages.h"

// The page titles are keys: CGalleryWindow compares them with those of galleryPages() as whole
// strings. A title changed in only one of the two lists drops out of its group and lands in the
// extra tab for ungrouped pages.
QVector<GalleryGroup> galleryGroups()
{
    // The order of titles within a group is the order of rows in its navigation list.
    return {
        {QStringLiteral("行情 Quote board"),
         {QStringLiteral("行情 Quote board")},
         QStringLiteral("十万只证券、四个行情线程的高性能表格：排序、值与区间筛选、定制列、导出，布局在下次启动时恢复。")},
        {QStringLiteral("基础 Foundation"),
         {QStringLiteral("概览 Overview"), QStringLiteral("事件链 Event chain"), QStringLiteral("主题 Theme")},
         QStringLiteral("事件链、基础控件与深色主题：每个控件按键名取色、取字体、取图片。")},
        {QStringLiteral("控件 Controls"),
         {QStringLiteral("按钮 Buttons"), QStringLiteral("选择框 Check boxes"), QStringLiteral("文本 Text"),
          QStringLiteral("表单 Form")},
         QStringLiteral("自绘按钮、选择框、文本与委托单表单：价格、数量、单位与步进。")},
        {QStringLiteral("容器 Containers"),
         {QStringLiteral("布局 Layout"), QStringLiteral("列表 Lists"), QStringLiteral("滚动列表 Draw list"),
          QStringLiteral("对话框 Dialogs")},
         QStringLiteral("分割窗口、页签、工具栏、列表、对话框与十万行虚拟滚动列表。")},
        {QStringLiteral("表格 Tables"),
         {QStringLiteral("表头 Header"), QStringLiteral("筛选 Filters"), QStringLiteral("定制 Customise"),
          QStringLiteral("盘口 Order book"), QStringLiteral("委托 Orders"), QStringLiteral("账户 Accounts")},
         QStringLiteral("列头、列配置串、值筛选与范围筛选、定制列、盘口、委托与账户树表。")},
    };
}
