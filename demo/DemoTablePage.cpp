/*
 * Gives a table page its colours, heading, introduction and vertical layout. Theme colours are
 * written into style sheet text at the time of the call, so a later theme change does not reach
 * the page by itself.
 */
#include "DemoTablePage.h"

#include <QLabel>
#include <QVBoxLayout>

#include "DemoTheme.h"

namespace Demo {

void layOutTablePage(QWidget* page, const QString& title, const QString& intro, QWidget* table,
                     const QList<QWidget*>& below)
{
    // The object name limits the background to the page itself, while the QLabel rule reaches
    // labels inside it. The heading and introduction override that colour with sheets of their
    // own.
    page->setStyleSheet(QStringLiteral("#%1 { background: %2; } QLabel { color: %3; }")
                            .arg(page->objectName(), themeColor("clr_global_panel_bg").name(),
                                 themeColor("clr_text_default").name()));
    auto* heading = new QLabel(title, page);
    heading->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: bold; color: %1;")
                               .arg(themeColor("clr_text_highlight_default").name()));
    auto* line = new QLabel(intro, page);
    line->setWordWrap(true);
    line->setStyleSheet(QStringLiteral("color: %1;").arg(themeColor("clr_text_hint").name()));

    // The page must not have a layout yet, as Qt refuses a second one.
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(8);
    layout->addWidget(heading);
    layout->addWidget(line);
    layout->addWidget(table, 1);
    for (QWidget* widget : below)
        layout->addWidget(widget);
}

} // namespace Demo
