#pragma once

#include <QLineEdit>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>

#include "CEventWidgetT.h"
#include "CJiuGongBackgroundPainter.h"
#include "CLumaretChangeHandler.h"
#include "LabelData.h"
#include "VantrelExport.h"

// Built once, in the library (CEventWidgetT.cpp).
extern template class VANTREL_EXPORT UW::CEventWidgetT<QLineEdit>;

class QTimer;

namespace UW {

class CLineEditButton;
class CLineEditInvalidHint;
class CPushButton;

// The number of decimal places of a price (0 to 11); 2 for the no-value mark.
VANTREL_EXPORT int getPriceDecimalCount(const double& price);

// The library's themed single-line input. It keeps a typed value (int,
// double or text) and shows numbers with optional digit grouping, which it
// strips again when the value is read and keeps right while the user types.
// It can carry unit labels at its right end, "+"/"-" spin buttons that step
// the value (once per click, repeating while held), an operation image at
// its left end and a hint drawn while it is empty. Every edit, focus change
// and navigation key climbs the event chain as events 97 to 105, 113, 119,
// 121 and 235; refusals of its validator show as message tips on request.
class VANTREL_EXPORT CLineEdit : public CEventWidgetT<QLineEdit>,
                                 public CJiuGongBackgroundPainter,
                                 public CLumaretChangeHandler
{
    Q_OBJECT

public:
    CLineEdit(int id, QWidget* parent = nullptr, bool noBorder = false);
    CLineEdit(int id, const char* bgImage, int cutX1, int cutX2, int cutY1, int cutY2, QWidget* parent = nullptr);
    ~CLineEdit() override;

    int getID() const { return m_nID; }
    int valueType() const { return m_nValueType; }

    // --- typed values ---
    virtual void setDouble(double value);
    virtual void setInt(int value);
    virtual void setString(QString text);
    void setIntOnly(int value);

    // The text with surrounding white space removed (hides QLineEdit::text).
    QString text() const;
    QString getOriginalText() const;
    QString toString() const;
    int toInt() const;
    double toDouble() const;
    QString getNumberFlagText(const QString& digits) const;
    void setTextReserveSelection(QString text);

    void setNumberFormatFlag(int flag) { m_nNumberFlag = flag; }
    int numberFlag() const { return m_nNumberFlag; }

    void setShowInvalidHint(bool show);
    bool isShowInvalidHint() const { return m_bShowInvalidHint; }
    void setValidateStep(bool validate) { m_bValidateStep = validate; }
    bool isValidateStepEnabled() const { return m_bValidateStep; }
    void setShowTip(bool show);

    // --- unit labels and spin buttons ---
    void setLabels(const QList<LabelData>& labels);
    void setLabels(QStringList texts);
    QString curLabel() const;
    void setCurLabel(QString text);
    void changeLabel(const QString& oldText, const QString& newText, bool useColor);
    void changeAllLabel(const QString& newText);
    void setFixedUnit(QStringList units) { m_fixedUnits = std::move(units); }
    void setShowLabel(bool show);
    void setLabelColor(const QString& key);
    void setLabelFont(const QString& key);
    void setLableBtnEnable(bool enable);
    void setSpin(QString label, QPair<bool, double> spin);
    void setSpins(QMap<QString, QPair<bool, double>> spins);
    QPair<bool, double> curSpin() const;
    void setSpecialTagImg(bool show, QString image, QString tip);

    CLineEditButton* labelButton() const { return m_pLabelButton; }
    CLineEditButton* plusButton() const { return m_pPlusButton; }
    CLineEditButton* minusButton() const { return m_pMinusButton; }
    CPushButton* operationButton() const { return m_pOperationButton; }
    QTimer* repeatTimer() const { return m_pRepeatTimer; }

    // --- focus, keys and appearance ---
    void setAutoSelectAll(bool select) { m_bAutoSelectAll = select; }
    void setIgnoreTabKey(bool ignore) { m_bIgnoreTabKey = ignore; }
    void setEmptyHintText(QString text);
    void setEmptyHintColor(QString key);
    void setEmptyHintFont(QString key);
    void setOperationImg(bool show, QString image);
    void setTextFontKey(QString key);
    void setColorKey(QString key);
    void setNoBorder(bool noBorder);
    void setNoFoucusBorder(bool noFocusBorder);
    void setBorderWidth(int width);

    QSize minimumSizeHint() const override;

    void setFixFont() override;

protected slots:
    void slotEditingFinished();
    void slotTextEdited(const QString& text);
    void slotTextChanged(const QString& text);
    void slotReturnPressed();
    void slotTimeout();
    void slotIntInvalidate(int minimum, int maximum);
    void slotDoubleInvalidate(double minimum, double maximum);
    void slotIntInvalidMinStep(int step);
    void slotDoubleInvalidMinStep(double step);

protected:
    virtual void onEditingFinished();
    QString formatInvalidMessage(int minimum, int maximum) const;
    QString formatInvalidMessage(double minimum, double maximum) const;
    void init();

    void resetLayout(QSize size);
    void resetSpinVisibility();
    void resetStyleSheet();
    void resetTextLeftMargin(int margin);
    void resetTextRightMargin(int margin);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool handleEvent(int type, int id, int value, QString text, void* data) override;
    void themeChanged() override;
    void scaleChanged() override;

    int m_nID;
    int m_nValueType;
    CLineEditButton* m_pLabelButton;
    QList<LabelData> m_labels;
    int m_nCurLabelIndex;
    bool m_bShowLabel;
    bool m_bNoBorder;
    bool m_bNoFocusBorder;
    bool m_bShowSpecialTag;
    QString m_qsSpecialTagImage;
    QString m_qsSpecialTagTip;
    QRect m_specialTagRect;
    QMap<QString, QPair<bool, double>> m_spins;
    CLineEditButton* m_pPlusButton;
    CLineEditButton* m_pMinusButton;
    CPushButton* m_pOperationButton;
    bool m_bShowOperationImg;
    QString m_qsEmptyHintText;
    QString m_qsEmptyHintColorKey;
    QString m_qsEmptyHintFontKey;
    QString m_qsLabelColorKey;
    QString m_qsLabelFontKey;
    bool m_bSelectAllOnPress;
    bool m_bAutoSelectAll;
    bool m_bSpinPlus;
    QTimer* m_pRepeatTimer;
    bool m_bFirstRepeat;
    bool m_bRepeated;
    bool m_bContextMenuShown;
    bool m_bShowInvalidHint;
    bool m_bIgnoreTabKey;
    QString m_qsTextFontKey;
    int m_nNumberFlag;
    QStringList m_fixedUnits;
    bool m_bShowTip;
    bool m_bValidateStep;

private:
    bool isGrouping() const;
    void sendEvent(int type, int value, const QString& text);
    void applyLabelButtonStyle(const LabelData& label);
    void stepBy(double step, bool plus, long long current);
    void spinClicked(bool plus);
    void showInvalidTip(const QString& message, int seconds);
    QRect specialTagRect() const;
    void updateSpecialTagRect();

    std::unique_ptr<CLineEditInvalidHint> m_pInvalidHint;  // the tip on show, replaced by the next one
};

} // namespace UW
