#pragma once

#include <QString>
#include <QVector>

#include "CVantrel.h"
#include "VantrelExport.h"

namespace UW {

// The library's themed text label. Breaks its text into the lines that fit
// its width, character by character, ends the last allowed line with an
// elision mark, may draw a shadow and a background, and as a clickable link
// reports a press as EVT_SIMPLE_TEXT_CLICKED. Sizes itself to its text
// unless told not to.
class VANTREL_EXPORT CSimpleTextWidget : public CVantrel
{
    Q_OBJECT

public:
    CSimpleTextWidget(QString text, QWidget* parent);
    CSimpleTextWidget(bool clickable, int id, QString text, QWidget* parent);
    ~CSimpleTextWidget() override;

    void setText(QString text, int maxLines);
    QString getText() const { return m_qsText; }
    // Qt text flags and alignment; word wrap makes the widget multi-line.
    void setFlag(int flags);
    int flag() const { return m_nFlags; }
    void setFontKey(QString key);
    QString getFontKey() const { return m_qsFontKey; }
    void setLineSpace(int space);
    int getLineSpace() const { return m_nLineSpace; }
    void setTight(bool tight);
    // Above 0 replaces the measured line height; the line space stays two
    // thirds of the measured one. Neither resizes nor repaints.
    void setTextLineHeight(int height);
    void setColorKey(QString key);
    void setDisableColorKey(QString key);
    void setBackgroundColorKey(QString key);
    void setShadowInfo(int dx, int dy, QString colorKey, QString disableColorKey);
    // Hides QWidget::setEnabled: the colour and clickability follow this flag.
    void setEnabled(bool enabled);
    bool isTextEnabled() const { return m_bEnabled; }
    void setAutoResize(bool on);
    QString getColorKey() const;
    QString getShadowColorKey() const;

    // The lines as painted.
    QVector<QString> shownLines() const { return m_showLines; }
    QVector<QString> naturalLines() const { return m_naturalLines; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

    void setFixFont() override;

protected:
    int getTextLineHeight() const { return m_nTextLineHeight; }
    // Each shown line is already cut to the width: Qt must not wrap it again
    // (it would break at a word on fractional glyph widths and lose the rest).
    int getDrawFlag() const { return (m_nFlags | Qt::TextSingleLine) & ~(Qt::TextWordWrap | Qt::TextWrapAnywhere); }
    bool isMultiLine() const { return (m_nFlags & (Qt::TextWordWrap | Qt::TextWrapAnywhere)) != 0; }
    void resetCacheData() { m_nCachedWidth = 0; }
    void splitNatrualLines();
    void splitShowLines(QSize size);
    void resetCurrentWidthSize();
    void resetDefaultSize();
    void resetHintSize();
    void resetSize(QSize size);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void themeChanged() override;
    void scaleChanged() override;

private:
    void init();
    int measureLineHeight() const;
    void remeasure();
    // The pieces of width w of the natural lines, at most the line limit;
    // with elide the last allowed piece that does not fit ends in the mark.
    QVector<QString> splitPieces(int width, bool elide) const;

    bool m_bClickable;
    int m_nId;
    bool m_bTight;
    QString m_qsText;
    QVector<QString> m_naturalLines;
    QVector<QString> m_showLines;
    QString m_qsColorKey;
    QString m_qsDisableColorKey;
    QString m_qsFontKey;
    int m_nFlags;
    int m_nLineSpace;
    int m_nShadowX;
    int m_nShadowY;
    QString m_qsShadowColorKey;
    QString m_qsDisableShadowColorKey;
    QString m_qsBackgroundColorKey;
    bool m_bShadow;
    bool m_bHover;
    bool m_bEnabled;
    mutable int m_nCachedWidth;
    mutable int m_nCachedHeight;
    int m_nMaxLines;
    bool m_bAutoResize;
    int m_nTextLineHeight;
};

} // namespace UW
