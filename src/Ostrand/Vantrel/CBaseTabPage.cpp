/*
 * Draws one tab header and lays out one body widget beside it, both derived from the header
 * alignment. The header size is either fixed or measured from the current text, the inner spaces
 * and the button; getTabHeaderRect() builds on it and in turn feeds hit testing, the text rect,
 * the button position and painting. The active state picks which image and text are used. Setters
 * for spaces, text and fixed size only store values: the body geometry is worked out again in
 * setWidget() and on a resize, the button position also on each paint of a page with a header.
 */
#include "CBaseTabPage.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include <boost/format.hpp>
#include <log4cxx/logger.h>

#include "CJiuGongImage.h"
#include "CLogCenter.h"
#include "CPushButton.h"
#include "ELogSwitch.h"
#include "TabCustomBtnInfo.h"

namespace UW {

CBaseTabPage::CBaseTabPage(QFlags<EAlign> headerAlign, QWidget* parent)
    : CVantrel(QStringLiteral("vomb_telmora_basetabpage"), false, parent)
    , m_nID(-1)
    , m_bUserInteractive(true)
    , m_eHeaderAlign(headerAlign)
    , m_nonInteractiveText(QString(), QStringLiteral("clr_tab_header_noninteractive"), QStringLiteral("fnt_tab_header"))
    , m_nTabLeft(0)
    , m_nTabTop(0)
    , m_bDrawActiveLine(false)
    , m_pCustomButton(nullptr)
    , m_bHeaderFixedSize(false)
    , m_nHeaderFixedWidth(0)
    , m_nHeaderFixedHeight(0)
{
    // Pages lie on top of each other, so whatever a page does not paint has to let the headers of
    // the pages beneath show through.
    setAttribute(Qt::WA_TranslucentBackground, true);
}

// Defined here because the header only forward-declares CJiuGongImage, and unique_ptr needs the
// complete type to delete it.
CBaseTabPage::~CBaseTabPage() = default;

void CBaseTabPage::setWidget(QWidget* widget)
{
    // A QPointer: if the body is deleted elsewhere this reads as null, and the later null checks
    // skip it.
    m_pWidget = widget;
    if (widget) {
        widget->setParent(this);
        // Needed because QWidget::setParent() hides the widget.
        widget->show();
        resetLayout(size());
    }
}

void CBaseTabPage::setHeaderFixedSize(int width, int height)
{
    // From here on text, inner spaces and button no longer affect the header size; nothing in this
    // class switches back to measuring.
    m_bHeaderFixedSize = true;
    m_nHeaderFixedWidth = width;
    m_nHeaderFixedHeight = height;
}

void CBaseTabPage::setHeaderSpace(int left, int top, int right, int bottom)
{
    m_headerSpace = CSpaceInfo(left, top, right, bottom);
}

void CBaseTabPage::setWidgetSpace(int left, int top, int right, int bottom)
{
    m_widgetSpace = CSpaceInfo(left, top, right, bottom);
}

void CBaseTabPage::setText(QString text)
{
    // All three hold the same string, so a change of state alters only colour and font.
    m_activeText.setText(text);
    m_inactiveText.setText(text);
    m_nonInteractiveText.setText(text);
}

QString CBaseTabPage::getTabText()
{
    return getText()->getText();
}

void CBaseTabPage::setTextInfo(QString activeColorKey, QString activeFontKey, QString inactiveColorKey,
                               QString inactiveFontKey)
{
    // The text objects hold theme keys and resolve them when they measure
    // and draw, so the page follows later changes of those keys too.
    m_activeText.setColorKey(activeColorKey);
    m_activeText.setFontKey(activeFontKey);
    m_inactiveText.setColorKey(inactiveColorKey);
    m_inactiveText.setFontKey(inactiveFontKey);
}

void CBaseTabPage::setBodyImage(QString key, int cutX1, int cutX2, int cutY1, int cutY2)
{
    // Frees any earlier image. Until a key is set the pointer is null and paintEvent() leaves the
    // body background out.
    m_pBodyImage = std::make_unique<CJiuGongImage>(true, key, cutX1, cutX2, cutY1, cutY2);
}

void CBaseTabPage::setHeaderActiveImage(QString key, int cutX1, int cutX2, int cutY1, int cutY2)
{
    m_pHeaderActiveImage = std::make_unique<CJiuGongImage>(true, key, cutX1, cutX2, cutY1, cutY2);
}

void CBaseTabPage::setHeaderInactiveImage(QString key, int cutX1, int cutX2, int cutY1, int cutY2)
{
    m_pHeaderInactiveImage = std::make_unique<CJiuGongImage>(true, key, cutX1, cutX2, cutY1, cutY2);
}

// The info is only read during the call; the page does not keep the pointer. The button is a child
// of the page, which therefore owns it.
void CBaseTabPage::addButton(TabCustomBtnInfo* info)
{
    if (!info)
        return;
    // Mended: the replaced button goes (it would stay visible and clickable
    // at its old place). Later, so that a host may replace the button from
    // the button's own click.
    if (m_pCustomButton) {
        // Hidden at once, since deleteLater() takes effect only when control returns to the event
        // loop.
        m_pCustomButton->hide();
        m_pCustomButton->deleteLater();
    }
    m_pCustomButton = new CPushButton(info->m_qsImage, info->m_nID, this);
    m_pCustomButton->setToolTip(info->m_qsTip);
    // A child created after its parent became visible stays hidden until shown explicitly.
    m_pCustomButton->show();
    placeButton();
}

// Example: horizontal space 20, text 60 and button 16 give 96. The text measured is that of the
// current state, so activation can change the width when the font keys differ.
int CBaseTabPage::getTabWidth() const
{
    if (m_bHeaderFixedSize)
        return m_nHeaderFixedWidth;
    return m_headerSpace.horizontalSpace() + getText()->getSize(false).width()
        + (m_pCustomButton ? m_pCustomButton->width() : 0);
}

int CBaseTabPage::getTabHeight() const
{
    if (m_bHeaderFixedSize)
        return m_nHeaderFixedHeight;
    // Text and button share one row, so the taller one counts: vertical space 8, text 14 and
    // button 16 give 24.
    return m_headerSpace.verticalSpace()
        + std::max(getText()->getSize(false).height(), m_pCustomButton ? m_pCustomButton->height() : 0);
}

void CBaseTabPage::moveTabLeft(int left)
{
    m_nTabLeft = left;
    // The button is a child widget, not part of the painting, so it has to be moved along with the
    // header.
    placeButton();
    update();
}

void CBaseTabPage::moveTabTop(int top)
{
    m_nTabTop = top;
    update();
}

// With AL_BOTTOM, a page 300 high and a header of 30 put the top at 270. Any other alignment gives
// an empty rect, which contains no point, so insideTabHeader() is then false.
QRect CBaseTabPage::getTabHeaderRect() const
{
    if (m_eHeaderAlign == AL_TOP)
        return QRect(m_nTabLeft, 0, getTabWidth(), getTabHeight());
    if (m_eHeaderAlign == AL_BOTTOM)
        return QRect(m_nTabLeft, height() - getTabHeight(), getTabWidth(), getTabHeight());
    return QRect(0, 0, 0, 0);
}

bool CBaseTabPage::insideTabHeader(int x, int y) const
{
    return getTabHeaderRect().contains(x, y);
}

QRect CBaseTabPage::getTabTextRect() const
{
    QRect r = getTabHeaderRect();
    // setLeft() keeps the right edge, so the rect gets narrower instead of shifting: a header 96
    // wide at 0 with left space 10 covers 10 to 95. The right space stays inside.
    if (!m_bHeaderFixedSize)
        r.setLeft(r.left() + m_headerSpace.m_nLeft);
    return r;
}

int CBaseTabPage::getTabTextFlags() const
{
    // Left alignment makes the text end at its measured width, where placeButton() puts the
    // button.
    if (!m_bHeaderFixedSize && !m_bDrawActiveLine)
        return Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;     // 0x181
    return Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine;      // 0x184
}

// Null when no image was set for the state; the header text is still drawn then.
const CJiuGongImage* CBaseTabPage::getImage() const
{
    return isActive() ? m_pHeaderActiveImage.get() : m_pHeaderInactiveImage.get();
}

const CSimpleText* CBaseTabPage::getText() const
{
    // Checked before the active state, so a non-interactive page looks the same whether active or
    // not. The result is never null.
    if (!m_bUserInteractive)
        return &m_nonInteractiveText;
    return isActive() ? &m_activeText : &m_inactiveText;
}

void CBaseTabPage::onActive()
{
    // Bodies share the same area, so only the active page may show its own; the header stays
    // painted either way.
    if (m_pWidget)
        m_pWidget->setVisible(isActive());
}

void CBaseTabPage::resetLayout(QSize size)
{
    if (!m_pWidget)
        return;
    // Example for AL_TOP: size 400 x 300, header 30 and spaces of 5 on each side place the body at
    // (5, 35) with 390 x 260. With AL_BOTTOM only the y changes, to 5.
    const int h = getTabHeight();
    const CSpaceInfo& m = m_widgetSpace;
    const int w = size.width() - m.m_nLeft - m.m_nRight;
    const int bodyHeight = size.height() - m.m_nTop - m.m_nBottom - h;
    if (m_eHeaderAlign == AL_TOP)
        m_pWidget->setGeometry(m.m_nLeft, m.m_nTop + h, w, bodyHeight);
    else if (m_eHeaderAlign == AL_BOTTOM)
        m_pWidget->setGeometry(m.m_nLeft, m.m_nTop, w, bodyHeight);
}

void CBaseTabPage::placeButton()
{
    if (!m_pCustomButton)
        return;
    const QRect r = getTabTextRect();
    // The button starts halfway into the right space: text left 10, text width 60 and right space
    // 10 give x = 75.
    const int x = r.left() + getText()->getSize(false).width() + m_headerSpace.m_nRight / 2;
    const int y = r.top() + (r.bottom() - r.top()) / 2 - m_pCustomButton->height() / 2;
    // paintEvent() also comes through here, so the button is moved only when its place really
    // changed.
    if (m_pCustomButton->pos() != QPoint(x, y))
        m_pCustomButton->move(x, y);
}

void CBaseTabPage::mousePressEvent(QMouseEvent* event)
{
    CVantrel::mousePressEvent(event);
    // Presses on the other pages' headers go on to the control.
    if (!insideTabHeader(event->pos().x(), event->pos().y()))
        event->ignore();
}

void CBaseTabPage::paintEvent(QPaintEvent*)
{
    const bool top = m_eHeaderAlign == AL_TOP;
    const bool bottom = m_eHeaderAlign == AL_BOTTOM;
    if (!top && !bottom)
        return;
    QPainter painter(this);
    const int w = getTabWidth();
    const int h = getTabHeight();
    const int W = width();
    const int H = height();
    const CJiuGongImage* header = getImage();
    if (top) {
        // The body starts on the header's last row and the header is drawn afterwards, so they
        // join without a gap: H 300 and h 30 give y 29 and height 271.
        if (m_pBodyImage)
            m_pBodyImage->drawImage(&painter, 0, h - 1, W, H - h + 1);
        if (header) {
            header->drawImage(&painter, m_nTabLeft, m_nTabTop, w, h);
            // Painting is frequent, so both switches are tested before the message is formatted.
            if (tavvik::CLogCenter::conLogEnabled(LSW_ACTIVE)) {
                static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("KDConsole");
                if (logger->isDebugEnabled()) {
                    LOG4CXX_DEBUG(logger, (boost::format(isActive() ? "[%1%] active : image %2%, rect %3% %4% %5% %6%"
                                                                    : "[%1%] INACTIVE : image %2%, rect %3% %4% %5% %6%")
                                           % static_cast<const void*>(this) % static_cast<const void*>(header)
                                           % m_nTabLeft % 0 % w % h).str());
                }
            }
        }
    } else {
        // The same one-row overlap from the other side: the body covers rows 0 to 270 and the
        // header starts at 270.
        if (m_pBodyImage)
            m_pBodyImage->drawImage(&painter, 0, 0, W, H - h + 1);
        if (header)
            header->drawImage(&painter, m_nTabLeft, m_nTabTop + H - h, w, h);
    }
    const QRect r = getTabTextRect();
    getText()->drawText(&painter, r, getTabTextFlags(), false, false);
    // setText() and a change of state can alter the text width without moving the button, so its
    // place is brought up to date here.
    placeButton();
    if (isActive() && m_bDrawActiveLine) {
        painter.setPen(QPen(QColor(14, 122, 239), 2));
        // Two rows above the bottom edge leave room for the 2-pixel pen inside the header.
        painter.drawLine(r.left(), r.bottom() - 2, r.right(), r.bottom() - 2);
    }
}

void CBaseTabPage::resizeEvent(QResizeEvent* event)
{
    CVantrel::resizeEvent(event);
    // The body size follows the page size, and so does the top of an AL_BOTTOM header, with the
    // button in it.
    resetLayout(size());
    placeButton();
}

void CBaseTabPage::themeChanged()
{
    // Replaces the keys given through setTextInfo(), so a host with its own keys has to set them
    // again after a theme change. The non-interactive text keeps its keys.
    setTextInfo(QStringLiteral("clr_text_default"), QStringLiteral("fnt_default_normal_fix"),
                QStringLiteral("clr_text_default"), QStringLiteral("fnt_default_normal_fix"));
    update();
}

} // namespace UW
