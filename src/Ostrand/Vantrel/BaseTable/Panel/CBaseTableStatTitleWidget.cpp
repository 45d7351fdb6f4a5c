/*
 * Paints a totals row's title: a background fill, a border line along the top and centred text.
 * The setters only store state and ask for a repaint; colours are looked up by key while painting.
 * The widget never resizes itself: its owner reads minimumSizeHint and sets the geometry.
 */
#include "CBaseTableStatTitleWidget.h"

#include <QPainter>

#include "CLumaret.h"
#include "TableLines_p.h"

namespace UW {

namespace {

const int kTextFlags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::AlignBaseline;  // 0x184

} // namespace

CBaseTableStatTitleWidget::CBaseTableStatTitleWidget(QWidget* parent)
    : CVantrel(QStringLiteral("vomb_telmora_basetablestattitlewidget"), false, parent)
    , m_szBackgroundColorKey("clr_table_background")
    , m_statText(QStringLiteral("合计"), QStringLiteral("clr_table_text_default"),
                 QStringLiteral("fnt_table_number_default"))
{
}

CBaseTableStatTitleWidget::~CBaseTableStatTitleWidget() = default;

void CBaseTableStatTitleWidget::setStatBackgroundColorKey(const char* key)
{
    m_szBackgroundColorKey = key;
    update();
}

void CBaseTableStatTitleWidget::setStatText(const QString& text)
{
    m_statText.setText(text);
    update();
}

void CBaseTableStatTitleWidget::setStatTextInfo(QString colorKey, QString fontKey)
{
    // Kept apart from m_statText, whose own colour key stays unchanged; paintEvent applies this
    // one to a copy.
    m_qsTextColorKey = std::move(colorKey);
    m_statText.setFontKey(fontKey);
    update();
}

QSize CBaseTableStatTitleWidget::minimumSizeHint() const
{
    return m_statText.getSize(false);
}

void CBaseTableStatTitleWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), *lumaret()->getColor(QString::fromUtf8(m_szBackgroundColorKey ? m_szBackgroundColorKey : "")));
    // Drawn after the fill, which would otherwise cover it. The line ends at width() - 1, the last
    // pixel column.
    TableLines::line(painter, 0, 0, width() - 1, 0, *lumaret()->getColor(QStringLiteral("clr_table_stat_border")));
    // The colour follows the key on every paint; copy so painting keeps the state.
    CSimpleText text = m_statText;
    text.setColorKey(m_qsTextColorKey);
    text.drawText(&painter, rect(), kTextFlags, false, false);
}

} // namespace UW
