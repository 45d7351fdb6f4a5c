#pragma once

#include <QPointer>
#include <QString>

#include "CDoubleValidator.h"
#include "CIntValidator.h"
#include "VantrelExport.h"

class QWidget;

namespace UW {

class CMessageTip;

// The hint a line edit shows when its validator refuses an input: the
// message texts, the refusal signals it listens to, and the one tip on show.
// The texts need no widget; the tip needs only the widget it hangs below.
class VANTREL_EXPORT CLineEditInvalidHint
{
public:
    static constexpr int kRangeSeconds = 3;  // a value out of range
    static constexpr int kStepSeconds = 1;   // a value off the step
    static constexpr int kTipMaxWidth = 300;

    CLineEditInvalidHint();
    ~CLineEditInvalidHint();
    CLineEditInvalidHint(const CLineEditInvalidHint&) = delete;
    CLineEditInvalidHint& operator=(const CLineEditInvalidHint&) = delete;

    // --- texts ---
    // An int out of range: the one value allowed (minimum == maximum), the
    // minimum alone (maximum INT_MAX, no upper bound) or both ends.
    static QString rangeMessage(int minimum, int maximum);
    // A double out of range, its ends at `decimals` places; maximum DBL_MAX is
    // no upper bound. When the refused text has more places than that, the
    // message names the places allowed instead.
    static QString rangeMessage(double minimum, double maximum, int decimals, const QString& text);
    // A value in range but off the step.
    // What a number at or beyond the no-value mark shows.
    static QString invalidText();
    static QString stepMessage(int step);
    static QString stepMessage(double step);
    // The places of the double messages: those of a double validator's step,
    // 2 under any other validator or none.
    static int decimalsOf(const QValidator* validator);

    // Connects (on) or disconnects the refusals of an int or a double
    // validator to the receiver's slots; other validators refuse silently.
    // Connecting twice keeps one connection.
    template <class Receiver>
    static void connectRefusals(const QValidator* validator, Receiver* receiver, bool on,
                                void (Receiver::*intRange)(int, int), void (Receiver::*doubleRange)(double, double),
                                void (Receiver::*intStep)(int), void (Receiver::*doubleStep)(double));

    // --- the tip ---
    // Shows the message below the anchor's left end for `seconds`; a new
    // hint replaces the one on show.
    void show(QWidget* anchor, const QString& message, int seconds);
    // The tip on show, null once it closed.
    CMessageTip* tip() const;

private:
    QPointer<CMessageTip> m_pTip;
};

template <class Receiver>
void CLineEditInvalidHint::connectRefusals(const QValidator* validator, Receiver* receiver, bool on,
                                           void (Receiver::*intRange)(int, int),
                                           void (Receiver::*doubleRange)(double, double),
                                           void (Receiver::*intStep)(int), void (Receiver::*doubleStep)(double))
{
    if (const auto* iv = qobject_cast<const CIntValidator*>(validator)) {
        if (on) {
            QObject::connect(iv, &CIntValidator::sigInvalidate, receiver, intRange, Qt::UniqueConnection);
            QObject::connect(iv, &CIntValidator::sigInvalidMinStep, receiver, intStep, Qt::UniqueConnection);
        } else {
            QObject::disconnect(iv, &CIntValidator::sigInvalidate, receiver, intRange);
            QObject::disconnect(iv, &CIntValidator::sigInvalidMinStep, receiver, intStep);
        }
    } else if (const auto* dv = qobject_cast<const CDoubleValidator*>(validator)) {
        if (on) {
            QObject::connect(dv, &CDoubleValidator::sigInvalidate, receiver, doubleRange, Qt::UniqueConnection);
            QObject::connect(dv, &CDoubleValidator::sigInvalidMinStep, receiver, doubleStep, Qt::UniqueConnection);
        } else {
            QObject::disconnect(dv, &CDoubleValidator::sigInvalidate, receiver, doubleRange);
            QObject::disconnect(dv, &CDoubleValidator::sigInvalidMinStep, receiver, doubleStep);
        }
    }
}

} // namespace UW
