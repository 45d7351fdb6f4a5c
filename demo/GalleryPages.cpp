#include "GalleryPages.h"

QVector<GalleryPage> galleryPages()
{
    return {
        {QStringLiteral("概览 Overview"), createOverviewPage},
        {QStringLiteral("事件链 Event chain"), createEventChainPage},
        {QStringLiteral("主题 Theme"), createThemePage},
        {QStringLiteral("表单 Form"), createFormPage},
    };
}
