/*
 * Builds the gallery's landing page once: a heading, an introduction and a two-column grid with a
 * card for each group that galleryGroups() returns. createOverviewPage lays out the page and calls
 * groupCard for the cards; nothing is refreshed later, so changed groups show only on a newly
 * built page. The widgets are created with a parent, so Qt deletes them together with the page.
 */
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "CVantrelEx.h"
#include "GalleryPages.h"

namespace {

// One framed card per gallery tab, listing its pages.
QWidget* groupCard(const GalleryGroup& group, QWidget* parent)
{
    auto* card = new UW::CVantrelEx(group.title, false, parent);
    card->setMinimumSize(300, 170);
    auto* summary = new QLabel(group.summary, card);
    summary->setWordWrap(true);
    summary->setStyleSheet(QStringLiteral("color: #d6dbe3; font-size: 13px;"));
    QStringList lines;
    for (const QString& title : group.pageTitles)
        lines << QStringLiteral("▸ ") + title;
    auto* pages = new QLabel(lines.join(QLatin1Char('\n')), card);
    pages->setStyleSheet(QStringLiteral("color: #8a93a0; font-size: 12px;"));
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(24, 30, 24, 20);
    layout->setSpacing(8);
    layout->addWidget(summary);
    layout->addWidget(pages);
    layout->addStretch(1);
    return card;
}

} // namespace

QWidget* createOverviewPage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    // With no selector, this rule reaches the child widgets too, so the labels below take the same
    // ground.
    page->setStyleSheet(QStringLiteral("background: #16191f;"));
    auto* heading = new QLabel(QStringLiteral("Vantrel 交易终端组件库"), page);
    heading->setStyleSheet(QStringLiteral("color: #ffffff; font-size: 22px; font-weight: bold;"));
    auto* text = new QLabel(QStringLiteral(
        "为委托簿、持仓列表与行情看板而建的 Qt 控件。 Themed Qt widgets for order books, position lists and "
        "quote boards: every control reports to its owner through one event chain, and every colour, font and "
        "image comes from the theme by key. Pick a tab above, then a page on the left."), page);
    text->setWordWrap(true);
    text->setStyleSheet(QStringLiteral("color: #8a93a0; font-size: 13px;"));

    // Has no parent until addLayout below hands it to the page's layout, which then owns it.
    auto* cards = new QGridLayout;
    cards->setSpacing(14);
    const QVector<GalleryGroup> groups = galleryGroups();
    // Fills the grid row by row: i = 3 lands in row 1, column 1. With an odd number of groups the
    // last right-hand cell stays empty.
    for (int i = 0; i < groups.size(); ++i)
        cards->addWidget(groupCard(groups[i], page), i / 2, i % 2);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(10);
    layout->addWidget(heading);
    layout->addWidget(text);
    layout->addSpacing(6);
    layout->addLayout(cards);
    layout->addStretch(1);
    return page;
}
