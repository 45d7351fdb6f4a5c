#include "CMessageTip.h"

#include <QPainter>
#include <QTimer>

#include "CJiuGongImage.h"
#include "CLumaret.h"
#include "CSimpleTextWidget.h"

namespace UW {

namespace {

const int kTickMs = 1000;
const int kAllLines = 100000;

} // namespace

CMessageTip::CMessageTip(QWidget* parent, int seconds, int maxWidth)
    : CVantrel(QStringLiteral("vomb_merivolte_messagetip"), false, parent)
    , m_pContent(nullptr)
    , m_pTimer(nullptr)
    , m_pBackground(new CJiuGongImage(true, QStringLiteral("img_message_tip_bg"), 30, 35, 8, 30))
    , m_pAnchor(nullptr)
    , m_nSeconds(seconds)
    , m_nMaxWidth(maxWidth)
{
    m_pContent = new CSimpleTextWidget(QString(), this);
    m_pContent->setColorKey(QStringLiteral("clr_mesage_tip_text"));
    m_pContent->setFontKey(QStringLiteral("fnt_msg_tip_content"));
    m_pContent->setFlag(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);
    m_pContent->setLineSpace(lumaret()->getSize(QStringLiteral("siz_msg_tip_content_margin_y_space")));

    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CMessageTip::slotTimeout);

    // A tool-tip window: it floats above its anchor's window and never takes
    // focus or activation from the control that raised it.
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
}

CMessageTip::~CMessageTip() = default;

CMessageTip* CMessageTip::create(QWidget* anchor, int seconds, int maxWidth, bool login, const QString& text)
{
    if (!anchor || !anchor->isVisible())
        return nullptr;
    auto* tip = new CMessageTip(anchor, seconds, maxWidth);
    if (login) {
        tip->m_pContent->setColorKey(QStringLiteral("clr_global_black"));
        tip->m_pBackground->setImage(QStringLiteral("img_message_tip_login_bg"));
    }
    tip->setContent(text);
    return tip;
}

void CMessageTip::present(const QPoint& topLeft)
{
    move(topLeft);
    setWidget(parentWidget());
    show();
    raise();
    startTimer();
}

CMessageTip* CMessageTip::showTip(QWidget* anchor, int x, int y, QString text, int seconds, int maxWidth)
{
    CMessageTip* tip = create(anchor, seconds, maxWidth, false, text);
    if (tip)
        tip->present(QPoint(x, y));
    return tip;
}

CMessageTip* CMessageTip::showTip(QWidget* anchor, QFlags<EAlign> align, QString text, int seconds, int maxWidth)
{
    CMessageTip* tip = create(anchor, seconds, maxWidth, false, text);
    if (tip)
        tip->present(getPoint(anchor, align));
    return tip;
}

CMessageTip* CMessageTip::showLoginTip(QWidget* anchor, QFlags<EAlign> align, QString text, int seconds,
                                       int maxWidth)
{
    CMessageTip* tip = create(anchor, seconds, maxWidth, true, text);
    if (tip)
        tip->present(getPoint(anchor, align));
    return tip;
}

bool CMessageTip::isCountingDown() const
{
    return m_pTimer->isActive();
}

QPoint CMessageTip::getPoint(const QWidget* anchor, QFlags<EAlign> align)
{
    if (!anchor)
        return QPoint(0, 0);
    int x = 0;
    if (align.testFlag(AL_LEFT))
        x = 0;
    else if (align.testFlag(AL_RIGHT))
        x = anchor->width();
    else if (align.testFlag(AL_HCENTER))
        x = anchor->width() / 2;
    int y = 0;
    if (align.testFlag(AL_TOP))
        y = 0;
    else if (align.testFlag(AL_BOTTOM))
        y = anchor->height();
    else if (align.testFlag(AL_VCENTER))
        y = anchor->height() / 2;
    return anchor->mapToGlobal(QPoint(x, y));
}

void CMessageTip::slotTimeout()
{
    if (m_nSeconds < 1)
        return;
    if (--m_nSeconds == 0) {
        m_pTimer->stop();
        close();
    }
}

void CMessageTip::setContent(QString text)
{
    m_pContent->setText(text, kAllLines);
    resetSize();
}

void CMessageTip::resetSize()
{
    CLumaret* theme = lumaret();
    const int left = theme->getSize(QStringLiteral("siz_msg_tip_content_margin_left"));
    const int right = theme->getSize(QStringLiteral("siz_msg_tip_content_margin_right"));
    const int top = theme->getSize(QStringLiteral("siz_msg_tip_content_margin_top"));
    const int bottom = theme->getSize(QStringLiteral("siz_msg_tip_content_margin_bottom"));
    const int w = qMin(m_pContent->sizeHint().width(), m_nMaxWidth);
    const int h = m_pContent->heightForWidth(w);
    m_pContent->setGeometry(left, top, w, h);
    resize(left + w + right, top + h + bottom);
}

void CMessageTip::setWidget(QWidget* anchor)
{
    if (anchor)
        m_pAnchor = anchor;
}

void CMessageTip::startTimer()
{
    // Only a real count-down runs the timer: 0 and other values below 1 keep
    // the tip open as -1 does, without a timer ticking for nothing.
    if (m_nSeconds >= 1)
        m_pTimer->start(kTickMs);
}

void CMessageTip::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    m_pBackground->drawImage(&painter, rect());
}

} // namespace UW
