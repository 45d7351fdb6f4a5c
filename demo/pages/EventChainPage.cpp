/*
 * Shows how input events travel upwards through nested widgets, with a text log as the witness.
 * Coloured cells sit in two panels, these sit in a board panel, and the board sits in the host
 * page. The panels and the page write the events that reach their handlers to the same log,
 * leaving out mouse moves. A column menu next to them logs its ticks there as well, through
 * ordinary Qt signals instead of the event chain.
 */
#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "CEventDeliverer.h"
#include "CMenu.h"
#include "CVantrel.h"
#include "CVantrelEx.h"
#include "CVantrelMouseEventParam.h"
#include "EventTypes.h"
#include "GalleryPages.h"

namespace {

// Types outside this list fall back to their number, so an unexpected event still leaves a
// readable line in the log.
QString eventName(int type)
{
    switch (type) {
    case UW::EVT_WIDGET_ACTIVATED: return QStringLiteral("EVT_WIDGET_ACTIVATED");
    case UW::EVT_WIDGET_MOUSEMOVE: return QStringLiteral("EVT_WIDGET_MOUSEMOVE");
    case UW::EVT_WIDGET_MOUSEDOWN: return QStringLiteral("EVT_WIDGET_MOUSEDOWN");
    case UW::EVT_WIDGET_MOUSEUP: return QStringLiteral("EVT_WIDGET_MOUSEUP");
    case UW::EVT_WIDGET_MOUSEDBLCLICK: return QStringLiteral("EVT_WIDGET_MOUSEDBLCLICK");
    default: return QStringLiteral("EVT_%1").arg(type);
    }
}

// A quote panel: a framed base widget whose handler notes what climbs
// through it before answering as a base widget does.
class CQuotePanel : public UW::CVantrelEx
{
public:
    CQuotePanel(const QString& title, QPlainTextEdit* log, QWidget* parent)
        : UW::CVantrelEx(title, false, parent), m_pLog(log)
    {
    }

protected:
    bool handleEvent(int type, int id, int value, QString text, void* data) override
    {
        // The base class decides first and its answer is returned unchanged, so logging has no
        // influence on how far an event climbs. The line is therefore written after the base
        // handler has finished.
        const bool consumed = UW::CVantrelEx::handleEvent(type, id, value, text, data);
        // Mouse moves would flood the log and push the presses out of sight.
        if (type != UW::EVT_WIDGET_MOUSEMOVE) {
            m_pLog->appendPlainText(QStringLiteral("%1  %2 → %3%4")
                                        .arg(QTime::currentTime().toString("HH:mm:ss.zzz"), eventName(type), m_title,
                                             consumed ? QStringLiteral("  (consumed)") : QString()));
        }
        return consumed;
    }

private:
    // Borrowed and used without a null test, so the log has to exist before the first panel is
    // built and must remain while events can arrive.
    QPlainTextEdit* m_pLog;
};

// The host's end of the chain: whatever the library leaves unconsumed.
class CHostPage : public QWidget, public UW::CEventDeliverer
{
public:
    explicit CHostPage(QWidget* parent) : QWidget(parent), UW::CEventDeliverer(nullptr) {}
    // Null until the factory assigns it; handleEvent() tests for that.
    QPlainTextEdit* log = nullptr;

protected:
    bool handleEvent(int type, int, int, QString, void*) override
    {
        if (log && type != UW::EVT_WIDGET_MOUSEMOVE)
            log->appendPlainText(QStringLiteral("%1  %2 → host").arg(QTime::currentTime().toString("HH:mm:ss.zzz"),
                                                                        eventName(type)));
        // The page is the last receiver, so it reports whatever arrives as handled.
        return true;
    }
};

// A coloured cell inside a panel that reports its mouse input up the chain.
class CCell : public UW::CVantrel
{
public:
    // Text and colour are fixed for the life of the cell; the colour serves for both border and
    // lettering.
    CCell(const QString& text, const QColor& color, QWidget* parent)
        : UW::CVantrel(QStringLiteral("vomb_telmora_vantrel"), false, parent), m_text(text), m_color(color)
    {
        setMinimumSize(120, 44);
        setOriginalCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0x1c, 0x20, 0x27));
        painter.setPen(m_color);
        // A one-pixel outline is drawn on the right and bottom edges of the rectangle it is given,
        // so without the -1 those two sides would fall outside the cell.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.drawText(rect(), Qt::AlignCenter, m_text);
    }

private:
    QString m_text;
    QColor m_color;
};

} // namespace

// The log is created before the panels because their constructors take it. Nesting follows the
// parent passed to each widget: cell, side panel, board, page.
QWidget* createEventChainPage(QWidget* parent)
{
    auto* page = new CHostPage(parent);
    page->setStyleSheet(QStringLiteral("QLabel { color: #d6dbe3; } QPlainTextEdit { background: #101217; color: #8fd18f;"
                                       " border: 1px solid #2a2f38; font-family: 'DejaVu Sans Mono'; font-size: 12px; }"
                                       "QPushButton { background: #263f66; color: white; border: none; padding: 6px 14px; }"));
    auto* log = new QPlainTextEdit(page);
    log->setReadOnly(true);
    page->log = log;

    auto* heading = new QLabel(QStringLiteral("事件链 · Events climb from a cell through its panels to the host"), page);
    heading->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: bold;"));

    auto* board = new CQuotePanel(QStringLiteral("行情看板 Quote board"), log, page);
    board->setMinimumHeight(260);
    auto* boardLayout = new QGridLayout(board);
    // The margins leave a strip of the panel uncovered, so it can also be clicked directly,
    // without a cell in between.
    boardLayout->setContentsMargins(22, 30, 22, 22);
    auto* bids = new CQuotePanel(QStringLiteral("买盘 Bids"), log, board);
    auto* asks = new CQuotePanel(QStringLiteral("卖盘 Asks"), log, board);
    boardLayout->addWidget(bids, 0, 0);
    boardLayout->addWidget(asks, 0, 1);
    const QColor up(0xf0, 0x4b, 0x4b), down(0x2e, 0xc2, 0x7e);
    for (auto* side : {bids, asks}) {
        auto* grid = new QGridLayout(side);
        grid->setContentsMargins(22, 30, 22, 22);
        for (int i = 0; i < 3; ++i) {
            const bool isBid = side == bids;
            // Prices move away from the middle row by row: the third bid is 12.34 - 0.02 = 12.32
            // and the third ask is 12.35 + 0.02 = 12.37.
            const QString text = QStringLiteral("%1%2  %3").arg(isBid ? "买" : "卖").arg(i + 1).arg(isBid ? 12.34 - i * 0.01 : 12.35 + i * 0.01, 0, 'f', 2);
            grid->addWidget(new CCell(text, isBid ? up : down, side), i, 0);
        }
    }

    auto* menuButton = new QPushButton(QStringLiteral("列设置 Columns…"), page);
    // Owned by the button, so it goes away together with it.
    auto* menu = new UW::CMenu(menuButton);
    menu->setBatchMode(true);
    for (const char* column : {"代码", "名称", "最新价", "涨跌幅", "成交量", "成交额"}) {
        QAction* action = menu->addAction(QString::fromUtf8(column));
        action->setCheckable(true);
        // Ticked before the connection below is made; otherwise the six starting ticks would show
        // up in the log.
        action->setChecked(true);
        // The log is the context object, so the connection ends if the log is destroyed first.
        QObject::connect(action, &QAction::toggled, log, [log, action](bool on) {
            log->appendPlainText(QStringLiteral("menu: %1 %2").arg(action->text(), on ? "shown" : "hidden"));
        });
    }
    menu->addSeparator();
    menu->addMenu(QStringLiteral("导出 Export"))->addAction(QStringLiteral("CSV"));
    QObject::connect(menuButton, &QPushButton::clicked, menu, [menu, menuButton] {
        // The button's lower left corner, converted to screen coordinates as popup() expects.
        menu->popup(menuButton->mapToGlobal(QPoint(0, menuButton->height())));
    });

    auto* hint = new QLabel(QStringLiteral("Click a price: the press climbs through 买盘/卖盘 and the board to the "
                                           "host (base widgets stop mouse events only at a top-level window). The "
                                           "column menu keeps several ticks and applies them when it closes."), page);
    hint->setWordWrap(true);
    hint->setStyleSheet(QStringLiteral("color: #8a93a0;"));

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);
    layout->addWidget(heading);
    layout->addWidget(hint);
    layout->addWidget(board, 2);
    auto* row = new QHBoxLayout;
    row->addWidget(menuButton);
    row->addStretch(1);
    layout->addLayout(row);
    layout->addWidget(log, 1);
    // The style sheet gives the page itself no background, so its colour comes from the palette,
    // which is filled in automatically with this switch on.
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, QColor(0x16, 0x19, 0x1f));
    page->setPalette(palette);
    return page;
}
