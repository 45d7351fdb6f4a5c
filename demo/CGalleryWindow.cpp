#include "CGalleryWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "GalleryPages.h"

CGalleryWindow::CGalleryWindow(QWidget* parent)
    : QWidget(parent)
    , m_pNavigation(new QListWidget(this))
    , m_pPages(new QStackedWidget(this))
{
    setWindowTitle(QStringLiteral("Vantrel 组件库 — Trading Terminal Gallery"));
    setObjectName(QStringLiteral("galleryWindow"));

    auto* title = new QLabel(QStringLiteral("VANTREL  ·  交易终端组件"), this);
    title->setObjectName(QStringLiteral("galleryTitle"));

    m_pNavigation->setObjectName(QStringLiteral("galleryNavigation"));
    m_pNavigation->setFixedWidth(190);
    for (const GalleryPage& page : galleryPages()) {
        m_pNavigation->addItem(page.title);
        m_pPages->addWidget(page.create(m_pPages));
    }
    connect(m_pNavigation, &QListWidget::currentRowChanged, m_pPages, &QStackedWidget::setCurrentIndex);

    auto* side = new QVBoxLayout;
    side->setContentsMargins(0, 0, 0, 0);
    side->addWidget(title);
    side->addWidget(m_pNavigation, 1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addLayout(side);
    layout->addWidget(m_pPages, 1);

    setStyleSheet(QStringLiteral(
        "#galleryWindow { background: #101217; }"
        "#galleryTitle { color: #f0b429; font-weight: bold; font-size: 15px; padding: 6px 4px 10px 4px; }"
        "#galleryNavigation { background: #16191f; color: #d6dbe3; border: 1px solid #2a2f38; font-size: 13px; }"
        "#galleryNavigation::item { padding: 7px 8px; }"
        "#galleryNavigation::item:selected { background: #263f66; color: #ffffff; }"));
    m_pNavigation->setCurrentRow(0);
    resize(1280, 800);
}

void CGalleryWindow::showPage(int index)
{
    if (index >= 0 && index < m_pPages->count())
        m_pNavigation->setCurrentRow(index);
}

int CGalleryWindow::pageCount() const
{
    return m_pPages->count();
}
