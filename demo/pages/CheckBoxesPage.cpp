/*
 * Builds the gallery page for check boxes, colour check boxes, check-box groups, radio buttons and
 * progress bars, with one card for each. createCheckBoxesPage first puts the bars' pixmaps into
 * the shared theme under string keys, then gets a page from Showcase::makePage and fills one grid
 * per card. The controls are children of their card and so sit on the event sheet that writes
 * their reports to the monitor. Lambdas connect the group buttons and the status line, and a timer
 * keeps one bar moving. finishPage comes last because it clears whatever the set-up itself
 * reported.
 */
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include "CCheckBox.h"
#include "CCheckBoxGroup.h"
#include "CColorCheckBox.h"
#include "CLumaret.h"
#include "CProgressBar.h"
#include "CRadioButton.h"
#include "CSmallNormalButton.h"
#include "ControlsShowcase.h"
#include "GalleryPages.h"

namespace {

using UW::lumaret;

// Nine-grid art for the image-painted progress bars.
QPixmap barArt(const QColor& top, const QColor& bottom, const QColor& border)
{
    QPixmap pixmap(12, 12);
    // A new QPixmap has undefined content, so it is cleared first; otherwise the area outside the
    // rounded corners would show garbage.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, 12);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setBrush(fill);
    // An invalid colour, such as a default QColor(), means no outline. The two completed-part
    // pixmaps use that, while the background passes a real border.
    p.setPen(border.isValid() ? QPen(border, 1) : Qt::NoPen);
    // The half-pixel inset puts the 1 px pen on pixel centres: the outline runs from 0.5 to 11.5,
    // so the stroke covers exactly 0 to 12 and is neither blurred nor cut off.
    p.drawRoundedRect(QRectF(0.5, 0.5, 11, 11), 3, 3);
    return pixmap;
}

QPixmap headArt()
{
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient runs left to right, from fully transparent to opaque, so the head blends into
    // whatever lies to its left and ends in a bright edge.
    QLinearGradient glow(0, 0, 12, 0);
    glow.setColorAt(0, QColor(0x7c, 0xc4, 0xff, 0));
    glow.setColorAt(1, QColor(0xd8, 0xee, 0xff));
    p.setBrush(glow);
    p.setPen(Qt::NoPen);
    // Starting at y 1 with height 10 leaves one transparent row above and one below in the 12 px
    // pixmap.
    p.drawRoundedRect(QRectF(0, 1, 12, 10), 3, 3);
    return pixmap;
}

// Puts the four demo pixmaps into the theme that lumaret() returns. It needs a running
// QGuiApplication, since pixmaps cannot be made before one exists.
void registerArt()
{
    // The flag lives as long as the process, so building the page a second time does not draw and
    // register the same art again.
    static bool done = false;
    if (done)
        return;
    done = true;
    UW::CLumaret* theme = lumaret();
    theme->setPixmap(QStringLiteral("img_demo_progress_bg"),
                     barArt(QColor(0x14, 0x17, 0x1c), QColor(0x1e, 0x22, 0x29), QColor(0x2f, 0x35, 0x3f)));
    theme->setPixmap(QStringLiteral("img_demo_progress_done"),
                     barArt(QColor(0x3d, 0x8b, 0xfd), QColor(0x22, 0x5f, 0xc4), QColor()));
    theme->setPixmap(QStringLiteral("img_demo_progress_up"),
                     barArt(QColor(0xff, 0x6b, 0x6b), QColor(0xc8, 0x32, 0x32), QColor()));
    theme->setPixmap(QStringLiteral("img_demo_progress_head"), headArt());
}

// Makes a 0 to 100 bar that draws itself from the registered pixmaps. The done argument is a theme
// key, so registerArt has to run before such a bar is painted. The bar belongs to the parent
// widget; the returned pointer is only for placing it or changing it further.
UW::CProgressBar* imageBar(int id, const char* done, int value, bool inverted, QWidget* parent)
{
    auto* bar = new UW::CProgressBar(id, parent);
    bar->setRange(0, 100);
    bar->setValue(value);
    bar->setFixedSize(260, 12);
    bar->setInvertedAppearance(inverted);
    // The 4 and 8 mark thirds of the 12 px art, which keeps the 3 px rounded corners inside the
    // outer pieces. The art size and these numbers have to change together.
    bar->setBackgroundImg(QStringLiteral("img_demo_progress_bg"), 4, 8, 4, 8);
    bar->setCompletedImg(QString::fromLatin1(done), 4, 8, 4, 8);
    bar->setHeaderImg(QStringLiteral("img_demo_progress_head"), 4, 8, 4, 8, 12);
    bar->setUseCustomImage(true);
    return bar;
}

} // namespace

// Returns the root widget, which belongs to the given parent. Card order on the page is the order
// of the addCard calls.
QWidget* createCheckBoxesPage(QWidget* parent)
{
    registerArt();
    Showcase::Page page = Showcase::makePage(
        QStringLiteral("选择框 Check boxes"),
        QStringLiteral("四态勾选图像的复选框、带色块的指标复选框、同 id 联动的复选框组、单选按钮与进度条。"
                       " A click sends 67 then 68 with the box's key; Space sends 68 only."),
        parent);

    QGridLayout* boxes = Showcase::addCard(page, QStringLiteral("复选框 Check boxes"),
                                           QStringLiteral("常态 · 勾选 · 禁用 · 键值与文字不同"));
    {
        // addCard has already installed the grid inside the card's layout, so parentWidget() gives
        // the card itself and the samples can be created with their final parent.
        QWidget* card = boxes->parentWidget();
        auto* plain = new UW::CCheckBox(1, QStringLiteral("显示停牌股"), card);
        auto* checked = new UW::CCheckBox(2, QStringLiteral("成交回报提示"), card);
        checked->setChecked(true);
        auto* disabled = new UW::CCheckBox(3, QStringLiteral("融资融券"), card);
        disabled->setCheckable(false);
        auto* disabledOn = new UW::CCheckBox(4, QStringLiteral("两融担保品"), card);
        disabledOn->setChecked(true);
        disabledOn->setCheckable(false);
        // This overload takes the key apart from the label: the event carries "600519" while the
        // box shows the longer text.
        auto* keyed = new UW::CCheckBox(5, QStringLiteral("600519"), QStringLiteral("贵州茅台 600519"), card);
        Showcase::addSample(boxes, 0, 0, plain, QStringLiteral("未选 unchecked"));
        Showcase::addSample(boxes, 0, 1, checked, QStringLiteral("已选 checked"));
        Showcase::addSample(boxes, 0, 2, disabled, QStringLiteral("禁用 disabled"));
        Showcase::addSample(boxes, 0, 3, disabledOn, QStringLiteral("禁用·已选"));
        Showcase::addSample(boxes, 0, 4, keyed, QStringLiteral("事件带键值 sid \"600519\""));
    }

    QGridLayout* indicators = Showcase::addCard(page, QStringLiteral("指标线 Colour check boxes"),
                                                QStringLiteral("勾选时在勾选框上显示指标颜色"));
    {
        QWidget* card = indicators->parentWidget();
        const struct { const char* key; const char* text; QColor colour; bool on; } lines[] = {
            {"ma5", "MA5", QColor(0xf0, 0xf0, 0xf0), true}, {"ma10", "MA10", QColor(0xf0, 0xb4, 0x29), true},
            {"ma20", "MA20", QColor(0xd0, 0x5c, 0xe3), true}, {"ma60", "MA60", QColor(0x2e, 0xc2, 0x7e), false},
            {"boll", "BOLL", QColor(0x3d, 0x8b, 0xfd), false}};
        int column = 0;
        for (const auto& line : lines) {
            // Ids follow the column: MA5 gets 20 and BOLL gets 24. The column is advanced only in
            // the addSample call below, after the id has been taken from it.
            auto* box = new UW::CColorCheckBox(20 + column, QString::fromLatin1(line.key), line.colour,
                                               QString::fromLatin1(line.text), card);
            box->setChecked(line.on);
            // QColor::name() gives lower-case hex, so MA5 is captioned "#F0F0F0" after toUpper().
            Showcase::addSample(indicators, 0, column++, box, line.colour.name().toUpper());
        }
    }

    QGridLayout* groups = Showcase::addCard(page, QStringLiteral("复选框组 Check-box groups"),
                                            QStringLiteral("同 id 的框联动，组只发一次 sig_statusChange"));
    {
        QWidget* card = groups->parentWidget();
        auto* markets = new UW::CCheckBoxGroup(Qt::Horizontal, 14, card);
        for (const char* market : {"沪A", "深A", "创业板", "科创板", "北交所"})
            markets->addCheckBox(QString::fromUtf8(market), 0, true, UW::WAN_CENTER);
        auto* status = new QLabel(card);
        status->setStyleSheet(QStringLiteral("color: %1; font-size: 11px;")
                                  .arg(lumaret()->getColorSheetByKey(QStringLiteral("clr_text_default"))));
        // Rebuilds the status line from the group's present state instead of tracking single
        // changes. The names are sorted so that the text does not depend on the order in which the
        // container yields them.
        auto showChecked = [markets, status] {
            QStringList names = markets->getCheckedText().values();
            names.sort();
            status->setText(QStringLiteral("已选 %1 个市场：%2").arg(names.size()).arg(names.join(QStringLiteral("、"))));
        };
        // With the label as context object, the connection ends when the label is destroyed, so
        // the lambda cannot write to a dead widget.
        QObject::connect(markets, &UW::CCheckBoxGroup::sig_statusChange, status, showChecked);
        // Called once by hand so the line has text before the first change is signalled.
        showChecked();

        auto* actions = new QWidget(card);
        auto* actionLayout = new QHBoxLayout(actions);
        actionLayout->setContentsMargins(0, 0, 0, 0);
        actionLayout->setSpacing(6);
        auto* all = new UW::CSmallNormalButton(30, false, UW::NBT_NORMAL, actions);
        all->setText(QStringLiteral("全选"));
        all->setFixedSize(52, 22);
        auto* reverse = new UW::CSmallNormalButton(31, false, UW::NBT_LITE, actions);
        reverse->setText(QStringLiteral("反选"));
        reverse->setFixedSize(52, 22);
        actionLayout->addWidget(all);
        actionLayout->addWidget(reverse);
        QObject::connect(all, &QAbstractButton::clicked, markets, [markets] { markets->selectAll(true); });
        QObject::connect(reverse, &QAbstractButton::clicked, markets, [markets] { markets->reverseAll(); });

        // This card places its widgets directly in rows 0 to 3. addSample would use doubled row
        // numbers, so the two ways should not be mixed in one grid without checking for
        // collisions.
        groups->addWidget(markets, 0, 0, 1, 2, Qt::AlignLeft);
        groups->addWidget(actions, 1, 0, Qt::AlignLeft);
        groups->addWidget(status, 1, 1, Qt::AlignLeft);

        auto* columns = new UW::CCheckBoxGroup(Qt::Vertical, 6, card);
        columns->addCheckBox(QStringLiteral("代码"), 1, true, UW::WAN_START);
        columns->addCheckBox(QStringLiteral("名称"), 2, true, UW::WAN_START);
        columns->addCheckBox(QStringLiteral("最新价"), 3, true, UW::WAN_START);
        columns->addCheckBox(QStringLiteral("涨跌幅"), 4, false, UW::WAN_START);
        // Repeats id 4 on purpose: it is the linked twin of the box above, and both start
        // unchecked so that they agree.
        columns->addCheckBox(QStringLiteral("涨跌幅 (副本，同 id 联动)"), 4, false, UW::WAN_START);
        groups->addWidget(columns, 2, 0, 1, 2, Qt::AlignLeft);
        groups->addWidget(Showcase::caption(QStringLiteral("竖排组：宽取最宽的框，高为各框之和"), card), 3, 0, 1, 2);
    }

    QGridLayout* radios = Showcase::addCard(page, QStringLiteral("单选按钮 Radio buttons"),
                                            QStringLiteral("勾选时先 92 后 93；被同组兄弟取消时只发 92"));
    {
        QWidget* card = radios->parentWidget();
        const struct { const char* title; QStringList names; } rows[] = {
            {"方向", {QStringLiteral("买入"), QStringLiteral("卖出")}},
            {"价格", {QStringLiteral("限价"), QStringLiteral("市价"), QStringLiteral("对手价"), QStringLiteral("本方价")}}};
        int row = 0;
        // The id runs on across the rows, so the ids stay unique on the card: the direction pair
        // gets 40 and 41, the four price kinds 42 to 45.
        int id = 40;
        for (const auto& line : rows) {
            // Each row has its own QButtonGroup, which is exclusive by default, so choosing a
            // price does not undo the direction. The group only manages the buttons; the holder
            // owns them.
            auto* group = new QButtonGroup(card);
            auto* holder = new QWidget(card);
            auto* layout = new QHBoxLayout(holder);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(18);
            for (const QString& name : line.names) {
                auto* radio = new UW::CRadioButton(name, id++, holder);
                group->addButton(radio);
                layout->addWidget(radio);
            }
            // first() needs a non-empty list, so each row in the table must name at least one
            // button.
            group->buttons().first()->setChecked(true);
            radios->addWidget(Showcase::caption(QString::fromUtf8(line.title), card), row, 0);
            radios->addWidget(holder, row, 1, Qt::AlignLeft);
            ++row;
        }
    }

    QGridLayout* bars = Showcase::addCard(page, QStringLiteral("进度条 Progress bars"),
                                          QStringLiteral("主题样式表，或背景 · 完成部分 · 头部三张九宫格图"));
    {
        QWidget* card = bars->parentWidget();
        auto* filled = new UW::CProgressBar(50, card);
        filled->setRange(0, 10000);
        filled->setValue(6400);
        // %p is replaced by the percentage, here 64 for 6400 of 10000. The figures in brackets are
        // plain text and have to be edited along with the range and value.
        filled->setFormat(QStringLiteral("成交 %p%  (6400 / 10000 股)"));
        filled->setFixedSize(260, 18);
        Showcase::addSample(bars, 0, 0, filled, QStringLiteral("样式表 style sheet"));

        UW::CProgressBar* live = imageBar(51, "img_demo_progress_done", 35, false, card);
        Showcase::addSample(bars, 0, 1, live, QStringLiteral("图像绘制 · 实时 image-painted, live"));
        // As a child of the bar, the timer stops and is deleted with it.
        auto* timer = new QTimer(live);
        // The modulus is 101 because 0 to 100 are 101 values: 35 goes to 36, and 100 wraps to 0.
        // At 120 ms a step, one full sweep takes about 12 seconds.
        QObject::connect(timer, &QTimer::timeout, live, [live] { live->setValue((live->value() + 1) % 101); });
        timer->start(120);

        Showcase::addSample(bars, 1, 0, imageBar(52, "img_demo_progress_up", 78, false, card),
                            QStringLiteral("仓位 78%"));
        Showcase::addSample(bars, 1, 1, imageBar(53, "img_demo_progress_done", 42, true, card),
                            QStringLiteral("反向 inverted 42%"));
        auto* empty = imageBar(54, "img_demo_progress_done", 0, false, card);
        // Replaces the 0 to 100 range set by imageBar with an empty one, to show the case where no
        // fraction can be computed.
        empty->setRange(0, 0);
        Showcase::addSample(bars, 2, 0, empty, QStringLiteral("空区间 min = max：只画背景"));
    }

    Showcase::finishPage(page);
    return page.root;
}
