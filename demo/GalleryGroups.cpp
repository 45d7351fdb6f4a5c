#include "GalleryPages.h"

QVector<GalleryGroup> galleryGroups()
{
    return {
        {QStringLiteral("行情 Quote board"), {QStringLiteral("行情 Quote board")}},
        {QStringLiteral("基础 Foundation"),
         {QStringLiteral("概览 Overview"), QStringLiteral("事件链 Event chain"), QStringLiteral("主题 Theme")}},
        {QStringLiteral("控件 Controls"),
         {QStringLiteral("按钮 Buttons"), QStringLiteral("选择框 Check boxes"), QStringLiteral("文本 Text"),
          QStringLiteral("表单 Form")}},
        {QStringLiteral("容器 Containers"),
         {QStringLiteral("布局 Layout"), QStringLiteral("列表 Lists"), QStringLiteral("滚动列表 Draw list"),
          QStringLiteral("对话框 Dialogs")}},
        {QStringLiteral("表格 Tables"),
         {QStringLiteral("表头 Header"), QStringLiteral("筛选 Filters"), QStringLiteral("定制 Customise"),
          QStringLiteral("盘口 Order book"), QStringLiteral("委托 Orders"), QStringLiteral("账户 Accounts")}},
    };
}
