#include "CPushButton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "CJiuGongImage.h"
#include "CLumaret.h"
#include "CMenu.h"
#include "CNStateGridImage.h"
#include "CNStateImage.h"
#include "CNStateJiuGongImage.h"
#include "CSimpleText.h"
#include "CStyleSheetCenter.h"
#include "ClockMSec.h"
#include "EventTypes.h"

namespace UW {

namespace {

const double kClickDebounceMSec = 150.0;
const qreal kRoundRadius = 5.0;
const int kTextFlags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine;  // 0x184

const char* const kDefaultTextKey = "clr_text_highlight_default";
const char* const kDefaultDisabledTextKey = "clr_btn_d_default";

CButtonColor utf8ColorKeys(const char* normal, const char* hover, const char* pressed, const char* disabled)
{
    return CButtonColor(QString::fromUtf8(normal), QString::fromUtf8(hover), QString::fromUtf8(pressed),
                        QString::fromUtf8(disabled));
}

// One colour key per button state, in state order.
void copyStateKeys(QString (&keys)[4], const CButtonColor& colors)
{
    for (int i = 0; i < 4; ++i)
        keys[i] = colors.keyOf(i);
}

bool isRound(EPushButtonShapeStyle style)
{
    return style == PBSS_ROUND || style == PBSS_ROUND_ALT;
}

} // namespace

CPushButton::CPushButton(int id, QWidget* parent)
    : CEventWidgetT<QPushButton>(parent, Qt::WindowFlags())
    , m_nID(id)
    , m_eDownStyle(PBDS_NONE)
    , m_eStatus(PBS_NORMAL)
    , m_eSavedStatus(PBS_NORMAL)
    , m_eShapeStyle(PBSS_RECT)
    , m_bHorizontalText(true)
    , m_bShowShadow(false)
    , m_bAutoRaise(false)
    , m_eIconAlign(EIconAlign(-1))
    , m_nIconSpace(0)
    , m_szFontKey(QStringLiteral("fnt_btn_default"))
    , m_nUnderlineWidth(0)
    , m_nUnderlineSpace(0)
    , m_nShadowOffsetX(0)
    , m_nShadowOffsetY(0)
    , m_nTextSpaceVertical(2)
    , m_lastClickTime(0.0)
    , m_bBoldOnHover(false)
    , m_bUseColorKey(false)
    , m_bAlwaysBold(false)
    , m_bBoldOnChecked(false)
{
}

CPushButton::CPushButton(CButtonColor colors, int id, QWidget* parent)
    : CPushButton(id, parent)
{
    setButtonColor(std::move(colors));
    init();
    setDefault(id == 102);
}

CPushButton::CPushButton(QString image, int id, int x1, int x2, int y1, int y2, QWidget* parent)
    : CPushButton(id, parent)
{
    setJiuGongImage(std::move(image), x1, x2, y1, y2);
    init();
    setDefault(id == 102);
}

CPushButton::CPushButton(QString image, int id, QWidget* parent)
    : CPushButton(id, parent)
{
    setImage(std::move(image));
    init();
    setDefault(id == 102);
}

CPushButton::~CPushButton() = default;

void CPushButton::init()
{
    for (int i = 0; i < 3; ++i)
        m_szTextColorKeys[i] = QLatin1String(kDefaultTextKey);
    m_szTextColorKeys[3] = QLatin1String(kDefaultDisabledTextKey);
    for (int i = 0; i < 4; ++i)
        m_szShadowColorKeys[i] = m_szTextColorKeys[i];
    connect(this, &QAbstractButton::clicked, this, &CPushButton::slotClicked);
    connect(this, &QAbstractButton::toggled, this, &CPushButton::slotToggled);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

void CPushButton::sendEvent(int type, int value, const QString& text)
{
    deliverEvent(type, m_nID, value, text, static_cast<QWidget*>(this));
}

// --- setters -------------------------------------------------------------

void CPushButton::setButtonDownStyle(EPushButtonDownStyle style)
{
    m_eDownStyle = style;
    setCheckable(style != PBDS_NONE);
}

void CPushButton::setPushButtonShapeStyle(EPushButtonShapeStyle style)
{
    m_eShapeStyle = style;
    update();
}

void CPushButton::setButtonColor(CButtonColor colors)
{
    m_bUseColorKey = true;
    m_buttonColor = std::move(colors);
    update();
}

void CPushButton::setDefaultStyle()
{
    const QString background = QStringLiteral("clr_btn_background_color");
    setButtonColor(CButtonColor(background, background, background, background));
    for (QString& key : m_szTextColorKeys)
        key = QStringLiteral("clr_btn_text_color");
    update();
}

void CPushButton::setTextColorKey(const char* normal, const char* hover, const char* pressed, const char* disabled)
{
    setTextColorKey(utf8ColorKeys(normal, hover, pressed, disabled));
}

void CPushButton::setTextColorKey(const CButtonColor& colors)
{
    copyStateKeys(m_szTextColorKeys, colors);
    update();
}

void CPushButton::setTextFontKey(const char* key)
{
    m_szFontKey = QString::fromUtf8(key);
    update();
}

void CPushButton::setTextMargin(int left, int top, int right, int bottom)
{
    m_textMargin = CSpaceInfo(left, top, right, bottom);
}

void CPushButton::setHorizontalText(bool horizontal)
{
    m_bHorizontalText = horizontal;
    update();
}

void CPushButton::setBoldOnHover(bool bold)
{
    m_bBoldOnHover = bold;
    update();
}

void CPushButton::setUnderlineInfo(int width, int space)
{
    m_nUnderlineWidth = width;
    m_nUnderlineSpace = space;
    update();
}

void CPushButton::setShadowInfo(int dx, int dy, const char* normal, const char* hover, const char* pressed,
                                const char* disabled)
{
    m_bShowShadow = true;
    m_nShadowOffsetX = dx;
    m_nShadowOffsetY = dy;
    copyStateKeys(m_szShadowColorKeys, utf8ColorKeys(normal, hover, pressed, disabled));
    update();
}

void CPushButton::setFocueDashLineColor(const char* key)
{
    m_szFocusDashColor = QString::fromUtf8(key);
    if (hasFocus())
        update();
}

void CPushButton::setFocusBorderImage(QString image, int x1, int x2, int y1, int y2)
{
    m_pFocusBorderImage = std::make_unique<CJiuGongImage>(true, image, x1, x2, y1, y2);
}

void CPushButton::setImage(QString image)
{
    if (image != m_qsImage) {
        m_qsImage = image;
        m_pImage = std::make_unique<CNStateImage>(image, 4);
        resize(m_pImage->getSize());
    }
    update();
}

void CPushButton::setJiuGongImage(QString image)
{
    if (m_pImage && image != m_qsImage) {
        m_qsImage = image;
        m_pImage->setImage(image);
    }
    update();
}

void CPushButton::setJiuGongImage(QString image, int x1, int x2, int y1, int y2)
{
    m_qsImage = image;
    m_pImage = std::make_unique<CNStateJiuGongImage>(false, image, 4, x1, x2, y1, y2);
}

void CPushButton::setJiuGongImage(QString image, QList<int> xCuts, QList<int> yCuts)
{
    m_qsImage = image;
    const QVector<int> xs = xCuts.toVector();
    const QVector<int> ys = yCuts.toVector();
    m_pImage = std::make_unique<CNStateGridImage>(false, image, 4, xs.constData(), xs.size(), ys.constData(),
                                                  ys.size());
}

void CPushButton::setIcon(QString image, EIconAlign align, int space)
{
    m_pIcon = std::make_unique<CNStateImage>(image, 4);
    m_eIconAlign = align;
    m_nIconSpace = space;
    update();
}

void CPushButton::clearIcon()
{
    m_pIcon.reset();
    m_nIconSpace = -1;
    update();
}

void CPushButton::setPopupMenu(CMenu* menu)
{
    if (menu == m_pPopupMenu.data())
        return;
    if (m_pPopupMenu) {
        disconnect(m_pPopupMenu.data(), &QMenu::aboutToHide, this, &CPushButton::slotMenuAboutToHide);
        m_pPopupMenu->deleteLater();
    }
    m_pPopupMenu = menu;
    if (menu) {
        menu->hide();
        connect(menu, &QMenu::aboutToHide, this, &CPushButton::slotMenuAboutToHide);
    }
}

// --- queries -------------------------------------------------------------

QSize CPushButton::getExpectedSize() const
{
    return m_pImage ? m_pImage->getSize() : QSize(0, 0);
}

QColor CPushButton::getColorForPaint() const
{
    return *lumaret()->getColor(m_buttonColor.keyOf(getImageIndex()));
}

bool CPushButton::isBoldForPaint() const
{
    const bool hovered = m_eStatus == PBS_HOVER || m_eStatus == PBS_HOVER_DOWN;
    const bool down = m_eStatus == PBS_PRESSED || m_eStatus == PBS_DOWN;
    return ((hovered || down) && m_nUnderlineWidth > 0) || (hovered && m_bBoldOnHover) || (down && m_bBoldOnChecked)
        || m_bAlwaysBold;
}

QSize CPushButton::iconSize() const
{
    return m_pIcon ? m_pIcon->getSize() : QSize(0, 0);
}

QSize CPushButton::textSize(bool bold) const
{
    return CSimpleText(text(), getColorKey(), m_szFontKey).getSize(bold);
}

QSize CPushButton::minimumSizeHint() const
{
    const bool bold = (m_eStatus == PBS_HOVER || m_eStatus == PBS_PRESSED) && m_nUnderlineWidth > 0;
    const QSize textExtent = textSize(bold);
    const bool counted = m_pIcon && m_nIconSpace >= 0;
    const QSize icon = counted ? iconSize() : QSize(0, 0);
    const int gap = counted ? m_nIconSpace : 0;
    if (m_bHorizontalText)
        return QSize(icon.width() + gap + textExtent.width(), std::max(std::max(icon.height(), 0), textExtent.height()));
    return QSize(std::max(std::max(icon.width(), 0), textExtent.width()), icon.height() + gap + textExtent.height());
}

int CPushButton::getMinWidth() const
{
    const QSize icon = iconSize();
    if (m_bHorizontalText) {
        int width = textSize(false).width();
        if (m_pIcon)
            width += icon.width() + m_nIconSpace;
        return width;
    }
    int height = 0;
    for (QChar c : text())
        height += CSimpleText(QString(c), getColorKey(), m_szFontKey).getSize(false).height() + m_nTextSpaceVertical;
    if (m_pIcon)
        height += icon.height() + m_nIconSpace;
    return height;
}

// --- status machine ------------------------------------------------------

void CPushButton::mouseMoveEvent(QMouseEvent* event)
{
    if (m_eDownStyle == PBDS_STAY && (m_eStatus == PBS_HOVER_DOWN || m_eStatus == PBS_DOWN))
        return;
    QPushButton::mouseMoveEvent(event);
    if (m_eStatus == PBS_NORMAL || m_eStatus == PBS_DOWN) {
        m_eStatus = m_eStatus == PBS_NORMAL ? PBS_HOVER : PBS_HOVER_DOWN;
        if (m_bAutoRaise)
            raise();
        update();
        sendEvent(EVT_PUSH_BUTTON_HOVER, event->x(), QString::number(event->y()));
    } else if (m_eStatus == PBS_PRESSED) {
        sendEvent(EVT_PUSH_BUTTON_MOUSEMOVE, event->x(), QString::number(event->y()));
    }
}

void CPushButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QPushButton::mousePressEvent(event);
        return;
    }
    if (m_eDownStyle == PBDS_STAY && m_eStatus == PBS_HOVER_DOWN)
        return;
    if (m_eStatus != PBS_DOWN) {
        m_eStatus = PBS_PRESSED;
        QPushButton::mousePressEvent(event);
    }
    if (m_pPopupMenu) {
        popupMenuAtBottomLeft();
        return;
    }
    if (m_eStatus != PBS_DOWN)
        sendEvent(EVT_PUSH_BUTTON_MOUSEDOWN, event->x(), QString::number(event->y()));
}

void CPushButton::popupMenuAtBottomLeft()
{
    CMenu* menu = m_pPopupMenu.data();
    const QString current = text();
    for (QAction* action : menu->actions()) {
        if (action)
            action->setChecked(action->text() == current);
    }
    menu->setStyleSheet(CStyleSheetCenter::getStyle(SS_MENU, nullptr));
    menu->popup(mapToGlobal(QPoint(0, height() - 1)));
}

void CPushButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QPushButton::mouseReleaseEvent(event);
        return;
    }
    const bool checked = isChecked();
    if (!hasFocus() && !checked) {
        m_eStatus = PBS_NORMAL;
    } else {
        const bool inside = rect().contains(event->pos());
        switch (m_eDownStyle) {
        case PBDS_NONE: m_eStatus = inside ? PBS_HOVER : PBS_NORMAL; break;
        case PBDS_TOGGLE:
            m_eStatus = inside ? (checked ? PBS_NORMAL : PBS_DOWN) : (checked ? PBS_DOWN : PBS_NORMAL);
            break;
        case PBDS_STAY: m_eStatus = inside ? PBS_DOWN : (checked ? PBS_DOWN : PBS_NORMAL); break;
        }
    }
    // May toggle and click: events 5 go out before event 4.
    QPushButton::mouseReleaseEvent(event);
    update();
    sendEvent(EVT_PUSH_BUTTON_MOUSEUP, m_eStatus, text());
}

void CPushButton::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool enterKey = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!enterKey)
        QPushButton::keyPressEvent(event);
    // Space reports through the click Qt makes when the key is released, so
    // one press gives one event 5 and a checkable button still toggles.
    if (enterKey && !event->isAutoRepeat() && !m_pPopupMenu)
        sendEvent(EVT_PUSH_BUTTON_CLICKED, m_eStatus, text());
}

void CPushButton::slotClicked(bool)
{
    const double now = tavvik::clockMSec();
    if (std::fabs(now - m_lastClickTime) < kClickDebounceMSec)
        return;
    m_lastClickTime = now;
    if (!m_pPopupMenu)
        sendEvent(EVT_PUSH_BUTTON_CLICKED, m_eStatus, text());
}

void CPushButton::slotToggled(bool checked)
{
    m_eStatus = checked ? PBS_DOWN : PBS_NORMAL;
    update();
}

void CPushButton::slotMenuAboutToHide()
{
    m_eStatus = PBS_NORMAL;
    setDown(false);
    update();
}

void CPushButton::enterEvent(QEvent* event)
{
    QPushButton::enterEvent(event);
    sendEvent(EVT_PUSH_BUTTON_ENTER, m_eStatus, text());
}

void CPushButton::leaveEvent(QEvent* event)
{
    if (m_eStatus == PBS_HOVER)
        m_eStatus = PBS_NORMAL;
    else if (m_eStatus == PBS_HOVER_DOWN)
        m_eStatus = PBS_DOWN;
    QPushButton::leaveEvent(event);
    update();
    sendEvent(EVT_PUSH_BUTTON_LEAVE, m_eStatus, text());
}

void CPushButton::focusInEvent(QFocusEvent* event)
{
    CEventWidgetT<QPushButton>::focusInEvent(event);  // sends event 0
    sendEvent(EVT_PUSH_BUTTON_ENTER, m_eStatus, text());
    update();
}

void CPushButton::focusOutEvent(QFocusEvent* event)
{
    QPushButton::focusOutEvent(event);
    sendEvent(EVT_PUSH_BUTTON_LEAVE, m_eStatus, text());
    sendEvent(EVT_PUSH_BUTTON_FOCUS_OUT, m_eStatus, text());
    update();
}

void CPushButton::changeEvent(QEvent* event)
{
    CEventWidgetT<QPushButton>::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        if (isEnabled()) {
            m_eStatus = m_eSavedStatus;
        } else {
            m_eSavedStatus = m_eStatus;
            m_eStatus = PBS_DISABLED;
        }
        update();
    }
}

// --- theme ---------------------------------------------------------------

void CPushButton::setFixFont()
{
    m_szFontKey = lumaret()->registerCustomFontKey(m_szFontKey, false);
    update();
}

void CPushButton::themeChanged()
{
    update();
}

// --- painting ------------------------------------------------------------

void CPushButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_bUseColorKey)
        paintBackground(&painter);
    else if (m_pImage)
        m_pImage->drawImage(&painter, getImageIndex(), rect());

    if (hasFocus() && (m_eStatus == PBS_NORMAL || m_eStatus > PBS_DISABLED)) {
        if (m_pFocusBorderImage)
            m_pFocusBorderImage->drawImage(&painter, rect());
        if (!m_szFocusDashColor.isEmpty()) {
            painter.save();
            painter.setPen(QPen(QBrush(*lumaret()->getColor(m_szFocusDashColor)), 1.0, Qt::DashLine, Qt::SquareCap,
                                Qt::BevelJoin));
            painter.setBrush(Qt::NoBrush);
            const QRect frame(2, 2, width() - 5, height() - 5);
            if (isRound(m_eShapeStyle))
                painter.drawRoundedRect(frame, kRoundRadius, kRoundRadius);
            else
                painter.drawRect(frame);
            painter.restore();
        }
    }

    if (m_bHorizontalText)
        drawIconAndTextHorizontal(&painter);
    else
        drawIconAndTextVertical(&painter);
}

void CPushButton::paintBackground(QPainter* painter)
{
    const QColor colour = getColorForPaint();
    if (isRound(m_eShapeStyle)) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), kRoundRadius, kRoundRadius);
        painter->setPen(QPen(colour));
        painter->setBrush(QBrush(colour));
        painter->drawPath(path);
        painter->restore();
    } else {
        painter->fillRect(rect(), colour);
    }
}

QRect CPushButton::textArea() const
{
    return QRect(m_textMargin.m_nLeft, m_textMargin.m_nTop, width() - m_textMargin.m_nRight - m_textMargin.m_nLeft,
                 height() - m_textMargin.m_nBottom - m_textMargin.m_nTop);
}

void CPushButton::drawIconAndTextHorizontal(QPainter* painter)
{
    if (!painter)
        return;
    const QRect area = textArea();
    const bool bold = isBoldForPaint();
    const QSize textExtent = textSize(bold);
    const QSize icon = iconSize();
    const int gap = m_nIconSpace;
    const int underline = m_nUnderlineSpace + m_nUnderlineWidth;

    int textX = area.left() + (area.width() - textExtent.width()) / 2;
    int textY = area.top() + (area.height() - (textExtent.height() + underline)) / 2;
    int iconX = -1;
    int iconY = -1;
    int lineStart = textX;
    int lineEnd = textX + textExtent.width();
    const bool withIcon = m_pIcon && m_eIconAlign >= IA_LEFT && m_eIconAlign <= IA_TOP;
    if (withIcon && m_eIconAlign == IA_LEFT) {
        const int total = icon.width() + textExtent.width() + gap;
        iconX = area.left() + (area.width() - total) / 2;
        iconY = area.top() + (area.height() - icon.height()) / 2;
        textX = iconX + icon.width() + gap;
        lineStart = iconX;
        lineEnd = textX + textExtent.width();
    } else if (withIcon && m_eIconAlign == IA_RIGHT) {
        const bool farRight = gap > width();
        const int total = farRight ? icon.width() + 5 + textExtent.width() : icon.width() + textExtent.width() + gap;
        textX = area.left() + (area.width() - total) / 2;
        iconX = farRight ? width() - 5 - icon.width() : textX + textExtent.width() + gap;
        iconY = area.top() + (area.height() - icon.height()) / 2;
        lineStart = textX;
        lineEnd = iconX + icon.width();
    } else if (withIcon && m_eIconAlign == IA_TOP) {
        const int block = icon.height() + textExtent.height() + gap + underline;
        iconX = area.left() + (area.width() - icon.width()) / 2;
        iconY = area.top() + (area.height() - block) / 2;
        textX = area.left() + (area.width() - textExtent.width()) / 2;
        textY = iconY + icon.height() + gap;
        lineStart = textX;
        lineEnd = textX + textExtent.width();
    }

    if (withIcon && iconX >= 0)
        m_pIcon->drawImage(painter, getImageIndex(), iconX, iconY, icon.width(), icon.height());

    if (text() == QLatin1String("-") || text() == QLatin1String("+"))
        textY -= 1;

    const QRect textRect(textX, textY, textExtent.width(), textExtent.height());
    if (m_bShowShadow)
        CSimpleText(text(), getShadowColorKey(), m_szFontKey)
            .drawText(painter, textRect.translated(m_nShadowOffsetX, m_nShadowOffsetY), kTextFlags, false, bold);
    CSimpleText(text(), getColorKey(), m_szFontKey).drawText(painter, textRect, kTextFlags, false, bold);

    if ((m_eStatus == PBS_PRESSED || m_eStatus == PBS_DOWN) && m_nUnderlineWidth >= 1) {
        const int y = textY + textExtent.height() + m_nUnderlineWidth / 2 + m_nUnderlineSpace;
        QPen pen(*lumaret()->getColor(getColorKey()));
        pen.setWidth(m_nUnderlineWidth);
        pen.setDashPattern({3.0 / m_nUnderlineWidth, 3.0});
        painter->save();
        painter->setPen(pen);
        painter->drawLine(lineStart, y, lineEnd, y);
        painter->restore();
    }
}

void CPushButton::drawIconAndTextVertical(QPainter* painter)
{
    if (!painter)
        return;
    const QRect area = textArea();
    const bool bold = isBoldForPaint();
    const QString content = text();
    QVector<QSize> sizes;
    int total = 0;
    for (QChar c : content) {
        sizes.append(CSimpleText(QString(c), getColorKey(), m_szFontKey).getSize(false));
        total += sizes.last().height();
    }
    // The gaps between characters belong to the column, or an icon below
    // would be drawn under the last characters.
    if (content.size() > 1)
        total += (content.size() - 1) * m_nTextSpaceVertical;
    const QSize icon = iconSize();
    const int gap = m_nIconSpace;
    int y = area.top() + (area.height() - total) / 2;
    int iconY = -1;
    const bool withIcon = m_pIcon && (m_eIconAlign == IA_LEFT || m_eIconAlign == IA_RIGHT);
    if (withIcon && m_eIconAlign == IA_LEFT) {
        iconY = area.top() + (area.height() - (icon.height() + total + gap)) / 2;
        y = iconY + icon.height() + gap;
    } else if (withIcon) {
        y = area.top() + (area.height() - (icon.height() + total + gap)) / 2;
        iconY = y + total + gap;
    }
    if (withIcon && iconY >= 0)
        m_pIcon->drawImage(painter, getImageIndex(), area.left() + (area.width() - icon.width()) / 2, iconY,
                           icon.width(), icon.height());

    const CSimpleText shadow(QString(), getShadowColorKey(), m_szFontKey);
    const CSimpleText glyph(QString(), getColorKey(), m_szFontKey);
    for (int i = 0; i < content.size(); ++i) {
        const QRect box(area.left() + (area.width() - sizes[i].width()) / 2, y, sizes[i].width(), sizes[i].height());
        if (m_bShowShadow) {
            CSimpleText c = shadow;
            c.setText(QString(content[i]));
            c.drawText(painter, box.translated(m_nShadowOffsetX, m_nShadowOffsetY), kTextFlags, false, bold);
        }
        CSimpleText c = glyph;
        c.setText(QString(content[i]));
        c.drawText(painter, box, kTextFlags, false, bold);
        y += sizes[i].height() + m_nTextSpaceVertical;
    }
}

} // namespace UW
