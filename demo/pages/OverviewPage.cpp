#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "GalleryPages.h"

QWidget* createOverviewPage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    auto* heading = new QLabel(QStringLiteral("Vantrel 交易终端组件库"), page);
    heading->setStyleSheet(QStringLiteral("color: #ffffff; font-size: 22px; font-weight: bold;"));
    auto* text = new QLabel(QStringLiteral(
        "Themed Qt widgets for order books, position lists and quote boards.\n"
        "Pick a page on the left to see each group of controls working."), page);
    text->setStyleSheet(QStringLiteral("color: #8a93a0; font-size: 13px;"));
    layout->addWidget(heading);
    layout->addWidget(text);
    layout->addStretch(1);
    page->setStyleSheet(QStringLiteral("background: #16191f;"));
    return page;
}
