#include "CMenu.h"

#include <QMouseEvent>
#include <QSignalBlocker>

#include "CLumaret.h"

namespace UW {

namespace {

const char* const kMenuSheet =
    "QMenu { menu-scrollable: 1; margin: 0px; background: %1; border: 1px solid %2}                                    QMenu::item { margin: 1px 1px 1px 1px; height: %3; padding: 2px 20px 2px 32px; background: %4;color: %5; }                                    QMenu::item::selected { background: %6; }                                    QMenu::separator { height: 1px; background: %7; margin-left: 32px; margin-right: 8px; }                                    QMenu::indicator:non-exclusive:checked { %8; } QMenu::right-arrow { %9; }";

} // namespace

CMenu::CMenu(QWidget* parent)
    : QMenu(parent)
    , m_bBatchMode(false)
{
    init();
}

CMenu::CMenu(const QString& title, QWidget* parent)
    : QMenu(title, parent)
    , m_bBatchMode(false)
{
    init();
}

void CMenu::init()
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    resetStyleSheet();
}

CMenu* CMenu::addMenu(const QString& title)
{
    auto* menu = new CMenu(this);
    menu->setTitle(title);
    QMenu::addMenu(menu);
    return menu;
}

QAction* CMenu::addMenu(CMenu* menu)
{
    return QMenu::addMenu(menu);
}

void CMenu::resetStyleSheet()
{
    const CLumaret* theme = lumaret();
    auto colorName = [theme](const char* key) { return theme->getColor(QLatin1String(key))->name(); };
    setStyleSheet(QString::fromLatin1(kMenuSheet)
                      .arg(theme->getColorSheetByKey(QStringLiteral("clr_menu_bg")),
                           colorName("clr_menu_border"),
                           QString::number(theme->getSize(QStringLiteral("siz_menu_item_height"))),
                           colorName("clr_menu_item_bg"),
                           colorName("clr_text_default"),
                           colorName("clr_menu_item_bg_selected"),
                           colorName("clr_menu_sep"),
                           theme->getImageSheet(QStringLiteral("img_menu_check")),
                           theme->getImageSheet(QStringLiteral("img_menu_arrow"))));
    update();
}

// setChecked emits toggled: the batch flips marks without telling anyone.
void CMenu::flipCheckSilently(QAction* action)
{
    const QSignalBlocker blocker(action);
    action->setChecked(!action->isChecked());
}

void CMenu::mouseReleaseEvent(QMouseEvent* event)
{
    QAction* action = m_bBatchMode ? actionAt(event->pos()) : nullptr;
    if (!action || !action->isCheckable() || !action->isEnabled()) {
        QMenu::mouseReleaseEvent(event);
        return;
    }
    auto it = m_batchToggles.find(action);
    if (it == m_batchToggles.end())
        m_batchToggles.insert(action, true);
    else
        it.value() = !it.value();
    flipCheckSilently(action);
    // The blocked signal would have repainted the entry.
    update(actionGeometry(action));
}

void CMenu::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_batchToggles.clear();
}

void CMenu::hideEvent(QHideEvent* event)
{
    if (m_bBatchMode) {
        // Take the map first: a triggered slot may open the menu again.
        const QMap<QAction*, bool> toggles = m_batchToggles;
        m_batchToggles.clear();
        for (auto it = toggles.begin(); it != toggles.end(); ++it) {
            if (!it.value() || !actions().contains(it.key()))
                continue;
            flipCheckSilently(it.key());
            it.key()->activate(QAction::Trigger);
        }
    }
    QMenu::hideEvent(event);
}

void CMenu::themeChanged()
{
    resetStyleSheet();
}

} // namespace UW
