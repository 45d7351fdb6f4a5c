/*
 * Provides the common frame of the control pages: themed colours, a scrolling column of cards and
 * a log of arriving events. makePage builds the widgets and returns their pointers in a Page;
 * addCard and addSample then fill it, and finishPage closes it. Controls placed on the sheet
 * report to CEventSheet::handleEvent, which drops the noisy types and appends one entry for each
 * of the others to the log. The calls have to come in that order, because cards go into the layout
 * makePage created and finishPage puts a stretch below them and empties the log.
 */
#include "ControlsShowcase.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTime>
#include <QVBoxLayout>

#include "CLumaret.h"
#include "CStyleSheetCenter.h"
#include "EventTypes.h"

namespace Showcase {

using UW::lumaret;

namespace {

// Looks up a theme colour in the form style sheets take. The text is baked into the sheet being
// built, so a colour changed later in the theme does not reach widgets that already exist.
QString sheetColour(const char* key)
{
    return lumaret()->getColorSheetByKey(QLatin1String(key));
}

} // namespace

QString eventName(int type)
{
    switch (type) {
    case UW::EVT_WIDGET_ACTIVATED: return QStringLiteral("WIDGET_ACTIVATED");
    case UW::EVT_PUSH_BUTTON_MOUSEDOWN: return QStringLiteral("MOUSEDOWN");
    case UW::EVT_PUSH_BUTTON_MOUSEUP: return QStringLiteral("MOUSEUP");
    case UW::EVT_PUSH_BUTTON_CLICKED: return QStringLiteral("CLICKED");
    case UW::EVT_PUSH_BUTTON_GROUP_SELECTED: return QStringLiteral("GROUP_SELECTED");
    case UW::EVT_CHECK_BOX_CLICKED: return QStringLiteral("CHECK_CLICKED");
    case UW::EVT_CHECK_BOX_STATE_CHANGED: return QStringLiteral("CHECK_STATE");
    case UW::EVT_CHECK_BOX_FOCUS_IN: return QStringLiteral("CHECK_FOCUS_IN");
    case UW::EVT_CHECK_BOX_FOCUS_OUT: return QStringLiteral("CHECK_FOCUS_OUT");
    case UW::EVT_IMAGE_CLICKED: return QStringLiteral("IMAGE_CLICKED");
    case UW::EVT_RADIO_BUTTON_TOGGLED: return QStringLiteral("RADIO_TOGGLED");
    case UW::EVT_RADIO_BUTTON_CLICKED: return QStringLiteral("RADIO_CLICKED");
    // Types without a name still stay identifiable: 267 becomes "EVT_267".
    default: return QStringLiteral("EVT_%1").arg(type);
    }
}

// Keeps a plain pointer to the log without owning it, so the log has to exist before the sheet and
// stay alive while events can arrive.
CEventSheet::CEventSheet(QPlainTextEdit* log, QWidget* parent)
    : QWidget(parent)
    , UW::CEventDeliverer(nullptr)
    , m_pLog(log)
{
}

// Returns true for ignored and logged events alike, so every event that gets here counts as
// handled. To hide or show a type in the monitor, change the case list below; eventName only
// affects the wording.
bool CEventSheet::handleEvent(int type, int id, int value, QString text, void*)
{
    // Hover, moves, enter, leave and raw mouse events would drown the rest.
    switch (type) {
    case UW::EVT_PUSH_BUTTON_HOVER:
    case UW::EVT_PUSH_BUTTON_MOUSEMOVE:
    case UW::EVT_PUSH_BUTTON_ENTER:
    case UW::EVT_PUSH_BUTTON_LEAVE:
    case UW::EVT_PUSH_BUTTON_FOCUS_OUT:
    case UW::EVT_WIDGET_ACTIVATED:
    case UW::EVT_WIDGET_MOUSEMOVE:
    case UW::EVT_WIDGET_MOUSEDOWN:
    case UW::EVT_WIDGET_MOUSEUP:
    case UW::EVT_WIDGET_MOUSEDBLCLICK:
        return true;
    default:
        break;
    }
    // The type is padded to three characters so that the names line up: 67 is written with one
    // leading space.
    QString line = QStringLiteral("%1 %2 %3 id=%4 v=%5")
                       .arg(QTime::currentTime().toString(QStringLiteral("mm:ss.zzz")))
                       .arg(type, 3)
                       .arg(eventName(type))
                       .arg(id)
                       .arg(value);
    // The text goes in through its own arg() after the other fields are filled, so a "%2" inside a
    // control's text is not mistaken for a placeholder.
    if (!text.isEmpty())
        line += QStringLiteral("  「%1」").arg(text);
    m_pLog->appendPlainText(line);
    return true;
}

// Builds the page from the inside out: log, scroll area, sheet, then the monitor and the root
// layout. The Page only carries pointers; the widgets belong to root, and root to the given
// parent.
Page makePage(const QString& title, const QString& intro, QWidget* parent)
{
    Page page;
    page.root = new QWidget(parent);
    page.root->setObjectName(QStringLiteral("showcasePage"));
    // The rules select by object name, so they do not spill over to the controls inside. They also
    // cover cards made later, which only need the name "showcaseCard".
    page.root->setStyleSheet(
        QStringLiteral("#showcasePage { background: %1; }"
                       "#showcaseCard { background: %2; border: 1px solid %3; border-radius: 4px; }"
                       "#showcaseMonitor { background: %4; border: 1px solid %3; border-radius: 4px; }")
            .arg(sheetColour("clr_global_panel_bg"), sheetColour("clr_panel_bg"), sheetColour("clr_border_default"),
                 sheetColour("clr_global_bg")));

    page.log = new QPlainTextEdit(page.root);
    page.log->setReadOnly(true);
    // Caps the log at 400 blocks; the oldest are dropped first, so a page left open does not grow
    // without limit.
    page.log->setMaximumBlockCount(400);
    page.log->setFrameShape(QFrame::NoFrame);
    page.log->setLineWrapMode(QPlainTextEdit::NoWrap);
    page.log->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; color: %1;"
                                           " font-family: 'DejaVu Sans Mono'; font-size: 11px; }")
                                .arg(sheetColour("clr_text_default"))
                            + UW::CStyleSheetCenter::getStyle(UW::SS_SCROLL_BAR, nullptr));

    auto* scroll = new QScrollArea(page.root);
    // Lets the sheet follow the viewport's width. Without it the sheet would keep its own size and
    // the word-wrapped intro would not adapt.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }")
                          + UW::CStyleSheetCenter::getStyle(UW::SS_SCROLL_BAR, nullptr));
    // The sheet receives the log here, which is why the log is created first.
    page.sheet = new CEventSheet(page.log, scroll);
    page.sheet->setObjectName(QStringLiteral("showcaseSheet"));
    page.sheet->setStyleSheet(QStringLiteral("#showcaseSheet { background: %1; }").arg(sheetColour("clr_global_panel_bg")));
    page.layout = new QVBoxLayout(page.sheet);
    page.layout->setContentsMargins(18, 14, 12, 18);
    page.layout->setSpacing(12);

    auto* heading = new QLabel(title, page.sheet);
    heading->setStyleSheet(QStringLiteral("color: %1; font-size: 20px; font-weight: bold;")
                               .arg(sheetColour("clr_text_highlight_default")));
    auto* introLabel = new QLabel(intro, page.sheet);
    introLabel->setWordWrap(true);
    introLabel->setStyleSheet(QStringLiteral("color: %1; font-size: 12px;").arg(sheetColour("clr_text_hint")));
    page.layout->addWidget(heading);
    page.layout->addWidget(introLabel);
    // Called after the sheet has its layout, as QScrollArea expects. The scroll area takes
    // ownership of the sheet and moves it into its viewport.
    scroll->setWidget(page.sheet);

    auto* monitor = new QFrame(page.root);
    monitor->setObjectName(QStringLiteral("showcaseMonitor"));
    monitor->setFixedWidth(300);
    auto* monitorLayout = new QVBoxLayout(monitor);
    monitorLayout->setContentsMargins(10, 8, 4, 8);
    auto* monitorTitle = new QLabel(QStringLiteral("事件监视 Event monitor"), monitor);
    monitorTitle->setStyleSheet(QStringLiteral("color: %1; font-weight: bold; font-size: 13px; border: none;")
                                    .arg(sheetColour("clr_text_standard")));
    auto* monitorNote = new QLabel(QStringLiteral("到达宿主的事件（悬停与移动已略去）"), monitor);
    monitorNote->setStyleSheet(QStringLiteral("color: %1; font-size: 11px; border: none;").arg(sheetColour("clr_text_hint")));
    monitorLayout->addWidget(monitorTitle);
    monitorLayout->addWidget(monitorNote);
    // Moves the log from the root widget into the monitor frame. The stretch gives it all height
    // left by the two labels, and page.log stays valid.
    monitorLayout->addWidget(page.log, 1);

    auto* rootLayout = new QHBoxLayout(page.root);
    rootLayout->setContentsMargins(0, 0, 0, 0);
    rootLayout->setSpacing(8);
    // Only the scroll area stretches; the monitor keeps its fixed 300 px at any window width.
    rootLayout->addWidget(scroll, 1);
    rootLayout->addWidget(monitor);
    return page;
}

// Appends a card below the earlier ones and returns its grid, already installed, so
// grid->parentWidget() is the card. An empty note leaves out the second label and its spacing.
QGridLayout* addCard(Page& page, const QString& title, const QString& note)
{
    auto* card = new QFrame(page.sheet);
    card->setObjectName(QStringLiteral("showcaseCard"));
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(14, 10, 14, 12);
    layout->setSpacing(8);
    auto* header = new QHBoxLayout;
    auto* titleLabel = new QLabel(title, card);
    titleLabel->setStyleSheet(QStringLiteral("color: %1; font-weight: bold; font-size: 13px; border: none;")
                                  .arg(sheetColour("clr_text_standard")));
    header->addWidget(titleLabel);
    if (!note.isEmpty()) {
        auto* noteLabel = new QLabel(note, card);
        noteLabel->setStyleSheet(QStringLiteral("color: %1; font-size: 11px; border: none;").arg(sheetColour("clr_text_hint")));
        header->addSpacing(10);
        header->addWidget(noteLabel);
    }
    header->addStretch(1);
    layout->addLayout(header);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(4);
    // Keeps the grid at its natural size in the upper left corner, so samples stay packed together
    // and do not spread over a wide card.
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addLayout(grid);
    page.layout->addWidget(card);
    return grid;
}

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: %1; font-size: 11px; border: none; background: transparent;")
                             .arg(sheetColour("clr_text_hint")));
    return label;
}

void addSample(QGridLayout* grid, int row, int column, QWidget* sample, const QString& text)
{
    // Each logical row takes two grid rows: row 0 uses 0 and 1, row 2 uses 4 and 5. Bottom
    // alignment above and top alignment below hold sample and caption together when neighbours are
    // taller.
    grid->addWidget(sample, row * 2, column, Qt::AlignLeft | Qt::AlignBottom);
    // The sample is added first, because that gives it the card as parent, and the caption takes
    // its parent from the sample.
    grid->addWidget(caption(text, sample->parentWidget()), row * 2 + 1, column, Qt::AlignLeft | Qt::AlignTop);
}

// Call it once, after the last card: a card added later would land below the stretch that pushes
// the cards to the top.
void finishPage(Page& page)
{
    page.layout->addStretch(1);
    // What the controls reported while they were set up is not the user's doing.
    page.log->clear();
    // A placeholder shows only while the log is empty, so it appears after the clear and vanishes
    // with the first event.
    page.log->setPlaceholderText(QStringLiteral("点击、按键或切换左侧控件，事件将显示在这里。"));
    // The hint's colour is a palette role of its own, set apart from the text colour in the log's
    // style sheet.
    QPalette palette = page.log->palette();
    palette.setColor(QPalette::PlaceholderText, *lumaret()->getColor(QStringLiteral("clr_text_hint")));
    page.log->setPalette(palette);
}

} // namespace Showcase
