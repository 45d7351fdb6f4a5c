#include "COutputEdit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>

#include "CLumaret.h"
#include "CStandScrollBar.h"
#include "CStyleSheetCenter.h"

namespace UW {

namespace {

const int kZoomCountMin = -9;
const int kZoomCountMax = 19;
const int kFontSizeMin = 8;
const int kFontSizeMax = 32;

} // namespace

COutputEdit::COutputEdit(int, QWidget* parent)
    : QPlainTextEdit(parent)
    , m_pMenu(new QMenu(this))
    , m_qsBgColorKey(QStringLiteral("clr_lineedit_bg"))
    , m_qsTextColorKey(QStringLiteral("clr_lineedit_btn_text_normal"))
    , m_qsBorderColorKey(QStringLiteral("clr_lineedit_border"))
    , m_nZoomCount(0)
{
    auto addAction = [this](const QString& text, const char* iconKey, void (COutputEdit::*slot)(bool)) {
        auto* action = new QAction(*lumaret()->getIcon(QString::fromLatin1(iconKey)), text, this);
        connect(action, &QAction::triggered, this, slot);
        m_pMenu->addAction(action);
    };
    addAction(QStringLiteral("全选"), "ry_img_all_select", &COutputEdit::slotSelectAll);
    addAction(QStringLiteral("复制"), "ry_img_copy", &COutputEdit::slotCopy);
    addAction(QStringLiteral("清除"), "ry_img_index_import_file", &COutputEdit::slotClean);
    setFrameStyle(QFrame::NoFrame);
    CStandScrollBar::attachWidget(this, this, true, true);
    updateThemeStyle();
    setReadOnly(true);
}

COutputEdit::~COutputEdit()
{
    delete m_pMenu;
}

void COutputEdit::setStyleColor(const QString& bgKey, const QString& textKey, const QString& borderKey)
{
    m_qsBgColorKey = bgKey;
    m_qsTextColorKey = textKey;
    m_qsBorderColorKey = borderKey;
    updateThemeStyle();
}

void COutputEdit::updateThemeStyle()
{
    const CLumaret* theme = lumaret();
    setStyleSheet(QStringLiteral("QPlainTextEdit{background-color:%1;color:%2;border: 1px solid %3;}")
                      .arg(theme->getColorSheetByKey(m_qsBgColorKey), theme->getColorSheetByKey(m_qsTextColorKey),
                           theme->getColorSheetByKey(m_qsBorderColorKey)));
    setFont(*theme->getFont(QStringLiteral("fnt_output_log_text")));
}

void COutputEdit::zoomIn(int range)
{
    zoomInF(range);
}

void COutputEdit::zoomOut(int range)
{
    zoomInF(-range);
}

void COutputEdit::zoomInF(int range)
{
    QFont zoomed = font();
    const int count = m_nZoomCount + range;
    if (count < kZoomCountMin || count > kZoomCountMax)
        return;
    // Fonts given in points have no pixel size: they zoom by points.
    const bool pixels = zoomed.pixelSize() > 0;
    const int size = (pixels ? zoomed.pixelSize() : zoomed.pointSize()) + range;
    if (size < kFontSizeMin || size > kFontSizeMax)
        return;
    if (pixels)
        zoomed.setPixelSize(size);
    else
        zoomed.setPointSize(size);
    setFont(zoomed);
    // Only applied steps count, so zooming back undoes exactly what was done.
    m_nZoomCount = count;
}

void COutputEdit::contextMenuEvent(QContextMenuEvent* event)
{
    m_pMenu->setStyleSheet(CStyleSheetCenter::getStyle(SS_MENU, nullptr));
    m_pMenu->exec(event->globalPos());
}

void COutputEdit::themeChanged()
{
    updateThemeStyle();
}

void COutputEdit::scaleChanged()
{
    setFont(*lumaret()->getFont(QStringLiteral("fnt_output_log_text")));
}

void COutputEdit::slotSelectAll(bool)
{
    selectAll();
}

void COutputEdit::slotCopy(bool)
{
    QString text = textCursor().selectedText();
    if (text.isEmpty())
        text = toPlainText();
    // A selection spanning lines holds paragraph separators, not line breaks.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    QApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

void COutputEdit::slotClean(bool)
{
    clear();
}

} // namespace UW
